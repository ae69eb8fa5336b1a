// The title screen after the boot chain: shows the version, asks once for the terms of service,
// connects and sends the login request, and on success hands the account over to the screen
// router. It also takes over an account by its continue code and offers a support panel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "app/Screens/ChangeMask.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/ContinueSystem/ContinueProtocols.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenAlpha.h"

class LoginWnd : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/LoginWnd/LoginWnd";
    // The prompt to touch the screen, and the terms page's title and text.
    static constexpr uint32_t TouchPromptText = 1100;
    static constexpr uint32_t TermsTitleText = 1112;
    static constexpr uint32_t TermsText = 1113;

    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> TweenA{"LoginWnd.TweenA"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> BgmAudio{"LoginWnd.BgmAudio"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> TouchAudio{"LoginWnd.TouchAudio"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SupportWnd{"LoginWnd.SupportWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ContinueWnd{"LoginWnd.ContinueWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> Account{"LoginWnd.Account"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> Password{"LoginWnd.Password"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> VersionText{"LoginWnd.VersionText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FeatherParticle{"LoginWnd.FeatherParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TermsOfServiceParent{"LoginWnd.TermsOfServiceParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ArgeeBtnPic{"LoginWnd.ArgeeBtnPic"};
    std::string GrayShader = "UI/Gray";
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ArgeeFlag{"LoginWnd.ArgeeFlag"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ServicePage{"LoginWnd.ServicePage"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MainServicePage{"LoginWnd.MainServicePage"};
    bool Lock = false;
    // The mask shown now.
    Velmo::Engine::Ref<ChangeMask> MaskObj;
    bool IsArgee = false;

    static LoginWnd* Create(Velmo::Engine::SceneObject* parent);

    void Login();
    void OpenTermsofServicePage();
    void CloseTermsofServicePage();
    void ClickSelectArgee();
    void ClickServeiceBtn();
    void BackServiceBtn();
    void ClickArgeeServiceBtn();
    void OpenSupportWnd();
    void CloseSupportWnd();
    void OpenContinueWnd();
    void CloseContinueWnd();
    void UseContinueCode();
    void ClickClearAccount();
    void ClickClearCatch();
    void ClickContactCustomerService();
    void Escape();

    void LoginSuccess(const GameCore::CharacterSystem::Protocols::M2C_ClientLogin& message);
    void LoginFail();
    void ReceiveUseContinueCode(const GameCore::ContinueSystem::M2C_UseContinueCode& message);
    // The login request went unanswered in the kit's reply time: the mask goes and a touch tries
    // again.
    void LoginTimeout();

    // The login request of this device and stored account.
    static std::shared_ptr<GameCore::CharacterSystem::Protocols::C2M_ClientLogin> BuildLoginRequest();
    // Hands an accepted login's account, name and server time to the hub.
    static void ApplyLogin(const GameCore::CharacterSystem::Protocols::M2C_ClientLogin& message);

    bool LoginRunning() const { return m_LoginStarted; }

    // The mask it takes at run time; the builder records the fields it fills.
    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    void StartLogin();
    Velmo::Engine::Routine LoginRoutine();
    Velmo::Engine::Routine UseContinueCodeRoutine(std::string inviteId, std::string password);
    void ChangeToMainScreen(std::shared_ptr<const GameCore::CharacterSystem::Protocols::M2C_ClientLogin> message);
    void SetArgeeButton(bool enabled);

    // The login routine is running or has sent its request.
    bool m_LoginStarted = false;
    // The login's own mask covers its wait: the hub and its mask come after the login.
    Kit::Request m_Login;
    Kit::Subscriptions m_Events;
    EscapeEntry m_Escape;
};
