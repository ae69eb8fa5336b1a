/*
 * Carries each quest reply into the item, quest, coin and hero stores first and only then to the
 * screen and the windows, so a listener that redraws reads the new state. The router picks a
 * Handle overload by message type. A successful single claim goes on through OpenDialogWnd, which
 * may play a story, to OpenAfterWnd, which raises the reward event; claim-all raises that event
 * directly. The events and Screen are static and so shared by every handler object.
 */
#include "home/QuestProtocolHandle.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Replies.h"
#include "app/Screens/DialogWndCreateArgs.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "home/JiugonggeManager.h"
#include "home/QuestManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/ResultTexts.h"

using namespace GameCore::QuestSystem::Protocols;
using Velmo::Loggers::Logger;

QuestProtocolHandle::ScreenActions QuestProtocolHandle::ShellScreen() {
    return {[](uint32_t textId) { AlertWnd::Create(textId, 0); },
            [](uint32_t dialogId, std::function<void()> backAction) {
                // The dialog is opened from inside the mask's action, so the back action has to be
                // carried by value through two closures.
                MainScreen::IntoChangeMask(
                    [dialogId, backAction = std::move(backAction)] {
                        DialogWndCreateArgs args;
                        // The main screen is looked up when the action runs; without one, Parent
                        // keeps its default.
                        if (MainScreen* router = MainScreen::Instance()) args.Parent = &router->sceneObject();
                        args.DialogId = dialogId;
                        args.CanSkip = true;
                        args.RestoreOriginBgm = true;
                        args.BackAction = backAction;
                        MainScreen::OpenDialog(args);
                    },
                    ChangeMask::MaskType::LOADING, true);
            }};
}

// Either action may be replaced or left empty, which is why Alert and OpenDialogWnd test them
// before calling.
QuestProtocolHandle::ScreenActions QuestProtocolHandle::Screen = QuestProtocolHandle::ShellScreen();

namespace {

using ResultTexts::TextOf;
using TextTable = ResultTexts::Table;

// An empty id means the result has no text in its table; nothing is shown then.
void Alert(std::optional<uint32_t> textId) {
    if (textId && QuestProtocolHandle::Screen.Alert) QuestProtocolHandle::Screen.Alert(*textId);
}

template <class... Args, class... Values>
void RaiseIfHeard(QuestProtocolHandle::Event<Args...>& e, const Values&... values) {
    if (e.SubscriberCount() > 0) e.Raise(values...);
}

GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase& Items() {
    return GData::Get<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>();
}
QuestManager& Quests() { return GData::Get<QuestManager>(); }

// A reply without a coin record leaves the balances as they are instead of emptying them.
void UpdateCoin(const std::shared_ptr<GameCore::CoinSystem::Protocols::Structure::CoinData>& coin) {
    if (coin)
        GData::CoinManager().UpdateCoinData(coin);
    else
        Logger::Instance().Warning("QuestProtocolHandle: a reply without its coin record; the coins stay.");
}

// A template because it needs only Items() from the array, so both claim replies can pass theirs.
template <class Array>
void UpdateJiugongge(const Array& quests) {
    GData::Get<JiugonggeManager>().UpdateQuest(std::span(quests.Items()));
}

}  // namespace

// The router keeps calling this very object, so it must stay alive and in place while replies can
// arrive.
QuestProtocolHandle::QuestProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadQuest>(this, &QuestProtocolHandle::Handle);
    router.Register<M2C_GetQuestReward>(this, &QuestProtocolHandle::Handle);
    router.Register<M2C_GetAllQuestReward>(this, &QuestProtocolHandle::Handle);
    router.Register<M2C_GetDailyActiveReward>(this, &QuestProtocolHandle::Handle);
    router.Register<M2C_FinsihIntactDialog>(this, &QuestProtocolHandle::Handle);
}

void QuestProtocolHandle::Handle(const M2C_LoadQuest& message) {
    Logger::Instance().Debug("Handle M2C_LoadQuest");
    QuestManager& quests = Quests();
    // Records are loaded before they are grouped, and both come before the main screen check, so a
    // screen opened by that check finds the quests in place.
    quests.LoadQuest(std::span(message.QuestDatas.Items()));
    quests.SetGroupDatas();
    MainScreen::CheckLoadTheOpenMainScreen();
}

