#include "core/Serialization/Formatters/TaggedValue.h"

#include <bit>
#include <typeinfo>

#include "core/Serialization/Formatters/DateTimeFormatter.h"
#include "core/Serialization/Formatters/EnumFormatter.h"
#include "core/Serialization/Formatters/GuidFormatter.h"
#include "core/Serialization/Formatters/ObjectFormatter.h"
#include "core/Serialization/Formatters/PrimitiveArrayFormatterBase.h"
#include "core/Serialization/Formatters/PrimitiveFormatter.h"
#include "core/Serialization/Formatters/StringFormatter.h"
#include "core/Serialization/Formatters/TimeSpanFormatter.h"
#include "core/Serialization/NotSupportedSerializeTypeCodeException.h"
#include "core/Serialization/NotSupportedSerializeTypeException.h"
#include "core/Serialization/StreamExtensions.h"

namespace Velmo::Serialization::Formatters {
namespace {

// The built-in formatters whose calls a member's plan makes directly: the declared type fixes the
// formatter of every value, so the call needs no look-up through the interface.
// clang-format off
#define VELMO_PLANNED_FORMATTERS(X)                                                                  \
    X(BooleanFormatter) X(SByteFormatter) X(ByteFormatter) X(Int16Formatter) X(UInt16Formatter)      \
    X(Int32Formatter) X(UInt32Formatter) X(Int64Formatter) X(UInt64Formatter) X(SingleFormatter)     \
    X(DoubleFormatter) X(CharFormatter) X(DecimalFormatter)                                          \
    X(BooleanArrayFormatter) X(SByteArrayFormatter) X(ByteArrayFormatter) X(Int16ArrayFormatter)     \
    X(UInt16ArrayFormatter) X(Int32ArrayFormatter) X(UInt32ArrayFormatter) X(Int64ArrayFormatter)    \
    X(UInt64ArrayFormatter) X(SingleArrayFormatter) X(DoubleArrayFormatter) X(CharArrayFormatter)    \
    X(DecimalArrayFormatter) X(StringFormatter) X(GuidFormatter) X(DateTimeFormatter) X(TimeSpanFormatter)
// clang-format on

enum PlanPath : uint8_t {
    kInterface,  // any other formatter: called through IFormatter
    kRecord,     // the declared record's own ObjectFormatter
#define VELMO_PATH_ENUM(F) k##F,
    VELMO_PLANNED_FORMATTERS(VELMO_PATH_ENUM)
#undef VELMO_PATH_ENUM
};

// Writes or reads `value` with the slot's plan; false when the plan has no direct call. Flattened,
// so that each built-in formatter's fixed-size writes and reads become plain stores and loads.
[[gnu::flatten]] bool SerializePlanned(const TaggedSlot& slot, BinaryWriter& writer, const void* value) {
    switch (slot.Path()) {
#define VELMO_PATH_WRITE(F)                                                                                            \
    case k##F: static_cast<const F*>(slot.Target())->F::Serialize(writer, value); return true;
        VELMO_PLANNED_FORMATTERS(VELMO_PATH_WRITE)
#undef VELMO_PATH_WRITE
    default: return false;
    }
}

[[gnu::flatten]] bool DeserializePlanned(const TaggedSlot& slot, BinaryReader& reader, void* value) {
    switch (slot.Path()) {
#define VELMO_PATH_READ(F)                                                                                             \
    case k##F: static_cast<const F*>(slot.Target())->F::Deserialize(reader, value); return true;
        VELMO_PLANNED_FORMATTERS(VELMO_PATH_READ)
#undef VELMO_PATH_READ
    default: return false;
    }
}

// The path for `f` and the formatter it is called on. The check is on the exact class, so a
// formatter of any other class keeps the call through the interface.
std::pair<uint8_t, const IFormatter*> PlanOf(const IFormatter& f) {
    const std::type_info& type = typeid(f);
    if (type == typeid(ObjectFormatter)) return {kRecord, &f};
    if (type == typeid(EnumFormatter)) {
        // An enumeration's storage is its underlying integer's, written by that formatter.
        const IFormatter& underlying = static_cast<const EnumFormatter&>(f).UnderlyingTypeFormatter();
        auto plan = PlanOf(underlying);
        if (plan.first > kRecord) return plan;
        return {kInterface, &f};
    }
#define VELMO_PATH_MATCH(F)                                                                                            \
    if (type == typeid(F)) return {k##F, &f};
    VELMO_PLANNED_FORMATTERS(VELMO_PATH_MATCH)
#undef VELMO_PATH_MATCH
    return {kInterface, &f};
}

const IFormatter& Resolve(ITypeResolver& resolver, const TypeInfo& type) {
    const IFormatter* f = resolver.ResolveFormatter(type);
    if (!f) throw NotSupportedSerializeTypeException(type);
    return *f;
}

[[noreturn]] void Mismatch(const TypeInfo& actual, const TypeInfo& declared, TaggedValue::Target target) {
    if (target == TaggedValue::Target::Member)
        throw ArgumentException("Object of type '" + actual.FullName + "' cannot be converted to type '" +
                                declared.FullName + "'.");
    throw InvalidCastException("Object of type '" + actual.FullName + "' cannot be stored in an array of type '" +
                               declared.FullName + "[]'.");
}

// The size of a value whose encoding is the bytes of its storage, or 0: a boolean is stored as 0
// or 1, an enumeration as its underlying integer, a guid as its sixteen bytes, a time span as its
// ticks.
uint8_t PlainSizeOf(uint8_t path) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    static_assert(sizeof(bool) == 1 && sizeof(Velmo::Guid) == 16 && std::is_trivially_copyable_v<Velmo::Guid>);
    static_assert(sizeof(Velmo::TimeSpan) == 8 && std::is_trivially_copyable_v<Velmo::TimeSpan>);
    switch (path) {
    case kBooleanFormatter:
    case kSByteFormatter:
    case kByteFormatter: return 1;
    case kInt16Formatter:
    case kUInt16Formatter: return 2;
    case kInt32Formatter:
    case kUInt32Formatter:
    case kSingleFormatter: return 4;
    case kInt64Formatter:
    case kUInt64Formatter:
    case kDoubleFormatter:
    case kTimeSpanFormatter: return 8;
    case kGuidFormatter: return 16;
    default: return 0;
    }
}

}  // namespace

void TaggedSlot::Remember(const IFormatter& f) const {
    auto [path, target] = PlanOf(f);
    std::optional<int> hint = f.DataSize();
    m_Code.store(f.TypeCode(), std::memory_order_relaxed);
    m_Path.store(path, std::memory_order_relaxed);
    m_Target.store(target, std::memory_order_relaxed);
    m_Hint.store(hint ? *hint : 0, std::memory_order_relaxed);
    // A nullable's storage is not its value's, and a record's formatter varies with the object.
    if (!m_Declared->IsNullable() && !m_Declared->IsRecord())
        m_PlainSize.store(PlainSizeOf(path), std::memory_order_release);
    m_Formatter.store(&f, std::memory_order_release);
}

const IFormatter& TaggedSlot::ResolveValueFormatter(ITypeResolver& resolver) const {
    const TypeInfo& type = m_Declared->IsNullable() ? m_Declared->ElementType() : *m_Declared;
    const IFormatter& f = Resolve(resolver, type);
    Remember(f);
    return f;
}

namespace {

// A record, or a value whose formatter the slot has not planned yet. Kept out of the common path,
// whose frame stays small.
[[gnu::noinline]] const IFormatter* WriteResolved(BinaryWriter& writer, ITypeResolver& resolver, const TaggedSlot& slot,
                                                  const void* value) {
    const TypeInfo& declared = slot.Declared();
    if (declared.IsRecord()) {
        const Object* o = declared.Ops.GetRecord(value);
        if (!o) {
            writer.Write(AbsentCode);
            return nullptr;
        }
        const TypeInfo& actual = o->GetType();
        if (&actual == &declared) {
            const IFormatter& f = slot.ValueFormatter(resolver);
            if (slot.Path() == kRecord) {
                // The learned size changes between calls, so it is read here and not planned.
                const auto& record = static_cast<const ObjectFormatter&>(f);
                StreamExtensions::ExtendStreamCapacity(writer, record.DataSize());
                writer.Write(slot.Code());
                record.SerializeObject(writer, o);
                return &f;
            }
        }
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
    if (int hint = slot.Hint(); hint > 0) StreamExtensions::ExtendStreamCapacity(writer, static_cast<size_t>(hint));
    writer.Write(slot.Code());
    if (!SerializePlanned(slot, writer, value)) f.Serialize(writer, value);
    return &f;
}

// Flattened for speed, and kept off the record recursion: its frame holds every inlined
// formatter, and nested records would stack one such frame per level.
[[gnu::flatten, gnu::noinline]] const IFormatter* WritePlanned(BinaryWriter& writer, const TaggedSlot& slot,
                                                               const IFormatter* f, const void* value) {
    const TypeInfo& declared = slot.Declared();
    if (declared.Ops.IsNull && declared.Ops.IsNull(value)) {
        writer.Write(AbsentCode);
        return nullptr;
    }
    if (declared.IsNullable()) value = declared.Ops.Value(value);
    if (int hint = slot.Hint(); hint > 0) StreamExtensions::ExtendStreamCapacity(writer, static_cast<size_t>(hint));
    writer.Write(slot.Code());
    SerializePlanned(slot, writer, value);
    return f;
}

}  // namespace

const IFormatter* TaggedValue::Write(BinaryWriter& writer, ITypeResolver& resolver, const TaggedSlot& slot,
                                     const void* value) {
    const IFormatter* f = slot.Cached();
    // A value of a planned built-in type: its formatter is fixed by the declared type.
    if (!f || slot.Path() <= kRecord || slot.Declared().IsRecord()) return WriteResolved(writer, resolver, slot, value);
    return WritePlanned(writer, slot, f, value);
}

namespace {

// A value whose type the slot has not cached yet: the first of its declared type, or a derived
// record.
[[gnu::noinline]] const IFormatter* ReadResolved(BinaryReader& reader, ITypeResolver& resolver, const TaggedSlot& slot,
                                                 void* value, TaggedValue::Target target, uint32_t code) {
    const TypeInfo& declared = slot.Declared();
    const IFormatter* f = resolver.ResolveFormatter(code);
    if (!f) throw NotSupportedSerializeTypeCodeException(code);
    const TypeInfo& actual = f->Type();
    if (declared.IsRecord()) {
        if (!actual.IsRecord() || !declared.IsAssignableFrom(actual)) Mismatch(actual, declared, target);
        if (&actual == &declared) slot.Remember(*f);
    } else {
        if (&actual != (declared.IsNullable() ? &declared.ElementType() : &declared))
            Mismatch(actual, declared, target);
        slot.Remember(*f);
    }
    BinaryReader::DepthGuard depth(reader);
    if (declared.IsRecord()) {
        if (!declared.Ops.SetRecord(value, f->DeserializeObject(reader))) Mismatch(f->Type(), declared, target);
        return f;
    }
    if (declared.IsNullable()) value = declared.Ops.Emplace(value);
    // The slot has just remembered this very formatter, so its plan fits.
    if (!DeserializePlanned(slot, reader, value)) f->Deserialize(reader, value);
    return f;
}

// Flattened like WritePlanned, and for the same reason kept off the record recursion.
[[gnu::flatten, gnu::noinline]] const IFormatter* ReadPlanned(BinaryReader& reader, const TaggedSlot& slot,
                                                              const IFormatter* f, void* value) {
    BinaryReader::DepthGuard depth(reader);
    if (slot.Declared().IsNullable()) value = slot.Declared().Ops.Emplace(value);
    if (!DeserializePlanned(slot, reader, value)) f->Deserialize(reader, value);
    return f;
}

}  // namespace

const IFormatter* TaggedValue::Read(BinaryReader& reader, ITypeResolver& resolver, const TaggedSlot& slot, void* value,
                                    Target target, RecordBlock* block) {
    const TypeInfo& declared = slot.Declared();
    uint32_t code = reader.ReadUInt32();
    if (code == AbsentCode) {
        // An absent reference becomes none, an absent value-type member zero.
        if (declared.Ops.SetNull)
            declared.Ops.SetNull(value);
        else
            declared.Ops.Reset(value);
        return nullptr;
    }
    // The expected type is by far the most frequent, and fits by definition.
    const IFormatter* f = slot.CachedFor(code);
    if (!f) return ReadResolved(reader, resolver, slot, value, target, code);
    if (!declared.IsRecord()) return ReadPlanned(reader, slot, f, value);
    BinaryReader::DepthGuard depth(reader);
    // The cached formatter is the declared record's own (a derived record's code misses above), so
    // the object is made in place, of exactly the declared type.
    if (slot.Path() == kRecord) {
        static_cast<const ObjectFormatter*>(f)->DeserializeInto(reader, value, block);
        return f;
    }
    if (!declared.Ops.SetRecord(value, f->DeserializeObject(reader))) Mismatch(f->Type(), declared, target);
    return f;
}

}  // namespace Velmo::Serialization::Formatters
