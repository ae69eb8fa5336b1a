// Friend messages between client and game server (relations, summaries, search, applications,
// invitees and invitation rewards), and the game server's exchange with the world server, which
// the client never uses but whose types belong to the message set.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendSimpleInfo.h"
#include "gamecore/FriendSystem/Protocols/Structure/InviteRewardData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

namespace GameCore::FriendSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace CoinStructure = CoinSystem::Protocols::Structure;
namespace ItemStructure = ItemSystem::Protocols::Structure;
namespace QuestStructure = QuestSystem::Protocols::Structure;

// An element can be null even when the list is not empty, so code that walks such a list tests
// each pointer before using it, as FriendSimpleInfo::FindSlot does.
template <class T>
using RecordArray = Velmo::Array<std::shared_ptr<T>>;

// Carries relations only, without names or levels; those come as summaries in M2C_LoadFriendInfo.
// A relation holds both invite ids, so the reader finds the other player with
// FriendData::GetFriendInviteId and its own id.
class M2C_LoadFriend : public ProtocolBase {
public:
    // Open applications and accepted friendships share this list. FriendData::IsFriend separates
    // them by the lowest bit of Flag: 1 and 3 are friends, 0 and 2 are not.
    RecordArray<Structure::FriendData> FriendDatas;
    RecordArray<Structure::InviteRewardData> InviteRewardDatas;
    // The macro knows only the names passed to it, so a field added to a class must be added to
    // this list too. In this header the lists keep the order of the declarations.
    VELMO_RECORD(M2C_LoadFriend, "GameCore.FriendSystem.Protocols.M2C_LoadFriend", ProtocolBase, FriendDatas,
                 InviteRewardDatas)
};

// Requests whose type alone is the request.
class C2M_LoadFriendInfo : public ProtocolBase {
public:
    VELMO_RECORD(C2M_LoadFriendInfo, "GameCore.FriendSystem.Protocols.C2M_LoadFriendInfo", ProtocolBase)
};

// The matching M2W_ and W2M_RefreshRecommendFriend add the account id and the summaries that this
// empty request leaves out.
class C2M_RefreshRecommendFriend : public ProtocolBase {
public:
    VELMO_RECORD(C2M_RefreshRecommendFriend, "GameCore.FriendSystem.Protocols.C2M_RefreshRecommendFriend", ProtocolBase)
};

class C2M_LoadInviteeData : public ProtocolBase {
public:
    VELMO_RECORD(C2M_LoadInviteeData, "GameCore.FriendSystem.Protocols.C2M_LoadInviteeData", ProtocolBase)
};

// The reply brings an invite id and a level, the same two values that C2M_ApplyFriend takes, so an
// application can be filled straight from it.
class C2M_GetNotFriend : public ProtocolBase {
public:
    VELMO_RECORD(C2M_GetNotFriend, "GameCore.FriendSystem.Protocols.C2M_GetNotFriend", ProtocolBase)
};

// The same three payloads as W2M_GetFriendInfo, without the account id. There is no result field,
// so a failure cannot be told from empty lists and a null SelfFriendInfo.
class M2C_LoadFriendInfo : public ProtocolBase {
public:
    RecordArray<Structure::FriendSimpleInfo> FriendInfos;
    RecordArray<Structure::FriendSimpleInfo> RecommendFriends;
    // The full record, unlike the two lists above, so its lent heroes can be looked up with
    // GetSupportHero. The pointer starts null and has to be tested first.
    std::shared_ptr<Structure::FriendInfo> SelfFriendInfo;
    VELMO_RECORD(M2C_LoadFriendInfo, "GameCore.FriendSystem.Protocols.M2C_LoadFriendInfo", ProtocolBase, FriendInfos,
                 RecommendFriends, SelfFriendInfo)
};

// Looks a player up by invite id, the string key, and not by the Guid account id.
class C2M_SelectFriend : public ProtocolBase {
public:
    Velmo::String FriendInviteId;
    VELMO_RECORD(C2M_SelectFriend, "GameCore.FriendSystem.Protocols.C2M_SelectFriend", ProtocolBase, FriendInviteId)
};

