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

const IFormatter* TaggedValue::Write(BinaryWriter& writer, ITypeResolver& resolver, const TypeInfo& declared,
                                     const void* value) {
    const IFormatter* f;
    if (declared.IsRecord()) {
        const Object* o = declared.Ops.GetRecord(value);
        if (!o) {
            writer.Write(AbsentCode);
            return nullptr;
        }
        f = &Resolve(resolver, o->GetType());
        StreamExtensions::ExtendStreamCapacity(writer, f->DataSize());
        writer.Write(f->TypeCode());
        f->SerializeObject(writer, o);
        return f;
    }
    if (declared.Ops.IsNull && declared.Ops.IsNull(value)) {
        writer.Write(AbsentCode);
        return nullptr;
    }
    if (declared.IsNullable()) {
        f = &Resolve(resolver, declared.ElementType());
        value = declared.Ops.Value(value);
    } else {
        f = &Resolve(resolver, declared);
    }
    StreamExtensions::ExtendStreamCapacity(writer, f->DataSize());
    writer.Write(f->TypeCode());
    f->Serialize(writer, value);
    return f;
}

const IFormatter* TaggedValue::Read(BinaryReader& reader, ITypeResolver& resolver, const TypeInfo& declared, void* value,
                                    Target target) {
    uint32_t code = reader.ReadUInt32();
    if (code == AbsentCode) {
        // An absent reference becomes none, an absent value-type member zero.
        if (declared.Ops.SetNull) declared.Ops.SetNull(value);
        else declared.Ops.Reset(value);
        return nullptr;
    }
    const IFormatter* f = resolver.ResolveFormatter(code);
    if (!f) throw NotSupportedSerializeTypeCodeException(code);
    const TypeInfo& actual = f->Type();
    if (declared.IsRecord()) {
        if (!actual.IsRecord() || !declared.IsAssignableFrom(actual)) Mismatch(actual, declared, target);
        BinaryReader::DepthGuard depth(reader);
        if (!declared.Ops.SetRecord(value, f->DeserializeObject(reader))) Mismatch(actual, declared, target);
    } else if (declared.IsNullable()) {
        if (&actual != &declared.ElementType()) Mismatch(actual, declared, target);
        f->Deserialize(reader, declared.Ops.Emplace(value));
    } else {
        if (&actual != &declared) Mismatch(actual, declared, target);
        BinaryReader::DepthGuard depth(reader);
        f->Deserialize(reader, value);
    }
    return f;
}

}  // namespace Velmo::Serialization::Formatters
