#include "engine/Assets/PictureHeader.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Velmo::Engine {

namespace {

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, size_t at) {
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
           (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
}

std::uint32_t BigEndian16(std::span<const std::uint8_t> bytes, size_t at) {
    return (std::uint32_t(bytes[at]) << 8) | std::uint32_t(bytes[at + 1]);
}

std::optional<PictureSize> Sized(std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t limit = std::numeric_limits<int>::max();
    if (width == 0 || height == 0 || width > limit || height > limit) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// Signature, then the first chunk, which must be the 13-byte header: width and height first.
std::optional<PictureSize> ReadPng(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 8> start{0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (bytes.size() < 24 || !std::equal(start.begin(), start.end(), bytes.begin() + 8)) return std::nullopt;
    return Sized(BigEndian32(bytes, 16), BigEndian32(bytes, 20));
}

bool IsStartOfFrame(std::uint8_t marker) {
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments after the start-of-image marker up to the first start-of-frame segment,
// which holds precision, height and width.
std::optional<PictureSize> ReadJpeg(std::span<const std::uint8_t> bytes) {
    size_t at = 2;
    while (at < bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) return std::nullopt;
        const std::uint8_t marker = bytes[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;           // no length follows
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the scan
        if (bytes.size() - at < 2) return std::nullopt;
        const std::uint32_t length = BigEndian16(bytes, at);
        if (length < 2 || length > bytes.size() - at) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            if (length < 7) return std::nullopt;
            return Sized(BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 3));
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 8> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= png.size() && std::equal(png.begin(), png.end(), bytes.begin())) return ReadPng(bytes);
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return ReadJpeg(bytes);
    return std::nullopt;
}

}  // namespace Velmo::Engine
