/*
 * Cuts written bytes into separately compressed chunks on an inner stream, or reads such chunks
 * back as one continuous byte sequence. The mode fixed at construction decides the direction, and
 * both directions share the same two arrays. When writing, m_Buffer collects a block until
 * FlushCurrentChunk encodes it through m_Scratch; when reading, AcquireNextChunk fills m_Buffer
 * and the read methods drain it. A writer must call Flush or Dispose to push out the last partial
 * block.
 */
#include "core/LZ4/LZ4Stream.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/LZ4/LZ4Codec.h"
#include "core/System/Errors.h"

namespace Velmo::LZ4 {
namespace {

[[noreturn]] void NotSupported(const char* operation) {
    throw NotSupportedException(std::string("Operation '") + operation + "' is not supported");
}

[[noreturn]] void UnexpectedEnd() { throw EndOfStreamException("Unexpected end of stream"); }

}  // namespace

// Even a zero or negative block size becomes 16, so the cast to size_t is sound. The read ceiling
// is raised to the block size, letting a stream read what one with the same settings wrote: a
// block size of 0x200000 lifts the default ceiling to 0x200000. This relies on m_BlockSize being
// declared before m_MaxChunkLength.
LZ4Stream::LZ4Stream(Stream& inner, LZ4StreamMode mode, LZ4StreamFlags flags, int blockSize, size_t maxChunkLength)
    : m_Inner(inner), m_Mode(mode), m_HighCompression(HasFlag(flags, LZ4StreamFlags::HighCompression)),
      m_InteractiveRead(HasFlag(flags, LZ4StreamFlags::InteractiveRead)),
      m_IsolateInnerStream(HasFlag(flags, LZ4StreamFlags::IsolateInnerStream)),
      m_BlockSize(std::max(blockSize, MinBlockSize)),
      m_MaxChunkLength(std::max(maxChunkLength, static_cast<size_t>(m_BlockSize))) {}

LZ4Stream::LZ4Stream(Stream& inner, LZ4StreamMode mode, bool highCompression, int blockSize, bool interactiveRead)
    : LZ4Stream(inner, mode,
                (highCompression ? LZ4StreamFlags::HighCompression : LZ4StreamFlags::None) |
                    (interactiveRead ? LZ4StreamFlags::InteractiveRead : LZ4StreamFlags::None),
                blockSize) {}

// Callers test the mode first, so reading from a closed compressing stream reports the unsupported
// operation, not the closed stream.
void LZ4Stream::CheckOpen() const {
    if (m_Disposed) throw InvalidOperationException("Cannot access a closed Stream.");
}

// Seven bits per byte, lowest group first, with the top bit set while more follow: 300 is written
// as AC 02. The loop body runs before the test so that 0 still yields one byte, and ten bytes hold
// any 64-bit value.
void LZ4Stream::WriteVarInt(uint64_t value) {
    uint8_t bytes[10];
    size_t n = 0;
    do {
        uint8_t b = value & 0x7F;
        value >>= 7;
        bytes[n++] = static_cast<uint8_t>(b | (value != 0 ? 0x80 : 0));
    } while (value != 0);
    m_Inner.Write(std::span<const uint8_t>(bytes, n));
}

// Reverses WriteVarInt: AC 02 gives 44 + (2 << 7) = 300. Running out of data is a normal end just
// before the first byte, and then only if endAllowed is set; with false the result always holds a
// value.
std::optional<uint64_t> LZ4Stream::ReadVarInt(bool endAllowed) {
    uint64_t result = 0;
    for (int shift = 0;; shift += 7) {
        int b = m_Inner.ReadByte();
        if (b < 0) {
            if (shift == 0 && endAllowed) return std::nullopt;
            UnexpectedEnd();
        }
        uint64_t group = static_cast<uint64_t>(b & 0x7F);
        // The tenth byte may carry only the 64th bit.
        if (shift == 63 && group > 1)
            throw FormatException("LZ4 chunk header holds a variable-length integer over 64 bits");
        result |= group << shift;
        if ((b & 0x80) == 0) return result;
        // A continuation bit on the tenth byte would push the next shift to 70, beyond the width
        // of the type.
        if (shift == 63) throw FormatException("LZ4 chunk header holds a variable-length integer over 64 bits");
    }
}

// Callers ensure that at least one byte is pending. Scratch is offered at exactly the data's
// length, so an encoding that would grow the data fails and the bytes go out unchanged, without a
// stored-length field.
void LZ4Stream::FlushCurrentChunk() {
    size_t n = m_BufferLength;
    if (m_Scratch.size() < n) m_Scratch.resize(n);
    std::span<const uint8_t> data(m_Buffer.data(), n);
    std::span<uint8_t> scratch(m_Scratch.data(), n);
    int encoded = m_HighCompression ? LZ4Codec::EncodeHC(data, scratch) : LZ4Codec::EncodeFast(data, scratch);
    bool compressed = encoded > 0 && static_cast<size_t>(encoded) < n;
    uint64_t flags = (compressed ? Compressed : None) | (m_HighCompression ? HighCompression : None);
    WriteVarInt(flags);
    WriteVarInt(n);
    if (compressed) {
        WriteVarInt(static_cast<uint64_t>(encoded));
        m_Inner.Write(std::span<const uint8_t>(m_Scratch.data(), static_cast<size_t>(encoded)));
    } else {
        m_Inner.Write(data);
    }
    m_BufferLength = 0;
}

// Returns true only with at least one byte ready, which ReadByte depends on; empty chunks are
// skipped by looping. False means the inner stream ended exactly between two chunks.
bool LZ4Stream::AcquireNextChunk() {
    for (;;) {
        std::optional<uint64_t> flags = ReadVarInt(true);
        if (!flags) return false;
        bool compressed = (*flags & Compressed) != 0;
        uint64_t original = *ReadVarInt(false);
        uint64_t stored = compressed ? *ReadVarInt(false) : original;
        // Together with the ceiling below, this bounds both array sizes before either is
        // allocated.
        if (stored > original) UnexpectedEnd();
        if (original > m_MaxChunkLength)
            throw FormatException("LZ4 chunk of " + std::to_string(original) + " bytes exceeds the limit of " +
                                  std::to_string(m_MaxChunkLength) + " bytes");
        size_t length = static_cast<size_t>(original);
        if (compressed) {
            size_t storedLength = static_cast<size_t>(stored);
            if (m_Scratch.size() < storedLength) m_Scratch.resize(storedLength);
            if (m_Inner.ReadFully(std::span(m_Scratch.data(), storedLength)) != storedLength) UnexpectedEnd();
            // Applies to compressed chunks only, after their stored bytes have been consumed:
            // flags of 5 throw here, while a plain chunk's extra bits are ignored.
            if (*flags > 3) throw NotSupportedException("Chunks with multiple passes are not supported.");
            if (length == 0) continue;
            if (m_Buffer.size() < length) m_Buffer.resize(length);
            LZ4Codec::Decode(std::span<const uint8_t>(m_Scratch.data(), storedLength),
                             std::span(m_Buffer.data(), length));
        } else {
            if (m_Buffer.size() < length) m_Buffer.resize(length);
            if (m_Inner.ReadFully(std::span(m_Buffer.data(), length)) != length) UnexpectedEnd();
            if (length == 0) continue;
        }
        // Set last, so after an error the previous, used-up positions remain and no partly filled
        // data is handed out.
        m_BufferLength = length;
        m_BufferOffset = 0;
        return true;
    }
}

// Returns 0 at the end of the data. With 16-byte chunks, a request for 20 bytes takes 16 and then
// 4, leaving 12 for the next call; in interactive mode it returns after the first 16.
size_t LZ4Stream::Read(std::span<uint8_t> buffer) {
    if (!CanRead()) NotSupported("Read");
    CheckOpen();
    size_t total = 0;
    while (total < buffer.size()) {
        if (m_BufferOffset >= m_BufferLength && !AcquireNextChunk()) break;
        size_t n = std::min(buffer.size() - total, m_BufferLength - m_BufferOffset);
        std::memcpy(buffer.data() + total, m_Buffer.data() + m_BufferOffset, n);
        m_BufferOffset += n;
        total += n;
        if (m_InteractiveRead) break;
    }
    return total;
}

int LZ4Stream::ReadByte() {
    if (!CanRead()) NotSupported("Read");
    CheckOpen();
    if (m_BufferOffset >= m_BufferLength && !AcquireNextChunk()) return -1;
    return m_Buffer[m_BufferOffset++];
}

// With a block size of 16, writing 40 bytes sends two chunks and keeps 8 pending, while writing 32
// sends one and keeps a full block of 16.
void LZ4Stream::Write(std::span<const uint8_t> buffer) {
    if (!CanWrite()) NotSupported("Write");
    CheckOpen();
    if (buffer.empty()) return;
    if (m_Buffer.empty()) m_Buffer.resize(static_cast<size_t>(m_BlockSize));
    size_t block = static_cast<size_t>(m_BlockSize);
    while (!buffer.empty()) {
        // A full block goes out only when more bytes arrive, so Flush never writes an empty chunk.
        if (m_BufferLength == block) FlushCurrentChunk();
        size_t n = std::min(buffer.size(), block - m_BufferLength);
        std::memcpy(m_Buffer.data() + m_BufferLength, buffer.data(), n);
        m_BufferLength += n;
        buffer = buffer.subspan(n);
    }
}

void LZ4Stream::WriteByte(uint8_t value) { Write(std::span<const uint8_t>(&value, 1)); }

// Ends the current chunk early, so frequent flushing gives small chunks that compress less well.
// Does nothing when reading or after disposal.
void LZ4Stream::Flush() {
    if (!CanWrite() || m_Disposed) return;
    if (m_BufferLength > 0) FlushCurrentChunk();
    m_Inner.Flush();
}

void LZ4Stream::SetPosition(int64_t) { NotSupported("SetPosition"); }
int64_t LZ4Stream::Seek(int64_t, SeekOrigin) { NotSupported("Seek"); }
void LZ4Stream::SetLength(int64_t) { NotSupported("SetLength"); }

// The flag is set before the last write so that, if that write throws, the destructor's call
// returns at once and does not try again. The inner stream is held by reference and must still
// exist when this runs.
void LZ4Stream::Dispose() {
    if (m_Disposed) return;
    m_Disposed = true;
    if (CanWrite() && m_BufferLength > 0) FlushCurrentChunk();
    if (!m_IsolateInnerStream) m_Inner.Dispose();
}

}  // namespace Velmo::LZ4
