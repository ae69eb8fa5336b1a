// The size of an encoded picture, read from its header. The picture server sends PNG and JPEG
// files; nothing draws here, so the pixels themselves are never decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Velmo::Engine {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Empty when the bytes are neither a PNG nor a baseline or progressive JPEG, are cut short
// before the size, or give a zero or negative size.
std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> bytes);

}  // namespace Velmo::Engine
