/*
 * Collects the serializable types of the configured modules once, at construction, and indexes
 * them by hash; that list and index do not change afterwards. Formatters come in two ways: the
 * built-in ones are cached by the constructor, the others on the first request for a type or a
 * code. Both look-ups follow the same path: search without the lock, search under it, create
 * outside it, search again and cache. Whichever look-up creates a formatter, it is stored in both
 * tables, so the other can find it.
 */
#include "core/Serialization/DefaultTypeResolver.h"

#include <unordered_set>

#include "core/Serialization/Formatters/ArrayFormatter.h"
#include "core/Serialization/Formatters/DateTimeFormatter.h"
#include "core/Serialization/Formatters/EnumFormatter.h"
#include "core/Serialization/Formatters/GuidFormatter.h"
#include "core/Serialization/Formatters/ObjectFormatter.h"
#include "core/Serialization/Formatters/PrimitiveArrayFormatterBase.h"
#include "core/Serialization/Formatters/PrimitiveFormatter.h"
#include "core/Serialization/Formatters/StringFormatter.h"
#include "core/Serialization/Formatters/TimeSpanFormatter.h"
#include "core/Serialization/HexText.h"
#include "core/Serialization/Reflections.h"

namespace Velmo::Serialization {
namespace {

using namespace Formatters;

// Formatters for the primitives, their arrays, and strings, dates, time spans and GUIDs. They have
// to be cached before the first look-up, because CreateFormatter knows only enums, arrays and
// objects and would give these types one of its general formatters.
std::vector<std::unique_ptr<IFormatter>> CreateBuiltInFormatters() {
    std::vector<std::unique_ptr<IFormatter>> all;
    auto add = [&all]<class... F>() { (all.push_back(std::make_unique<F>()), ...); };
    add.template operator()<BooleanFormatter, SByteFormatter, ByteFormatter, Int16Formatter, UInt16Formatter,
                            Int32Formatter, UInt32Formatter, Int64Formatter, UInt64Formatter, SingleFormatter,
                            DoubleFormatter, CharFormatter, DecimalFormatter>();
    add.template
    operator()<BooleanArrayFormatter, SByteArrayFormatter, ByteArrayFormatter, Int16ArrayFormatter, UInt16ArrayFormatter,
               Int32ArrayFormatter, UInt32ArrayFormatter, Int64ArrayFormatter, UInt64ArrayFormatter,
               SingleArrayFormatter, DoubleArrayFormatter, CharArrayFormatter, DecimalArrayFormatter>();
    add.template operator()<StringFormatter, DateTimeFormatter, TimeSpanFormatter, GuidFormatter>();
    return all;
}

}  // namespace

DefaultTypeResolver::DefaultTypeResolver(ObjectSerializerOptions options) : m_Options(std::move(options)) {
    std::unordered_set<const TypeInfo*> seen;
    for (const TypeModule* module : m_Options.Modules) {
        if (!module || m_Options.IgnoreAssembly.AnyStarts(module->FullName)) continue;
        for (TypeGetter getter : module->Types) {
            const TypeInfo& type = getter();
            std::string_view ns = type.Namespace();
            // A type without a namespace is never dropped by this filter.
            if (!ns.empty() && m_Options.IgnoreNamespace.AnyStarts(ns)) continue;
            // A type listed by several modules is kept once, at its first place. The order of
            // m_Types matters, since the first type with a given hash wins below.
            if (!Reflections::IsSerializable(type) || !seen.insert(&type).second) continue;
            m_Types.push_back(&type);
        }
    }
    // The shift frees the two low bits, where a code carries its array depth. emplace leaves an
    // existing entry alone, so a later type with the same hash stays in m_Types but cannot be
    // found by code.
    for (const TypeInfo* type : m_Types)
        m_TypeByHash.emplace(Reflections::HashTypeCodeWithoutArrayOffset(*type) << 2, type);

    std::lock_guard lock(m_Token);
    for (auto& f : CreateBuiltInFormatters()) CacheFormatterLocked(std::move(f));
    if (m_Formatters.empty())
        throw InvalidOperationException(
            "Not any built-in formatter for found. Forget writing this assembly Velmo.Core? Check that the "
            "linker did not strip the formatters.");
}

DefaultTypeResolver::~DefaultTypeResolver() = default;

// Splits the code into hash and depth: with low bits 2, the type found under the upper thirty bits
// is wrapped twice, giving an array of arrays. The depth is thus 0 to 3. Returns null for an
// unknown hash, or when ArrayOf yields null on the way.
const TypeInfo* DefaultTypeResolver::FindType(uint32_t code) const {
    auto it = m_TypeByHash.find(code & ~3u);
    if (it == m_TypeByHash.end()) return nullptr;
    const TypeInfo* type = it->second;
    for (uint32_t depth = code & 3u; depth > 0 && type; --depth) type = type->ArrayOf();
    return type;
}

const IFormatter* DefaultTypeResolver::ResolveFormatter(const TypeInfo& type) {
    if (const IFormatter* f = m_TypeToFormatter.Find(&type)) return f;
    {
        std::lock_guard lock(m_Token);
        if (const IFormatter* f = m_TypeToFormatter.Find(&type)) return f;
    }
    // Made without holding m_Token: the constructor receives this resolver, and a look-up from
    // there would lock the same non-recursive mutex again. The debug callback runs unlocked for
    // the same reason.
    std::unique_ptr<IFormatter> created = CreateFormatter(type);
    if (m_Options.DebugOutput)
        m_Options.DebugOutput("CF " + type.FullName + " " + (created ? created->ToString() : std::string()));
    if (!created) return nullptr;
    std::lock_guard lock(m_Token);
    // Another thread may have cached this type in the meantime. Its formatter is returned and the
    // one created here is destroyed; without this search CacheFormatterLocked would throw for a
    // duplicate.
    if (const IFormatter* f = m_TypeToFormatter.Find(&type)) return f;
    return CacheFormatterLocked(std::move(created));
}

const IFormatter* DefaultTypeResolver::ResolveFormatter(uint32_t code) {
    if (const IFormatter* f = m_CodeToFormatter.Find(code)) return f;
    {
        std::lock_guard lock(m_Token);
        if (const IFormatter* f = m_CodeToFormatter.Find(code)) return f;
    }
    std::unique_ptr<IFormatter> created = CreateFormatter(code);
    // Reported even when nothing could be created; the text then ends after the code.
    if (m_Options.DebugOutput)
        m_Options.DebugOutput("CF 0x" + Hex8(code) + " " + (created ? created->ToString() : std::string()));
    if (!created) return nullptr;
    std::lock_guard lock(m_Token);
    if (const IFormatter* f = m_CodeToFormatter.Find(code)) return f;
    return CacheFormatterLocked(std::move(created));
}

std::unique_ptr<IFormatter> DefaultTypeResolver::CreateFormatter(const TypeInfo& type) {
    switch (type.Kind) {
    case TypeKind::Enum: return std::make_unique<EnumFormatter>(*this, type);
    case TypeKind::Array: return std::make_unique<ArrayFormatter>(*this, type);
    case TypeKind::Nullable: return nullptr;  // a present nullable is encoded as its value
    default: return std::make_unique<ObjectFormatter>(*this, type, m_Options);
    }
}

// An unknown code gives null, which ResolveFormatter passes on without caching it, so the next
// request searches again.
std::unique_ptr<IFormatter> DefaultTypeResolver::CreateFormatter(uint32_t code) {
    const TypeInfo* type = FindType(code);
    if (!type) return nullptr;
    switch (type->Kind) {
    case TypeKind::Enum: return std::make_unique<EnumFormatter>(*this, *type);
    // The array formatter keeps the received code as its own, so it is cached under the code that
    // was asked for.
    case TypeKind::Array: return std::make_unique<ArrayFormatter>(*this, *type, code, m_Options);
    default: return std::make_unique<ObjectFormatter>(*this, *type, m_Options);
    }
}

const IFormatter* DefaultTypeResolver::CacheFormatter(std::unique_ptr<IFormatter> formatter) {
    std::lock_guard lock(m_Token);
    return CacheFormatterLocked(std::move(formatter));
}

// The caller holds m_Token. Both keys are checked before anything is changed, so a throw leaves
// the list and the two tables as they were.
const IFormatter* DefaultTypeResolver::CacheFormatterLocked(std::unique_ptr<IFormatter> formatter) {
    const TypeInfo& type = formatter->Type();
    uint32_t code = formatter->TypeCode();
    if (m_TypeToFormatter.Find(&type)) throw ArgumentException("Duplicate formatter of type: '" + type.FullName + "'");
    if (m_CodeToFormatter.Find(code))
        throw ArgumentException("Duplicate formatter of code: '0x" + Hex8(code) + "' (" + type.FullName + ")");
    const IFormatter* f = formatter.get();
    // Ownership is taken before the tables publish the raw pointer, since readers can see it at
    // once. Growth of the vector moves only the owning pointers, so the published addresses stay
    // valid.
    m_Formatters.push_back(std::move(formatter));
    m_TypeToFormatter.Insert(f);
    m_CodeToFormatter.Insert(f);
    return f;
}

std::string DefaultTypeResolver::DumpCachedFormatter() const {
    // m_Formatters is a plain vector, so unlike the tables it can't be read during an insertion.
    std::lock_guard lock(m_Token);
    std::string text;
    for (const auto& f : m_Formatters) text += "0x" + Hex8(f->TypeCode()) + ": " + f->Type().FullName + "\n";
    return text;
}

}  // namespace Velmo::Serialization