class M2C_SelectFriend : public ProtocolBase {
public:
    // The numbers are written out, so adding a name does not shift the others. Result{} below
    // starts at 0, which is Success, so a failing path has to set it explicitly.
    enum class ResultType : uint8_t {
        Success = 0,
        NoSelectFriend = 1,
        InviteIdIsEmpty = 2,
        InviteIdError = 3,
        InviteIdLongError = 4,
        DataError = 5,
        SelfID = 6,
    };
    // The plus sign joins the outer and the nested type name, as .NET writes nested types. Moving
    // the enum to another class means changing this string as well.
    VELMO_NESTED_ENUM(ResultType, "GameCore.FriendSystem.Protocols.M2C_SelectFriend+ResultType")

    ResultType Result{};
    // A summary, while W2M_SelectFriend carries the full FriendInfo. The FriendSimpleInfo
    // constructor makes one from the other and throws when the account data is absent.
    std::shared_ptr<Structure::FriendSimpleInfo> FriendInfo;
    VELMO_RECORD(M2C_SelectFriend, "GameCore.FriendSystem.Protocols.M2C_SelectFriend", ProtocolBase, Result, FriendInfo)
};

// The start of a chain of four messages: C2M, M2W, W2M and M2C_ApplyFriend. NeedShowErrorMessage
// is a field of all four, so the choice made here can be handed through to the final reply.
class C2M_ApplyFriend : public ProtocolBase {
public:
    Velmo::String FriendInviteId;
    // M2W_ApplyFriend has no such field, so the level goes no further than the game server.
    int32_t FriendLevel = 0;
    bool NeedShowErrorMessage = true;  // the invitation prompt sends false
    VELMO_RECORD(C2M_ApplyFriend, "GameCore.FriendSystem.Protocols.C2M_ApplyFriend", ProtocolBase, FriendInviteId,
                 FriendLevel, NeedShowErrorMessage)
};

class M2C_ApplyFriend : public ProtocolBase {
public:
    // These numbers differ from those of W2M_ApplyFriend::ResultType, so a result from the world
    // server has to be mapped by name; see the example there.
    enum class ResultType : uint8_t {
        Success = 0,
        FriendNumLimitError = 1,
        BeApplyFriendNumError = 2,
        NoFriendData = 3,
        DataError = 4,
        AlreadyFriend = 5,
        AlreadySend = 6,
        DBSaveError = 7,
        CanNotAddSelf = 8,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FriendSystem.Protocols.M2C_ApplyFriend+ResultType")

    ResultType Result{};
    // Inside this class the plain name FriendData means the member, so the type needs its
    // Structure:: qualifier. The relation and the summary of the player are separate records, and
    // either can be null.
    std::shared_ptr<Structure::FriendData> FriendData;
    std::shared_ptr<Structure::FriendSimpleInfo> FriendInfo;
    // Hands back the flag of the request, so the receiver can decide about showing an error
    // without remembering what it sent.
    bool NeedShowErrorMessage = true;
    VELMO_RECORD(M2C_ApplyFriend, "GameCore.FriendSystem.Protocols.M2C_ApplyFriend", ProtocolBase, Result, FriendData,
                 FriendInfo, NeedShowErrorMessage)
};

class C2M_ArgeeFriend : public ProtocolBase {
public:
    // A Guid, whereas searching and applying name the player by the string invite id; the two
    // kinds of key cannot stand in for each other.
    Velmo::Guid FriendUniqueId;
    VELMO_RECORD(C2M_ArgeeFriend, "GameCore.FriendSystem.Protocols.C2M_ArgeeFriend", ProtocolBase, FriendUniqueId)
};

class M2C_ArgeeFriend : public ProtocolBase {
public:
    // W2M_ArgeeFriend uses this same enum, so a change here alters the exchange between the
    // servers as well, and its result can be copied without mapping.
    enum class ResultType : uint8_t {
        Success = 0,
        FriendNumError = 1,
        BeApplyFriendNumError = 2,
        DataError = 3,
        IsDelete = 4,
        AlreadyFriend = 5,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FriendSystem.Protocols.M2C_ArgeeFriend+ResultType")

