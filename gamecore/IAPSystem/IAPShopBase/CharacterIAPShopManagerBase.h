// One account's paid-product counters, shared by client and server, and how many more of a
// product it may buy. Unlike shop products, the counting period is computed here: from the last
// purchase, in the game's time zone, at the reset time of day.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/Collections/Dictionary.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "gamecore/IAPSystem/Structure/IAPShopData.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::IAPSystem::IAPShopBase {

using Structure::IAPShopData;

class ICharacterIAPShopManagerBase {
public:
    virtual ~ICharacterIAPShopManagerBase() = default;
    virtual void LoadIAPShop(std::span<const std::shared_ptr<IAPShopData>> shops) = 0;
    virtual void UpdateIAPShop(std::span<const std::shared_ptr<IAPShopData>> shops) = 0;
    virtual void UpdateIAPShop(std::shared_ptr<IAPShopData> shop) = 0;
    virtual std::shared_ptr<IAPShopData> GetIAPShop(uint32_t iapId) const = 0;
    virtual uint32_t GetCanBuyAmount(const IAPShopData* shop, Velmo::DateTime nowTime, uint32_t buyAmount) const = 0;
    virtual uint32_t GetCanBuyAmount(const IAPSetting* iapXml, Velmo::DateTime nowTime, uint32_t buyAmount) const = 0;
    virtual uint32_t GetCanBuyAmount(uint32_t shopId, Velmo::DateTime nowTime, uint32_t buyAmount) const = 0;
    virtual uint32_t GetCanBuyAmount(const IAPShopData* shop, const IAPSetting* iapXml, Velmo::DateTime nowTime,
                                     uint32_t buyAmount) const = 0;
    virtual uint32_t GetBuyAmount(const IAPShopData* shop, const IAPSetting* iapXml, Velmo::DateTime nowTime) const = 0;
};

class CharacterIAPShopManagerBase : public ICharacterIAPShopManagerBase {
public:
    explicit CharacterIAPShopManagerBase(const GameSettingContext& settings) : Settings(&settings) {}

    void LoadIAPShop(std::span<const std::shared_ptr<IAPShopData>> shops) override { UpdateIAPShop(shops); }
    void UpdateIAPShop(std::span<const std::shared_ptr<IAPShopData>> shops) override;
    // Sets the entry of the product id; a missing record is ignored.
    void UpdateIAPShop(std::shared_ptr<IAPShopData> shop) override;
    std::shared_ptr<IAPShopData> GetIAPShop(uint32_t iapId) const override;
    // The product row of the record (0 without a record).
    uint32_t GetCanBuyAmount(const IAPShopData* shop, Velmo::DateTime nowTime, uint32_t buyAmount) const override;
    // The record of the row (0 without a row).
    uint32_t GetCanBuyAmount(const IAPSetting* iapXml, Velmo::DateTime nowTime, uint32_t buyAmount) const override;
    uint32_t GetCanBuyAmount(uint32_t shopId, Velmo::DateTime nowTime, uint32_t buyAmount) const override;
    // 0 without a row; `buyAmount` unchanged without limit; otherwise what is left of the limit.
    uint32_t GetCanBuyAmount(const IAPShopData* shop, const IAPSetting* iapXml, Velmo::DateTime nowTime,
                             uint32_t buyAmount) const override;
    // The purchases that still count at `nowTime`: all of them for NONE and LIMIT; for DAY, WEEK
    // and MONTH until the next refresh after the last purchase, in the game's local time.
    uint32_t GetBuyAmount(const IAPShopData* shop, const IAPSetting* iapXml, Velmo::DateTime nowTime) const override;

protected:
    const IAPSetting* FindIAP(uint32_t iapId) const;

    const GameSettingContext* Settings;
    Velmo::TimeSpan IAPShopResetTimeOfDay = Velmo::TimeSpan::Zero();
    Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<IAPShopData>> IAPShops;
};

}  // namespace GameCore::IAPSystem::IAPShopBase
