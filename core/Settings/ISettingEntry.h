// The three row interfaces through which a table row tells the settings framework whether it stays
// after loading and under which key it is stored.
#pragma once

#include "core/Serialization/TypeInfo.h"

namespace Velmo::Settings {

// Every row is a record (for the snapshot) and answers its load check.
class ISettingEntry : public Serialization::Object {
public:
    // Called once on every row after it was read and before it enters its table. The row may
    // finish itself here (parse list columns, fill derived fields, file itself in the indexes of
    // the context loading it, SettingContext::Loading()); false drops the row.
    virtual bool OnLoadFinished() = 0;

protected:
    ISettingEntry() = default;
    ISettingEntry(const ISettingEntry&) = default;
    ISettingEntry& operator=(const ISettingEntry&) = default;
};

// A row of a SettingDictionary: stored under Index().
template <class K>
class IIndexableSettingEntry : public ISettingEntry {
public:
    using KeyType = K;
    virtual K Index() const = 0;
};

// A row of a SettingGroup: gathered under GroupKey().
template <class K>
class IGroupingSettingEntry : public ISettingEntry {
public:
    using KeyType = K;
    virtual K GroupKey() const = 0;
};

}  // namespace Velmo::Settings
