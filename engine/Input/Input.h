// Input of the current frame: the back key and the primary pointer. Tests script it before a
// step; the per-frame flags hold for exactly that step.
#pragma once

#include "engine/Math/Vector2.h"

namespace Velmo::Engine {

class Input {
public:
    // --- scripting -------------------------------------------------------------------------
    void releaseBackKey() { m_BackKeyReleased = true; }
    void pressPointer(Vector2 position)
    {
        m_PointerPosition = position;
        m_PointerHeld = true;
        m_PointerDown = true;
    }
    void movePointer(Vector2 position) { m_PointerPosition = position; }
    void releasePointer()
    {
        m_PointerHeld = false;
        m_PointerUp = true;
    }

    // --- reading ---------------------------------------------------------------------------
    // The back key was released during this frame.
    bool backKeyReleased() const { return m_BackKeyReleased; }
    bool pointerDown() const { return m_PointerDown; }
    bool pointerUp() const { return m_PointerUp; }
    bool pointerHeld() const { return m_PointerHeld; }
    Vector2 pointerPosition() const { return m_PointerPosition; }

    bool multiTouchEnabled = true;

    // Called by the frame loop after each step.
    void endFrame()
    {
        m_BackKeyReleased = false;
        m_PointerDown = false;
        m_PointerUp = false;
    }

private:
    bool m_BackKeyReleased = false;
    bool m_PointerDown = false;
    bool m_PointerUp = false;
    bool m_PointerHeld = false;
    Vector2 m_PointerPosition;
};

} // namespace Velmo::Engine
