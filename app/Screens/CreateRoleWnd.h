// Role creation for an account without a name: the player types a name and confirms; the reply
// opens the tutorial or the home window. The window stays subscribed to the reply while it stands,
// so a reply that arrives after the time-out is still applied.
#pragma once

#include <memory>
#include <string>

#include "engine/Assets/AudioClip.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/InputField.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "platform/EventSource.h"

class CreateRoleWnd : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/CreateRoleWnd/CreateRoleWnd";
    static constexpr float CreateRoleTimeoutSecs = 10.0f;
    // Names up to this many UTF-16 units are sent.
    static constexpr size_t MaxNameLength = 10;

    std::shared_ptr<Velmo::Engine::AudioClip> BgmAudio;
    Velmo::Engine::Ref<Velmo::Engine::InputField> NameInput;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> BackgroundParticle;
    // A creation request is in flight (for good after a data error).
    bool Lock = false;

    // A shown copy of the built-in window under `parent` at `position`; none when it is missing.
    static CreateRoleWnd* Create(Velmo::Engine::SceneObject* parent, Velmo::Engine::Vector3 position);

    void ClickEnter();
    void Timeout();
    void CreateRoleCallBack(const GameCore::CharacterSystem::Protocols::M2C_CreateRole& message);

protected:
    void start() override;
    void onDestroy() override;

private:
    void Close();

    Velmo::Platform::SubscriptionId m_CreateRoleId = 0;
    bool m_Subscribed = false;
};
