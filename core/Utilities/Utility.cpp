/*
 * Turns bytes into digests, Base64, hex and AES-CBC output and back where that is possible, and
 * holds integer interpolation and text helpers. The public functions are mostly thin fronts over
 * the file-local helpers: one digest template, one Base64 encoder and one cipher routine for both
 * directions. Key derivation chains the SHA-256 digest with the Base64 encoder and cuts the key
 * and IV out of the joined result. No function keeps state between calls; the one shared object is
 * a constant hex table built at compile time. Bad input is reported by exceptions, except in
 * Base64 decoding, which returns an empty optional.
 */
#include "core/Utilities/Utility.h"

#include <openssl/evp.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "core/System/Errors.h"
#include "core/System/Stream.h"
#include "core/Text/Format.h"
#include "core/Text/Utf16.h"

namespace Velmo::Utilities {
namespace {

// N must be the digest length of md, because EVP_Digest writes that many bytes into out: 16 for
// MD5, 32 for SHA-256.
template <size_t N>
std::array<uint8_t, N> Digest(const EVP_MD* md, std::span<const uint8_t> bytes) {
    std::array<uint8_t, N> out{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, md, nullptr) != 1 || size != N)
        throw std::runtime_error("Digest computation failed.");
    return out;
}

constexpr std::array<uint32_t, 256> BuildLookup32() {
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<uint32_t, 256> table{};
    // Byte 0x4F becomes 0x00460034: '4' (0x34) in the low half, 'F' (0x46) in the high half.
    for (uint32_t b = 0; b < 256; ++b)
        table[b] = static_cast<uint32_t>(digits[b >> 4]) | (static_cast<uint32_t>(digits[b & 0xF]) << 16);
    return table;
}

constexpr std::array<uint32_t, 256> kLookup32 = BuildLookup32();

std::string Base64(std::span<const uint8_t> bytes) {
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int s = 18; s >= 0; s -= 6) out.push_back(alphabet[(v >> s) & 63]);
    }
    size_t rest = bytes.size() - i;
    // One left-over byte gives two characters and "==", two give three characters and "=". Byte
    // 0x4D becomes v = 0x4D0000, whose top two 6-bit groups are 19 and 16, so the text is "TQ==".
    if (rest) {
        uint32_t v = bytes[i] << 16;
        if (rest == 2) v |= bytes[i + 1] << 8;
        out.push_back(alphabet[(v >> 18) & 63]);
        out.push_back(alphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? alphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Runs both directions with the library's default PKCS#7 padding. Empty input skips the loop:
// encrypting it yields one block of padding, decrypting it fails in the final step.
std::vector<uint8_t> AesCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> input,
                            bool encrypt) {
    if (key.size() != 32) throw ArgumentException("Specified key is not a valid size for this algorithm.", "key");
    if (iv.size() != 16)
        throw ArgumentException(
            "Specified initialization vector (IV) does not match the block size for this algorithm.", "iv");
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptographicException("The cipher could not be set up.");
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 16 bytes of plain text
    // become 32. The surplus is cut off at the end.
    std::vector<uint8_t> out(input.size() + 16);
    int written = 0, final = 0;
    // The cipher takes int lengths, so large inputs go through in pieces.
    size_t done = 0;
    while (done < input.size()) {
        int piece = static_cast<int>(std::min<size_t>(input.size() - done, 1 << 30));
        int n = 0;
        if (EVP_CipherUpdate(ctx.get(), out.data() + written, &n, input.data() + done, piece) != 1)
            throw CryptographicException("The cipher failed.");
        written += n;
        done += static_cast<size_t>(piece);
    }
    // Encrypting writes the last padded block here; decrypting checks and strips the padding, so a
    // wrong key usually shows up at this point and not in the loop.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &final) != 1) {
        if (!encrypt) throw CryptographicException("Padding is invalid and cannot be removed.");
        throw CryptographicException("The cipher failed.");
    }
    out.resize(static_cast<size_t>(written + final));
    return out;
}

}  // namespace

const std::array<uint32_t, 256>& Utility::Lookup32() { return kLookup32; }

std::array<uint8_t, 16> Utility::MD5Hash(std::span<const uint8_t> bytes) { return Digest<16>(EVP_md5(), bytes); }
std::array<uint8_t, 32> Utility::SHA256Hash(std::span<const uint8_t> bytes) { return Digest<32>(EVP_sha256(), bytes); }

