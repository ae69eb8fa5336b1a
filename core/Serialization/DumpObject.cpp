// Text forms of values for the debugging dump and the diagnostic reports, in the system's
// invariant forms ("True", "1.5", "1E+15").
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "core/Serialization/BinaryWriter.h"
#include "core/Serialization/Reflections.h"

namespace Velmo::Serialization {
namespace {

// Shortest round-trip text; scientific form once the decimal point would sit more than
// `precision` digits (or the digit count, when larger) to the right, or four places to the left.
template <class F>
std::string FloatText(F v, int precision) {
    // NaN and the infinities are answered first because their to_chars text has no exponent for
    // the parsing below to find.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Without a precision argument, to_chars gives the fewest digits that read back as the same
    // value: 1234.5 becomes "1.2345e+03".
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    std::string out;
    size_t pos = 0;
    if (sci[0] == '-') {
        out += '-';
        pos = 1;
    }
    size_t e = sci.find('e');
    std::string digits;
    for (size_t i = pos; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    int exponent = std::stoi(sci.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // The sign has already been copied, so negative zero gives "-0".
    if (digits == "0") return out.append("0");
    int count = static_cast<int>(digits.size());
    // The number of digits before the decimal point. For 1234.5 the digits are "12345" and the
    // exponent is 3, so scale is 4 and the point goes after the fourth digit.
    int scale = exponent + 1;
    int maxDigits = count > precision ? count : precision;
    // With precision 15, 1e14 has scale 15 and is written out in full, while 1e15 has scale 16 and
    // becomes "1E+15". At the small end 0.0001 has scale -3 and stays plain; 0.00001 has scale -4
    // and becomes "1E-05".
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (count > 1) out.append(".").append(digits, 1);
        int ex = scale - 1;
        out.append(ex < 0 ? "E-" : "E+");
        // The exponent has at least two digits.
        if (ex > -10 && ex < 10) out += '0';
        out.append(std::to_string(ex < 0 ? -ex : ex));
        return out;
    }
    if (scale <= 0) {
        // A scale of -3 puts three zeros between the point and the first digit.
        out.append("0.").append(static_cast<size_t>(-scale), '0').append(digits);
    } else if (scale >= count) {
        // A whole number whose trailing zeros are not among the digits: "15" with scale 4 gives
        // "1500".
        out.append(digits).append(static_cast<size_t>(scale - count), '0');
    } else {
        out.append(digits, 0, static_cast<size_t>(scale)).append(".").append(digits, static_cast<size_t>(scale));
    }
    return out;
}

// Goes through BinaryWriter so that a character has the same UTF-8 form here as in the encoded
// data, including U+FFFD for a surrogate.
std::string CharText(char16_t c) {
    BinaryWriter w;
    w.Write(c);
    auto d = w.Data();
    return std::string(reinterpret_cast<const char*>(d.data()), d.size());
}

// Pads to two digits; larger numbers keep their full width. Expects a value that is not negative.
std::string Two(int v) {
    std::string s;
    if (v < 10) s += '0';
    s.append(std::to_string(v));
    return s;
}

std::string TimeSpanText(TimeSpan t) {
    int64_t ticks = t.Ticks();
    std::string out;
    // Negated as unsigned, because the smallest int64_t has no positive counterpart and negating
    // it as signed would overflow.
    uint64_t mag = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    if (ticks < 0) out += '-';
    uint64_t days = mag / TimeSpan::TicksPerDay;
    uint64_t rest = mag % TimeSpan::TicksPerDay;
    if (days) out += std::to_string(days) + ".";
    // Hours need no modulo, since whole days are already taken out of rest.
    out += Two(static_cast<int>(rest / TimeSpan::TicksPerHour)) + ":" +
           Two(static_cast<int>(rest / TimeSpan::TicksPerMinute % 60)) + ":" +
           Two(static_cast<int>(rest / TimeSpan::TicksPerSecond % 60));
    uint64_t fraction = rest % TimeSpan::TicksPerSecond;
    if (fraction) {
        std::string f = std::to_string(fraction);
        // The leading zeros are part of the value: a fraction of 500 ticks is written as
        // ".0000500". The padding count relies on the fraction having at most seven digits.
        out.append(".").append(7 - f.size(), '0').append(f);
    }
    return out;
}

// Month first, year without padding. The kind and the part below a second are not shown.
std::string DateTimeText(const DateTime& d) {
    return Two(d.Month()) + "/" + Two(d.Day()) + "/" + std::to_string(d.Year()) + " " + Two(d.Hour()) + ":" +
           Two(d.Minute()) + ":" + Two(d.Second());
}

// Copies the bytes instead of dereferencing a cast pointer, so the storage needs no particular
// alignment and an enum's storage can be read as its underlying integer.
template <class T>
T Load(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The text of a primitive (bool, integers, char, float, double); false for other kinds.
bool PrimitiveText(TypeKind kind, const void* p, std::string& out) {
    switch (kind) {
    case TypeKind::Boolean: out = Load<bool>(p) ? "True" : "False"; return true;
    case TypeKind::SByte: out = std::to_string(Load<int8_t>(p)); return true;
    case TypeKind::Byte: out = std::to_string(Load<uint8_t>(p)); return true;
    case TypeKind::Int16: out = std::to_string(Load<int16_t>(p)); return true;
    case TypeKind::UInt16: out = std::to_string(Load<uint16_t>(p)); return true;
    case TypeKind::Int32: out = std::to_string(Load<int32_t>(p)); return true;
    case TypeKind::UInt32: out = std::to_string(Load<uint32_t>(p)); return true;
    case TypeKind::Int64: out = std::to_string(Load<int64_t>(p)); return true;
    case TypeKind::UInt64: out = std::to_string(Load<uint64_t>(p)); return true;
    case TypeKind::Char: out = CharText(Load<char16_t>(p)); return true;
    case TypeKind::Single: out = FloatText(Load<float>(p), 7); return true;
    case TypeKind::Double: out = FloatText(Load<double>(p), 15); return true;
    default: return false;
    }
}

void AppendQuoted(std::string& out, std::string_view s) { out.append(1, '"').append(s).append(1, '"'); }

void Dump(std::string& out, const TypeInfo& type, const void* value);

// Writes the fields of the run-time type, not of the type the reference was declared with. Field
// values go back through Dump, which returns here for nested records, so the text nests as the
// objects do.
void DumpRecord(std::string& out, const Object* value) {
    if (!value) {
        out.append("null");
        return;
    }
    const TypeInfo& type = value->GetType();
    out.append("{\"$Type\":");
    AppendQuoted(out, type.FullName);
    for (const FieldInfo* f : type.Fields()) {
        out.append(1, ',');
        AppendQuoted(out, f->Name);
        out.append(1, ':');
        Dump(out, f->Type(), f->Get(*value));
    }
    out.append(1, '}');
}

// The null test comes first because the record, nullable and string branches below read the value
// behind the pointer. A present nullable is written as its element, with no wrapper of its own. An
// integer 5 becomes {"$Type":"...","$Value":5}; kinds without a branch here, such as arrays and
// decimals, show only their type.
void Dump(std::string& out, const TypeInfo& type, const void* value) {
    if (type.Ops.IsNull && type.Ops.IsNull(value)) {
        out.append("null");
        return;
    }
    if (type.IsRecord()) return DumpRecord(out, type.Ops.GetRecord(value));
    if (type.IsNullable()) return Dump(out, type.ElementType(), type.Ops.Value(value));
    out.append("{\"$Type\":");
    AppendQuoted(out, type.FullName);
    std::string text;
    if (PrimitiveText(type.Kind, value, text)) {
        out.append(",\"$Value\":").append(text);
    } else if (type.Kind == TypeKind::String) {
        out.append(",\"$Value\":");
        AppendQuoted(out, **static_cast<const String*>(value));
    } else if (type.IsEnum()) {
        out.append(",\"value__\":");
        // The same storage is read again as the underlying integer type, so the number appears as
        // a nested object with its own "$Type".
        Dump(out, type.ElementType(), value);
    }
    out.append(1, '}');
}

}  // namespace

// The bare text of one value, without the type wrapper that Dump adds. An absent value gives an
// empty string, an enum its number, a record the name of its run-time type, and an array only its
// type name.
std::string Reflections::ValueText(const TypeInfo& type, const void* value) {
    if (type.Ops.IsNull && type.Ops.IsNull(value)) return {};
    std::string text;
    if (PrimitiveText(type.Kind, value, text)) return text;
    switch (type.Kind) {
    case TypeKind::Decimal: return static_cast<const Decimal*>(value)->ToString();
    case TypeKind::String: return **static_cast<const String*>(value);
    case TypeKind::Guid: return static_cast<const Guid*>(value)->ToString();
    case TypeKind::TimeSpan: return TimeSpanText(*static_cast<const TimeSpan*>(value));
    case TypeKind::DateTime: return DateTimeText(*static_cast<const DateTime*>(value));
    case TypeKind::Enum: return ValueText(type.ElementType(), value);
    case TypeKind::Record: return type.Ops.GetRecord(value)->GetType().FullName;
    case TypeKind::Nullable: return ValueText(type.ElementType(), type.Ops.Value(value));
    default: return type.FullName;
    }
}

// A null record gives the text "null".
std::string Reflections::DumpObject(const Object* value) {
    std::string out;
    DumpRecord(out, value);
    return out;
}

// The value must point to storage of the given type, since its operations and casts are applied to
// it unchecked.
std::string Reflections::DumpObject(const TypeInfo& type, const void* value) {
    std::string out;
    Dump(out, type, value);
    return out;
}

}  // namespace Velmo::Serialization
