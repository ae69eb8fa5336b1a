/*
 * Gathers the components below an object that report their own start and builds from them a
 * condition for a routine to wait on.
 */
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"

#include <utility>
#include <vector>

#include "engine/Scene/Object.h"
#include "ui/Extensions/IWaitableStarter.h"

using namespace Velmo::Engine;

std::optional<WaitUntil> ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(const SceneObject& object,
                                                                                      const Component* self) {
    // The Ref tells whether the component still exists; the raw starter pointer may be used only
    // after that check.
    std::vector<std::pair<Ref<Component>, const IWaitableStarter*>> starters;
    bool any = false;
    for (Component* c : object.getComponentsInChildren<Component>(false)) {
        const auto* starter = dynamic_cast<const IWaitableStarter*>(c);
        if (!starter) continue;
        // Set before self is left out: when self is the only starter, the list stays empty and the
        // condition holds at once instead of the result being none.
        any = true;
        if (c != self) starters.emplace_back(Ref<Component>(c), starter);
    }
    if (!any) return std::nullopt;
    return WaitUntil{[starters = std::move(starters)] {
        for (const auto& [ref, starter] : starters)
            if (ref && !starter->Started()) return false;
        return true;
    }};
}
