// The invitation reward list of the invitation screen: four condition tabs, a cell per reward row
// with its claim button, a claim of one row or of every claimable row of the tab, and the popups of
// what was got.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "platform/EventSource.h"
#include "social/InviteRewardInfo.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Widgets/LongPressEvent.h"

// One reward row: the item, its amount and rank, what it asks for and the claim button.
class InviteRewardObj : public Velmo::Engine::Component {
public:
    // A format that takes the row's parameter, the number of people to invite.
    static constexpr uint32_t InvitePeopleTextId = 711;
    // The claim button's caption and the mark of a claimed reward.
    static constexpr uint32_t ClaimText = 9690, ClaimedText = 9689;
    // Shown as it stands, without a parameter.
    static constexpr uint32_t InviteeTextId = 712;
    // A format for both level conditions; the parameter is the level.
    static constexpr uint32_t LevelTextId = 713;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"InviteRewardObj.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"InviteRewardObj.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"InviteRewardObj.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"InviteRewardObj.HeroAtlas"};
    // Names the shader of the material put on the claim button while its reward cannot be claimed.
    std::string GrayShader = "UI/Grayscale";
    Velmo::Engine::AssetRef<LongPressEvent> ItemLongPressEvent{"InviteRewardObj.ItemLongPressEvent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"InviteRewardObj.ItemPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemAmount{"InviteRewardObj.ItemAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankObj{"InviteRewardObj.RankObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"InviteRewardObj.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"InviteRewardObj.ItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Comment{"InviteRewardObj.Comment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> GetBtn{"InviteRewardObj.GetBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HaveGetWord{"InviteRewardObj.HaveGetWord"};
    // Both callbacks are replaced by each SetData, and either may be empty, in which case the
    // press does nothing.
    std::function<void(const InviteRewardInfo&)> ClickAction;
    std::function<void(const GameCore::ItemSystem::ItemSetting*)> LongPressItemAction;
    // The cell's own copy of its row, handed to ClickAction by reference; empty before the first
    // SetData.
    std::optional<InviteRewardInfo> Info;
    // Not owned. It points at the item's settings row, or is null when the row's item id is
    // unknown.
    const GameCore::ItemSystem::ItemSetting* ItemXml = nullptr;

    // Has to be called again when the cell is given another row or when its row's claim state
    // changes, as the cell does not watch the data itself.
    void SetData(const InviteRewardInfo& info, std::function<void(const InviteRewardInfo&)> clickAction,
                 std::function<void(const GameCore::ItemSystem::ItemSetting*)> longPressAction);
    void ClickGetReward();
    void LongPressShopItem();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
};

// The list window, which is also the scroller's data source: the scroller takes the row count and
// the cell contents from it through cellCount and fillCell.
class InviteRewardWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using Reply = GameCore::FriendSystem::Protocols::M2C_GetInviteReward;
    using RewardCondition = GameCore::FriendSystem::RewardCondition;
    // The tabs' and the claim-all button's captions.
    static constexpr uint32_t InvitePeopleTabText = 9691, InviteeTabText = 9692, InviteLevelTabText = 9693;
    static constexpr uint32_t InviteeLevelTabText = 9694, GetAllText = 9695;

    // Used in two places: when claim-all finds no claimable row in the tab, and when the server
    // answers NoRewardCanGet.
    static constexpr uint32_t NothingToClaimTextId = 719;
    // Answers a claim of one row whose CanGetReward does not hold.
    static constexpr uint32_t CannotClaimTextId = 720;
    static constexpr uint32_t DataErrorTextId = 723;
    static constexpr uint32_t GotTitleTextId = 724;
    // Initialize writes this into the scroller's cell size, replacing the height set there.
    static constexpr float CellHeight = 120.0f;

    // The claim replies as the friend handler raises them, once the mask is gone; the program
    // points it at that handler's event when it is composed.
    static inline Velmo::Platform::IEvent<const Reply&>* ClaimReplies = nullptr;

    // The cell the scroller takes as its template; BuildInviteRewardWnd builds it and sets it on
    // the list.
    Velmo::Engine::AssetRef<InviteRewardObj> InviteRewardObjTemplate{"InviteRewardWnd.InviteRewardObjTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"InviteRewardWnd.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> InvitePeopleTab{"InviteRewardWnd.InvitePeopleTab"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> InviteeTab{"InviteRewardWnd.InviteeTab"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> InviteLevelTab{"InviteRewardWnd.InviteLevelTab"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> InviteeLevelTab{"InviteRewardWnd.InviteeLevelTab"};
    // The condition whose rows are listed. Its starting value decides the tab that Initialize
    // shows first, and afterwards SelectTab changes it.
    RewardCondition Condition = RewardCondition::InvitePeopleAmount;
    // The rows of the current condition in list order; a cell's index is an index into this
    // vector.
    std::vector<InviteRewardInfo> InviteRewardInfos;

    void Initialize();
    void ClickInvitePeopleTab() { SelectTab(RewardCondition::InvitePeopleAmount); }
    void ClickInviteeTab() { SelectTab(RewardCondition::Invitee); }
    void ClickInviteLevelTab() { SelectTab(RewardCondition::InviteLevel); }
    void ClickInviteeLevelTab() { SelectTab(RewardCondition::InviteeLevel); }
    void GetAllReward();
    // Claims one row after checking it; a null row is ignored.
    void GetReward(const InviteRewardInfo* info);
    // Sends the ids without checking the rows, so the caller passes claimable ones. Does nothing
    // while a claim is in flight.
    void GetReward(std::vector<uint32_t> inviteRewardIds);
    // Data and popups follow only on Success; the other results leave the list as it is.
    void GetRewardCallBack(const Reply& protocol);
    void LongPressItem(const GameCore::ItemSystem::ItemSetting* itemXml);
    // A claim is in flight.
    bool Lock() const { return m_Claim.Pending(); }

    // Has to agree with InviteRewardInfos at any time, so the vector is changed only together with
    // a reload.
    int cellCount() const override { return static_cast<int>(InviteRewardInfos.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void SelectTab(RewardCondition condition);
    void UpdateTabs();
    // With keepPosition false the list starts over, as for another tab; with true it stays where
    // it was, as after a claim.
    void Rebuild(bool keepPosition);
    void ShowGot(const Reply& protocol);

    // The one claim in flight. Lock() reads its pending state, which keeps a second claim from
    // being sent.
    Kit::Request m_Claim;
    // Held from a successful send until the reply or the time-out, and blocks the back key
    // meanwhile.
    EscapeLock m_ClaimLock;
    // Carries the subscription to ClaimReplies made in Initialize.
    Kit::Subscriptions m_Events;
};

void BuildInviteRewardObj(Velmo::Engine::SceneObject& root);
void BuildInviteRewardWnd(Velmo::Engine::SceneObject& root);
