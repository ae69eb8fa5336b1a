// Account messages: login, reconnect, role creation, renaming, titles, server time, and the
// account messages between game and world servers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"

namespace GameCore::CharacterSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

// Three values mean success, so a test for Success alone would miss SuccessNew and SuccessTaking.
// The values exceed 255, which is why the underlying type is 16 bits wide.
enum class ClientLoginResult : uint16_t {
    None = 0,
    Success = 200,
    SuccessNew = 201,
    SuccessTaking = 202,
    RejectProtocolMismatch = 500,
    RejectDuplicateLogin = 501,
    RejectLoadAccountDataFail = 502,
};
VELMO_ENUM(ClientLoginResult, "GameCore.CharacterSystem.Protocols.ClientLoginResult")

enum class ClientLoginPlatform : uint8_t { OTHER = 0, ANDROID = 1, IOS = 2 };
// One byte wide, like the raw Platform fields of the login and reconnect requests.
VELMO_ENUM(ClientLoginPlatform, "GameCore.CharacterSystem.Protocols.ClientLoginPlatform")

enum class ClientReconnectResult : uint16_t {
    None = 0,
    Success = 200,
    // Numbers above 500 do not match ClientLoginResult: 501 is RejectNotFindClient here but
    // RejectDuplicateLogin there. Read a number only with its own enumeration.
    RejectProtocolMismatch = 500,
    RejectNotFindClient = 501,
    RejectSessionNull = 502,
};
VELMO_ENUM(ClientReconnectResult, "GameCore.CharacterSystem.Protocols.ClientReconnectResult")

enum class DisconnectClientReason : uint8_t { None = 0, SessionRenew = 1, SessionExpired = 2 };
VELMO_ENUM(DisconnectClientReason, "GameCore.CharacterSystem.Protocols.DisconnectClientReason")

class C2M_ClientLogin : public ProtocolBase {
public:
    // Login and reconnect requests both carry this hash, and both result lists have a
    // RejectProtocolMismatch.
    uint32_t ProtocolHash = 0;
    Velmo::String Account;
    Velmo::String DeviceId;
    uint8_t Platform = 0;  // a ClientLoginPlatform value
    // Starts as a present, empty string, while Account and DeviceId are left to the default of
    // Velmo::String.
    Velmo::String InviterId = std::string();
    // The macro repeats the fields in declaration order, here and in the other messages; a new
    // field has to be added in both places.
    VELMO_RECORD(C2M_ClientLogin, "GameCore.CharacterSystem.Protocols.C2M_ClientLogin", ProtocolBase, ProtocolHash,
                 Account, DeviceId, Platform, InviterId)
};

class M2C_ClientLogin : public ProtocolBase {
public:
    // Value initialization gives None, so a reply whose result was never set reads as neither
    // success nor rejection.
    ClientLoginResult Result{};
    // May be null. CharacterBase::LoadAccountData throws on a null record, so test this before
    // passing it on.
    std::shared_ptr<Structure::AccountData> Data;
    Velmo::DateTime ServerTime;
    VELMO_RECORD(M2C_ClientLogin, "GameCore.CharacterSystem.Protocols.M2C_ClientLogin", ProtocolBase, Result, Data,
                 ServerTime)
};

// Names the account by its Guid, where the login request sends the Account text, and has no
// inviter field.
class C2M_ClientReconnect : public ProtocolBase {
public:
    uint32_t ProtocolHash = 0;
    Velmo::Guid AccountId;
    Velmo::String DeviceId;
    // A raw byte, as in C2M_ClientLogin: it can hold numbers outside ClientLoginPlatform.
    uint8_t Platform = 0;
    VELMO_RECORD(C2M_ClientReconnect, "GameCore.CharacterSystem.Protocols.C2M_ClientReconnect", ProtocolBase,
                 ProtocolHash, AccountId, DeviceId, Platform)
};

// Carries the outcome alone; unlike the login reply it brings neither account record nor server
// time.
class M2C_ClientReconnect : public ProtocolBase {
public:
    ClientReconnectResult Result{};
    VELMO_RECORD(M2C_ClientReconnect, "GameCore.CharacterSystem.Protocols.M2C_ClientReconnect", ProtocolBase, Result)
};

class M2C_Disconnect : public ProtocolBase {
public:
    // Starts as None, so the sender has to set the reason for the receiver to learn it.
    DisconnectClientReason Reason{};
    VELMO_RECORD(M2C_Disconnect, "GameCore.CharacterSystem.Protocols.M2C_Disconnect", ProtocolBase, Reason)
};

class C2M_CreateRole : public ProtocolBase {
public:
    Velmo::String Name;
    VELMO_RECORD(C2M_CreateRole, "GameCore.CharacterSystem.Protocols.C2M_CreateRole", ProtocolBase, Name)
};

class M2C_CreateRole : public ProtocolBase {
public:
    // No member 0: a fresh reply holds a value outside the list.
    enum class ResultType : uint8_t { Success = 1, DataError = 2, NameIsNull = 3, BannedWord = 4, NameLengthError = 5 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.CharacterSystem.Protocols.M2C_CreateRole+ResultType")

