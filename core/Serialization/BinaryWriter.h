// The output of the object encoding: a growable in-memory byte buffer with little-endian writes of
// the primitive forms. Capacity can be raised ahead of a value whose size is known, so that a
// value with a learned or fixed size does not grow the buffer in the middle of its bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "core/System/Decimal.h"

namespace Velmo::Serialization {

// The buffer's whole capacity is its vector's size, so that a write is a bounds check and a copy;
// the written length is tracked apart and the vector is cut to it when the bytes are taken.
class BinaryWriter {
public:
    BinaryWriter() = default;
    explicit BinaryWriter(size_t initialCapacity) { Grow(initialCapacity); }

    size_t Length() const { return m_Length; }
    size_t Capacity() const { return m_Buffer.size(); }
    // Raises the capacity to exactly `capacity` when it is smaller; never changes the bytes.
    void EnsureCapacity(size_t capacity) {
        if (m_Buffer.size() < capacity) Grow(capacity);
    }

    std::span<const uint8_t> Data() const { return std::span(m_Buffer).first(m_Length); }
    // The written bytes; the writer is empty afterwards.
    std::vector<uint8_t> TakeBytes() {
        m_Buffer.resize(m_Length);
        m_Length = 0;
        return std::move(m_Buffer);
    }

    void WriteBytes(const void* data, size_t size) {
        if (m_Buffer.size() - m_Length < size) Grow(std::max(m_Buffer.size() * 2, m_Length + size));
        if (size) std::memcpy(m_Buffer.data() + m_Length, data, size);
        m_Length += size;
    }
    void WriteBytes(std::span<const uint8_t> bytes) { WriteBytes(bytes.data(), bytes.size()); }

    void Write(uint8_t v) { WriteBytes(&v, 1); }
    void Write(int8_t v) { WriteBytes(&v, 1); }
    void Write(bool v) { Write(static_cast<uint8_t>(v ? 1 : 0)); }
    void Write(int16_t v) { WriteLittleEndian(v); }
    void Write(uint16_t v) { WriteLittleEndian(v); }
    void Write(int32_t v) { WriteLittleEndian(v); }
    void Write(uint32_t v) { WriteLittleEndian(v); }
    void Write(int64_t v) { WriteLittleEndian(v); }
    void Write(uint64_t v) { WriteLittleEndian(v); }
    void Write(float v) { WriteLittleEndian(std::bit_cast<uint32_t>(v)); }
    void Write(double v) { WriteLittleEndian(std::bit_cast<uint64_t>(v)); }
    // One UTF-16 unit as UTF-8 (1 to 3 bytes); a lone surrogate becomes U+FFFD.
    void Write(char16_t v);
    // lo, mid, hi, flags.
    void Write(const Decimal& v);
    // Seven bits per byte, least significant group first, high bit on every byte but the last.
    void Write7BitEncodedInt(uint32_t v);

    template <class T>
    void WriteLittleEndian(T v) {
        static_assert(std::is_integral_v<T>);
        if constexpr (std::endian::native == std::endian::big) v = ByteSwap(v);
        WriteBytes(&v, sizeof v);
    }

private:
    void Grow(size_t capacity) {
        std::vector<uint8_t> bigger;
        bigger.reserve(capacity);
        bigger.assign(m_Buffer.begin(), m_Buffer.begin() + static_cast<std::ptrdiff_t>(m_Length));
        bigger.resize(capacity);
        m_Buffer.swap(bigger);
    }

    template <class T>
    static T ByteSwap(T v) {
        using U = std::make_unsigned_t<T>;
        U u = static_cast<U>(v), r = 0;
        for (size_t i = 0; i < sizeof(T); ++i) r = static_cast<U>((r << 8) | ((u >> (8 * i)) & 0xFF));
        return static_cast<T>(r);
    }

    std::vector<uint8_t> m_Buffer;
    size_t m_Length = 0;
};

}  // namespace Velmo::Serialization
