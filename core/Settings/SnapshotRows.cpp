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

enum Direct : uint8_t { kNone, kBoolean, kSByte, kByte, kInt16, kUInt16, kInt32, kUInt32, kInt64, kUInt64, kSingle, kDouble, kString };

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

// A cursor over the bytes that answers false instead of throwing: the caller then reads the
// value again through the encoding's reader, which throws what the encoding throws.
struct Cursor {
    const uint8_t* At;
    const uint8_t* End;

    bool Take(size_t n, const uint8_t*& p) {
        if (static_cast<size_t>(End - At) < n) return false;
        p = At;
        At += n;
        return true;
    }
    template <class T>
    bool Fixed(void* out) {
        const uint8_t* p;
        if (!Take(sizeof(T), p)) return false;
        std::memcpy(out, p, sizeof(T));  // the encoding and the storage are both little-endian here
        return true;
    }
    bool U32(uint32_t& v) {
        const uint8_t* p;
        if (!Take(4, p)) return false;
        std::memcpy(&v, p, 4);
        return true;
    }
    // The 7-bit length of a string; false where the encoding's reader would throw.
    bool Length(int32_t& length) {
        uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            if (At == End) return false;
            uint8_t b = *At++;
            value |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) {
                length = static_cast<int32_t>(value);
                return length >= 0;
            }
        }
        return false;
    }
};

static_assert(std::endian::native == std::endian::little, "the direct reads copy little-endian bytes");

bool ReadDirect(uint8_t kind, Cursor& c, void* member) {
    switch (kind) {
        case kBoolean: {
            const uint8_t* p;
            if (!c.Take(1, p)) return false;
            *static_cast<bool*>(member) = *p != 0;
            return true;
        }
        case kSByte:
        case kByte: return c.Fixed<uint8_t>(member);
        case kInt16:
        case kUInt16: return c.Fixed<uint16_t>(member);
        case kInt32:
        case kUInt32:
        case kSingle: return c.Fixed<uint32_t>(member);
        case kInt64:
        case kUInt64:
        case kDouble: return c.Fixed<uint64_t>(member);
        case kString: {
            auto& s = *static_cast<Velmo::String*>(member);
            const uint8_t* p;
            if (!c.Take(1, p)) return false;
            if (*p == 0xFF) {
                s.reset();
                return true;
            }
            int32_t length;
            if (!c.Length(length) || !c.Take(static_cast<size_t>(length), p)) return false;
            std::string_view text(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
            if (Serialization::Utf8::IsValid(text)) s.emplace(text);
            else s.emplace(Serialization::Utf8::Sanitize(text));
            return true;
        }
        default: return false;
    }
}

}  // namespace

SnapshotRowLayout::SnapshotRowLayout(const TypeInfo& row, size_t rowSize, NewRow newRow, ReadElement readElement)
    : MakeRow(newRow), ReadOne(readElement), m_Row(row), m_RowCode(Serialization::Reflections::HashTypeCode(row)), m_RowSize(rowSize) {
    std::shared_ptr<Serialization::Object> sample = row.Create ? row.Create() : nullptr;
    // The object encoding's member order: the type's own members, then each base's.
    for (const TypeInfo* t = &row; t; t = t->BaseType()) {
        for (const Serialization::FieldInfo& f : t->OwnFields) {
            Member m{&f, 0, kNone, 0};
            const TypeInfo& declared = f.Type();
            if (sample && !declared.IsArray() && !declared.IsRecord() && !declared.IsNullable()) m.Kind = DirectOf(declared);
            if (m.Kind != kNone) {
                m.Offset = static_cast<const std::byte*>(f.Get(*sample)) - reinterpret_cast<const std::byte*>(sample.get());
                m.Code = Serialization::Reflections::HashTypeCode(declared);
            }
            m_Members.push_back(m);
        }
    }
}

std::unique_ptr<SnapshotRowLayout::Checked> SnapshotRowLayout::Make(Serialization::ITypeResolver& resolver) const {
    auto checked = std::make_unique<Checked>();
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
    return checked;
}

