// Input of the current frame: the back key, the primary pointer and the touches. Tests and the
// hand (Hand.h) script it before a step; the per-frame flags hold for exactly that step.
#pragma once

#include "engine/Math/Vector2.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Velmo::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement during this frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // --- scripting -------------------------------------------------------------------------
    void releaseBackKey() { m_BackKeyReleased = true; }
    void pressPointer(Vector2 position) {
        m_PointerPosition = position;
        m_PointerHeld = true;
        m_PointerDown = true;
    }
    void movePointer(Vector2 position) { m_PointerPosition = position; }
    void releasePointer() {
        m_PointerHeld = false;
        m_PointerUp = true;
    }
    // A finger on the screen at `position`: it begins, or moves when it is already down.
    void putTouch(int fingerId, Vector2 position) {
        Touch* t = find(fingerId);
        if (!t) {
            m_Touches.push_back({fingerId, position, {}, TouchPhase::Began});
            return;
        }
        if (t->position == position) return;
        t->deltaPosition = t->deltaPosition + (position - t->position);
        t->position = position;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
    // The finger leaves: it reads as ended for this frame, then it is gone.
    void liftTouch(int fingerId) {
        if (Touch* t = find(fingerId)) t->phase = TouchPhase::Ended;
    }

    // --- reading ---------------------------------------------------------------------------
    // The back key was released during this frame.
    bool backKeyReleased() const { return m_BackKeyReleased; }
    bool pointerDown() const { return m_PointerDown; }
    bool pointerUp() const { return m_PointerUp; }
    bool pointerHeld() const { return m_PointerHeld; }
    Vector2 pointerPosition() const { return m_PointerPosition; }
    // With multi-touch off the device reports only the first finger.
    std::size_t touchCount() const {
        return multiTouchEnabled ? m_Touches.size() : std::min<std::size_t>(m_Touches.size(), 1);
    }
    const Touch& touch(std::size_t index) const { return m_Touches.at(index); }

    bool multiTouchEnabled = true;

    // Called by the frame loop after each step.
    void endFrame() {
        m_BackKeyReleased = false;
        m_PointerDown = false;
        m_PointerUp = false;
        std::erase_if(m_Touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
        for (Touch& t : m_Touches) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = {};
        }
    }

private:
    Touch* find(int fingerId) {
        auto it =
            std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
        return it == m_Touches.end() ? nullptr : &*it;
    }

    bool m_BackKeyReleased = false;
    bool m_PointerDown = false;
    bool m_PointerUp = false;
    bool m_PointerHeld = false;
    Vector2 m_PointerPosition;
    std::vector<Touch> m_Touches;
};

}  // namespace Velmo::Engine
