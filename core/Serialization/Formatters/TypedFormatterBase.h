// The common state of the built-in formatters: the type, its code (computed once) and the size hint.
#pragma once

#include <optional>
#include <string>

#include "core/Serialization/IFormatter.h"
#include "core/Serialization/Reflections.h"

namespace Velmo::Serialization::Formatters {

// Gives a built-in formatter all but the encoding itself: a derived class passes its name and size
// hint, then adds Serialize and Deserialize, which reach the type-erased storage through Value.
template <class S>
class TypedFormatterBase : public IFormatter {
public:
    const TypeInfo& Type() const override { return m_Type; }
    uint32_t TypeCode() const override { return m_TypeCode; }
    std::optional<int> DataSize() const override { return m_DataSize; }
    std::string ToString() const override { return "Velmo.Serialization.Formatters." + m_Name; }

protected:
    TypedFormatterBase(std::string name, std::optional<int> dataSize)
        : m_Name(std::move(name)), m_Type(TypeOf<S>()), m_TypeCode(Reflections::HashTypeCode(m_Type)),
          m_DataSize(dataSize) {}

    // The cast is unchecked, so p must be the address of live storage of exactly S.
    static const S& Value(const void* p) { return *static_cast<const S*>(p); }
    static S& Value(void* p) { return *static_cast<S*>(p); }

private:
    std::string m_Name;
    // Must stay declared before m_TypeCode, whose initialiser hashes the type through this
    // reference.
    const TypeInfo& m_Type;
    uint32_t m_TypeCode;
    std::optional<int> m_DataSize;
};

}  // namespace Velmo::Serialization::Formatters