    ResultType Result{};
    // The relation to store and the relation to drop are separate records. Both pointers start
    // null, so the receiver tests each one by itself.
    std::shared_ptr<Structure::FriendData> UpdateFriend;
    std::shared_ptr<Structure::FriendData> DeleteInvite;
    VELMO_RECORD(M2C_ArgeeFriend, "GameCore.FriendSystem.Protocols.M2C_ArgeeFriend", ProtocolBase, Result, UpdateFriend,
                 DeleteInvite)
};

class C2M_DeleteFriend : public ProtocolBase {
public:
    // Shared with M2W_ and W2M_DeleteFriend, so the kind of removal keeps its meaning on the way
    // to the world server and back. A message whose RemoveType is never set means DELETE_FRIEND,
    // the value 0.
    enum class DeleteType : uint8_t { DELETE_FRIEND = 0, REJECT_INVITE = 1, CANCEL_INVITE = 2 };
    VELMO_NESTED_ENUM(DeleteType, "GameCore.FriendSystem.Protocols.C2M_DeleteFriend+DeleteType")

    DeleteType RemoveType{};
    Velmo::Guid FriendUID;
    VELMO_RECORD(C2M_DeleteFriend, "GameCore.FriendSystem.Protocols.C2M_DeleteFriend", ProtocolBase, RemoveType, FriendUID)
};

// Does not repeat the RemoveType of the request; the receiver has only the two ids to tell what
// went away.
class M2C_DeleteFriend : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, AlreadyDelete = 1, DataError = 2 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FriendSystem.Protocols.M2C_DeleteFriend+ResultType")

    ResultType Result{};
    Velmo::Guid RemoveFriendId;
    // A string like FriendSimpleInfo::InviteId, while RemoveFriendId is a Guid like
    // FriendData::UniqueId. A relation and a summary have different keys, so one id could not find
    // both.
    Velmo::String RemoveFriendInfoId;
    VELMO_RECORD(M2C_DeleteFriend, "GameCore.FriendSystem.Protocols.M2C_DeleteFriend", ProtocolBase, Result,
                 RemoveFriendId, RemoveFriendInfoId)
};

// No client request has this name and there is no result field: the message reports a change
// instead of answering a question. The client must be ready for it at any time.
class M2C_UpdateFriend : public ProtocolBase {
public:
    std::shared_ptr<Structure::FriendSimpleInfo> FriendInfo;
    std::shared_ptr<Structure::FriendData> Friend;
    // Independent of Friend above: one message has room for a relation to store and another to
    // drop.
    std::shared_ptr<Structure::FriendData> DeleteFriend;
    VELMO_RECORD(M2C_UpdateFriend, "GameCore.FriendSystem.Protocols.M2C_UpdateFriend", ProtocolBase, FriendInfo, Friend,
                 DeleteFriend)
};

// Like M2C_UpdateFriend, this has no client request of its name. It passes on only the relation;
// the summary and account id of W2M_RemoveFriend are left out.
class M2C_RemoveFriend : public ProtocolBase {
public:
    std::shared_ptr<Structure::FriendData> DeleteFriend;
    VELMO_RECORD(M2C_RemoveFriend, "GameCore.FriendSystem.Protocols.M2C_RemoveFriend", ProtocolBase, DeleteFriend)
};

class M2C_RefreshRecommendFriend : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FriendSystem.Protocols.M2C_RefreshRecommendFriend+ResultType")

    ResultType Result{};
    // When Result is DataError, an empty list here says nothing about whether there are players to
    // recommend, so Result is read first.
    RecordArray<Structure::FriendSimpleInfo> FriendInfos;
    VELMO_RECORD(M2C_RefreshRecommendFriend, "GameCore.FriendSystem.Protocols.M2C_RefreshRecommendFriend", ProtocolBase,
                 Result, FriendInfos)
};

class C2M_GetDetailFriendInfo : public ProtocolBase {
public:
    Velmo::String FriendInviteId;
    VELMO_RECORD(C2M_GetDetailFriendInfo, "GameCore.FriendSystem.Protocols.C2M_GetDetailFriendInfo", ProtocolBase,
                 FriendInviteId)
};

