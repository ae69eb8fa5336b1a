// The chunk stream: cuts a byte stream into blocks of at most the block size and LZ4-compresses
// each. A chunk is: flags varint, uncompressed length varint, stored length varint (compressed
// chunks only), data. No header, no end marker: the data ends where the inner stream ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/System/Stream.h"

namespace Velmo::LZ4 {

enum class LZ4StreamMode : uint8_t { Compress = 0, Decompress = 1 };

enum class LZ4StreamFlags : uint32_t { None = 0, InteractiveRead = 1, HighCompression = 2, IsolateInnerStream = 4 };

constexpr LZ4StreamFlags operator|(LZ4StreamFlags a, LZ4StreamFlags b) {
    return static_cast<LZ4StreamFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(LZ4StreamFlags value, LZ4StreamFlags flag) {
    return (static_cast<uint32_t>(value) & static_cast<uint32_t>(flag)) != 0;
}

class LZ4Stream : public Stream {
public:
    enum ChunkFlags : uint64_t { None = 0, Compressed = 1, HighCompression = 2, Passes = 28 };

    static constexpr int MinBlockSize = 16;
    static constexpr int DefaultBlockSize = 0x100000;
    // Default ceiling on one chunk's uncompressed length when reading (the snapshot's block size);
    // the effective ceiling is never below the stream's own block size.
    static constexpr size_t DefaultMaxChunkLength = 0x100000;

    // Errors: reading in compress mode or writing in decompress mode, seeking, setting the position
    // or the length throw NotSupportedException "Operation '<name>' is not supported". Reading
    // throws EndOfStreamException "Unexpected end of stream" when the data ends inside a chunk,
    // NotSupportedException "Chunks with multiple passes are not supported." for a compressed chunk
    // with flags above 3, FormatException for a chunk longer than the ceiling or an over-long
    // varint, and ArgumentException for a corrupt block.
    LZ4Stream(Stream& inner, LZ4StreamMode mode, LZ4StreamFlags flags = LZ4StreamFlags::None,
              int blockSize = DefaultBlockSize, size_t maxChunkLength = DefaultMaxChunkLength);
    // The switches as separate arguments; the inner stream is always disposed with this one.
    LZ4Stream(Stream& inner, LZ4StreamMode mode, bool highCompression, int blockSize = DefaultBlockSize,
              bool interactiveRead = false);
    // Disposes (flushing the pending chunk). Call Dispose() first to handle a failing inner stream:
    // an error escaping the destructor ends the program.
    ~LZ4Stream() override { Dispose(); }

    bool CanRead() const override { return m_Mode == LZ4StreamMode::Decompress; }
    bool CanWrite() const override { return m_Mode == LZ4StreamMode::Compress; }
    bool CanSeek() const override { return false; }

    // Fills the request unless the data ends; with InteractiveRead returns after the first copy.
    size_t Read(std::span<uint8_t> buffer) override;
    int ReadByte() override;
    void Write(std::span<const uint8_t> buffer) override;
    void WriteByte(uint8_t value) override;
    // Writes out the pending chunk, then flushes the inner stream.
    void Flush() override;

    int64_t Length() const override { return -1; }
    int64_t Position() const override { return -1; }
    void SetPosition(int64_t position) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    void SetLength(int64_t length) override;

    // Flushes, then disposes the inner stream unless IsolateInnerStream is set.
    void Dispose() override;

    int BlockSize() const { return m_BlockSize; }

private:
    void FlushCurrentChunk();
    bool AcquireNextChunk();
    std::optional<uint64_t> ReadVarInt(bool endAllowed);
    void WriteVarInt(uint64_t value);
    void CheckOpen() const;

    Stream& m_Inner;
    LZ4StreamMode m_Mode;
    bool m_HighCompression;
    bool m_InteractiveRead;
    bool m_IsolateInnerStream;
    int m_BlockSize;
    size_t m_MaxChunkLength;
    bool m_Disposed = false;

    std::vector<uint8_t> m_Buffer;
    size_t m_BufferLength = 0;  // bytes held (reading) or written so far (writing)
    size_t m_BufferOffset = 0;  // next byte to hand out (reading)
    std::vector<uint8_t> m_Scratch;
};

}  // namespace Velmo::LZ4
