// A record or message, member by member: a presence byte (0xFF absent), then each serializable
// member in member order as a tagged value.
#pragma once

#include <atomic>
#include <vector>

#include "core/Serialization/Formatters/TaggedValue.h"

namespace Velmo::Serialization::Formatters {

class ObjectFormatter final : public IFormatter {
public:
    // Throws ArgumentException for an array type and NotSupportedException for a type without a
    // public constructor without parameters.
    ObjectFormatter(ITypeResolver& resolver, const TypeInfo& type, const ObjectSerializerOptions& options);

    const TypeInfo& Type() const override { return m_Type; }
    uint32_t TypeCode() const override { return m_TypeCode; }
    std::optional<int> DataSize() const override {
        int size = m_DataSize.load(std::memory_order_relaxed);
        if (size < 0) return std::nullopt;
        return size;
    }
    // The size learned from earlier output. Written without a lock: a lost update only changes a hint.
    void SetDataSize(int size) const { m_DataSize.store(size, std::memory_order_relaxed); }
    // The whole length of the last top-level output, beyond the learned size's cap: the first
    // capacity of the next one, so that a message larger than the cap is not grown in steps.
    size_t LastLength() const { return m_LastLength.load(std::memory_order_relaxed); }
    void SetLastLength(size_t length) const { m_LastLength.store(length, std::memory_order_relaxed); }

    // `value` is a std::shared_ptr to the record.
    void Serialize(BinaryWriter& writer, const void* value) const override;
    void Deserialize(BinaryReader& reader, void* value) const override;
    void SerializeObject(BinaryWriter& writer, const Object* value) const override;
    std::shared_ptr<Object> DeserializeObject(BinaryReader& reader) const override;
    // Reads the record into storage of exactly this type (a std::shared_ptr to it), creating the
    // object there, or taking it from `block` when one is given.
    void DeserializeInto(BinaryReader& reader, void* value, RecordBlock* block) const;
    std::string ToString() const override;

private:
    void DeserializeMembers(BinaryReader& reader, Object& obj) const;
    Object* FromBlock(BinaryReader& reader, void* value, RecordBlock& block) const;
    // The member loops, reporting each member to the debug output.
    void SerializeReported(BinaryWriter& writer, const Object& value) const;
    void DeserializeReported(BinaryReader& reader, Object& obj) const;

    struct Field {
        const FieldInfo* Info;
        const TypeInfo* Declaring;  // the record that declares the member
        TaggedSlot Slot;
        ptrdiff_t Offset;  // of the member from the object, in an object of exactly this type
    };

    ITypeResolver& m_Resolver;
    const ObjectSerializerOptions& m_Options;
    const TypeInfo& m_Type;
    uint32_t m_TypeCode;
    mutable std::atomic<int> m_DataSize{-1};
    mutable std::atomic<size_t> m_LastLength{0};
    std::vector<Field> m_Fields;
};

}  // namespace Velmo::Serialization::Formatters
