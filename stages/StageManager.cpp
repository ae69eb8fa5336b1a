/*
 * Three sources meet here: the setting rows, the account's clears through StageIsPass, and the
 * schedule store. The schedule helpers feed StageIsOpen, and that feeds the area, tab, new-mark
 * and next-tag rules. OpenStages builds the lists from which the map markers and the event entries
 * are made. EventInfo looks up StageManager in GData for its stages, so GetOpenEvents needs this
 * store installed as soon as the table holds an event area.
 */
#include "stages/StageManager.h"

#include <algorithm>

#include "app/Assets/LoadTextureManager.h"
#include "app/GData.h"
#include "core/Text/Format.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "stages/TimeControlManager.h"
#include "ui/UIHost.h"

using GameCore::GameSettingContextExtensions;
using GameCore::ParameterDefine;
using GameCore::StageSystem::AreaStageDegree;
using GameCore::StageSystem::AreaStageSetting;
using GameCore::StageSystem::AreaStageType;
using GameCore::StageSystem::StageSetting;
using GameCore::StageSystem::StageType;
using TimeControlType = TimeControlManager::TimeControlType;

namespace {

bool IsMain(const StageSetting& row) { return row.Type == StageType::MAIN || row.Type == StageType::MAIN_STORY; }

// Content without a schedule store is open, like content without a record.
bool StageTimeOpen(uint32_t stageId) {
    // The installed test stands first so that Get is not reached when there is no schedule store.
    return !GData::IsInstalled(StoreSlot::TimeControlManager) || GData::Get<TimeControlManager>().StageIsOpen(stageId);
}

bool AreaTimeOpen(uint32_t areaStageId) {
    return !GData::IsInstalled(StoreSlot::TimeControlManager) ||
           GData::Get<TimeControlManager>().AreaStageIsOpen(areaStageId);
}

// Folds a missing list and an empty one into null, so callers need one test. Single entries may
// still be null and are checked by the callers or by StageIsOpen.
const std::vector<StageManager::StageRow>* AreaRows(uint32_t areaStageId) {
    const auto* rows = StageSetting::GetAreaStages(areaStageId);
    return rows && !rows->empty() ? rows : nullptr;
}

}  // namespace

EventInfo::EventInfo(const AreaStageSetting* xml) {
    TimeControlManager::TimeControlPtr record;
    if (xml && GData::IsInstalled(StoreSlot::TimeControlManager))
        record = GData::Get<TimeControlManager>().GetTimeControlData(TimeControlType::AREA_STAGE, xml->Id);
    // The server's clock decides whether the event is open, while the printed period is in device
    // time. Without a record the field defaults stand: open, with TimeOrder 0.
    if (record) {
        IsOpen = record->IsOpen(GData::ServerTime());
        TimeOrder = record->StartTime.Ticks();
        ShowTime = Velmo::Text::Format(UIHost::GetString(PeriodTextId), FormatPeriodDate(record->StartTime),
                                       FormatPeriodDate(record->EndTime));
    } else {
        ShowTime = UIHost::GetString(AlwaysOpenTextId);
    }
    if (!xml) return;
    AreaStageId = xml->Id;
    Pic = Velmo::StrOrEmpty(xml->Pic);
    // With false, cleared stages that hide after clearing are left out, so an event whose stages
    // are all of that kind and cleared has HasStages false.
    const auto stages = GData::Get<StageManager>().GetOpenStages(xml->Id, false);
    HasStages = stages && !stages->empty();
}

std::string EventInfo::FormatPeriodDate(Velmo::DateTime utc) {
    static const char* const weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    // Date and weekday are both read after the conversion, so they agree: Friday 20:00 UTC on a
    // UTC+9 device prints Saturday's date with 土. The weekday table starts at Sunday, index 0.
    const Velmo::DateTime local = utc.ToLocalTime();
    return Velmo::Text::Format("{0:yyyy/MM/dd}", local) + "(" + weekdays[static_cast<int>(local.GetDayOfWeek())] + ")";
}

void StageManager::LoadStage(std::span<const GameCore::StageSystem::StageBase::StagePtr> stages) {
    CharacterStageManagerBase::LoadStage(stages);
    const auto* drawSetting = GetStageDrawSetting();
    // The parameter is read when there is no draw setting at all; a draw setting with an empty
    // banner does not fall back to it.
    const std::string banner =
        drawSetting
            ? Velmo::StrOrEmpty(drawSetting->DrawBanner)
            : GameSettingContextExtensions::GetParameter<std::string>(Settings, ParameterDefine::Main_Story_Draw_Banner);
    if (LoadTextureManager* pictures = GData::LoadTexture())
        pictures->PreLoadImage(std::string(LoadTextureManager::DRAW_CARD_PATH) + banner + ".png");
    IsLoad = true;
}

