// Guild messages: the client's requests, the game server's replies and pushes, the relayed guild
// changes in their client, game-to-world and world-to-game forms, and the raid messages between
// game and world servers.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/FatigueSystem/Protocols/Structure/FatigueData.h"
#include "gamecore/Guilds/GuildEnumerations.h"
#include "gamecore/Guilds/Protocols/GuildOperateError.h"
#include "gamecore/Guilds/Protocols/InterWorldDataUpdateProtocol.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildMessage.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

namespace GameCore::Guilds::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace QuestStructure = QuestSystem::Protocols::Structure;
namespace ItemStructure = ItemSystem::Protocols::Structure;

// ---- Requests -----------------------------------------------------------------------------------

#define VELMO_GUILD_EMPTY_REQUEST(Name)                                                                                \
    class Name : public ProtocolBase {                                                                                 \
    public:                                                                                                            \
        VELMO_RECORD(Name, "GameCore.Guilds.Protocols." #Name, ProtocolBase)                                           \
    };

// Each use defines a whole class, closing semicolon included, and builds the registered name by
// joining strings: C2M_LeaveGuild becomes "GameCore.Guilds.Protocols.C2M_LeaveGuild". Renaming a
// class therefore renames its registered type too. The requests add no fields, so the player and
// guild concerned have to be found from something other than the message's own data.
VELMO_GUILD_EMPTY_REQUEST(C2M_RequestGuildData)
VELMO_GUILD_EMPTY_REQUEST(C2M_QueryGuildSummary)
VELMO_GUILD_EMPTY_REQUEST(C2M_LeaveGuild)
VELMO_GUILD_EMPTY_REQUEST(C2M_DissolveGuild)
VELMO_GUILD_EMPTY_REQUEST(C2M_ConfirmGuildLeaveNotify)
VELMO_GUILD_EMPTY_REQUEST(C2M_GetGuildSupportAP)
VELMO_GUILD_EMPTY_REQUEST(C2M_LoadCrusadeData)

#undef VELMO_GUILD_EMPTY_REQUEST

class C2M_CreateGuild : public ProtocolBase {
public:
    Velmo::String GuildName;
    // Starts as None, which is not one of the three paces; a sender has to set it for the guild to
    // get a policy.
    PolicyType Policy = PolicyType::None;
    bool Public = false;
    bool AutoApplying = false;  // applications accepted without review
    VELMO_RECORD(C2M_CreateGuild, "GameCore.Guilds.Protocols.C2M_CreateGuild", ProtocolBase, GuildName, Policy, Public,
                 AutoApplying)
};

// The same single field as C2M_CancelJoinGuild. Only the message type tells applying from
// withdrawing, so the two classes cannot be merged without adding a field.
class C2M_JoinGuild : public ProtocolBase {
public:
    Velmo::Guid GuildId;
    VELMO_RECORD(C2M_JoinGuild, "GameCore.Guilds.Protocols.C2M_JoinGuild", ProtocolBase, GuildId)
};

class C2M_CancelJoinGuild : public ProtocolBase {
public:
    Velmo::Guid GuildId;
    VELMO_RECORD(C2M_CancelJoinGuild, "GameCore.Guilds.Protocols.C2M_CancelJoinGuild", ProtocolBase, GuildId)
};

class C2M_EditBulletin : public ProtocolBase {
public:
    Velmo::String Bulletin;
    VELMO_RECORD(C2M_EditBulletin, "GameCore.Guilds.Protocols.C2M_EditBulletin", ProtocolBase, Bulletin)
};

// Carries the whole rule, and no field can say "unchanged". A message that sets only Public to
// true still transmits Policy None and AutoApplying false, so a sender has to copy the current
// values of what it wants to keep.
class C2M_EditRecruitRule : public ProtocolBase {
public:
    PolicyType Policy = PolicyType::None;
    bool Public = false;
    bool AutoApplying = false;
    VELMO_RECORD(C2M_EditRecruitRule, "GameCore.Guilds.Protocols.C2M_EditRecruitRule", ProtocolBase, Policy, Public,
                 AutoApplying)
};

class C2M_QueryGuildCharacter : public ProtocolBase {
public:
    // M2C_QueryGuildCharacter has an Options field of the same type, beside one list for
    // applicants and one for members.
    QueryGuildCharacterOptions Options = QueryGuildCharacterOptions::None;
    VELMO_RECORD(C2M_QueryGuildCharacter, "GameCore.Guilds.Protocols.C2M_QueryGuildCharacter", ProtocolBase, Options)
};

// One message serves both decisions. Approved starts false, so a message with only AccountId set
// is a refusal.
class C2M_ConfirmJoin : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    bool Approved = false;
    VELMO_RECORD(C2M_ConfirmJoin, "GameCore.Guilds.Protocols.C2M_ConfirmJoin", ProtocolBase, AccountId, Approved)
};

