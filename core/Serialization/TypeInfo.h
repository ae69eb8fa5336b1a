// Run-time descriptions of the types the object encoding writes. C++ has no reflection, so each
// record and enumeration declares its full name and its serializable members exactly once, next to
// the type, with VELMO_RECORD / VELMO_ENUM. The hashed text, the type code, the wire order of the
// members and the debugging dump are all derived from that one declaration.
//
// A record's description is costly to build (a getter per member, its array description), so the
// class only declares it and the feature's one type unit defines it, in the same list that hands
// the feature's types to its module:
//   header:  VELMO_RECORD(HeroData, "GameCore.HeroSystem.Protocols.Structure.HeroData", ProtocolBase,
//                         UniqueId, AccountId, ...)          inside the class, members in order
//   .cpp:    VELMO_DEFINE_TYPES(AddSerializableTypes, Structure::HeroData, enum Structure::DrawCardType, ...)
// A record left out of the list fails to link (undefined StaticType / GetType). Types that belong
// to no module are defined with VELMO_DEFINE_RECORDS. Class templates, which have no single .cpp,
// use VELMO_INLINE_RECORD / VELMO_INLINE_ABSTRACT_RECORD.
//
// Storage forms (what a member of a given declared type is in C++):
//   bool, int8_t..uint64_t, char16_t (char), float, double, Velmo::Decimal, Velmo::String,
//   Velmo::Guid, Velmo::TimeSpan, Velmo::DateTime   the seventeen base types
//   an enum declared with VELMO_ENUM                an enumeration
//   std::shared_ptr<R>, R declared with VELMO_RECORD  a record (null = absent; may hold a derived R)
//   Velmo::Array<T>                                 T[] (absent or present, up to three levels)
//   std::optional<T>                                T? for a value type T
//
// Array descriptions: the base types' three levels are built once in the core library, a record's
// T[] once next to its StaticType, an enumeration's T[] where it is listed in a module or declared
// by a member; every T[] carries its T[][] and T[][][], so type-code look-up finds any known type
// at any depth the code gives.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/Serialization/Array.h"
#include "core/System/DateTime.h"
#include "core/System/Decimal.h"
#include "core/System/Guid.h"
#include "core/System/TimeSpan.h"

namespace Velmo::Serialization {

// The base types in the order of AllowBaseSystemTypes, then the composite kinds.
enum class TypeKind : uint8_t {
    Boolean,
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Char,
    Single,
    Double,
    Decimal,
    String,
    Guid,
    TimeSpan,
    DateTime,
    Enum,
    Record,
    Array,
    Nullable,
};

class TypeInfo;
using TypeGetter = const TypeInfo& (*)();

// Root of every record type. GetType answers the run-time (most derived) type.
class Object {
public:
    virtual ~Object() = default;
    virtual const TypeInfo& GetType() const = 0;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

// One serializable member: its name, its declared type and where it lives in an object.
struct FieldInfo {
    std::string_view Name;
    TypeGetter FieldType;
    void* (*Access)(Object&);
    const void* (*AccessConst)(const Object&);

    const TypeInfo& Type() const { return FieldType(); }
    void* Get(Object& o) const { return Access(o); }
    const void* Get(const Object& o) const { return AccessConst(o); }

    template <auto Member>
    static FieldInfo Make(std::string_view name);
};

// Type-erased operations on the C++ storage of one declared type. Only the entries that fit the
// kind are set.
struct StorageOps {
    std::shared_ptr<void> (*New)() = nullptr;  // a boxed default value
    void (*Reset)(void*) = nullptr;            // assign the default value (zero, null record, empty array)
    // Record storage (std::shared_ptr<R>).
    const Object* (*GetRecord)(const void*) = nullptr;
    bool (*SetRecord)(void*, std::shared_ptr<Object>) = nullptr;  // false: the object is not an R
    Object* (*NewRecord)(void*) = nullptr;  // holds a new default R (concrete R only); the new object
    // Many records in one allocation, for an array's elements: a block of n default R, and storage
    // made to hold its i-th object (sharing the block's ownership); that object. None for an R that
    // shares ownership of itself, whose own control block it needs.
    std::shared_ptr<void> (*NewRecordBlock)(size_t n) = nullptr;
    Object* (*HoldInBlock)(void*, const std::shared_ptr<void>& block, size_t i) = nullptr;
    // Absence, for strings, records, arrays and nullables.
    bool (*IsNull)(const void*) = nullptr;
    void (*SetNull)(void*) = nullptr;
    // Array storage.
    size_t (*Count)(const void*) = nullptr;
    void (*Assign)(void*, size_t) = nullptr;  // present, with n default elements
    void* (*At)(void*, size_t) = nullptr;
    const void* (*AtConst)(const void*, size_t) = nullptr;
    // Nullable storage.
    void* (*Emplace)(void*) = nullptr;  // engage with a default value; the value's address
    const void* (*Value)(const void*) = nullptr;
};

class TypeInfo {
public:
    TypeKind Kind{};
    std::string FullName;          // "+" joins nested types; arrays end in "[]" per level, nullables in "?"
    int ArrayDepth = 0;            // levels of array around the innermost element
    TypeGetter Element = nullptr;  // array element, nullable or enumeration underlying type
    TypeGetter Base = nullptr;     // record base; none for a root record
    std::vector<FieldInfo> OwnFields;
    bool Abstract = false;                          // abstract or generic: never a known type
    std::shared_ptr<Object> (*Create)() = nullptr;  // records: the parameterless constructor
    TypeGetter ArrayType = nullptr;                 // T[], for the types whose array level always exists
    StorageOps Ops;

