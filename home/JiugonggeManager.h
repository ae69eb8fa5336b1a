// The client's nine-grid model over the shared one, with its loaded flag and the reports that tell
// the server about an action a nine-grid task counts.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/Stores/IJiugonggeStore.h"
#include "gamecore/JiugonggeSystem/JiugonggeBase/CharacterJiugonggeManagerBase.h"
#include "gamecore/JiugonggeSystem/JiugonggeType.h"

class JiugonggeManager : public GameCore::JiugonggeSystem::JiugonggeBase::CharacterJiugonggeManagerBase,
                         public IJiugonggeStore {
public:
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using JiugonggeType = GameCore::JiugonggeSystem::JiugonggeType;

    bool IsLoad = false;
    // Types whose report awaits its reply, each once; kept across logins.
    std::vector<JiugonggeType> SendQuests;

    // The base load, then IsLoad.
    void LoadJiugongge(
        std::span<const std::shared_ptr<GameCore::JiugonggeSystem::JiugonggeBase::QuestRecord>> quests,
        std::span<const std::shared_ptr<GameCore::JiugonggeSystem::JiugonggeBase::RewardRecord>> rewards) override;
    // Reports an action of this type (no reply time-out) when a task of the type that is open on
    // the server clock has no record yet and no report of the type awaits its reply.
    void CheckUpdateQuestProtocol(JiugonggeType type) override;
    // The reply of the type's report arrived, whatever its result.
    void ClearSendRecords(JiugonggeType type);
};
