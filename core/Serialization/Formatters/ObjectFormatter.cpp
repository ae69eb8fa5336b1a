#include "core/Serialization/Formatters/ObjectFormatter.h"

#include "core/Serialization/Formatters/TaggedValue.h"
#include "core/Serialization/HexText.h"
#include "core/Serialization/Reflections.h"

namespace Velmo::Serialization::Formatters {

ObjectFormatter::ObjectFormatter(ITypeResolver& resolver, const TypeInfo& type, const ObjectSerializerOptions& options)
    : m_Resolver(resolver), m_Options(options), m_Type(type) {
    if (type.IsArray()) throw ArgumentException("Argument is array.", "type");
    if (!type.IsRecord() || !type.Create) throw NotSupportedException("'" + type.FullName + "' not parameter less ctor.");
    m_TypeCode = Reflections::HashTypeCode(type);
    for (const TypeInfo* t = &type; t; t = t->BaseType())
        for (const FieldInfo& f : t->OwnFields) m_Fields.push_back({&f, t, TaggedSlot(f.Type())});
}

void ObjectFormatter::Serialize(BinaryWriter& writer, const void* value) const {
    SerializeObject(writer, m_Type.Ops.GetRecord(value));
}

void ObjectFormatter::Deserialize(BinaryReader& reader, void* value) const {
    m_Type.Ops.SetRecord(value, DeserializeObject(reader));
}

// Flattened: the presence byte's write and read inline.
[[gnu::flatten]] void ObjectFormatter::SerializeObject(BinaryWriter& writer, const Object* value) const {
    if (!value) {
        writer.Write(uint8_t{0xFF});
        return;
    }
    writer.Write(uint8_t{0x00});
    if (!m_Options.DebugOutput) {
        for (const Field& f : m_Fields) TaggedValue::Write(writer, m_Resolver, f.Slot, f.Info->Get(*value));
        return;
    }
    for (const Field& f : m_Fields) {
        const void* member = f.Info->Get(*value);
        const IFormatter* used = TaggedValue::Write(writer, m_Resolver, f.Slot, member);
        m_Options.DebugOutput("SF " + f.Declaring->FullName + "." + std::string(f.Info->Name) + "=(" +
                              Reflections::ValueText(f.Slot.Declared(), member) + ") " + (used ? used->ToString() : ""));
    }
}

[[gnu::flatten]] std::shared_ptr<Object> ObjectFormatter::DeserializeObject(BinaryReader& reader) const {
    if (reader.ReadByte() == 0xFF) return nullptr;
    std::shared_ptr<Object> obj = m_Type.Create();
    if (!m_Options.DebugOutput) {
        for (const Field& f : m_Fields)
            TaggedValue::Read(reader, m_Resolver, f.Slot, f.Info->Get(*obj), TaggedValue::Target::Member);
        return obj;
    }
    for (const Field& f : m_Fields) {
        void* member = f.Info->Get(*obj);
        const IFormatter* used = TaggedValue::Read(reader, m_Resolver, f.Slot, member, TaggedValue::Target::Member);
        m_Options.DebugOutput("DF " + f.Declaring->FullName + "." + std::string(f.Info->Name) + "=(" +
                              Reflections::ValueText(f.Slot.Declared(), member) + ") " + (used ? used->ToString() : ""));
    }
    return obj;
}

std::string ObjectFormatter::ToString() const {
    return "ObjectFormatter{ " + m_Type.FullName + "#0x" + Hex8(m_TypeCode) + " }";
}

}  // namespace Velmo::Serialization::Formatters