class C2M_KickOutGuildMember : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    VELMO_RECORD(C2M_KickOutGuildMember, "GameCore.Guilds.Protocols.C2M_KickOutGuildMember", ProtocolBase, AccountId)
};

class C2M_AppointGuildMember : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    // A complete set of rights, with no mark for adding or removing a single one. VicePresident is
    // 31, that is 1+2+4+8+16, and so lacks GrantFlag: 31 & 32 is 0 and HasFlag returns false.
    // President is 63, and 63 & 32 gives 32, so HasFlag returns true.
    GuildMemberPermission Permission = GuildMemberPermission::None;
    VELMO_RECORD(C2M_AppointGuildMember, "GameCore.Guilds.Protocols.C2M_AppointGuildMember", ProtocolBase, AccountId,
                 Permission)
};

class C2M_GetGuildMessage : public ProtocolBase {
public:
    Velmo::Guid GuildId;
    // The reply holds only what is newer. With LastTime 100 and messages at 90, 100 and 120, just
    // the one at 120 comes back, so the message the client already has is not repeated.
    int64_t LastTime = 0;  // the newest message the client holds
    VELMO_RECORD(C2M_GetGuildMessage, "GameCore.Guilds.Protocols.C2M_GetGuildMessage", ProtocolBase, GuildId, LastTime)
};

class C2M_AddGuildMessage : public ProtocolBase {
public:
    Velmo::String Message;
    // Typed as a plain number, unlike Permission in C2M_AppointGuildMember, so the field's type
    // does not limit it to the members of GuildMessageType.
    uint8_t MessageType = 0;  // a GuildMessageType value
    VELMO_RECORD(C2M_AddGuildMessage, "GameCore.Guilds.Protocols.C2M_AddGuildMessage", ProtocolBase, Message, MessageType)
};

class C2M_SupportGuildMember : public ProtocolBase {
public:
    // Names the member by account alone; the message has no guild id to go with it.
    Velmo::Guid MemberAccountId;
    VELMO_RECORD(C2M_SupportGuildMember, "GameCore.Guilds.Protocols.C2M_SupportGuildMember", ProtocolBase, MemberAccountId)
};

// Has the same field as C2M_GetInviteCharacter, and both replies carry an InviteMembers list; the
// message type alone separates the two requests.
class C2M_InviteGuildMember : public ProtocolBase {
public:
    Velmo::Guid GuildId;
    VELMO_RECORD(C2M_InviteGuildMember, "GameCore.Guilds.Protocols.C2M_InviteGuildMember", ProtocolBase, GuildId)
};

class C2M_GetInviteCharacter : public ProtocolBase {
public:
    Velmo::Guid GuildId;
    VELMO_RECORD(C2M_GetInviteCharacter, "GameCore.Guilds.Protocols.C2M_GetInviteCharacter", ProtocolBase, GuildId)
};

class C2M_AddInviteCharacter : public ProtocolBase {
public:
    Velmo::Guid GuildId;
    // Built together with the message, so a sender can fill in its fields directly. The same field
    // of C2M_CancelInviteCharacter starts null.
    std::shared_ptr<Structure::GuildCharacterData> InviteCharacter = std::make_shared<Structure::GuildCharacterData>();
    VELMO_RECORD(C2M_AddInviteCharacter, "GameCore.Guilds.Protocols.C2M_AddInviteCharacter", ProtocolBase, GuildId,
                 InviteCharacter)
};

class C2M_CancelInviteCharacter : public ProtocolBase {
public:
    Velmo::Guid GuildId;
    // Null until the sender assigns a record; writing through it first would dereference a null
    // pointer.
    std::shared_ptr<Structure::GuildCharacterData> InviteCharacter;
    VELMO_RECORD(C2M_CancelInviteCharacter, "GameCore.Guilds.Protocols.C2M_CancelInviteCharacter", ProtocolBase,
                 GuildId, InviteCharacter)
};

class C2M_FindInviteCharacter : public ProtocolBase {
public:
    // Free text without a limit in the message itself. M2C_FindInviteCharacter::ResultType has
    // separate answers for an empty, a wrong and an overlong id.
    Velmo::String InviteId;
    VELMO_RECORD(C2M_FindInviteCharacter, "GameCore.Guilds.Protocols.C2M_FindInviteCharacter", ProtocolBase, InviteId)
};

