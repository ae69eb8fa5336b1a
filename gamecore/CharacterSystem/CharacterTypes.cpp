/*
 * Registers the character system's types with the module it is handed, in known-type order: shared
 * enumerations, account records, messages, then the enumerations nested in replies.
 */
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::CharacterSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    // Enumerations go through Add and record classes through AddRecords, so a new type must join
    // the call of its kind.
    module.Add<ClientLoginResult, ClientLoginPlatform, ClientReconnectResult, DisconnectClientReason>();
    module.AddRecords<Structure::AccountData, Structure::AccountInfo>();
    module.AddRecords<C2M_ClientLogin, M2C_ClientLogin, C2M_ClientReconnect, M2C_ClientReconnect, M2C_Disconnect,
                      C2M_CreateRole, M2C_CreateRole, C2M_ReName, M2C_ReName, C2M_UpdateMessage, M2C_UpdateMessage,
                      C2M_ChangeDesignation, M2C_ChangeDesignation, M2C_UpdateAccount, C2M_GetServerTime,
                      M2C_GetServerTime, M2C_ReloadXML, M2W_UpdateCharacterOnline, M2W_DisconnectClient,
                      W2M_DisconnectClient>();
    // Each of these is declared inside a message registered just above.
    module.Add<M2C_CreateRole::ResultType, M2C_ReName::ResultType, M2C_UpdateMessage::ResultType,
               M2C_ChangeDesignation::ResultType, M2C_GetServerTime::ResultType>();
}

}  // namespace GameCore::CharacterSystem
