// One event banner: pictures, a time window and what tapping it opens.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::BannerSystem::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class BannerData : public ProtocolBase {
public:
    enum class BannerConnect : int32_t { Banner = 0, Drawcard = 1, Stage = 2, Explore = 3, Friend_Invite = 4 };
    VELMO_NESTED_ENUM(BannerConnect, "GameCore.BannerSystem.Structure.BannerData+BannerConnect")
    enum class MarkType : int32_t { None = 0, Hot = 1, New = 2, Exclamation = 3 };
    VELMO_NESTED_ENUM(MarkType, "GameCore.BannerSystem.Structure.BannerData+MarkType")

    int64_t UniqueId = 0;
    Velmo::String Title;
    Velmo::String Content;
    Velmo::String BannerPic;
    Velmo::String MainPic;
    Velmo::DateTime StartDate;
    Velmo::DateTime EndDate;
    BannerConnect BannerType = BannerConnect::Banner;
    uint32_t Parameter = 0;  // the link's target, e.g. a draw pool or a stage
    bool IsToppint = false;
    MarkType MarkPic = MarkType::None;

    // Shown from the start up to, not including, the end; callers pass the server time.
    bool Valid(Velmo::DateTime now) const { return now >= StartDate && now < EndDate; }

    VELMO_RECORD(BannerData, "GameCore.BannerSystem.Structure.BannerData", ProtocolBase, UniqueId, Title, Content,
                 BannerPic, MainPic, StartDate, EndDate, BannerType, Parameter, IsToppint, MarkPic)
};

}  // namespace GameCore::BannerSystem::Structure
