/*
 * Finds a raid boss in two steps: FindLastBoss picks the group's row for the week, and
 * GetStageBoss follows that row through the stage table to the monster table.
 */
#include "social/CrusadeStageSettingExtensions.h"

#include <algorithm>
#include <vector>

#include "app/GData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/StageSetting.h"

namespace CrusadeStageSettingExtensions {

const MonsterSetting* FindLastBoss(const CrusadeStageSetting::GroupIndex& groups, uint32_t group,
                                   std::optional<int32_t> week) {
    const auto found = groups.find(group);
    if (found == groups.end()) return nullptr;
    const auto& rows = found->second;
    const auto weekIs = [](int32_t w) { return [w](const auto& row) { return row && row->Week == w; }; };
    if (!week) {
        const auto first = std::find_if(rows.begin(), rows.end(), weekIs(1));
        return first == rows.end() ? nullptr : GetStageBoss(first->get());
    }
    std::vector<const CrusadeStageSetting*> byWeek;
    for (const auto& row : rows)
        if (row) byWeek.push_back(row.get());
    if (byWeek.empty()) return nullptr;
    // Sorted in a copy because the stored rows need not be in week order. With weeks 1, 2, 3 and
    // 5, week 7 takes row 5 and week 4 finds nothing. If the last week is stored twice, the later
    // row wins.
    std::stable_sort(byWeek.begin(), byWeek.end(), [](const auto* a, const auto* b) { return a->Week < b->Week; });
    const CrusadeStageSetting* last = byWeek.back();
    if (*week >= last->Week) return GetStageBoss(last);
    const auto exact = std::find_if(rows.begin(), rows.end(), weekIs(*week));
    return exact == rows.end() ? nullptr : GetStageBoss(exact->get());
}

const MonsterSetting* GetStageBoss(const CrusadeStageSetting* setting) {
    if (!setting) return nullptr;
    const auto& settings = GData::Settings();
    const auto* stage = settings.Stage ? settings.Stage->Find(setting->StageId) : nullptr;
    // Each missing link, whether table, stage or monster, ends as null, so callers need one test.
    if (!stage) return nullptr;
    return settings.Monster ? settings.Monster->Find(stage->GetCrusadeBoss()) : nullptr;
}

}  // namespace CrusadeStageSettingExtensions
