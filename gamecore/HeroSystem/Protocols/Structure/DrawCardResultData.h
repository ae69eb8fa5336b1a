// One hero obtained by a draw (or an exceed), with the items given instead of a duplicate.
#pragma once

#include <cstdint>
#include <memory>

#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

namespace GameCore::HeroSystem::Protocols::Structure {

class DrawCardTransformItem : public ProtocolBase {
public:
    uint32_t ItemId = 0;
    uint32_t Amount = 0;

    // Declared because the two-argument constructor below suppresses the implicit default one.
    DrawCardTransformItem() = default;
    DrawCardTransformItem(uint32_t itemId, uint32_t amount) : ItemId(itemId), Amount(amount) {}

    VELMO_RECORD(DrawCardTransformItem, "GameCore.HeroSystem.Protocols.Structure.DrawCardTransformItem", ProtocolBase,
                 ItemId, Amount)
};

class DrawCardResultData : public ProtocolBase {
public:
    uint32_t HeroId = 0;
    // Null until filled; HeroId is stored separately and can be read without it.
    std::shared_ptr<HeroData> Hero;
    bool IsNew = false;
    int32_t OldExceedTimes = 0;
    int32_t NowExceedTimes = 0;
    int32_t OldExceedAccumulationTimes = 0;
    int32_t NowExceedAccumulationTimes = 0;
    int32_t AddExceedAccumnlationTimes = 0;
    Velmo::Array<std::shared_ptr<DrawCardTransformItem>> TransformItems;

    // Looks at the exceed times alone: 2 to 3 gives true, while a result that changes only the
    // accumulation counts gives false.
    bool IsExceed() const { return OldExceedTimes != NowExceedTimes; }

    // IsExceed() is computed from two listed members, so it needs no entry of its own.
    VELMO_RECORD(DrawCardResultData, "GameCore.HeroSystem.Protocols.Structure.DrawCardResultData", ProtocolBase, HeroId,
                 Hero, IsNew, OldExceedTimes, NowExceedTimes, OldExceedAccumulationTimes, NowExceedAccumulationTimes,
                 AddExceedAccumnlationTimes, TransformItems)
};

}  // namespace GameCore::HeroSystem::Protocols::Structure
