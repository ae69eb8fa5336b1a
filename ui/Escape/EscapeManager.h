// The back-key stack: every shown window pushes its close action and takes it out when it hides,
// through its own EscapeEntry. Each frame a released back key runs the top action without popping
// it; while the tutorial overlay is up it asks instead, once at a time, whether to quit. While any
// EscapeLock holds the stack, the back key is ignored entirely.
#pragma once

#include <functional>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

class AlertYesNoWnd;

class EscapeManager : public Velmo::Engine::Component {
public:
    static constexpr uint32_t QuitTextId = 2067;

    // The latest entry is at the back. Entries come and go only through EscapeEntry, which takes
    // out exactly its own.
    std::vector<std::function<void()>> ActionStack;
    // The quit box while it is open.
    Velmo::Engine::Ref<AlertYesNoWnd> YesNoWnd;

    bool Locked() const { return m_Locks > 0; }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(YesNoWnd);
    }

protected:
    void update() override;

private:
    friend class EscapeEntry;
    friend class EscapeLock;
    // Locks are counted: two windows that each hold one keep the key off until both let go.
    int m_Locks = 0;
};
