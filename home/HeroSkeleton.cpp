/*
 * Plays one named animation at a time: update() adds up frame time until the animation's length is
 * reached, then starts the next queued one, repeats a looping one, or leaves a finished one
 * current.
 */
#include "home/HeroSkeleton.h"

#include <utility>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

void HeroSkeleton::SetAnimation(std::string name, bool loop) {
    m_Queue.clear();
    Begin({std::move(name), loop});
}

void HeroSkeleton::AddAnimation(std::string name, bool loop) {
    if (m_Current.Name.empty()) {
        Begin({std::move(name), loop});
        return;
    }
    m_Queue.push_back({std::move(name), loop});
}

float HeroSkeleton::LengthOf(const std::string& name) const {
    const auto it = Lengths.find(name);
    // A listed length of zero or less also gets the default, so an end is never reached without
    // time passing.
    return it == Lengths.end() || it->second <= 0.0f ? DefaultSecs : it->second;
}

void HeroSkeleton::Begin(Entry entry) {
    m_Current = std::move(entry);
    m_Time = 0.0f;
}

void HeroSkeleton::update() {
    if (m_Current.Name.empty()) return;
    const Velmo::Engine::Scene* scene = sceneObject().scene();
    m_Time += scene ? scene->time().deltaTime : 0.0f;
    // One animation's end per frame is enough at frame steps shorter than any animation.
    const float length = LengthOf(m_Current.Name);
    if (m_Time < length) return;
    if (!m_Queue.empty()) {
        Entry next = std::move(m_Queue.front());
        m_Queue.pop_front();
        Begin(std::move(next));
    } else if (m_Current.Loop) {
        // Carries the overshoot into the next loop: with length 2.0, time 2.1 becomes 0.1.
        m_Time -= length;
    }
}
