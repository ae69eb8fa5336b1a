// Reads a snapshot's array of one row type. Members whose declared type fixes their encoding
// (integers, reals, booleans, strings, enumerations) are read straight into the row, by a reader
// compiled for the row type from its record's member list where that list and the description
// agree, else by a loop over the description. Any other member, a value under another tag, and an
// element of another type go through the object encoding's own reader at the same nesting depth,
// so the rows read and every error are those of the encoding's array read.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Serialization/BinaryReader.h"
#include "core/Serialization/Formatters/TaggedValue.h"
#include "core/Serialization/IFormatter.h"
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

namespace SnapshotRead {

// How a member's value is read straight into the row: by its storage, or not at all.
enum Direct : uint8_t {
    kNone,
    kBoolean,
    kSByte,
    kByte,
    kInt16,
    kUInt16,
    kInt32,
    kUInt32,
    kInt64,
    kUInt64,
    kSingle,
    kDouble,
    kString
};

// The direct read of a C++ member type, as the declared type's description gives it (the layout
// checks that both agree before a compiled reader is used).
template <class S>
constexpr uint8_t DirectOf() {
    if constexpr (std::is_enum_v<S>) {
        return DirectOf<std::underlying_type_t<S>>();
    } else if constexpr (std::is_same_v<S, bool>) {
        return kBoolean;
    } else if constexpr (std::is_same_v<S, char16_t> || std::is_same_v<S, char>) {
        return kNone;
    } else if constexpr (std::is_integral_v<S>) {
        constexpr bool sign = std::is_signed_v<S>;
        if constexpr (sizeof(S) == 1)
            return sign ? kSByte : kByte;
        else if constexpr (sizeof(S) == 2)
            return sign ? kInt16 : kUInt16;
        else if constexpr (sizeof(S) == 4)
            return sign ? kInt32 : kUInt32;
        else if constexpr (sizeof(S) == 8)
            return sign ? kInt64 : kUInt64;
        else
            return kNone;
    } else if constexpr (std::is_same_v<S, float>) {
        return kSingle;
    } else if constexpr (std::is_same_v<S, double>) {
        return kDouble;
    } else if constexpr (std::is_same_v<S, Velmo::String>) {
        return kString;
    } else {
        return kNone;
    }
}

// A place in the snapshot's bytes. The direct reads answer false instead of throwing: the caller
// then reads the value again through the encoding's reader, which throws what the encoding throws.
struct Cursor {
    const uint8_t* At;
    const uint8_t* End;
};

// A member of a fixed-size type: its tag, then its storage's bytes (the encoding and the storage
// are both little-endian here).
template <class T>
inline bool ReadFixed(Cursor& c, uint32_t code, T& out) {
    if (static_cast<size_t>(c.End - c.At) < 4 + sizeof(T)) return false;
    uint32_t tag;
    std::memcpy(&tag, c.At, 4);
    if (tag != code) return false;
    if constexpr (std::is_same_v<T, bool>)
        out = c.At[4] != 0;
    else
        std::memcpy(&out, c.At + 4, sizeof(T));
    c.At += 4 + sizeof(T);
    return true;
}

// The string after a string member's tag at the cursor; the cursor stays at the tag when false.
bool ReadStringValue(Cursor& c, Velmo::String& out);

// The commonest string of game data, short ASCII text (keys, names, file names), read without a
// call: the tag, a presence byte, a one-byte length up to 15, the text. False, the cursor left
// at the tag, for any other string and where fewer than 16 bytes follow the text's start (the
// text is checked in two whole words).
inline bool ReadShortAscii(Cursor& c, Velmo::String& out) {
    constexpr ptrdiff_t kText = 6;
    if (c.End - c.At < kText + 16) return false;
    const uint8_t* text = c.At + kText;
    const unsigned length = c.At[5];
    if (c.At[4] == 0xFF || length > 15) return false;
    uint64_t first, second;
    std::memcpy(&first, text, 8);
    std::memcpy(&second, text + 8, 8);
    // Only the text's own bytes count: the words may reach past it.
    const uint64_t firstMask = length >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * length)) - 1;
    const uint64_t secondMask = length <= 8 ? 0 : (uint64_t{1} << (8 * (length - 8))) - 1;
    if ((((first & firstMask) | (second & secondMask)) & 0x8080808080808080ull) != 0) return false;
    out.emplace(reinterpret_cast<const char*>(text), length);
    c.At = text + length;
    return true;
}

