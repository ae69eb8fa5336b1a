/*
 * Builds the title window and carries the player from the first tap to the main screen. A tap
 * passes the terms check, then a routine connects and sends the login; the reply arrives through
 * subscriptions made in start. Success applies the account data, opens the main screen behind a
 * mask and destroys the window. MaskObj holds the connecting mask, which time-out, refusal and
 * success all take down. Building the request and applying the reply need no window, so the load
 * watch uses the same two methods. Side panels cover terms, support and account transfer.
 */
#include "app/Login/LoginWnd.h"

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Handlers/ContinueProtocolHandler.h"
#include "app/Login/LoadPhaseWatch.h"
#include "app/Login/TransferPassword.h"
#include "app/Managers/Character.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "core/Loggers/Logger.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/ParticleEffect.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"
#include "ui/Kit/PictureButton.h"

using namespace Velmo::Engine;
using namespace GameCore::CharacterSystem::Protocols;
using GameCore::ContinueSystem::C2M_UseContinueCode;
using GameCore::ContinueSystem::M2C_UseContinueCode;
using Velmo::Loggers::Logger;

namespace {

// Builds the window's template, not a live window: objects are named by path, and members and
// click handlers are tied to the window class. Panels that open later start inactive, and the root
// itself is left inactive for Create to switch on in the copy.
void BuildLoginWnd(SceneObject& root) {
    using W = LoginWnd;
    WindowBuilder<W> b(root);
    b.window().BgmAudio = std::make_shared<AudioClip>("TitleBgm", 120.0f);
    b.window().TouchAudio = std::make_shared<AudioClip>("TitleTouch", 0.5f);
    b.image("Background", nullptr, "login_background");
    b.fill("Background");
    // A tap anywhere on the title starts the login: the area is seen through.
    b.image("TouchArea").color = Velmo::Engine::Color::clear();
    b.button("TouchArea", &W::Login);
    auto& blink = b.add<Velmo::UI::TweenAlpha>("TouchArea/Prompt", &W::TweenA);
    b.part("TouchArea/Prompt").addComponent<CanvasGroup>();
    // The prompt fades between full and a fifth of its opacity in a loop. LoginRoutine switches
    // the tween off once connected; a time-out or a refusal plays it again from the start.
    blink.from = 1.0f;
    blink.to = 0.2f;
    blink.duration = 1.0f;
    blink.style = Velmo::UI::UITweener::Style::PingPongLoop;
    Kit::Text(b, "TouchArea/Prompt/Text", W::TouchPromptText);
    b.label("VersionText", &W::VersionText);
    // The feathers drift over the title for as long as it stands: copied when the window starts.
    b.object("FeatherParticle", &W::FeatherParticle).setActive(false);
    Kit::ParticleEffect(b.part("FeatherParticle"), "Particles/TitleFeather").loop = true;

    b.object("TermsOfService", &W::TermsOfServiceParent).setActive(false);
    b.image("TermsOfService/Bg", nullptr, "login_terms_bg");
    b.object("TermsOfService/MainServicePage", &W::MainServicePage);
    Kit::Text(b, "TermsOfService/MainServicePage/Title", W::TermsTitleText);
    Kit::PictureButton(b, "TermsOfService/MainServicePage/ServiceBtn", &W::ClickServeiceBtn, "login_terms_read_btn");
    Kit::PictureButton(b, "TermsOfService/MainServicePage/SelectArgee", &W::ClickSelectArgee, "login_agree_box");
    b.image("TermsOfService/MainServicePage/SelectArgee/Flag", nullptr, "login_agree_flag");
    b.part("TermsOfService/MainServicePage/SelectArgee/Flag", &W::ArgeeFlag).setActive(false);
    Kit::PictureButton(b, "TermsOfService/MainServicePage/ArgeeBtn", &W::ClickArgeeServiceBtn, "login_agree_btn");
    // Needs the picture button made just above, since its Image is dereferenced unchecked.
    // SetArgeeButton later greys this picture and finds the Button on the same object.
    b.bind(&W::ArgeeBtnPic, *b.part("TermsOfService/MainServicePage/ArgeeBtn").getComponent<Image>());
    Kit::PictureButton(b, "TermsOfService/MainServicePage/CloseBtn", &W::CloseTermsofServicePage, "common_btn_close");
    b.object("TermsOfService/ServicePage", &W::ServicePage).setActive(false);
    Kit::Text(b, "TermsOfService/ServicePage/Title", W::TermsTitleText);
    // The full terms scroll in their own view.
    ScrollRect& scroll = b.add<ScrollRect>("TermsOfService/ServicePage/Scroll");
    SceneObject& viewport = b.object("TermsOfService/ServicePage/Scroll/Viewport");
    viewport.transform().setSize({600.0f, 420.0f});
    SceneObject& content = b.object("TermsOfService/ServicePage/Scroll/Viewport/Content");
    content.transform().setSize({600.0f, 0.0f});
    // The view scrolls the content inside the viewport, vertically only. Content and label share
    // the viewport's width of 600, so the wrapped terms never need sideways scrolling.
    scroll.viewport = &viewport.transform();
    scroll.content = &content.transform();
    scroll.horizontal = false;
    Kit::Text(b, "TermsOfService/ServicePage/Scroll/Viewport/Content/Terms", W::TermsText);
    Label& terms = *b.part("TermsOfService/ServicePage/Scroll/Viewport/Content/Terms").getComponent<Label>();
    terms.wrap = true;
    terms.transform().setSize({600.0f, 0.0f});
    Kit::PictureButton(b, "TermsOfService/ServicePage/BackBtn", &W::BackServiceBtn, "common_btn_back");

    Kit::PictureButton(b, "SupportBtn", &W::OpenSupportWnd, "login_support_btn");
    b.object("SupportWnd", &W::SupportWnd).setActive(false);
    b.image("SupportWnd/Bg", nullptr, "login_support_bg");
    Kit::PictureButton(b, "SupportWnd/CloseBtn", &W::CloseSupportWnd, "common_btn_close");
    Kit::PictureButton(b, "SupportWnd/ClearAccountBtn", &W::ClickClearAccount, "login_clear_account_btn");
    Kit::PictureButton(b, "SupportWnd/ClearCatchBtn", &W::ClickClearCatch, "login_clear_cache_btn");
    Kit::PictureButton(b, "SupportWnd/ContactBtn", &W::ClickContactCustomerService, "login_contact_btn");
    Kit::PictureButton(b, "SupportWnd/ContinueBtn", &W::OpenContinueWnd, "login_continue_btn");

    b.object("ContinueWnd", &W::ContinueWnd).setActive(false);
    b.image("ContinueWnd/Bg", nullptr, "login_continue_bg");
    b.input("ContinueWnd/Account", &W::Account);
    b.input("ContinueWnd/Password", &W::Password);
    Kit::PictureButton(b, "ContinueWnd/OkBtn", &W::UseContinueCode, "common_btn_ok");
    Kit::PictureButton(b, "ContinueWnd/CloseBtn", &W::CloseContinueWnd, "common_btn_close");
    root.setActive(false);
}

// Registers the builder under the window's path during static initialisation, so that Create can
// load the template by the same path.
const AssetRegistration g_Registration(LoginWnd::Path, BuildLoginWnd);

}  // namespace

