/*
 * Replaces the shared coin record and works out, through the virtual getters, whether a price in
 * points can be paid.
 */
#include "gamecore/CoinSystem/CoinBase/CharacterCoinManagerBase.h"

#include "core/System/Errors.h"

namespace GameCore::CoinSystem::CoinBase {

void CharacterCoinManagerBase::UpdateCoinData(std::shared_ptr<CoinRecord> coinData) {
    // Throws before the assignment, so a null argument leaves the held record in place.
    if (!coinData) throw Velmo::ArgumentNullException("coinData");
    Data = std::move(coinData);
}

bool CharacterCoinManagerBase::CheckCostTotalPoint(uint32_t costPoint, uint32_t& remainPoint,
                                                   uint32_t& remainFreePoint) const {
    const uint32_t point = Point();
    const uint32_t freePoint = FreePoint();
    remainPoint = point;
    remainFreePoint = freePoint;
    if (TotalPoint() < costPoint) return false;
    if (freePoint >= costPoint) {
        remainFreePoint = freePoint - costPoint;
        return true;
    }
    // With point 100, freePoint 30 and costPoint 50, rest is 20, which leaves 80 and 0.
    const uint32_t rest = costPoint - freePoint;
    // TotalPoint is virtual; if an override disagrees with the two balances, this still keeps the
    // subtraction below from wrapping.
    if (point < rest) return false;
    remainPoint = point - rest;
    remainFreePoint = 0;
    return true;
}

}  // namespace GameCore::CoinSystem::CoinBase