// With AES-256 sizes the key is the first 32 Base64 characters, and the IV is the remaining 12
// characters followed by the first 4 raw digest bytes. With triple-DES sizes, 24 and 8 bytes, both
// lie inside the text. Any change to this layout changes the derived values, so data encrypted
// earlier could no longer be decrypted.
KeyAndIV Utility::Secret2KV(const SymmetricAlgorithm& algorithm, std::string_view secret) {
    auto hash = SHA256Hash(secret);
    std::string text = Base64(hash);
    std::vector<uint8_t> buffer(text.begin(), text.end());
    buffer.insert(buffer.end(), hash.begin(), hash.end());
    int keyBits = algorithm.KeySize, blockBits = algorithm.BlockSize;
    // Must come before the iterators are formed, since they would otherwise point past the buffer.
    // Negative sizes are ruled out before the casts to size_t, which would turn them into huge
    // values.
    if (keyBits < 0 || blockBits < 0 || keyBits % 8 != 0 || blockBits % 8 != 0 ||
        static_cast<size_t>(keyBits / 8) + static_cast<size_t>(blockBits / 8) > buffer.size())
        throw ArgumentException(
            "Offset and length were out of bounds for the array or count is greater than the number of elements from "
            "index to the end of the source collection.");
    auto keyEnd = buffer.begin() + keyBits / 8;
    return KeyAndIV{std::vector<uint8_t>(buffer.begin(), keyEnd), std::vector<uint8_t>(keyEnd, keyEnd + blockBits / 8)};
}

std::vector<uint8_t> Utility::AesEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                         std::span<const uint8_t> plain) {
    return AesCbc(key, iv, plain, true);
}

std::vector<uint8_t> Utility::AesDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                         std::span<const uint8_t> cipher) {
    return AesCbc(key, iv, cipher, false);
}

std::string Utility::ToBase64String(std::span<const uint8_t> bytes) { return Base64(bytes); }

// Empty text is valid and gives an empty vector, not an empty optional.
std::optional<std::vector<uint8_t>> Utility::FromBase64String(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    const auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding is counted in the last group only; an '=' anywhere else fails the alphabet
        // lookup below.
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        // Exactly one '=' must be the fourth character, so a group such as "TQ=A" is refused.
        if (pad == 1 && text[i + 2] == '=') return std::nullopt;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            // Padded positions add zero bits, which keeps the real bits aligned at the top of the
            // 24. "TQ==" gives v = 0x4D0000 and only its first byte is stored.
            const int d = k >= 4 - static_cast<size_t>(pad) ? 0 : value(text[i + k]);
            if (d < 0) return std::nullopt;
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

std::string Utility::ToHexString(std::span<const uint8_t> bytes) {
    std::string out(bytes.size() * 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        uint32_t v = kLookup32[bytes[i]];
        out[2 * i] = static_cast<char>(v & 0xFFFF);
        out[2 * i + 1] = static_cast<char>(v >> 16);
    }
    return out;
}

std::string Utility::ToHexString(std::span<const uint8_t> bytes, int beginIndex, int length) {
    if (beginIndex < 0)
        throw ArgumentOutOfRangeException("Index was out of range. Must be non-negative.", "beginIndex");
    if (length < 0) throw ArgumentOutOfRangeException("Length cannot be less than zero.", "length");
    // Both bounds are clamped to the data: with 10 bytes, index 8 and length 5 cover the last 2
    // bytes, and an index past the end gives an empty text. Subtracting begin from the size avoids
    // a sum that could overflow.
    size_t begin = std::min(static_cast<size_t>(beginIndex), bytes.size());
    size_t count = std::min(static_cast<size_t>(length), bytes.size() - begin);
    return ToHexString(bytes.subspan(begin, count));
}

int Utility::ParseNybble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw ArgumentException("Invalid nybble: " + std::string(1, c), "c");
}

std::vector<uint8_t> Utility::HexStringToByteArray(std::string_view hex) {
    // Parity is taken over UTF-16 units, not UTF-8 bytes, so this error and the one for a bad
    // character are told apart by the text's character length.
    if (Text::Utf16Length(hex) % 2 != 0) throw ArgumentException("Input must have even number of characters");
    std::vector<uint8_t> out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size();) {
        int digits[2];
        // Takes two characters per byte without an end check. That holds because ASCII characters
        // are one unit each, so an even length leaves a second one, and any other character throws
        // at once.
        for (int& d : digits) {
            size_t at = i;
            char32_t cp = Text::NextCodePoint(hex, i);
            // A character outside ASCII is named whole in the error, not by its first byte.
            if (cp >= 0x80) throw ArgumentException("Invalid nybble: " + std::string(hex.substr(at, i - at)), "c");
            d = ParseNybble(static_cast<char>(cp));
        }
        out.push_back(static_cast<uint8_t>(digits[0] << 4 | digits[1]));
    }
    return out;
}

// Works in unsigned arithmetic because signed overflow is undefined, then returns to signed before
// dividing so that negative steps truncate toward zero. From 10 to 0 at t = 250 the product is
// -2500, the quotient -2 and the result 8. From 0 to 3000000 at t = 1000 the product wraps to
// -1294967296 and the result is -1294967.
int32_t Utility::Lerp1000(int32_t a, int32_t b, int32_t t) {
    uint32_t product = (static_cast<uint32_t>(b) - static_cast<uint32_t>(a)) * static_cast<uint32_t>(t);
    int32_t quotient = static_cast<int32_t>(product) / 1000;
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(quotient));
}

