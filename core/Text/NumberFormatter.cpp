#include "core/Text/NumberFormatter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/System/Errors.h"

namespace Velmo::Text::NumberFormatter {
namespace {

constexpr const char* kBadSpecifier = "Format specifier was invalid.";
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// value = 0.digits x 10^scale; no leading zeros; empty digits is zero.
struct Number {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

Number FromMagnitude(uint64_t magnitude, bool negative) {
    Number n;
    if (magnitude == 0) return n;
    n.negative = negative;
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    return n;
}

// The value rounded to `precision` significant digits, as printf rounds the binary value.
Number FromBinary(double value, int precision) {
    Number n;
    n.negative = std::signbit(value);
    if (value == 0) {
        n.negative = false;
        return n;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, std::fabs(value));
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') n.digits.push_back(*p);
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    n.scale = exponent + 1;
    return n;
}

Number FromDecimal(const Decimal& d) {
    Number n;
    uint32_t words[3] = {d.Hi, d.Mid, d.Lo};
    std::string rev;
    while (words[0] || words[1] || words[2]) {
        uint64_t rem = 0;
        for (uint32_t& w : words) {
            uint64_t cur = (rem << 32) | w;
            w = static_cast<uint32_t>(cur / 10);
            rem = cur % 10;
        }
        rev.push_back(static_cast<char>('0' + rem));
    }
    if (rev.empty()) return n;
    n.negative = d.IsNegative();
    n.digits.assign(rev.rbegin(), rev.rend());
    n.scale = static_cast<int>(n.digits.size()) - d.Scale();
    return n;
}

// Keeps `pos` digits, rounding half away from zero; a result of zero loses its sign.
void Round(Number& n, int pos) {
    std::string& d = n.digits;
    int size = static_cast<int>(d.size());
    int i = 0;
    while (i < pos && i < size) ++i;
    if (i == pos && i < size && d[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && d[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++d[static_cast<size_t>(i - 1)];
        } else {
            ++n.scale;
            d.assign(1, '1');
            i = 1;
        }
    } else {
        while (i > 0 && d[static_cast<size_t>(i - 1)] == '0') --i;
    }
    d.resize(static_cast<size_t>(i));
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
}

char DigitAt(const Number& n, int i) {
    return i >= 0 && i < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(i)] : '0';
}

// Integer part with optional grouping, then `decimals` fraction digits.
void AppendFixed(std::string& out, const Number& n, int decimals, bool group) {
    int di = 0;
    if (n.scale > 0) {
        for (int pos = n.scale; pos > 0; --pos) {
            out.push_back(DigitAt(n, di++));
            if (group && pos > 1 && (pos - 1) % 3 == 0) out.push_back(',');
        }
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        int lead = n.scale < 0 ? std::min(-n.scale, decimals) : 0;
        out.append(static_cast<size_t>(lead), '0');
        for (int k = lead; k < decimals; ++k) out.push_back(DigitAt(n, di++));
    }
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out.push_back(expChar);
    if (value < 0) {
        out.push_back('-');
        value = -value;
    } else if (positiveSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

void AppendScientific(std::string& out, const Number& n, int precision, char expChar) {
    out.push_back(DigitAt(n, 0));
    if (precision > 1) {
        out.push_back('.');
        for (int i = 1; i < precision; ++i) out.push_back(DigitAt(n, i));
    }
    AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& n, int precision, char expChar) {
    int scale = n.scale;
    bool scientific = false;
    if (scale > precision || scale < -3) {
        scale = 1;
        scientific = true;
    }
    int di = 0;
    int size = static_cast<int>(n.digits.size());
    if (scale > 0) {
        for (int pos = scale; pos > 0; --pos) out.push_back(DigitAt(n, di++));
    } else {
        out.push_back('0');
    }
    if (di < size || scale < 0) {
        out.push_back('.');
        for (int k = scale; k < 0; ++k) out.push_back('0');
        while (di < size) out.push_back(n.digits[static_cast<size_t>(di++)]);
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// "X8" -> ('X', 8); a format that is not a letter and up to two digits is custom (letter 0).
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    precision = -1;
    if (format.empty()) {
        letter = 'G';
        return true;
    }
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    if (format.size() > 3) return false;
    int p = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        p = p * 10 + (format[i] - '0');
    }
    letter = c;
    if (format.size() > 1) precision = p;
    return true;
}

// Custom formats: one to three sections separated by ';'.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t i = 0;
    int found = 0;
    while (i < f.size()) {
        char c = f[i++];
        if (c == '\'' || c == '"') {
            while (i < f.size() && f[i] != c) ++i;
            if (i < f.size()) ++i;
        } else if (c == '\\') {
            if (i < f.size()) ++i;
        } else if (c == ';') {
            if (++found == section) {
                if (i < f.size() && f[i] != ';') return i;
                return 0;
            }
        }
    }
    return 0;
}

std::string FormatCustom(Number n, std::string_view f) {
    int section = static_cast<int>(FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0));
    size_t start = 0;
    int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0, scaleAdjust = 0;
    bool thousandSeps = false, scientific = false;
    for (;;) {
        start = static_cast<size_t>(section);
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scaleAdjust = 0;
        thousandSeps = false;
        scientific = false;
        int thousandPos = -1, thousandCount = 0;
        size_t i = start;
        while (i < f.size() && f[i] != ';') {
            char c = f[i++];
            switch (c) {
            case '#': ++digitCount; break;
            case '0':
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': scaleAdjust += 2; break;
            case '\'':
            case '"':
                while (i < f.size() && f[i] != c) ++i;
                if (i < f.size()) ++i;
                break;
            case '\\':
                if (i < f.size()) ++i;
                break;
            case 'E':
            case 'e':
                if ((i < f.size() && f[i] == '0') ||
                    (i + 1 < f.size() && (f[i] == '+' || f[i] == '-') && f[i + 1] == '0')) {
                    ++i;
                    while (i < f.size() && f[i] == '0') ++i;
                    scientific = true;
                }
                break;
            default:
                if (f.substr(i - 1, kPerMille.size()) == kPerMille) {
                    scaleAdjust += 3;
                    i += kPerMille.size() - 1;
                }
                break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            Round(n, pos);
            if (n.digits.empty()) {
                int zeroSection = static_cast<int>(FindSection(f, 2));
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    std::string out;
    if (n.negative && section == 0) out.push_back('-');
    size_t di = 0;
    auto nextDigit = [&]() -> char { return di < n.digits.size() ? n.digits[di++] : '\0'; };
    auto groupAfter = [&] {
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out.push_back(',');
    };
    bool decimalWritten = false;
    size_t i = start;
    while (i < f.size() && f[i] != ';') {
        char c = f[i++];
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            while (adjust > 0) {
                char d = nextDigit();
                out.push_back(d ? d : '0');
                groupAfter();
                --digPos;
                --adjust;
            }
        }
        switch (c) {
        case '#':
        case '0': {
            char d;
            if (adjust < 0) {
                ++adjust;
                d = digPos <= firstDigit ? '0' : '\0';
            } else {
                d = nextDigit();
                if (!d) d = digPos > lastDigit ? '0' : '\0';
            }
            if (d) {
                out.push_back(d);
                groupAfter();
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            if (lastDigit < 0 || (decimalPos < digitCount && di < n.digits.size())) {
                out.push_back('.');
                decimalWritten = true;
            }
            break;
        case ',': break;
        case '\'':
        case '"':
            while (i < f.size() && f[i] != c) out.push_back(f[i++]);
            if (i < f.size()) ++i;
            break;
        case '\\':
            if (i < f.size()) out.push_back(f[i++]);
            break;
        case 'E':
        case 'e': {
            if (scientific) {
                size_t j = i;
                bool positiveSign = false;
                if (j < f.size() && f[j] == '0') {
                } else if (j + 1 < f.size() && (f[j] == '+' || f[j] == '-') && f[j + 1] == '0') {
                    positiveSign = f[j] == '+';
                    ++j;
                } else {
                    out.push_back(c);
                    break;
                }
                int minDigits = 0;
                for (; j < f.size() && f[j] == '0'; ++j) ++minDigits;
                i = j;
                if (minDigits > 10) minDigits = 10;
                int exp = n.digits.empty() ? 0 : n.scale - decimalPos;
                AppendExponent(out, exp, c, minDigits, positiveSign);
                scientific = false;
            } else {
                out.push_back(c);
                if (i < f.size() && (f[i] == '+' || f[i] == '-')) out.push_back(f[i++]);
                while (i < f.size() && f[i] == '0') out.push_back(f[i++]);
            }
            break;
        }
        default: out.push_back(c); break;
        }
    }
    return out;
}

std::string WithSign(const Number& n, std::string body) { return n.negative ? "-" + body : body; }

// Shared by every number kind once its digits are known. `defaultPrecision` is G's digit count
// (0: all digits).
std::string FormatNumber(Number n, std::string_view format, char letter, int precision, int defaultPrecision) {
    std::string out;
    switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        if (precision < 0) precision = 2;
        Round(n, n.scale + precision);
        AppendFixed(out, n, precision, letter == 'N' || letter == 'n');
        return WithSign(n, out);
    }
    case 'P':
    case 'p': {
        if (precision < 0) precision = 2;
        if (!n.digits.empty()) n.scale += 2;
        Round(n, n.scale + precision);
        AppendFixed(out, n, precision, true);
        return WithSign(n, out + " %");
    }
    case 'E':
    case 'e': {
        if (precision < 0) precision = 6;
        ++precision;
        Round(n, precision);
        AppendScientific(out, n, precision, letter);
        return WithSign(n, out);
    }
    case 'G':
    case 'g':
    case 'R':
    case 'r': {
        if (letter == 'R' || letter == 'r') precision = -1;
        if (precision < 1) precision = defaultPrecision > 0 ? defaultPrecision : static_cast<int>(n.digits.size());
        Round(n, precision);
        AppendGeneral(out, n, std::max(precision, 1), letter == 'g' || letter == 'r' ? 'e' : 'E');
        return WithSign(n, out);
    }
    case 'D':
    case 'd':
    case 'X':
    case 'x': throw FormatException(kBadSpecifier);
    default: break;
    }
    (void)format;
    throw FormatException(kBadSpecifier);
}

std::string FormatInteger(uint64_t magnitude, bool negative, uint64_t twosComplement, std::string_view format) {
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision)) return FormatCustom(FromMagnitude(magnitude, negative), format);
    switch (letter) {
    case 'D':
    case 'd': {
        std::string digits = std::to_string(magnitude);
        if (precision > static_cast<int>(digits.size()))
            digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return negative ? "-" + digits : digits;
    }
    case 'X':
    case 'x': {
        char text[24];
        std::snprintf(text, sizeof text, letter == 'X' ? "%llX" : "%llx",
                      static_cast<unsigned long long>(twosComplement));
        std::string digits = text;
        if (precision > static_cast<int>(digits.size()))
            digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return digits;
    }
    default: return FormatNumber(FromMagnitude(magnitude, negative), format, letter, precision, 0);
    }
}

uint64_t Mask(int bits) { return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1; }

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string FormatBinary(double value, std::string_view format, int shortDigits, int longDigits) {
    if (!std::isfinite(value)) {
        char letter;
        int precision;
        if (ParseStandard(format, letter, precision) && (letter == 'D' || letter == 'd' || letter == 'X' || letter == 'x'))
            throw FormatException(kBadSpecifier);
        return NonFinite(value);
    }
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision)) return FormatCustom(FromBinary(value, shortDigits), format);
    int digits = shortDigits;
    if (letter == 'R' || letter == 'r') {
        Number n = FromBinary(value, shortDigits);
        bool isFloat = shortDigits < 15;
        char text[64];
        std::snprintf(text, sizeof text, "%.*e", shortDigits - 1, value);
        bool roundTrips =
            isFloat ? std::strtof(text, nullptr) == static_cast<float>(value) : std::strtod(text, nullptr) == value;
        if (!roundTrips) n = FromBinary(value, longDigits);
        return FormatNumber(n, format, letter, -1, roundTrips ? shortDigits : longDigits);
    }
    if (((letter == 'G' || letter == 'g') && precision > shortDigits) ||
        ((letter == 'E' || letter == 'e') && precision > shortDigits - 1))
        digits = longDigits;
    return FormatNumber(FromBinary(value, digits), format, letter, precision, shortDigits);
}

}  // namespace

std::string FormatSigned(int64_t value, int bits, std::string_view format) {
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return FormatInteger(magnitude, value < 0, static_cast<uint64_t>(value) & Mask(bits), format);
}

std::string FormatUnsigned(uint64_t value, int bits, std::string_view format) {
    return FormatInteger(value, false, value & Mask(bits), format);
}

std::string FormatDouble(double value, std::string_view format) { return FormatBinary(value, format, 15, 17); }

std::string FormatFloat(float value, std::string_view format) {
    return FormatBinary(static_cast<double>(value), format, 7, 9);
}

std::string FormatDecimal(const Decimal& value, std::string_view format) {
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision)) return FormatCustom(FromDecimal(value), format);
    // The default form keeps every stored digit, trailing zeros included.
    if ((letter == 'G' || letter == 'g') && precision <= 0) return value.ToString();
    if (letter == 'R' || letter == 'r') throw FormatException(kBadSpecifier);
    return FormatNumber(FromDecimal(value), format, letter, precision, 0);
}

}  // namespace Velmo::Text::NumberFormatter
