// The text-like rows: texts by id, reserved words, filter words and loading tips. They share one
// generic base and add nothing to it.
#pragma once

#include <cstdint>
#include <string>

#include "core/Settings/SettingInfo.h"

namespace GameCore {

template <class Derived>
class StringSettingBase : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t id = 0;
    Velmo::String text;

    uint32_t Index() const override { return id; }
    bool OnLoadFinished() override { return id != 0 && text && !text->empty(); }
    // "[{type} {id} {text}]", for diagnostics.
    std::string ToString() const {
        std::string shortName(Derived::StaticSetting().ShortName());
        return "[" + shortName + " " + std::to_string(id) + " " + Velmo::StrOrEmpty(text) + "]";
    }

    // Defined once for the four rows below (GameSettingTypeInfo.cpp): an inline description would be
    // built in every file that includes this header.
    VELMO_ABSTRACT_RECORD(StringSettingBase, "GameCore.StringSettingBase`1", ::Velmo::Serialization::Object, id, text)
};

class StringSetting : public StringSettingBase<StringSetting> {
public:
    VELMO_RECORD(StringSetting, "GameCore.StringSetting", StringSettingBase<StringSetting>)
    VELMO_SETTING(StringSetting, VELMO_FILES("string.xml"), (id, "id"), (text, "text"))
};

class ReservedSetting : public StringSettingBase<ReservedSetting> {
public:
    VELMO_RECORD(ReservedSetting, "GameCore.ReservedSetting", StringSettingBase<ReservedSetting>)
    VELMO_SETTING(ReservedSetting, VELMO_FILES("reserved.xml"), (id, "id"), (text, "text"))
};

class FilterSetting : public StringSettingBase<FilterSetting> {
public:
    VELMO_RECORD(FilterSetting, "GameCore.FilterSetting", StringSettingBase<FilterSetting>)
    VELMO_SETTING(FilterSetting, VELMO_FILES("filter.xml"), (id, "id"), (text, "text"))
};

class LoadingCommentSetting : public StringSettingBase<LoadingCommentSetting> {
public:
    VELMO_RECORD(LoadingCommentSetting, "GameCore.LoadingCommentSetting", StringSettingBase<LoadingCommentSetting>)
    VELMO_SETTING(LoadingCommentSetting, VELMO_FILES("loading_comment.xml"), (id, "id"), (text, "text"))
};

}  // namespace GameCore
