// The nine-grid messages' handler: the records pushed at login, the reply to an action report and
// the reply to a claim. It applies them to the nine-grid store (and a claim's items, quests and
// coins to theirs), shows the failure text of a claim and raises two class-wide events.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "platform/EventSource.h"

class JiugonggeHandle {
public:
    // A successful action report was applied.
    static inline Velmo::Platform::EventSource<> UpdateJiugongge;
    // A successful claim was applied.
    static inline Velmo::Platform::EventSource<const GameCore::JiugonggeSystem::Protocols::M2C_GetJigonggeQuestReward&>
        GetJigonggeQuestRewardAction;
    // A claim was refused (before its text), so that the window waiting on it lets go.
    static inline Velmo::Platform::EventSource<> GetJigonggeQuestRewardRefused;

    // What a claim reply does to the screen: the connecting mask's fade-out and the one-button box
    // of a text id. Tests record them instead.
    struct ScreenActions {
        std::function<void()> OutChangeMask;
        std::function<void(uint32_t)> Alert;
    };
    static ScreenActions Screen;
    static ScreenActions ShellScreen();

    explicit JiugonggeHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::JiugonggeSystem::Protocols::M2C_LoadJiugongge& message);
    void Handle(const GameCore::JiugonggeSystem::Protocols::M2C_UpdateJiugonggeQuest& message);
    void Handle(const GameCore::JiugonggeSystem::Protocols::M2C_GetJigonggeQuestReward& message);
};
