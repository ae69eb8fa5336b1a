/*
 * Handles the server's replies about the paid shop: its contents, purchase results and shop
 * checks. The constructor registers one Handle overload per message type. A purchase result is
 * either refused with a text id, or confirmed and applied to the player's managers before
 * PurchasingBack is raised, so listeners find the new data in place. A shop check raises
 * CheckIAPShopAction on success and otherwise may show an alert. Both events are static and shared
 * by all users.
 */
#include "gacha/IAPProtocolHandle.h"

#include <memory>
#include <span>
#include <vector>

#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "engine/Console.h"
#include "equipment/ItemManager.h"
#include "gacha/IAPShopManager.h"
#include "gacha/PurchaserExtensions.h"
#include "gacha/VIPManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GiftBoxSystem/GiftBoxBase/CharacterGiftBoxManagerBase.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::IAPSystem;
using Result = M2C_IAPResult::ResultType;
using CheckType = M2C_CheckIAPShop::ResultType;

namespace {

// The entries that are there: a reply may carry empty slots in its lists.
template <class T>
std::vector<std::shared_ptr<T>> Present(const Velmo::Array<std::shared_ptr<T>>& list) {
    // Keeps the order of the entries and shares the objects with the message instead of copying
    // them.
    std::vector<std::shared_ptr<T>> present;
    for (const auto& entry : list.Items())
        if (entry) present.push_back(entry);
    return present;
}

}  // namespace

IAPProtocolHandle::IAPProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    // The router is given this pointer, so the handler must live as long as messages can still be
    // delivered to it.
    router.Register<M2C_LoadIAPShop>(this, &IAPProtocolHandle::Handle);
    router.Register<M2C_IAPResult>(this, &IAPProtocolHandle::Handle);
    router.Register<M2C_CheckIAPShop>(this, &IAPProtocolHandle::Handle);
}

Velmo::Platform::EventSource<const IAPProtocolHandle::IAPResult&>& IAPProtocolHandle::PurchasingBack() {
    // Created on the first call, so listeners can subscribe before a handler exists and without
    // depending on start-up order.
    static Velmo::Platform::EventSource<const IAPResult&> event;
    return event;
}

Velmo::Platform::EventSource<>& IAPProtocolHandle::CheckIAPShopAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}

void IAPProtocolHandle::Handle(const M2C_LoadIAPShop& message) {
    GData::Get<IAPShopManager>().LoadIAPShop(std::span(message.IAPShopDatas.Items()));
    // Comes after the load, so that this check already finds the shop data.
    MainScreen::CheckLoadTheOpenMainScreen();
}

// 0 means there is no failure to show, which includes a repeated transaction.
uint32_t IAPProtocolHandle::FailTextId(Result result) {
    switch (result) {
    case Result::Success:
    case Result::TransactionIdRepeat: return 0;
    case Result::ManagerError: return 2361;
    case Result::ReceiptConvertError: return 2363;
    case Result::IAPXmlError: return 2362;
    case Result::NoCharacter: return 2364;
    case Result::IAPDataCheckError: return 2360;
    case Result::IAPAmountLimitError: return 2386;
    case Result::GiftPackageSpecialItemError: return 2387;
    case Result::GiftPackageError: return 2388;
    case Result::DbAccountError: return 2389;
    case Result::VerifyFail: return 2390;
    case Result::ChargePointFail: return 2391;
    case Result::MonthCardFail: return 2392;
    case Result::UnknownProduct: return 2393;
    case Result::OrderInfoError: return 2394;
    case Result::UnknownPlatform: return 2395;
    case Result::TestModeClose: return 2396;
    case Result::MonthCardSpecialItemError: return 2398;
    case Result::MonthCardFreePointError: return 2399;
    }
    // The switch has no default, so a value without a case, such as a number this client does not
    // know, ends here with the general text id 2397.
    return 2397;
}

void IAPProtocolHandle::Handle(const M2C_IAPResult& message) {
    const std::string transactionId = message.TransactionId.value_or(std::string());
    // A repeated transaction goes on like a success: it is confirmed and its data applied. Only
    // the spending total further down tells the two apart.
    if (message.Result != Result::Success && message.Result != Result::TransactionIdRepeat) {
        PurchaserExtensions::RefusedByServer(transactionId, FailTextId(message.Result));
        return;
    }
    PurchaserExtensions::ConfirmPurchase(transactionId);

    // A reply without its coin record keeps the coins as they are; the rest still applies.
    if (message.UpdateCoin)
        GData::CoinManager().UpdateCoinData(message.UpdateCoin);
    else
        Velmo::Engine::Console::warning("M2C_IAPResult without its coin record: " + transactionId);
    GData::Get<VIPManager>().UpdateVIP(message.UpdateVIP);
    using GameCore::GiftBoxSystem::GiftBoxBase::ICharacterGiftBoxManagerBase;
    // A dynamic_cast of null gives null, so a manager that is not in the store just skips its part
    // of the update.
    if (auto* gifts = dynamic_cast<ICharacterGiftBoxManagerBase*>(GData::Find(StoreSlot::GiftBoxManager))) {
        const auto present = Present(message.UpdateGiftBoxs);
        gifts->UpdateGift(std::span(present));
    }
    GData::Get<IAPShopManager>().UpdateIAPShop(message.UpdateIAPShop);
    if (auto* items = dynamic_cast<ItemManager*>(GData::Find(StoreSlot::ItemManager))) {
        const auto present = Present(message.UpdateItems);
        // Items are updated only when some are present, whereas the gift and quest managers are
        // also called with an empty list.
        if (!present.empty()) items->UpdateItem(std::span<const GameCore::ItemSystem::ItemBase::ItemPtr>(present));
    }
    using GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase;
    if (auto* quests = dynamic_cast<ICharacterQuestManagerBase*>(GData::Find(StoreSlot::QuestManager))) {
        const auto present = Present(message.UpdateQuests);
        quests->UpdateQuest(std::span(present));
    }
    MainScreen::OutChangeMask();
    PurchasingBack().Raise(message);

    const auto& table = GData::Settings().IAP;
    const IAPSetting* row = table ? table->Find(message.IAPId) : nullptr;
    // The purchase is already applied at this point; an id missing from the table skips only the
    // spending total and the tracking, which need the row.
    if (!row) return;
    // Limited to Success so that a transaction reported again is not added twice. The cast drops
    // any fraction: a price of 4.99 would add 4.
    if (message.Result == Result::Success) PlayerPrefsManager::AddSpendMoney(static_cast<int32_t>(row->Price));
    if (AttributionReporter* reporter = AttributionReporter::Instance())
        reporter->TrackPurchaseEvent(transactionId, row);
}

// Results without a text of their own give 0, and the caller then shows no alert.
uint32_t IAPProtocolHandle::CheckFailTextId(CheckType result) {
    switch (result) {
    case CheckType::DataError: return 2309;
    case CheckType::IAPXmlError: return 2310;
    case CheckType::OverLimit: return 2311;
    case CheckType::NotOnSale: return 2365;
    default: return 0;
    }
}

void IAPProtocolHandle::Handle(const M2C_CheckIAPShop& message) {
    if (message.Result == CheckType::Success) {
        CheckIAPShopAction().Raise();
        return;
    }
    if (const uint32_t text = CheckFailTextId(message.Result); text != 0) AlertWnd::Create(text, 0u);
    // Runs for each failure, with or without an alert. A success has returned above and leaves the
    // mask as it is.
    MainScreen::OutChangeMask();
}
