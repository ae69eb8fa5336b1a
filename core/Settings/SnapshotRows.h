// Reads a snapshot's array of one row type. Members whose declared type fixes their encoding
// (integers, reals, booleans, strings, enumerations) are read straight into the row. Any other
// member, a value under another tag, and an element of another type go through the object
// encoding's own reader at the same nesting depth, so the rows read and every error are those of
// the encoding's array read.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "core/Serialization/BinaryReader.h"
#include "core/Serialization/Formatters/TaggedValue.h"
#include "core/Serialization/ITypeResolver.h"
#include "core/Settings/ISettingEntry.h"
#include "core/Settings/RowArena.h"

namespace Velmo::Settings {

// The bytes of a whole snapshot, how far the tables have read, and the storage that the rows of
// every table of the load share (made with the first row).
struct SnapshotInput {
    std::span<const uint8_t> Data;
    size_t Position = 0;
    CountedRowArena::Hold Arena;
};

// What is known ahead about one row type: each member's place in the row and its encoding.
class SnapshotRowLayout {
public:
    using NewRow = std::shared_ptr<ISettingEntry> (*)(CountedRowArena&);
    // Reads one element through the encoding's reader; null for an absent or empty element.
    using ReadElement = std::shared_ptr<ISettingEntry> (*)(Serialization::BinaryReader&, Serialization::ITypeResolver&,
                                                           const Serialization::Formatters::TaggedSlot&);

    SnapshotRowLayout(const Serialization::TypeInfo& row, size_t rowSize, NewRow newRow, ReadElement readElement);

    struct Member {
        const Serialization::FieldInfo* Field;
        ptrdiff_t Offset;    // from the row's Object
        uint8_t Kind;        // the direct read, 0 for none
        uint32_t Code;       // the tag of the declared type
    };

    const Serialization::TypeInfo& Row() const { return m_Row; }
    uint32_t RowCode() const { return m_RowCode; }
    std::span<const Member> Members() const { return m_Members; }
    size_t RowSize() const { return m_RowSize; }

    // Which direct reads hold for this resolver: its look-up of each tag must give the declared
    // type, as the encoding's first read of that tag would.
    struct Step {
        ptrdiff_t Offset;
        uint32_t Code;
        uint8_t Kind;  // the direct read, 0 where the member goes through the encoding's reader
    };
    struct Checked {
        bool RowKnown = false;
        std::vector<Step> Steps;  // per member, in the encoding's order
    };
    // For a resolver that lives for the whole process the result is kept and found again without
    // a lock; for any other it is made into `own`.
    const Checked& Check(Serialization::ITypeResolver& resolver, bool lasting, std::unique_ptr<Checked>& own) const;

    NewRow MakeRow;
    ReadElement ReadOne;

private:
    const Serialization::TypeInfo& m_Row;
    uint32_t m_RowCode;
    std::vector<Member> m_Members;
    size_t m_RowSize = 0;
    std::unique_ptr<Checked> Make(Serialization::ITypeResolver& resolver) const;

    struct Kept {
        const Serialization::ITypeResolver* For;
        std::unique_ptr<const Checked> Value;
    };
    mutable std::mutex m_Lock;
    // Every result kept stays until the layout goes, so a reader that found one may go on using it.
    mutable std::vector<std::unique_ptr<const Kept>> m_Kept;
    mutable std::atomic<const Kept*> m_Last{nullptr};
};

struct SnapshotRows {
    bool Present = false;  // false: the no-array marker
    size_t Count = 0;      // elements, empty ones included
    std::vector<std::shared_ptr<ISettingEntry>> Rows;  // the non-empty elements, in order
};

// One array of rows of the layout's type, from the input's position on.
SnapshotRows ReadSnapshotRows(SnapshotInput& in, Serialization::ITypeResolver& resolver, bool lastingResolver,
                              const SnapshotRowLayout& layout);

// The layout of a row type, built on first use.
template <class Row>
const SnapshotRowLayout& SnapshotLayoutOf() {
    static const SnapshotRowLayout layout(
        Row::StaticType(), sizeof(Row), [](CountedRowArena& arena) -> std::shared_ptr<ISettingEntry> { return MakeArenaRow<Row>(arena); },
        [](Serialization::BinaryReader& reader, Serialization::ITypeResolver& resolver,
           const Serialization::Formatters::TaggedSlot& slot) -> std::shared_ptr<ISettingEntry> {
            std::shared_ptr<Row> row;
            Serialization::Formatters::TaggedValue::Read(reader, resolver, slot, &row,
                                                         Serialization::Formatters::TaggedValue::Target::ArrayElement);
            return row;
        });
    return layout;
}

}  // namespace Velmo::Settings
