/*
 * Carries the server's item messages into the client's stores and tells the windows about the
 * outcome. The constructor ties each message type to its Handle overload. A successful reply
 * changes the item store first, then whatever coins, friend info and quests it brings, and raises
 * its event last, so a listener that reads the stores sees the new state. A failed reply leaves
 * the stores alone, and a table indexed by the result picks the alert.
 */
#include "equipment/ItemProtocolHandle.h"

#include <iterator>
#include <span>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "equipment/ItemManager.h"
#include "gamecore/FriendSystem/FriendBase/CharacterFriendManagerBase.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::ItemSystem::Protocols;
using GameCore::GameSettingContextExtensions;
using Velmo::Loggers::Logger;
using ItemPtr = ItemProtocolHandle::ItemPtr;

namespace {

// Alert text of each failure result, indexed by the result; results past the end are not the
// reply's and change nothing.
constexpr uint32_t BadgeLevelUpTexts[] = {0, 3321, 3353, 3323, 3354, 3352};
// An entry's place is the result's numeric value, so the order must follow the enum: result 2
// shows text 2116.
constexpr uint32_t SellItemTexts[] = {0, 1003, 2116, 2114, 2115};
constexpr uint32_t ResolveCrystalTexts[] = {0, 5431, 5433, 5429, 5432};
// CreateFailed has no text of its own; the player still learns that nothing was made.
constexpr uint32_t CombineCrystalTexts[] = {0, 5439, 5440, 5441, 5442, 5443, 5439};

constexpr uint32_t SellTitleText = 2135;
// A format text; the money gained by the sale is filled into it.
constexpr uint32_t SellGainText = 2134;

// N is deduced from the table, so the bound follows its length: SellItemTexts has five entries, so
// results 0 to 4 pass and 5 does not. A negative value would become a huge number in the cast and
// be refused too.
template <class Result, size_t N>
bool IsKnown(Result result, const uint32_t (&)[N]) {
    return static_cast<size_t>(result) < N;
}

ItemManager& Items() { return GData::Get<ItemManager>(); }

// A wire array may carry empty entries; they name no record to remove.
std::vector<ItemPtr> Present(const Velmo::Array<ItemPtr>& items) {
    std::vector<ItemPtr> present;
    for (const ItemPtr& item : items)
        if (item) present.push_back(item);
    return present;
}

void DeleteItems(const Velmo::Array<ItemPtr>& items) { Items().DeleteItem(Present(items)); }

// A reply without coin data leaves the coins as they are.
void UpdateCoins(const std::shared_ptr<CoinStructure::CoinData>& coins) {
    if (coins) GData::CoinManager().UpdateCoinData(coins);
}

// The cast gives null both when the slot holds no store and when the store lacks this interface;
// the info is then dropped without an error.
void SetFriendInfo(const std::shared_ptr<FriendStructure::FriendInfo>& info) {
    if (!info) return;
    using GameCore::FriendSystem::FriendBase::ICharacterFriendManagerBase;
    if (auto* friends = dynamic_cast<ICharacterFriendManagerBase*>(GData::Find(StoreSlot::FriendManager)))
        friends->FriendInfo(info);
}

// There is no check for an empty list here: the store receives the span as it is, empty when the
// reply names no quest.
void UpdateQuests(const Velmo::Array<std::shared_ptr<QuestStructure::QuestData>>& quests) {
    using GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase;
    if (auto* store = dynamic_cast<ICharacterQuestManagerBase*>(GData::Find(StoreSlot::QuestManager)))
        store->UpdateQuest(std::span(quests.Items()));
}

void Alert(uint32_t textId) { AlertWnd::Create(textId, 0); }

}  // namespace

// Handle is overloaded, so the message type given to Register decides which overload the member
// pointer names. The router gets the bare `this`, so the object must live as long as messages may
// be dispatched to it.
ItemProtocolHandle::ItemProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadItem>(this, &ItemProtocolHandle::Handle);
    router.Register<M2C_UpdateItem>(this, &ItemProtocolHandle::Handle);
    router.Register<M2C_BadgeLevelUp>(this, &ItemProtocolHandle::Handle);
    router.Register<M2C_SellItem>(this, &ItemProtocolHandle::Handle);
    router.Register<M2C_ResolveCrystal>(this, &ItemProtocolHandle::Handle);
    router.Register<M2C_CombineCrystal>(this, &ItemProtocolHandle::Handle);
    router.Register<M2C_DeleteItem>(this, &ItemProtocolHandle::Handle);
}

// The event is created on the first call and lives to the end of the program. Windows can
// therefore subscribe without a handler object at hand, and the same event serves all callers. The
// accessors below work the same way.
Velmo::Platform::EventSource<>& ItemProtocolHandle::SellItemResponse() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
Velmo::Platform::EventSource<>& ItemProtocolHandle::StrengthenBadgeResponse() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
Velmo::Platform::EventSource<>& ItemProtocolHandle::UpdateItemResponse() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
// Listeners get the reply by reference; one that needs its contents after the raise must copy
// them.
Velmo::Platform::EventSource<const M2C_ResolveCrystal&>& ItemProtocolHandle::ResolveCrystalResponse() {
    static Velmo::Platform::EventSource<const M2C_ResolveCrystal&> event;
    return event;
}
Velmo::Platform::EventSource<const ItemPtr&>& ItemProtocolHandle::CombinCrystalResponse() {
    static Velmo::Platform::EventSource<const ItemPtr&> event;
    return event;
}
Velmo::Platform::EventSource<>& ItemProtocolHandle::CombinCrystalErrorAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
Velmo::Platform::EventSource<>& ItemProtocolHandle::ResolvecrystalErrorAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
Velmo::Platform::EventSource<>& ItemProtocolHandle::StrengthenBadgeErrorAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}