    TypeInfo() = default;
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;
    TypeInfo(TypeInfo&&) = delete;

    bool IsBaseType() const { return Kind <= TypeKind::DateTime; }
    bool IsPrimitive() const { return Kind <= TypeKind::Decimal; }  // the thirteen with built-in arrays
    bool IsRecord() const { return Kind == TypeKind::Record; }
    bool IsArray() const { return Kind == TypeKind::Array; }
    bool IsEnum() const { return Kind == TypeKind::Enum; }
    bool IsNullable() const { return Kind == TypeKind::Nullable; }
    const TypeInfo& ElementType() const { return Element(); }
    const TypeInfo* BaseType() const { return Base ? &Base() : nullptr; }
    // T[] of this type, when it exists (see the top of this file); none past three levels.
    const TypeInfo* ArrayOf() const {
        if (const TypeInfo* a = m_DeclaredArray.load(std::memory_order_acquire)) return a;
        return ArrayType ? &ArrayType() : nullptr;
    }
    // Called once by the description of T[] when it is built.
    void LinkArray(const TypeInfo& array) const { m_DeclaredArray.store(&array, std::memory_order_release); }
    // The namespace part of FullName ("" for a type in no namespace).
    std::string_view Namespace() const;

    // Own members first, then the base's, then its base's, up to the root.
    const std::vector<const FieldInfo*>& Fields() const;
    // True when a value of `other` may be held by storage of this type: the same type, or for
    // records a type derived from this one.
    bool IsAssignableFrom(const TypeInfo& other) const;

