// The pattern every cut-scene clip follows: the clip asset holds the parameters the timeline was
// authored with; when a player builds its graph the asset makes its behaviour and binds it to the
// controller on the player's object. A behaviour without a controller does nothing at any moment.
#pragma once

#include <cmath>
#include <memory>

#include "cutscene/TimeLineEditor.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Timeline/Playable.h"

template <class Asset>
class ClipBehaviour : public Velmo::Engine::PlayableBehaviour {
public:
    const Asset* m_Asset = nullptr;
    Velmo::Engine::Ref<TimeLineEditor> m_TimeLineEditor;

    bool Bound() const { return m_Asset && m_TimeLineEditor; }
    // Bound and enabled.
    bool Acts() const { return Bound() && m_Asset->m_Enable; }
    TimeLineEditor& E() const { return *m_TimeLineEditor; }
};

template <class Self, class Behaviour>
struct ClipAsset : Velmo::Engine::PlayableAsset {
    std::unique_ptr<Velmo::Engine::PlayableBehaviour> createPlayable(Velmo::Engine::SceneObject& owner) const override {
        auto behaviour = std::make_unique<Behaviour>();
        if (TimeLineEditor* editor = owner.getComponent<TimeLineEditor>()) {
            behaviour->m_Asset = static_cast<const Self*>(this);
            behaviour->m_TimeLineEditor = editor;
        }
        return behaviour;
    }
};

// Declares the behaviour of clip asset `Name` with its run state and the three clip moments.
#define CUTSCENE_CLIP_BEHAVIOUR(Name, State)                                                                           \
    struct Name;                                                                                                       \
    class Name##Behaviour final : public ClipBehaviour<Name> {                                                         \
    public:                                                                                                            \
        State;                                                                                                         \
        void onBehaviourPlay(const Velmo::Engine::FrameInfo& info) override;                                           \
        void prepareFrame(const Velmo::Engine::FrameInfo& info) override;                                              \
        void onBehaviourPause(const Velmo::Engine::FrameInfo& info) override;                                          \
    };

namespace ClipMath {

using Velmo::Engine::Vector3;

inline constexpr float HalfPi = 1.5707964f;

// A clip's progress: local time over length in double precision, taken as a float.
inline float Progress(const Velmo::Engine::FrameInfo& info) {
    return info.duration > 0.0 ? static_cast<float>(info.localTime / info.duration) : 1.0f;
}

// The lift of an arc of `height` that peaks at fraction `peak` of the clip: 0 at both ends.
// From t = 1 on it is 0, also for a peak at 1, where the falling half has no length.
inline float ArcLift(float t, float peak, float height) {
    if (t >= 1.0f) return 0.0f;
    const float k = t < peak ? std::sin(t / peak * HalfPi) : std::cos((t - peak) / (1.0f - peak) * HalfPi);
    return k * height;
}

inline float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// The unit vector from `anchor` to `from`; zero when they coincide.
inline Vector3 Direction(Vector3 anchor, Vector3 from) {
    const Vector3 d = from - anchor;
    const float length = d.magnitude();
    return length > 0.0f ? d / length : Vector3{};
}

// A move's target `offset` beyond an anchor, pushed `cast` along the way back towards `from`.
inline Vector3 Beyond(Vector3 anchor, Vector3 offset, float cast, Vector3 from) {
    return anchor + offset + Direction(anchor, from) * cast;
}

}  // namespace ClipMath
