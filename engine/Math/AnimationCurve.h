// A curve of keyframes with tangents, evaluated by cubic Hermite segments; used to shape tweens
// and animation values as interface assets author them.
#pragma once

#include <vector>

namespace Velmo::Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The straight line from (0, 0) to (1, 1) with tangents 1.
    static AnimationCurve linear01();

    // Before the first key and after the last the end values hold.
    float evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return m_Keys; }

private:
    std::vector<Keyframe> m_Keys;
};

}  // namespace Velmo::Engine