class C2M_GetCrusadeRankData : public ProtocolBase {
public:
    // Unsigned like CrusadeStageSetting::GroupId; M2C_GetCrusadeRankData has a field of the same
    // name, so an answer can be matched to the group it is about.
    uint32_t CrusadeGroup = 0;
    VELMO_RECORD(C2M_GetCrusadeRankData, "GameCore.Guilds.Protocols.C2M_GetCrusadeRankData", ProtocolBase, CrusadeGroup)
};

class C2M_GetGuildCrusadeWeekGift : public ProtocolBase {
public:
    uint32_t CrusadeGroup = 0;
    // Signed, like CrusadeStageSetting::Week, while the group beside it is unsigned. Keep the
    // types alike when passing both to GetCrusadeStage, which takes them in the order group, week.
    int32_t Week = 0;
    Velmo::Guid GuildId;
    VELMO_RECORD(C2M_GetGuildCrusadeWeekGift, "GameCore.Guilds.Protocols.C2M_GetGuildCrusadeWeekGift", ProtocolBase,
                 CrusadeGroup, Week, GuildId)
};

// ---- Replies and pushes -------------------------------------------------------------------------

// The outcome of an operation that has no other answer, and the base of four answers, whose own
// fields come before Error on the wire.
class M2C_GuildOperateResponse : public ProtocolBase {
public:
    GuildOperateError Error = GuildOperateError::None;
    VELMO_RECORD(M2C_GuildOperateResponse, "GameCore.Guilds.Protocols.M2C_GuildOperateResponse", ProtocolBase, Error)
};

// Does not derive from M2C_GuildOperateResponse but declares its own Error, listed before Data.
// Moving it under that base would put Data ahead of Error on the wire, because a derived answer
// writes its own fields first.
class M2C_CreateGuild : public ProtocolBase {
public:
    GuildOperateError Error = GuildOperateError::None;
    // Null unless the sender assigns the new guild, so a receiver looks at Error before using it.
    std::shared_ptr<Structure::GuildData> Data;
    VELMO_RECORD(M2C_CreateGuild, "GameCore.Guilds.Protocols.M2C_CreateGuild", ProtocolBase, Error, Data)
};

// On the wire the order is InApplyings, Suggests, Invites and then the inherited Error, although
// Error comes first in the class hierarchy.
class M2C_QueryGuildSummary : public M2C_GuildOperateResponse {
public:
    Velmo::Array<std::shared_ptr<Structure::GuildSummaryData>> InApplyings;
    Velmo::Array<std::shared_ptr<Structure::GuildSummaryData>> Suggests;
    Velmo::Array<std::shared_ptr<Structure::GuildSummaryData>> Invites;
    VELMO_RECORD(M2C_QueryGuildSummary, "GameCore.Guilds.Protocols.M2C_QueryGuildSummary", M2C_GuildOperateResponse,
                 InApplyings, Suggests, Invites)
};

class M2C_QueryGuildCharacter : public M2C_GuildOperateResponse {
public:
    // Tells the receiver which kind of query is being answered, so that a list left unfilled need
    // not be taken for a guild without such players.
    QueryGuildCharacterOptions Options = QueryGuildCharacterOptions::None;
    Velmo::Array<std::shared_ptr<Structure::GuildCharacterData>> InApplyings;
    Velmo::Array<std::shared_ptr<Structure::GuildCharacterData>> Members;
    VELMO_RECORD(M2C_QueryGuildCharacter, "GameCore.Guilds.Protocols.M2C_QueryGuildCharacter", M2C_GuildOperateResponse,
                 Options, InApplyings, Members)
};

// Identical in fields and base to M2C_GetInviteCharacter; the type tells a receiver which of the
// two requests was answered.
class M2C_InviteGuildMember : public M2C_GuildOperateResponse {
public:
    Velmo::Array<std::shared_ptr<Structure::GuildCharacterData>> InviteMembers;
    VELMO_RECORD(M2C_InviteGuildMember, "GameCore.Guilds.Protocols.M2C_InviteGuildMember", M2C_GuildOperateResponse,
                 InviteMembers)
};

class M2C_GetInviteCharacter : public M2C_GuildOperateResponse {
public:
    Velmo::Array<std::shared_ptr<Structure::GuildCharacterData>> InviteMembers;
    VELMO_RECORD(M2C_GetInviteCharacter, "GameCore.Guilds.Protocols.M2C_GetInviteCharacter", M2C_GuildOperateResponse,
                 InviteMembers)
};

