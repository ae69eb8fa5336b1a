// The input of the object encoding: a bounds-checked reader over a byte span. Every read checks
// what remains first and throws EndOfStreamException instead of reading past the end; lengths and
// counts taken from the input are checked against what remains before anything is allocated.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "core/System/Decimal.h"
#include "core/System/Errors.h"

namespace Velmo::Serialization {

class BinaryReader {
public:
    // Records nested deeper than this are refused, so that hostile input cannot exhaust the stack.
    static constexpr int MaxDepth = 256;

    explicit BinaryReader(std::span<const uint8_t> data) : m_Data(data) {}

    size_t Position() const { return m_Position; }
    size_t Length() const { return m_Data.size(); }
    size_t Remaining() const { return m_Data.size() - m_Position; }

    // Throws EndOfStreamException unless `count` bytes remain.
    void Require(size_t count) const {
        if (count > Remaining()) throw EndOfStreamException();
    }
    // Throws EndOfStreamException unless `count` elements of at least `minSize` bytes each can remain.
    void RequireElements(uint64_t count, size_t minSize) const {
        if (count > Remaining() / minSize) throw EndOfStreamException();
    }

    std::span<const uint8_t> ReadBytes(size_t count) {
        Require(count);
        auto s = m_Data.subspan(m_Position, count);
        m_Position += count;
        return s;
    }
    void ReadBytes(void* out, size_t count) {
        Require(count);
        if (count) std::memcpy(out, m_Data.data() + m_Position, count);
        m_Position += count;
    }

    uint8_t ReadByte() {
        Require(1);
        return m_Data[m_Position++];
    }
    int8_t ReadSByte() { return static_cast<int8_t>(ReadByte()); }
    bool ReadBoolean() { return ReadByte() != 0; }
    int16_t ReadInt16() { return ReadLittleEndian<int16_t>(); }
    uint16_t ReadUInt16() { return ReadLittleEndian<uint16_t>(); }
    int32_t ReadInt32() { return ReadLittleEndian<int32_t>(); }
    uint32_t ReadUInt32() { return ReadLittleEndian<uint32_t>(); }
    int64_t ReadInt64() { return ReadLittleEndian<int64_t>(); }
    uint64_t ReadUInt64() { return ReadLittleEndian<uint64_t>(); }
    float ReadSingle() { return std::bit_cast<float>(ReadLittleEndian<uint32_t>()); }
    double ReadDouble() { return std::bit_cast<double>(ReadLittleEndian<uint64_t>()); }
    // One UTF-8 encoded character that fits one UTF-16 unit; malformed bytes read as U+FFFD, bytes
    // cut short by the end of the input throw EndOfStreamException.
    char16_t ReadChar();
    // Throws ArgumentException for flags that are not a valid decimal.
    Decimal ReadDecimal();
    // At most five bytes; a sixth is a FormatException.
    int32_t Read7BitEncodedInt();

    template <class T>
    T ReadLittleEndian() {
        static_assert(std::is_integral_v<T>);
        Require(sizeof(T));
        using U = std::make_unsigned_t<T>;
        U v = 0;
        const uint8_t* p = m_Data.data() + m_Position;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, p, sizeof v);
        } else {
            for (size_t i = 0; i < sizeof(T); ++i)
                v = static_cast<U>(v | static_cast<U>(static_cast<U>(p[i]) << (8 * i)));
        }
        m_Position += sizeof(T);
        return static_cast<T>(v);
    }

    // Counts one level of nesting for as long as it lives.
    class DepthGuard {
    public:
        explicit DepthGuard(BinaryReader& reader) : m_Reader(reader) {
            if (++m_Reader.m_Depth > MaxDepth) {
                --m_Reader.m_Depth;
                throw FormatException("Encoded values are nested deeper than " + std::to_string(MaxDepth) + " levels.");
            }
        }
        ~DepthGuard() { --m_Reader.m_Depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        BinaryReader& m_Reader;
    };

private:
    std::span<const uint8_t> m_Data;
    size_t m_Position = 0;
    int m_Depth = 0;
};

}  // namespace Velmo::Serialization
