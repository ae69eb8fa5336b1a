/*
 * Wires the story code into the app through one call: a guide store, a protocol handler, the
 * window creators, and two factories that build a fresh dialog row object on request.
 */
#include "story/StoryFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "story/DialogRowCards.h"
#include "story/DialogRowStaging.h"
#include "story/GuideManager.h"
#include "story/GuideProtocolHandle.h"
#include "story/StoryWindows.h"

void StoryFeature::Install() {
    GData::Install<GuideManager>();
    Network::AddProtocolHandle<GuideProtocolHandle>(RoutingOrder::GuideProtocolHandle);
    StoryWindows::Register();
    DialogStaging::Factory = [] { return std::make_unique<DialogRowStaging>(); };
    DialogCards::Factory = [] { return std::make_unique<DialogRowCards>(); };
}
