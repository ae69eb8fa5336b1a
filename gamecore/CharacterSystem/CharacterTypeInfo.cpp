// The one definition of every character record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"

namespace GameCore::CharacterSystem {

VELMO_DEFINE_RECORDS(
    Protocols::C2M_ClientLogin,
    Protocols::M2C_ClientLogin,
    Protocols::C2M_ClientReconnect,
    Protocols::M2C_ClientReconnect,
    Protocols::M2C_Disconnect,
    Protocols::C2M_CreateRole,
    Protocols::M2C_CreateRole,
    Protocols::C2M_ReName,
    Protocols::M2C_ReName,
    Protocols::C2M_UpdateMessage,
    Protocols::M2C_UpdateMessage,
    Protocols::C2M_ChangeDesignation,
    Protocols::M2C_ChangeDesignation,
    Protocols::M2C_UpdateAccount,
    Protocols::C2M_GetServerTime,
    Protocols::M2C_GetServerTime,
    Protocols::M2C_ReloadXML,
    Protocols::M2W_UpdateCharacterOnline,
    Protocols::M2W_DisconnectClient,
    Protocols::W2M_DisconnectClient,
    Protocols::Structure::AccountData,
    Protocols::Structure::AccountInfo)

}  // namespace GameCore::CharacterSystem
