// The gift box store and its messages: loaded only once both loads came; which system gifts can
// still be claimed; pushes that update before they delete and claim replies that delete before
// they update; a claim's changes to the other stores and its event; the refusals' alerts, and the
// results that show none.
#include "home/GiftBoxProtocolHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "heroes/HeroManager.h"
#include "home/GiftBoxManager.h"
#include "home/QuestManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Dialogs/AlertWnd.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::GiftBoxSystem::Protocols;
using GiftBoxData = GiftBoxManager::GiftBoxData;
using SystemGift = GiftBoxManager::SystemGift;
using SystemGiftRecord = GiftBoxManager::SystemGiftRecord;

// A fixed server time, so that the offers can start or end exactly at it or one tick beside it.
const DateTime Now(2026, 5, 4, 9, 0, 0);

// Builds a gift of item 5001, whose row the fixture adds. The amount tells two versions of the
// same gift apart.
std::shared_ptr<GiftBoxData> Gift(const Guid& id, uint32_t amount = 1) {
    auto gift = std::make_shared<GiftBoxData>();
    gift->UniqueId = id;
    gift->ItemId = 5001;
    gift->Amount = amount;
    return gift;
}

// A default start or end time means that the offer has no limit on that side.
std::shared_ptr<SystemGift> Offer(const Guid& id, uint32_t itemId, DateTime start = {}, DateTime end = {}) {
    auto gift = std::make_shared<SystemGift>();
    gift->UniqueId = id;
    gift->ItemId = itemId;
    gift->StartTime = start;
    gift->EndTime = end;
    return gift;
}

// A record needs nothing but the system gift's id, which is what marks that gift as claimed.
std::shared_ptr<SystemGiftRecord> Taken(const Guid& id) {
    auto record = std::make_shared<SystemGiftRecord>();
    record->UniqueId = id;
    return record;
}

// Feeds messages straight into the handler's Handle methods and then looks at the stores and at a
// log of the events raised. Four stores are installed because one claim reply can change gifts,
// items, quests and heroes.
class GiftBoxProtocolHandleTest : public KitTest {
protected:
    GiftBoxProtocolHandleTest() {
        GData::Install<GiftBoxManager>();
        GData::Install<ItemManager>();
        GData::Install<QuestManager>();
        GData::Install<HeroManager>();
        GData::Reset();
        GData::SetServerTime(Now);
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = 5001;
        AddRow(GData::Settings().Item, item);
        // The events are static and outlive the fixture, while these callbacks hold its pointer.
        // The destructor unsubscribes by position, so the order here has to match the indexes
        // there.
        m_Subscriptions = {
            GiftBoxProtocolHandle::GetGiftAction.Subscribe([this](const M2C_GetGift&) { m_Log.push_back("got"); }),
            GiftBoxProtocolHandle::GetAllGiftAction.Subscribe([this](const GiftBoxProtocolHandle::GetItems& items) {
                m_Log.push_back("got all " + std::to_string(items.size()));
            }),
            GiftBoxProtocolHandle::UpdateGiftAction.Subscribe([this] { m_Log.push_back("pushed"); }),
        };
    }
    ~GiftBoxProtocolHandleTest() override {
        GiftBoxProtocolHandle::GetGiftAction.Unsubscribe(m_Subscriptions[0]);
        GiftBoxProtocolHandle::GetAllGiftAction.Unsubscribe(m_Subscriptions[1]);
        GiftBoxProtocolHandle::UpdateGiftAction.Unsubscribe(m_Subscriptions[2]);
        AlertWnd::Delete();
        GData::Reset();
    }

    static GiftBoxManager& Box() { return GData::Get<GiftBoxManager>(); }
    // Gives an empty string when no alert is up, so a silent result can be compared in the same
    // way as one with a text.
    static std::string AlertText() {
        return AlertWnd::Instance && AlertWnd::Instance->CommentText ? AlertWnd::Instance->CommentText->text()
                                                                     : std::string();
    }
    // Empties the log along with the alert, so that a following check sees just what its own
    // message caused.
    void ClearAlert() {
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        m_Log.clear();
    }

    // Declared before the handler, which takes a reference to it when it is constructed. Members
    // are built in this order and destroyed in reverse.
    Network::Protocols::ProtocolRouter<> m_Router;
    GiftBoxProtocolHandle m_Handle{m_Router};
    std::vector<std::string> m_Log;
    std::vector<Platform::SubscriptionId> m_Subscriptions;
};