const SnapshotRowLayout::Checked& SnapshotRowLayout::Check(Serialization::ITypeResolver& resolver, bool lasting,
                                                           std::unique_ptr<Checked>& own) const {
    if (!lasting) {
        own = Make(resolver);
        return *own;
    }
    if (const Kept* last = m_Last.load(std::memory_order_acquire); last && last->For == &resolver) return *last->Value;
    std::lock_guard lock(m_Lock);
    for (const auto& k : m_Kept)
        if (k->For == &resolver) {
            m_Last.store(k.get(), std::memory_order_release);
            return *k->Value;
        }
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
        if (count == Serialization::AbsentCode) return out;
        // Every element takes at least its tag.
        r.RequireElements(count, 4);
    }
    out.Present = true;
    out.Count = count;
    out.Rows.reserve(count);

    std::unique_ptr<SnapshotRowLayout::Checked> own;
    const SnapshotRowLayout::Checked& checked = layout.Check(resolver, lastingResolver, own);
    std::span<const SnapshotRowLayout::Member> members = layout.Members();
    const SnapshotRowLayout::Step* steps = checked.Steps.data();
    // The encoding's slots, for what is not read directly; made on first need, for this load only.
    std::optional<TaggedSlot> elementSlot;
    std::vector<std::optional<TaggedSlot>> memberSlots;
    bool arenaSized = false;

    const uint32_t rowCode = layout.RowCode();
    for (uint32_t i = 0; i < count; ++i) {
        Cursor c{in.Data.data() + in.Position, in.Data.data() + in.Data.size()};
        uint32_t code = 0;
        const uint8_t* presence = nullptr;
        bool direct = checked.RowKnown && c.U32(code) && code == rowCode && c.Take(1, presence);
        if (!direct) {
            // An absent element, a derived row type, or an error: the encoding's element read.
            if (!elementSlot) elementSlot.emplace(layout.Row());
            BinaryReader r = rest();
            std::shared_ptr<ISettingEntry> row = layout.ReadOne(r, resolver, *elementSlot);
            in.Position += r.Position();
            if (row) out.Rows.push_back(std::move(row));
            continue;
        }
        if (*presence == 0xFF) {
            in.Position = static_cast<size_t>(c.At - in.Data.data());
            continue;
        }
        if (!arenaSized) {
            size_t expected = (count - i) * (layout.RowSize() + 64);
            if (!in.Arena) in.Arena = CountedRowArena::Make(expected);
            else in.Arena->Expect(expected);
            arenaSized = true;
        }
        std::shared_ptr<ISettingEntry> row = layout.MakeRow(*in.Arena);
        Serialization::Object& object = *row;
        auto* base = reinterpret_cast<std::byte*>(&object);
        for (size_t m = 0; m < members.size(); ++m) {
            const SnapshotRowLayout::Step& step = steps[m];
            const uint8_t* tagAt = c.At;
            uint32_t tag;
            if (step.Kind != kNone && c.U32(tag)) {
                if (tag == step.Code && ReadDirect(step.Kind, c, base + step.Offset)) continue;
                // A null string is written as the absent marker alone, which reads as none.
                if (tag == Serialization::AbsentCode && step.Kind == kString) {
                    reinterpret_cast<Velmo::String*>(base + step.Offset)->reset();
                    continue;
                }
            }
            const SnapshotRowLayout::Member& member = members[m];
            // Read again from the tag, one level inside the element as the encoding nests it.
            c.At = tagAt;
            if (memberSlots.empty()) memberSlots.resize(members.size());
            if (!memberSlots[m]) memberSlots[m].emplace(member.Field->Type());
            size_t at = static_cast<size_t>(tagAt - in.Data.data());
            BinaryReader r(in.Data.subspan(at));
            BinaryReader::DepthGuard element(r);
            TaggedValue::Read(r, resolver, *memberSlots[m], member.Field->Get(object), TaggedValue::Target::Member);
            c.At = tagAt + r.Position();
        }
        in.Position = static_cast<size_t>(c.At - in.Data.data());
        out.Rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace Velmo::Settings
