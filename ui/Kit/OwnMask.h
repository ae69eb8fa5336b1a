// A window's own transition mask: one it raises over a change inside itself (another hero, another
// picture) and lowers once the change stands, or one its opener raised and handed over. The back
// key stays live under it, so the window may close in the middle of the change; its close (or its
// destruction) lowers the mask then, so no close leaves the screen covered for good. A copy (a
// window copied from its asset) starts with no mask.
//
//     Kit::OwnMask m_Mask;                                          // a window member
//     m_Mask.Raise(Kit::Bound(*this, [](HeroWnd& w) { w.startRoutine(w.Change()); }));
//     m_Mask.Lower();                                               // the change stands
#pragma once

#include <functional>
#include <utility>

#include "ui/UIHost.h"

namespace Kit {

class OwnMask {
public:
    OwnMask() = default;
    OwnMask(const OwnMask&) {}
    OwnMask& operator=(const OwnMask&) { return *this; }
    ~OwnMask() { Lower(); }

    // Raises the loading (or connecting) mask; `covered` runs once the screen is covered, at once
    // when a mask is up already or there is no mask to raise.
    void Raise(std::function<void()> covered, bool loading = true, bool blur = true) {
        m_Up = true;
        if (UIHost* host = UIHost::Current())
            host->IntoChangeMask(std::move(covered), loading, blur);
        else if (covered)
            covered();
    }
    // Takes over the mask that is up (the opener's), to be lowered here.
    void Adopt() { m_Up = true; }
    // Lowers the mask this window holds; nothing when it holds none.
    void Lower() {
        if (!m_Up) return;
        m_Up = false;
        UIHost::HideChangeMask();
    }
    bool Up() const { return m_Up; }

private:
    bool m_Up = false;
};

}  // namespace Kit
