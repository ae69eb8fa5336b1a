/*
 * Tests packing a byte array into one LZ4 frame and unpacking it again. A frame is two 32-bit
 * lengths, raw and stored, followed by the data; equal lengths mean the data was stored as is. The
 * tests go from frames written out by hand to round trips with both compressors, then to ranges
 * within a buffer, damaged frames, reused output arrays and the limit on the raw length. Frame
 * builds headers with lengths of the test's choosing, and ErrorOf turns a thrown ArgumentException
 * into its message for comparison.
 */
#include "core/LZ4/LZ4Codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "core/System/Errors.h"

namespace Velmo::LZ4 {
namespace {

using Bytes = ByteArray;

// The lengths are copied in the machine's byte order, which matches the literal frames below on a
// little-endian machine. They are not checked against data, so a test can make them disagree.
Bytes Frame(int32_t raw, int32_t stored, Bytes data) {
    Bytes out(8 + data.size());
    std::memcpy(out.data(), &raw, 4);
    std::memcpy(out.data() + 4, &stored, 4);
    std::copy(data.begin(), data.end(), out.begin() + 8);
    return out;
}

int32_t Int32At(const Bytes& b, size_t at) {
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

Bytes RandomBytes(size_t n, uint32_t seed) {
    // The standard fixes the output of mt19937 for a given seed, so the same bytes come back on
    // every run.
    std::mt19937 gen(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(gen());
    return b;
}

// The records repeat except for the index, which gives the compressor matches to find without
// making the input uniform.
Bytes Text(size_t n) {
    std::string s;
    while (s.size() < n) s += "HeroData{Index=" + std::to_string(s.size() % 97) + ",Name=\"Sword\"},";
    s.resize(n);
    return Bytes(s.begin(), s.end());
}

template <class F>
std::string ErrorOf(F&& f) {
    // Other exception types pass through and fail the test, so the type is checked along with the
    // message.
    try {
        f();
    } catch (const ArgumentException& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(LZ4CodecTest, WorkedFrames) {
    // An empty input still yields a header, with both lengths zero.
    EXPECT_EQ(LZ4Codec::Wrap(Bytes{}), Bytes(8, 0));
    EXPECT_EQ(LZ4Codec::WrapHC(Bytes{}), Bytes(8, 0));
    EXPECT_EQ(LZ4Codec::Unwrap(Bytes(8, 0)), Bytes{});

    const Bytes four = {0x11, 0x22, 0x33, 0x44};
    // Four bytes cannot be made smaller, so both lengths are 4 and the bytes follow unchanged,
    // whichever compressor is used.
    const Bytes framed = {4, 0, 0, 0, 4, 0, 0, 0, 0x11, 0x22, 0x33, 0x44};
    EXPECT_EQ(LZ4Codec::Wrap(four), framed);
    EXPECT_EQ(LZ4Codec::WrapHC(four), framed);
    EXPECT_EQ(LZ4Codec::Unwrap(framed), four);

    for (bool hc : {false, true}) {
        Bytes zeros(1000, 0);
        Bytes frame = LZ4Codec::Wrap(zeros, 0, 1000, hc);
        EXPECT_EQ(Int32At(frame, 0), 1000);
        EXPECT_LT(Int32At(frame, 4), 100);
        EXPECT_EQ(frame.size(), 8u + static_cast<size_t>(Int32At(frame, 4)));
        EXPECT_EQ(LZ4Codec::Unwrap(frame), zeros);
    }
}

TEST(LZ4CodecTest, RoundTrips) {
    // The sizes 65533 and 70000 lie on either side of 64 KiB, about the farthest an LZ4 match can
    // reach back. The random inputs take the stored path, the text and the zeros the compressed
    // one.
    const Bytes inputs[] = {Bytes{7},    RandomBytes(1000, 1),  Text(1000),
                            Text(65533), RandomBytes(70000, 2), Bytes(4 << 20, 0)};
    for (const Bytes& input : inputs) {
        for (bool hc : {false, true}) {
            Bytes frame = LZ4Codec::Wrap(input, 0, static_cast<int>(input.size()), hc);
            // Falling back to a plain copy keeps the stored length from exceeding the raw one.
            EXPECT_LE(Int32At(frame, 4), Int32At(frame, 0));
            EXPECT_EQ(LZ4Codec::Unwrap(frame), input) << input.size() << " bytes, hc " << hc;
        }
    }
}

TEST(LZ4CodecTest, OffsetAndLengthSelectTheInput) {
    Bytes text = Text(300);
    Bytes middle(text.begin() + 10, text.begin() + 210);
    EXPECT_EQ(LZ4Codec::Wrap(text, 10, 200), LZ4Codec::Wrap(middle));
    // A length past the end is clamped to what the buffer holds.
    Bytes tail(text.begin() + 250, text.end());
    EXPECT_EQ(LZ4Codec::Wrap(text, 250, 1000), LZ4Codec::Wrap(tail));
    // An offset equal to the size is a valid empty range; one step further is an error, as offset
    // 11 of a ten-byte buffer shows in the next test.
    EXPECT_EQ(LZ4Codec::Wrap(text, 300, 5), Bytes(8, 0));

    // Unwrap reads the frame at the offset and ignores what follows it.
    Bytes framed = LZ4Codec::Wrap(middle);
    Bytes padded = {9, 9, 9};
    padded.insert(padded.end(), framed.begin(), framed.end());
    padded.insert(padded.end(), {1, 2, 3});
    EXPECT_EQ(LZ4Codec::Unwrap(padded, 3), middle);
}

TEST(LZ4CodecTest, WrapRejectsBadRanges) {
    Bytes b(10, 1);
    for (auto [offset, length] : {std::pair{11, 0}, {0, -1}, {-1, 5}, {20, 20}})
        EXPECT_EQ(ErrorOf([&] { LZ4Codec::Wrap(b, offset, length); }), "inputBuffer size of inputLength is invalid")
            << offset << "," << length;
}

TEST(LZ4CodecTest, UnwrapRejectsHostileFrames) {
    Bytes zeros(1000, 0);
    Bytes good = LZ4Codec::Wrap(zeros);
    int32_t stored = Int32At(good, 4);
    Bytes block(good.begin() + 8, good.end());
    Bytes brokenBlock = block;
    brokenBlock[0] = 0xFF;  // a token claiming more literals than follow

    // The three messages mark how far a frame gets: too few bytes for the header, lengths that are
    // negative or exceed the data, and a block that does not decode to exactly the raw length.
    const std::string invalid = "inputBuffer size is invalid";
    const std::string corrupted = "inputBuffer size is invalid or has been corrupted";
    const std::string badBlock = "LZ4 block is corrupted, or invalid length has been given.";
    // LZ4 cannot expand a block to more than 255 times its size, so stored * 255 + 1 is impossible
    // whatever the bytes say. The last case has raw 5 and stored 0; as they differ, it counts as
    // compressed and fails for lack of a block.
    struct Case {
        const char* name;
        Bytes frame;
        int offset;
        std::string message;
    } cases[] = {
        {"seven bytes", Bytes(7, 0), 0, invalid},
        {"offset leaves seven bytes", Bytes(10, 0), 3, invalid},
        {"offset past the end", Bytes(8, 0), 9, invalid},
        {"negative offset", Bytes(8, 0), -1, invalid},
        {"stored one past the data", Frame(4, 5, {1, 2, 3, 4}), 0, corrupted},
        {"negative stored", Frame(4, -1, {1, 2, 3, 4}), 0, corrupted},
        {"negative raw", Frame(-1, 0, {}), 0, corrupted},
        {"negative raw with data", Frame(INT32_MIN, 4, {1, 2, 3, 4}), 0, corrupted},
        {"raw beyond what LZ4 can expand to", Frame(INT32_MAX, 1, {0}), 0, badBlock},
        {"raw just beyond 255 per stored byte", Frame(stored * 255 + 1, stored, block), 0, badBlock},
        {"raw one short", Frame(999, stored, block), 0, badBlock},
        {"raw one long", Frame(1001, stored, block), 0, badBlock},
        {"broken block", Frame(1000, stored, brokenBlock), 0, badBlock},
        {"compressed with no data", Frame(5, 0, {}), 0, badBlock},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf([&] { LZ4Codec::Unwrap(c.frame, c.offset); }), c.message) << c.name;
        // Into a caller's array: the same error, and none of an earlier frame's bytes stay behind.
        Bytes out(2000, 0xAB);
        EXPECT_EQ(ErrorOf([&] { LZ4Codec::Unwrap(c.frame, out, c.offset); }), c.message) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
    }
}

TEST(LZ4CodecTest, UnwrapIntoAReusedArrayHoldsExactlyEachFrame) {
    // Frames larger, smaller and stored as is, decoded one after another into the same array.
    const Bytes inputs[] = {Text(5000), Text(300), RandomBytes(700, 3), Text(5000), Bytes{}, Text(64)};
    // Kept from one round to the next, so bytes left from the 5000-byte text would show up after
    // the 300-byte one.
    Bytes out;
    for (const Bytes& input : inputs) {
        LZ4Codec::Unwrap(LZ4Codec::Wrap(input), out);
        EXPECT_EQ(out, input) << input.size() << " bytes";
    }
}

TEST(LZ4CodecTest, UnwrapHonoursTheConfiguredMaximum) {
    Bytes zeros(1000, 0);
    Bytes frame = LZ4Codec::Wrap(zeros);
    // The limit is inclusive: 1000 bytes pass at 1000 and fail at 999.
    EXPECT_EQ(LZ4Codec::Unwrap(frame, 0, 1000), zeros);
    EXPECT_EQ(ErrorOf([&] { LZ4Codec::Unwrap(frame, 0, 999); }),
              "LZ4 frame raw length of 1000 bytes exceeds the limit of 999 bytes");
    // A stored copy is bounded by the input itself, so the limit concerns decoding only.
    Bytes four = LZ4Codec::Wrap(Bytes{1, 2, 3, 4});
    EXPECT_EQ(LZ4Codec::Unwrap(four, 0, 1).size(), 4u);
}

}  // namespace
}  // namespace Velmo::LZ4
