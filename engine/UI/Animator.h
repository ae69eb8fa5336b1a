// An animation player: named states with a length, looping or not, and key-frame events. It
// plays one state at a time and advances its normalised time (0 at the start, 1 at the end) by
// game time, or real time when `unscaledTime` is set.
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/UIEvent.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::Engine {

struct AnimationEvent {
    float normalizedTime = 0.0f;
    // The key frame's function, e.g. "CloseMask"; receivers compare it.
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;

    // A key frame at `time` (normalised) calling `function` with its text or number.
    static AnimationEvent Key(float time, std::string function, std::string text = {}) {
        return {time, std::move(function), std::move(text), 0.0f};
    }
    static AnimationEvent Key(float time, std::string function, float number) {
        return {time, std::move(function), {}, number};
    }
};

// Components on the animator's object receive its key-frame events.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void onAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

class Animator final : public Component {
public:
    std::vector<AnimatorState> states;
    float speed = 1.0f;
    bool unscaledTime = false;
    // Raised with the state's name when a state that does not loop reaches its end.
    UIEvent<const std::string&> onStateEnd;

    void addState(AnimatorState state) { states.push_back(std::move(state)); }
    // Starts a state from the given normalised time; an unknown name warns and changes nothing.
    void play(std::string_view stateName, float normalizedTime = 0.0f);
    const std::string& currentState() const { return m_Current; }
    bool isInState(std::string_view name) const { return m_Current == name; }
    float normalizedTime() const { return m_Time; }
    // A state is playing and has not reached its end.
    bool isPlaying() const { return !m_Current.empty() && !m_Ended; }

    void visitRefs(RefVisitor& v) override { v(onStateEnd); }

protected:
    void update() override;

private:
    const AnimatorState* find(std::string_view name) const;
    void fire(const AnimatorState& state, float from, float to, bool includeFrom);

    std::string m_Current;
    float m_Time = 0.0f;
    bool m_Ended = false;
    bool m_Fresh = false;
};

}  // namespace Velmo::Engine
