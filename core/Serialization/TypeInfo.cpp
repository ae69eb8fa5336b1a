/*
 * Builds the descriptions of the base types and holds the non-template parts of the record and
 * array builders from the header. Base descriptions live in one table made on first use, while
 * array descriptions are made per storage form when asked for. Descriptions refer to each other
 * through getter functions, so a linked type is built only when someone follows the link.
 */
#include "core/Serialization/TypeInfo.h"

namespace Velmo::Serialization {
namespace {

struct BaseTypes {
    TypeInfo Types[17];

    template <class S>
    void Init(TypeKind kind, const char* name) {
        TypeInfo& t = Types[static_cast<int>(kind)];
        t.Kind = kind;
        t.FullName = name;
        // Only the getter's address is stored. Calling it here would ask for the element's
        // description and re-enter BaseTypeInfo while its static table is still being constructed.
        t.ArrayType = &TypeOf<Velmo::Array<S>>;
        Detail::SetValueOps<S>(t.Ops);
        if constexpr (std::is_same_v<S, Velmo::String>) Detail::SetNullOps<S>(t.Ops);
    }

    BaseTypes() {
        Init<bool>(TypeKind::Boolean, "System.Boolean");
        Init<int8_t>(TypeKind::SByte, "System.SByte");
        Init<uint8_t>(TypeKind::Byte, "System.Byte");
        Init<int16_t>(TypeKind::Int16, "System.Int16");
        Init<uint16_t>(TypeKind::UInt16, "System.UInt16");
        Init<int32_t>(TypeKind::Int32, "System.Int32");
        Init<uint32_t>(TypeKind::UInt32, "System.UInt32");
        Init<int64_t>(TypeKind::Int64, "System.Int64");
        Init<uint64_t>(TypeKind::UInt64, "System.UInt64");
        Init<char16_t>(TypeKind::Char, "System.Char");
        Init<float>(TypeKind::Single, "System.Single");
        Init<double>(TypeKind::Double, "System.Double");
        Init<Velmo::Decimal>(TypeKind::Decimal, "System.Decimal");
        Init<Velmo::String>(TypeKind::String, "System.String");
        Init<Velmo::Guid>(TypeKind::Guid, "System.Guid");
        Init<Velmo::TimeSpan>(TypeKind::TimeSpan, "System.TimeSpan");
        Init<Velmo::DateTime>(TypeKind::DateTime, "System.DateTime");
    }
};

// Turns a run-time depth into a compile-time type. For int32_t, depth 2 makes the array whose
// element is Array<int32_t>, named "System.Int32[][]".
template <class S>
const TypeInfo& ArrayLevel(int depth) {
    switch (depth) {
    case 1: return Detail::MakeArrayType<S>();
    case 2: return Detail::MakeArrayType<Velmo::Array<S>>();
    default: return Detail::MakeArrayType<Velmo::Array<Velmo::Array<S>>>();
    }
}

}  // namespace

const TypeInfo& BaseTypeInfo(TypeKind kind) {
    static const BaseTypes types;
    // The kind is the table index, from Boolean at 0 to DateTime at 16, so composite kinds must
    // not be passed.
    return types.Types[static_cast<int>(kind)];
}

const TypeInfo& BaseArrayTypeInfo(TypeKind kind, int depth) {
    switch (kind) {
    case TypeKind::Boolean: return ArrayLevel<bool>(depth);
    case TypeKind::SByte: return ArrayLevel<int8_t>(depth);
    case TypeKind::Byte: return ArrayLevel<uint8_t>(depth);
    case TypeKind::Int16: return ArrayLevel<int16_t>(depth);
    case TypeKind::UInt16: return ArrayLevel<uint16_t>(depth);
    case TypeKind::Int32: return ArrayLevel<int32_t>(depth);
    case TypeKind::UInt32: return ArrayLevel<uint32_t>(depth);
    case TypeKind::Int64: return ArrayLevel<int64_t>(depth);
    case TypeKind::UInt64: return ArrayLevel<uint64_t>(depth);
    case TypeKind::Char: return ArrayLevel<char16_t>(depth);
    case TypeKind::Single: return ArrayLevel<float>(depth);
    case TypeKind::Double: return ArrayLevel<double>(depth);
    case TypeKind::Decimal: return ArrayLevel<Velmo::Decimal>(depth);
    case TypeKind::String: return ArrayLevel<Velmo::String>(depth);
    case TypeKind::Guid: return ArrayLevel<Velmo::Guid>(depth);
    case TypeKind::TimeSpan: return ArrayLevel<Velmo::TimeSpan>(depth);
    default: return ArrayLevel<Velmo::DateTime>(depth);
    }
}

void Detail::InitArrayType(TypeInfo& t, const TypeInfo& element, int depth, TypeGetter elementType, TypeGetter deeper) {
    t.Kind = TypeKind::Array;
    // The element's description must be complete by now, since its name is extended:
    // "System.Int32[]" becomes "System.Int32[][]".
    t.FullName = element.FullName + "[]";
    t.ArrayDepth = depth;
    t.Element = elementType;
    // Null at the third level, which makes ArrayOf return null there.
    t.ArrayType = deeper;
}

void TypeInfo::InitRecordType(TypeInfo& t, std::string_view fullName, std::initializer_list<FieldInfo> fields,
                              TypeGetter base, bool abstract) {
    t.Kind = TypeKind::Record;
    t.FullName = fullName;
    // The entries are copied because the initializer list does not outlive the call. Their names
    // stay views, so they must refer to lasting text such as the macros' string literals.
    t.OwnFields.assign(fields.begin(), fields.end());
    t.Base = base;
    t.Abstract = abstract;
}

std::string_view TypeInfo::Namespace() const {
    std::string_view name = FullName;
    // Cutting at the first '+' drops nested names before the dot search: "A.B.Outer+Inner" becomes
    // "A.B.Outer", then "A.B". The result is a view into FullName.
    size_t nested = name.find('+');
    if (nested != std::string_view::npos) name = name.substr(0, nested);
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
}

const std::vector<const FieldInfo*>& TypeInfo::Fields() const {
    // Flattened once, even with concurrent callers. The list points into each level's OwnFields,
    // so those vectors must not change afterwards.
    std::call_once(m_FieldsOnce, [this] {
        for (const TypeInfo* t = this; t; t = t->BaseType())
            for (const FieldInfo& f : t->OwnFields) m_Fields.push_back(&f);
    });
    return m_Fields;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const {
    // Comparing addresses is enough because descriptions cannot be copied or moved.
    if (&other == this) return true;
    // Arrays, enumerations and nullables match only themselves, so an array of a derived record
    // does not fit an array of its base.
    if (!IsRecord()) return false;
    for (const TypeInfo* t = other.BaseType(); t; t = t->BaseType())
        if (t == this) return true;
    return false;
}

}  // namespace Velmo::Serialization
