// Hero messages: loading and updating heroes, draws and guarantee points, experience, rank, skills,
// favorability, exceed, main hero, battle style and equipment.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/ShopSystem/Protocols/Structure/ShopData.h"

namespace GameCore::HeroSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace CoinStructure = CoinSystem::Protocols::Structure;
namespace FriendStructure = FriendSystem::Protocols::Structure;
namespace ItemStructure = ItemSystem::Protocols::Structure;
namespace QuestStructure = QuestSystem::Protocols::Structure;
namespace ShopStructure = ShopSystem::Protocols::Structure;

// One experience item and how many of it to feed.
class AddExpCostItem : public ProtocolBase {
public:
    uint32_t ItemId = 0;
    uint32_t Amount = 0;
    // The macro is handed the record name, the base and the member list, so a new field needs an
    // entry here as well as its declaration. The lists in these messages follow declaration order;
    // keep the two in step.
    VELMO_RECORD(AddExpCostItem, "GameCore.HeroSystem.Protocols.AddExpCostItem", ProtocolBase, ItemId, Amount)
};

// Brings heroes and guarantee counters together and has no result code. M2C_UpdateHero carries the
// same HeroData without counters, so a changed counter has to arrive through a field such as
// M2C_DrawCard::UpdateDrawGuaranteed.
class M2C_LoadHero : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::HeroData>> Heros;
    // No pool list travels with these counters; each is tied to its pool by the DrawCardId inside
    // DrawGuaranteedData.
    Velmo::Array<std::shared_ptr<Structure::DrawGuaranteedData>> DrawGuaranteedDatas;
    VELMO_RECORD(M2C_LoadHero, "GameCore.HeroSystem.Protocols.M2C_LoadHero", ProtocolBase, Heros, DrawGuaranteedDatas)
};

// Holds HeroData records with level, skills and flags together, not single changed fields. Match
// them by UniqueId: HeroId points to a settings row and does not identify the account's record.
class M2C_UpdateHero : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::HeroData>> Heros;
    VELMO_RECORD(M2C_UpdateHero, "GameCore.HeroSystem.Protocols.M2C_UpdateHero", ProtocolBase, Heros)
};

// The receiver can query IsOpen and CanDraw on these entries directly. The pools built in
// DrawCardData.cpp use UniqueId 99996 to 99999, so an entry with one of those ids could not be
// told from them by id.
class M2C_LoadDrawCard : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::DrawCardData>> DrawCards;
    VELMO_RECORD(M2C_LoadDrawCard, "GameCore.HeroSystem.Protocols.M2C_LoadDrawCard", ProtocolBase, DrawCards)
};

// Same element type as M2C_LoadDrawCard under a record name of its own. The array is called Datas
// here and DrawCards there, so code shared by both messages should take the array, not the
// message.
class M2C_ReloadDrawCard : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::DrawCardData>> Datas;
    VELMO_RECORD(M2C_ReloadDrawCard, "GameCore.HeroSystem.Protocols.M2C_ReloadDrawCard", ProtocolBase, Datas)
};

// Type and ShopId belong together, because DrawCardData::CanDraw searches only the list chosen by
// the type. A shop id found just in TenDrawShops passes with MULTI_DRAW and fails with ONE_DRAW.
class C2M_DrawCard : public ProtocolBase {
public:
    // Empty braces give 0, which is ONE_DRAW, so a Type nobody set looks like a deliberate single
    // draw.
    Structure::DrawCardType Type{};
    // 64 bits wide like DrawCardData::UniqueId and DrawGuaranteedData::DrawCardId; a 32-bit copy
    // could cut off a large id.
    int64_t DrawCardId = 0;
    uint32_t ShopId = 0;
    VELMO_RECORD(C2M_DrawCard, "GameCore.HeroSystem.Protocols.C2M_DrawCard", ProtocolBase, Type, DrawCardId, ShopId)
};

