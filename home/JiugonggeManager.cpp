/*
 * Keeps the loaded flag and limits action reports to one pending request per type.
 * CheckUpdateQuestProtocol adds the type to SendQuests when it sends, and ClearSendRecords takes
 * it out once the reply arrives.
 */
#include "home/JiugonggeManager.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"

void JiugonggeManager::LoadJiugongge(
    std::span<const std::shared_ptr<GameCore::JiugonggeSystem::JiugonggeBase::QuestRecord>> quests,
    std::span<const std::shared_ptr<GameCore::JiugonggeSystem::JiugonggeBase::RewardRecord>> rewards) {
    CharacterJiugonggeManagerBase::LoadJiugongge(quests, rewards);
    // Set after the base load, so DataLoaded does not answer true before the records are in.
    IsLoad = true;
}

void JiugonggeManager::CheckUpdateQuestProtocol(JiugonggeType type) {
    const auto& table = GData::Settings().JiugonggeQuest;
    if (!table) return;
    const Velmo::DateTime now = GData::ServerTime();
    const bool lacksRecord = std::any_of(table->begin(), table->end(), [&](const auto& row) {
        // A task that already has a record needs no report, and a task that is closed at the
        // server's time cannot cause one.
        return row && row->QuestType == type && row->IsOpen(now) && !GetQuest(row->Id);
    });
    if (!lacksRecord || std::find(SendQuests.begin(), SendQuests.end(), type) != SendQuests.end()) return;
    auto request = std::make_shared<GameCore::JiugonggeSystem::Protocols::C2M_UpdateJiugonggeQuest>();
    request->QuestType = static_cast<uint8_t>(type);
    Network::SendProtocol(std::move(request));
    // Blocks repeats: a second action of this type sends nothing until the reply clears the entry.
    SendQuests.push_back(type);
}

void JiugonggeManager::ClearSendRecords(JiugonggeType type) { std::erase(SendQuests, type); }
