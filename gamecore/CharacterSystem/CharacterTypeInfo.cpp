// The one list of the messages, records, rows and enumerations of the character system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::CharacterSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, enum ClientLoginResult, enum ClientLoginPlatform, enum ClientReconnectResult,
                   enum DisconnectClientReason, Structure::AccountData, Structure::AccountInfo, C2M_ClientLogin,
                   M2C_ClientLogin, C2M_ClientReconnect, M2C_ClientReconnect, M2C_Disconnect, C2M_CreateRole,
                   M2C_CreateRole, C2M_ReName, M2C_ReName, C2M_UpdateMessage, M2C_UpdateMessage, C2M_ChangeDesignation,
                   M2C_ChangeDesignation, M2C_UpdateAccount, C2M_GetServerTime, M2C_GetServerTime, M2C_ReloadXML,
                   M2W_UpdateCharacterOnline, M2W_DisconnectClient, W2M_DisconnectClient,
                   enum M2C_CreateRole::ResultType, enum M2C_ReName::ResultType, enum M2C_UpdateMessage::ResultType,
                   enum M2C_ChangeDesignation::ResultType, enum M2C_GetServerTime::ResultType)

}  // namespace GameCore::CharacterSystem