// Copies the registered template into the parent's scene, or into the current scene when the
// parent is null or in none. Returns null when there is no template or no scene, so callers must
// check the result.
LoginWnd* LoginWnd::Create(SceneObject* parent) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const LoginWnd* source = prefab ? prefab->component<LoginWnd>() : nullptr;
    Scene* scene = parent && parent->scene() ? parent->scene() : Scene::current();
    if (!source || !scene) return nullptr;
    LoginWnd& wnd = scene->instantiate(*source, parent);
    wnd.transform().setLocalPosition(Vector3::zero());
    wnd.transform().setLocalScale(Vector3::one());
    // The template is inactive, so the copy has to be switched on, here after it has been placed.
    wnd.sceneObject().setActive(true);
    Logger::Instance().Debug("Open LoginWnd");
    return &wnd;
}

void LoginWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(MaskObj);
}

void LoginWnd::start() {
    if (BgmAudio && GData::Sound) GData::Sound->PlayBgm(BgmAudio, true);
    if (VersionText)
        VersionText->setText(Velmo::Text::Format("Ver.{0} ({1})", PlatformNative::Instance().VersionName(),
                                                 PlatformNative::Instance().VersionCode()));
    if (FeatherParticle) {
        // The bound object stays behind as an inactive template; only the copy is shown, as a
        // child of this window.
        SceneObject& copy = scene()->instantiate(*FeatherParticle, &sceneObject());
        copy.transform().setLocalPosition(Vector3::zero());
        copy.setActive(true);
    }
    // The back key is taken over through the callback given to the root's mask, or at once when
    // there is no root object.
    auto pushEscape = Kit::Bound(*this, [](LoginWnd& w) { w.m_Escape.Push(Kit::Bound(w, &LoginWnd::Escape)); });
    if (GameMainObject* root = GData::gameMainObject.get())
        root->OutSoliderMask(pushEscape);
    else
        pushEscape();
    // Both answers to the login arrive here and not at the place that sends it; only the time-out
    // is passed along with the request.
    m_Events.Listen(CharacterProtocolHandle::ClientLoginSuccessAction(), *this, &LoginWnd::LoginSuccess);
    m_Events.Listen(CharacterProtocolHandle::ClientLoginFailAction(), *this, &LoginWnd::LoginFail);
    m_Events.Listen(ContinueProtocolHandler::UseContinueCodeAction(), *this, &LoginWnd::ReceiveUseContinueCode);
}

