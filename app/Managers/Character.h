// The client's account: the shared account state plus its loaded flag and the game-data change
// notice.
#pragma once

#include <memory>

#include "gamecore/CharacterSystem/CharacterBase/CharacterBase.h"

class Character : public GameCore::CharacterSystem::CharacterBase::CharacterBase {
public:
    // The account has been loaded since the last reset.
    bool IsLoad = false;

    // The server announced changed game data.
    bool ReloadXML() const { return m_ReloadXML; }
    void SetReloadXML(bool value) { m_ReloadXML = value; }

    // The base load (a missing record fails naming "accountData"), then IsLoad.
    void LoadAccountData(std::shared_ptr<GameCore::CharacterSystem::Protocols::Structure::AccountData> accountData) override;

    // Exp over the next level's experience (the hub's game data), in single precision; 1 at the
    // highest level.
    float ExpRate() const;

private:
    bool m_ReloadXML = false;
};