// Returns the full record where M2C_SelectFriend gives a summary, so equipment of the lent heroes
// is included. No message between the servers in this header has this name.
class M2C_GetDetailFriendInfo : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1, NoFriendData = 2, NoDbSupport = 3, DbError = 4 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FriendSystem.Protocols.M2C_GetDetailFriendInfo+ResultType")

    ResultType Result{};
    std::shared_ptr<Structure::FriendInfo> FriendInfo;
    VELMO_RECORD(M2C_GetDetailFriendInfo, "GameCore.FriendSystem.Protocols.M2C_GetDetailFriendInfo", ProtocolBase,
                 Result, FriendInfo)
};

class M2C_GetNotFriend : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FriendSystem.Protocols.M2C_GetNotFriend+ResultType")

    ResultType Result{};
    // Meaningful only with Success; otherwise it may still be unset, with Level at 0.
    Velmo::String InviteId;
    int32_t Level = 0;
    VELMO_RECORD(M2C_GetNotFriend, "GameCore.FriendSystem.Protocols.M2C_GetNotFriend", ProtocolBase, Result, InviteId,
                 Level)
};

class M2C_LoadInviteeData : public ProtocolBase {
public:
    // Holds level and stage state but no identity, which is enough for the reward conditions. With
    // invitees at levels 12 and 30, both past the stage, InvitePeopleAmount compares 2 and
    // InviteLevel compares 30.
    RecordArray<Structure::InviteeData> InviteeDatas;
    VELMO_RECORD(M2C_LoadInviteeData, "GameCore.FriendSystem.Protocols.M2C_LoadInviteeData", ProtocolBase, InviteeDatas)
};

class C2M_GetInviteReward : public ProtocolBase {
public:
    // Several rewards can be claimed at once, yet the reply has a single Result, so it cannot tell
    // which id was refused.
    Velmo::Array<uint32_t> InviteRewardIds;
    VELMO_RECORD(C2M_GetInviteReward, "GameCore.FriendSystem.Protocols.C2M_GetInviteReward", ProtocolBase, InviteRewardIds)
};

class M2C_GetInviteReward : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1, NoRewardCanGet = 2 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FriendSystem.Protocols.M2C_GetInviteReward+ResultType")

    ResultType Result = ResultType::Success;
    // Records of the same type as the list in M2C_LoadFriend, so the receiver can merge them into
    // what it loaded there.
    RecordArray<Structure::InviteRewardData> UpdateInviteRewardDatas;
    RecordArray<ItemStructure::ItemData> UpdateItems;
    // One record rather than a list; null until it is set, so test it before applying it.
    std::shared_ptr<CoinStructure::CoinData> UpdateCoin;
    RecordArray<QuestStructure::QuestData> UpdateQuests;
    // A different record type from the ItemData in UpdateItems; the two lists are not
    // interchangeable.
    RecordArray<QuestStructure::GetItem> GetItems;
    VELMO_RECORD(M2C_GetInviteReward, "GameCore.FriendSystem.Protocols.M2C_GetInviteReward", ProtocolBase, Result,
                 UpdateInviteRewardDatas, UpdateItems, UpdateCoin, UpdateQuests, GetItems)
};

// ---- Game server and world server -------------------------------------------------------------

class M2W_GetFriendInfo : public ProtocolBase {
public:
    // Names the player the exchange is about. Client messages have no such field of their own;
    // between servers the reply needs it to find its way back to the right player.
    Velmo::Guid AccountId;
    RecordArray<Structure::FriendData> Friends;
    // Lets the request deliver the player's own current record along with the query.
    std::shared_ptr<Structure::FriendInfo> UpdateInfo;
    VELMO_RECORD(M2W_GetFriendInfo, "GameCore.FriendSystem.Protocols.M2W_GetFriendInfo", ProtocolBase, AccountId,
                 Friends, UpdateInfo)
};

class W2M_GetFriendInfo : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    std::shared_ptr<Structure::FriendInfo> SelfFriendInfo;
    RecordArray<Structure::FriendSimpleInfo> FriendInfos;
    RecordArray<Structure::FriendSimpleInfo> RecommendFriends;
    VELMO_RECORD(W2M_GetFriendInfo, "GameCore.FriendSystem.Protocols.W2M_GetFriendInfo", ProtocolBase, AccountId,
                 SelfFriendInfo, FriendInfos, RecommendFriends)
};

