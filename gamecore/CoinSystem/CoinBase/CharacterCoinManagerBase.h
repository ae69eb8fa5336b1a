// The account's currencies, shared by client and server, with the affordability rules.
#pragma once

#include <cstdint>
#include <memory>

#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"

namespace GameCore::CoinSystem::CoinBase {

using CoinRecord = Protocols::Structure::CoinData;

class ICharacterCoinManagerBase {
public:
    virtual ~ICharacterCoinManagerBase() = default;
    virtual const std::shared_ptr<CoinRecord>& CoinData() const = 0;
    virtual void SetCoinData(std::shared_ptr<CoinRecord> value) = 0;
    virtual Velmo::Guid AccountId() const = 0;
    virtual uint32_t Money() const = 0;
    virtual uint32_t FreePoint() const = 0;
    virtual uint32_t Point() const = 0;
    virtual uint32_t FreePointSpend() const = 0;
    virtual uint32_t PointSpend() const = 0;
    virtual uint32_t TotalPoint() const = 0;
    virtual uint32_t CrusadePoint() const = 0;
    virtual void LoadCoinData(std::shared_ptr<CoinRecord> coinData) = 0;
    virtual void UpdateCoinData(std::shared_ptr<CoinRecord> coinData) = 0;
    virtual bool MoneyIsEnough(uint32_t needMoney) const = 0;
    virtual bool TotalPointIsEnough(uint32_t needTotalPoint) const = 0;
    virtual bool PointIsEnough(uint32_t needPoint) const = 0;
    virtual bool CheckCostTotalPoint(uint32_t costPoint, uint32_t& remainPoint, uint32_t& remainFreePoint) const = 0;
};

class CharacterCoinManagerBase : public ICharacterCoinManagerBase {
public:
    const std::shared_ptr<CoinRecord>& CoinData() const final { return Data; }
    void SetCoinData(std::shared_ptr<CoinRecord> value) final { Data = std::move(value); }

    Velmo::Guid AccountId() const override { return Data ? Data->UniqueId : Velmo::Guid(); }
    uint32_t Money() const override { return Data ? Data->Money : 0; }
    uint32_t FreePoint() const override { return Data ? Data->FreePoint : 0; }
    uint32_t Point() const override { return Data ? Data->Point : 0; }
    // Wraps like the system's unsigned sum.
    uint32_t TotalPoint() const override { return Point() + FreePoint(); }
    uint32_t FreePointSpend() const override { return Data ? Data->FreePointSpend : 0; }
    uint32_t PointSpend() const override { return Data ? Data->PointSpend : 0; }
    uint32_t CrusadePoint() const override { return Data ? Data->CrusadePoint : 0; }
    // Goes through UpdateCoinData, so an override of the update also runs on load.
    void LoadCoinData(std::shared_ptr<CoinRecord> coinData) override { UpdateCoinData(std::move(coinData)); }
    // Throws ArgumentNullException("coinData") for a missing record.
    void UpdateCoinData(std::shared_ptr<CoinRecord> coinData) override;
    bool MoneyIsEnough(uint32_t needMoney) const override { return Money() >= needMoney; }
    bool TotalPointIsEnough(uint32_t needTotalPoint) const override { return TotalPoint() >= needTotalPoint; }
    bool PointIsEnough(uint32_t needPoint) const override { return Point() >= needPoint; }
    // Whether a price in premium points can be paid, free points first, and what would remain.
    // Changes nothing: the server's reply brings the new coins.
    bool CheckCostTotalPoint(uint32_t costPoint, uint32_t& remainPoint, uint32_t& remainFreePoint) const final;

protected:
    std::shared_ptr<CoinRecord> Data;
};

}  // namespace GameCore::CoinSystem::CoinBase
