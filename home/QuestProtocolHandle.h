// The quest messages' handler: the records pushed at login, a single claim, claim-all, the daily
// activity chests and the report of a story played to its end. It applies what each reply carries
// to the stores, shows the failure text of a result, plays a claimed quest's after-story and tells
// the quest windows through class-wide events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "platform/EventSource.h"

// Rewards ready to be shown.
struct QuestRewardInfo {
    std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>> GetItems;
    uint32_t QuestId = 0;  // the claimed quest of a single claim; 0 for claim-all
    bool IsSingleQuest = false;
    std::vector<std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::DrawCardResultData>> ResultDatas;
};

class QuestProtocolHandle {
public:
    template <class... Args>
    using Event = Velmo::Platform::EventSource<Args...>;

    static inline Event<const QuestRewardInfo&> GetQuestRewardCallBack;
    // Every single-claim and claim-all reply, whatever its result, and a refused chest claim: the
    // window that sent it ends its wait.
    static inline Event<> SendProtocolCallBack;
    static inline Event<const GameCore::QuestSystem::Protocols::M2C_GetDailyActiveReward&> GetDailyActiveRewardCallBack;

    // What the replies do to the screen: the one-button box of a text id, and the story player for
    // a claimed quest's after-story (its first dialog row, then the step to run when it closes).
    // Tests record them instead.
    struct ScreenActions {
        std::function<void(uint32_t)> Alert;
        std::function<void(uint32_t, std::function<void()>)> OpenDialog;
    };
    static ScreenActions Screen;
    static ScreenActions ShellScreen();

    explicit QuestProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);

    void Handle(const GameCore::QuestSystem::Protocols::M2C_LoadQuest& message);
    void Handle(const GameCore::QuestSystem::Protocols::M2C_GetQuestReward& message);
    void Handle(const GameCore::QuestSystem::Protocols::M2C_GetAllQuestReward& message);
    void Handle(const GameCore::QuestSystem::Protocols::M2C_GetDailyActiveReward& message);
    void Handle(const GameCore::QuestSystem::Protocols::M2C_FinsihIntactDialog& message);

    // The steps after a successful single claim: its after-story when the row has one, then the
    // rewards.
    static void OpenDialogWnd(const GameCore::QuestSystem::Protocols::M2C_GetQuestReward& message);
    static void OpenAfterWnd(const GameCore::QuestSystem::Protocols::M2C_GetQuestReward& message);
};
