// One account's shop purchases, shared by client and server, and how many more of a product it
// may buy. The purchase records' refresh times come from the server.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/Collections/Dictionary.h"
#include "gamecore/ShopSystem/Protocols/Structure/ShopData.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::ShopSystem::ShopBase {

using Protocols::Structure::ShopData;

class ICharacterShopManagerBase {
public:
    virtual ~ICharacterShopManagerBase() = default;
    virtual void LoadShop(std::span<const std::shared_ptr<ShopData>> shops) = 0;
    virtual void UpdateShop(std::span<const std::shared_ptr<ShopData>> shops) = 0;
    virtual void UpdateShop(std::shared_ptr<ShopData> shop) = 0;
    virtual std::shared_ptr<ShopData> GetShop(uint32_t shopId) const = 0;
    virtual uint32_t GetCanBuyAmount(const ShopData* shop, Velmo::DateTime nowTime, uint32_t buyAmount) const = 0;
    virtual uint32_t GetCanBuyAmount(const ShopItemSetting* shopXml, Velmo::DateTime nowTime,
                                     uint32_t buyAmount) const = 0;
    virtual uint32_t GetCanBuyAmount(uint32_t shopId, Velmo::DateTime nowTime, uint32_t buyAmount) const = 0;
    virtual uint32_t GetCanBuyAmount(const ShopData* shop, const ShopItemSetting* shopXml, Velmo::DateTime nowTime,
                                     uint32_t buyAmount) const = 0;
};

class CharacterShopManagerBase : public ICharacterShopManagerBase {
public:
    // The time of day at which shop periods turn; the client's refresh-time estimate uses it.
    static inline Velmo::TimeSpan ShopResetTimeOfDay = Velmo::TimeSpan::Zero();

    explicit CharacterShopManagerBase(const GameSettingContext& settings) : Settings(&settings) {}

    void LoadShop(std::span<const std::shared_ptr<ShopData>> shops) override { UpdateShop(shops); }
    void UpdateShop(std::span<const std::shared_ptr<ShopData>> shops) override;
    // Sets the entry of the product id; a missing record is ignored.
    void UpdateShop(std::shared_ptr<ShopData> shop) override;
    std::shared_ptr<ShopData> GetShop(uint32_t shopId) const override;
    // The product row of the record (0 without a record).
    uint32_t GetCanBuyAmount(const ShopData* shop, Velmo::DateTime nowTime, uint32_t buyAmount) const override;
    // The record of the row (0 without a row).
    uint32_t GetCanBuyAmount(const ShopItemSetting* shopXml, Velmo::DateTime nowTime, uint32_t buyAmount) const override;
    uint32_t GetCanBuyAmount(uint32_t shopId, Velmo::DateTime nowTime, uint32_t buyAmount) const override;
    // 0 without a row; `buyAmount` unchanged for a product without limit; otherwise what is left of
    // the limit after the purchases that still count.
    uint32_t GetCanBuyAmount(const ShopData* shop, const ShopItemSetting* shopXml, Velmo::DateTime nowTime,
                             uint32_t buyAmount) const override;

protected:
    const ShopItemSetting* FindShopItem(uint32_t shopId) const;

    Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<ShopData>> m_Shops;
    const GameSettingContext* Settings;
};

}  // namespace GameCore::ShopSystem::ShopBase