// ---- login --------------------------------------------------------------------------------------

void LoginWnd::Login() {
    // The consent is kept in the preferences, so once it is given a tap goes straight to the
    // login.
    if (!PlayerPrefsManager::IsArgeeService()) {
        OpenTermsofServicePage();
        return;
    }
    StartLogin();
}

void LoginWnd::StartLogin() {
    // Set before the routine starts, so further taps during the connect do nothing. A missing
    // network, a failed connect and a time-out clear it again.
    if (m_LoginStarted) return;
    m_LoginStarted = true;
    startRoutine(LoginRoutine());
}

Routine LoginWnd::LoginRoutine() {
    const Ref<Network> network(Network::Instance());
    if (!network) {
        m_LoginStarted = false;
        co_return;
    }
    if (TouchAudio && GData::Sound) GData::Sound->PlaySound(TouchAudio, false, 1.0f);
    Routine connect = network->Connect();
    co_await std::move(connect);
    // The network object may have gone while the routine was suspended, so the reference is tested
    // before the connection.
    if (!network || !network->Connected()) {
        Logger::Instance().Warning("Network not connected.");
        m_LoginStarted = false;
        AlertWnd::Create(1105, 0);
        co_return;
    }
    // From here the connection stands: the prompt stops blinking and the connecting mask takes its
    // place.
    if (TweenA) TweenA->setEnabled(false);
    // A mask that is still up is kept, so a second one is never stacked over it.
    if (!MaskObj) {
        if (ChangeMask* mask = ChangeMask::Create(GData::WorldParent.get())) {
            mask->Mask = ChangeMask::MaskType::CONNECTING;
            mask->NeedBlur = false;
            MaskObj = mask;
        }
    }
    // The request asks for no mask of its own because the connecting mask is already showing.
    m_Login.Send<M2C_ClientLogin>(
        BuildLoginRequest(), {.Mask = Kit::MaskPicture::None, .OnTimeout = Kit::Bound(*this, &LoginWnd::LoginTimeout)});
}

// Takes everything from the preferences, the platform and the root object, and nothing from a
// window, so the load watch can send the same login after the title has closed. The inviter stays
// empty without a root object.
std::shared_ptr<C2M_ClientLogin> LoginWnd::BuildLoginRequest() {
    auto request = std::make_shared<C2M_ClientLogin>();
    request->Account = PlayerPrefsManager::PlayerAccount();
    request->ProtocolHash = Network::ProtocolHash();
    request->Platform = PlatformNative::LoginPlatform();
    request->DeviceId = PlatformNative::DeviceUniqueIdentifier();
    GameMainObject* root = GData::gameMainObject.get();
    request->InviterId = root ? root->RecommendInviteId : std::string();
    return request;
}

void LoginWnd::ApplyLogin(const M2C_ClientLogin& message) {
    // The server's account name wins over the stored one and is written only when it differs: with
    // "" stored and "A7" in the reply, "A7" is saved and sent at the next login. A reply without
    // data leaves the stored name alone.
    if (message.Data && PlayerPrefsManager::PlayerAccount() != Velmo::StrOrEmpty(message.Data->Account))
        PlayerPrefsManager::SetPlayerAccount(Velmo::StrOrEmpty(message.Data->Account));
    // Must come before the name is saved, because the name is read back from the character just
    // loaded.
    GData::Character().LoadAccountData(message.Data);
    PlayerPrefsManager::SetPlayerName(GData::Character().Name());
    GData::SetServerTime(message.ServerTime);
}