// Has the same payload as M2W_UpdateFriendInfo, so only the message type tells adding from
// updating. The account is identified through FriendInfo::AccountId, which is the empty id when
// AccountData is null.
class M2W_AddFriendInfo : public ProtocolBase {
public:
    std::shared_ptr<Structure::FriendInfo> FriendInfo;
    VELMO_RECORD(M2W_AddFriendInfo, "GameCore.FriendSystem.Protocols.M2W_AddFriendInfo", ProtocolBase, FriendInfo)
};

class M2W_UpdateFriendInfo : public ProtocolBase {
public:
    std::shared_ptr<Structure::FriendInfo> FriendInfo;
    VELMO_RECORD(M2W_UpdateFriendInfo, "GameCore.FriendSystem.Protocols.M2W_UpdateFriendInfo", ProtocolBase, FriendInfo)
};

class M2W_SelectFriend : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    Velmo::String FriendInviteId;
    VELMO_RECORD(M2W_SelectFriend, "GameCore.FriendSystem.Protocols.M2W_SelectFriend", ProtocolBase, AccountId,
                 FriendInviteId)
};

class W2M_SelectFriend : public ProtocolBase {
public:
    // Success and NoSelectFriend have the same numbers as in M2C_SelectFriend. The other five
    // results there have no counterpart here.
    enum class ResultType : uint8_t { Success = 0, NoSelectFriend = 1 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FriendSystem.Protocols.W2M_SelectFriend+ResultType")

    ResultType Result{};
    Velmo::Guid AccountId;
    std::shared_ptr<Structure::FriendInfo> FriendInfo;
    VELMO_RECORD(W2M_SelectFriend, "GameCore.FriendSystem.Protocols.W2M_SelectFriend", ProtocolBase, Result, AccountId,
                 FriendInfo)
};

class M2W_ApplyFriend : public ProtocolBase {
public:
    // The player applied to, while InviteId below is the applicant, as in FriendData. Both are
    // strings, so the compiler will not notice if they are swapped.
    Velmo::String FriendInviteId;
    Velmo::String InviteId;
    Velmo::Guid AccountId;
    std::shared_ptr<Structure::FriendInfo> SelfFriendInfo;
    bool NeedShowErrorMessage = true;
    VELMO_RECORD(M2W_ApplyFriend, "GameCore.FriendSystem.Protocols.M2W_ApplyFriend", ProtocolBase, FriendInviteId,
                 InviteId, AccountId, SelfFriendInfo, NeedShowErrorMessage)
};

class W2M_ApplyFriend : public ProtocolBase {
public:
    // Not the numbering of M2C_ApplyFriend: DBSaveError is 3 here and 7 there, where 3 means
    // NoFriendData. A plain cast would therefore report the wrong reason.
    enum class ResultType : uint8_t { Success = 0, NoSelectFriend = 1, DaraError = 2, DBSaveError = 3 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FriendSystem.Protocols.W2M_ApplyFriend+ResultType")

    ResultType Result{};
    Velmo::Guid AccountId;
    std::shared_ptr<Structure::FriendSimpleInfo> FriendInfo;
    // The new relation, of the type that M2C_ApplyFriend passes on as FriendData.
    std::shared_ptr<Structure::FriendData> NewFriend;
    bool NeedShowErrorMessage = true;
    VELMO_RECORD(W2M_ApplyFriend, "GameCore.FriendSystem.Protocols.W2M_ApplyFriend", ProtocolBase, Result, AccountId,
                 FriendInfo, NewFriend, NeedShowErrorMessage)
};

class M2W_ArgeeFriend : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    // Travels in both directions, since W2M_ArgeeFriend has a relation of the same name;
    // DeleteInvite exists only in the answer.
    std::shared_ptr<Structure::FriendData> UpdateFriend;
    std::shared_ptr<Structure::FriendSimpleInfo> FriendInfo;
    std::shared_ptr<Structure::FriendInfo> SelfInfo;
    VELMO_RECORD(M2W_ArgeeFriend, "GameCore.FriendSystem.Protocols.M2W_ArgeeFriend", ProtocolBase, AccountId,
                 UpdateFriend, FriendInfo, SelfInfo)
};

class W2M_ArgeeFriend : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    std::shared_ptr<Structure::FriendData> UpdateFriend;
    std::shared_ptr<Structure::FriendData> DeleteInvite;
    std::shared_ptr<Structure::FriendSimpleInfo> FriendInfo;
    // Uses the client's enum directly, so no mapping is needed. It too starts as Success.
    M2C_ArgeeFriend::ResultType Result{};
    VELMO_RECORD(W2M_ArgeeFriend, "GameCore.FriendSystem.Protocols.W2M_ArgeeFriend", ProtocolBase, AccountId,
                 UpdateFriend, DeleteInvite, FriendInfo, Result)
};