// A string member: its tag, then the string, or the absent marker alone for none.
inline bool ReadString(Cursor& c, uint32_t code, Velmo::String& out) {
    if (c.End - c.At < 4) return false;
    uint32_t tag;
    std::memcpy(&tag, c.At, 4);
    if (tag == code && (ReadShortAscii(c, out) || ReadStringValue(c, out))) return true;
    if (tag == Serialization::AbsentCode) {
        out.reset();
        c.At += 4;
        return true;
    }
    return false;
}

// Reads member `index` of `object` through the encoding's reader from `tagAt`; answers where it
// ended. Made by the table read for the members its compiled reader does not read directly.
class MemberFallback {
public:
    virtual const uint8_t* Read(size_t index, const uint8_t* tagAt, Serialization::Object& object) = 0;

protected:
    ~MemberFallback() = default;
};

// The record's members in the encoding's order: its own, then each base's.
template <class R>
constexpr auto MemberPointersOf() {
    constexpr auto own = R::template VelmoMemberPointers<R>();
    if constexpr (std::is_same_v<typename R::VelmoRecordBase, Serialization::Object>)
        return own;
    else
        return std::tuple_cat(own, MemberPointersOf<typename R::VelmoRecordBase>());
}

template <class Row, class Member>
using MemberType = std::remove_cvref_t<decltype(std::declval<Row&>().*std::declval<Member>())>;

template <class Row, class Pointers, size_t... I>
constexpr std::array<uint8_t, sizeof...(I)> DirectsOf(std::index_sequence<I...>) {
    return {DirectOf<MemberType<Row, std::tuple_element_t<I, Pointers>>>()...};
}

// How one member is read for a resolver: its place from the row's Object, the tag of its declared
// type, and its direct read (kNone where it goes through the encoding's reader).
struct Step {
    ptrdiff_t Offset;
    uint32_t Code;
    uint8_t Kind;
};

template <size_t I, class Row, class Pointer>
inline void ReadMember(Cursor& c, Row& row, Pointer member, const Step* steps, MemberFallback& fallback) {
    auto& value = row.*member;
    constexpr uint8_t direct = DirectOf<std::remove_cvref_t<decltype(value)>>();
    if constexpr (direct == kString) {
        if (ReadString(c, steps[I].Code, value)) return;
    } else if constexpr (direct != kNone) {
        if (ReadFixed(c, steps[I].Code, value)) return;
    }
    c.At = fallback.Read(I, c.At, row);
}

template <class Row, class Pointers, size_t... I>
inline void ReadMembers(Cursor& c, Row& row, const Step* steps, MemberFallback& fallback, std::index_sequence<I...>) {
    static constexpr Pointers members = MemberPointersOf<Row>();
    (ReadMember<I>(c, row, std::get<I>(members), steps, fallback), ...);
}

}  // namespace SnapshotRead

// What is known ahead about one row type: each member's place in the row and its encoding.
class SnapshotRowLayout {
public:
    using NewRow = std::shared_ptr<ISettingEntry> (*)(CountedRowArena&);
    // Makes a row and reads its members in order, each member's tag checked against its step's;
    // any member that is not read directly goes through the fallback.
    using ReadRow = std::shared_ptr<ISettingEntry> (*)(CountedRowArena&, SnapshotRead::Cursor&,
                                                       const SnapshotRead::Step* steps, SnapshotRead::MemberFallback&);
    // Reads one element through the encoding's reader; null for an absent or empty element.
    using ReadElement = std::shared_ptr<ISettingEntry> (*)(Serialization::BinaryReader&, Serialization::ITypeResolver&,
                                                           const Serialization::Formatters::TaggedSlot&);

