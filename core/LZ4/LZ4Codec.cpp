/*
 * Packs a byte range into one self-describing LZ4 frame and unpacks it again. Wrap clamps the
 * range, tries to encode it into a scratch array, and writes an eight-byte header followed by the
 * encoded bytes, or by the input itself when encoding saves nothing. Unwrap first has CheckFrame
 * validate the header against the buffer and the caller's limit, and just then sizes the output
 * and runs Decode. No state is kept between calls, and a failed unwrap leaves the caller's array
 * empty.
 */
#include "core/LZ4/LZ4Codec.h"

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <limits>
#include <cstring>
#include <memory>
#include <string>

#include "core/System/Errors.h"

namespace Velmo::LZ4 {
namespace {

constexpr const char* kCorruptBlock = "LZ4 block is corrupted, or invalid length has been given.";

// Built from single bytes, so neither the host's byte order nor the alignment of p matters: 2C 01
// 00 00 reads as 300. A set top bit gives a negative value, which CheckFrame rejects.
int32_t ReadInt32(const uint8_t* p) {
    uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
                 static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int32_t>(v);
}

void WriteInt32(uint8_t* p, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

}  // namespace

// LZ4 returns 0 when the result does not fit in the output, which Wrap takes as "store the input
// unchanged". Sizes are narrowed to int, so neither span may exceed the int range.
int LZ4Codec::EncodeFast(std::span<const uint8_t> input, std::span<uint8_t> output) {
    int n = LZ4_compress_default(reinterpret_cast<const char*>(input.data()), reinterpret_cast<char*>(output.data()),
                                 static_cast<int>(input.size()), static_cast<int>(output.size()));
    return n > 0 ? n : 0;
}

int LZ4Codec::EncodeHC(std::span<const uint8_t> input, std::span<uint8_t> output) {
    int n = LZ4_compress_HC(reinterpret_cast<const char*>(input.data()), reinterpret_cast<char*>(output.data()),
                            static_cast<int>(input.size()), static_cast<int>(output.size()), LZ4HC_CLEVEL_DEFAULT);
    return n > 0 ? n : 0;
}

// LZ4 returns a negative number for a malformed block, and a smaller count when the block ends
// early. Both are errors here: a block that yields 90 bytes for a 100-byte output throws, because
// the caller would otherwise see 10 bytes that were not decoded.
void LZ4Codec::Decode(std::span<const uint8_t> input, std::span<uint8_t> output) {
    int n = LZ4_decompress_safe(reinterpret_cast<const char*>(input.data()), reinterpret_cast<char*>(output.data()),
                                static_cast<int>(input.size()), static_cast<int>(output.size()));
    if (n < 0 || static_cast<size_t>(n) != output.size()) throw ArgumentException(kCorruptBlock);
}

ByteArray LZ4Codec::Wrap(std::span<const uint8_t> buffer, int offset, int length, bool highCompression) {
    constexpr const char* kInvalidLength = "inputBuffer size of inputLength is invalid";
    // An offset equal to the buffer size passes and gives an empty frame. The check must precede
    // the subtraction below, which would wrap around for a larger offset. With 10 bytes, offset 4
    // and the default length, n becomes 6.
    if (offset < 0 || length < 0 || static_cast<size_t>(offset) > buffer.size())
        throw ArgumentException(kInvalidLength);
    // length is an int, so the clamped count always fits the frame's 32-bit fields.
    size_t n = std::min(static_cast<size_t>(length), buffer.size() - static_cast<size_t>(offset));
    auto input = buffer.subspan(static_cast<size_t>(offset), n);

    // Eight zero bytes are a complete frame with both lengths 0, which Unwrap turns back into an
    // empty array.
    if (n == 0) return ByteArray(WRAP_LENGTH, 0);
    // A scratch of exactly the input length: only an encoding that shrinks the data fits. Neither
    // it nor the result is zero-filled first.
    std::unique_ptr<uint8_t[]> scratch(new uint8_t[n]);
    int encoded =
        highCompression ? EncodeHC(input, std::span(scratch.get(), n)) : EncodeFast(input, std::span(scratch.get(), n));
    // The encoding must be strictly smaller, since the reader tells the two forms apart by stored
    // < raw alone. A 100-byte input that encoded to 100 bytes would be read back as plain data.
    bool compressed = encoded > 0 && static_cast<size_t>(encoded) < n;
    const uint8_t* stored = compressed ? scratch.get() : input.data();
    size_t storedLength = compressed ? static_cast<size_t>(encoded) : n;
    uint8_t header[WRAP_LENGTH];
    WriteInt32(header + WRAP_OFFSET_0, static_cast<int32_t>(n));
    WriteInt32(header + WRAP_OFFSET_4, static_cast<int32_t>(storedLength));
    ByteArray out;
    out.reserve(WRAP_LENGTH + storedLength);
    out.insert(out.end(), header, header + WRAP_LENGTH);
    out.insert(out.end(), stored, stored + storedLength);
    return out;
}

namespace {

// The frame's header read and checked: its stored bytes and raw length.
struct CheckedFrame {
    std::span<const uint8_t> Stored;
    int32_t RawLength = 0;
};

// Rejects a bad header before anything is allocated from its numbers. The expansion test
// multiplies in 64 bits so it cannot overflow: 4 stored bytes allow a raw length of up to 1020.
// The returned span points into buffer, so it is valid just as long as that memory is.
CheckedFrame CheckFrame(std::span<const uint8_t> buffer, int offset, int32_t maxLength) {
    if (offset < 0 || static_cast<size_t>(offset) > buffer.size() ||
        buffer.size() - static_cast<size_t>(offset) < static_cast<size_t>(LZ4Codec::WRAP_LENGTH))
        throw ArgumentException("inputBuffer size is invalid");
    const uint8_t* header = buffer.data() + offset;
    int32_t rawLength = ReadInt32(header + LZ4Codec::WRAP_OFFSET_0);
    int32_t storedLength = ReadInt32(header + LZ4Codec::WRAP_OFFSET_4);
    size_t remaining = buffer.size() - static_cast<size_t>(offset) - LZ4Codec::WRAP_LENGTH;
    // A negative raw length has to stop here, because it would pass the stored >= raw test below
    // and be taken for plain data.
    if (rawLength < 0 || storedLength < 0 || static_cast<size_t>(storedLength) > remaining)
        throw ArgumentException("inputBuffer size is invalid or has been corrupted");
    const std::span<const uint8_t> stored(header + LZ4Codec::WRAP_OFFSET_8, static_cast<size_t>(storedLength));
    // Plain data: the stored length replaces the header's raw length, so Unwrap copies all stored
    // bytes. maxLength is not applied, as the result cannot be larger than the buffer already
    // held.
    if (storedLength >= rawLength) return {stored, storedLength};

    // Check the raw length before allocating it: it must be reachable from the stored bytes and
    // within the caller's limit.
    if (static_cast<int64_t>(rawLength) > static_cast<int64_t>(storedLength) * LZ4Codec::MaxExpansionRatio)
        throw ArgumentException(kCorruptBlock);
    if (rawLength > maxLength)
        throw ArgumentException("LZ4 frame raw length of " + std::to_string(rawLength) +
                                " bytes exceeds the limit of " + std::to_string(maxLength) + " bytes");
    return {stored, rawLength};
}

}  // namespace

ByteArray LZ4Codec::Unwrap(std::span<const uint8_t> buffer, int offset, int32_t maxLength) {
    ByteArray out;
    Unwrap(buffer, out, offset, maxLength);
    return out;
}

// The buffer must not view the storage of out, because the frame's bytes are still read from it
// after out is resized or assigned.
void LZ4Codec::Unwrap(std::span<const uint8_t> buffer, ByteArray& out, int offset, int32_t maxLength) {
    CheckedFrame frame;
    try {
        frame = CheckFrame(buffer, offset, maxLength);
    } catch (...) {
        out.clear();
        throw;
    }
    // An empty frame also takes this path (0 >= 0), which empties the array.
    if (frame.Stored.size() >= static_cast<size_t>(frame.RawLength)) {
        out.assign(frame.Stored.begin(), frame.Stored.end());
        return;
    }
    // Resizing fills only the bytes the array did not hold yet; the decoder then writes every
    // byte or throws.
    out.resize(static_cast<size_t>(frame.RawLength));
    try {
        Decode(frame.Stored, out);
    } catch (...) {
        out.clear();
        throw;
    }
}

}  // namespace Velmo::LZ4