// Type, DrawCardId and ShopId have the same names and types as in C2M_DrawCard, so the reply can
// describe its draw without the receiver keeping the request. The remaining members hold the
// outcome and the records to merge.
class M2C_DrawCard : public ProtocolBase {
public:
    // Codes are local to their message: NEWBIE_TIME_OUT is 6 here, 11 in
    // M2C_GuaranteedPointExchangeHero and 8 in M2C_GuaranteedPointTransItem. Read a raw number
    // only against the enum of the reply it came from.
    enum class DrawCardResultType : uint8_t {
        // Zero is also what Result{} starts with, so a freshly built reply reads as SUCCESS until
        // another code is assigned.
        SUCCESS = 0,
        DATA_ERROR = 1,
        DRAWCARD_IS_LIMIT = 2,
        SHOP_IS_LIMIT = 3,
        COIN_NOT_ENOUGH = 4,
        NO_HERO_PASS_STAGE = 5,
        NEWBIE_TIME_OUT = 6,
        TICKET_DRAW_SHOP_ERROR = 7,
        TICKET_DRAW_ITEM_AMOUNT_ERROR = 8,
    };
    // The plus sign is the .NET notation for a nested type. With the owner's name in front, it
    // keeps apart the many enums that are all called ResultType.
    VELMO_NESTED_ENUM(DrawCardResultType, "GameCore.HeroSystem.Protocols.M2C_DrawCard+DrawCardResultType")

    DrawCardResultType Result{};
    Structure::DrawCardType Type{};
    int64_t DrawCardId = 0;
    uint32_t ShopId = 0;
    // Kept apart from UpdateHeros because HeroData has only the current exceed counts, while
    // DrawCardResultData has the old and new ones side by side.
    Velmo::Array<std::shared_ptr<Structure::DrawCardResultData>> ResultDatas;
    Velmo::Array<std::shared_ptr<Structure::HeroData>> UpdateHeros;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    // Deletions have a list of their own, so applying UpdateItems alone would leave removed items
    // in the receiver's store.
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> DeleteItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    // This pointer and the two after it start as null, so test each one before reading it.
    std::shared_ptr<CoinStructure::CoinData> UpdateCoin;
    std::shared_ptr<ShopStructure::ShopData> UpdateShop;
    std::shared_ptr<Structure::DrawGuaranteedData> UpdateDrawGuaranteed;
    bool UseRedemptionItem = false;
    VELMO_RECORD(M2C_DrawCard, "GameCore.HeroSystem.Protocols.M2C_DrawCard", ProtocolBase, Result, Type, DrawCardId,
                 ShopId, ResultDatas, UpdateHeros, UpdateItems, DeleteItems, UpdateQuests, UpdateCoin, UpdateShop,
                 UpdateDrawGuaranteed, UseRedemptionItem)
};

// The hero is named by its 32-bit HeroId and not by a Guid as in the upgrade requests: a Guid
// identifies a hero record that already exists, and the one asked for here may not.
class C2M_GuaranteedPointExchangeHero : public ProtocolBase {
public:
    int64_t DrawCardId = 0;
    uint32_t HeroId = 0;
    VELMO_RECORD(C2M_GuaranteedPointExchangeHero, "GameCore.HeroSystem.Protocols.C2M_GuaranteedPointExchangeHero",
                 ProtocolBase, DrawCardId, HeroId)
};

// Has no DrawCardId or HeroId of its own. Both can be reached only through UpdateDrawGuaranteed
// and ExchangeHero, which are null unless filled, so a handler that must name the pool or hero
// after a failure should remember the request.
class M2C_GuaranteedPointExchangeHero : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        DrawCardDataError = 2,
        HeroXmlError = 3,
        GuaranteedDataError = 4,
        DrawCardError = 5,
        DrawCardXmlNoHero = 6,
        GuaranteedPointError = 7,
        CreateHeroError = 8,
        SaveDbError = 9,
        CanNotExchange = 10,
        NEWBIE_TIME_OUT = 11,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_GuaranteedPointExchangeHero+ResultType")

    ResultType Result{};
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    // Member and type share a name; the CoinStructure qualifier keeps the type reachable despite
    // the member. The FriendInfo members below depend on their qualifier in the same way.
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    // Same type as an entry of M2C_DrawCard::ResultDatas, so code that presents a drawn hero can
    // take this one too.
    std::shared_ptr<Structure::DrawCardResultData> ExchangeHero;
    std::shared_ptr<Structure::DrawGuaranteedData> UpdateDrawGuaranteed;
    VELMO_RECORD(M2C_GuaranteedPointExchangeHero, "GameCore.HeroSystem.Protocols.M2C_GuaranteedPointExchangeHero",
                 ProtocolBase, Result, UpdateItems, UpdateQuests, CoinData, ExchangeHero, UpdateDrawGuaranteed)
};

