// Small shared operations: digests, hex text, the key and IV derivation and the AES cipher of the
// optional payload and snapshot encryption, clamps, integer interpolation, splitting text by
// display width, file-name cleaning and data-size texts.
#pragma once

#include <array>
#include <optional>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo {
class Stream;
}

namespace Velmo::Utilities {

// A cipher operation failed: wrong key or padding of the data, or the cipher library refused.
class CryptographicException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The current key and block sizes, in bits, of a symmetric block cipher.
struct SymmetricAlgorithm {
    int KeySize = 256;
    int BlockSize = 128;

    static constexpr SymmetricAlgorithm Aes256() { return {256, 128}; }
    static constexpr SymmetricAlgorithm TripleDES() { return {192, 64}; }
};

struct KeyAndIV {
    std::vector<uint8_t> Key;
    std::vector<uint8_t> IV;
};

class Utility {
public:
    // Each byte's two upper-case hex digits as UTF-16 units: the first in the low 16 bits.
    static const std::array<uint32_t, 256>& Lookup32();
    static constexpr std::array<std::string_view, 7> DataSizeUnit = {" B", " KB", " MB", " GB", " TB", " PB", " EB"};

    // Key = the first KeySize/8 bytes, IV = the next BlockSize/8 bytes of: the Base64 text of
    // SHA-256(secret) (44 ASCII characters) followed by that digest (32 bytes). Throws
    // ArgumentException when the sizes together exceed those 76 bytes or are not whole bytes.
    static KeyAndIV Secret2KV(const SymmetricAlgorithm& algorithm, std::string_view secret);

    // AES-256-CBC with PKCS#7 padding. The key is 32 bytes and the IV 16 (else ArgumentException).
    // Decrypt throws CryptographicException "Padding is invalid and cannot be removed." for data
    // that is not a whole number of blocks or whose padding is wrong.
    static std::vector<uint8_t> AesEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                           std::span<const uint8_t> plain);
    static std::vector<uint8_t> AesDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                           std::span<const uint8_t> cipher);

    static std::array<uint8_t, 16> MD5Hash(std::span<const uint8_t> bytes);
    static std::array<uint8_t, 32> SHA256Hash(std::span<const uint8_t> bytes);
    static std::array<uint8_t, 16> MD5Hash(std::string_view text) {
        return MD5Hash(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    static std::array<uint8_t, 32> SHA256Hash(std::string_view text) {
        return SHA256Hash(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    // MD5 of the text's UTF-8 bytes (or of the bytes) as 32 upper-case hex digits.
    static std::string CalcMD5String(std::string_view text) { return ToHexString(MD5Hash(text)); }
    static std::string CalcMD5String(std::span<const uint8_t> bytes) { return ToHexString(MD5Hash(bytes)); }

    // Standard Base64 with padding.
    static std::string ToBase64String(std::span<const uint8_t> bytes);
    // Nothing for text that is not padded standard Base64 (length, alphabet, padding).
    static std::optional<std::vector<uint8_t>> FromBase64String(std::string_view text);

    // Two upper-case hex digits per byte, no separators.
    static std::string ToHexString(std::span<const uint8_t> bytes);
    // The bytes from beginIndex, at most length of them. Throws ArgumentOutOfRangeException for a
    // negative index or length.
    static std::string ToHexString(std::span<const uint8_t> bytes, int beginIndex, int length);
    // One byte per two digits, first digit high, either case. Throws ArgumentException "Input must
    // have even number of characters" or "Invalid nybble: " followed by the offending character.
    static std::vector<uint8_t> HexStringToByteArray(std::string_view hex);
    static int ParseNybble(char c);

    static int Clamp(int x, int min, int max) { return x < min ? min : x > max ? max : x; }
    static float Clamp(float x, float min, float max) { return x < min ? min : x > max ? max : x; }
    static int16_t ClampShort(int16_t x, int16_t min, int16_t max) { return x < min ? min : x > max ? max : x; }
    static int64_t ClampLong(int64_t x, int64_t min, int64_t max) { return x < min ? min : x > max ? max : x; }

    // (b - a) * t + a, each step rounded to float.
    static float Lerp(float a, float b, float t) {
        float d = b - a;
        float p = d * t;
        return p + a;
    }
    // a + (b - a) * t / 1000 in the argument width: the difference and product wrap around as
    // the system's unchecked arithmetic does, the division truncates toward zero.
    static int32_t Lerp1000(int32_t a, int32_t b, int32_t t);
    static int64_t Lerp1000(int64_t a, int64_t b, int64_t t);
    // value * rate / 1000 truncated toward zero. For value in [-524288, 524287] the product is
    // formed in 32 bits and wraps; otherwise in 64 bits, and the quotient keeps its low 32 bits.
    static int32_t Rate(int32_t value, int32_t rate);

    // Pieces of at most goalWidth columns: characters below 128 take one column, all others two
    // (a character outside the BMP, two UTF-16 units, takes four and is never split). An empty
    // input gives one empty piece; a first character wider than goalWidth gives an empty piece
    // before it.
    static std::vector<std::string> SeparateStringByWidth(std::string_view input, int goalWidth);

    // "0 B", "1023 B", "1.5 KB", "-2 KB", "4.8 MB": the value in units of 1024 rounded to one
    // decimal (ties to even), in the shortest invariant number form.
    static std::string ToHumanReadableDataSize(int64_t byteCount);

    // Replaces by one "_" each run of dots ending the name, with any invalid characters right
    // before it, and each other run of invalid characters. Invalid in a file name here: NUL and
    // "/".
    static std::string MakeValidFileName(std::string_view name);

    // Copies src to dest in blocks of 4096 bytes until a read returns 0.
    static void CopyTo(Stream& src, Stream& dest);
};

}  // namespace Velmo::Utilities
