// The quest row of a quest record, and the title it grants.
#pragma once

#include <string>

#include "gamecore/GameSettingContext.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/QuestSystem/QuestSetting.h"

namespace GameCore::QuestSystem::Protocols {

class GameSettingContextToProtocolExtension {
public:
    // None when the row is missing or the table is not loaded.
    static const QuestSetting* GetSetting(const Structure::QuestData& data, const GameSettingContext& settings) {
        return settings.Quest ? settings.Quest->Find(data.QuestId) : nullptr;
    }
    // "" without a row.
    static std::string GetTitle(const Structure::QuestData& data, const GameSettingContext& settings) {
        const QuestSetting* row = GetSetting(data, settings);
        return row ? Velmo::StrOrEmpty(row->GetTitle) : std::string();
    }
};

}  // namespace GameCore::QuestSystem::Protocols
