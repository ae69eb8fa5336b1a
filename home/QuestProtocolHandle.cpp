#include "home/QuestProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "home/QuestManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::QuestSystem::Protocols;

QuestProtocolHandle::QuestProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadQuest>(this, &QuestProtocolHandle::Handle);
}

void QuestProtocolHandle::Handle(const M2C_LoadQuest& message) {
    GData::Get<QuestManager>().LoadQuest(std::span(message.QuestDatas.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}
