// Login-gift messages: the progress pushed at login and the cross-day refresh that takes the gifts
// that became due while the game ran.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/LoginGiftSystem/Protocols/Structure/LoginGiftData.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

namespace GameCore::LoginGiftSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

class M2C_LoadLoginGift : public ProtocolBase {
public:
    // One record per group, the form in which CharacterLoginGiftManagerBase::LoadLoginGift takes
    // them; if a group came twice, the later record would win.
    Velmo::Array<std::shared_ptr<Structure::LoginGiftData>> LoginGiftDatas;
    // Groups whose gift was taken at this login, for the client to present.
    Velmo::Array<uint32_t> ChangeTargets;
    VELMO_RECORD(M2C_LoadLoginGift, "GameCore.LoginGiftSystem.Protocols.M2C_LoadLoginGift", ProtocolBase,
                 LoginGiftDatas, ChangeTargets)
};

// Carries no group, day or time, so the receiver has to work out from its own records and clock
// which gifts are due.
class C2M_CrossDayRefreshLoginGift : public ProtocolBase {
public:
    VELMO_RECORD(C2M_CrossDayRefreshLoginGift, "GameCore.LoginGiftSystem.Protocols.C2M_CrossDayRefreshLoginGift",
                 ProtocolBase)
};

class M2C_CrossDayRefreshLoginGift : public ProtocolBase {
public:
    // Success is 0, the value Result starts with, so each failing path has to set its own code.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        NoOpenLoginGift = 2,
        NoLoginGiftCanGet = 3,
        LoginGiftXmlError = 4,
        ItemXmlError = 5,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.LoginGiftSystem.Protocols.M2C_CrossDayRefreshLoginGift+ResultType")

    ResultType Result{};
    // Complete records, since UpdateLoginGift replaces what is held for the group: after the third
    // gift LoginGiftCount has to be 3, the new total, and not 1.
    Velmo::Array<std::shared_ptr<Structure::LoginGiftData>> UpdateLoginGifts;
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<QuestSystem::Protocols::Structure::QuestData>> UpdateQuests;
    // Null until the sender sets it, so check it before use.
    std::shared_ptr<CoinSystem::Protocols::Structure::CoinData> CoinData;
    VELMO_RECORD(M2C_CrossDayRefreshLoginGift, "GameCore.LoginGiftSystem.Protocols.M2C_CrossDayRefreshLoginGift",
                 ProtocolBase, Result, UpdateLoginGifts, UpdateItems, UpdateQuests, CoinData)
};

}  // namespace GameCore::LoginGiftSystem::Protocols
