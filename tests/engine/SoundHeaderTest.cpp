// Sound lengths from MP3 frame headers, and the bytes that are no sound.
#include "engine/Assets/SoundHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace Velmo::Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A silent frame of `size` bytes after its four header bytes.
Bytes Frame(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, size_t size) {
    Bytes b(size, 0);
    b[0] = 0xFF;
    b[1] = b1;
    b[2] = b2;
    b[3] = b3;
    return b;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// MPEG 1 layer III, no CRC: 32 kbit/s at 32 kHz is 144 bytes; 128 kbit/s at 44.1 kHz is 417
// bytes, 418 padded. MPEG 2 at 8 kbit/s and 22.05 kHz is 26 bytes.
const Bytes Small = Frame(0xFB, 0x18, 0xC0, 144);
const Bytes Cd = Frame(0xFB, 0x90, 0x00, 417);
const Bytes CdPadded = Frame(0xFB, 0x92, 0x00, 418);
const Bytes Mpeg2 = Frame(0xF3, 0x10, 0xC0, 26);

Bytes Id3(size_t size, bool footer = false) {
    const std::uint8_t header[] = {'I',
                                   'D',
                                   '3',
                                   4,
                                   0,
                                   static_cast<std::uint8_t>(footer ? 0x10 : 0),
                                   0,
                                   0,
                                   static_cast<std::uint8_t>(size >> 7),
                                   static_cast<std::uint8_t>(size & 0x7F)};
    // Sized first, then written: GCC 12 at -O3 misreads a resize after a braced start as out of bounds.
    Bytes b(sizeof header + size + (footer ? 10 : 0), 0);
    std::copy(std::begin(header), std::end(header), b.begin());
    return b;
}

Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

TEST(SoundHeaderTest, ReadsTheLengthOfWholeFramesOrRefusesWhatIsNoSound) {
    Bytes id3v1{'T', 'A', 'G'};
    id3v1.resize(128, 0);
    struct Case {
        const char* what;
        Bytes bytes;
        double seconds;  // 0: no sound
    };
    const Case cases[] = {
        {"one frame", Small, 1152.0 / 32000},
        {"frames with and without padding", Join({Cd, CdPadded, Cd}), 3 * 1152.0 / 44100},
        {"mpeg 2 frames", Join({Mpeg2, Mpeg2}), 2 * 576.0 / 22050},
        {"after an id3v2 tag", Join({Id3(300), Small}), 1152.0 / 32000},
        {"after an id3v2 tag with a footer", Join({Id3(5, true), Small, Small}), 2 * 1152.0 / 32000},
        {"up to an id3v1 tag", Join({Small, id3v1}), 1152.0 / 32000},
        {"up to a frame cut short", Join({Small, Cut(Small, 100)}), 1152.0 / 32000},
        {"up to a frame of another sample rate", Join({Small, Cd}), 1152.0 / 32000},
        {"a frame cut short", Cut(Small, 143), 0},
        {"an id3v2 tag alone", Id3(20), 0},
        {"an id3v2 tag longer than the data", Cut(Join({Id3(300), Small}), 200), 0},
        {"an id3v2 tag size that is not 7-bit", Join({Bytes{'I', 'D', '3', 4, 0, 0, 0, 0, 0x80, 0}, Small}), 0},
        {"free-format bit rate", Frame(0xFB, 0x08, 0xC0, 144), 0},
        {"layer I", Frame(0xFF, 0x18, 0xC0, 144), 0},
        {"reserved version", Frame(0xEB, 0x18, 0xC0, 144), 0},
        {"reserved sample rate", Frame(0xFB, 0x1C, 0xC0, 144), 0},
        {"reserved emphasis", Frame(0xFB, 0x18, 0xC2, 144), 0},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, 0},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto length = ReadSoundLength(c.bytes);
        if (c.seconds == 0) {
            EXPECT_FALSE(length.has_value());
            continue;
        }
        ASSERT_TRUE(length.has_value());
        EXPECT_FLOAT_EQ(*length, static_cast<float>(c.seconds));
    }
}

}  // namespace
}  // namespace Velmo::Engine