class M2C_FindInviteCharacter : public ProtocolBase {
public:
    // A numbering of its own that must not be cast to or from GuildOperateError.
    // CharacterSessionError is 8 here but 1 there, where 8 stands for InApplyingLimit.
    enum class ResultType : uint8_t {
        Success = 0,
        InviteIdIsEmpty = 1,
        InviteIdError = 2,
        InviteIdLongError = 3,
        SelfID = 4,
        Unfinished = 5,
        JoinGuild = 6,
        HaveInvite = 7,
        CharacterSessionError = 8,
    };
    // The plus sign parts the outer class from the nested type, as .NET reflection writes such
    // names. It also keeps apart enumerations that share a short name, such as the three called
    // ErrorType in this header.
    VELMO_NESTED_ENUM(ResultType, "GameCore.Guilds.Protocols.M2C_FindInviteCharacter+ResultType")

    std::shared_ptr<Structure::GuildCharacterData> InviteMember = std::make_shared<Structure::GuildCharacterData>();
    // Value-initialised to 0, which is Success, while InviteMember starts as a blank record. A
    // failing search therefore has to set Result explicitly, or the blank record passes for a
    // found player.
    ResultType Result{};
    VELMO_RECORD(M2C_FindInviteCharacter, "GameCore.Guilds.Protocols.M2C_FindInviteCharacter", ProtocolBase,
                 InviteMember, Result)
};

class M2C_GetGuildMessage : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::GuildMessage>> GuildMessages;  // newer than the request's LastTime
    // Has the type of the request's LastTime, so a client can hand it back in its next
    // C2M_GetGuildMessage and continue from there.
    int64_t LastTime = 0;
    VELMO_RECORD(M2C_GetGuildMessage, "GameCore.Guilds.Protocols.M2C_GetGuildMessage", ProtocolBase, GuildMessages,
                 LastTime)
};

class M2C_SupportGuildMember : public ProtocolBase {
public:
    // The first two failures tell the sides apart: NoCharacterData has no target in its name,
    // NoTargetCharacterData does. The numbers are specific to this message; 3 is SupportLimit here
    // and NoGuildData in GuildOperateError.
    enum class GuildSupportError : uint8_t {
        None = 0,
        NoCharacterData = 1,
        NoTargetCharacterData = 2,
        SupportLimit = 3,
        RepeatSupport = 4,
        BeSupportTimesLimit = 5,
    };
    VELMO_NESTED_ENUM(GuildSupportError, "GameCore.Guilds.Protocols.M2C_SupportGuildMember+GuildSupportError")

    std::shared_ptr<Structure::GuildSupportCharacter> GuildSupport = std::make_shared<Structure::GuildSupportCharacter>();
    std::shared_ptr<FatigueSystem::Protocols::Structure::FatigueData> UpdateFatigue =
        std::make_shared<FatigueSystem::Protocols::Structure::FatigueData>();
    GuildSupportError SupportError = GuildSupportError::None;
    // Starts null, whereas GuildSupport and UpdateFatigue start as blank records. A receiver has
    // to test this one before reading it.
    std::shared_ptr<Structure::GuildSupportCharacter> TargetGuildSupport;
    bool SupportMember = false;
    VELMO_RECORD(M2C_SupportGuildMember, "GameCore.Guilds.Protocols.M2C_SupportGuildMember", ProtocolBase, GuildSupport,
                 UpdateFatigue, SupportError, TargetGuildSupport, SupportMember)
};

class M2C_LoadCrusadeOpenData : public ProtocolBase {
public:
    // The same element type as in W2M_LoadGuildCrusadeOpenData, so the rows the world server sends
    // can be put into the client message without conversion.
    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeOpenData>> CrusadeOpenDatas;
    VELMO_RECORD(M2C_LoadCrusadeOpenData, "GameCore.Guilds.Protocols.M2C_LoadCrusadeOpenData", ProtocolBase,
                 CrusadeOpenDatas)
};

// The client's counterpart of W2M_LoadCrusadeData: the raid data, records, ranking and guild rank
// have the same types and relative order in both. This form adds the open raids in front and drops
// the account and guild ids.
class M2C_LoadCrusadeData : public ProtocolBase {
public:
    // Not interchangeable with W2M_LoadCrusadeData::LoadCrusadeError. Values 0 and 1 correspond,
    // but a cast of CrusadeXmlError, 2, would arrive as ManagerError, and 3 and 4 exist only here.
    // Translate member by member.
    enum class ErrorType : uint8_t {
        Success = 0,
        NoCrusadeOpenData = 1,
        ManagerError = 2,
        GuildCharacterError = 3,
        NoGuild = 4
    };
    VELMO_NESTED_ENUM(ErrorType, "GameCore.Guilds.Protocols.M2C_LoadCrusadeData+ErrorType")

    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeOpenData>> CrusadeOpenDatas;
    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeData>> GuildCrusadeDatas;
    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeRecord>> GuildCrusadeRecords;
    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeRankData>> RankDatas;
    // 0 is also what a message holds when nobody sets a rank, so the number alone does not show
    // that the guild has been placed.
    int32_t GuildRank = 0;
    ErrorType Error{};
    VELMO_RECORD(M2C_LoadCrusadeData, "GameCore.Guilds.Protocols.M2C_LoadCrusadeData", ProtocolBase, CrusadeOpenDatas,
                 GuildCrusadeDatas, GuildCrusadeRecords, RankDatas, GuildRank, Error)
};

