// Picture sizes from PNG and JPEG headers, and the bytes that are no picture.
#include "engine/Assets/PictureHeader.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace Velmo::Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte by byte: GCC 12 at -O3 reports a false array bound on inserting a short list into a vector.
void Append(Bytes& b, std::initializer_list<std::uint8_t> more) {
    for (std::uint8_t x : more) b.push_back(x);
}

// Lays out the PNG signature, the chunk length 13, the chunk type, then width and height high byte
// first: 320 (0x140) becomes 00 00 01 40. Width fills bytes 16 to 19 and height 20 to 23, so the
// case cut to 22 bytes keeps half a height. The checksum is left out.
Bytes Png(std::uint32_t width, std::uint32_t height, std::string chunk = "IHDR") {
    Bytes b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    for (char ch : chunk) b.push_back(static_cast<std::uint8_t>(ch));
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
    Append(b, {8, 6, 0, 0, 0});
    return b;
}

// Segment lengths count their own two bytes: 6 covers the length and "JFIF", and 0x0B the whole
// frame header. The frame stores height before width, the reverse of the parameters.
Bytes Jpeg(std::uint8_t frameMarker, std::uint16_t width, std::uint16_t height, bool withApp0 = true) {
    Bytes b{0xFF, 0xD8};
    if (withApp0) Append(b, {0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'});
    // 0xC4 lies numerically among the frame markers, so a reader that accepted 0xC0 to 0xCF as a
    // range would take a size from here.
    Append(b, {0xFF, 0xC4, 0x00, 0x03, 0x00});  // a table segment, not a frame
    // The second 0xFF is a fill byte, which may precede a marker and must be skipped.
    Append(b, {0xFF, 0xFF, frameMarker, 0x00, 0x0B, 0x08, std::uint8_t(height >> 8), std::uint8_t(height),
               std::uint8_t(width >> 8), std::uint8_t(width), 0x01, 0x01, 0x11, 0x00});
    Append(b, {0xFF, 0xD9});
    return b;
}

Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

TEST(PictureHeaderTest, ReadsTheSizeOrRefusesWhatIsNoPicture) {
    const Bytes html{'<', 'h', 't', 'm', 'l', '>'};
    Bytes scanFirst{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
    // The segment claims 0x1000 (4096) bytes, but one byte follows its length.
    Bytes overlong{0xFF, 0xD8, 0xFF, 0xE0, 0x10, 0x00, 'J'};
    Bytes noMarker{0xFF, 0xD8, 0x12, 0x34};
    struct Case {
        const char* what;
        Bytes bytes;
        int width;  // 0: no picture
        int height;
    };
    const Case cases[] = {
        {"png", Png(320, 180), 320, 180},
        {"png cut before its height", Cut(Png(320, 180), 22), 0, 0},
        {"png with zero width", Png(0, 180), 0, 0},
        {"png width beyond int", Png(0x80000000u, 1), 0, 0},
        {"png whose first chunk is not the header", Png(320, 180, "IDAT"), 0, 0},
        {"baseline jpeg", Jpeg(0xC0, 640, 480), 640, 480},
        {"progressive jpeg without app segment", Jpeg(0xC2, 17, 9, false), 17, 9},
        {"jpeg cut inside its frame", Cut(Jpeg(0xC0, 640, 480), 20), 0, 0},
        {"jpeg whose scan comes before a frame", scanFirst, 0, 0},
        {"jpeg whose segment runs past the end", overlong, 0, 0},
        {"jpeg with garbage between segments", noMarker, 0, 0},
        {"jpeg with zero height", Jpeg(0xC1, 10, 0), 0, 0},
        {"an error page", html, 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = ReadPictureSize(c.bytes);
        if (c.width == 0) {
            EXPECT_FALSE(size.has_value());
            continue;
        }
        // ASSERT leaves the test here, since reading an empty result below would be undefined.
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
}

}  // namespace
}  // namespace Velmo::Engine
