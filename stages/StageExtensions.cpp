/*
 * Derives what the stage screens show from a stage's setting and record: clears left, drops,
 * monster elements and map position. The shorter overloads fill in the server time or the stored
 * record and pass on to the full ones; drops and elements share one walk over the monster waves.
 */
#include "stages/StageExtensions.h"

#include <algorithm>

#include "app/GData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "stages/StageManager.h"

using GameCore::StageSystem::StageType;

namespace {

// Visits monsters wave by wave, repeats included, so callers remove duplicates themselves. Ids
// without a table row are skipped.
template <class F>
void EachMonster(const GameCore::StageSystem::StageSetting& setting, F&& visit) {
    const auto& monsters = GData::Settings().Monster;
    if (!monsters) return;
    for (const auto& wave : setting.Monsters)
        for (uint32_t id : wave)
            if (const auto* monster = monsters->Find(id)) visit(*monster);
}

}  // namespace

bool StageExtensions::HaveTimes(const StageSetting& xml, const StageData* stage, Velmo::DateTime now) {
    // A stage without a record still has its clears.
    return !stage || !stage->OverLimitTimes(xml.TimesLimit, now);
}

bool StageExtensions::HaveTimes(const StageSetting& xml, const StageData* stage) {
    return HaveTimes(xml, stage, GData::ServerTime());
}

bool StageExtensions::HaveTimes(const StageSetting& xml) {
    const auto record = GData::Get<StageManager>().GetStage(xml.Id);
    return HaveTimes(xml, record.get());
}

// With a limit of 3 and 1 clear today, 2 remain; a record due for refresh gives the full 3. The
// comparison keeps the unsigned subtraction from wrapping when the count exceeds the limit. A
// limit of 0 returns 0, which here means unlimited.
uint32_t StageExtensions::GetRemainingTimes(const StageSetting& xml, const StageData* data, Velmo::DateTime now) {
    if (xml.TimesLimit == 0) return 0;
    if (data && !data->NeedRefresh(now))
        return xml.TimesLimit > data->DailyTimes ? xml.TimesLimit - data->DailyTimes : 0;
    return xml.TimesLimit;
}

uint32_t StageExtensions::GetRemainingTimes(const StageSetting& xml, const StageData* data) {
    return GetRemainingTimes(xml, data, GData::ServerTime());
}

// Keeps first-seen order: drops 5, 7, 5, 0 give 5, 7, as id 0 marks no item.
std::vector<uint32_t> StageExtensions::GetDropItem(const StageSetting& setting) {
    std::vector<uint32_t> items;
    EachMonster(setting, [&items](const GameCore::HeroSystem::MonsterSetting& monster) {
        for (const auto& drop : monster.DropItems())
            if (drop.ItemId != 0 && std::find(items.begin(), items.end(), drop.ItemId) == items.end())
                items.push_back(drop.ItemId);
    });
    return items;
}

// Each element is listed once, in the order met, which also decides its small-icon slot in the
// row.
std::vector<GameCore::HeroSystem::Element> StageExtensions::GetMonsterElement(const StageSetting& setting) {
    std::vector<GameCore::HeroSystem::Element> elements;
    EachMonster(setting, [&elements](const GameCore::HeroSystem::MonsterSetting& monster) {
        if (std::find(elements.begin(), elements.end(), monster.Element) == elements.end())
            elements.push_back(monster.Element);
    });
    return elements;
}

bool StageExtensions::IsMainStage(const StageSetting& setting) {
    return setting.Type == StageType::MAIN || setting.Type == StageType::MAIN_STORY;
}

Velmo::Engine::Vector3 StageExtensions::GetPosition(const GameCore::StageSystem::AreaStageSetting& setting) {
    return Velmo::Engine::Vector3(setting.Parameter1, setting.Parameter2, 0.0f);
}
