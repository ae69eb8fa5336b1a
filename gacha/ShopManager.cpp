/*
 * Answers which shops, tabs and entries are open, new or still buyable by walking the setting
 * tables on each call, so no answer is kept that could go stale. Shop questions ask the tab
 * questions, which ask about entries, so a rule changed at entry level reaches the shop list. The
 * AP-restore and point shops are told apart by ids that LoadShop reads, so those answers depend on
 * the load. CalculateRefreshTime and ItemIsNew form a pair: one works out the stored reset, the
 * other compares it with server time.
 */
#include "gacha/ShopManager.h"

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"

#include <algorithm>

using GameCore::ParameterDefine;
using GameCore::ShopSystem::ShopLimit;
using Velmo::DateTime;

ShopManager::ShopManager(const GameCore::GameSettingContext& settings)
    : CharacterShopManagerBase(settings), m_Settings(settings) {}

Velmo::Platform::EventSource<>& ShopManager::UpdateShopAction() {
    // One event for the whole program, built on first use, so a listener does not depend on a
    // particular manager object.
    static Velmo::Platform::EventSource<> event;
    return event;
}

void ShopManager::LoadShop(std::span<const std::shared_ptr<ShopRecord>> shops) {
    using Ext = GameCore::GameSettingContextExtensions;
    APRestoreShopId = Ext::GetParameter<uint32_t>(m_Settings, ParameterDefine::APRestore_Shop_Id);
    PointShopId = Ext::GetParameter<uint32_t>(m_Settings, ParameterDefine::Point_Shop_Id);
    BadgeShopId = Ext::GetParameter<uint32_t>(m_Settings, ParameterDefine::Badge_Shop_Id);
    CrystalShopId = Ext::GetParameter<uint32_t>(m_Settings, ParameterDefine::Crystal_Shop_Id);
    ItemShopId = Ext::GetParameter<uint32_t>(m_Settings, ParameterDefine::Item_Shop_Id);
    CrusdeShopId = Ext::GetParameter<uint32_t>(m_Settings, ParameterDefine::Crusade_Shop_Id);
    // The base load raises the update event, so the ids are read first: a listener asking
    // ShopIsOpen must already compare with the table's ids.
    CharacterShopManagerBase::LoadShop(shops);
    IsLoad = true;
}

void ShopManager::UpdateShop(std::span<const std::shared_ptr<ShopRecord>> shops) {
    CharacterShopManagerBase::UpdateShop(shops);
    UpdateShopAction().Raise();
}

DateTime ShopManager::CalculateRefreshTime(DateTime updateTime, const GameCore::ShopSystem::ShopItemSetting* entry) {
    if (!entry || updateTime == DateTime::MinValue()) return DateTime::MinValue();
    const Velmo::TimeSpan reset = ShopResetTimeOfDay;
    const DateTime date = updateTime.Date();
    const bool beforeReset = updateTime.TimeOfDay() < reset;
    DateTime local;
    switch (entry->LimitType) {
    // The comparison is strict. With a reset at 04:00, say, 03:59 on the 10th gives 04:00 that
    // day, and 04:00 sharp gives the 11th.
    case ShopLimit::DAY: local = (beforeReset ? date : date.AddDays(1)) + reset; break;
    case ShopLimit::WEEK: {
        // Sunday counts as day 0, so a Wednesday goes back three days.
        const DateTime sunday = date.AddDays(-static_cast<double>(static_cast<int>(updateTime.GetDayOfWeek())));
        local = (date == sunday && beforeReset ? sunday : sunday.AddDays(7)) + reset;
        break;
    }
    case ShopLimit::MONTH: {
        const DateTime first = date.AddDays(-static_cast<double>(updateTime.Day() - 1));
        // Going back to the 1st before adding a month avoids short months: 31 January becomes 1
        // January, then 1 February.
        local = (updateTime.Day() == 1 && beforeReset ? first : first.AddMonths(1)) + reset;
        break;
    }
    default: return DateTime::MinValue();
    }
    // The reset is found on the local clock and shifted last; with a TimeZone of 9, 04:00 becomes
    // 19:00 of the day before.
    return local.AddHours(-static_cast<double>(GData::Settings().TimeZone));
}