    // Builders used by the declaration macros.
    // What a record description holds apart from its storage operations; built once, in the core library.
    static void InitRecordType(TypeInfo& t, std::string_view fullName, std::initializer_list<FieldInfo> fields,
                               TypeGetter base, bool abstract);
    template <class Self, class BaseT>
    static void InitRecord(TypeInfo& t, std::string_view fullName, std::initializer_list<FieldInfo> fields,
                           bool abstract);
    template <class E>
    static void InitEnum(TypeInfo& t, std::string_view fullName);

private:
    mutable std::once_flag m_FieldsOnce;
    mutable std::vector<const FieldInfo*> m_Fields;
    mutable std::atomic<const TypeInfo*> m_DeclaredArray{nullptr};
};

// The description of a storage form S (see the table at the top of this file).
template <class S>
const TypeInfo& TypeOf();

// The seventeen base types, in AllowBaseSystemTypes order.
const TypeInfo& BaseTypeInfo(TypeKind kind);
// Their arrays, depth 1 to 3.
const TypeInfo& BaseArrayTypeInfo(TypeKind kind, int depth);

namespace Detail {

template <class T>
struct IsArray : std::false_type {};
template <class T>
struct IsArray<Velmo::Array<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Element = T;
};

template <class S>
constexpr int ArrayDepthOf() {
    if constexpr (IsArray<S>::value)
        return 1 + ArrayDepthOf<typename IsArray<S>::Element>();
    else
        return 0;
}

template <class M>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
    using Class = C;
    using Type = T;
};

template <class S>
struct Innermost {
    using Type = S;
};
template <class T>
struct Innermost<Velmo::Array<T>> : Innermost<T> {};

// The base type a storage form is, or none (Kind past DateTime).
template <class S>
constexpr TypeKind BaseKindOf() {
    if constexpr (std::is_same_v<S, bool>)
        return TypeKind::Boolean;
    else if constexpr (std::is_same_v<S, int8_t>)
        return TypeKind::SByte;
    else if constexpr (std::is_same_v<S, uint8_t>)
        return TypeKind::Byte;
    else if constexpr (std::is_same_v<S, int16_t>)
        return TypeKind::Int16;
    else if constexpr (std::is_same_v<S, uint16_t>)
        return TypeKind::UInt16;
    else if constexpr (std::is_same_v<S, int32_t>)
        return TypeKind::Int32;
    else if constexpr (std::is_same_v<S, uint32_t>)
        return TypeKind::UInt32;
    else if constexpr (std::is_same_v<S, int64_t>)
        return TypeKind::Int64;
    else if constexpr (std::is_same_v<S, uint64_t>)
        return TypeKind::UInt64;
    else if constexpr (std::is_same_v<S, char16_t>)
        return TypeKind::Char;
    else if constexpr (std::is_same_v<S, float>)
        return TypeKind::Single;
    else if constexpr (std::is_same_v<S, double>)
        return TypeKind::Double;
    else if constexpr (std::is_same_v<S, Velmo::Decimal>)
        return TypeKind::Decimal;
    else if constexpr (std::is_same_v<S, Velmo::String>)
        return TypeKind::String;
    else if constexpr (std::is_same_v<S, Velmo::Guid>)
        return TypeKind::Guid;
    else if constexpr (std::is_same_v<S, Velmo::TimeSpan>)
        return TypeKind::TimeSpan;
    else if constexpr (std::is_same_v<S, Velmo::DateTime>)
        return TypeKind::DateTime;
    else
        return TypeKind::Enum;
}
template <class S>
constexpr bool IsBaseStorage = BaseKindOf<S>() <= TypeKind::DateTime;

template <class S>
std::shared_ptr<void> NewBoxed() {
    return std::make_shared<S>();
}
template <class S>
void ResetStorage(void* p) {
    *static_cast<S*>(p) = S{};
}

template <class S>
void SetValueOps(StorageOps& ops) {
    ops.New = &NewBoxed<S>;
    ops.Reset = &ResetStorage<S>;
}

template <class S>
void SetNullOps(StorageOps& ops) {
    ops.IsNull = [](const void* p) { return !*static_cast<const S*>(p); };
    ops.SetNull = [](void* p) { *static_cast<S*>(p) = S{}; };
}

// What an array description holds apart from its storage operations; built once, in the core
// library, rather than in every description.
void InitArrayType(TypeInfo& t, const TypeInfo& element, int depth, TypeGetter elementType, TypeGetter deeper);

template <class E>
const TypeInfo& MakeArrayType() {
    using S = Velmo::Array<E>;
    static const TypeInfo& info = []() -> const TypeInfo& {
        static TypeInfo t;
        const TypeInfo& element = TypeOf<E>();
        // Every array has its deeper levels, up to three: a type code may ask for T[][] of any
        // known T even where no member of the program declares it.
        TypeGetter deeper = nullptr;
        if constexpr (ArrayDepthOf<S>() < 3) deeper = &TypeOf<Velmo::Array<S>>;
        InitArrayType(t, element, ArrayDepthOf<S>(), &TypeOf<E>, deeper);
        t.Ops.New = &NewBoxed<S>;
        t.Ops.Reset = [](void* p) { static_cast<S*>(p)->clear(); };  // present and empty
        t.Ops.IsNull = [](const void* p) { return static_cast<const S*>(p)->IsNull(); };
        t.Ops.SetNull = [](void* p) { static_cast<S*>(p)->SetNull(); };
        t.Ops.Count = [](const void* p) { return static_cast<const S*>(p)->size(); };
        t.Ops.Assign = [](void* p, size_t n) { static_cast<S*>(p)->Assign(n); };
        t.Ops.At = [](void* p, size_t i) -> void* { return &(*static_cast<S*>(p))[i]; };
        t.Ops.AtConst = [](const void* p, size_t i) -> const void* { return &(*static_cast<const S*>(p))[i]; };
        if constexpr (ArrayDepthOf<S>() <= 3) element.LinkArray(t);
        return t;
    }();
    return info;
}

template <class V>
const TypeInfo& MakeNullableType() {
    using S = std::optional<V>;
    static const TypeInfo& info = []() -> const TypeInfo& {
        static TypeInfo t;
        t.Kind = TypeKind::Nullable;
        t.FullName = TypeOf<V>().FullName + "?";
        t.Element = &TypeOf<V>;
        SetValueOps<S>(t.Ops);
        SetNullOps<S>(t.Ops);
        t.Ops.Emplace = [](void* p) -> void* { return &static_cast<S*>(p)->emplace(); };
        t.Ops.Value = [](const void* p) -> const void* { return &**static_cast<const S*>(p); };
        return t;
    }();
    return info;
}

// T[] for an element storage form: base types' and records' arrays are built once, elsewhere.
template <class E>
const TypeInfo& ArrayTypeOf() {
    using Inner = typename Innermost<E>::Type;
    if constexpr (IsSharedPtr<E>::value)
        return IsSharedPtr<E>::Element::StaticArrayType();
    else if constexpr (IsBaseStorage<Inner> && ArrayDepthOf<E>() < 3)
        return BaseArrayTypeInfo(BaseKindOf<Inner>(), ArrayDepthOf<E>() + 1);
    else
        return MakeArrayType<E>();
}

// A module entry: a record class, an enumeration or a storage form. An enumeration brings its
// array, so that a T[] code of a listed enumeration is always found.
template <class T>
const TypeInfo& ListedType() {
    if constexpr (std::is_enum_v<T>) {
        const TypeInfo& array = TypeOf<Velmo::Array<T>>();
        return array.ElementType();
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return T::StaticType();
    } else {
        return TypeOf<T>();
    }
}

}  // namespace Detail