TEST_F(GiftBoxProtocolHandleTest, TheBoxIsLoadedOnlyOnceBothLoadsCameInEitherOrder) {
    for (bool giftsFirst : {true, false}) {
        SCOPED_TRACE(giftsFirst);
        // Has to forget both earlier loads. Otherwise the second pass would already count as
        // loaded after its first message, and the check in the middle would fail.
        Box().SetIsLoad(false);
        if (giftsFirst)
            m_Handle.Handle(M2C_LoadGiftBoxs{});
        else
            m_Handle.Handle(M2C_LoadSystemGift{});
        EXPECT_FALSE(Box().IsLoad());
        if (giftsFirst)
            m_Handle.Handle(M2C_LoadSystemGift{});
        else
            m_Handle.Handle(M2C_LoadGiftBoxs{});
        EXPECT_TRUE(Box().IsLoad());
    }
}

TEST_F(GiftBoxProtocolHandleTest, ASystemGiftCanBeClaimedInsideItsTimeWithItsItemRowAndWithoutARecord) {
    const Guid open = Guid::NewGuid(), later = Guid::NewGuid(), over = Guid::NewGuid(), running = Guid::NewGuid(),
               noItem = Guid::NewGuid(), taken = Guid::NewGuid();
    M2C_LoadSystemGift offers;
    // The limits are tested to the tick. A start one tick after Now is too early to claim and an
    // end at exactly Now is too late, while a start at exactly Now with an end one tick later is
    // open. The null entry must be skipped, and item 9999 has no row.
    offers.Gifts = {Offer(open, 5001),
                    Offer(later, 5001, Now.AddTicks(1)),
                    Offer(over, 5001, {}, Now),
                    Offer(running, 5001, Now, Now.AddTicks(1)),
                    nullptr,
                    Offer(noItem, 9999),
                    Offer(taken, 5001)};
    m_Handle.Handle(offers);
    M2C_LoadGiftBoxs box;
    // The record arrives in the other load message, after the offers, and must still rule out the
    // offer with the same id.
    box.SystemGiftRecords = {Taken(taken)};
    m_Handle.Handle(box);
    std::vector<Guid> claimable;
    for (const auto& gift : Box().GetSystemGiftNotGet()) claimable.push_back(gift->UniqueId);
    // The two that pass come back in the order in which they were sent.
    EXPECT_EQ(claimable, (std::vector<Guid>{open, running}));
    EXPECT_TRUE(Box().SystemGiftHaveGetRecord(taken));
}

TEST_F(GiftBoxProtocolHandleTest, PushesUpdateBeforeTheyDeleteSoAGiftListedInBothGoes) {
    const Guid both = Guid::NewGuid(), kept = Guid::NewGuid();
    M2C_UpdateGift push;
    push.Gifts = {Gift(both), Gift(kept)};
    // The delete list carries a separate object with the same id, so the match has to be made by
    // id and not by pointer.
    push.DeleteGifts = {Gift(both)};
    m_Handle.Handle(push);
    EXPECT_EQ(Box().GetGift(both), nullptr);
    EXPECT_NE(Box().GetGift(kept), nullptr);
    M2C_UpdateSystemGift offers;
    offers.Gifts = {Offer(both, 5001), Offer(kept, 5001)};
    offers.DeleteGifts = {Offer(both, 5001)};
    m_Handle.Handle(offers);
    EXPECT_EQ(Box().GetSystemGift(both), nullptr);
    EXPECT_NE(Box().GetSystemGift(kept), nullptr);
    // Two entries for two messages: a push raises its event once, however many gifts it lists.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"pushed", "pushed"}));
}

