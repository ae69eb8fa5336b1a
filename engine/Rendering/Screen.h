// The screen: its size in pixels and frame-buffer captures, which tests can count and inspect.
#pragma once

#include "engine/Assets/Texture.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Velmo::Engine {

class Screen {
public:
    int width = 1280;
    int height = 720;

    // Reads the whole frame buffer into a new texture of the screen's size.
    std::shared_ptr<Texture> capture(TextureFormat format, bool mipmaps, std::int64_t frame) {
        auto texture = std::make_shared<Texture>(Texture{"ScreenCapture", width, height, format, mipmaps, frame});
        m_Captures.push_back(texture);
        ++m_CaptureCount;
        return texture;
    }
    int captureCount() const { return m_CaptureCount; }
    // Captures somebody still holds.
    std::size_t liveCaptures() const {
        return static_cast<std::size_t>(
            std::count_if(m_Captures.begin(), m_Captures.end(), [](const auto& w) { return !w.expired(); }));
    }

private:
    int m_CaptureCount = 0;
    std::vector<std::weak_ptr<Texture>> m_Captures;
};

}  // namespace Velmo::Engine