template <class S>
const TypeInfo& TypeOf() {
    if constexpr (Detail::IsBaseStorage<S>)
        return BaseTypeInfo(Detail::BaseKindOf<S>());
    else if constexpr (std::is_enum_v<S>)
        return VelmoTypeOf(static_cast<S*>(nullptr));  // found by ADL
    else if constexpr (Detail::IsSharedPtr<S>::value)
        return Detail::IsSharedPtr<S>::Element::StaticType();
    else if constexpr (Detail::IsArray<S>::value)
        return Detail::ArrayTypeOf<typename Detail::IsArray<S>::Element>();
    else if constexpr (Detail::IsOptional<S>::value)
        return Detail::MakeNullableType<typename Detail::IsOptional<S>::Element>();
    else
        static_assert(sizeof(S) == 0, "not a serializable storage form");
}

template <auto Member>
FieldInfo FieldInfo::Make(std::string_view name) {
    using Traits = Detail::MemberTraits<decltype(Member)>;
    using Class = typename Traits::Class;
    using S = typename Traits::Type;
    return FieldInfo{
        name,
        &TypeOf<S>,
        [](Object& o) -> void* { return &(static_cast<Class&>(o).*Member); },
        [](const Object& o) -> const void* { return &(static_cast<const Class&>(o).*Member); },
    };
}

template <class Self, class BaseT>
void TypeInfo::InitRecord(TypeInfo& t, std::string_view fullName, std::initializer_list<FieldInfo> fields, bool abstract) {
    using S = std::shared_ptr<Self>;
    TypeGetter base = nullptr;
    if constexpr (!std::is_same_v<BaseT, Object>) base = &BaseT::StaticType;
    InitRecordType(t, fullName, fields, base, abstract);
    if constexpr (std::is_default_constructible_v<Self> && !std::is_abstract_v<Self>) {
        if (!abstract) {
            t.Create = []() -> std::shared_ptr<Object> { return std::make_shared<Self>(); };
            t.Ops.NewRecord = [](void* p) -> Object* {
                auto& slot = *static_cast<S*>(p);
                slot = std::make_shared<Self>();
                return slot.get();
            };
            if constexpr (!requires(Self & self) { self.weak_from_this(); }) {
                t.Ops.NewRecordBlock = [](size_t n) -> std::shared_ptr<void> { return std::make_shared<Self[]>(n); };
                t.Ops.HoldInBlock = [](void* p, const std::shared_ptr<void>& block, size_t i) -> Object* {
                    Self* self = static_cast<Self*>(block.get()) + i;
                    *static_cast<S*>(p) = S(block, self);
                    return self;
                };
            }
        }
    }
    t.ArrayType = &Self::StaticArrayType;
    Detail::SetValueOps<S>(t.Ops);
    Detail::SetNullOps<S>(t.Ops);
    t.Ops.GetRecord = [](const void* p) -> const Object* { return static_cast<const S*>(p)->get(); };
    t.Ops.SetRecord = [](void* p, std::shared_ptr<Object> o) {
        auto& slot = *static_cast<S*>(p);
        if (!o) {
            slot.reset();
            return true;
        }
        if (!Self::StaticType().IsAssignableFrom(o->GetType())) return false;
        slot = std::static_pointer_cast<Self>(std::move(o));
        return true;
    };
}

