#include "core/Serialization/Formatters/TaggedValue.h"

#include "core/Serialization/NotSupportedSerializeTypeCodeException.h"
#include "core/Serialization/NotSupportedSerializeTypeException.h"
#include "core/Serialization/StreamExtensions.h"

namespace Velmo::Serialization::Formatters {
namespace {

const IFormatter& Resolve(ITypeResolver& resolver, const TypeInfo& type) {
    const IFormatter* f = resolver.ResolveFormatter(type);
    if (!f) throw NotSupportedSerializeTypeException(type);
    return *f;
}

[[noreturn]] void Mismatch(const TypeInfo& actual, const TypeInfo& declared, TaggedValue::Target target) {
    if (target == TaggedValue::Target::Member)
        throw ArgumentException("Object of type '" + actual.FullName + "' cannot be converted to type '" + declared.FullName + "'.");
    throw InvalidCastException("Object of type '" + actual.FullName + "' cannot be stored in an array of type '" +
                               declared.FullName + "[]'.");
}

}  // namespace

const IFormatter& TaggedSlot::ValueFormatter(ITypeResolver& resolver) const {
    if (const IFormatter* f = m_Formatter.load(std::memory_order_acquire)) return *f;
    const TypeInfo& type = m_Declared->IsNullable() ? m_Declared->ElementType() : *m_Declared;
    const IFormatter& f = Resolve(resolver, type);
    Remember(f);
    return f;
}

const IFormatter* TaggedValue::Write(BinaryWriter& writer, ITypeResolver& resolver, const TaggedSlot& slot,
                                     const void* value) {
    const TypeInfo& declared = slot.Declared();
    if (declared.IsRecord()) {
        const Object* o = declared.Ops.GetRecord(value);
        if (!o) {
            writer.Write(AbsentCode);
            return nullptr;
        }
        const TypeInfo& actual = o->GetType();
        const IFormatter& f = &actual == &declared ? slot.ValueFormatter(resolver) : Resolve(resolver, actual);
        StreamExtensions::ExtendStreamCapacity(writer, f.DataSize());
        writer.Write(f.TypeCode());
        f.SerializeObject(writer, o);
        return &f;
    }
    if (declared.Ops.IsNull && declared.Ops.IsNull(value)) {
        writer.Write(AbsentCode);
        return nullptr;
    }
    const IFormatter& f = slot.ValueFormatter(resolver);
    if (declared.IsNullable()) value = declared.Ops.Value(value);
    StreamExtensions::ExtendStreamCapacity(writer, f.DataSize());
    writer.Write(f.TypeCode());
    f.Serialize(writer, value);
    return &f;
}

const IFormatter* TaggedValue::Read(BinaryReader& reader, ITypeResolver& resolver, const TaggedSlot& slot, void* value,
                                    Target target) {
    const TypeInfo& declared = slot.Declared();
    uint32_t code = reader.ReadUInt32();
    if (code == AbsentCode) {
        // An absent reference becomes none, an absent value-type member zero.
        if (declared.Ops.SetNull) declared.Ops.SetNull(value);
        else declared.Ops.Reset(value);
        return nullptr;
    }
    // The expected type is by far the most frequent, and fits by definition.
    const IFormatter* f = slot.CachedFor(code);
    if (!f) {
        f = resolver.ResolveFormatter(code);
        if (!f) throw NotSupportedSerializeTypeCodeException(code);
        const TypeInfo& actual = f->Type();
        if (declared.IsRecord()) {
            if (!actual.IsRecord() || !declared.IsAssignableFrom(actual)) Mismatch(actual, declared, target);
            if (&actual == &declared) slot.Remember(*f);
        } else {
            if (&actual != (declared.IsNullable() ? &declared.ElementType() : &declared)) Mismatch(actual, declared, target);
            slot.Remember(*f);
        }
    }
    BinaryReader::DepthGuard depth(reader);
    if (declared.IsRecord()) {
        if (!declared.Ops.SetRecord(value, f->DeserializeObject(reader))) Mismatch(f->Type(), declared, target);
    } else if (declared.IsNullable()) {
        f->Deserialize(reader, declared.Ops.Emplace(value));
    } else {
        f->Deserialize(reader, value);
    }
    return f;
}

}  // namespace Velmo::Serialization::Formatters
