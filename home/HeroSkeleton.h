// The skeletal animation of an animated hero picture, as the home picture drives it: one track
// that plays a named animation once or looping, with animations queued to start when the current
// one ends (a looping one at the end of its present loop). Headless: an animation is only a name
// and a length, which the picture's asset gives; a name it does not list lasts DefaultSecs.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/Scene/Component.h"

class HeroSkeleton : public Velmo::Engine::Component {
public:
    static constexpr float DefaultSecs = 1.0f;

    // The animations' lengths in seconds, set on the asset.
    std::map<std::string, float> Lengths;

    // Replaces what plays and everything queued.
    void SetAnimation(std::string name, bool loop);
    // Starts after the current animation (at once when nothing plays).
    void AddAnimation(std::string name, bool loop);
    // The animation playing now; empty when none.
    const std::string& Current() const { return m_Current.Name; }
    size_t Queued() const { return m_Queue.size(); }

protected:
    void update() override;

private:
    struct Entry {
        std::string Name;
        bool Loop = false;
    };
    float LengthOf(const std::string& name) const;
    void Begin(Entry entry);

    Entry m_Current;
    float m_Time = 0.0f;
    std::deque<Entry> m_Queue;
};