// Several pools can be named at once, which is why the reply returns a list of counters where the
// hero exchange returns a single one.
class C2M_GuaranteedPointTransItem : public ProtocolBase {
public:
    Velmo::Array<int64_t> DrawCardIds;
    VELMO_RECORD(C2M_GuaranteedPointTransItem, "GameCore.HeroSystem.Protocols.C2M_GuaranteedPointTransItem",
                 ProtocolBase, DrawCardIds)
};

class M2C_GuaranteedPointTransItem : public ProtocolBase {
public:
    // One code stands for the whole batch. With three ids sent and GuaranteedDataNoPoint returned,
    // nothing in the reply says which of the three it concerns.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        GuaranteedDataError = 2,
        GuaranteedDataNoPoint = 3,
        DrawCardDataError = 4,
        ItemXmlError = 5,
        DrawCardNotFinish = 6,
        SaveDbError = 7,
        NEWBIE_TIME_OUT = 8,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_GuaranteedPointTransItem+ResultType")

    ResultType Result{};
    Velmo::Array<std::shared_ptr<Structure::DrawGuaranteedData>> UpdateDrawGuaranteeds;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    uint32_t ItemAmount = 0;
    // GetItem comes from the quest structures and is not the ItemData of UpdateItems, so the two
    // lists cannot be merged or swapped.
    Velmo::Array<std::shared_ptr<QuestStructure::GetItem>> GetItems;
    VELMO_RECORD(M2C_GuaranteedPointTransItem, "GameCore.HeroSystem.Protocols.M2C_GuaranteedPointTransItem",
                 ProtocolBase, Result, UpdateDrawGuaranteeds, UpdateItems, UpdateQuests, CoinData, ItemAmount, GetItems)
};

// One hero can be fed several kinds of item in one request: 3 of item 10 and 5 of item 11 make two
// entries, with ItemId 10 and Amount 3, then ItemId 11 and Amount 5.
class C2M_AddHeroExp : public ProtocolBase {
public:
    Velmo::Guid HeroUniqueId;
    Velmo::Array<std::shared_ptr<AddExpCostItem>> CostItems;
    VELMO_RECORD(C2M_AddHeroExp, "GameCore.HeroSystem.Protocols.C2M_AddHeroExp", ProtocolBase, HeroUniqueId, CostItems)
};

class M2C_AddHeroExp : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1, ItemNumError = 2, AleradyMax = 3, NoHero = 4 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_AddHeroExp+ResultType")

    std::shared_ptr<Structure::HeroData> UpdateHero;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> DeleteItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    // Last here and in M2C_HeroUseItemExceed, both as a member and in the record list, while the
    // other replies that have a result put it first. Do not assume a common position.
    ResultType Result{};
    VELMO_RECORD(M2C_AddHeroExp, "GameCore.HeroSystem.Protocols.M2C_AddHeroExp", ProtocolBase, UpdateHero, UpdateItems,
                 DeleteItems, UpdateQuests, FriendInfo, Result)
};

// Names only the hero. Neither a target rank nor the materials to spend are in the message, so the
// receiver has to work out both.
class C2M_HeroRankup : public ProtocolBase {
public:
    Velmo::Guid HeroUniqueId;
    VELMO_RECORD(C2M_HeroRankup, "GameCore.HeroSystem.Protocols.C2M_HeroRankup", ProtocolBase, HeroUniqueId)
};

class M2C_HeroRankup : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        HeroError = 2,
        ItemError = 3,
        HeroMaxRank = 4,
        MaterialError = 5,
        MoneyError = 6,
        LevelError = 7,
        HeroMaterialError = 8,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_HeroRankup+ResultType")

    ResultType Result{};
    std::shared_ptr<Structure::HeroData> UpdateHero;
    // The coin record is called UpdateCoin here and in M2C_DrawCard, but CoinData in the skill and
    // guarantee-point replies; code that handles coins for several replies has to cover both
    // names.
    std::shared_ptr<CoinStructure::CoinData> UpdateCoin;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> DeleteItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    VELMO_RECORD(M2C_HeroRankup, "GameCore.HeroSystem.Protocols.M2C_HeroRankup", ProtocolBase, Result, UpdateHero,
                 UpdateCoin, FriendInfo, UpdateItems, DeleteItems, UpdateQuests)
};

