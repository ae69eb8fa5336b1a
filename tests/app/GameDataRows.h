// Builds the few game-data rows a manager test needs straight into the hub's context, and the
// account's stage records, without table files.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GData.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/EnvironmentVariableSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ParameterSetting.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"

namespace Velmo::Testing {

// Replaces the parameter table with these rows.
inline void SetParameters(std::initializer_list<std::pair<GameCore::ParameterDefine, int32_t>> rows) {
    auto table = std::make_shared<Settings::SettingDictionary<GameCore::ParameterDefine, GameCore::ParameterSetting>>();
    for (const auto& [id, value] : rows) {
        auto row = std::make_shared<GameCore::ParameterSetting>();
        row->Id = id;
        row->Value = value;
        table->AddRange(std::vector{row});
    }
    GData::Settings().Parameter = table;
}

// Replaces the environment table with one row.
inline void SetEnvironmentVariable(GameCore::EnvironmentVariableDefine id, std::string value) {
    auto row = std::make_shared<GameCore::EnvironmentVariableSetting>();
    row->Id = id;
    row->Value = std::move(value);
    auto table = std::make_shared<
        Settings::SettingDictionary<GameCore::EnvironmentVariableDefine, GameCore::EnvironmentVariableSetting>>();
    table->AddRange(std::vector{row});
    GData::Settings().EnvironmentVariable = table;
}

// Adds a row to a keyed table of the context, creating the table on first use.
template <class Row>
void AddRow(std::shared_ptr<Settings::SettingDictionary<uint32_t, Row>>& table, std::shared_ptr<Row> row) {
    if (!table) table = std::make_shared<Settings::SettingDictionary<uint32_t, Row>>();
    // One element pushed, not a braced list: GCC 12 at -O3 misreads the list's destruction as a
    // free of a non-heap pointer.
    std::vector<std::shared_ptr<Row>> rows;
    rows.push_back(std::move(row));
    table->AddRange(rows);
}

// Adds battle-style rows: each style id with its style.
inline void AddStyleRows(std::initializer_list<std::pair<uint32_t, GameCore::BattleSystem::StyleType>> styles) {
    for (const auto& [id, style] : styles) {
        auto row = std::make_shared<GameCore::BattleSystem::BattleStyleSetting>();
        row->Id = id;
        row->Style = style;
        AddRow(GData::Settings().BattleStyle, row);
    }
}

// Stage records with these win counts, by stage id.
inline std::vector<std::shared_ptr<GameCore::StageSystem::Protocols::Structure::StageData>>
StageRecords(const std::vector<std::pair<uint32_t, uint32_t>>& wins) {
    std::vector<std::shared_ptr<GameCore::StageSystem::Protocols::Structure::StageData>> records;
    for (const auto& [id, times] : wins) {
        auto record = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>();
        record->StageId = id;
        record->WinTimes = times;
        records.push_back(record);
    }
    return records;
}

}  // namespace Velmo::Testing
