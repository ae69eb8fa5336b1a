// An audio clip: a name and a length in seconds. Nothing is decoded or played.
#pragma once

#include "engine/Assets/Asset.h"

namespace Velmo::Engine {

class AudioClip final : public Asset {
public:
    explicit AudioClip(std::string name, float length = 0.0f) : Asset(std::move(name)), m_Length(length) {}
    float length() const { return m_Length; }

private:
    float m_Length;
};

}  // namespace Velmo::Engine
