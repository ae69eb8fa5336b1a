#include "equipment/ItemProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "equipment/ItemManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::ItemSystem::Protocols;

ItemProtocolHandle::ItemProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadItem>(this, &ItemProtocolHandle::Handle);
}

void ItemProtocolHandle::Handle(const M2C_LoadItem& message) {
    GData::Get<ItemManager>().LoadItem(std::span(message.Items.Items()), std::span(message.CombineRecords.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}
