#include "gacha/ShopManager.h"

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"

using GameCore::ParameterDefine;
using GameCore::ShopSystem::ShopLimit;
using Velmo::DateTime;

ShopManager::ShopManager(const GameCore::GameSettingContext& settings)
    : CharacterShopManagerBase(settings), m_Settings(settings) {}

Velmo::Platform::EventSource<>& ShopManager::UpdateShopAction() {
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
    case ShopLimit::DAY:
        local = (beforeReset ? date : date.AddDays(1)) + reset;
        break;
    case ShopLimit::WEEK: {
        const DateTime sunday = date.AddDays(-static_cast<double>(static_cast<int>(updateTime.GetDayOfWeek())));
        local = (date == sunday && beforeReset ? sunday : sunday.AddDays(7)) + reset;
        break;
    }
    case ShopLimit::MONTH: {
        const DateTime first = date.AddDays(-static_cast<double>(updateTime.Day() - 1));
        local = (updateTime.Day() == 1 && beforeReset ? first : first.AddMonths(1)) + reset;
        break;
    }
    default:
        return DateTime::MinValue();
    }
    return local.AddHours(-static_cast<double>(GData::Settings().TimeZone));
}

void ShopManager::SaveShopRefreshTime(const GameCore::ShopSystem::ShopItemSetting* shopXml) {
    if (!shopXml) return;
    PlayerPrefsManager::SaveShopRefreshTime(shopXml->Id, CalculateRefreshTime(GData::ServerLocalTime(), shopXml));
}
