#include "story/StoryFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "story/DialogRowCards.h"
#include "story/DialogRowStaging.h"
#include "story/DialogSceneEffects.h"
#include "story/DialogScreen.h"
#include "story/DialogWnd.h"
#include "story/GuideManager.h"
#include "story/GuideProtocolHandle.h"
#include "story/StoryWindows.h"

void StoryFeature::Install() {
    GData::Install<GuideManager>();
    Network::AddProtocolHandle<GuideProtocolHandle>(RoutingOrder::GuideProtocolHandle);
    StoryWindows::Register();
    DialogStaging::Factory = [] { return std::make_unique<DialogRowStaging>(); };
    DialogCards::Factory = [] { return std::make_unique<DialogRowCards>(); };
    // A title or narration card's scene-out plays on the screen's scene layers, as a text row's does.
    DialogRowCards::StartSceneOut = [](DialogWnd& wnd, GameCore::SceneOut type) {
        DialogScreen* screen = wnd.m_DialogScreen.get();
        if (!screen) return;
        auto* fx = screen->getComponent<DialogSceneEffects>();
        (fx ? *fx : AttachDialogSceneEffects(*screen)).SetSceneOut(type);
    };
}