class M2W_DeleteFriend : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    std::shared_ptr<Structure::FriendSimpleInfo> DeleteInfo;
    std::shared_ptr<Structure::FriendInfo> SelfInfo;
    std::shared_ptr<Structure::FriendData> DeleteFriend;
    C2M_DeleteFriend::DeleteType RemoveType{};
    VELMO_RECORD(M2W_DeleteFriend, "GameCore.FriendSystem.Protocols.M2W_DeleteFriend", ProtocolBase, AccountId,
                 DeleteInfo, SelfInfo, DeleteFriend, RemoveType)
};

// Repeats the request without SelfInfo and has no result field, so the outcomes of
// M2C_DeleteFriend cannot be read from it directly.
class W2M_DeleteFriend : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    std::shared_ptr<Structure::FriendSimpleInfo> DeleteInfo;
    std::shared_ptr<Structure::FriendData> DeleteFriend;
    C2M_DeleteFriend::DeleteType RemoveType{};
    VELMO_RECORD(W2M_DeleteFriend, "GameCore.FriendSystem.Protocols.W2M_DeleteFriend", ProtocolBase, AccountId,
                 DeleteInfo, DeleteFriend, RemoveType)
};

// Carries two full player records and no separate account id, so the players are identified from
// the records themselves. M2C_UpdateFriend has no TargetFriendInfo and takes a summary as its
// FriendInfo.
class W2M_UpdateFriend : public ProtocolBase {
public:
    std::shared_ptr<Structure::FriendInfo> FriendInfo;
    std::shared_ptr<Structure::FriendData> Friend;
    std::shared_ptr<Structure::FriendData> DeleteFriend;
    std::shared_ptr<Structure::FriendInfo> TargetFriendInfo;
    VELMO_RECORD(W2M_UpdateFriend, "GameCore.FriendSystem.Protocols.W2M_UpdateFriend", ProtocolBase, FriendInfo, Friend,
                 DeleteFriend, TargetFriendInfo)
};

class W2M_RemoveFriend : public ProtocolBase {
public:
    std::shared_ptr<Structure::FriendData> DeleteFriend;
    std::shared_ptr<Structure::FriendSimpleInfo> DeleteFreindInfo;
    // Needed beside the relation, because FriendData names its two sides by invite id and not by
    // account id.
    Velmo::Guid AccountId;
    VELMO_RECORD(W2M_RemoveFriend, "GameCore.FriendSystem.Protocols.W2M_RemoveFriend", ProtocolBase, DeleteFriend,
                 DeleteFreindInfo, AccountId)
};

class M2W_RefreshRecommendFriend : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    // The client's request is empty, so the game server has to supply these summaries itself. The
    // answer has the same fields, and only the message type tells the two apart.
    RecordArray<Structure::FriendSimpleInfo> FriendInfos;
    VELMO_RECORD(M2W_RefreshRecommendFriend, "GameCore.FriendSystem.Protocols.M2W_RefreshRecommendFriend", ProtocolBase,
                 AccountId, FriendInfos)
};

class W2M_RefreshRecommendFriend : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    RecordArray<Structure::FriendSimpleInfo> FriendInfos;
    VELMO_RECORD(W2M_RefreshRecommendFriend, "GameCore.FriendSystem.Protocols.W2M_RefreshRecommendFriend", ProtocolBase,
                 AccountId, FriendInfos)
};

}  // namespace GameCore::FriendSystem::Protocols
