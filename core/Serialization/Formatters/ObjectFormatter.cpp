#include "core/Serialization/Formatters/ObjectFormatter.h"

#include <algorithm>
#include <utility>

#include "core/Serialization/Formatters/TaggedValue.h"
#include "core/Serialization/HexText.h"
#include "core/Serialization/Reflections.h"

namespace Velmo::Serialization::Formatters {
ObjectFormatter::ObjectFormatter(ITypeResolver& resolver, const TypeInfo& type, const ObjectSerializerOptions& options)
    : m_Resolver(resolver), m_Options(options), m_Type(type) {
    if (type.IsArray()) throw ArgumentException("Argument is array.", "type");
    if (!type.IsRecord() || !type.Create)
        throw NotSupportedException("'" + type.FullName + "' not parameter less ctor.");
    m_TypeCode = Reflections::HashTypeCode(type);
    // Every object of one complete type has the same layout, so one sample gives each member's
    // place, and the hot loops below reach members without calling their accessors.
    const std::shared_ptr<Object> sample = type.Create();
    const auto* base = reinterpret_cast<const char*>(sample.get());
    for (const TypeInfo* t = &type; t; t = t->BaseType())
        for (const FieldInfo& f : t->OwnFields) {
            const auto* member = static_cast<const char*>(f.Get(std::as_const(*sample)));
            m_Fields.push_back({&f, t, TaggedSlot(f.Type()), member - base});
        }
}

void ObjectFormatter::Serialize(BinaryWriter& writer, const void* value) const {
    SerializeObject(writer, m_Type.Ops.GetRecord(value));
}

void ObjectFormatter::Deserialize(BinaryReader& reader, void* value) const {
    m_Type.Ops.SetRecord(value, DeserializeObject(reader));
}

// Flattened: the presence byte and the plain members' writes inline.
[[gnu::flatten]] void ObjectFormatter::SerializeObject(BinaryWriter& writer, const Object* value) const {
    if (!value) {
        writer.Write(uint8_t{0xFF});
        return;
    }
    writer.Write(uint8_t{0x00});
    if (!m_Options.DebugOutput) {
        if (&value->GetType() != &m_Type) {
            // A derived object handed to its base's formatter: its layout is not this type's.
            for (const Field& f : m_Fields) TaggedValue::Write(writer, m_Resolver, f.Slot, f.Info->Get(*value));
            return;
        }
        const auto* base = reinterpret_cast<const char*>(value);
        for (const Field& f : m_Fields) {
            const void* member = base + f.Offset;
            if (!TaggedValue::WritePlain(writer, f.Slot, member))
                TaggedValue::Write(writer, m_Resolver, f.Slot, member);
        }
        return;
    }
    SerializeReported(writer, *value);
}

// Out of the flattened functions, whose frames the record recursion stacks.
[[gnu::noinline]] void ObjectFormatter::SerializeReported(BinaryWriter& writer, const Object& value) const {
    for (const Field& f : m_Fields) {
        const void* member = f.Info->Get(value);
        const IFormatter* used = TaggedValue::Write(writer, m_Resolver, f.Slot, member);
        m_Options.DebugOutput("SF " + f.Declaring->FullName + "." + std::string(f.Info->Name) + "=(" +
                              Reflections::ValueText(f.Slot.Declared(), member) + ") " + (used ? used->ToString() : ""));
    }
}

[[gnu::noinline]] void ObjectFormatter::DeserializeReported(BinaryReader& reader, Object& obj) const {
    for (const Field& f : m_Fields) {
        void* member = f.Info->Get(obj);
        const IFormatter* used = TaggedValue::Read(reader, m_Resolver, f.Slot, member, TaggedValue::Target::Member);
        m_Options.DebugOutput("DF " + f.Declaring->FullName + "." + std::string(f.Info->Name) + "=(" +
                              Reflections::ValueText(f.Slot.Declared(), member) + ") " + (used ? used->ToString() : ""));
    }
}

std::shared_ptr<Object> ObjectFormatter::DeserializeObject(BinaryReader& reader) const {
    if (reader.ReadByte() == 0xFF) return nullptr;
    std::shared_ptr<Object> obj = m_Type.Create();
    DeserializeMembers(reader, *obj);
    return obj;
}

void ObjectFormatter::DeserializeInto(BinaryReader& reader, void* value, RecordBlock* block) const {
    if (reader.ReadByte() == 0xFF) {
        m_Type.Ops.SetNull(value);
        return;
    }
    Object* obj = block && m_Type.Ops.NewRecordBlock ? FromBlock(reader, value, *block) : m_Type.Ops.NewRecord(value);
    DeserializeMembers(reader, *obj);
}

Object* ObjectFormatter::FromBlock(BinaryReader& reader, void* value, RecordBlock& block) const {
    if (block.Used == block.Size) {
        // No more objects than the elements left, nor than the input can still hold: each later
        // record takes at least its code, its presence byte and a code per member.
        size_t smallest = 5 + 4 * m_Fields.size();
        size_t n = std::max<size_t>(1, std::min(block.Left, 1 + reader.Remaining() / smallest));
        block.Block = m_Type.Ops.NewRecordBlock(n);
        block.Size = n;
        block.Used = 0;
    }
    return m_Type.Ops.HoldInBlock(value, block.Block, block.Used++);
}

// Flattened: the members' reads inline as far as they can.
[[gnu::flatten]] void ObjectFormatter::DeserializeMembers(BinaryReader& reader, Object& obj) const {
    if (m_Options.DebugOutput) {
        DeserializeReported(reader, obj);
        return;
    }
    auto* base = reinterpret_cast<char*>(&obj);
    for (const Field& f : m_Fields)
        TaggedValue::Read(reader, m_Resolver, f.Slot, base + f.Offset, TaggedValue::Target::Member);
}

std::string ObjectFormatter::ToString() const {
    return "ObjectFormatter{ " + m_Type.FullName + "#0x" + Hex8(m_TypeCode) + " }";
}

}  // namespace Velmo::Serialization::Formatters
