#include "core/Serialization/BinaryReader.h"

namespace Velmo::Serialization {
namespace {

bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

}  // namespace

char16_t BinaryReader::ReadChar() {
    uint8_t lead = ReadByte();
    if (lead < 0x80) return lead;
    // Each malformed sequence gives one U+FFFD and consumes only its valid prefix, so the next
    // value starts where a decoder would resynchronise.
    int trail;
    uint8_t lo = 0x80, hi = 0xBF;
    uint32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        c = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        c = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return u'\uFFFD';
    }
    for (int i = 0; i < trail; ++i) {
        // A char is one value, so input ending inside it is cut short, not malformed.
        if (Remaining() == 0) throw EndOfStreamException();
        uint8_t b = m_Data[m_Position];
        if (!IsContinuation(b) || b < lo || b > hi) return u'\uFFFD';
        lo = 0x80;
        hi = 0xBF;
        ++m_Position;
        c = (c << 6) | (b & 0x3F);
    }
    // A character outside the basic plane needs two UTF-16 units and cannot be one char.
    return c > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(c);
}

Decimal BinaryReader::ReadDecimal() {
    Decimal d;
    d.Lo = ReadUInt32();
    d.Mid = ReadUInt32();
    d.Hi = ReadUInt32();
    d.Flags = ReadUInt32();
    if ((d.Flags & 0x7F00FFFFu) != 0 || d.Scale() > 28)
        throw ArgumentException(
            "Decimal byte array constructor requires an array of length four containing valid decimal bytes.");
    return d;
}

int32_t BinaryReader::Read7BitEncodedInt() {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        uint8_t b = ReadByte();
        value |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<int32_t>(value);
    }
    throw FormatException("Too many bytes in what should have been a 7 bit encoded Int32.");
}

}  // namespace Velmo::Serialization
