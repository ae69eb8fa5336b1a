// The wrap frame: one self-describing byte array around one LZ4 block. Every message payload
// travels in it. Layout (little-endian): raw length i32, stored length i32, then the stored bytes,
// an LZ4 block when stored < raw, else the data unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Velmo::LZ4 {

using ByteArray = std::vector<uint8_t>;

class LZ4Codec {
public:
    static constexpr int WRAP_OFFSET_0 = 0;
    static constexpr int WRAP_OFFSET_4 = 4;
    static constexpr int WRAP_OFFSET_8 = 8;
    static constexpr int WRAP_LENGTH = 8;

    // An LZ4 block never decodes to more than this many bytes per stored byte.
    static constexpr int64_t MaxExpansionRatio = 255;
    // Default ceiling on a frame's raw length: far above the largest payload a 16-bit package can
    // carry (65533 stored bytes expand to at most about 16 MiB), so valid input always decodes.
    static constexpr int32_t DefaultMaxUnwrapLength = 64 * 1024 * 1024;

    static constexpr int WholeBuffer = std::numeric_limits<int>::max();

    // Frames buffer[offset, offset + length) (length clamped to what the buffer holds) with the fast
    // encoder. Throws ArgumentException "inputBuffer size of inputLength is invalid" when the offset
    // or the length is negative, or the offset lies past the end.
    static ByteArray Wrap(std::span<const uint8_t> buffer, int offset = 0, int length = WholeBuffer) {
        return Wrap(buffer, offset, length, false);
    }
    // The same with the high-compression encoder.
    static ByteArray WrapHC(std::span<const uint8_t> buffer, int offset = 0, int length = WholeBuffer) {
        return Wrap(buffer, offset, length, true);
    }
    static ByteArray Wrap(std::span<const uint8_t> buffer, int offset, int length, bool highCompression);

    // The uncompressed bytes of the frame that starts at offset; bytes after the frame are ignored.
    // Throws ArgumentException:
    //   "inputBuffer size is invalid": fewer than eight bytes after the offset;
    //   "inputBuffer size is invalid or has been corrupted": a negative length, or a stored length
    //     larger than the bytes after the header;
    //   "LZ4 block is corrupted, or invalid length has been given.": the block does not decode to
    //     exactly raw length bytes, or raw length exceeds what the stored bytes can expand to;
    //   "LZ4 frame raw length ... exceeds the limit ...": raw length above maxLength.
    static ByteArray Unwrap(std::span<const uint8_t> buffer, int offset = 0, int32_t maxLength = DefaultMaxUnwrapLength);
    // The same into the caller's array, which then holds exactly the raw bytes; a reused array
    // that is large enough is neither reallocated nor filled before decoding. The same errors,
    // after which `out` holds no frame's bytes (it is emptied).
    static void Unwrap(std::span<const uint8_t> buffer, ByteArray& out, int offset = 0,
                       int32_t maxLength = DefaultMaxUnwrapLength);

    // The three block operations the framings rely on. Encoders return the encoded length, or 0
    // when the encoding does not fit in `output`. Decode fills `output` exactly or throws.
    static int EncodeFast(std::span<const uint8_t> input, std::span<uint8_t> output);
    static int EncodeHC(std::span<const uint8_t> input, std::span<uint8_t> output);
    static void Decode(std::span<const uint8_t> input, std::span<uint8_t> output);
};

}  // namespace Velmo::LZ4
