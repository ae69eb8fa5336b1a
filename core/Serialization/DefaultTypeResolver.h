// The type resolver of an object serializer: the known types, and two caches of formatters, by
// type and by code, that always hold the same formatters. A cached look-up takes no lock; the one
// lock guards every insertion, and formatters are created outside it (two threads may create the
// same one; the first to cache it wins and both get that one).
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/Serialization/FormatterTable.h"
#include "core/Serialization/ITypeResolver.h"

namespace Velmo::Serialization {

class DefaultTypeResolver : public ITypeResolver {
public:
    explicit DefaultTypeResolver(ObjectSerializerOptions options);
    ~DefaultTypeResolver() override;
    DefaultTypeResolver(const DefaultTypeResolver&) = delete;
    DefaultTypeResolver& operator=(const DefaultTypeResolver&) = delete;

    std::span<const TypeInfo* const> Types() const override { return m_Types; }
    const IFormatter* ResolveFormatter(const TypeInfo& type) override;
    const IFormatter* ResolveFormatter(uint32_t code) override;
    std::string DumpCachedFormatter() const override;
    const ObjectSerializerOptions& Options() const override { return m_Options; }

    // The first known type whose hash matches the code's upper thirty bits, wrapped in the code's
    // array depth (the codes of the known types are computed once, at construction).
    const TypeInfo* FindType(uint32_t code) const;

protected:
    // Stores a formatter under its type and its code. Throws ArgumentException when either is
    // taken; the caches then keep their earlier entry.
    const IFormatter* CacheFormatter(std::unique_ptr<IFormatter> formatter);

private:
    static const TypeInfo* TypeKey(const IFormatter& f) { return &f.Type(); }
    static uint32_t CodeKey(const IFormatter& f) { return f.TypeCode(); }

    const IFormatter* CacheFormatterLocked(std::unique_ptr<IFormatter> formatter);
    std::unique_ptr<IFormatter> CreateFormatter(const TypeInfo& type);
    std::unique_ptr<IFormatter> CreateFormatter(uint32_t code);

    ObjectSerializerOptions m_Options;
    std::vector<const TypeInfo*> m_Types;
    std::unordered_map<uint32_t, const TypeInfo*> m_TypeByHash;  // H << 2 of each known type, first wins

    mutable std::mutex m_Token;
    FormatterTable<const TypeInfo*, &TypeKey> m_TypeToFormatter;
    FormatterTable<uint32_t, &CodeKey> m_CodeToFormatter;
    std::vector<std::unique_ptr<IFormatter>> m_Formatters;  // owned, in caching order
};

}  // namespace Velmo::Serialization