class M2C_GetCrusadeRankData : public ProtocolBase {
public:
    // Agrees with M2C_LoadCrusadeData::ErrorType from 0 to 2 but is a separate type, so a value of
    // one needs a cast to be stored in the other.
    enum class ErrorType : uint8_t { Success = 0, NoCrusadeOpenData = 1, ManagerError = 2 };
    VELMO_NESTED_ENUM(ErrorType, "GameCore.Guilds.Protocols.M2C_GetCrusadeRankData+ErrorType")

    ErrorType Error{};
    uint32_t CrusadeGroup = 0;
    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeRankData>> RankDatas;
    VELMO_RECORD(M2C_GetCrusadeRankData, "GameCore.Guilds.Protocols.M2C_GetCrusadeRankData", ProtocolBase, Error,
                 CrusadeGroup, RankDatas)
};

class M2C_GetGuildCrusadeWeekGift : public ProtocolBase {
public:
    // Success is the last member, 10; 0 is a data error.
    enum class ErrorType : uint8_t {
        // Being 0, this is what Error{} below starts with. A reply that nobody fills in thus
        // reports a failure, the reverse of the other replies in this header, whose zero means
        // success or no error.
        ManagerDataError = 0,
        NoGuild = 1,
        CrusadeNotOpen = 2,
        WeekNotFinish = 3,
        NoGuildCharacter = 4,
        GuildNotJoinCrusade = 5,
        PreWeekNotGet = 6,
        AlreadyGet = 7,
        XmlDataError = 8,
        CrusadeFinishJoinGuild = 9,
        // Has to be set explicitly once the gift is granted. Code that tests for success by
        // comparing with 0 works for the other results but would take ManagerDataError for success
        // here.
        Success = 10,
    };
    VELMO_NESTED_ENUM(ErrorType, "GameCore.Guilds.Protocols.M2C_GetGuildCrusadeWeekGift+ErrorType")

    ErrorType Error{};
    // This and UpdateCoin start null, so a reply that reports an error can leave them unassigned;
    // a receiver checks them before applying the update.
    std::shared_ptr<Structure::GuildCrusadePersonalRecord> UpdateRecord;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    std::shared_ptr<CoinSystem::Protocols::Structure::CoinData> UpdateCoin;
    Velmo::Array<std::shared_ptr<QuestStructure::GetItem>> GetItems;
    VELMO_RECORD(M2C_GetGuildCrusadeWeekGift, "GameCore.Guilds.Protocols.M2C_GetGuildCrusadeWeekGift", ProtocolBase,
                 Error, UpdateRecord, UpdateItems, UpdateQuests, UpdateCoin, GetItems)
};

// ---- Relayed changes ----------------------------------------------------------------------------

class M2W_LoadGuild;
// The declarations break a cycle: the base of each client message names its two server forms as
// template arguments, while the bases of those forms name the client message. An incomplete class
// is enough as a template argument, so declaring the pairs here lets the client classes come first
// and the server forms be defined after them.
class W2M_LoadGuild;
class M2W_LeaveGuild;
class W2M_LeaveGuild;
class M2W_DissolveGuild;
class W2M_DissolveGuild;
class M2W_UpdateGuildBulletin;
class W2M_UpdateGuildBulletin;
class M2W_UpdateGuildRecruitRule;
class W2M_UpdateGuildRecruitRule;
class M2W_UpdateGuildMembers;
class W2M_UpdateGuildMembers;
class M2W_UpdateGuildJoinRequest;
class W2M_UpdateGuildJoinRequest;
class M2W_NotifyUpdateGuildCharacterJoinRequest;
class W2M_NotifyUpdateGuildCharacterJoinRequest;
class M2W_AddGuildMessage;
class W2M_AddGuildMessage;
class M2W_AddInviteCharacter;
class W2M_AddInviteCharacter;
class M2W_CancelInviteCharacter;
class W2M_CancelInviteCharacter;

// The client message of a relayed change derives from the generic base closed over its triple.
#define VELMO_GUILD_RELAYED_BASE(Name) M2C_InterWorldDataUpdateProtocol<M2W_##Name, W2M_##Name, M2C_##Name>

