// Expedition messages: the login push, starting, calling off and collecting an expedition.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/BattleSystem/Protocols/Structure/AddExpHero.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"
#include "gamecore/ExploreSystem/Protocols/Structure/ExploreData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

namespace GameCore::ExploreSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace BattleStructure = BattleSystem::Protocols::Structure;
namespace CoinStructure = CoinSystem::Protocols::Structure;
namespace EditTeamStructure = EditTeamSystem::Protocols::Structure;
namespace HeroStructure = HeroSystem::Protocols::Structure;
namespace ItemStructure = ItemSystem::Protocols::Structure;
namespace QuestStructure = QuestSystem::Protocols::Structure;

// CharacterExploreManagerBase::LoadExplore merges such a list into the records it holds. It clears
// nothing, so a record missing from the list stays held.
class M2C_LoadExplore : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::ExploreData>> Explores;
    VELMO_RECORD(M2C_LoadExplore, "GameCore.ExploreSystem.Protocols.M2C_LoadExplore", ProtocolBase, Explores)
};

class C2M_StartExplore : public ProtocolBase {
public:
    // A number of the same type as ExploreSetting::Id, which picks a destination. Cancelling and
    // finishing use a Guid instead, because they name one running expedition.
    uint32_t ExploreId = 0;
    Velmo::Array<Velmo::Guid> HeroUIDs;
    int32_t Team = 0;
    VELMO_RECORD(C2M_StartExplore, "GameCore.ExploreSystem.Protocols.C2M_StartExplore", ProtocolBase, ExploreId,
                 HeroUIDs, Team)
};

class M2C_StartExplore : public ProtocolBase {
public:
    // HeroDataError is 2 here but 3 in the cancel and finish replies, so the codes cannot be
    // shared between messages.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        HeroDataError = 2,
        ExploreError = 3,
        ExploreNotOpen = 4,
        ExploreNotInOpenTime = 5,
        HeroAlreadyExplore = 6,
        OpenConditionError = 7,
        TeamAlreadyExplore = 8,
        NoSelectHero = 9,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.ExploreSystem.Protocols.M2C_StartExplore+ResultType")

    ResultType Result{};
    Velmo::Array<std::shared_ptr<HeroStructure::HeroData>> UpdateHeros;
    Velmo::Array<std::shared_ptr<EditTeamStructure::EditTeamData>> UpdateEditTeams;
    // Null until set. CharacterExploreManagerBase::UpdateExplore ignores a null record, so a reply
    // without one leaves the held expeditions unchanged.
    std::shared_ptr<Structure::ExploreData> UpdateExplore;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    VELMO_RECORD(M2C_StartExplore, "GameCore.ExploreSystem.Protocols.M2C_StartExplore", ProtocolBase, Result,
                 UpdateHeros, UpdateEditTeams, UpdateExplore, UpdateQuests)
};

class C2M_CancelExplore : public ProtocolBase {
public:
    Velmo::Guid ExploreUID;
    VELMO_RECORD(C2M_CancelExplore, "GameCore.ExploreSystem.Protocols.C2M_CancelExplore", ProtocolBase, ExploreUID)
};

class M2C_CancelExplore : public ProtocolBase {
public:
    // Codes 0 to 3 have the same names as in M2C_FinishExplore; that reply goes on with further
    // codes from 4.
    enum class ResultType : uint8_t { Success = 0, DataError = 1, ExploreDataError = 2, HeroDataError = 3 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.ExploreSystem.Protocols.M2C_CancelExplore+ResultType")

    ResultType Result{};
    Velmo::Array<std::shared_ptr<HeroStructure::HeroData>> UpdateHeros;
    // The whole record is sent, while CharacterExploreManagerBase::DeleteExplore takes only an id.
    // Check for null before reading UniqueId from it.
    std::shared_ptr<Structure::ExploreData> DeleteExplore;
    VELMO_RECORD(M2C_CancelExplore, "GameCore.ExploreSystem.Protocols.M2C_CancelExplore", ProtocolBase, Result,
                 UpdateHeros, DeleteExplore)
};

// Also asks for a speed-up of a running expedition.
class C2M_FinishExplore : public ProtocolBase {
public:
    Velmo::Guid ExploreUID;
    VELMO_RECORD(C2M_FinishExplore, "GameCore.ExploreSystem.Protocols.C2M_FinishExplore", ProtocolBase, ExploreUID)
};

// Carries two separate outcomes: whether the request worked, and how well the expedition went.
// Both start at 0, so a reply that sets neither reads as Success with NormalSuccess. Check Result
// before using the grade or the rewards.
class M2C_FinishExplore : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        ExploreDataError = 2,
        HeroDataError = 3,
        // Needed because the same request also serves for a speed-up and can arrive while the
        // expedition is still running.
        NotFinish = 4,
        SpeedupError = 5,
        DrawItemError = 6,
        SpeedPointError = 7,
        ShopXmlError = 8,
        DBSaveError = 9,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.ExploreSystem.Protocols.M2C_FinishExplore+ResultType")
    // The grade the server rolled.
    enum class SuccessType : uint8_t { NormalSuccess = 0, BigSuccess = 1, SuperSuccess = 2 };
    VELMO_NESTED_ENUM(SuccessType, "GameCore.ExploreSystem.Protocols.M2C_FinishExplore+SuccessType")

    SuccessType ResultSuccessType{};
    ResultType Result{};
    // The finished record, null until set. As with a cancelled one, its UniqueId is the key under
    // which the manager holds it.
    std::shared_ptr<Structure::ExploreData> FinishExplore;
    // The member has the same name as its type, so inside this class the plain name means the
    // member. The type has to be written through the CoinStructure alias.
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    // Despite the shared name, these are AddExpHero entries, not the HeroData that the start and
    // cancel replies carry under UpdateHeros. Code handling one list cannot take the other.
    Velmo::Array<std::shared_ptr<BattleStructure::AddExpHero>> UpdateHeros;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    // A different type from UpdateItems: these are the quest system's GetItem entries, while
    // UpdateItems holds ItemData records.
    Velmo::Array<std::shared_ptr<QuestStructure::GetItem>> GetItems;
    // Has the same type as ExploreSetting::MinExp and MaxExp, so any value from that range fits.
    int32_t AddExp = 0;
    // The grade comes before Result here, as in the declarations above, whereas the start and
    // cancel replies list Result first. Keep the list and the declarations in step when adding a
    // field.
    VELMO_RECORD(M2C_FinishExplore, "GameCore.ExploreSystem.Protocols.M2C_FinishExplore", ProtocolBase, ResultSuccessType,
                 Result, FinishExplore, CoinData, UpdateHeros, UpdateItems, UpdateQuests, GetItems, AddExp)
};

}  // namespace GameCore::ExploreSystem::Protocols