template <class E>
void TypeInfo::InitEnum(TypeInfo& t, std::string_view fullName) {
    t.Kind = TypeKind::Enum;
    t.FullName = fullName;
    t.Element = &TypeOf<std::underlying_type_t<E>>;
    Detail::SetValueOps<E>(t.Ops);
}

}  // namespace Velmo::Serialization

// ---- Declaration macros -------------------------------------------------------------------------

#define VELMO_PARENS ()
#define VELMO_EXPAND(...) VELMO_EXPAND4(VELMO_EXPAND4(VELMO_EXPAND4(VELMO_EXPAND4(__VA_ARGS__))))
#define VELMO_EXPAND4(...) VELMO_EXPAND3(VELMO_EXPAND3(VELMO_EXPAND3(VELMO_EXPAND3(__VA_ARGS__))))
#define VELMO_EXPAND3(...) VELMO_EXPAND2(VELMO_EXPAND2(VELMO_EXPAND2(VELMO_EXPAND2(__VA_ARGS__))))
#define VELMO_EXPAND2(...) VELMO_EXPAND1(VELMO_EXPAND1(VELMO_EXPAND1(VELMO_EXPAND1(__VA_ARGS__))))
#define VELMO_EXPAND1(...) __VA_ARGS__
#define VELMO_FOR_EACH(macro, ctx, ...) __VA_OPT__(VELMO_EXPAND(VELMO_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define VELMO_FOR_EACH_HELPER(macro, ctx, a1, ...)                                                                     \
    macro(ctx, a1) __VA_OPT__(VELMO_FOR_EACH_AGAIN VELMO_PARENS(macro, ctx, __VA_ARGS__))
#define VELMO_FOR_EACH_AGAIN() VELMO_FOR_EACH_HELPER
#define VELMO_FIELD_ENTRY(Self, name) ::Velmo::Serialization::FieldInfo::Make<&Self::name>(#name),
#define VELMO_MEMBER_POINTER_ENTRY(Self, name) &Self::name,

// The member list stays a template over the record's own type, so naming the record instantiates
// nothing: only the one definition (or an inline record) builds the description.
#define VELMO_RECORD_DESCRIBE(Self, FullName, BaseT, Abstract, ...)                                                    \
public:                                                                                                                \
    template <class VelmoSelf = Self>                                                                                  \
    static void VelmoDescribe(::Velmo::Serialization::TypeInfo& t) {                                                   \
        ::Velmo::Serialization::TypeInfo::InitRecord<VelmoSelf, BaseT>(                                                \
            t, FullName, {VELMO_FOR_EACH(VELMO_FIELD_ENTRY, VelmoSelf, __VA_ARGS__)}, Abstract);                       \
    }                                                                                                                  \
    /* The same members as pointers, for readers that know the record's type at compile time. */                       \
    template <class VelmoSelf = Self>                                                                                  \
    static constexpr auto VelmoMemberPointers() {                                                                      \
        return ::std::tuple{VELMO_FOR_EACH(VELMO_MEMBER_POINTER_ENTRY, VelmoSelf, __VA_ARGS__)};                       \
    }                                                                                                                  \
    using VelmoRecordBase = BaseT;

#define VELMO_RECORD_STATIC_TYPE_BODY(Self)                                                                            \
    static const ::Velmo::Serialization::TypeInfo& info = []() -> const ::Velmo::Serialization::TypeInfo& {            \
        static ::Velmo::Serialization::TypeInfo t;                                                                     \
        Self::VelmoDescribe(t);                                                                                        \
        return t;                                                                                                      \
    }();                                                                                                               \
    return info;

#define VELMO_RECORD_IMPL(Self, FullName, BaseT, Abstract, ...)                                                        \
    VELMO_RECORD_DESCRIBE(Self, FullName, BaseT, Abstract __VA_OPT__(, ) __VA_ARGS__)                                  \
    static const ::Velmo::Serialization::TypeInfo& StaticType();                                                       \
    static const ::Velmo::Serialization::TypeInfo& StaticArrayType();                                                  \
    const ::Velmo::Serialization::TypeInfo& GetType() const override;

