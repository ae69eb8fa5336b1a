// The output of the object encoding: a growable in-memory byte buffer with little-endian writes of
// the primitive forms. Capacity can be raised ahead of a value whose size is known, so that a
// value with a learned or fixed size does not grow the buffer in the middle of its bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "core/System/Decimal.h"

namespace Velmo::Serialization {

class BinaryWriter {
public:
    BinaryWriter() = default;
    explicit BinaryWriter(size_t initialCapacity) { m_Buffer.reserve(initialCapacity); }

    size_t Length() const { return m_Buffer.size(); }
    size_t Capacity() const { return m_Buffer.capacity(); }
    // Raises the capacity to exactly `capacity` when it is smaller; never changes the bytes.
    void EnsureCapacity(size_t capacity) {
        if (m_Buffer.capacity() < capacity) m_Buffer.reserve(capacity);
    }

    std::span<const uint8_t> Data() const { return m_Buffer; }
    // The written bytes; the writer is empty afterwards.
    std::vector<uint8_t> TakeBytes() { return std::move(m_Buffer); }

    void WriteBytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        m_Buffer.insert(m_Buffer.end(), p, p + size);
    }
    void WriteBytes(std::span<const uint8_t> bytes) { WriteBytes(bytes.data(), bytes.size()); }

    void Write(uint8_t v) { m_Buffer.push_back(v); }
    void Write(int8_t v) { m_Buffer.push_back(static_cast<uint8_t>(v)); }
    void Write(bool v) { m_Buffer.push_back(v ? 1 : 0); }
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
    template <class T>
    static T ByteSwap(T v) {
        using U = std::make_unsigned_t<T>;
        U u = static_cast<U>(v), r = 0;
        for (size_t i = 0; i < sizeof(T); ++i) r = static_cast<U>((r << 8) | ((u >> (8 * i)) & 0xFF));
        return static_cast<T>(r);
    }

    std::vector<uint8_t> m_Buffer;
};

}  // namespace Velmo::Serialization
