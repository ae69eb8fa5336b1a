// One window's entry on the back-key stack. Removing it takes out exactly that entry wherever it
// stands, so a window never pops an entry another window pushed. A copy (a window copied from its
// asset) starts without an entry.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

class EscapeEntry {
public:
    EscapeEntry() = default;
    EscapeEntry(const EscapeEntry&) {}
    EscapeEntry& operator=(const EscapeEntry&) { return *this; }
    ~EscapeEntry() { Remove(); }

    // Pushes the action on top, taking this entry's earlier place away first.
    void Push(std::function<void()> action) {
        Remove();
        EscapeManager* escape = UIHost::EscapeStack();
        if (!escape) return;
        m_Tag = std::make_shared<int>(0);
        escape->ActionStack.push_back(Owned{m_Tag, std::move(action)});
        m_Stack = escape;
    }
    void Remove() {
        if (!m_Tag) return;
        EscapeManager* escape = UIHost::EscapeStack();
        if (escape && escape == m_Stack) {
            auto& stack = escape->ActionStack;
            stack.erase(std::remove_if(stack.begin(), stack.end(),
                                       [this](const std::function<void()>& e) {
                                           const Owned* owned = e.target<Owned>();
                                           return owned && owned->Tag == m_Tag;
                                       }),
                        stack.end());
        }
        m_Tag.reset();
        m_Stack = nullptr;
    }
    bool Pushed() const { return m_Tag != nullptr; }

private:
    struct Owned {
        std::shared_ptr<int> Tag;
        std::function<void()> Action;
        void operator()() const {
            if (Action) Action();
        }
    };
    std::shared_ptr<int> m_Tag;
    const EscapeManager* m_Stack = nullptr;
};
