// The back-key stack: every shown window pushes its close action and pops it when it hides. Each
// frame a released back key runs the top action without popping it; while the tutorial overlay
// is up it asks instead, once at a time, whether to quit.
#pragma once

#include <functional>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

class AlertYesNoWnd;

class EscapeManager : public Velmo::Engine::Component {
public:
    static constexpr uint32_t QuitTextId = 2067;

    // The latest entry is at the back.
    std::vector<std::function<void()>> ActionStack;
    // While set the back key is ignored entirely.
    bool Lock = false;
    // The quit box while it is open.
    Velmo::Engine::Ref<AlertYesNoWnd> YesNoWnd;

    void SetEvent(std::function<void()> e) { ActionStack.push_back(std::move(e)); }
    // Pops the top entry, whoever calls it; nothing on an empty stack.
    void RemoveEvent() {
        if (!ActionStack.empty()) ActionStack.pop_back();
    }
    void ClearEvent() { ActionStack.clear(); }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(YesNoWnd);
    }

protected:
    void update() override;
};
