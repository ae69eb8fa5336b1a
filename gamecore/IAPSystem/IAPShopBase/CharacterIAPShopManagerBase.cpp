/*
 * Keeps one purchase counter per product id and works out from it how much of a product may still
 * be bought. The shorter GetCanBuyAmount overloads look up whichever of counter and table row the
 * caller lacks, then end in the one that takes both. That one asks GetBuyAmount how many purchases
 * still count and subtracts them from the row's limit. Nothing is reset in the held records: an
 * expired count is merely read as 0 until a new record replaces it.
 */
#include "gamecore/IAPSystem/IAPShopBase/CharacterIAPShopManagerBase.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/Settings.h"

namespace GameCore::IAPSystem::IAPShopBase {

void CharacterIAPShopManagerBase::UpdateIAPShop(std::span<const std::shared_ptr<IAPShopData>> shops) {
    for (const auto& shop : shops) UpdateIAPShop(shop);
}

void CharacterIAPShopManagerBase::UpdateIAPShop(std::shared_ptr<IAPShopData> shop) {
    if (!shop) return;
    // Read before the move: inside the call, the order in which arguments are evaluated is
    // unspecified, and the pointer could already be empty.
    const uint32_t id = shop->IAPId;
    IAPShops.Set(id, std::move(shop));
}

std::shared_ptr<IAPShopData> CharacterIAPShopManagerBase::GetIAPShop(uint32_t iapId) const {
    const auto* held = IAPShops.Find(iapId);
    return held ? *held : nullptr;
}

const IAPSetting* CharacterIAPShopManagerBase::FindIAP(uint32_t iapId) const {
    return Settings->IAP ? Settings->IAP->Find(iapId) : nullptr;
}

uint32_t CharacterIAPShopManagerBase::GetCanBuyAmount(const IAPShopData* shop, Velmo::DateTime nowTime,
                                                      uint32_t buyAmount) const {
    if (!shop) return 0;
    return GetCanBuyAmount(shop, FindIAP(shop->IAPId), nowTime, buyAmount);
}

uint32_t CharacterIAPShopManagerBase::GetCanBuyAmount(const IAPSetting* iapXml, Velmo::DateTime nowTime,
                                                      uint32_t buyAmount) const {
    if (!iapXml) return 0;
    return GetCanBuyAmount(GetIAPShop(iapXml->Id).get(), iapXml, nowTime, buyAmount);
}

uint32_t CharacterIAPShopManagerBase::GetCanBuyAmount(uint32_t shopId, Velmo::DateTime nowTime, uint32_t buyAmount) const {
    return GetCanBuyAmount(GetIAPShop(shopId).get(), FindIAP(shopId), nowTime, buyAmount);
}

uint32_t CharacterIAPShopManagerBase::GetCanBuyAmount(const IAPShopData* shop, const IAPSetting* iapXml,
                                                      Velmo::DateTime nowTime, uint32_t buyAmount) const {
    if (!iapXml) return 0;
    switch (iapXml->Limit) {
    case LimitType::DAY:
    case LimitType::WEEK:
    case LimitType::MONTH:
    case LimitType::LIMIT: break;
    // NONE, and a number outside the enumeration, mean no limit, so the wish is granted as it
    // stands.
    default: return buyAmount;
    }
    const uint32_t used = GetBuyAmount(shop, iapXml, nowTime);
    // The comparison keeps the unsigned subtraction from wrapping: limit 3 with 5 used gives 0.
    // The wish plays no part here: limit 5 with 2 used gives 3 whether 1 or 10 were asked for.
    return iapXml->LimitAmount > used ? iapXml->LimitAmount - used : 0;
}

uint32_t CharacterIAPShopManagerBase::GetBuyAmount(const IAPShopData* shop, const IAPSetting* iapXml,
                                                   Velmo::DateTime nowTime) const {
    if (!shop || !iapXml) return 0;
    Velmo::DateTime (*next)(Velmo::DateTime, Velmo::TimeSpan) = nullptr;
    switch (iapXml->Limit) {
    case LimitType::DAY: next = &GameCore::Settings::GetNextDailyRefreshTime; break;
    case LimitType::WEEK: next = &GameCore::Settings::GetNextWeeklyRefreshTime; break;
    case LimitType::MONTH: next = &GameCore::Settings::GetNextMonthlyRefreshTime; break;
    default: return shop->Amount;
    }
    // Without a purchase time there is no period to measure, so nothing counts whatever Amount
    // says.
    if (shop->UpdateTime == Velmo::DateTime()) return 0;
    const int zone = Settings->TimeZone;
    // The refresh functions work on local time, so the instant is shifted there and the result
    // back. With zone 8 and a reset at midnight, a daily purchase on Monday 20:00 UTC is Tuesday
    // 04:00 local; the next refresh is Wednesday 00:00 local, or Tuesday 16:00 UTC.
    const Velmo::DateTime local = shop->UpdateTime.AddHours(zone);
    const Velmo::DateTime turn = next(local, IAPShopResetTimeOfDay).AddHours(-zone);
    // The refresh instant itself already belongs to the new period.
    return nowTime >= turn ? 0 : shop->Amount;
}

}  // namespace GameCore::IAPSystem::IAPShopBase