void ShopManager::SaveShopRefreshTime(const GameCore::ShopSystem::ShopItemSetting* shopXml) {
    if (!shopXml) return;
    PlayerPrefsManager::SaveShopRefreshTime(shopXml->Id, CalculateRefreshTime(GData::ServerLocalTime(), shopXml));
}

uint32_t ShopManager::CanBuyAmount(const GameCore::ShopSystem::ShopItemSetting* entry, DateTime now) const {
    // This 0 does not mean sold out for an unlimited entry, so callers test LimitType first, as
    // ShopWnd does.
    if (!entry || entry->LimitType == ShopLimit::NONE) return 0;
    const auto record = GetShop(entry->Id);
    if (!record) return entry->LimitAmount;
    const uint32_t used = record->GetBuyAmount(now);
    // The amounts are unsigned: a limit of 5 with 7 used would wrap to a huge number without the
    // comparison.
    return entry->LimitAmount > used ? entry->LimitAmount - used : 0;
}

bool ShopManager::ItemIsNew(const GameCore::ShopSystem::ShopItemSetting* entry) const {
    const DateTime now = GData::ServerTime();
    if (!entry || entry->ShopTabId == 0 || entry->OutExpire(now)) return false;
    const DateTime seen = PlayerPrefsManager::GetShopRefreshTime(entry->Id);
    switch (entry->LimitType) {
    case ShopLimit::DAY:
    case ShopLimit::WEEK:
    case ShopLimit::MONTH: return seen == DateTime::MinValue() || now >= seen;
    default: return seen == DateTime::MinValue();
    }
}

bool ShopManager::TabHaveNewItem(uint32_t tabId) const {
    if (!m_Settings.ShopItem) return false;
    for (const auto& entry : *m_Settings.ShopItem)
        if (entry && entry->ShopTabId == tabId && ItemIsNew(entry.get())) return true;
    return false;
}

bool ShopManager::ShopHaveNewItem(uint32_t shopId) const {
    if (shopId == APRestoreShopId || shopId == PointShopId || !m_Settings.ShopTab) return false;
    for (const auto& tab : *m_Settings.ShopTab)
        if (tab && tab->ShopId == shopId && TabHaveNewItem(tab->Id)) return true;
    return false;
}

bool ShopManager::TabHaveItemCanBuy(uint32_t tabId) const {
    if (!m_Settings.ShopItem) return false;
    // One time is taken for the whole scan, so the entries are judged at the same moment.
    const DateTime now = GData::ServerTime();
    for (const auto& entry : *m_Settings.ShopItem)
        if (entry && entry->ShopTabId == tabId && !entry->OutExpire(now)) return true;
    return false;
}

bool ShopManager::ShopIsOpen(uint32_t shopId) const {
    // Tested before the table, so these two stay open even when no tab table is loaded.
    if (shopId == APRestoreShopId || shopId == PointShopId) return true;
    if (!m_Settings.ShopTab) return false;
    for (const auto& tab : *m_Settings.ShopTab)
        if (tab && tab->ShopId == shopId && TabHaveItemCanBuy(tab->Id)) return true;
    return false;
}

std::vector<const GameCore::ShopSystem::ShopSetting*> ShopManager::GetOpenShop() const {
    std::vector<const GameCore::ShopSystem::ShopSetting*> open;
    if (!m_Settings.Shop) return open;
    for (const auto& shop : *m_Settings.Shop)
        if (shop && ShopIsOpen(shop->Id)) open.push_back(shop.get());
    std::stable_sort(open.begin(), open.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });
    return open;
}
