/*
 * Holds an account's quest records by quest id and works out its daily activity from them and the
 * quest table. Loads and list updates run through the single-record update, so an override of that
 * method sees each record. The activity sum first picks the open daily group from the table, then
 * looks up the record of each row in it.
 */
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"

#include "gamecore/GameSettingContext.h"

namespace GameCore::QuestSystem::QuestBase {

void CharacterQuestManagerBase::LoadQuest(std::span<const std::shared_ptr<QuestData>> quests) {
    for (const auto& quest : quests) UpdateQuest(quest);
}

void CharacterQuestManagerBase::UpdateQuest(std::span<const std::shared_ptr<QuestData>> quests) {
    for (const auto& quest : quests) UpdateQuest(quest);
}

void CharacterQuestManagerBase::UpdateQuest(std::shared_ptr<QuestData> quest) {
    if (!quest) return;
    // Read before the pointer is moved into the dictionary below.
    const uint32_t id = quest->QuestId;
    m_Quests.Remove(id);
    m_Quests.Set(id, std::move(quest));
}

std::vector<std::shared_ptr<QuestData>> CharacterQuestManagerBase::GetAllQuests() const {
    // Copies the pointers, so the list stays valid when the dictionary changes later, unlike the
    // view from Datas(); the records themselves are still shared.
    return {m_Quests.Values().begin(), m_Quests.Values().end()};
}

std::shared_ptr<QuestData> CharacterQuestManagerBase::GetQuestData(uint32_t questXid) const {
    const auto* held = m_Quests.Find(questXid);
    return held ? *held : nullptr;
}

std::vector<const QuestSetting*> CharacterQuestManagerBase::GetQuestActives(Velmo::DateTime nowTime) const {
    std::vector<const QuestSetting*> group;
    if (!Settings->Quest) return group;
    uint32_t groupId = 0;
    for (const auto& row : *Settings->Quest) {
        // Group id 0 has to be left out, because groupId uses 0 below to mean that no group is
        // chosen yet.
        if (row->QuestPlace != QuestPlace::Cycle || row->FinishType != FinishType::DailyQuest || row->QuestGroupId == 0)
            continue;
        // Checked before a group is chosen, so a closed row cannot decide the group.
        if (!row->IsOpen(nowTime)) continue;
        // The first open row fixes the group: open rows of groups 3, 5 and 3 give the first and
        // third row.
        if (groupId == 0) groupId = row->QuestGroupId;
        if (row->QuestGroupId == groupId) group.push_back(row.get());
    }
    return group;
}

uint32_t CharacterQuestManagerBase::GetNowActiveValue(Velmo::DateTime nowTime) const {
    uint32_t value = 0;
    for (const QuestSetting* row : GetQuestActives(nowTime)) {
        if (row->QuestType == QuestType::DailyQuestActiveReward) continue;
        const auto quest = GetQuestData(row->Id);
        // A record past its RefreshTime can still say FINISH from the period before, so it must
        // not count. With finished rows worth 10 and 20 of which the second is past its time, the
        // sum is 10.
        if (quest && !quest->NeedRefresh(nowTime) && quest->Step() == QuestData::Status::FINISH)
            value += row->DailyActive;
    }
    return value;
}

}  // namespace GameCore::QuestSystem::QuestBase
