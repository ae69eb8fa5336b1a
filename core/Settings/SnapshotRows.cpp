/*
 * Reads a table's rows from a snapshot, copying plain members straight to their offsets in the row
 * and leaving the rest to the serialization formatters. A SnapshotRowLayout works out once per row
 * type which members can be copied, and its Check narrows that to what the given resolver agrees
 * with. ReadSnapshotRows then takes each element by the compiled reader, the member loop or the
 * general element read. The fast steps report a mismatch by returning false, and the same bytes
 * are then read again from their tag by the general code, which decides between a value and an
 * error.
 */
#include "core/Settings/SnapshotRows.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "core/Serialization/Reflections.h"
#include "core/Serialization/Utf8.h"

namespace Velmo::Settings {
namespace {

using Serialization::TypeInfo;
using Serialization::TypeKind;

using namespace SnapshotRead;

// Picks the direct read for a declared type, or kNone to leave it to the fallback. An enumeration
// is read as its underlying type, so one stored as Int32 gives kInt32.
uint8_t DirectOf(const TypeInfo& declared) {
    const TypeInfo& storage = declared.IsEnum() ? declared.ElementType() : declared;
    switch (storage.Kind) {
    case TypeKind::Boolean: return kBoolean;
    case TypeKind::SByte: return kSByte;
    case TypeKind::Byte: return kByte;
    case TypeKind::Int16: return kInt16;
    case TypeKind::UInt16: return kUInt16;
    case TypeKind::Int32: return kInt32;
    case TypeKind::UInt32: return kUInt32;
    case TypeKind::Int64: return kInt64;
    case TypeKind::UInt64: return kUInt64;
    case TypeKind::Single: return kSingle;
    case TypeKind::Double: return kDouble;
    case TypeKind::String: return declared.IsEnum() ? kNone : kString;
    default: return kNone;
    }
}

// The cursor's checked steps: false where the encoding's reader would throw.
bool Take(Cursor& c, size_t n, const uint8_t*& p) {
    // Comparing the bytes left, instead of forming c.At + n, keeps a huge n from overflowing the
    // pointer. The cursor stays put on failure.
    if (static_cast<size_t>(c.End - c.At) < n) return false;
    p = c.At;
    c.At += n;
    return true;
}

template <class T>
bool Fixed(Cursor& c, void* out) {
    const uint8_t* p;
    if (!Take(c, sizeof(T), p)) return false;
    std::memcpy(out, p, sizeof(T));
    return true;
}

bool U32(Cursor& c, uint32_t& v) { return Fixed<uint32_t>(c, &v); }

// The 7-bit length of a string.
bool Length(Cursor& c, int32_t& length) {
    uint32_t value = 0;
    // Seven bits per byte, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300. At most five bytes
    // are taken, and a fifth byte that sets bit 31 makes the length negative, which is refused.
    for (int shift = 0; shift < 35; shift += 7) {
        if (c.At == c.End) return false;
        uint8_t b = *c.At++;
        value |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            length = static_cast<int32_t>(value);
            return length >= 0;
        }
    }
    return false;
}

// The string after its tag.
bool StringValue(Cursor& c, Velmo::String& s) {
    const uint8_t* p;
    if (!Take(c, 1, p)) return false;
    // The byte 0xFF marks a null string; any other value means that a length and text follow.
    if (*p == 0xFF) {
        s.reset();
        return true;
    }
    int32_t length;
    // Lengths below 128 take one byte, so the common short string skips the loop in Length.
    if (c.At != c.End && *c.At < 0x80)
        length = *c.At++;
    else if (!Length(c, length))
        return false;
    if (!Take(c, static_cast<size_t>(length), p)) return false;
    std::string_view text(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
    // Invalid UTF-8 does not fail the read; the member gets the sanitized text.
    if (Serialization::Utf8::IsValid(text))
        s.emplace(text);
    else
        s.emplace(Serialization::Utf8::Sanitize(text));
    return true;
}

static_assert(std::endian::native == std::endian::little, "the direct reads copy little-endian bytes");

// A fixed-size value after its tag; strings are read by ReadString.
bool ReadFixedKind(uint8_t kind, Cursor& c, void* member) {
    switch (kind) {
    case kBoolean: {
        const uint8_t* p;
        // Any non-zero byte counts as true. Copying the byte itself could leave a bool holding
        // something other than 0 or 1.
        if (!Take(c, 1, p)) return false;
        *static_cast<bool*>(member) = *p != 0;
        return true;
    }
    case kSByte:
    case kByte: return Fixed<uint8_t>(c, member);
    case kInt16:
    case kUInt16: return Fixed<uint16_t>(c, member);
    case kInt32:
    case kUInt32:
    case kSingle: return Fixed<uint32_t>(c, member);
    case kInt64:
    case kUInt64:
    case kDouble: return Fixed<uint64_t>(c, member);
    default: return false;
    }
}

// The members the compiled reader does not read directly, read as the member loop reads them.
class Fallback final : public MemberFallback {
public:
    Fallback(std::span<const uint8_t> data, Serialization::ITypeResolver& resolver,
             std::span<const SnapshotRowLayout::Member> members)
        : m_Data(data), m_Resolver(resolver), m_Members(members) {}

    const uint8_t* Read(size_t index, const uint8_t* tagAt, Serialization::Object& object) override {
        using Serialization::BinaryReader;
        using Serialization::Formatters::TaggedValue;
        const SnapshotRowLayout::Member& member = m_Members[index];
        if (m_Slots.empty()) m_Slots.resize(m_Members.size());
        // A slot is made for a member's declared type once and reused for that member in the later
        // rows of this load.
        if (!m_Slots[index]) m_Slots[index].emplace(member.Field->Type());
        // One level inside the element, as the encoding nests it.
        BinaryReader r(m_Data.subspan(static_cast<size_t>(tagAt - m_Data.data())));
        BinaryReader::DepthGuard element(r);
        TaggedValue::Read(r, m_Resolver, *m_Slots[index], member.Field->Get(object), TaggedValue::Target::Member);
        // The reader started at the tag, so its position is the member's encoded size and the sum
        // is where the next member begins.
        return tagAt + r.Position();
    }

private:
    std::span<const uint8_t> m_Data;
    Serialization::ITypeResolver& m_Resolver;
    std::span<const SnapshotRowLayout::Member> m_Members;
    // The encoding's slots; made on first need, for this load only.
    std::vector<std::optional<Serialization::Formatters::TaggedSlot>> m_Slots;
};

}  // namespace

namespace SnapshotRead {

// Expects the cursor at a tag the caller has already matched, and skips its four bytes. It works
// on a copy, so on failure c still points at the tag and the value can be read again from there.
bool ReadStringValue(Cursor& c, Velmo::String& out) {
    Cursor value{c.At + 4, c.End};
    if (!StringValue(value, out)) return false;
    c.At = value.At;
    return true;
}

}  // namespace SnapshotRead

SnapshotRowLayout::SnapshotRowLayout(const TypeInfo& row, size_t rowSize, NewRow newRow, ReadElement readElement,
                                     ReadRow compiled, std::span<const uint8_t> directs)
    : MakeRow(newRow), ReadOne(readElement), Compiled(compiled), m_Row(row),
      m_RowCode(Serialization::Reflections::HashTypeCode(row)), m_RowSize(rowSize) {
    // The sample row exists only to measure member offsets. Without one, every member stays kNone
    // and goes through the fallback.
    std::shared_ptr<Serialization::Object> sample = row.Create ? row.Create() : nullptr;
    // The object encoding's member order: the type's own members, then each base's.
    for (const TypeInfo* t = &row; t; t = t->BaseType()) {
        for (const Serialization::FieldInfo& f : t->OwnFields) {
            Member m{&f, 0, kNone, 0};
            const TypeInfo& declared = f.Type();
            if (sample && !declared.IsArray() && !declared.IsRecord() && !declared.IsNullable())
                m.Kind = DirectOf(declared);
            if (m.Kind != kNone) {
                // Offsets count from the Object base, not from the start of the row type, because
                // the reading loop adds them to an Object pointer.
                m.Offset =
                    static_cast<const std::byte*>(f.Get(*sample)) - reinterpret_cast<const std::byte*>(sample.get());
                m.Code = Serialization::Reflections::HashTypeCode(declared);
            }
            m_Members.push_back(m);
        }
    }
    // The compiled reader has its member kinds built in, so it may be used only if they equal the
    // kinds found here, one by one and in the same order. A single difference rules it out for
    // this row type.
    m_CompiledMatches = Compiled && directs.size() == m_Members.size();
    for (size_t i = 0; m_CompiledMatches && i < directs.size(); ++i)
        m_CompiledMatches = directs[i] == m_Members[i].Kind;
}

std::unique_ptr<SnapshotRowLayout::Checked> SnapshotRowLayout::Make(Serialization::ITypeResolver& resolver) const {
    auto checked = std::make_unique<Checked>();
    // A direct read is allowed only if the resolver maps the type code to a formatter for that
    // very type, compared by address. Otherwise the member's step becomes kNone and the resolver's
    // own formatter decides.
    auto names = [&resolver](uint32_t code, const TypeInfo& type) {
        const Serialization::IFormatter* f = resolver.ResolveFormatter(code);
        return f && &f->Type() == &type;
    };
    checked->RowKnown = MakeRow && names(m_RowCode, m_Row);
    checked->Steps.reserve(m_Members.size());
    for (const Member& m : m_Members) {
        bool direct = m.Kind != kNone && names(m.Code, m.Field->Type());
        checked->Steps.push_back({m.Offset, m.Code, direct ? m.Kind : uint8_t(kNone)});
    }
    // The compiled reader also needs every direct member to have kept its kind; one step turned to
    // kNone by this resolver sends the whole table to the member loop.
    checked->Compiled = m_CompiledMatches && checked->RowKnown;
    for (size_t i = 0; checked->Compiled && i < m_Members.size(); ++i)
        checked->Compiled = checked->Steps[i].Kind == m_Members[i].Kind;
    return checked;
}

const SnapshotRowLayout::Checked& SnapshotRowLayout::Check(Serialization::ITypeResolver& resolver, bool lasting,
                                                           std::unique_ptr<Checked>& own) const {
    // Results are kept by resolver address. A resolver that can die might leave its address to
    // another one, so its result goes to the caller's own pointer and lives only for this load.
    if (!lasting) {
        own = Make(resolver);
        return *own;
    }
    // The usual case, the same resolver as last time, takes no lock. The acquire pairs with the
    // release stores below, so a thread that sees the pointer also sees the finished entry.
    if (const Kept* last = m_Last.load(std::memory_order_acquire); last && last->For == &resolver) return *last->Value;
    std::lock_guard lock(m_Lock);
    for (const auto& k : m_Kept)
        if (k->For == &resolver) {
            m_Last.store(k.get(), std::memory_order_release);
            return *k->Value;
        }
    // Entries are held by pointer, so growing the vector does not move them, and m_Last and the
    // references already returned stay valid.
    m_Kept.push_back(std::make_unique<const Kept>(Kept{&resolver, Make(resolver)}));
    m_Last.store(m_Kept.back().get(), std::memory_order_release);
    return *m_Kept.back()->Value;
}

SnapshotRows ReadSnapshotRows(SnapshotInput& in, Serialization::ITypeResolver& resolver, bool lastingResolver,
                              const SnapshotRowLayout& layout) {
    using Serialization::BinaryReader;
    using Serialization::Formatters::TaggedSlot;
    using Serialization::Formatters::TaggedValue;

    SnapshotRows out;
    auto rest = [&in] { return BinaryReader(in.Data.subspan(in.Position)); };
    uint32_t count;
    {
        BinaryReader r = rest();
        count = r.ReadUInt32();
        in.Position += 4;
        // The no-array marker takes just these four bytes and returns with Present false, unlike
        // an array of zero elements, which has Present true and Count 0.
        if (count == Serialization::AbsentCode) return out;
        // Every element takes at least its tag.
        r.RequireElements(count, 4);
    }
    out.Present = true;
    out.Count = count;
    // The count comes from the data, so memory is reserved only after it has been held against the
    // bytes that remain.
    out.Rows.reserve(count);

    std::unique_ptr<SnapshotRowLayout::Checked> own;
    const SnapshotRowLayout::Checked& checked = layout.Check(resolver, lastingResolver, own);
    std::span<const SnapshotRowLayout::Member> members = layout.Members();
    const SnapshotRowLayout::Step* steps = checked.Steps.data();
    // The encoding's slot of an element, for what is not read directly; made on first need.
    std::optional<TaggedSlot> elementSlot;
    Fallback fallback(in.Data, resolver, members);
    bool arenaSized = false;

    const uint32_t rowCode = layout.RowCode();
    for (uint32_t i = 0; i < count; ++i) {
        Cursor c{in.Data.data() + in.Position, in.Data.data() + in.Data.size()};
        uint32_t code = 0;
        const uint8_t* presence = nullptr;
        // The order matters: the tag is compared before the presence byte is taken. Only the local
        // cursor moves, so in.Position still stands at the element's tag when the general read
        // below takes over.
        bool direct = checked.RowKnown && U32(c, code) && code == rowCode && Take(c, 1, presence);
        if (!direct) {
            // An absent element, a derived row type, or an error: the encoding's element read.
            if (!elementSlot) elementSlot.emplace(layout.Row());
            BinaryReader r = rest();
            std::shared_ptr<ISettingEntry> row = layout.ReadOne(r, resolver, *elementSlot);
            in.Position += r.Position();
            // Null rows are left out of Rows but stay in Count: three elements with one absent
            // give Count 3 and two rows.
            if (row) out.Rows.push_back(std::move(row));
            continue;
        }
        if (*presence == 0xFF) {
            in.Position = static_cast<size_t>(c.At - in.Data.data());
            continue;
        }
        if (!arenaSized) {
            // Waiting for the first row that needs the arena avoids making one for a table without
            // such rows. The estimate covers the elements left, with 64 bytes on top of each row:
            // 100 elements, i = 2 and a row size of 136 give 98 * 200 = 19600 bytes.
            size_t expected = (count - i) * (layout.RowSize() + 64);
            if (!in.Arena)
                in.Arena = CountedRowArena::Make(expected);
            else
                in.Arena->Expect(expected);
            arenaSized = true;
        }
        if (checked.Compiled) {
            // The compiled reader advances c over the row's members, and the input position is
            // then taken from it.
            out.Rows.push_back(layout.Compiled(*in.Arena, c, steps, fallback));
            in.Position = static_cast<size_t>(c.At - in.Data.data());
            continue;
        }
        std::shared_ptr<ISettingEntry> row = layout.MakeRow(*in.Arena);
        Serialization::Object& object = *row;
        auto* base = reinterpret_cast<std::byte*>(&object);
        for (size_t m = 0; m < members.size(); ++m) {
            const SnapshotRowLayout::Step& step = steps[m];
            void* member = base + step.Offset;
            if (step.Kind == kString) {
                // The fallback starts at c.At, so a ReadString that returns false has to leave the
                // cursor at the tag, as ReadStringValue does.
                if (ReadString(c, step.Code, *static_cast<Velmo::String*>(member))) continue;
            } else if (step.Kind != kNone) {
                const uint8_t* tagAt = c.At;
                uint32_t tag;
                if (U32(c, tag) && tag == step.Code && ReadFixedKind(step.Kind, c, member)) continue;
                // The failed attempt may have consumed the tag, so the cursor goes back for the
                // fallback. A uint32 member that matches takes eight bytes, four of tag and four
                // of value, and never gets here.
                c.At = tagAt;
            }
            // Read again from the tag.
            c.At = fallback.Read(m, c.At, object);
        }
        // The input moves on only after the whole row is read; if the fallback throws, in.Position
        // still points at this element's tag.
        in.Position = static_cast<size_t>(c.At - in.Data.data());
        out.Rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace Velmo::Settings
