/*
 * Pins exact outputs of the static Utility helpers, mostly through tables of input and expected
 * result. The cases cover text and byte conversion, digests, key derivation and AES, then integer
 * arithmetic with its wrapping, and finally string formatting and stream copying. The tests share
 * no state; the later ones build on helpers checked earlier, such as the hex functions that supply
 * the AES vectors.
 */
#include "core/Utilities/Utility.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/System/Errors.h"
#include "core/System/Stream.h"

namespace Velmo::Utilities {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Returns the message of an E thrown by f. Any other exception type passes through and fails the
// test, and the fallback text matches none of the expected messages.
template <class E, class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(UtilityTest, HexText) {
    const Bytes bytes = {0x00, 0xFF, 0x10};
    EXPECT_EQ(Utility::ToHexString(bytes), "00FF10");
    EXPECT_EQ(Utility::HexStringToByteArray("00ff10"), bytes);
    EXPECT_EQ(Utility::HexStringToByteArray("00FF10"), bytes);
    EXPECT_EQ(Utility::HexStringToByteArray(""), Bytes{});
    struct {
        int begin, length;
        // A length past the end is cut to what is left, so {1, 10} gives the last two bytes, and a
        // start at or past the end gives empty text. Only a negative start throws.
        const char* expected;
    } ranges[] = {{1, 2, "FF10"}, {1, 10, "FF10"}, {3, 1, ""}, {5, 1, ""}, {0, 0, ""}};
    for (const auto& r : ranges) EXPECT_EQ(Utility::ToHexString(bytes, r.begin, r.length), r.expected);
    EXPECT_THROW(Utility::ToHexString(bytes, -1, 1), ArgumentOutOfRangeException);

    struct {
        std::string_view text;
        std::string message;
    } bad[] = {
        {"abc", "Input must have even number of characters"},
        {"0G", "Invalid nybble: G"},
        {"G0", "Invalid nybble: G"},
        {"0\xC3\xA9", "Invalid nybble: \xC3\xA9"},  // é: two characters in all, the second named whole
    };
    for (const auto& c : bad)
        EXPECT_EQ(ErrorOf<ArgumentException>([&] { Utility::HexStringToByteArray(c.text); }), c.message);

    EXPECT_EQ(Utility::ParseNybble('a'), 10);
    EXPECT_EQ(Utility::ParseNybble('F'), 15);
    EXPECT_EQ(Utility::ParseNybble('7'), 7);
    // Each entry packs two digits as 16-bit characters, the first in the low half: 0x3F holds '3'
    // below and 'F' above.
    uint32_t entry = Utility::Lookup32()[0x3F];
    EXPECT_EQ(entry & 0xFFFF, static_cast<uint32_t>('3'));
    EXPECT_EQ(entry >> 16, static_cast<uint32_t>('F'));
}

TEST(UtilityTest, Digests) {
    EXPECT_EQ(Utility::CalcMD5String(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Utility::CalcMD5String("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The cast picks the byte overload; the temporary vector lives until the end of the full
    // expression, so the span stays valid during the call.
    EXPECT_EQ(Utility::CalcMD5String(std::span<const uint8_t>(B("abc"))), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Utility::ToHexString(Utility::SHA256Hash(std::string_view("abc"))),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST(UtilityTest, Base64RoundTripsAndRefusesMalformedText) {
    for (auto [plain, text] : {std::pair{"", ""}, std::pair{"f", "Zg=="}, std::pair{"fo", "Zm8="},
                               std::pair{"foo", "Zm9v"}, std::pair{"foob", "Zm9vYg=="}}) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Utility::ToBase64String(B(plain)), text);
        EXPECT_EQ(Utility::FromBase64String(text), std::optional(B(plain)));
    }
    // In order: a length that isn't a multiple of four, too much padding, data after padding, a
    // character outside the alphabet, and a second group after the padded one.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9*", "Zg==Zg=="})
        EXPECT_EQ(Utility::FromBase64String(bad), std::nullopt) << bad;
}

TEST(UtilityTest, Secret2KVTakesKeyAndIVFromBase64TextThenDigest) {
    // SHA-256("abc") in Base64 is "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=".
    const std::string text = "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=";
    auto hash = Utility::SHA256Hash(std::string_view("abc"));

    auto aes = Utility::Secret2KV(SymmetricAlgorithm::Aes256(), "abc");
    EXPECT_EQ(aes.Key, B(text.substr(0, 32)));
    // The source is 44 Base64 characters followed by the 32 raw digest bytes. A 32-byte key leaves
    // 12 characters for the 16-byte IV, so its last 4 bytes come from the start of the digest.
    Bytes iv = B(text.substr(32, 12));
    iv.insert(iv.end(), hash.begin(), hash.begin() + 4);
    EXPECT_EQ(aes.IV, iv);

    auto des = Utility::Secret2KV(SymmetricAlgorithm::TripleDES(), "abc");
    EXPECT_EQ(des.Key, B(text.substr(0, 24)));
    EXPECT_EQ(des.IV, B(text.substr(24, 8)));

    // Sizes are in bits. 232 bits would be 29 bytes, and 48 + 29 = 77 is one more than the source
    // has, so the next call throws.
    auto all = Utility::Secret2KV({384, 224}, "abc");  // 48 + 28 = every one of the 76 bytes
    EXPECT_EQ(all.IV.back(), hash[31]);
    EXPECT_THROW(Utility::Secret2KV({384, 232}, "abc"), ArgumentException);
    EXPECT_THROW(Utility::Secret2KV({-8, 128}, "abc"), ArgumentException);
}

TEST(UtilityTest, AesRoundTripsWithPkcs7Padding) {
    auto kv = Utility::Secret2KV(SymmetricAlgorithm::Aes256(), "secret");
    for (size_t n : {0, 1, 15, 16, 17, 1000}) {
        Bytes plain(n, 0x5A);
        Bytes cipher = Utility::AesEncrypt(kv.Key, kv.IV, plain);
        // Padding is added even when the text fills its blocks: 15 bytes give 16, but 16 give 32
        // and 0 give 16.
        EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(Utility::AesDecrypt(kv.Key, kv.IV, cipher), plain) << n;
    }
    // The FIPS-197 / SP 800-38A CBC example's first block, padded with one full block.
    Bytes key = Utility::HexStringToByteArray("603DEB1015CA71BE2B73AEF0857D77811F352C073B6108D72D9810A30914DFF4");
    Bytes iv = Utility::HexStringToByteArray("000102030405060708090A0B0C0D0E0F");
    Bytes plain = Utility::HexStringToByteArray("6BC1BEE22E409F96E93D7E117393172A");
    Bytes cipher = Utility::AesEncrypt(key, iv, plain);
    EXPECT_EQ(Utility::ToHexString(std::span(cipher).first(16)), "F58C4C04D6E5F1BA779EABFB5F7BFBD6");

    const std::string padding = "Padding is invalid and cannot be removed.";
    // 31 bytes aren't whole blocks, and flipping a bit in the last block garbles the padding it
    // decrypts to. Both report the same message.
    Bytes truncated(cipher.begin(), cipher.end() - 1);
    Bytes tampered = cipher;
    tampered.back() ^= 0x01;
    for (const Bytes& bad : {truncated, tampered})
        EXPECT_EQ(ErrorOf<CryptographicException>([&] { Utility::AesDecrypt(key, iv, bad); }), padding);
    EXPECT_THROW(Utility::AesEncrypt(Bytes(16), iv, plain), ArgumentException);
    EXPECT_THROW(Utility::AesDecrypt(key, Bytes(8), cipher), ArgumentException);
}

TEST(UtilityTest, ClampsAndInterpolation) {
    EXPECT_EQ(Utility::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Utility::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Utility::Clamp(2, 0, 3), 2);
    EXPECT_EQ(Utility::Clamp(4, 5, 3), 5);  // min is tested first
    EXPECT_EQ(Utility::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Utility::ClampShort(int16_t{-300}, int16_t{-200}, int16_t{200}), -200);
    EXPECT_EQ(Utility::ClampLong(int64_t{1} << 40, 0, int64_t{1} << 33), int64_t{1} << 33);
    EXPECT_EQ(Utility::Lerp(1.0f, 3.0f, 0.25f), 1.5f);
    // The expected value repeats the same float operations in the same order, because a decimal
    // literal could differ by a rounding step.
    EXPECT_EQ(Utility::Lerp(0.1f, 0.7f, 0.3f), (0.7f - 0.1f) * 0.3f + 0.1f);

    // t counts thousandths and the division truncates toward zero: 10 to 0 at 999 gives -9990 /
    // 1000 = -9, so the result is 1.
    struct {
        int32_t a, b, t, expected;
    } lerp[] = {
        {0, 10, 999, 9},   {10, 0, 999, 1},          {0, 10, 1000, 10},
        {-10, 10, 500, 0}, {0, INT32_MAX, 1000, -1},  // (b - a) * t wraps to -1000 in 32 bits
    };
    for (const auto& c : lerp)
        EXPECT_EQ(Utility::Lerp1000(c.a, c.b, c.t), c.expected) << c.a << "," << c.b << "," << c.t;
    EXPECT_EQ(Utility::Lerp1000(int64_t{0}, int64_t{INT32_MAX}, int64_t{1000}), INT32_MAX);
    EXPECT_EQ(Utility::Lerp1000(int64_t{10}, int64_t{0}, int64_t{999}), 1);
}

TEST(UtilityTest, RateWrapsIn32BitsForSmallValues) {
    // The product is divided by 1000 and truncated toward zero, so -7 x 500 = -3500 gives -3.
    // Values from -524288 to 524287 multiply in 32 bits and may wrap. Outside that range the
    // product is 64-bit and only the quotient is narrowed.
    struct {
        int32_t value, rate, expected;
    } cases[] = {
        {1000, 1500, 1500},
        {-7, 500, -3},
        {7, -500, -3},
        {0, INT32_MAX, 0},
        {524287, 1000, 524287},
        {524287, 5000, -1673532},  // 2621435000 wraps to -1673532296
        {-524288, 5000, 1673527},  // -2621440000 wraps to 1673527296
        {524288, 5000, 2621440},   // first value formed in 64 bits
        {-524289, 5000, -2621445},
        {INT32_MAX, INT32_MAX, -760209212},  // 64-bit quotient 4611686014132420 keeps its low 32 bits
        {INT32_MIN, 1000, INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::Rate(c.value, c.rate), c.expected) << c.value << " x " << c.rate;
}

TEST(UtilityTest, SeparateStringByWidth) {
    using V = std::vector<std::string>;
    const std::string wide1 = "\xE6\x97\xA5", wide2 = "\xE6\x9C\xAC";  // two CJK characters
    const std::string pair = "\xF0\x9F\x98\x80";                       // one character outside the BMP
    // Width counts columns, not bytes: ASCII takes one and these CJK characters two. A character
    // that doesn't fit closes the current piece, even an empty one, hence the leading "" at width
    // 1. The character outside the BMP fills all four columns, so neither neighbour joins it.
    struct {
        std::string input;
        int width;
        V expected;
    } cases[] = {
        {"abcde", 2, {"ab", "cd", "e"}},           {"abcd", 2, {"ab", "cd"}},
        {wide1 + wide2, 3, {wide1, wide2}},        {wide1 + wide2, 4, {wide1 + wide2}},
        {"a" + wide1 + "b", 2, {"a", wide1, "b"}}, {"", 5, {""}},
        {wide1 + "a", 1, {"", wide1, "a"}},        {"a" + pair + "b", 4, {"a", pair, "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::SeparateStringByWidth(c.input, c.width), c.expected) << c.input;
}

TEST(UtilityTest, ToHumanReadableDataSize) {
    // The unit is chosen before rounding to one decimal, and a trailing ".0" is dropped. Hence
    // 1048575 bytes stay in KB and read "1024 KB".
    struct {
        int64_t count;
        const char* expected;
    } cases[] = {
        {0, "0 B"},
        {1, "1 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {-2048, "-2 KB"},
        {5000000, "4.8 MB"},
        {1048576, "1 MB"},
        {1024 * 1024 - 1, "1024 KB"},  // rounds up to 1024.0 in KB
        {1126, "1.1 KB"},              // 1.0996...
        {1075, "1 KB"},                // 1.0498... stays 1.0
        {int64_t{3} << 40, "3 TB"},
        {std::numeric_limits<int64_t>::max(), "8 EB"},
        {std::numeric_limits<int64_t>::min(), "-8 EB"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::ToHumanReadableDataSize(c.count), c.expected) << c.count;
}

TEST(UtilityTest, MakeValidFileName) {
    using namespace std::string_literals;
    // A run of invalid characters becomes one underscore, and so do dots at the end together with
    // invalid characters just before them: "name/.." gives "name_". Dots elsewhere stay, and a
    // final newline neither hides the dots before it nor is replaced.
    struct {
        std::string name, expected;
    } cases[] = {
        {"plain.txt", "plain.txt"},
        {"a/b", "a_b"},
        {"a//b", "a_b"},
        {"name...", "name_"},
        {"name/..", "name_"},
        {"a//b..", "a_b_"},
        {"..", "_"},
        {"a.b.c", "a.b.c"},
        {"a\0b"s, "a_b"},
        {"x.\n", "x_\n"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::MakeValidFileName(c.name), c.expected) << c.name;
}

TEST(UtilityTest, CopyToCopiesEverything) {
    Bytes data(10000);
    // The byte values repeat only every 256 positions, so a lost or shifted byte shows up in the
    // comparison.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    MemoryStream src(data), dest;
    Utility::CopyTo(src, dest);
    EXPECT_EQ(dest.Data(), data);
}

}  // namespace
}  // namespace Velmo::Utilities