// Puts the title back as it was before the tap: mask down, flag cleared, prompt blinking, so that
// the next tap can start a new login.
void LoginWnd::LoginTimeout() {
    Logger::Instance().Warning("Login timeout.");
    if (ChangeMask* mask = MaskObj.get()) mask->Out(nullptr);
    MaskObj = nullptr;
    m_LoginStarted = false;
    if (TweenA) TweenA->ResetToPlay(true);
}

void LoginWnd::LoginFail() {
    // The refusal's alert must be reachable: the connecting mask goes with the refused login.
    if (ChangeMask* mask = MaskObj.get()) mask->Out(nullptr);
    MaskObj = nullptr;
    if (TweenA) TweenA->ResetToPlay(true);
}

void LoginWnd::LoginSuccess(const M2C_ClientLogin& message) {
    // The message is only a reference for the length of this call, while the mask may run its
    // callback later; the shared copy lives until the hand-over has used it.
    auto reply = std::make_shared<const M2C_ClientLogin>(message);
    if (ChangeMask* mask = MaskObj.get()) {
        // Cleared before the mask is sent out, so the window no longer counts it as its current
        // mask.
        MaskObj = nullptr;
        mask->Out(Kit::Bound(*this, [reply](LoginWnd& w) { w.ChangeToMainScreen(reply); }));
        return;
    }
    ChangeToMainScreen(std::move(reply));
}

// Hands the screen over in a fixed order, behind the root's black mask or at once without a root
// object. The steps that touch the window are bound to it separately; the rest uses only the
// message and static calls.
void LoginWnd::ChangeToMainScreen(std::shared_ptr<const M2C_ClientLogin> message) {
    auto leaveBackKey = Kit::Bound(*this, [](LoginWnd& w) { w.m_Escape.Remove(); });
    auto close = Kit::Bound(*this, [](LoginWnd& w) { destroy(&w.sceneObject()); });
    auto handOver = [message, leaveBackKey, close]() mutable {
        // The account data goes in first, so the main screen is opened on the new character and
        // server time.
        ApplyLogin(*message);
        leaveBackKey();
        MainScreen::CheckLoadTheOpenMainScreen();
        // The watch runs on the shared routine host and not on this window, so it goes on after
        // the window is destroyed in the next step.
        LoadPhaseWatch::Start();
        close();
        // Comes last, once the window has been told to go, so that its pictures and sounds can
        // count as unused.
        AssetCatalogue::instance().unloadUnusedAssets();
    };
    if (GameMainObject* root = GData::gameMainObject.get())
        root->IntoSoliderMask(Color::black(), handOver);
    else
        handOver();
}

// ---- terms of service ---------------------------------------------------------------------------

void LoginWnd::SetArgeeButton(bool enabled) {
    // Look and behaviour change together: disabled means the grey shader and no clicks, enabled
    // means no special material and clicks accepted.
    if (!ArgeeBtnPic) return;
    ArgeeBtnPic->material = enabled ? nullptr : std::make_shared<Material>(GrayShader);
    if (Button* button = ArgeeBtnPic->sceneObject().getComponent<Button>()) button->setInteractable(enabled);
}

void LoginWnd::OpenTermsofServicePage() {
    // Each opening starts unticked with the agree button disabled, whatever was ticked before the
    // page was last closed.
    IsArgee = false;
    if (ArgeeFlag) ArgeeFlag->setActive(false);
    if (ServicePage) ServicePage->setActive(false);
    SetArgeeButton(false);
    if (TermsOfServiceParent) TermsOfServiceParent->setActive(true);
}

void LoginWnd::CloseTermsofServicePage() {
    // Stores nothing, so without an earlier consent the next tap on the title opens the terms
    // again.
    if (TermsOfServiceParent) TermsOfServiceParent->setActive(false);
}

void LoginWnd::ClickSelectArgee() {
    IsArgee = !IsArgee;
    if (ArgeeFlag) ArgeeFlag->setActive(IsArgee);
    SetArgeeButton(IsArgee);
}

void LoginWnd::ClickServeiceBtn() {
    // The summary and the full text take turns: one is hidden before the other is shown, and
    // BackServiceBtn reverses it.
    if (MainServicePage) MainServicePage->setActive(false);
    if (ServicePage) ServicePage->setActive(true);
}

void LoginWnd::BackServiceBtn() {
    if (ServicePage) ServicePage->setActive(false);
    if (MainServicePage) MainServicePage->setActive(true);
}

void LoginWnd::ClickArgeeServiceBtn() {
    // The tick is not tested here; the button accepts clicks only while SetArgeeButton has it
    // enabled. The consent is saved first, then the login starts directly without another tap.
    PlayerPrefsManager::SetIsArgeeService(true);
    if (TermsOfServiceParent) TermsOfServiceParent->setActive(false);
    StartLogin();
}

