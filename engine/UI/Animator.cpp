/*
 * Moves the current state's normalised time forward each frame and sends the key-frame events
 * lying in the stretch just covered. Receivers may call play() during delivery, so the code checks
 * afterwards that the same run of the state is still current.
 */
#include "engine/UI/Animator.h"

#include "engine/Console.h"
#include "engine/Scene/Scene.h"

#include <cmath>

namespace Velmo::Engine {

const AnimatorState* Animator::find(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::play(std::string_view stateName, float normalizedTime) {
    if (!find(stateName)) {
        Console::warning("Animator on '" + name() + "': state '" + std::string(stateName) + "' could not be found.");
        return;
    }
    m_Current = std::string(stateName);
    m_Time = normalizedTime;
    m_Ended = false;
    // Lets the next update include an event exactly at the start time. It also reveals a restart
    // of the same state, which the name alone would not show.
    m_Fresh = true;
}

void Animator::fire(const AnimatorState& state, float from, float to, bool includeFrom) {
    // Receivers may play another state: copy what is needed first.
    const auto events = state.events;
    const std::string playing = m_Current;
    for (const auto& e : events) {
        // The lower bound is normally excluded, so an event at 0.5 fires in the step from 0.4 to
        // 0.5 and not again from 0.5 to 0.6.
        const bool hit = (includeFrom ? e.normalizedTime >= from : e.normalizedTime > from) && e.normalizedTime <= to;
        if (!hit) continue;
        // Gathered before any call, so the component list is not being walked while receivers run.
        std::vector<AnimationEventReceiver*> receivers;
        for (const auto& c : sceneObject().components())
            if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()); r && c->isActiveAndEnabled())
                receivers.push_back(r);
        for (auto* r : receivers) r->onAnimationEvent(e);
        if (m_Current != playing) return;
    }
}

void Animator::update() {
    const AnimatorState* state = find(m_Current);
    if (!state || m_Ended) return;
    const Time& t = scene()->time();
    const float dt = unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
    const float from = m_Time;
    const bool includeFrom = m_Fresh;
    // Cleared before events go out; if it is set afterwards, a receiver called play().
    m_Fresh = false;
    // A state of length 2 at speed 1 gains 0.05 in a 0.1 second frame; one without length
    // completes in a single update.
    const float step = state->length > 0.0f ? dt * speed / state->length : 1.0f;
    float to = from + step;
    if (state->loop) {
        const std::string name = state->name;
        if (to <= 1.0f) {
            m_Time = to;
            fire(*state, from, to, includeFrom);
            return;
        }
        // Events up to the end of this pass, then those of the new pass crossed in this frame.
        m_Time = to - std::floor(to);
        fire(*state, from, 1.0f, includeFrom);
        if (m_Current == name && !m_Fresh) fire(*state, 0.0f, m_Time, true);
        return;
    }
    if (to >= 1.0f) to = 1.0f;
    m_Time = to;
    const std::string name = state->name;
    fire(*state, from, to, includeFrom);
    if (to >= 1.0f && m_Current == name && !m_Fresh) {
        // Set before listeners run, so a play() from one of them can clear it and keep the new
        // state running.
        m_Ended = true;
        onStateEnd.invoke(name);
    }
}

}  // namespace Velmo::Engine
