// The game-data rows the exceed tests share: a hero row 100 of exceed group 7 (levels 1 to 3) with
// styles ATTACK and GUARD, and the points each exceed level needs (10, 20, 30).
#pragma once

#include <memory>
#include <vector>

#include "app/GData.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing::Exceed {

inline constexpr uint32_t Group = 7;

template <class Row>
void SetGroup(std::shared_ptr<Settings::SettingGroup<uint32_t, Row>>& group, std::vector<std::shared_ptr<Row>> rows) {
    if (!group) group = std::make_shared<Settings::SettingGroup<uint32_t, Row>>();
    group->AddRange(rows);
}

inline std::shared_ptr<GameCore::HeroSystem::ExceedSetting> Step(uint32_t group, uint32_t times, int32_t hp) {
    auto row = std::make_shared<GameCore::HeroSystem::ExceedSetting>();
    row->GroupId = group;
    row->ExceedTimes = times;
    row->Effect1 = GameCore::HeroSystem::ExceedEffect::HP;
    row->EffectParameter1 = hp;
    return row;
}

// A hero row (its own book row too) of the given base group in exceed group 7.
inline void HeroRow(uint32_t id, uint32_t baseGroup, uint32_t exceedGroup = Group) {
    auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
    row->Id = id;
    row->BaseGroupID = baseGroup;
    row->SubGroupID = id;
    row->Exceed = exceedGroup;
    row->StyleA = 1;
    row->StyleB = 2;
    row->Rank = GameCore::HeroSystem::RankType::SR;
    row->Element = GameCore::HeroSystem::Element::WATER;
    row->Name = "hero" + std::to_string(id);
    AddRow(GData::Settings().Hero, row);
    auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
    book->Id = id;
    AddRow(GData::Settings().HeroBook, book);
}

inline void Rows() {
    auto& settings = GData::Settings();
    AddStyleRows({{1u, GameCore::BattleSystem::StyleType::ATTACK}, {2u, GameCore::BattleSystem::StyleType::GUARD}});
    for (auto [level, need] : {std::pair{1u, 10}, std::pair{2u, 20}, std::pair{3u, 30}}) {
        auto row = std::make_shared<GameCore::ExpSetting>();
        row->Level = level;
        row->HeroExceedNeedTimes = need;
        AddRow(settings.Exp, row);
    }
    SetGroup(settings.Exceed, {Step(Group, 1, 100), Step(Group, 2, 200), Step(Group, 3, 300)});
    HeroRow(100, 10);
}

}  // namespace Velmo::Testing::Exceed