    // `compiled` and `directs` (each member's direct read as the compiled reader does it) may be
    // left out; the compiled reader is used only where it reads what the description says.
    SnapshotRowLayout(const Serialization::TypeInfo& row, size_t rowSize, NewRow newRow, ReadElement readElement,
                      ReadRow compiled = nullptr, std::span<const uint8_t> directs = {});

    struct Member {
        const Serialization::FieldInfo* Field;
        ptrdiff_t Offset;  // from the row's Object
        uint8_t Kind;      // the direct read, 0 for none
        uint32_t Code;     // the tag of the declared type
    };

    const Serialization::TypeInfo& Row() const { return m_Row; }
    uint32_t RowCode() const { return m_RowCode; }
    std::span<const Member> Members() const { return m_Members; }
    size_t RowSize() const { return m_RowSize; }

    // Which direct reads hold for this resolver: its look-up of each tag must give the declared
    // type, as the encoding's first read of that tag would.
    using Step = SnapshotRead::Step;
    struct Checked {
        bool RowKnown = false;
        std::vector<Step> Steps;  // per member, in the encoding's order
        // The compiled reader applies: every member it reads directly is read directly here too.
        bool Compiled = false;
    };
    // For a resolver that lives for the whole process the result is kept and found again without
    // a lock; for any other it is made into `own`.
    const Checked& Check(Serialization::ITypeResolver& resolver, bool lasting, std::unique_ptr<Checked>& own) const;

    NewRow MakeRow;
    ReadElement ReadOne;
    ReadRow Compiled;

private:
    const Serialization::TypeInfo& m_Row;
    uint32_t m_RowCode;
    std::vector<Member> m_Members;
    size_t m_RowSize = 0;
    bool m_CompiledMatches = false;  // the compiled reader's direct reads are the description's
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
    bool Present = false;                              // false: the no-array marker
    size_t Count = 0;                                  // elements, empty ones included
    std::vector<std::shared_ptr<ISettingEntry>> Rows;  // the non-empty elements, in order
};

// One array of rows of the layout's type, from the input's position on.
SnapshotRows ReadSnapshotRows(SnapshotInput& in, Serialization::ITypeResolver& resolver, bool lastingResolver,
                              const SnapshotRowLayout& layout);

// The layout of a row type, built on first use.
template <class Row>
const SnapshotRowLayout& SnapshotLayoutOf() {
    using Pointers = decltype(SnapshotRead::MemberPointersOf<Row>());
    using Order = std::make_index_sequence<std::tuple_size_v<Pointers>>;
    static constexpr auto directs = SnapshotRead::DirectsOf<Row, Pointers>(Order{});
    static const SnapshotRowLayout layout(
        Row::StaticType(), sizeof(Row),
        [](CountedRowArena& arena) -> std::shared_ptr<ISettingEntry> { return MakeArenaRow<Row>(arena); },
        [](Serialization::BinaryReader& reader, Serialization::ITypeResolver& resolver,
           const Serialization::Formatters::TaggedSlot& slot) -> std::shared_ptr<ISettingEntry> {
            std::shared_ptr<Row> row;
            Serialization::Formatters::TaggedValue::Read(reader, resolver, slot, &row,
                                                         Serialization::Formatters::TaggedValue::Target::ArrayElement);
            return row;
        },
        [](CountedRowArena& arena, SnapshotRead::Cursor& c, const SnapshotRead::Step* steps,
           SnapshotRead::MemberFallback& fallback) -> std::shared_ptr<ISettingEntry> {
            std::shared_ptr<Row> row = MakeArenaRow<Row>(arena);
            SnapshotRead::ReadMembers<Row, Pointers>(c, *row, steps, fallback, Order{});
            return row;
        },
        directs);
    return layout;
}

}  // namespace Velmo::Settings