bool StageManager::StageIsOpen(const StageSetting* xml) const {
    if (!xml) return false;
    // The stage's own clear is not asked, so a cleared stage stops being open when its schedule or
    // its area's schedule closes.
    return StageTimeOpen(xml->Id) && AreaTimeOpen(xml->AreaStage) &&
           (xml->BeforeStage == 0 || StageIsPass(xml->BeforeStage));
}

bool StageManager::StageIsOpen(uint32_t stageId) const {
    return StageIsOpen(Settings.Stage ? Settings.Stage->Find(stageId) : nullptr);
}

bool StageManager::AreaStageIsOpen(const AreaStageSetting* xml) const {
    if (!xml || !AreaTimeOpen(xml->Id)) return false;
    const auto* rows = AreaRows(xml->Id);
    if (!rows) return false;
    return std::any_of(rows->begin(), rows->end(), [this](const StageRow& row) { return StageIsOpen(row.get()); });
}

bool StageManager::FastPassIsOpen() const {
    const uint32_t stageId =
        GameSettingContextExtensions::GetParameter<uint32_t>(Settings, ParameterDefine::Open_Fast_Pass_Stage_Id);
    return stageId != 0 && StageIsPass(stageId);
}

bool StageManager::SystemIsOpen(ParameterDefine define) const {
    const uint32_t stageId = GameSettingContextExtensions::GetParameter<uint32_t>(Settings, define);
    return stageId == 0 || StageIsPass(stageId);
}

bool StageManager::AreaStageTypeIsOpen(AreaStageType type) const {
    // Asks StageIsOpen where SystemIsOpen asks StageIsPass, so a tab opens one clear earlier than
    // a feature would. If the parameter names stage 500 and its BeforeStage is 499, clearing 499
    // opens the tab while the schedules allow it, and AreaStageTypeNeedPreDialog stays true until
    // 500 is cleared.
    const auto unlocked = [this](ParameterDefine define) {
        const uint32_t stageId = GameSettingContextExtensions::GetParameter<uint32_t>(Settings, define);
        return stageId == 0 || StageIsOpen(stageId);
    };
    switch (type) {
    case AreaStageType::WEEK: return unlocked(ParameterDefine::Open_Week_Stage_Id);
    case AreaStageType::CHALLENGE: return unlocked(ParameterDefine::Open_Challenge_Stage_Id);
    case AreaStageType::EVENT:
        // Events have no unlock parameter; one event area with an open stage is enough.
        // GetOpenEvents asks the schedule alone, so it can list an event while this tab is still
        // shut.
        if (!Settings.AreaStage) return false;
        for (const auto& row : *Settings.AreaStage)
            if (row && row->Type == AreaStageType::EVENT && AreaStageIsOpen(row.get())) return true;
        return false;
    default: return true;
    }
}

bool StageManager::AreaStageTypeNeedPreDialog(AreaStageType type) const {
    // Stays unset for the other types, which return before it is read.
    ParameterDefine define;
    if (type == AreaStageType::WEEK)
        define = ParameterDefine::Open_Week_Stage_Id;
    else if (type == AreaStageType::CHALLENGE)
        define = ParameterDefine::Open_Challenge_Stage_Id;
    else
        return false;
    const uint32_t stageId = GameSettingContextExtensions::GetParameter<uint32_t>(Settings, define);
    return stageId != 0 && !StageIsPass(stageId);
}

std::optional<std::vector<StageManager::StageRow>> StageManager::OpenStages(uint32_t areaStageId, bool needPassNoShow,
                                                                            bool askArea) const {
    const auto* rows = AreaRows(areaStageId);
    // None means the area has no rows; rows that all fail the tests give an empty list instead.
    // Callers have to check for both.
    if (!rows) return std::nullopt;
    std::vector<StageRow> open;
    for (const StageRow& row : *rows) {
        if (!row) continue;
        // A cleared stage skips the schedule and BeforeStage tests, so it stays listed after its
        // period has ended.
        if (StageIsPass(row->Id)) {
            if (!row->IsPassNoShow() || needPassNoShow) open.push_back(row);
        } else if (askArea ? StageIsOpen(row.get())
                           : StageTimeOpen(row->Id) && (row->BeforeStage == 0 || StageIsPass(row->BeforeStage))) {
            open.push_back(row);
        }
    }
    // Within one Type the newest id leads: 101, 103 and 102 come out as 103, 102, 101.
    std::stable_sort(open.begin(), open.end(), [](const StageRow& a, const StageRow& b) {
        if (a->Type != b->Type) return a->Type < b->Type;
        return a->Id > b->Id;
    });
    return open;
}

std::optional<std::vector<StageManager::StageRow>> StageManager::GetOpenStages(uint32_t areaStageId,
                                                                               bool needPassNoShow) const {
    return OpenStages(areaStageId, needPassNoShow, true);
}

std::optional<std::vector<StageManager::StageRow>> StageManager::GetWeekOpenStages(uint32_t areaStageId,
                                                                                   bool needPassNoShow) const {
    return OpenStages(areaStageId, needPassNoShow, false);
}