// Carries no level or step count, so this message cannot ask for a particular target level.
class C2M_HeroSkillLevelUp : public ProtocolBase {
public:
    Velmo::Guid HeroUniqueId;
    uint32_t SkillGroupId = 0;
    VELMO_RECORD(C2M_HeroSkillLevelUp, "GameCore.HeroSystem.Protocols.C2M_HeroSkillLevelUp", ProtocolBase, HeroUniqueId,
                 SkillGroupId)
};

class M2C_HeroSkillLevelUp : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        ItemNumError = 2,
        CoinError = 3,
        SkillCanNotLevelUp = 4,
        SkillLevelMax = 5,
        NoHero = 6,
        NoSkill = 7,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_HeroSkillLevelUp+ResultType")

    ResultType Result{};
    std::shared_ptr<Structure::HeroData> UpdateHero;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> DeleteItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    // Sent beside UpdateHero because a HeroSkill entry stores a SkillId and a Level but no group
    // id.
    uint32_t SkillGroupId = 0;
    VELMO_RECORD(M2C_HeroSkillLevelUp, "GameCore.HeroSystem.Protocols.M2C_HeroSkillLevelUp", ProtocolBase, Result,
                 UpdateHero, UpdateItems, DeleteItems, UpdateQuests, CoinData, FriendInfo, SkillGroupId)
};

class C2M_AddFavorability : public ProtocolBase {
public:
    // Values start at 1, so a zeroed kind would match neither name. That is why Kind is set to
    // NONE explicitly and not with the empty braces used for the Result members.
    enum class AddFavorabilityKind : uint8_t { NONE = 1, GIVE_FAVORABILITY_ITEM = 2 };
    VELMO_NESTED_ENUM(AddFavorabilityKind, "GameCore.HeroSystem.Protocols.C2M_AddFavorability+AddFavorabilityKind")

    AddFavorabilityKind Kind = AddFavorabilityKind::NONE;
    Velmo::Guid HeroUniqueId;
    // A single item id with its amount, unlike the CostItems list of C2M_AddHeroExp: two kinds of
    // item need two requests.
    uint32_t ItemId = 0;
    uint32_t ItemAmount = 0;
    VELMO_RECORD(C2M_AddFavorability, "GameCore.HeroSystem.Protocols.C2M_AddFavorability", ProtocolBase, Kind,
                 HeroUniqueId, ItemId, ItemAmount)
};

class M2C_AddFavorability : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        HeroDataError = 2,
        MaxFavorability = 3,
        KindError = 4,
        FavorabilityItemError = 5,
        FavorabilityItemAmountError = 6,
        HeroBookError = 7,
        NoFavorabilityItem = 8,
        SaveDbError = 9,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_AddFavorability+ResultType")

    ResultType Result{};
    std::shared_ptr<Structure::HeroData> UpdateHero;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> DeleteItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    // UpdateHero holds only the resulting level and experience, so a change could not be read from
    // it without the earlier record; this number travels separately.
    int32_t AddFavorability = 0;
    VELMO_RECORD(M2C_AddFavorability, "GameCore.HeroSystem.Protocols.M2C_AddFavorability", ProtocolBase, Result,
                 UpdateHero, UpdateItems, DeleteItems, UpdateQuests, AddFavorability)
};

// Both ids are Guids, so swapping item and hero still compiles. Assign them by name and check the
// order when building this request.
class C2M_HeroUseItemExceed : public ProtocolBase {
public:
    Velmo::Guid SelectItemUID;
    Velmo::Guid HeroUID;
    VELMO_RECORD(C2M_HeroUseItemExceed, "GameCore.HeroSystem.Protocols.C2M_HeroUseItemExceed", ProtocolBase,
                 SelectItemUID, HeroUID)
};