TEST_F(GiftBoxProtocolHandleTest, AClaimDeletesBeforeItUpdatesSoAGiftListedInBothStaysAndAppliesTheRest) {
    const Guid both = Guid::NewGuid(), taken = Guid::NewGuid(), offer = Guid::NewGuid();
    // This gift is put in the box beforehand, so that its absence later proves a deletion. The
    // other one is not stored yet and comes in through the update list.
    Box().UpdateGift(Gift(taken));
    M2C_GetGift reply;
    reply.Result = M2C_GetGift::ResultType::Success;
    reply.DeleteGifts = {Gift(both), Gift(taken)};
    // Amount 9 differs from the default 1 in the delete list, so the check below shows that the
    // updated version is the one kept.
    reply.UpdateGifts = {Gift(both, 9)};
    reply.UpdateRecords = {Taken(offer)};
    // From here on the reply carries one change for each of the other stores: an item, a quest,
    // the coins and a hero. Each is looked up separately after the single Handle call.
    reply.UpdateItems.push_back(
        std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(), 5001, 4));
    auto quest = std::make_shared<GameCore::QuestSystem::Protocols::Structure::QuestData>();
    quest->QuestId = 31;
    reply.UpdateQuests.push_back(quest);
    reply.CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    reply.CoinData->Money = 90;
    auto hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::DrawCardResultData>();
    hero->Hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), 1001);
    reply.ItemSwitchHeros.push_back(hero);
    m_Handle.Handle(reply);
    ASSERT_NE(Box().GetGift(both), nullptr);
    EXPECT_EQ(Box().GetGift(both)->Amount, 9u);
    EXPECT_EQ(Box().GetGift(taken), nullptr);
    EXPECT_TRUE(Box().SystemGiftHaveGetRecord(offer));
    EXPECT_NE(GData::Get<ItemManager>().GetItem(5001u), nullptr);
    EXPECT_NE(GData::Get<QuestManager>().GetQuestData(31), nullptr);
    EXPECT_EQ(GData::CoinManager().Money(), 90u);
    EXPECT_NE(GData::Get<HeroManager>().GetHero(1001u), nullptr);
    EXPECT_EQ(m_Log, std::vector<std::string>{"got"});

    M2C_GetAllGift all;
    all.Result = M2C_GetAllGift::ResultType::Success;
    all.DeleteGifts = {Gift(both)};
    // The gift is in the box with amount 9 by now. Deleting first and updating second leaves it
    // there with 11, while the opposite order would remove it.
    all.UpdateGifts = {Gift(both, 11)};
    all.GetItems.push_back(std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>());
    m_Handle.Handle(all);
    EXPECT_EQ(Box().GetGift(both)->Amount, 11u);
    // The log was not cleared in between, so the first claim's entry is still in front. The 1 is
    // the number of items handed to the event.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"got", "got all 1"}));
}

TEST_F(GiftBoxProtocolHandleTest, ARefusedClaimShowsItsTextOrNothingAndChangesNothing) {
    using One = M2C_GetGift::ResultType;
    using All = M2C_GetAllGift::ResultType;
    // Pairs a result with the id of its alert text, or with nullopt when no alert may appear. The
    // cast 6 checks that a number without an entry of its own stays silent too.
    const std::pair<One, std::optional<uint32_t>> single[] = {
        {One::DataError, 2227},     {One::NoGift, 2229}, {One::NotInGetTime, std::nullopt},
        {One::OutExpireTime, 2230}, {One::NoItem, 2228}, {static_cast<One>(6), std::nullopt},
    };
    // The claim-all has its own table because its texts differ: a data error shows 2339 here but
    // 2227 for a single claim.
    const std::pair<All, std::optional<uint32_t>> several[] = {
        {All::DataError, 2339},
        {All::NoGift, 2229},
        {All::ItemError, 950},
        {All::OutOfExpire, 2230},
        {static_cast<All>(5), std::nullopt},
    };
    const Guid id = Guid::NewGuid();
    // Checks the three things a refusal could get wrong: the alert, the box and the events. It
    // captures the id, so both loops can use it.
    auto expectUnchanged = [&](const std::optional<uint32_t>& text) {
        EXPECT_EQ(AlertText(), text ? "string#" + std::to_string(*text) : std::string());
        EXPECT_EQ(Box().GetGift(id), nullptr);
        EXPECT_TRUE(m_Log.empty());
    };
    for (const auto& [result, text] : single) {
        SCOPED_TRACE(static_cast<int>(result));
        // An alert left from the row before would fail a silent result, or would pass for the
        // alert of a row with the same text.
        ClearAlert();
        M2C_GetGift reply;
        reply.Result = result;
        // The refused reply carries a gift on purpose. If the handler applied changes without
        // looking at the result, this gift would turn up in the box.
        reply.UpdateGifts = {Gift(id)};
        m_Handle.Handle(reply);
        expectUnchanged(text);
    }
    for (const auto& [result, text] : several) {
        SCOPED_TRACE(static_cast<int>(result));
        ClearAlert();
        M2C_GetAllGift reply;
        reply.Result = result;
        reply.UpdateGifts = {Gift(id)};
        m_Handle.Handle(reply);
        expectUnchanged(text);
    }
}

}  // namespace
}  // namespace Velmo::Testing
