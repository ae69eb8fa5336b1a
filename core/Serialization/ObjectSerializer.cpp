/*
 * Turns a value into its type code and payload, and back. The Serialize overloads unwrap what they
 * are given (a box, a record, a nullable) until a formatter can be resolved, then meet in Write,
 * which sizes the buffer and emits the bytes. Deserialize goes the other way, letting the code it
 * reads first select the formatter. Object formatters carry size figures from one Write to the
 * next.
 */
#include "core/Serialization/ObjectSerializer.h"

#include <algorithm>

#include "core/Serialization/Formatters/ObjectFormatter.h"
#include "core/Serialization/NotSupportedSerializeTypeCodeException.h"
#include "core/Serialization/NotSupportedSerializeTypeException.h"

namespace Velmo::Serialization {

ObjectSerializer::ObjectSerializer() : ObjectSerializer(ObjectSerializerOptions{}) {}

// The copy into m_Options comes first because that member is declared before m_Resolver; in the
// reverse order it would copy moved-from options.
ObjectSerializer::ObjectSerializer(ObjectSerializerOptions options)
    : m_Options(options), m_Resolver(std::make_unique<DefaultTypeResolver>(std::move(options))) {}

std::vector<uint8_t> ObjectSerializer::Serialize(const Object& obj) const {
    const TypeInfo& type = obj.GetType();
    const IFormatter* f = m_Resolver->ResolveFormatter(type);
    if (!f) throw NotSupportedSerializeTypeException(type);
    return Write(*f, nullptr, &obj);
}

std::vector<uint8_t> ObjectSerializer::Serialize(const TypeInfo& type, const void* value) const {
    // A record goes by its run-time type, not by `type`, so a derived record held in base storage
    // gets the derived type's code.
    if (type.IsRecord()) {
        const Object* obj = type.Ops.GetRecord(value);
        if (!obj) throw ArgumentNullException("obj");
        return Serialize(*obj);
    }
    // An absent nullable stops here, so the next line only unwraps present ones.
    if (type.Ops.IsNull && type.Ops.IsNull(value)) throw ArgumentNullException("obj");
    if (type.IsNullable()) return Serialize(type.ElementType(), type.Ops.Value(value));
    const IFormatter* f = m_Resolver->ResolveFormatter(type);
    if (!f) throw NotSupportedSerializeTypeException(type);
    return Write(*f, value, nullptr);
}

std::vector<uint8_t> ObjectSerializer::Serialize(const BoxedValue& value) const {
    if (value.IsNull()) throw ArgumentNullException("obj");
    if (value.Type()->IsRecord()) return Serialize(*value.Record());
    return Serialize(*value.Type(), value.Storage());
}

// A non-null `record` selects the object route and `value` is ignored; otherwise `value` must be
// storage of the formatter's type.
std::vector<uint8_t> ObjectSerializer::Write(const IFormatter& formatter, const void* value, const Object* record) const {
    const auto* object = dynamic_cast<const Formatters::ObjectFormatter*>(&formatter);
    std::optional<int> size = formatter.DataSize();
    size_t capacity = size ? static_cast<size_t>(*size) : m_Options.InitBufferCapacity;
    if (object) capacity = std::max(capacity, object->LastLength());
    BinaryWriter writer(capacity);
    writer.Write(formatter.TypeCode());
    if (record)
        formatter.SerializeObject(writer, record);
    else
        formatter.Serialize(writer, value);
    std::vector<uint8_t> bytes = writer.TakeBytes();
    // A small output after a large one of the same type does not keep the large buffer.
    if (bytes.capacity() > m_Options.MaxBufferCapacity && bytes.capacity() / 2 > bytes.size()) bytes.shrink_to_fit();
    // Learn the size of this type's output, so that its next encoding needs a single allocation.
    if (object) {
        auto length = static_cast<int>(std::min<size_t>(bytes.size(), m_Options.MaxBufferCapacity));
        std::optional<int> learned = object->DataSize();
        // A shorter output leaves the hint alone, while the last length follows each output. With
        // the default cap of 32768, an output of 100000 bytes passes on 32768 and 100000, and the
        // next Write starts from the larger.
        if (!learned || *learned < static_cast<int>(bytes.size())) object->SetDataSize(length);
        object->SetLastLength(bytes.size());
    }
    return bytes;
}

BoxedValue ObjectSerializer::Deserialize(std::span<const uint8_t> data) const {
    BinaryReader reader(data);
    return Deserialize(reader);
}

BoxedValue ObjectSerializer::Deserialize(BinaryReader& reader) const {
    uint32_t code = reader.ReadUInt32();
    const IFormatter* f = m_Resolver->ResolveFormatter(code);
    // The four bytes of the code are already consumed when this throws.
    if (!f) throw NotSupportedSerializeTypeCodeException(code);
    const TypeInfo& type = f->Type();
    // Record formatters create the object themselves; other types need storage made first, which
    // the formatter then fills in place.
    if (type.IsRecord()) return BoxedValue(type, f->DeserializeObject(reader));
    std::shared_ptr<void> storage = type.Ops.New();
    f->Deserialize(reader, storage.get());
    return BoxedValue(type, std::move(storage));
}

}  // namespace Velmo::Serialization
