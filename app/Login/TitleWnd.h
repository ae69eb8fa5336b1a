// The development title window: a tester types an account and an inviter id before the login
// window opens. Run support only; nothing on the player's road opens it.
#pragma once

#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/InputField.h"

class TitleWnd : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/TitleWnd/TitleWnd";

    Velmo::Engine::AssetRef<Velmo::Engine::InputField> AccountInput{"TitleWnd.AccountInput"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> InviterIdInput{"TitleWnd.InviterIdInput"};
    // The stored account when the window started.
    std::string RecordAccount;

    // The built-in window under parent at local position 0 and scale 1, shown; none without the
    // resource or a scene.
    static TitleWnd* Create(Velmo::Engine::SceneObject* parent);

    // Nothing with an empty account; otherwise the typed account is stored when it differs, the
    // inviter id goes to the root component, the login window opens and this window goes.
    void Login();

protected:
    void start() override;
};
