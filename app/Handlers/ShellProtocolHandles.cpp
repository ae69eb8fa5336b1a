#include "app/Handlers/ShellProtocolHandles.h"

#include <memory>

#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Handlers/CoinProtocolHandle.h"
#include "app/Handlers/ContinueProtocolHandler.h"
#include "app/Handlers/HeroProtocolHandle.h"
#include "app/Handlers/FatigueProtocolHandle.h"
#include "app/Handlers/ItemProtocolHandle.h"
#include "app/Handlers/GiftBoxProtocolHandle.h"
#include "app/Handlers/ShopProtocolHandle.h"
#include "app/Handlers/LoginGiftProtocolHandle.h"
#include "app/Handlers/ExploreProtocolHandle.h"
#include "app/Handlers/StageProtocolHandle.h"
#include "app/Handlers/TimeControlProtocolHandle.h"
#include "app/Handlers/EditTeamProtocolHandle.h"
#include "app/Handlers/SupportProtocolHandle.h"
#include "app/Handlers/BattleProtocolHandle.h"
#include "app/Handlers/FriendProtocolHandle.h"
#include "app/Handlers/QuestProtocolHandle.h"
#include "app/Handlers/BannerProtocolHandle.h"
#include "app/Handlers/IAPProtocolHandle.h"
#include "app/Handlers/VIPProtocolHandle.h"
#include "app/Handlers/JiugonggeHandle.h"
#include "app/Handlers/VItemProtocolHandler.h"
#include "app/Network/Network.h"

namespace {

template <class H>
void Add(int order) {
    Network::AddProtocolHandle(order, [](Network::Router& router) { return std::make_shared<H>(router); });
}

}  // namespace

void AddShellProtocolHandles() {
    Add<CharacterProtocolHandle>(2);
    Add<HeroProtocolHandle>(3);
    Add<FatigueProtocolHandle>(4);
    Add<ItemProtocolHandle>(5);
    Add<GiftBoxProtocolHandle>(6);
    Add<CoinProtocolHandle>(7);
    Add<ShopProtocolHandle>(8);
    Add<LoginGiftProtocolHandle>(9);
    Add<ExploreProtocolHandle>(10);
    Add<StageProtocolHandle>(11);
    Add<TimeControlProtocolHandle>(12);
    Add<EditTeamProtocolHandle>(13);
    Add<SupportProtocolHandle>(14);
    Add<BattleProtocolHandle>(15);
    Add<FriendProtocolHandle>(16);
    Add<QuestProtocolHandle>(17);
    Add<BannerProtocolHandle>(19);
    Add<IAPProtocolHandle>(20);
    Add<ContinueProtocolHandler>(21);
    Add<JiugonggeHandle>(22);
    Add<VItemProtocolHandler>(23);
    Add<VIPProtocolHandle>(24);
}
