// Tutorial messages: progress pushed at login, recording main-line and feature-tutorial progress,
// and the tutorial draw whose result the client computes from the server's seed.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/FatigueSystem/Protocols/Structure/FatigueData.h"
#include "gamecore/GuideSystem/Protocols/Structure/GuideData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"

namespace GameCore::GuideSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace HeroStructure = HeroSystem::Protocols::Structure;
namespace ItemStructure = ItemSystem::Protocols::Structure;

class M2C_LoadGuide : public ProtocolBase {
public:
    // CharacterGuideManagerBase::LoadGuideData throws on a null record, so this has to be set
    // before it is handed over.
    std::shared_ptr<Structure::GuideData> GuideData;
    VELMO_RECORD(M2C_LoadGuide, "GameCore.GuideSystem.Protocols.M2C_LoadGuide", ProtocolBase, GuideData)
};

// Reports main-line progress. The answer, M2C_SetMainGuide, can bring changes to many other
// systems along with the guide record.
class C2M_SetMainGuide : public ProtocolBase {
public:
    uint32_t GroupId = 0;  // the tutorial group being played
    VELMO_RECORD(C2M_SetMainGuide, "GameCore.GuideSystem.Protocols.C2M_SetMainGuide", ProtocolBase, GroupId)
};

class M2C_SetMainGuide : public ProtocolBase {
public:
    // Success is also the initial value of Result, so a failure has to be set explicitly.
    enum class ResultType : uint8_t { Success = 0, DataError = 1 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.GuideSystem.Protocols.M2C_SetMainGuide+ResultType")

    ResultType Result = ResultType::Success;
    // This pointer and the four after it start null and are filled independently of each other, so
    // each needs its own test before use.
    std::shared_ptr<CharacterSystem::Protocols::Structure::AccountData> UpdateAccount;
    std::shared_ptr<CoinSystem::Protocols::Structure::CoinData> UpdateCoin;
    std::shared_ptr<Structure::GuideData> UpdateGuide;
    std::shared_ptr<FatigueSystem::Protocols::Structure::FatigueData> UpdateFatigue;
    std::shared_ptr<StageSystem::Protocols::Structure::StageData> UpdateStage;
    // Lists of whole objects. Unlike the pointers above, they can carry several changes of one
    // kind.
    Velmo::Array<std::shared_ptr<QuestSystem::Protocols::Structure::QuestData>> UpdateQuests;
    Velmo::Array<std::shared_ptr<HeroStructure::HeroData>> UpdateHeros;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    VELMO_RECORD(M2C_SetMainGuide, "GameCore.GuideSystem.Protocols.M2C_SetMainGuide", ProtocolBase, Result, UpdateAccount,
                 UpdateCoin, UpdateGuide, UpdateFatigue, UpdateStage, UpdateQuests, UpdateHeros, UpdateItems)
};

class C2M_SetDispersionGuide : public ProtocolBase {
public:
    // The value doubles as the bit number in GuideData::DispersionFlag. Shop is 5, so its bit is
    // 2^5 = 32, and CheckDispersion(Shop) on a flag of 32 shifts right by 5 and finds 1.
    // Renumbering a group would therefore change the meaning of stored flags.
    DispersionGroup GroupId = DispersionGroup::None;
    VELMO_RECORD(C2M_SetDispersionGuide, "GameCore.GuideSystem.Protocols.C2M_SetDispersionGuide", ProtocolBase, GroupId)
};

class M2C_SetDispersionGuide : public ProtocolBase {
public:
    // Has two codes more than M2C_SetMainGuide: AlreadyFinish, for a group that is already done,
    // and GuideDataError.
    enum class ResultType : uint8_t { Success = 0, DataError = 1, AlreadyFinish = 2, GuideDataError = 3 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.GuideSystem.Protocols.M2C_SetDispersionGuide+ResultType")

    ResultType Result{};
    // The whole progress record, not only the new bit, so it can replace the held one through
    // UpdateGuideData. Null until it is set.
    std::shared_ptr<Structure::GuideData> GuideData;
    VELMO_RECORD(M2C_SetDispersionGuide, "GameCore.GuideSystem.Protocols.M2C_SetDispersionGuide", ProtocolBase, Result,
                 GuideData)
};

// The first step of the tutorial draw: this request, a reply with the seed, the local draw, then
// C2M_GuideDrawConfirm.
class C2M_GuideDrawCard : public ProtocolBase {
public:
    // No fields after the base: the message type alone is the request.
    VELMO_RECORD(C2M_GuideDrawCard, "GameCore.GuideSystem.Protocols.C2M_GuideDrawCard", ProtocolBase)
};

class M2C_GuideDrawCard : public ProtocolBase {
public:
    // AlreadyFinish exists only at this step; the reply to the confirmation has no such code.
    enum class ResultType : uint8_t { Success = 0, DataError = 1, AlreadyFinish = 2 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.GuideSystem.Protocols.M2C_GuideDrawCard+ResultType")

    int32_t Seed = 0;  // the client draws locally with the seeded generator
    // This is what tells whether the draw was granted. Seed cannot, because its initial 0 is also
    // a possible seed.
    ResultType Result{};
    VELMO_RECORD(M2C_GuideDrawCard, "GameCore.GuideSystem.Protocols.M2C_GuideDrawCard", ProtocolBase, Seed, Result)
};

// Sends the seed and the number of draws but not the heroes drawn. With a seeded generator these
// two are enough to repeat the draws, and the heroes come back in M2C_GuideDrawConfirm.
class C2M_GuideDrawConfirm : public ProtocolBase {
public:
    int32_t Seed = 0;
    int32_t Times = 0;  // tutorial draws made with the seed
    // The same type as GuideData::MainGuideStep, the progress value kept in the record.
    uint32_t RecordGuideStep = 0;
    VELMO_RECORD(C2M_GuideDrawConfirm, "GameCore.GuideSystem.Protocols.C2M_GuideDrawConfirm", ProtocolBase, Seed, Times,
                 RecordGuideStep)
};

class M2C_GuideDrawConfirm : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.GuideSystem.Protocols.M2C_GuideDrawConfirm+ResultType")

    ResultType Result{};
    // The updated progress record, null until it is set.
    std::shared_ptr<Structure::GuideData> GuideData;
    // Whole hero records, which the confirmation request itself does not contain.
    Velmo::Array<std::shared_ptr<HeroStructure::HeroData>> Heros;
    VELMO_RECORD(M2C_GuideDrawConfirm, "GameCore.GuideSystem.Protocols.M2C_GuideDrawConfirm", ProtocolBase, Result,
                 GuideData, Heros)
};

// Part of the message set; the client never builds it.
class C2M_GuideFirstDialogFinish : public ProtocolBase {
public:
    // No fields. The type still holds a place in the registration list, so removing it would move
    // the result enumerations and GuideSetting that follow.
    VELMO_RECORD(C2M_GuideFirstDialogFinish, "GameCore.GuideSystem.Protocols.C2M_GuideFirstDialogFinish", ProtocolBase)
};

}  // namespace GameCore::GuideSystem::Protocols
