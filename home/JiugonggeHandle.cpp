#include "home/JiugonggeHandle.h"

#include <span>

#include "app/GData.h"
#include "home/JiugonggeManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::JiugonggeSystem::Protocols;

JiugonggeHandle::JiugonggeHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadJiugongge>(this, &JiugonggeHandle::Handle);
}

void JiugonggeHandle::Handle(const M2C_LoadJiugongge& message) {
    GData::Get<JiugonggeManager>().LoadJiugongge(std::span(message.JiugonggeQuests.Items()),
                                                 std::span(message.JiugonggeRewards.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}