// The request selects one item, so single pointers replace the item lists of the other upgrade
// replies. Both start as null; test each before applying it.
class M2C_HeroUseItemExceed : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        ItemXmlError = 2,
        ItemError = 3,
        MaxExceed = 4,
        HeroError = 5,
        HeroXmlError = 6,
        MaterialItemerror = 7,
        SaveDbError = 8,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_HeroUseItemExceed+ResultType")

    std::shared_ptr<ItemStructure::ItemData> UpdateItem;
    std::shared_ptr<ItemStructure::ItemData> DeleteItem;
    // There is no UpdateHero in this reply: the hero record is the Hero inside this result, and
    // IsExceed() on it tells whether the exceed count changed.
    std::shared_ptr<Structure::DrawCardResultData> ExceedHero;
    ResultType Result{};
    VELMO_RECORD(M2C_HeroUseItemExceed, "GameCore.HeroSystem.Protocols.M2C_HeroUseItemExceed", ProtocolBase, UpdateItem,
                 DeleteItem, ExceedHero, Result)
};

class C2M_SetMainHero : public ProtocolBase {
public:
    Velmo::Guid HeroUniqueId;
    VELMO_RECORD(C2M_SetMainHero, "GameCore.HeroSystem.Protocols.C2M_SetMainHero", ProtocolBase, HeroUniqueId)
};

class M2C_SetMainHero : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1, HeroError = 2 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_SetMainHero+ResultType")

    ResultType Result{};
    // An array despite the singular name. MAIN_HERO is a bit in each hero's own _Flag, so moving
    // it from one hero to another can change two records; merge every entry, not just the first.
    Velmo::Array<std::shared_ptr<Structure::HeroData>> UpdateHero;
    VELMO_RECORD(M2C_SetMainHero, "GameCore.HeroSystem.Protocols.M2C_SetMainHero", ProtocolBase, Result, UpdateHero)
};

class C2M_HeroChangeNowStyle : public ProtocolBase {
public:
    Velmo::Guid HeroUniqueId;
    // Spelled NowStlye here and NowStyle in HeroData. The record list below uses the same token as
    // the member, so a rename has to touch both. Unset, it is StyleA.
    Structure::NowBattleStyle NowStlye{};
    VELMO_RECORD(C2M_HeroChangeNowStyle, "GameCore.HeroSystem.Protocols.C2M_HeroChangeNowStyle", ProtocolBase,
                 HeroUniqueId, NowStlye)
};

// Has no result code, so the only thing a receiver can test is whether UpdateHero is null.
class M2C_HeroChangeNowStyle : public ProtocolBase {
public:
    std::shared_ptr<Structure::HeroData> UpdateHero;
    VELMO_RECORD(M2C_HeroChangeNowStyle, "GameCore.HeroSystem.Protocols.M2C_HeroChangeNowStyle", ProtocolBase, UpdateHero)
};

class C2M_HeroChangeBadge : public ProtocolBase {
public:
    Velmo::Guid EquipHero;
    Velmo::Array<std::shared_ptr<ItemStructure::EquipBadgeInfo>> EquipBadges;
    bool AutoChange = false;
    VELMO_RECORD(C2M_HeroChangeBadge, "GameCore.HeroSystem.Protocols.C2M_HeroChangeBadge", ProtocolBase, EquipHero,
                 EquipBadges, AutoChange)
};

// Neither a hero id nor a HeroData comes back, and the same holds for the other equipment replies
// below. A handler that has to refresh a certain hero must know it from the request or from the
// items.
class M2C_HeroChangeBadge : public ProtocolBase {
public:
    // ItemError is 5 here, 4 in M2C_UnloadBadge and 3 in M2C_UpdateCrystal, so these enums cannot
    // share one table of messages.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        BadgeNumError = 2,
        BadgeTypeError = 3,
        HeroError = 4,
        ItemError = 5,
        AlreadyEquip = 6,
        NoSelectBadge = 7,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_HeroChangeBadge+ResultType")

    ResultType Result{};
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    VELMO_RECORD(M2C_HeroChangeBadge, "GameCore.HeroSystem.Protocols.M2C_HeroChangeBadge", ProtocolBase, Result,
                 UpdateItems, FriendInfo)
};

