// The account messages' handler object: login results, role creation, rename, personal message,
// title change, game-data change notice, account pushes and the server clock. Windows listen to
// its static events while they are open.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "platform/EventSource.h"

class CharacterProtocolHandle {
public:
    explicit CharacterProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);

    static Velmo::Platform::EventSource<const GameCore::CharacterSystem::Protocols::M2C_CreateRole&>& CreateRoleAction();
    static Velmo::Platform::EventSource<const GameCore::CharacterSystem::Protocols::M2C_ClientLogin&>&
    ClientLoginSuccessAction();
    static Velmo::Platform::EventSource<>& ClientLoginFailAction();
    static Velmo::Platform::EventSource<>& RenameAction();
    static Velmo::Platform::EventSource<>& UpdateMessageAction();
    static Velmo::Platform::EventSource<const GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation&>&
    ChangeDesignationAction();

    void Handle(const GameCore::CharacterSystem::Protocols::M2C_Disconnect& message);
    void Handle(const GameCore::CharacterSystem::Protocols::M2C_ClientLogin& message);
    void Handle(const GameCore::CharacterSystem::Protocols::M2C_CreateRole& message);
    void Handle(const GameCore::CharacterSystem::Protocols::M2C_ReName& message);
    void Handle(const GameCore::CharacterSystem::Protocols::M2C_UpdateMessage& message);
    void Handle(const GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation& message);
    void Handle(const GameCore::CharacterSystem::Protocols::M2C_ReloadXML& message);
    void Handle(const GameCore::CharacterSystem::Protocols::M2C_UpdateAccount& message);
    void Handle(const GameCore::CharacterSystem::Protocols::M2C_GetServerTime& message);

    // The result's member name ("RejectDuplicateLogin"), or its number.
    static std::string ResultName(GameCore::CharacterSystem::Protocols::ClientLoginResult result);
};
