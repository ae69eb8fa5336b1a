// One account's quest records, shared by client and server, keyed by quest id, with the open group
// of daily quests and the activity collected from it today.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/QuestSystem/QuestSetting.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::QuestSystem::QuestBase {

using Protocols::Structure::QuestData;
using QuestMap = Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<QuestData>>;

class ICharacterQuestManagerBase {
public:
    virtual ~ICharacterQuestManagerBase() = default;
    virtual QuestMap::ValuesView Datas() const = 0;
    virtual void LoadQuest(std::span<const std::shared_ptr<QuestData>> quests) = 0;
    virtual void UpdateQuest(std::span<const std::shared_ptr<QuestData>> quests) = 0;
    virtual void UpdateQuest(std::shared_ptr<QuestData> quest) = 0;
    virtual void DeleteQuest(uint32_t questXid) = 0;
    virtual std::vector<std::shared_ptr<QuestData>> GetAllQuests() const = 0;
    virtual std::shared_ptr<QuestData> GetQuestData(uint32_t questXid) const = 0;
    virtual std::vector<const QuestSetting*> GetQuestActives(Velmo::DateTime nowTime) const = 0;
    virtual uint32_t GetNowActiveValue(Velmo::DateTime nowTime) const = 0;
};

class CharacterQuestManagerBase : public ICharacterQuestManagerBase {
public:
    explicit CharacterQuestManagerBase(const GameSettingContext& settings) : Settings(&settings) {}

    // A live view of the held records.
    QuestMap::ValuesView Datas() const final { return m_Quests.Values(); }
    // Through the single update, record by record; nothing is cleared first.
    void LoadQuest(std::span<const std::shared_ptr<QuestData>> quests) override;
    void UpdateQuest(std::span<const std::shared_ptr<QuestData>> quests) override;
    // Replaces the record of the quest id; a missing record is ignored.
    void UpdateQuest(std::shared_ptr<QuestData> quest) override;
    void DeleteQuest(uint32_t questXid) override { m_Quests.Remove(questXid); }
    std::vector<std::shared_ptr<QuestData>> GetAllQuests() const override;
    std::shared_ptr<QuestData> GetQuestData(uint32_t questXid) const override;
    // The rows, in table order, of the first group of open daily quests (list Cycle, kind
    // DailyQuest, a group id); empty when none is open.
    std::vector<const QuestSetting*> GetQuestActives(Velmo::DateTime nowTime) const override;
    // The activity of that group's finished quests whose records still count (the reward row
    // itself gives none).
    uint32_t GetNowActiveValue(Velmo::DateTime nowTime) const override;

protected:
    QuestMap m_Quests;
    const GameSettingContext* Settings;
};

}  // namespace GameCore::QuestSystem::QuestBase
