// A sprite: a named picture with its native size in pixels.
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Math/Vector2.h"

namespace Velmo::Engine {

class Sprite final : public Asset {
public:
    explicit Sprite(std::string name, Vector2 nativeSize = {}) : Asset(std::move(name)), m_NativeSize(nativeSize) {}
    Vector2 nativeSize() const { return m_NativeSize; }

private:
    Vector2 m_NativeSize;
};

} // namespace Velmo::Engine