// The base expands to M2C_InterWorldDataUpdateProtocol<M2W_LoadGuild, W2M_LoadGuild,
// M2C_LoadGuild>. The class may name itself there because its name is declared before the base
// list is read. The alias Base is needed for VELMO_RECORD: the preprocessor does not treat angle
// brackets as grouping, so the commas between the template arguments would split the base into
// three macro arguments. The other relayed messages follow the same pattern.
class M2C_LoadGuild : public VELMO_GUILD_RELAYED_BASE(LoadGuild) {
    using Base = VELMO_GUILD_RELAYED_BASE(LoadGuild);

public:
    std::shared_ptr<Structure::GuildData> Data;  // none: the player belongs to no guild
    VELMO_RECORD(M2C_LoadGuild, "GameCore.Guilds.Protocols.M2C_LoadGuild", Base, Data)
};

class M2C_LeaveGuild : public VELMO_GUILD_RELAYED_BASE(LeaveGuild) {
    using Base = VELMO_GUILD_RELAYED_BASE(LeaveGuild);

public:
    // Tells leaving by choice, being kicked out and a dissolved guild apart, which the message
    // type alone does not. None is only the starting value.
    GuildLeaveReason Reason = GuildLeaveReason::None;
    VELMO_RECORD(M2C_LeaveGuild, "GameCore.Guilds.Protocols.M2C_LeaveGuild", Base, Reason)
};

class M2C_DissolveGuild : public VELMO_GUILD_RELAYED_BASE(DissolveGuild) {
    using Base = VELMO_GUILD_RELAYED_BASE(DissolveGuild);

public:
    // Passes no field names after Base: the message adds nothing to what the base serializes, and
    // its type is the whole news.
    VELMO_RECORD(M2C_DissolveGuild, "GameCore.Guilds.Protocols.M2C_DissolveGuild", Base)
};

class M2C_UpdateGuildBulletin : public VELMO_GUILD_RELAYED_BASE(UpdateGuildBulletin) {
    using Base = VELMO_GUILD_RELAYED_BASE(UpdateGuildBulletin);

public:
    Velmo::String Bulletin;
    VELMO_RECORD(M2C_UpdateGuildBulletin, "GameCore.Guilds.Protocols.M2C_UpdateGuildBulletin", Base, Bulletin)
};

class M2C_UpdateGuildRecruitRule : public VELMO_GUILD_RELAYED_BASE(UpdateGuildRecruitRule) {
    using Base = VELMO_GUILD_RELAYED_BASE(UpdateGuildRecruitRule);

public:
    // The rule travels as one record here, while C2M_EditRecruitRule sends its settings as
    // separate fields. Null until assigned.
    std::shared_ptr<Structure::GuildRecruitRule> Rule;
    VELMO_RECORD(M2C_UpdateGuildRecruitRule, "GameCore.Guilds.Protocols.M2C_UpdateGuildRecruitRule", Base, Rule)
};

class M2C_UpdateGuildMembers : public VELMO_GUILD_RELAYED_BASE(UpdateGuildMembers) {
    using Base = VELMO_GUILD_RELAYED_BASE(UpdateGuildMembers);

public:
    Velmo::Array<std::shared_ptr<Structure::GuildCharacterData>> Members;
    // Null in a new message, so a change without a board entry can leave it so; a receiver tests
    // it before adding it to the board.
    std::shared_ptr<Structure::GuildMessage> Message;  // a board entry about the change
    int64_t LastTime = 0;
    VELMO_RECORD(M2C_UpdateGuildMembers, "GameCore.Guilds.Protocols.M2C_UpdateGuildMembers", Base, Members, Message,
                 LastTime)
};

class M2C_UpdateGuildJoinRequest : public VELMO_GUILD_RELAYED_BASE(UpdateGuildJoinRequest) {
    using Base = VELMO_GUILD_RELAYED_BASE(UpdateGuildJoinRequest);

public:
    // Applicants and members travel in one message, so a player who moves from one list to the
    // other can be shown in both at once instead of appearing in neither or in both between two
    // messages.
    Velmo::Array<std::shared_ptr<Structure::GuildCharacterData>> JoinRequests;
    Velmo::Array<std::shared_ptr<Structure::GuildCharacterData>> Members;
    VELMO_RECORD(M2C_UpdateGuildJoinRequest, "GameCore.Guilds.Protocols.M2C_UpdateGuildJoinRequest", Base, JoinRequests,
                 Members)
};

