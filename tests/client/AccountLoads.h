// Every account manager's load with an empty record, as the login's load pushes leave them, so
// that the hub reports all data loaded.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/GData.h"
#include "home/BannerManager.h"
#include "battle/BattleRecordManager.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "gacha/DrawCardManager.h"
#include "team/EditTeamManager.h"
#include "stages/ExploreManager.h"
#include "stages/FatigueManager.h"
#include "social/FriendManager.h"
#include "home/GiftBoxManager.h"
#include "story/GuideManager.h"
#include "social/GuildManager.h"
#include "heroes/HeroManager.h"
#include "gacha/IAPShopManager.h"
#include "social/InviteRewardManager.h"
#include "equipment/ItemManager.h"
#include "home/JiugonggeManager.h"
#include "home/LoginGiftManager.h"
#include "home/QuestManager.h"
#include "gacha/ShopManager.h"
#include "stages/StageManager.h"
#include "team/SupportManager.h"
#include "stages/TimeControlManager.h"
#include "gacha/VIPManager.h"

namespace Velmo::Testing {

// Every manager's load, in the all-loaded order; `skip` leaves one out.
inline void LoadEveryManager(int skip = -1) {
    // The position in this list is the number that `skip` refers to: 0 is the account, 4 the
    // coins, 23 the IAP shop. Inserting or moving an entry shifts the meaning of the numbers after
    // it. The lambdas look up their manager only when run, so building the list loads nothing.
    const std::vector<std::function<void()>> loads = {
        [] {
            // Loads that take a single record get a default-constructed one rather than null;
            // those that take lists get empty ones.
            GData::Character().LoadAccountData(
                std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>());
        },
        [] {
            GData::Get<FatigueManager>().LoadFatigueData(
                std::make_shared<GameCore::FatigueSystem::FatigueBase::FatigueRecord>());
        },
        [] { GData::Get<ItemManager>().LoadItem({}, {}); },
        [] {
            // Gifts and system gifts arrive by separate loads but count as one entry, so skipping
            // 3 leaves out both.
            GData::Get<GiftBoxManager>().LoadGift({}, {});
            GData::Get<GiftBoxManager>().LoadSystemGift({});
        },
        [] { GData::CoinManager().LoadCoinData(std::make_shared<GameCore::CoinSystem::CoinBase::CoinRecord>()); },
        [] { GData::Get<ShopManager>().LoadShop({}); },
        [] { GData::Get<HeroManager>().LoadHero({}); },
        [] { GData::Get<DrawCardManager>().IsLoad = true; },
        [] { GData::Get<LoginGiftManager>().LoadLoginGift({}); },
        [] { GData::Get<ExploreManager>().LoadExplore({}); },
        [] { GData::Get<StageManager>().LoadStage({}); },
        [] { GData::Get<TimeControlManager>().LoadDatas({}); },
        [] { GData::Get<EditTeamManager>().LoadEditTeam({}); },
        [] {
            GData::Get<SupportManager>().LoadSupportData(
                std::make_shared<GameCore::SupportSystem::SupportBase::SupportRecord>());
        },
        [] {
            // Friends and their info likewise share one entry, so skipping 14 leaves out both.
            GData::Get<FriendManager>().LoadFriend({});
            GData::Get<FriendManager>().LoadFriendInfo({});
        },
        [] { GData::Get<InviteRewardManager>().LoadInviteReward({}); },
        [] { GData::Get<QuestManager>().LoadQuest({}); },
        [] { GData::Get<IGuildManager>().SetIsLoad(true); },
        [] {
            GData::Get<GuideManager>().LoadGuideData(std::make_shared<GameCore::GuideSystem::GuideBase::GuideRecord>());
        },
        [] { GData::Get<BannerManager>().IsLoad = true; },
        [] { GData::Get<BattleRecordManager>().IsLoad = true; },
        [] { GData::Get<JiugonggeManager>().LoadJiugongge({}, {}); },
        [] { GData::Get<VIPManager>().LoadVIP({}); },
        [] { GData::Get<IAPShopManager>().LoadIAPShop({}); },
    };
    // The default of -1 matches no index, so all entries run. With skip = 4 the loads 0 to 3 and 5
    // to 23 run and the coins stay unloaded. A number past the end leaves nothing out.
    for (int i = 0; i < static_cast<int>(loads.size()); ++i)
        if (i != skip) loads[i]();
}

// The number of entries in the list above, whose indexes run from 0 to 23. It is written by hand,
// so adding or removing an entry there means changing it here; a loop over `skip` up to this count
// then leaves out each manager once.
constexpr int AccountManagerCount = 24;

}  // namespace Velmo::Testing
