/*
 * Applies the two login-gift messages to the client's stores. The constructor registers one Handle
 * overload for each message. The load fills the gift store and its list of granted groups, then
 * has the main screen check whether it can open. A successful refresh updates coins, items, quests
 * and gift records before it sets the granted groups; a refusal changes no store and may show an
 * alert.
 */
#include "home/LoginGiftProtocolHandle.h"

#include <span>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "equipment/ItemManager.h"
#include "home/LoginGiftManager.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::LoginGiftSystem::Protocols;
using Result = M2C_CrossDayRefreshLoginGift::ResultType;

namespace {

// Through the quest store's virtual update, which the client store overrides.
void UpdateQuests(const Velmo::Array<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::QuestData>>& quests) {
    using GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase;
    // The cast gives null when no quest store is found or it has another type, and the quest
    // updates are then dropped.
    if (auto* store = dynamic_cast<ICharacterQuestManagerBase*>(GData::Find(StoreSlot::QuestManager)))
        store->UpdateQuest(std::span(quests.Items()));
}

// Zero stands for no alert: a result without a case here stays silent, yet the caller still raises
// its event.
uint32_t AlertTextId(Result result) {
    switch (result) {
    case Result::DataError: return 2709;
    case Result::NoOpenLoginGift: return 2710;
    case Result::NoLoginGiftCanGet: return 2711;
    case Result::LoginGiftXmlError: return 2712;
    case Result::ItemXmlError: return 2713;
    default: return 0;
    }
}

}  // namespace

LoginGiftProtocolHandle::LoginGiftProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadLoginGift>(this, &LoginGiftProtocolHandle::Handle);
    router.Register<M2C_CrossDayRefreshLoginGift>(this, &LoginGiftProtocolHandle::Handle);
}

void LoginGiftProtocolHandle::Handle(const M2C_LoadLoginGift& message) {
    Velmo::Loggers::Logger::Instance().Debug("Handle M2C_LoadLoginGift");
    auto& store = GData::Get<LoginGiftManager>();
    store.LoadLoginGift(std::span(message.LoginGiftDatas.Items()));
    store.SetLogiGiftTarget(std::span(message.ChangeTargets.Items()));
    // Comes last, so that a check of the gift store finds the records, the granted groups and
    // IsLoad already set.
    MainScreen::CheckLoadTheOpenMainScreen();
}

void LoginGiftProtocolHandle::Handle(const M2C_CrossDayRefreshLoginGift& message) {
    if (message.Result == Result::Success) {
        // A reply without coin data leaves the coins as they are.
        if (message.CoinData) GData::CoinManager().UpdateCoinData(message.CoinData);
        GData::Get<ItemManager>().UpdateItem(std::span(message.UpdateItems.Items()));
        UpdateQuests(message.UpdateQuests);
        auto& store = GData::Get<LoginGiftManager>();
        store.UpdateLoginGift(std::span(message.UpdateLoginGifts.Items()));
        // Each non-null record in the reply makes its group a target: records of groups 7 and 0
        // give the list 7, 0, which replaces the former one.
        std::vector<uint32_t> targets;
        for (const auto& gift : message.UpdateLoginGifts)
            if (gift) targets.push_back(gift->GroupId);
        store.SetLogiGiftTarget(targets);
    } else if (const uint32_t text = AlertTextId(message.Result); text != 0) {
        AlertWnd::Create(text, 0u);
    }
    CrossDayRefreshLoginGiftAction.Raise(message);
}