#define VELMO_INLINE_RECORD_IMPL(Self, FullName, BaseT, Abstract, ...)                                                 \
    VELMO_RECORD_DESCRIBE(Self, FullName, BaseT, Abstract __VA_OPT__(, ) __VA_ARGS__)                                  \
    static const ::Velmo::Serialization::TypeInfo& StaticType() { VELMO_RECORD_STATIC_TYPE_BODY(Self) }                \
    static const ::Velmo::Serialization::TypeInfo& StaticArrayType() {                                                 \
        return ::Velmo::Serialization::Detail::MakeArrayType<std::shared_ptr<Self>>();                                 \
    }                                                                                                                  \
    const ::Velmo::Serialization::TypeInfo& GetType() const override { return StaticType(); }

// Inside a class body: VELMO_RECORD(Self, "Namespace.Name", Base, Member1, Member2, ...), with the
// members in declaration order and Base = ::Velmo::Serialization::Object for a root record. The
// description is defined once, in a .cpp, with VELMO_DEFINE_TYPES (or VELMO_DEFINE_RECORDS).
#define VELMO_RECORD(Self, FullName, BaseT, ...)                                                                       \
    VELMO_RECORD_IMPL(Self, FullName, BaseT, false __VA_OPT__(, ) __VA_ARGS__)
// An abstract or generic record: its members are inherited, but it is never a known type.
#define VELMO_ABSTRACT_RECORD(Self, FullName, BaseT, ...)                                                              \
    VELMO_RECORD_IMPL(Self, FullName, BaseT, true __VA_OPT__(, ) __VA_ARGS__)
// The same, defined in the class body: only for class templates, which have no single definition.
#define VELMO_INLINE_RECORD(Self, FullName, BaseT, ...)                                                                \
    VELMO_INLINE_RECORD_IMPL(Self, FullName, BaseT, false __VA_OPT__(, ) __VA_ARGS__)
#define VELMO_INLINE_ABSTRACT_RECORD(Self, FullName, BaseT, ...)                                                       \
    VELMO_INLINE_RECORD_IMPL(Self, FullName, BaseT, true __VA_OPT__(, ) __VA_ARGS__)

#define VELMO_DEFINE_RECORD_ENTRY(ctx, Self)                                                                           \
    const ::Velmo::Serialization::TypeInfo& Self::StaticType() { VELMO_RECORD_STATIC_TYPE_BODY(Self) }                 \
    const ::Velmo::Serialization::TypeInfo& Self::StaticArrayType() {                                                  \
        return ::Velmo::Serialization::Detail::MakeArrayType<std::shared_ptr<Self>>();                                 \
    }                                                                                                                  \
    const ::Velmo::Serialization::TypeInfo& Self::GetType() const { return StaticType(); }
// In exactly one .cpp, at namespace scope enclosing the records: VELMO_DEFINE_RECORDS(A::B::R1, A::B::R2, ...).
// For records that belong to no module; a module's types use VELMO_DEFINE_TYPES.
#define VELMO_DEFINE_RECORDS(...) VELMO_FOR_EACH(VELMO_DEFINE_RECORD_ENTRY, ~, __VA_ARGS__)

#define VELMO_ENUM_BODY(E, FullName)                                                                                   \
    static const ::Velmo::Serialization::TypeInfo& info = []() -> const ::Velmo::Serialization::TypeInfo& {            \
        static ::Velmo::Serialization::TypeInfo t;                                                                     \
        ::Velmo::Serialization::TypeInfo::InitEnum<E>(t, FullName);                                                    \
        return t;                                                                                                      \
    }();                                                                                                               \
    return info;

// The getter is a template over the enumeration, so only a file that asks for the description
// (a record definition, a type registration) builds it.
// At namespace scope, in the enumeration's own namespace.
#define VELMO_ENUM(E, FullName)                                                                                        \
    template <class VelmoE = E>                                                                                        \
    const ::Velmo::Serialization::TypeInfo& VelmoTypeOf(E*, VelmoE* = nullptr) {                                       \
        VELMO_ENUM_BODY(VelmoE, FullName)                                                                              \
    }
// Inside the class that encloses a nested enumeration.
#define VELMO_NESTED_ENUM(E, FullName)                                                                                 \
    template <class VelmoE = E>                                                                                        \
    friend const ::Velmo::Serialization::TypeInfo& VelmoTypeOf(E*, VelmoE* = nullptr) {                                \
        VELMO_ENUM_BODY(VelmoE, FullName)                                                                              \
    }
