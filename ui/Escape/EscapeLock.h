// A window's hold on the back key: while held, the key does nothing. It lets go when the window
// releases it or is destroyed, so a window closed mid-step never leaves the key dead for good. A
// copy (a window copied from its asset) starts without a hold.
#pragma once

#include "engine/Scene/Object.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

class EscapeLock {
public:
    EscapeLock() = default;
    EscapeLock(const EscapeLock&) {}
    EscapeLock& operator=(const EscapeLock&) { return *this; }
    ~EscapeLock() { Release(); }

    // Holds the current stack; holding again changes nothing.
    void Hold() {
        if (m_Stack) return;
        EscapeManager* escape = UIHost::EscapeStack();
        if (!escape) return;
        ++escape->m_Locks;
        m_Stack = escape;
    }
    void Release() {
        if (EscapeManager* escape = m_Stack.get()) --escape->m_Locks;
        m_Stack = nullptr;
    }
    void Set(bool hold) { hold ? Hold() : Release(); }
    bool Held() const { return static_cast<bool>(m_Stack); }

private:
    Velmo::Engine::Ref<EscapeManager> m_Stack;
};