class C2M_UnloadBadge : public ProtocolBase {
public:
    Velmo::Guid EquipHero;
    // The default 0 cannot be told from a position 0 chosen on purpose, so set it explicitly.
    int32_t Position = 0;
    VELMO_RECORD(C2M_UnloadBadge, "GameCore.HeroSystem.Protocols.C2M_UnloadBadge", ProtocolBase, EquipHero, Position)
};

class M2C_UnloadBadge : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1, NoBadge = 2, HeroError = 3, ItemError = 4 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_UnloadBadge+ResultType")

    ResultType Result{};
    // One pointer and not a list, as the request names a single position; null unless filled.
    std::shared_ptr<ItemStructure::ItemData> UpdateItem;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    VELMO_RECORD(M2C_UnloadBadge, "GameCore.HeroSystem.Protocols.M2C_UnloadBadge", ProtocolBase, Result, UpdateItem,
                 FriendInfo)
};

// The list comes before the hero id here, in the members and in the record, whereas
// C2M_HeroChangeBadge puts the hero first.
class C2M_UpdateCrystal : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<ItemStructure::EquipCrystalInfo>> Crystals;
    Velmo::Guid HeroUniqueId;
    VELMO_RECORD(C2M_UpdateCrystal, "GameCore.HeroSystem.Protocols.C2M_UpdateCrystal", ProtocolBase, Crystals,
                 HeroUniqueId)
};

class M2C_UpdateCrystal : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        HeroError = 2,
        ItemError = 3,
        CrystalAmountError = 4,
        NotCrystal = 5,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_UpdateCrystal+ResultType")

    ResultType Result{};
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    VELMO_RECORD(M2C_UpdateCrystal, "GameCore.HeroSystem.Protocols.M2C_UpdateCrystal", ProtocolBase, Result,
                 UpdateItems, FriendInfo)
};

// Joins the payloads of the badge and crystal requests for one hero, without the AutoChange
// switch.
class C2M_HeroAutoEquip : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<ItemStructure::EquipBadgeInfo>> EquipBadges;
    Velmo::Array<std::shared_ptr<ItemStructure::EquipCrystalInfo>> EquipCrystals;
    Velmo::Guid HeroUniqueId;
    VELMO_RECORD(C2M_HeroAutoEquip, "GameCore.HeroSystem.Protocols.C2M_HeroAutoEquip", ProtocolBase, EquipBadges,
                 EquipCrystals, HeroUniqueId)
};

class M2C_HeroAutoEquip : public ProtocolBase {
public:
    // One code answers for both lists; NotCrystal and NotBadge name the kind concerned. NotCrystal
    // is 4 here but 5 in M2C_UpdateCrystal.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        HeroError = 2,
        ItemError = 3,
        NotCrystal = 4,
        NotBadge = 5,
        NoSelectEquip = 6,
        BadgeStyleError = 7,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_HeroAutoEquip+ResultType")

    ResultType Result{};
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    VELMO_RECORD(M2C_HeroAutoEquip, "GameCore.HeroSystem.Protocols.M2C_HeroAutoEquip", ProtocolBase, Result,
                 UpdateItems, FriendInfo)
};

class C2M_HeroUnloadAllEquip : public ProtocolBase {
public:
    Velmo::Guid HeroUniqueId;
    // Runs opposite to the number of NowBattleStyle: StyleA is 0, so casting the enum to bool
    // gives false where this flag needs true. Compare with StyleA instead. The defaults differ as
    // well: false here, StyleA in a new HeroData.
    bool IsStyleA = false;
    VELMO_RECORD(C2M_HeroUnloadAllEquip, "GameCore.HeroSystem.Protocols.C2M_HeroUnloadAllEquip", ProtocolBase,
                 HeroUniqueId, IsStyleA)
};

class M2C_HeroUnloadAllEquip : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1, HeroError = 2, NoEquip = 3 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.HeroSystem.Protocols.M2C_HeroUnloadAllEquip+ResultType")

    ResultType Result{};
    // A list, since one request can clear several items, while M2C_UnloadBadge returns one.
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    VELMO_RECORD(M2C_HeroUnloadAllEquip, "GameCore.HeroSystem.Protocols.M2C_HeroUnloadAllEquip", ProtocolBase, Result,
                 UpdateItems, FriendInfo)
};

}  // namespace GameCore::HeroSystem::Protocols
