/*
 * Derives type codes from a textual description of a type and finds the type again from a code.
 * Arrays are reduced to their innermost element type, which alone is hashed; the depth travels in
 * the code's two low bits. FindType hashes its candidates the same way and rebuilds the array
 * levels around the match.
 */
#include "core/Serialization/Reflections.h"

#include <array>
#include <cstring>

#include "core/System/Errors.h"
#include "core/Utilities/Utility.h"

namespace Velmo::Serialization {
namespace {

// Depths 0 to 3 are all that two bits can hold, so a fourth level throws.
const TypeInfo& Innermost(const TypeInfo& type, int& depth) {
    const TypeInfo* t = &type;
    depth = 0;
    while (t->IsArray()) {
        if (++depth == 4) throw NotSupportedException("Not support for D > 3 Jegged array.");
        t = &t->ElementType();
    }
    return *t;
}

}  // namespace

// Member names, their order and their types' full names all change the code, but a change inside a
// member's own type does not. Likewise, an enumeration contributes its underlying type and not its
// enumerators.
std::string Reflections::HashedText(const TypeInfo& type) {
    int depth;
    const TypeInfo& t = Innermost(type, depth);
    std::string text = t.FullName;
    text += '{';
    if (t.IsEnum()) {
        text += "value__:";
        text += t.ElementType().FullName;
        text += ',';
    } else if (t.IsRecord()) {
        for (const FieldInfo* f : t.Fields()) {
            text += f->Name;
            text += ':';
            text += f->Type().FullName;
            text += ',';
        }
    }
    text += '}';
    return text;
}

// Shifts make the result independent of the machine's byte order: digest bytes 01 02 03 04 give
// 0x04030201.
uint32_t Reflections::HashTypeCodeWithoutArrayOffset(const TypeInfo& type) {
    auto digest = Utilities::Utility::MD5Hash(HashedText(type));
    return static_cast<uint32_t>(digest[0]) | static_cast<uint32_t>(digest[1]) << 8 |
           static_cast<uint32_t>(digest[2]) << 16 | static_cast<uint32_t>(digest[3]) << 24;
}

uint32_t Reflections::HashTypeCode(const TypeInfo& type) {
    int depth;
    Innermost(type, depth);
    // The shift drops H's top two bits: H = 0x40000001 at depth 2 gives 4 | 2 = 6.
    return (HashTypeCodeWithoutArrayOffset(type) << 2) | static_cast<uint32_t>(depth);
}

std::span<const TypeInfo* const> Reflections::AllowBaseSystemTypes() {
    static const auto types = [] {
        std::array<const TypeInfo*, 17> all{};
        // Relies on the base kinds having the values 0 to 16.
        for (int i = 0; i < 17; ++i) all[i] = &BaseTypeInfo(static_cast<TypeKind>(i));
        return all;
    }();
    return types;
}

const TypeInfo* Reflections::FindType(std::span<const TypeInfo* const> types, uint32_t code) {
    uint32_t wanted = code & ~3u;
    int depth = static_cast<int>(code & 3u);
    for (const TypeInfo* t : types) {
        // An array shares its element's hash, so matching one here would add the depth on top of
        // its own levels.
        if (t->IsArray()) continue;
        if ((HashTypeCodeWithoutArrayOffset(*t) << 2) != wanted) continue;
        const TypeInfo* result = t;
        // If ArrayOf answers null, the loop ends and the result is none; later candidates are not
        // tried.
        for (int i = 0; i < depth && result; ++i) result = result->ArrayOf();
        return result;
    }
    return nullptr;
}

bool Reflections::IsSerializable(const TypeInfo& type) {
    if (type.IsBaseType() || type.IsEnum()) return true;
    return type.IsRecord() && !type.Abstract && type.Create != nullptr;
}

}  // namespace Velmo::Serialization
