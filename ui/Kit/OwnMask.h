// A window's own transition mask: one it raises over a change inside itself (another hero, another
// picture) and lowers once the change stands, or one its opener raised and handed over. The back
// key stays live under it, so the window may close in the middle of the change; its close (or its
// destruction) lowers the mask then, so no close leaves the screen covered for good. A window
// lowers only the mask it holds: once that mask has gone (its opener took it away), a mask another
// window raised since is left up. A copy (a window copied from its asset) starts with no mask.
//
//     Kit::OwnMask m_Mask;                                          // a window member
//     m_Mask.Raise(Kit::Bound(*this, [](HeroWnd& w) { w.startRoutine(w.Change()); }));
//     m_Mask.Lower();                                               // the change stands
#pragma once

#include <cstdint>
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

    // Raises the loading (or connecting) mask, or joins the one that is up; `covered` runs once
    // the screen is covered, at once when a mask is up already or there is no mask to raise.
    void Raise(std::function<void()> covered, bool loading = true, bool blur = true) {
        UIHost* host = UIHost::Current();
        if (!host) {
            if (covered) covered();
            return;
        }
        // Held before the raise: `covered` runs within it when a mask is up already (or none can
        // be shown), and a change that ends there lowers the mask it joined.
        m_Held = Shown(*host);
        const std::uint64_t lowers = m_Lowers;
        host->IntoChangeMask(std::move(covered), loading, blur);
        // A mask this raise brought up is the one held, unless the change has ended meanwhile.
        if (m_Lowers == lowers) m_Held = Shown(*host);
    }
    // Takes over the mask that is up now (the opener's), to be lowered here; nothing when none is.
    void Adopt() {
        if (UIHost* host = UIHost::Current())
            if (const std::uint64_t shown = Shown(*host); shown != None) m_Held = shown;
    }
    // Lowers the mask this window holds while it still covers the screen; nothing when it holds none.
    void Lower() {
        ++m_Lowers;
        const std::uint64_t held = std::exchange(m_Held, None);
        UIHost* host = UIHost::Current();
        if (held == None || !host) return;
        if (held == Untold || Shown(*host) == held) host->OutChangeMask();
    }
    bool Up() const { return m_Held != None; }

private:
    static constexpr std::uint64_t None = 0;
    // A host that does not tell masks apart: the window lowers whatever it raised or adopted.
    static constexpr std::uint64_t Untold = UINT64_MAX;

    static std::uint64_t Shown(const UIHost& host) { return host.ChangeMaskId().value_or(Untold); }

    // The mask this window holds: its id, None, or Untold.
    std::uint64_t m_Held = None;
    // Lowerings so far, to tell a change that ended within its raise.
    std::uint64_t m_Lowers = 0;
};

}  // namespace Kit
