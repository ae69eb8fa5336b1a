/*
 * Keeps task and reward records in two dictionaries keyed by the id each record carries. Loading
 * and list updates both end in the single-record updates, which do the storing. Nothing here
 * removes an entry, so loading again adds to what is held instead of starting afresh.
 */
#include "gamecore/JiugonggeSystem/JiugonggeBase/CharacterJiugonggeManagerBase.h"

namespace GameCore::JiugonggeSystem::JiugonggeBase {
namespace {

template <class Map>
auto ValuesOf(const Map& map) {
    // The element type comes from a dereferenced begin() inside decltype, which is never
    // evaluated, so an empty map is fine.
    std::vector<typename std::decay_t<decltype(*map.Values().begin())>> out;
    out.reserve(map.size());
    for (const auto& v : map.Values()) out.push_back(v);
    return out;
}

}  // namespace

std::vector<std::shared_ptr<QuestRecord>> CharacterJiugonggeManagerBase::QuestDatas() const {
    return ValuesOf(m_JiugonggeQuests);
}

std::vector<std::shared_ptr<RewardRecord>> CharacterJiugonggeManagerBase::RewardDatas() const {
    return ValuesOf(m_JiugonggeRewards);
}

void CharacterJiugonggeManagerBase::LoadJiugongge(std::span<const std::shared_ptr<QuestRecord>> quests,
                                                  std::span<const std::shared_ptr<RewardRecord>> rewards) {
    UpdateQuest(quests);
    UpdateReward(rewards);
}

void CharacterJiugonggeManagerBase::UpdateQuest(std::span<const std::shared_ptr<QuestRecord>> quests) {
    for (const auto& q : quests) UpdateQuest(q);
}

void CharacterJiugonggeManagerBase::UpdateQuest(std::shared_ptr<QuestRecord> quest) {
    if (!quest) return;
    // The id is read first because the order in which arguments are evaluated is not fixed, and
    // the pointer may be empty once moved from.
    const uint32_t id = quest->JiugonggeQuestId;
    m_JiugonggeQuests.Set(id, std::move(quest));
}

void CharacterJiugonggeManagerBase::UpdateReward(std::span<const std::shared_ptr<RewardRecord>> rewards) {
    for (const auto& r : rewards) UpdateReward(r);
}

void CharacterJiugonggeManagerBase::UpdateReward(std::shared_ptr<RewardRecord> reward) {
    if (!reward) return;
    const uint32_t id = reward->JiugonggeRewardId;
    m_JiugonggeRewards.Set(id, std::move(reward));
}

std::shared_ptr<QuestRecord> CharacterJiugonggeManagerBase::GetQuest(uint32_t questId) const {
    // Find gives the address of the stored pointer; returning a copy of that pointer shares the
    // record with the caller.
    const auto* held = m_JiugonggeQuests.Find(questId);
    return held ? *held : nullptr;
}

std::shared_ptr<RewardRecord> CharacterJiugonggeManagerBase::GetReward(uint32_t rewardId) const {
    const auto* held = m_JiugonggeRewards.Find(rewardId);
    return held ? *held : nullptr;
}

}  // namespace GameCore::JiugonggeSystem::JiugonggeBase
