/*
 * Decides at start-up whether the gift window opens, a refresh is asked for or nothing happens.
 * Loaded records pass through LoadOne into the base class's store, and each may start a picture
 * download. The list of granted groups is kept apart from the records: it is replaced as a whole
 * and shortened one group at a time. The due check joins the running calendars, the settings rows
 * and the server time.
 */
#include "home/LoginGiftManager.h"

#include <algorithm>
#include <string>

#include "app/Assets/LoadTextureManager.h"
#include "core/Loggers/Logger.h"
#include "gamecore/GameSettingContext.h"
#include "stages/TimeControlManager.h"
#include "ui/Items/ItemKit.h"

using GameCore::LoginGiftSystem::LoginGiftSetting;

namespace {

using Rows = std::vector<std::shared_ptr<LoginGiftSetting>>;

const Rows* GroupRows(uint32_t groupId) {
    const auto& table = GData::Settings().LoginGift;
    const Rows* rows = nullptr;
    if (!table || !table->TryFindGroup(groupId, rows)) return nullptr;
    return rows;
}

}  // namespace

// The flag is set after the loop whatever the list held, so an empty load also counts as loaded.
void LoginGiftManager::LoadLoginGift(std::span<const std::shared_ptr<LoginGiftRecord>> list) {
    for (const auto& record : list) LoadOne(record);
    IsLoad = true;
}

void LoginGiftManager::LoadOne(std::shared_ptr<LoginGiftRecord> record) {
    if (!record) return;
    // Both values are read before the move below, which leaves the pointer empty.
    const uint32_t groupId = record->GroupId;
    const int32_t count = record->LoginGiftCount;
    UpdateLoginGift(std::move(record));
    const Rows* rows = GroupRows(groupId);
    if (!rows) return;
    // A count of 3 picks the row whose GetOrder is 3; when no row matches, the record stays stored
    // and no picture is fetched.
    const auto day =
        std::find_if(rows->begin(), rows->end(), [count](const auto& row) { return row && row->GetOrder == count; });
    if (day == rows->end()) return;
    // The downloader refuses a name that is no plain picture name.
    const std::string& background = Velmo::StrOrEmpty((*day)->Background);
    if (background.empty()) return;
    if (LoadTextureManager* pictures = GData::LoadTexture())
        pictures->PreLoadImage(std::string(LoadTextureManager::LOGINGIFT_PATH) + background + ".png");
}

void LoginGiftManager::SetLogiGiftTarget(std::span<const uint32_t> targets) {
    m_GetGiftTargets.assign(targets.begin(), targets.end());
}

void LoginGiftManager::RemoveTarget(uint32_t groupId) {
    const auto it = std::find(m_GetGiftTargets.begin(), m_GetGiftTargets.end(), groupId);
    if (it != m_GetGiftTargets.end()) m_GetGiftTargets.erase(it);
}

bool LoginGiftManager::CheckCrossDayRefresh() const {
    if (!GData::IsInstalled(StoreSlot::TimeControlManager)) return false;
    const Velmo::DateTime now = GData::ServerTime();
    for (const auto& calendar : GData::Get<TimeControlManager>().GetLoginDatas()) {
        // A calendar's Parameter is its gift group; a group without rows can never be due.
        const Rows* rows = GroupRows(calendar->Parameter);
        if (!rows || rows->empty()) continue;
        if (IsGiftDue(calendar->Parameter, rows->size(), now)) return true;
    }
    return false;
}

LoginGiftManager::StartUpStep LoginGiftManager::StartUpLoginGiftStep(bool tutorialRuns) const {
    if (!m_GetGiftTargets.empty() && !tutorialRuns) return StartUpStep::OpenWindow;
    return CheckCrossDayRefresh() ? StartUpStep::CrossDayRefresh : StartUpStep::None;
}