void ItemProtocolHandle::Handle(const M2C_LoadItem& message) {
    Logger::Instance().Debug("Handle M2C_LoadItem");
    Items().LoadItem(std::span(message.Items.Items()), std::span(message.CombineRecords.Items()));
    // Has to follow the load, which sets IsLoad: the check then meets an item store that already
    // reports its data as loaded.
    MainScreen::CheckLoadTheOpenMainScreen();
}

void ItemProtocolHandle::Handle(const M2C_UpdateItem& message) {
    Items().UpdateItem(std::span(message.Items.Items()));
    UpdateItemResponse().Raise();
}

// The store deletes by record, so the id is first turned into one. An empty id is not looked up at
// all and ends like an unknown one, with a warning and no event. A deletion raises the same event
// as an update, so one listener covers both pushes.
void ItemProtocolHandle::Handle(const M2C_DeleteItem& message) {
    ItemPtr item = message.ItemUniqueId.IsEmpty() ? nullptr : Items().GetItem(message.ItemUniqueId);
    if (!item) {
        Logger::Instance().Warning("M2C_DeleteItem: no item {0}", message.ItemUniqueId.ToString());
        return;
    }
    Items().DeleteItem(item);
    UpdateItemResponse().Raise();
}

void ItemProtocolHandle::Handle(const M2C_BadgeLevelUp& message) {
    if (message.Result == M2C_BadgeLevelUp::ResultType::Success) {
        Items().UpdateItem(std::span(message.UpdateItems.Items()));
        // Deletions come after the updates, so an item named in both lists ends up removed.
        DeleteItems(message.DeleteItems);
        UpdateCoins(message.CoinData);
        SetFriendInfo(message.FriendInfo);
        UpdateQuests(message.UpdateQuests);
        StrengthenBadgeResponse().Raise();
        return;
    }
    // A result no table lists is still a failure: the error event goes out for it too.
    StrengthenBadgeErrorAction().Raise();
    // The six entries cover results 0 to 5: result 3 shows text 3323, while result 6 has raised
    // the event above but shows no alert.
    if (IsKnown(message.Result, BadgeLevelUpTexts)) Alert(BadgeLevelUpTexts[static_cast<size_t>(message.Result)]);
}

void ItemProtocolHandle::Handle(const M2C_SellItem& message) {
    if (message.Result == M2C_SellItem::ResultType::Success) {
        // Must be read before UpdateCoins replaces the balance. With 500 before and 620 after, the
        // alert reports 120; a reply without coin data leaves both readings equal and reports 0.
        const uint32_t before = GData::CoinManager().Money();
        Items().UpdateItem(std::span(message.UpdateItems.Items()));
        DeleteItems(message.DeleteItems);
        UpdateQuests(message.UpdateQuests);
        UpdateCoins(message.CoinData);
        const uint32_t gained = GData::CoinManager().Money() - before;
        const auto& settings = GData::Settings();
        AlertWnd::Create(GameSettingContextExtensions::GetString(settings, SellTitleText),
                         GameSettingContextExtensions::Format(settings, SellGainText, gained), std::string());
        SellItemResponse().Raise();
        return;
    }
    // Selling has no error event, so a window waiting for SellItemResponse hears nothing of a
    // failure; the alert is the only sign.
    if (!IsKnown(message.Result, SellItemTexts)) return;
    Alert(SellItemTexts[static_cast<size_t>(message.Result)]);
}

void ItemProtocolHandle::Handle(const M2C_ResolveCrystal& message) {
    if (message.Result == M2C_ResolveCrystal::ResultType::Success) {
        Items().UpdateItem(std::span(message.UpdateItems.Items()));
        DeleteItems(message.DeleteItems);
        UpdateCoins(message.CoinData);
        SetFriendInfo(message.FriendInfo);
        UpdateQuests(message.UpdateQuests);
        ResolveCrystalResponse().Raise(message);
        return;
    }
    // A result no table lists is still a failure: the error event goes out for it too.
    ResolvecrystalErrorAction().Raise();
    if (IsKnown(message.Result, ResolveCrystalTexts)) Alert(ResolveCrystalTexts[static_cast<size_t>(message.Result)]);
}

void ItemProtocolHandle::Handle(const M2C_CombineCrystal& message) {
    if (message.Result == M2C_CombineCrystal::ResultType::Success) {
        // The reply brings one crystal rather than a list, so the store's single-item update is
        // used.
        Items().UpdateItem(message.Crystal);
        DeleteItems(message.DeleteItems);
        Items().UpdateCombineCrystalRecord(std::span(message.UpdateRecords.Items()));
        UpdateCoins(message.CoinData);
        UpdateQuests(message.UpdateQuests);
        // Listeners receive the very pointer that was handed to the store above.
        CombinCrystalResponse().Raise(message.Crystal);
        return;
    }
    // A result no table lists is still a failure: the combine page closes its check window.
    CombinCrystalErrorAction().Raise();
    // Seven entries cover results 0 to 6, and result 6 shows 5439, the same text as result 1.
    if (IsKnown(message.Result, CombineCrystalTexts)) Alert(CombineCrystalTexts[static_cast<size_t>(message.Result)]);
}
