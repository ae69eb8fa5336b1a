// Draw pools and their per-account guarantee counters.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::HeroSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

enum class DrawCardType : uint8_t { ONE_DRAW = 0, MULTI_DRAW = 1, EXTRA_ONE_DRAW = 2 };
VELMO_ENUM(DrawCardType, "GameCore.HeroSystem.Protocols.Structure.DrawCardType")

enum class HeroAddExpType : uint8_t { FINISH_BATTLE = 0, EXPLORE = 1 };
VELMO_ENUM(HeroAddExpType, "GameCore.HeroSystem.Protocols.Structure.HeroAddExpType")

class DrawGuaranteedData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    int64_t DrawCardId = 0;
    int64_t GuaranteedPoint = 0;
    VELMO_RECORD(DrawGuaranteedData, "GameCore.HeroSystem.Protocols.Structure.DrawGuaranteedData", ProtocolBase,
                 AccountId, DrawCardId, GuaranteedPoint)
};

class DrawCardData : public ProtocolBase {
public:
    int64_t UniqueId = 0;
    uint32_t GroupId = 0;
    int32_t Times = 0;
    uint32_t AddGroupId = 0;
    int32_t AddTimes = 0;
    Velmo::DateTime StartTime;  // minimum value: no start limit
    Velmo::DateTime EndTime;    // minimum value: no end
    Velmo::Array<uint32_t> OneDrawShops;
    Velmo::Array<uint32_t> TenDrawShops;
    Velmo::Array<uint32_t> ExtraOneDrawShops;
    int32_t Order = 0;
    Velmo::String Banner;
    Velmo::String Message;
    Velmo::String TabName;

    // The end is exclusive; comparisons look at the ticks only.
    bool IsOpen(Velmo::DateTime nowTime) const {
        return (StartTime == Velmo::DateTime::MinValue() || nowTime >= StartTime) &&
               (EndTime == Velmo::DateTime::MinValue() || nowTime < EndTime);
    }
    // Whether `shopId` pays a draw of this type in this pool.
    bool CanDraw(DrawCardType type, uint32_t shopId) const {
        const Velmo::Array<uint32_t>* shops = nullptr;
        switch (type) {
        case DrawCardType::ONE_DRAW: shops = &OneDrawShops; break;
        case DrawCardType::MULTI_DRAW: shops = &TenDrawShops; break;
        case DrawCardType::EXTRA_ONE_DRAW: shops = &ExtraOneDrawShops; break;
        default: return false;
        }
        return std::find(shops->begin(), shops->end(), shopId) != shops->end();
    }

    // The built-in pools the client shows without a server record: always open, nine draws of a
    // ten-draw from GroupId and one from AddGroupId, ids and banner from the parameter table.
    // The main-story pool takes the given groups and banner, or the parameters where they are 0
    // or empty; ".png" is appended to every banner.
    static std::shared_ptr<DrawCardData> CreateMainStageDrawCardData(const GameSettingContext& settings, uint32_t groupId,
                                                                     uint32_t addGroupId, const Velmo::String& banner);
    static std::shared_ptr<DrawCardData> CreateNewbieDrawCardData(const GameSettingContext& settings);
    static std::shared_ptr<DrawCardData> CreateSRTicketDrawCardData(const GameSettingContext& settings);
    static std::shared_ptr<DrawCardData> CreateSSRTicketDrawCardData(const GameSettingContext& settings);

    VELMO_RECORD(DrawCardData, "GameCore.HeroSystem.Protocols.Structure.DrawCardData", ProtocolBase, UniqueId, GroupId,
                 Times, AddGroupId, AddTimes, StartTime, EndTime, OneDrawShops, TenDrawShops, ExtraOneDrawShops, Order,
                 Banner, Message, TabName)
};

}  // namespace GameCore::HeroSystem::Protocols::Structure