    ResultType Result{};
    // Name and CreateRoleTime travel as single values, not inside an AccountData record as in the
    // rename reply. CharacterBase has a setter for each, and SetName ignores an absent name.
    Velmo::String Name;
    Velmo::DateTime CreateRoleTime;
    VELMO_RECORD(M2C_CreateRole, "GameCore.CharacterSystem.Protocols.M2C_CreateRole", ProtocolBase, Result, Name,
                 CreateRoleTime)
};

class C2M_ReName : public ProtocolBase {
public:
    Velmo::String UpdateName;
    VELMO_RECORD(C2M_ReName, "GameCore.CharacterSystem.Protocols.C2M_ReName", ProtocolBase, UpdateName)
};

class M2C_ReName : public ProtocolBase {
public:
    // Success is 0 here, so a fresh reply already reads as Success and every failure path must set
    // Result. The numbers also differ from M2C_CreateRole: BannedWord is 1 here and 4 there.
    enum class ResultType : uint8_t {
        Success = 0,
        BannedWord = 1,
        DataError = 2,
        NotReNameTime = 3,
        NameLengthError = 4,
        NameNull = 5,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.CharacterSystem.Protocols.M2C_ReName+ResultType")

    ResultType Result{};
    // The member has the same name as its type; the Structure:: qualifier keeps the two apart.
    std::shared_ptr<Structure::AccountData> AccountData;
    VELMO_RECORD(M2C_ReName, "GameCore.CharacterSystem.Protocols.M2C_ReName", ProtocolBase, Result, AccountData)
};

class C2M_UpdateMessage : public ProtocolBase {
public:
    Velmo::String UpdateMessage;
    VELMO_RECORD(C2M_UpdateMessage, "GameCore.CharacterSystem.Protocols.C2M_UpdateMessage", ProtocolBase, UpdateMessage)
};

class M2C_UpdateMessage : public ProtocolBase {
public:
    // As in M2C_ReName, a reply left untouched reports Success. LengthError is 3 here, while the
    // rename reply uses 4 for NameLengthError.
    enum class ResultType : uint8_t { Success = 0, BannedWord = 1, DataError = 2, LengthError = 3 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.CharacterSystem.Protocols.M2C_UpdateMessage+ResultType")

    ResultType Result{};
    std::shared_ptr<Structure::AccountData> AccountData;
    VELMO_RECORD(M2C_UpdateMessage, "GameCore.CharacterSystem.Protocols.M2C_UpdateMessage", ProtocolBase, Result,
                 AccountData)
};

class C2M_ChangeDesignation : public ProtocolBase {
public:
    uint32_t NewDesignationId = 0;
    VELMO_RECORD(C2M_ChangeDesignation, "GameCore.CharacterSystem.Protocols.C2M_ChangeDesignation", ProtocolBase,
                 NewDesignationId)
};

class M2C_ChangeDesignation : public ProtocolBase {
public:
    // DataError is 1 here but 2 in the rename and message replies, so result bytes cannot be
    // compared across these types. Zero is again Success, the value of a fresh reply.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        BeforeAfterAllNone = 2,
        OldQuestXmlError = 3,
        QuestDataError = 4,
        QuestXmlError = 5,
        QuestNotFinish = 6,
        DesignationNotChange = 7,
        DBSaveError = 8,
        NoTitle = 9,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.CharacterSystem.Protocols.M2C_ChangeDesignation+ResultType")

    ResultType Result{};
    // The account record has a single DesignationId, so the earlier one needs a field of its own.
    uint32_t OldDesignationId = 0;
    std::shared_ptr<Structure::AccountData> AccountData;
    VELMO_RECORD(M2C_ChangeDesignation, "GameCore.CharacterSystem.Protocols.M2C_ChangeDesignation", ProtocolBase,
                 Result, OldDesignationId, AccountData)
};

// Has no Result: the pointer is all a receiver can test, and it is null until the sender sets it.
class M2C_UpdateAccount : public ProtocolBase {
public:
    std::shared_ptr<Structure::AccountData> AccountData;
    VELMO_RECORD(M2C_UpdateAccount, "GameCore.CharacterSystem.Protocols.M2C_UpdateAccount", ProtocolBase, AccountData)
};

// Without fields, the type itself is the whole request; the record macro still gives it a name.
class C2M_GetServerTime : public ProtocolBase {
public:
    VELMO_RECORD(C2M_GetServerTime, "GameCore.CharacterSystem.Protocols.C2M_GetServerTime", ProtocolBase)
};

class M2C_GetServerTime : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.CharacterSystem.Protocols.M2C_GetServerTime+ResultType")

    Velmo::DateTime ServerTime;
    // Declared after ServerTime, unlike the other replies, where Result comes first; the macro
    // below keeps the same order. A fresh reply reads as Success even if ServerTime was never
    // filled in.
    ResultType Result{};
    VELMO_RECORD(M2C_GetServerTime, "GameCore.CharacterSystem.Protocols.M2C_GetServerTime", ProtocolBase, ServerTime,
                 Result)
};

// A bare signal: it does not say which data changed.
class M2C_ReloadXML : public ProtocolBase {
public:
    VELMO_RECORD(M2C_ReloadXML, "GameCore.CharacterSystem.Protocols.M2C_ReloadXML", ProtocolBase)
};

class M2W_UpdateCharacterOnline : public ProtocolBase {
public:
    // Ties the count to one server, so that counts from several can be told apart.
    Velmo::Guid MapServerId;
    uint32_t OnlineCount = 0;
    VELMO_RECORD(M2W_UpdateCharacterOnline, "GameCore.CharacterSystem.Protocols.M2W_UpdateCharacterOnline",
                 ProtocolBase, MapServerId, OnlineCount)
};

class M2W_DisconnectClient : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    VELMO_RECORD(M2W_DisconnectClient, "GameCore.CharacterSystem.Protocols.M2W_DisconnectClient", ProtocolBase, AccountId)
};

// Has the same single field as M2W_DisconnectClient; only the type tells the two directions apart,
// so they must stay separate records.
class W2M_DisconnectClient : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    VELMO_RECORD(W2M_DisconnectClient, "GameCore.CharacterSystem.Protocols.W2M_DisconnectClient", ProtocolBase, AccountId)
};

}  // namespace GameCore::CharacterSystem::Protocols