// ---- account transfer ---------------------------------------------------------------------------

void LoginWnd::OpenContinueWnd() {
    if (ContinueWnd) ContinueWnd->setActive(true);
    // Both fields are emptied at each opening, so an earlier code or password does not reappear.
    if (Account) Account->setText("");
    if (Password) Password->setText("");
}

void LoginWnd::CloseContinueWnd() {
    if (ContinueWnd) ContinueWnd->setActive(false);
}

void LoginWnd::UseContinueCode() {
    const std::string inviteId = Account ? Account->text() : std::string();
    const std::string password = Password ? Password->text() : std::string();
    // Checked before the lock is taken, so this early return leaves nothing locked.
    if (inviteId.empty() || password.empty()) {
        AlertWnd::Create(5506, 0);
        return;
    }
    // Ignores further presses while the routine is still connecting; the routine releases the lock
    // after posting.
    if (Lock) return;
    Lock = true;
    startRoutine(UseContinueCodeRoutine(inviteId, password));
}

// Takes the texts by value: the routine keeps its own copies across the suspension, when the
// caller's locals are gone.
Routine LoginWnd::UseContinueCodeRoutine(std::string inviteId, std::string password) {
    const Ref<Network> network(Network::Instance());
    // The panel can be used before any login, so there may be no connection yet; one that stands
    // is reused.
    if (network && !network->Connected()) {
        Routine connect = network->Connect();
        co_await std::move(connect);
    }
    auto request = std::make_shared<C2M_UseContinueCode>();
    request->InviteId = inviteId;
    // The request carries the digest of the password, not the typed text.
    request->Password = TransferPassword::Digest(password);
    // Posted without a reply handler: the answer comes to ReceiveUseContinueCode through the
    // subscription made in start.
    Kit::Request::Post(std::move(request));
    Lock = false;
}

void LoginWnd::ReceiveUseContinueCode(const M2C_UseContinueCode& message) {
    // On any other result the panel stays open with its texts, so the player can correct them and
    // press again.
    if (message.Result != M2C_UseContinueCode::ResultType::Success) {
        AlertWnd::Create(5508, 0);
        return;
    }
    // Replaces the stored identity with the transferred one. No login is started here; the next
    // one reads this account in BuildLoginRequest.
    PlayerPrefsManager::SetPlayerAccount(Velmo::StrOrEmpty(message.AccountName));
    PlayerPrefsManager::SetPlayerName(Velmo::StrOrEmpty(message.PlayerName));
    PlayerPrefsManager::SetInviteId(Velmo::StrOrEmpty(message.InviteId));
    AlertWnd::Create(5507, 0);
    CloseContinueWnd();
}

// ---- support panel and back key -----------------------------------------------------------------

void LoginWnd::OpenSupportWnd() {
    if (SupportWnd) SupportWnd->setActive(true);
}

void LoginWnd::CloseSupportWnd() {
    if (SupportWnd) SupportWnd->setActive(false);
}

void LoginWnd::ClickClearAccount() {
    // With no stored account there is nothing to confirm, so a notice is shown in place of the
    // question.
    if (PlayerPrefsManager::PlayerAccount().empty()) {
        AlertWnd::Create(1109, 0);
        return;
    }
    AlertYesNoWnd::Create(
        1110,
        [] {
            // Runs only on the yes answer; the no answer has no action.
            PlayerPrefsManager::RemovePlayerAccount();
            AlertWnd::Create(1111, 0);
        },
        nullptr, 0.0f);
}

void LoginWnd::ClickClearCatch() {
    // The cached bundles are cleared only after the player confirms.
    AlertYesNoWnd::Create(
        1114, [] { BundleCache::instance().clear(); }, nullptr, 0.0f);
}

void LoginWnd::ClickContactCustomerService() {
    const std::string url = PlayerPrefsManager::CustomServiceUrl();
    // Without a stored address, or on a platform without a device service, the button does
    // nothing.
    if (url.empty()) return;
    if (const auto& device = PlatformServices::Current().Device) device->OpenUrl(url);
}

// Handler for the back key, pushed in start and removed at the hand-over; it asks before leaving
// the application.
void LoginWnd::Escape() {
    AlertYesNoWnd::Create(
        2067, [] { PlatformNative::Instance().Exit(); }, nullptr, 0.0f);
}