// The 64-bit product leaves more room: 0 to 3000000 at t = 1000 gives 3000000 here, so switching a
// caller between the overloads can change its results.
int64_t Utility::Lerp1000(int64_t a, int64_t b, int64_t t) {
    uint64_t product = (static_cast<uint64_t>(b) - static_cast<uint64_t>(a)) * static_cast<uint64_t>(t);
    int64_t quotient = static_cast<int64_t>(product) / 1000;
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(quotient));
}

int32_t Utility::Rate(int32_t value, int32_t rate) {
    // The branch looks at value alone, whatever the rate. 500000 at rate 5000 wraps to -1794967296
    // and gives -1794967, while 600000 at the same rate takes the 64-bit path and gives 3000000.
    if (value >= -524288 && value <= 524287) {
        uint32_t product = static_cast<uint32_t>(value) * static_cast<uint32_t>(rate);
        return static_cast<int32_t>(product) / 1000;
    }
    int64_t quotient = static_cast<int64_t>(value) * rate / 1000;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(quotient)));
}

std::vector<std::string> Utility::SeparateStringByWidth(std::string_view input, int goalWidth) {
    std::vector<std::string> pieces;
    std::string piece;
    int width = 0;
    for (size_t i = 0; i < input.size();) {
        size_t at = i;
        char32_t cp = Text::NextCodePoint(input, i);
        int w = cp < 128 ? 1 : cp > 0xFFFF ? 4 : 2;
        // The piece is closed before the character that would overflow it. With a goal of 3, two
        // ASCII letters, a two-column character and another letter split after the second letter,
        // as 2 + 2 exceeds 3.
        if (width + w > goalWidth) {
            pieces.push_back(std::move(piece));
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            piece.clear();
            width = 0;
        }
        piece.append(input.substr(at, i - at));
        width += w;
    }
    pieces.push_back(std::move(piece));
    return pieces;
}

std::string Utility::ToHumanReadableDataSize(int64_t byteCount) {
    // Zero is answered first because its logarithm is minus infinity.
    if (byteCount == 0) return std::string("0").append(DataSizeUnit[0]);
    // The magnitude in unsigned arithmetic, so the most negative count has one too.
    uint64_t magnitude = byteCount < 0 ? 0 - static_cast<uint64_t>(byteCount) : static_cast<uint64_t>(byteCount);
    double m = static_cast<double>(magnitude);
    // 1536 gives about 1.06, so power 1 and 1.5 KB. The largest magnitude, 2^63, gives 6.3 and so
    // the last unit, EB.
    int power = static_cast<int>(std::floor(std::log(m) / std::log(1024.0)));
    if (power < 0) power = 0;
    if (power >= static_cast<int>(DataSizeUnit.size())) power = static_cast<int>(DataSizeUnit.size()) - 1;
    double scaled = m / std::pow(1024.0, power);
    // Rounding follows the choice of unit, so 1048575 bytes read 1024 KB, not 1 MB. A tie goes to
    // the even digit under the default rounding mode: 1280 bytes are 1.25 KB and read 1.2 KB.
    double value = std::nearbyint(scaled * 10.0) / 10.0;
    if (byteCount < 0) value = -value;
    return Text::FormatValue(value) + std::string(DataSizeUnit[static_cast<size_t>(power)]);
}

std::string Utility::MakeValidFileName(std::string_view name) {
    auto invalid = [](char c) { return c == '\0' || c == '/'; };
    // Where the final run of dots starts ("$" also matches before one final line feed).
    size_t end = name.size();
    if (end > 0 && name[end - 1] == '\n') --end;
    size_t dots = end;
    while (dots > 0 && name[dots - 1] == '.') --dots;
    bool trailingDots = dots < end;
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        // Looks whether the invalid characters from here run right up to the final dots; if so,
        // both become one "_". "a//.." gives "a_", while "a/b.." gives "a_b_". Past the dots the
        // test is off, so the run is replaced once.
        if (trailingDots && i <= dots) {
            size_t j = i;
            while (j < dots && invalid(name[j])) ++j;
            if (j == dots) {
                out.push_back('_');
                // Resumes at end, not at the end of the name, so a final line feed is kept:
                // "a..\n" becomes "a_\n".
                i = end;
                continue;
            }
        }
        if (invalid(name[i])) {
            while (i < name.size() && invalid(name[i])) ++i;
            out.push_back('_');
            continue;
        }
        out.push_back(name[i++]);
    }
    return out;
}

// A short read does not end the copy; just the n bytes read are written, so stale buffer content
// is not passed on.
void Utility::CopyTo(Stream& src, Stream& dest) {
    uint8_t buffer[4096];
    while (size_t n = src.Read(buffer)) dest.Write(std::span<const uint8_t>(buffer, n));
}

}  // namespace Velmo::Utilities