std::vector<const AreaStageSetting*> StageManager::GetOpenAreaStages(AreaStageDegree degree) const {
    std::vector<std::pair<uint32_t, const AreaStageSetting*>> keyed;
    if (!Settings.AreaStage) return {};
    for (const auto& row : *Settings.AreaStage) {
        if (!row || row->Degree != degree || !AreaTimeOpen(row->Id)) continue;
        // Asks for the hidden cleared stages as well, because they still count towards the sort
        // key. The visible test below then drops an area that has nothing else to show.
        const auto stages = GetOpenStages(row->Id, true);
        if (!stages || stages->empty()) continue;
        const bool visible = std::any_of(stages->begin(), stages->end(), [this](const StageRow& s) {
            return !(StageIsPass(s->Id) && s->IsPassNoShow());
        });
        if (!visible) continue;
        // In a main area just the main stages set the key: with main stage 120 and another stage
        // 900 listed, the area sorts at 120. A main area with no main stage listed keeps 0 and
        // comes first.
        uint32_t key = 0;
        for (const StageRow& s : *stages)
            if (row->Type != AreaStageType::MAIN || IsMain(*s)) key = std::max(key, s->Id);
        // The pointer is borrowed from the setting table, so the returned list is usable as long
        // as the table keeps its rows.
        keyed.emplace_back(key, row.get());
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const AreaStageSetting*> areas;
    for (const auto& [key, row] : keyed) areas.push_back(row);
    return areas;
}

const StageSetting* StageManager::GetLastOpenMainStage(AreaStageDegree degree) const {
    const StageSetting* last = nullptr;
    if (!Settings.AreaStage) return nullptr;
    for (const auto& area : *Settings.AreaStage) {
        if (!area || area->Type != AreaStageType::MAIN || area->Degree != degree || !AreaTimeOpen(area->Id)) continue;
        const auto* rows = AreaRows(area->Id);
        if (!rows) continue;
        // Ids are compared across all matching areas, whatever the table order. Cleared stages
        // count as open too: with 101 cleared, 102 following 101 and 103 following 102, the result
        // is 102, and once all three are cleared it is 103.
        for (const StageRow& row : *rows)
            if (row && IsMain(*row) && StageIsOpen(row.get()) && (!last || row->Id > last->Id)) last = row.get();
    }
    return last;
}

bool StageManager::AreaStageHaveNewStage(const AreaStageSetting* areaStage) const {
    if (!areaStage) return false;
    const auto* rows = AreaRows(areaStage->Id);
    if (!rows) return false;
    return std::any_of(rows->begin(), rows->end(),
                       [this](const StageRow& row) { return row && StageIsOpen(row.get()) && !StageIsPass(row->Id); });
}

bool StageManager::AreaStageHaveNewMainStage(uint32_t areaStageId) const {
    if (areaStageId == 0) return false;
    const auto* rows = AreaRows(areaStageId);
    if (!rows) return false;
    // Unlike the new mark, this asks neither schedule nor BeforeStage, so a main stage that is
    // still locked counts.
    return std::any_of(rows->begin(), rows->end(),
                       [this](const StageRow& row) { return row && IsMain(*row) && !StageIsPass(row->Id); });
}

std::vector<EventInfo> StageManager::GetOpenEvents() const {
    std::vector<EventInfo> events;
    if (!Settings.AreaStage) return events;
    for (const auto& row : *Settings.AreaStage) {
        if (!row || row->Type != AreaStageType::EVENT) continue;
        EventInfo info(row.get());
        if (info.IsOpen) events.push_back(std::move(info));
    }
    // Areas without a schedule record carry TimeOrder 0 and so fall behind the scheduled ones.
    std::stable_sort(events.begin(), events.end(), [](const EventInfo& a, const EventInfo& b) {
        if (a.TimeOrder != b.TimeOrder) return a.TimeOrder > b.TimeOrder;
        return a.AreaStageId > b.AreaStageId;
    });
    return events;
}

std::string StageManager::GetMainWndBackground() const {
    const StageSetting* best = nullptr;
    if (Settings.Stage && Settings.AreaStage) {
        for (const auto& stage : Datas()) {
            if (!stage || stage->WinTimes == 0) continue;
            const auto* row = Settings.Stage->Find(stage->StageId);
            if (!row || !IsMain(*row)) continue;
            // Rows without a picture are passed over before ids are compared, so with 110 cleared
            // but naming none and 105 naming one, 105 supplies the background.
            if (Velmo::StrOrEmpty(row->MainWndBG).empty()) continue;
            const auto* area = Settings.AreaStage->Find(row->AreaStage);
            if (!area || area->Type != AreaStageType::MAIN) continue;
            if (!best || row->Id > best->Id) best = row;
        }
    }
    // MainWndBG can be dereferenced here because a row becomes best after its picture proved
    // non-empty.
    const std::string picture = best ? *best->MainWndBG : std::string(DefaultMainWndBackground);
    return GData::AssetBundlePath + Velmo::Text::Format("DialogBackground/{0}.png", picture);
}
