// The account's done nine-grid tasks and taken group rewards, shared by game server and client.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeQuest.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeReward.h"

namespace GameCore::JiugonggeSystem::JiugonggeBase {

using QuestRecord = Protocols::Structure::JiugonggeQuest;
using RewardRecord = Protocols::Structure::JiugonggeReward;

// Access to the records for callers that should not depend on how they are stored. Updates come as
// a list or as a single record under the same name, so a derived class that declares just one form
// hides the other within its own scope.
class ICharacterJiugonggeManagerBase {
public:
    // Virtual so that deleting through an interface pointer also destroys the derived object's
    // dictionaries.
    virtual ~ICharacterJiugonggeManagerBase() = default;
    virtual void LoadJiugongge(std::span<const std::shared_ptr<QuestRecord>> quests,
                               std::span<const std::shared_ptr<RewardRecord>> rewards) = 0;
    virtual void UpdateQuest(std::span<const std::shared_ptr<QuestRecord>> quests) = 0;
    virtual void UpdateQuest(std::shared_ptr<QuestRecord> quest) = 0;
    virtual void UpdateReward(std::span<const std::shared_ptr<RewardRecord>> rewards) = 0;
    virtual void UpdateReward(std::shared_ptr<RewardRecord> reward) = 0;
    // Null when no record is held under the id, so callers must test the result.
    virtual std::shared_ptr<QuestRecord> GetQuest(uint32_t questId) const = 0;
    virtual std::shared_ptr<RewardRecord> GetReward(uint32_t rewardId) const = 0;
};

class CharacterJiugonggeManagerBase : public ICharacterJiugonggeManagerBase {
public:
    // Builds a new vector on each call. Changing the vector leaves the manager alone, but the
    // records in it are the held ones, not copies.
    std::vector<std::shared_ptr<QuestRecord>> QuestDatas() const;
    std::vector<std::shared_ptr<RewardRecord>> RewardDatas() const;

    // The list updates, through the overridable forms.
    void LoadJiugongge(std::span<const std::shared_ptr<QuestRecord>> quests,
                       std::span<const std::shared_ptr<RewardRecord>> rewards) override;
    void UpdateQuest(std::span<const std::shared_ptr<QuestRecord>> quests) override;
    // Stores the record under its task id; a missing record is ignored.
    void UpdateQuest(std::shared_ptr<QuestRecord> quest) override;
    void UpdateReward(std::span<const std::shared_ptr<RewardRecord>> rewards) override;
    // Stored under its JiugonggeRewardId; a null pointer is ignored.
    void UpdateReward(std::shared_ptr<RewardRecord> reward) override;
    std::shared_ptr<QuestRecord> GetQuest(uint32_t questId) const override;
    std::shared_ptr<RewardRecord> GetReward(uint32_t rewardId) const override;

protected:
    // The key is the record's JiugonggeQuestId at the time of storing. Changing that id later on
    // the shared record does not move the entry, and derived classes that write here directly must
    // keep key and record in step.
    Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<QuestRecord>> m_JiugonggeQuests;
    Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<RewardRecord>> m_JiugonggeRewards;
};

}  // namespace GameCore::JiugonggeSystem::JiugonggeBase
