// A picture in memory: its size and pixel format. Nothing is drawn, so no pixels are kept.
#pragma once

#include <cstdint>
#include <string>

namespace Velmo::Engine {

enum class TextureFormat { RGBA32, RGB24 };

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA32;
    bool mipmaps = false;
    // For screen captures: the frame in which the frame buffer was read.
    std::int64_t capturedFrame = -1;
};

}  // namespace Velmo::Engine