// The player's own applications changed.
class M2C_NotifyUpdateGuildCharacterJoinRequest : public VELMO_GUILD_RELAYED_BASE(NotifyUpdateGuildCharacterJoinRequest) {
    using Base = VELMO_GUILD_RELAYED_BASE(NotifyUpdateGuildCharacterJoinRequest);

public:
    // Only signals that something changed. The applications themselves are in
    // M2C_QueryGuildSummary::InApplyings, which takes a separate query to obtain.
    VELMO_RECORD(M2C_NotifyUpdateGuildCharacterJoinRequest,
                 "GameCore.Guilds.Protocols.M2C_NotifyUpdateGuildCharacterJoinRequest", Base)
};

class M2C_AddGuildMessage : public VELMO_GUILD_RELAYED_BASE(AddGuildMessage) {
    using Base = VELMO_GUILD_RELAYED_BASE(AddGuildMessage);

public:
    // Starts as a blank record, unlike Message in M2C_UpdateGuildMembers: here the entry is the
    // very content of the change, there it accompanies one.
    std::shared_ptr<Structure::GuildMessage> GuildMessage = std::make_shared<Structure::GuildMessage>();
    int64_t LastTime = 0;
    VELMO_RECORD(M2C_AddGuildMessage, "GameCore.Guilds.Protocols.M2C_AddGuildMessage", Base, GuildMessage, LastTime)
};

class M2C_AddInviteCharacter : public VELMO_GUILD_RELAYED_BASE(AddInviteCharacter) {
    using Base = VELMO_GUILD_RELAYED_BASE(AddInviteCharacter);

public:
    // No member 3.
    enum class GuildInviteError : uint8_t {
        Success = 0,
        HaveCharacterData = 1,
        NotCharacter = 2,
        MaxInviteMember = 4,
        NoGuildData = 5,
        CharacterSessionError = 6,
    };
    VELMO_NESTED_ENUM(GuildInviteError, "GameCore.Guilds.Protocols.M2C_AddInviteCharacter+GuildInviteError")

    GuildInviteError ErrorType{};
    // Starts null, while the same field of M2C_CancelInviteCharacter starts as a blank record;
    // code shared by the two messages cannot rely on either.
    std::shared_ptr<Structure::GuildCharacterData> InviteMember;
    VELMO_RECORD(M2C_AddInviteCharacter, "GameCore.Guilds.Protocols.M2C_AddInviteCharacter", Base, ErrorType, InviteMember)
};

class M2C_CancelInviteCharacter : public VELMO_GUILD_RELAYED_BASE(CancelInviteCharacter) {
    using Base = VELMO_GUILD_RELAYED_BASE(CancelInviteCharacter);

public:
    // Another type than the one of M2C_AddInviteCharacter, with other values.
    enum class GuildInviteError : uint8_t {
        Success = 0,
        // Value 1 is HaveCharacterData in the enumeration of M2C_AddInviteCharacter, and
        // CharacterSessionError is 6 there but 2 here. Handle the results of the two messages in
        // separate switches.
        NotCharacter = 1,
        CharacterSessionError = 2,
        OnlyPermissionPermission = 3,
        NoGuildData = 4,
    };
    VELMO_NESTED_ENUM(GuildInviteError, "GameCore.Guilds.Protocols.M2C_CancelInviteCharacter+GuildInviteError")

    GuildInviteError ErrorType{};
    // Names the guild whose invitation is withdrawn; M2C_AddInviteCharacter has no such field of
    // its own.
    Velmo::Guid GuildId;
    std::shared_ptr<Structure::GuildCharacterData> InviteMember = std::make_shared<Structure::GuildCharacterData>();
    VELMO_RECORD(M2C_CancelInviteCharacter, "GameCore.Guilds.Protocols.M2C_CancelInviteCharacter", Base, ErrorType,
                 GuildId, InviteMember)
};

#undef VELMO_GUILD_RELAYED_BASE

// The two server forms of a relayed change: no own fields, so each serializes the inherited
// BroadcastAccountIds and then Content, typed as the client message of its triple.
#define VELMO_GUILD_SERVER_FORMS(Name)                                                                                 \
    class W2M_##Name : public InterWorldDataUpdateProtocol<M2C_##Name> {                                               \
        using Base = InterWorldDataUpdateProtocol<M2C_##Name>;                                                         \
                                                                                                                       \
    public:                                                                                                            \
        VELMO_RECORD(W2M_##Name, "GameCore.Guilds.Protocols.W2M_" #Name, Base)                                         \
    };                                                                                                                 \
    class M2W_##Name : public M2W_InterWorldDataUpdateProtocol<W2M_##Name, M2C_##Name> {                               \
        using Base = M2W_InterWorldDataUpdateProtocol<W2M_##Name, M2C_##Name>;                                         \
                                                                                                                       \
    public:                                                                                                            \
        VELMO_RECORD(M2W_##Name, "GameCore.Guilds.Protocols.M2W_" #Name, Base)                                         \
    };

