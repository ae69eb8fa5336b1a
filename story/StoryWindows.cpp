/*
 * Fills the app's window creator hooks with the story's windows.
 */
#include "story/StoryWindows.h"

#include "app/Screens/WindowCreators.h"
#include "story/DialogWnd.h"
#include "story/GuideManager.h"
#include "story/GuideWndOverlay.h"

void StoryWindows::Register() {
    WindowCreators::DialogWnd = &DialogWnd::Create;
    WindowCreators::GuideWnd = &GuideWndOverlay::Create;
    WindowCreators::RunDispersionGuide = [](GameCore::GuideSystem::DispersionGroup group, WindowCreators::Action close) {
        // The guide store is looked up at call time, not captured; without a GuideManager the call
        // does nothing and close is not run.
        if (auto* guide = dynamic_cast<GuideManager*>(GData::Find(StoreSlot::GuideManager)))
            guide->RunDispersionGuide(group, std::move(close));
    };
}
