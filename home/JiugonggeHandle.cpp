/*
 * Takes the nine-grid messages from the router and applies them to the stores before raising a
 * success event, so listeners that read the stores find the new state. The constructor ties each
 * message type to its Handle overload, and from then on the router drives the class. The events
 * and the Screen callbacks are static, so they are shared by every handler object.
 */
#include "home/JiugonggeHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "home/JiugonggeManager.h"
#include "home/QuestManager.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::JiugonggeSystem::Protocols;
using Velmo::Loggers::Logger;

// Screen starts with this set, so callbacks that were replaced can be restored by assigning the
// result again.
JiugonggeHandle::ScreenActions JiugonggeHandle::ShellScreen() {
    return {[] { MainScreen::OutChangeMask(); }, [](uint32_t textId) { AlertWnd::Create(textId, 0); }};
}

JiugonggeHandle::ScreenActions JiugonggeHandle::Screen = JiugonggeHandle::ShellScreen();

JiugonggeHandle::JiugonggeHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    // The router is given this object's address, so the handler must stay in place while messages
    // can still be delivered.
    router.Register<M2C_LoadJiugongge>(this, &JiugonggeHandle::Handle);
    router.Register<M2C_UpdateJiugonggeQuest>(this, &JiugonggeHandle::Handle);
    router.Register<M2C_GetJigonggeQuestReward>(this, &JiugonggeHandle::Handle);
}

void JiugonggeHandle::Handle(const M2C_LoadJiugongge& message) {
    Logger::Instance().Debug("Handle M2C_LoadJiugongge");
    GData::Get<JiugonggeManager>().LoadJiugongge(std::span(message.JiugonggeQuests.Items()),
                                                 std::span(message.JiugonggeRewards.Items()));
    // The load above has already set the store's loaded flag, so the check sees the nine-grid data
    // as present.
    MainScreen::CheckLoadTheOpenMainScreen();
}

void JiugonggeHandle::Handle(const M2C_UpdateJiugonggeQuest& message) {
    JiugonggeManager& jiugongge = GData::Get<JiugonggeManager>();
    if (message.Result == M2C_UpdateJiugonggeQuest::ResultType::Success) {
        jiugongge.UpdateQuest(std::span(message.UpdateJiugonggeQuests.Items()));
        UpdateJiugongge.Raise();
    }
    // A failed reply clears the record too. Otherwise the type would stay in SendQuests and
    // CheckUpdateQuestProtocol would keep holding back its next report.
    jiugongge.ClearSendRecords(static_cast<GameCore::JiugonggeSystem::JiugonggeType>(message.QuestType));
}

void JiugonggeHandle::Handle(const M2C_GetJigonggeQuestReward& message) {
    using R = M2C_GetJigonggeQuestReward::ResultType;
    // Runs before the result is examined, so the mask fades out for a refused claim as well.
    if (Screen.OutChangeMask) Screen.OutChangeMask();
    if (message.Result != R::Success) {
        GetJigonggeQuestRewardRefused.Raise();
        // Pairs a result with its text id, so AlreadyGet shows text 5906. A result that is not
        // listed still raises the refusal but shows no box.
        for (auto [result, text] : {std::pair{R::DataError, 5907u},
                                    {R::AlreadyGet, 5906u},
                                    {R::UpdateDbFail, 5912u},
                                    {R::QuestXmlError, 5910u},
                                    {R::NoJiugonggeQuestData, 5908u},
                                    {R::RewardXmlError, 5911u},
                                    {R::NoJiugonggeQuestXmls, 5909u}})
            if (message.Result == result && Screen.Alert) Screen.Alert(text);
        return;
    }
    GData::Get<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>().UpdateItem(
        std::span(message.UpdateItems.Items()));
    GData::Get<QuestManager>().UpdateQuest(std::span(message.UpdateQuests.Items()));
    // A reply without a coin record leaves the balances as they are instead of emptying them.
    if (message.CoinData) GData::CoinManager().UpdateCoinData(message.CoinData);
    JiugonggeManager& jiugongge = GData::Get<JiugonggeManager>();
    jiugongge.UpdateQuest(message.UpdateJiugonggeQuest);
    if (message.UpdateJiugonggeReward) jiugongge.UpdateReward(message.UpdateJiugonggeReward);
    // Raised last because JiugonggeWnd recounts claimed quests and redraws its stamps from the
    // stores updated above.
    GetJigonggeQuestRewardAction.Raise(message);
}
