// Drives a scene's frame loop with chosen frame lengths, so that tests and tools control time
// exactly instead of reading a wall clock.
#pragma once

#include "engine/Scene/Scene.h"

#include <functional>

namespace Velmo::Engine {

class ScriptedClock {
public:
    explicit ScriptedClock(Scene& scene, float frameDelta = 1.0f / 30.0f) : m_Scene(scene), m_FrameDelta(frameDelta) {}

    float frameDelta() const { return m_FrameDelta; }
    void setFrameDelta(float delta) { m_FrameDelta = delta; }

    // Steps `count` frames of the clock's frame length.
    void frames(int count) {
        for (int i = 0; i < count; ++i) m_Scene.step(m_FrameDelta);
    }
    // Steps whole frames covering `seconds` of real time; a last shorter frame makes it exact.
    void advance(float seconds) {
        while (seconds > 0.0f) {
            const float d = seconds < m_FrameDelta ? seconds : m_FrameDelta;
            m_Scene.step(d);
            seconds -= d;
        }
    }
    // Steps frames until the condition holds; false when `maxFrames` ran out first.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            m_Scene.step(m_FrameDelta);
        }
        return condition();
    }

private:
    Scene& m_Scene;
    float m_FrameDelta;
};

}  // namespace Velmo::Engine
