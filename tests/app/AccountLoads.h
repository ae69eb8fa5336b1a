// Every account manager's load with an empty record, as the login's load pushes leave them, so
// that the hub reports all data loaded.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/GData.h"
#include "app/Managers/BannerManager.h"
#include "app/Managers/BattleRecordManager.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Managers/DrawCardManager.h"
#include "app/Managers/EditTeamManager.h"
#include "app/Managers/ExploreManager.h"
#include "app/Managers/FatigueManager.h"
#include "app/Managers/FriendManager.h"
#include "app/Managers/GiftBoxManager.h"
#include "app/Managers/GuideManager.h"
#include "app/Managers/GuildManager.h"
#include "app/Managers/HeroManager.h"
#include "app/Managers/IAPShopManager.h"
#include "app/Managers/InviteRewardManager.h"
#include "app/Managers/ItemManager.h"
#include "app/Managers/JiugonggeManager.h"
#include "app/Managers/LoginGiftManager.h"
#include "app/Managers/QuestManager.h"
#include "app/Managers/ShopManager.h"
#include "app/Managers/StageManager.h"
#include "app/Managers/SupportManager.h"
#include "app/Managers/TimeControlManager.h"
#include "app/Managers/VIPManager.h"

namespace Velmo::Testing {

// Every manager's load, in the all-loaded order; `skip` leaves one out.
inline void LoadEveryManager(int skip = -1) {
    // The position of an entry is the number that `skip` refers to: 0 leaves out Character, 3 the
    // gift boxes, 23 the IAP shop. Keep one entry for each manager, since a second one would let a
    // skip drop only part of a load and would shift the numbers after it. Four managers (draw
    // cards, guild, banners, battle records) only have their loaded state set and receive no data.
    const std::vector<std::function<void()>> loads = {
        [] { GData::Character().LoadAccountData(std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>()); },
        [] { GData::FatigueManager().LoadFatigueData(std::make_shared<GameCore::FatigueSystem::FatigueBase::FatigueRecord>()); },
        [] { GData::ItemManager().LoadItem({}, {}); },
        [] {
            // Gifts and system gifts arrive through separate loads, so both calls share index 3
            // and a skip leaves out both together.
            GData::GiftBoxManager().LoadGift({}, {});
            GData::GiftBoxManager().LoadSystemGift({});
        },
        [] { GData::CoinManager().LoadCoinData(std::make_shared<GameCore::CoinSystem::CoinBase::CoinRecord>()); },
        [] { GData::ShopManager().LoadShop({}); },
        [] { GData::HeroManager().LoadHero({}); },
        [] { GData::DrawCardManager().IsLoad = true; },
        [] { GData::LoginGiftManager().LoadLoginGift({}); },
        [] { GData::ExploreManager().LoadExplore({}); },
        [] { GData::StageManager().LoadStage({}); },
        [] { GData::TimeControlManager().LoadTimeControl({}); },
        [] { GData::EditTeamManager().LoadEditTeam({}); },
        [] { GData::SupportManager().LoadSupportData(std::make_shared<GameCore::SupportSystem::SupportBase::SupportRecord>()); },
        [] {
            // Friends and their info are two loads of one manager, kept together at index 14 for
            // the same reason.
            GData::FriendManager().LoadFriend({});
            GData::FriendManager().LoadFriendInfo({});
        },
        [] { GData::InviteRewardManager().LoadInviteReward({}); },
        [] { GData::QuestManager().LoadQuest({}); },
        [] { GData::GuildManager().SetIsLoad(true); },
        [] { GData::GuideManager().LoadGuideData(std::make_shared<GameCore::GuideSystem::GuideBase::GuideRecord>()); },
        [] { GData::BannerManager().IsLoad = true; },
        [] { GData::BattleRecordManager().IsLoad = true; },
        [] { GData::JiugonggeManager().LoadJiugongge({}, {}); },
        [] { GData::VIPManager().LoadVIP({}); },
        [] { GData::IAPShopManager().LoadIAPShop({}); },
    };
    // The default of -1 equals no index, so all the loads run; so does a number past the last
    // index. The size is cast to int to compare it with the signed counter.
    for (int i = 0; i < static_cast<int>(loads.size()); ++i)
        if (i != skip) loads[i]();
}

// Must equal the number of entries in `loads`, which is local to the function above, so change
// both together. Running `skip` from 0 to 23 then leaves out each manager exactly once.
constexpr int AccountManagerCount = 24;

}  // namespace Velmo::Testing
