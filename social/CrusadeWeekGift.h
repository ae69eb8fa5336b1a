// The guild raid week reward claim of the raid page: the treasure button stands while an earlier
// week of the group shown is unclaimed by the player; a tap claims the earliest such week, and the
// reward window lists what the claim gave. The page keeps one of these on its treasure button and
// hands it the period it shows; it hears the guild store's claim events itself.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Assets/AssetRef.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

class GuildCrusadegetRewardWnd;

class CrusadeWeekGift : public Velmo::Engine::Component {
public:
    using OpenData = GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData;

    // The claim button the page shows or hides.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Treasure{"CrusadeWeekGift.Treasure"};
    // Where the reward window opens: the page.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RewardParent{"CrusadeWeekGift.RewardParent"};
    std::shared_ptr<const OpenData> NowOpenData;
    // The week of the claim in flight or last claimed.
    int32_t GetWeek = 0;

    // The first week from 1 to `nowWeek` - 1 whose own record of the group is missing or unclaimed;
    // none before week 2 or when every earlier week is claimed.
    static std::optional<int32_t> FirstUnclaimedWeek(const GameCore::Guilds::Protocols::Structure::GuildCharacterData* self,
                                                     uint32_t crusadeGroup, int32_t nowWeek);
    // The guild's progress in the group; none before the guild's first fight in it.
    static std::shared_ptr<const GameCore::Guilds::Protocols::Structure::GuildCrusadeData>
    NowCrusade(uint32_t crusadeGroup);

    // The period shown; the page calls it as it fills.
    void SetData(std::shared_ptr<const OpenData> open);
    // A claim is in flight (until its answer or its time-out).
    bool IsClickTreasure() const { return m_Claim.Pending(); }

    void ClickTreasure();
    // The refusal's and the time-out's end: the page stays as it was.
    void SendGetWeekRewardBack();
    void GetWeekRewardBack(const IGuildManager::GetItemList& items);
    // After the reward window: the treasure stays while an earlier week is still unclaimed.
    void CloseRewardWnd();
    // Points the raid page's treasure button here (the program does it once): the page's treasure
    // gets one of these the first time it is tapped.
    static void HookRaidPage();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void Listen();

    Kit::Request m_Claim;
    Kit::Subscriptions m_Events;
    // A claim was sent and its answer has not come (a late one after the time-out still shows what
    // it gave); the store's events of claims sent by others pass by.
    bool m_Awaiting = false;
};
