/*
 * Encodes the forms that need more than a plain copy, and passes each finished byte or group to
 * the header's bounds-checked writes.
 */
#include "core/Serialization/BinaryWriter.h"

namespace Velmo::Serialization {

void BinaryWriter::Write(char16_t v) {
    uint32_t c = v;
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    if (c < 0x80) {
        Write(static_cast<uint8_t>(c));
    } else if (c < 0x800) {
        // U+00E9 splits into 0x03 and 0x29 and goes out as C3 A9.
        uint8_t b[2] = {static_cast<uint8_t>(0xC0 | (c >> 6)), static_cast<uint8_t>(0x80 | (c & 0x3F))};
        WriteBytes(b, 2);
    } else {
        uint8_t b[3] = {static_cast<uint8_t>(0xE0 | (c >> 12)), static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)),
                        static_cast<uint8_t>(0x80 | (c & 0x3F))};
        WriteBytes(b, 3);
    }
}

void BinaryWriter::Write(const Decimal& v) {
    Write(v.Lo);
    Write(v.Mid);
    Write(v.Hi);
    Write(v.Flags);
}

void BinaryWriter::Write7BitEncodedInt(uint32_t v) {
    while (v >= 0x80) {
        // The cast keeps the low byte, so 300 goes out as AC, then 02.
        Write(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    Write(static_cast<uint8_t>(v));
}

}  // namespace Velmo::Serialization
