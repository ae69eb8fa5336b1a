// Role creation for an account without a name: the player types a name and confirms; the reply
// opens the tutorial or the home window. The window stays subscribed to the reply while it stands,
// so a reply that arrives after the time-out is still applied.
#pragma once

#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/InputField.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

class CreateRoleWnd : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/CreateRoleWnd/CreateRoleWnd";
    // Names up to this many UTF-16 units are sent.
    static constexpr size_t MaxNameLength = 10;

    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> BgmAudio{"CreateRoleWnd.BgmAudio"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> NameInput{"CreateRoleWnd.NameInput"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BackgroundParticle{"CreateRoleWnd.BackgroundParticle"};
    // The role was made (the window closes behind a mask) or the server refused the data: this
    // window sends nothing more.
    bool Finished = false;

    // A shown copy of the built-in window under `parent` at `position`; none when it is missing.
    static CreateRoleWnd* Create(Velmo::Engine::SceneObject* parent, Velmo::Engine::Vector3 position);

    void ClickEnter();
    void Timeout();
    void CreateRoleCallBack(const GameCore::CharacterSystem::Protocols::M2C_CreateRole& message);
    // A creation request is in flight, or the window is finished.
    bool Locked() const { return Finished || m_Create.Pending(); }

protected:
    void start() override;

private:
    void Close();

    Kit::Request m_Create;
    Kit::Subscriptions m_Events;
};