// Each line completes the two classes declared ahead for its name. For LoadGuild, W2M_LoadGuild
// derives from InterWorldDataUpdateProtocol<M2C_LoadGuild>, and M2W_LoadGuild from
// M2W_InterWorldDataUpdateProtocol<W2M_LoadGuild, M2C_LoadGuild>. A new relayed change needs four
// things in this header: the pair of forward declarations, the client class, and a line here. It
// also needs its three forms entered in the type lists.
VELMO_GUILD_SERVER_FORMS(LoadGuild)
VELMO_GUILD_SERVER_FORMS(LeaveGuild)
VELMO_GUILD_SERVER_FORMS(DissolveGuild)
VELMO_GUILD_SERVER_FORMS(UpdateGuildBulletin)
VELMO_GUILD_SERVER_FORMS(UpdateGuildRecruitRule)
VELMO_GUILD_SERVER_FORMS(UpdateGuildMembers)
VELMO_GUILD_SERVER_FORMS(UpdateGuildJoinRequest)
VELMO_GUILD_SERVER_FORMS(NotifyUpdateGuildCharacterJoinRequest)
VELMO_GUILD_SERVER_FORMS(AddGuildMessage)
VELMO_GUILD_SERVER_FORMS(AddInviteCharacter)
VELMO_GUILD_SERVER_FORMS(CancelInviteCharacter)

#undef VELMO_GUILD_SERVER_FORMS

// ---- Raid messages between game and world servers -----------------------------------------------

class M2W_LoadCrusadeData : public ProtocolBase {
public:
    // Both ids come back in W2M_LoadCrusadeData, so the game server can match the answer to the
    // player and guild it asked for.
    Velmo::Guid AccountId;
    Velmo::Guid GuildId;
    VELMO_RECORD(M2W_LoadCrusadeData, "GameCore.Guilds.Protocols.M2W_LoadCrusadeData", ProtocolBase, AccountId, GuildId)
};

class W2M_LoadCrusadeData : public ProtocolBase {
public:
    // The world server's own result, to be translated for the client into
    // M2C_LoadCrusadeData::ErrorType, where 2 has another meaning.
    enum class LoadCrusadeError : uint8_t { Success = 0, NoOpenData = 1, CrusadeXmlError = 2 };
    VELMO_NESTED_ENUM(LoadCrusadeError, "GameCore.Guilds.Protocols.W2M_LoadCrusadeData+LoadCrusadeError")

    Velmo::Guid AccountId;
    Velmo::Guid GuildId;
    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeData>> GuildCrusadeDatas;
    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeRecord>> GuildCrusadeRecords;
    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeRankData>> RankDatas;
    int32_t GuildRank = 0;
    // Starts as Success, so a failed load has to be marked before the message is sent.
    LoadCrusadeError LoadErrorType{};
    VELMO_RECORD(W2M_LoadCrusadeData, "GameCore.Guilds.Protocols.W2M_LoadCrusadeData", ProtocolBase, AccountId, GuildId,
                 GuildCrusadeDatas, GuildCrusadeRecords, RankDatas, GuildRank, LoadErrorType)
};

class M2W_GetCrusadeRankData : public ProtocolBase {
public:
    // The only field: unlike the client's C2M_GetCrusadeRankData the request names no raid group,
    // and the answer states the group in its own CrusadeGroup.
    Velmo::Guid AccountId;
    VELMO_RECORD(M2W_GetCrusadeRankData, "GameCore.Guilds.Protocols.M2W_GetCrusadeRankData", ProtocolBase, AccountId)
};

class W2M_GetCrusadeRankData : public ProtocolBase {
public:
    // Repeats the id from the request, which leads the game server back to the player who asked.
    // There is no result field, whereas the client's reply has Error.
    Velmo::Guid AccountId;
    uint32_t CrusadeGroup = 0;
    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeRankData>> RankDatas;
    VELMO_RECORD(W2M_GetCrusadeRankData, "GameCore.Guilds.Protocols.W2M_GetCrusadeRankData", ProtocolBase, AccountId,
                 CrusadeGroup, RankDatas)
};

// Carries no account id and has no M2W_ request in this header, so its rows concern no single
// player, unlike the two raid answers above.
class W2M_LoadGuildCrusadeOpenData : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::GuildCrusadeOpenData>> GuildCrusadeOpenDatas;
    VELMO_RECORD(W2M_LoadGuildCrusadeOpenData, "GameCore.Guilds.Protocols.W2M_LoadGuildCrusadeOpenData", ProtocolBase,
                 GuildCrusadeOpenDatas)
};

}  // namespace GameCore::Guilds::Protocols