void QuestProtocolHandle::Handle(const M2C_GetQuestReward& message) {
    using R = M2C_GetQuestReward::ResultType;
    // Raised before the result is looked at, so the sender's wait ends on both the refused and the
    // successful path.
    RaiseIfHeard(SendProtocolCallBack);
    if (message.Result != R::Success) {
        // The claiming window holds the back key until here; it lets go for every refusal, also
        // one without a text, so the key never stays dead.
        Replies<M2C_GetQuestReward>::Refused.Raise();
        Alert(TextOf(message.Result, {{0, 3514}, {1, 3516}, {2, 3513}, {3, 3513}, {4, 3515}, {6, 3517}, {7, 3542}}));
        return;
    }
    // Deletions go before updates, so an item named in both lists is left with what the update
    // says.
    Items().DeleteItem(std::span(message.DeleteItems.Items()));
    Items().UpdateItem(std::span(message.UpdateItems.Items()));
    Quests().UpdateQuest(std::span(message.UpdateQuests.Items()));
    UpdateCoin(message.CoinData);
    UpdateJiugongge(message.UpdateJiugonggeQuests);
    // The hero records sit inside the draw results and are gathered into a list of their own; null
    // results are skipped, and an empty list leaves the hero store alone.
    if (!message.ItemSwitchHeros.Items().empty()) {
        std::vector<std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>> heros;
        for (const auto& result : message.ItemSwitchHeros.Items())
            if (result) heros.push_back(result->Hero);
        GData::Get<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase>().UpdateHero(std::span(heros));
    }
    // Last, because the reward listeners redraw from the stores filled above.
    OpenDialogWnd(message);
}

void QuestProtocolHandle::OpenDialogWnd(const M2C_GetQuestReward& message) {
    const auto& table = GData::Settings().Quest;
    const auto* row = table ? table->Find(message.QuestId) : nullptr;
    // A personal story plays its after-dialog as its own second chain before it claims.
    if (!row || row->AfterDialog == 0 || row->QuestPlace == GameCore::QuestSystem::QuestPlace::Adventurer ||
        !Screen.OpenDialog) {
        OpenAfterWnd(message);
        return;
    }
    // The story's back action holds the reply until the story ends or is skipped.
    auto held = std::make_shared<const M2C_GetQuestReward>(message);
    // The closure owns a copy of the reply and calls a static method, so it needs neither the
    // caller's message nor this handler to be alive when the story closes.
    Screen.OpenDialog(row->AfterDialog, [held] { OpenAfterWnd(*held); });
}

// Also reached long after the reply, once a story has ended, so the listeners are counted here and
// not earlier. With none, the reward info is not built.
void QuestProtocolHandle::OpenAfterWnd(const M2C_GetQuestReward& message) {
    if (GetQuestRewardCallBack.SubscriberCount() == 0) return;
    QuestRewardInfo info;
    info.IsSingleQuest = true;
    info.GetItems = message.GetItems.Items();
    info.QuestId = message.QuestId;
    info.ResultDatas = message.ItemSwitchHeros.Items();
    GetQuestRewardCallBack.Raise(info);
}

void QuestProtocolHandle::Handle(const M2C_GetAllQuestReward& message) {
    using R = M2C_GetAllQuestReward::ResultType;
    RaiseIfHeard(SendProtocolCallBack);
    if (message.Result != R::Success) {
        // Result 0 reads differently by place: 3530 for achievements, 3518 for the other places.
        const uint32_t none =
            message.TargetType == static_cast<uint8_t>(GameCore::QuestSystem::QuestPlace::Achievement) ? 3530 : 3518;
        Alert(TextOf(message.Result, {{0, none}, {1, 3512}, {3, 3517}}));
        return;
    }
    if (!message.DeleteItems.Items().empty()) Items().DeleteItem(std::span(message.DeleteItems.Items()));
    if (!message.UpdateItems.Items().empty()) Items().UpdateItem(std::span(message.UpdateItems.Items()));
    Quests().UpdateQuest(std::span(message.UpdateQuests.Items()));
    UpdateCoin(message.CoinData);
    UpdateJiugongge(message.UpdateJiugonggeQuests);
    if (GetQuestRewardCallBack.SubscriberCount() == 0) return;
    // IsSingleQuest stays false and QuestId 0, which is how listeners tell claim-all from a single
    // claim.
    QuestRewardInfo info;
    info.GetItems = message.GetItems.Items();
    GetQuestRewardCallBack.Raise(info);
}

void QuestProtocolHandle::Handle(const M2C_GetDailyActiveReward& message) {
    using R = M2C_GetDailyActiveReward::ResultType;
    // The loading mask is lifted before the result is checked, so a refusal cannot leave the
    // screen covered.
    MainScreen::OutChangeMask();
    if (message.Result == R::Success) {
        Items().UpdateItem(std::span(message.UpdateItems.Items()));
        Quests().UpdateQuest(std::span(message.UpdateQuests.Items()));
        UpdateCoin(message.CoinData);
        // A success raises only this event and not SendProtocolCallBack, so its listener has to
        // end the chest wait itself.
        RaiseIfHeard(GetDailyActiveRewardCallBack, message);
        return;
    }
    Alert(TextOf(message.Result, {{1, 3537}, {2, 3536}, {3, 3541}, {4, 3538}, {5, 3534}, {6, 3539}, {7, 3544}}));
    // Also for a result without a text, so the window that waits on it ends its wait.
    RaiseIfHeard(SendProtocolCallBack);
}

void QuestProtocolHandle::Handle(const M2C_FinsihIntactDialog& message) {
    // A report that did not succeed is dropped without a text, and the quest records stay as they
    // were.
    if (message.Result == M2C_FinsihIntactDialog::ResultType::Success)
        Quests().UpdateQuest(std::span(message.UpdateQuests.Items()));
}
