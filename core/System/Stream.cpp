/*
 * Implements the in-memory stream over one byte vector and one position shared by reads and
 * writes. The position may lie past the end: reads then return 0, and the next non-empty write
 * fills the gap.
 */
#include "core/System/Stream.h"

#include <algorithm>
#include <cstring>

#include "core/System/Errors.h"

namespace Velmo {

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
    // Also keeps the subtraction below from wrapping around.
    if (m_Position >= m_Data.size()) return 0;
    size_t n = std::min(buffer.size(), m_Data.size() - m_Position);
    std::memcpy(buffer.data(), m_Data.data() + m_Position, n);
    m_Position += n;
    return n;
}

void MemoryStream::Write(std::span<const uint8_t> buffer) {
    if (buffer.empty()) return;
    // The gap is zero-filled: length 3 and position 5 add two zero bytes first.
    if (m_Position > m_Data.size()) m_Data.resize(m_Position);
    // Overwrites what exists, then appends: 5 bytes at position 8 of 10 replace 2 and add 3.
    size_t overlap = std::min(buffer.size(), m_Data.size() - m_Position);
    if (overlap > 0) std::memcpy(m_Data.data() + m_Position, buffer.data(), overlap);  // data() may be null when empty
    m_Data.insert(m_Data.end(), buffer.begin() + static_cast<ptrdiff_t>(overlap), buffer.end());
    m_Position += buffer.size();
}

void MemoryStream::SetPosition(int64_t position) {
    if (position < 0) throw ArgumentOutOfRangeException("Non-negative number required.", "value");
    m_Position = static_cast<size_t>(position);
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
    int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position() : Length();
    int64_t target = base + offset;
    if (target < 0)
        throw ArgumentException("An attempt was made to move the position before the beginning of the stream.");
    m_Position = static_cast<size_t>(target);
    return target;
}

void MemoryStream::SetLength(int64_t length) {
    if (length < 0) throw ArgumentOutOfRangeException("Non-negative number required.", "value");
    m_Data.resize(static_cast<size_t>(length));
    // Shrinking pulls the position back to the new end.
    m_Position = std::min(m_Position, m_Data.size());
}

}  // namespace Velmo
