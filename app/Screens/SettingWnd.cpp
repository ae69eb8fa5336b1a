/*
 * Builds the settings window and runs it from loading to closing. The builder lays out the widgets
 * and is registered under the window's path; Create loads that path, and Start then fills the
 * widgets from the sound, preference and account state and connects the handlers. A change made by
 * the player goes straight to the sound manager or the preferences, so there is no save step. The
 * transfer password and the gift code are sent as requests, and their answers come back through
 * events that Start subscribes to after the figure has loaded. CloseWnd undoes all of this: it
 * drops the subscriptions, gives control back to the caller, releases the assets and destroys the
 * window.
 */
#include "app/Screens/SettingWnd.h"

#include <cmath>

#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/Handlers/ContinueProtocolHandler.h"
#include "app/Stores/GiftCodeEvent.h"
#include "app/Login/TransferPassword.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/HeroPictureHooks.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "app/Stores/IExploreStore.h"
#include "app/Stores/IFatigueStore.h"
#include "gamecore/SupportSystem/SupportBase/CharacterSupportManagerBase.h"
#include "core/Text/Utf16.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/ContinueSystem/ContinueProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/VItemSystem/Protocols/VItemProtocols.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/PictureButton.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ContinueSystem::C2M_CreateContinueCode;
using GameCore::ContinueSystem::M2C_CreateContinueCode;
using GameCore::GuideSystem::DispersionGroup;
using GameCore::VItemSystem::Protocols::C2M_GetVitemForCode;
using GameCore::VItemSystem::Protocols::M2C_GetVitemForCode;

// One string serves as the registration key, the load key and the key CloseWnd releases, so all
// three must keep using this constant.
const std::string SettingWnd::Path = WindowPath::InBundles("GUI/SettingWnd/SettingWnd");

namespace {

constexpr uint32_t CopyInviteIdText = 5527;
constexpr uint32_t PasswordLengthText = 5516;
constexpr uint32_t PasswordDifferText = 5521;
constexpr uint32_t ContinueCodeCreatedText = 5522;
constexpr uint32_t ContinueCodeFailedText = 5523;
constexpr uint32_t VitemIsGetText = 5528;
constexpr uint32_t VitemTimeOutText = 5529;
constexpr uint32_t VitemErrorText = 5530;
constexpr uint32_t VitemSuccessText = 5531;
// The hero shown when the opener passes no book of its own; see SetHero.
constexpr uint32_t DefaultHeroBookId = 10001;

void Alert(uint32_t textId) { AlertWnd::Create(textId, 0, nullptr, nullptr); }

// Builds the widgets of one sound channel under "Panel/<name>", so "Bgm" gives
// "Panel/Bgm/MuteBtn", "Panel/Bgm/Left" and so on. The member pointers say which window fields
// receive the widgets, which lets one routine serve three channels. The order of the arguments
// matters, because several of them share a type and a swap would still compile.
void BuildChannel(WindowBuilder<SettingWnd>& b, const std::string& name, AssetRef<Button> SettingWnd::*mute,
                  Velmo::Engine::AssetRef<AmountPress> SettingWnd::*left, AssetRef<Image> SettingWnd::*bar,
                  Velmo::Engine::AssetRef<Label> SettingWnd::*text, AssetRef<AmountPress> SettingWnd::*right,
                  void (SettingWnd::*muteAction)()) {
    // The window swaps the picture for the channel's mute state.
    b.image("Panel/" + name + "/MuteBtn", nullptr, "setting_sound_on_n");
    Button& btn = b.button("Panel/" + name + "/MuteBtn", muteAction, mute);
    // SetMuteButton writes its pictures into the button's sprite state, which a button uses only
    // with the sprite swap transition.
    btn.transition = Button::Transition::SpriteSwap;
    // The two arrows differ in path, field, picture and direction. Here their pointer events go to
    // the arrow itself; the window's own handlers are attached later, in Start.
    for (auto [path, field, plus] : {std::tuple{"/Left", left, false}, std::tuple{"/Right", right, true}}) {
        AmountPress& press = b.add<AmountPress>("Panel/" + name + path, field);
        b.part("Panel/" + name + path).addComponent<Image>().sprite =
            WindowBuilder<SettingWnd>::spriteNamed(plus ? "setting_arrow_right" : "setting_arrow_left");
        press.IsPlus = plus;
        press.OnClick.bind(press, &AmountPress::ClickObj);
        press.OnLongPress.bind(press, &AmountPress::LongPress);
    }
    b.image("Panel/" + name + "/Bar", bar, "setting_bar");
    b.label("Panel/" + name + "/Volume", text);
}

// Builds one on/off switch. A click goes to the switch, not to the window; the window hears of it
// through the ClickAction that Start assigns.
PushObj& BuildSwitch(WindowBuilder<SettingWnd>& b, const std::string& path, AssetRef<PushObj> SettingWnd::*field) {
    PushObj& push = b.add<PushObj>(path, field);
    b.image(path + "/Bg", nullptr, "setting_push_bg");
    push.Btn = &b.image(path + "/Knob", nullptr, "setting_push_knob").sceneObject();
    push.OnText = &b.label(path + "/On", nullptr, "ON");
    push.OffText = &b.label(path + "/Off", nullptr, "OFF");
    Button& btn = b.part(path).addComponent<Button>();
    btn.onClick.bind(push, &PushObj::Click);
    return push;
}

// Lays out the whole window under the root. Both popups are built hidden and are shown later by
// OpenSetPasswordWnd and OpenConfirmWnd.
void BuildSettingWnd(SceneObject& root) {
    WindowBuilder<SettingWnd> b(root);
    Kit::Blocker(root);
    SettingWnd& w = b.window();
    // Both picture pairs are kept on the window so that SetMuteButton can switch between them
    // without looking up a sprite again.
    w.NotMutePic_n = b.spriteNamed("setting_sound_on_n");
    w.NotMutePic_c = b.spriteNamed("setting_sound_on_c");
    w.MutePic_n = b.spriteNamed("setting_sound_off_n");
    w.MutePic_c = b.spriteNamed("setting_sound_off_c");
    b.image("Hero/Body", &SettingWnd::HeroBody);
    b.image("Hero/Face", &SettingWnd::HeroFace);
    b.image("Panel/Bg", nullptr, "setting_bg");
    BuildChannel(b, "Bgm", &SettingWnd::BgmMuteBtn, &SettingWnd::BgmLeftPress, &SettingWnd::BgmBar,
                 &SettingWnd::BgmVolume, &SettingWnd::BgmRightPress, &SettingWnd::BgmMute);
    BuildChannel(b, "Sound", &SettingWnd::SoundMuteBtn, &SettingWnd::SoundLeftPress, &SettingWnd::SoundBar,
                 &SettingWnd::SoundVolume, &SettingWnd::SoundRightPress, &SettingWnd::SoundMute);
    BuildChannel(b, "Voice", &SettingWnd::VoiceMuteBtn, &SettingWnd::VoiceLeftPress, &SettingWnd::VoiceBar,
                 &SettingWnd::VoiceVolume, &SettingWnd::VoiceRightPress, &SettingWnd::VoiceMute);
    BuildSwitch(b, "Panel/Push/Activity", &SettingWnd::ActivityPush);
    BuildSwitch(b, "Panel/Push/APFull", &SettingWnd::APFullPush);
    BuildSwitch(b, "Panel/Push/Explore", &SettingWnd::ExplorePush);
    BuildSwitch(b, "Panel/Push/Prompt", &SettingWnd::PromptPush);
    b.label("Panel/Account/InviteId", &SettingWnd::InviteId);
    Kit::PictureButton(b, "Panel/Account/CopyBtn", &SettingWnd::CopyInviteID, "setting_copy_btn");
    Kit::PictureButton(b, "Panel/Account/PasswordBtn", &SettingWnd::OpenPasswordPanel, "setting_password_btn");
    b.object("SetPasswordWnd", &SettingWnd::SetPasswordWnd).setActive(false);
    b.image("SetPasswordWnd/Bg", nullptr, "common_popup_bg");
    b.input("SetPasswordWnd/Password", &SettingWnd::Password);
    b.input("SetPasswordWnd/PasswordAgain", &SettingWnd::PasswordAgain);
    Kit::PictureButton(b, "SetPasswordWnd/OkBtn", &SettingWnd::SetPassword, "common_btn_yellow");
    Kit::PictureButton(b, "SetPasswordWnd/CancelBtn", &SettingWnd::CloseSetPwdWnd, "common_btn_blue");
    b.object("ContinueConfirmWnd", &SettingWnd::ContinueConfirmWnd).setActive(false);
    b.image("ContinueConfirmWnd/Bg", nullptr, "common_popup_bg");
    Kit::PictureButton(b, "ContinueConfirmWnd/OkBtn", &SettingWnd::CreateContinueCode, "common_btn_yellow");
    Kit::PictureButton(b, "ContinueConfirmWnd/CancelBtn", &SettingWnd::CloseConfirmWnd, "common_btn_blue");
    b.input("Panel/Vitem/Input", &SettingWnd::VitemInput);
    Kit::PictureButton(b, "Panel/Vitem/GetBtn", &SettingWnd::ClickGetVitemBtn, "setting_vitem_btn");
    for (auto [path, group] :
         {std::pair{"Panel/Help/Battle", DispersionGroup::Battle}, std::pair{"Panel/Help/Hero", DispersionGroup::Hero},
          std::pair{"Panel/Help/Badge", DispersionGroup::Badge}}) {
        b.image(path, nullptr, "setting_help_btn");
        // The group is captured by value because the loop variable is gone by the time of a click.
        // The window arrives as the handler's argument, so the lambda needs no reference to it.
        b.button(path, nullptr).onClick.bind(w, [group](SettingWnd& wnd) { wnd.ClickHelp(group); });
    }
    Kit::PictureButton(b, "Panel/CustomerServiceBtn", &SettingWnd::OpenCustomerServic, "setting_customer_service_btn");
    Kit::PictureButton(b, "Panel/CloseBtn", &SettingWnd::CloseWnd, "common_btn_close");
    root.setActive(false);
}

// Runs during static initialization. It must stay below Path, since objects in one source file are
// initialized in the order they are defined and the registration reads that string.
const AssetRegistration g_Registration(SettingWnd::Path, BuildSettingWnd);

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// Loads the window and hands it its data. The callbacks are taken by value and so live in the
// routine across its waits, but the parent is a reference and must outlive the load. A null book
// is allowed.
Routine SettingWnd::Create(SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* herobook,
                           std::function<void()> closeAction, std::function<void()> updatePromptAction) {
    // Named first: GCC 12 destroys temporaries of a suspending expression twice.
    std::function<void(SettingWnd&)> fill = [herobook, closeAction,
                                             updatePromptAction = std::move(updatePromptAction)](SettingWnd& w) mutable {
        // The close action was copied into this closure, not moved like the prompt action, because
        // the failure path below still needs it.
        w.HeroBook = herobook;
        w.CloseAction = std::move(closeAction);
        w.UpdatePromptAction = std::move(updatePromptAction);
    };
    // Set by the created callback, which refers to this local. That works because the load is
    // awaited here, so the variable outlives it.
    bool shown = false;
    std::function<void(SettingWnd&)> created = [&shown](SettingWnd&) { shown = true; };
    Routine load = WindowLoader::Load<SettingWnd>(Path, &parent, std::move(fill), std::move(created));
    co_await std::move(load);
    // With a window on screen, taking the mask away is left to its Start and the close action to
    // its CloseWnd; doing either here as well would run it twice.
    if (shown) co_return;
    // No window will take the opener's mask away or give the caller its screen back.
    MainScreen::OutChangeMask();
    if (closeAction) closeAction();
}

void SettingWnd::start() { startRoutine(Start()); }

// Wires the controls and shows the current values first, then waits for the figure, and only after
// that uncovers the screen. The player therefore does not see a half-filled window.
Routine SettingWnd::Start() {
    // Gives an arrow its click, hold and release handlers. Both arrows of a channel get the same
    // ones, which tell up from down by their bool argument.
    auto wire = [this](const Ref<AmountPress>& press, void (SettingWnd::*click)(bool), void (SettingWnd::*hold)(bool)) {
        if (!press) return;
        press->ClickAction = Kit::Bound(*this, click);
        press->LongPressAction = Kit::Bound(*this, hold);
        press->FinsihPress = Kit::Bound(*this, &SettingWnd::EndPress);
    };
    for (const auto* press : {&BgmLeftPress, &BgmRightPress})
        wire(*press, &SettingWnd::BgmVolumeChange, &SettingWnd::PressBgmChange);
    for (const auto* press : {&SoundLeftPress, &SoundRightPress})
        wire(*press, &SettingWnd::SoundVolumeChange, &SettingWnd::PressSoundChange);
    for (const auto* press : {&VoiceLeftPress, &VoiceRightPress})
        wire(*press, &SettingWnd::VoiceVolumeChange, &SettingWnd::PressVoiceChange);

    auto setSwitch = [this](const Ref<PushObj>& push, bool isOpen) {
        if (!push) return;
        // The saved state is set before ClickAction is assigned, so restoring it cannot come back
        // through SetPush and write the preference again.
        push->Initialize(isOpen);
        push->ClickAction = Kit::Bound(*this, &SettingWnd::SetPush);
    };
    setSwitch(ActivityPush, PlayerPrefsManager::ActivityNotification());
    setSwitch(APFullPush, PlayerPrefsManager::APNotification());
    setSwitch(ExplorePush, PlayerPrefsManager::ExploreNotification());
    setSwitch(PromptPush, PlayerPrefsManager::OpenPrompt());

    SetMuteButton(BgmMuteBtn.get(), SoundManager::BgmMute());
    SetBarAndVolumeText(BgmBar.get(), BgmVolume.get(), SoundManager::BgmVolume());
    SetMuteButton(SoundMuteBtn.get(), SoundManager::SoundMute());
    SetBarAndVolumeText(SoundBar.get(), SoundVolume.get(), SoundManager::SoundVolume());
    SetMuteButton(VoiceMuteBtn.get(), SoundManager::VoiceMute());
    SetBarAndVolumeText(VoiceBar.get(), VoiceVolume.get(), SoundManager::VoiceVolume());

    if (InviteId)
        InviteId->setText(GData::Get<GameCore::SupportSystem::SupportBase::CharacterSupportManagerBase>().InviteId());
    // Registered before the wait below, so it is already in place while the pictures load.
    // CloseWnd removes it.
    m_Escape.Push(Kit::Bound(*this, &SettingWnd::CloseWnd));
    // Kept in a named variable for the same compiler reason as in Create.
    Routine hero = SetHero();
    co_await std::move(hero);

    // The opener's transition mask.
    MainScreen::OutChangeMask();
    // CloseWnd clears these subscriptions, so an answer that arrives later is not handled by a
    // closing window.
    m_Events.Listen(ContinueProtocolHandler::CreateContinueCodeAction(), *this, &SettingWnd::ReceiveCreateContinueCode);
    m_Events.Listen(GetVitemForCodeEvent(), *this, &SettingWnd::ReceiveGetVitemForCode);
}

// Shows the body and face of the given hero book, or of the default one. Both pictures are hidden
// first, so leaving early, with no book or no path hooks, leaves no empty frames behind.
Routine SettingWnd::SetHero() {
    if (HeroBody) HeroBody->sceneObject().setActive(false);
    if (HeroFace) HeroFace->sceneObject().setActive(false);
    const GameCore::HeroSystem::HeroBookSetting* book = HeroBook;
    if (!book && GData::Settings().HeroBook) book = GData::Settings().HeroBook->Find(DefaultHeroBookId);
    if (!book || !HeroPictureHooks::GetBodyPath || !HeroPictureHooks::GetFacePath) co_return;
    const std::string body = HeroPictureHooks::GetBodyPath(*book);
    const std::string face = HeroPictureHooks::GetFacePath(*book, "02");
    // Noted before the loads start, so closing the window in the middle of a load still releases
    // both paths.
    ResourcePaths.push_back(body);
    ResourcePaths.push_back(face);
    // Both loads are started before either is awaited, so they overlap: loads of 0.3 and 0.5
    // seconds take about 0.5 together, not 0.8.
    RoutineHandle bodyLoad = GUIExtensions::Load(HeroBody.get(), body, true, true);
    RoutineHandle faceLoad = GUIExtensions::Load(HeroFace.get(), face, true, true);
    co_await bodyLoad;
    co_await faceLoad;
    // Placing the figure waits for both pictures. The references are tested again because they may
    // have become empty during the waits.
    if (HeroPictureHooks::SetHeroPicPosition && HeroBody && HeroFace)
        HeroPictureHooks::SetHeroPicPosition(*book, *HeroBody, *HeroFace);
}

std::string SettingWnd::VolumeText(float volume) {
    const float percent = volume * 100.0f;
    return std::to_string(static_cast<int>(std::nearbyint(percent)));
}

// The bar takes the volume as it is, since a fill amount also runs from 0 to 1; the text takes the
// percentage. Either widget may be null.
void SettingWnd::SetBarAndVolumeText(Image* bar, Label* text, float volume) {
    if (bar) bar->setFillAmount(volume);
    if (text) text->setText(VolumeText(volume));
}

// Shows the state after the change: muted picks the "off" pair. The resting picture has to be set
// on the target graphic, because the sprite state holds only the disabled, highlighted and pressed
// pictures.
void SettingWnd::SetMuteButton(Button* btn, bool mute) {
    if (!btn) return;
    const auto& normal = mute ? MutePic_n : NotMutePic_n;
    const auto& pressed = mute ? MutePic_c : NotMutePic_c;
    if (btn->targetGraphic) btn->targetGraphic->sprite = normal;
    btn->spriteState.disabled = normal;
    btn->spriteState.highlighted = pressed;
    btn->spriteState.pressed = pressed;
}

// One step up or down for any channel, which is given by its getter and setter. The new value is
// stored first and then shown.
void SettingWnd::ChangeVolume(float (*get)(), void (*set)(float), Image* bar, Label* text, bool add) {
    float volume = get();
    volume = add ? volume + VolumeStep : volume - VolumeStep;
    // Clamping lands exactly on 0 or 1, whatever rounding error the steps have gathered.
    // AutoChange relies on reaching these limits to stop. At 1, a step up leaves the volume at 1.
    if (volume < 0.0f) volume = 0.0f;
    if (volume > 1.0f) volume = 1.0f;
    set(volume);
    SetBarAndVolumeText(bar, text, volume);
}

void SettingWnd::BgmVolumeChange(bool add) {
    ChangeVolume(&SoundManager::BgmVolume, &SoundManager::SetBgmVolume, BgmBar.get(), BgmVolume.get(), add);
}

void SettingWnd::SoundVolumeChange(bool add) {
    ChangeVolume(&SoundManager::SoundVolume, &SoundManager::SetSoundVolume, SoundBar.get(), SoundVolume.get(), add);
}

void SettingWnd::VoiceVolumeChange(bool add) {
    ChangeVolume(&SoundManager::VoiceVolume, &SoundManager::SetVoiceVolume, VoiceBar.get(), VoiceVolume.get(), add);
}

// Repeats a volume step while an arrow is held, until a limit is reached or EndPress stops it. The
// step comes before the test on purpose: holding minus at 1 first moves below 1 and then goes on,
// whereas testing first would end the routine at once. Holding plus at 1 makes one pass and ends.
Routine SettingWnd::AutoChange(void (SettingWnd::*change)(bool), bool isPlus, float (*volume)()) {
    while (true) {
        (this->*change)(isPlus);
        const float now = volume();
        if (now >= 1.0f || now <= 0.0f) co_return;
        co_await WaitForSeconds{AutoChangeInterval};
    }
}

// Handles of routines that ended by themselves at a limit are dropped here, so the list stays
// short. Several repeats can run together, for example when two arrows are held.
void SettingWnd::StartAutoChange(Routine routine) {
    std::erase_if(m_AutoChanges, [](const RoutineHandle& h) { return !h.isRunning(); });
    m_AutoChanges.push_back(startRoutine(std::move(routine)));
}

void SettingWnd::PressBgmChange(bool isPlus) {
    StartAutoChange(AutoChange(&SettingWnd::BgmVolumeChange, isPlus, &SoundManager::BgmVolume));
}

void SettingWnd::PressSoundChange(bool isPlus) {
    StartAutoChange(AutoChange(&SettingWnd::SoundVolumeChange, isPlus, &SoundManager::SoundVolume));
}

void SettingWnd::PressVoiceChange(bool isPlus) {
    StartAutoChange(AutoChange(&SettingWnd::VoiceVolumeChange, isPlus, &SoundManager::VoiceVolume));
}

// Only the repeats stop: the start routine may still be loading the figure and has yet to take
// the mask away and subscribe the replies.
void SettingWnd::EndPress(bool) {
    // The channels share one list, so releasing any arrow ends the repeats of every channel. The
    // argument is not needed for that.
    for (const RoutineHandle& h : m_AutoChanges) stopRoutine(h);
    m_AutoChanges.clear();
}

// Flips the mute and then reads it back, so the picture follows what the sound manager holds. The
// volume, its bar and its text are left as they are. The other two channels work the same way.
void SettingWnd::BgmMute() {
    SoundManager::SetBgmMute(!SoundManager::BgmMute());
    SetMuteButton(BgmMuteBtn.get(), SoundManager::BgmMute());
}

void SettingWnd::SoundMute() {
    SoundManager::SetSoundMute(!SoundManager::SoundMute());
    SetMuteButton(SoundMuteBtn.get(), SoundManager::SoundMute());
}

void SettingWnd::VoiceMute() {
    SoundManager::SetVoiceMute(!SoundManager::VoiceMute());
    SetMuteButton(VoiceMuteBtn.get(), SoundManager::VoiceMute());
}

// One handler serves all four switches and tells them apart by address; a switch missing from the
// window matches nothing. Each branch stores the preference before telling anyone else, which
// matters most for SetPushMessage and UpdatePromptAction, as neither is passed the new value.
void SettingWnd::SetPush(PushObj& obj, bool isOpen) {
    if (&obj == ActivityPush.get()) {
        PlayerPrefsManager::SetActivityNotification(isOpen);
        if (AttributionReporter* reporter = AttributionReporter::Instance()) reporter->SetPushMessage();
    } else if (&obj == APFullPush.get()) {
        PlayerPrefsManager::SetAPNotification(isOpen);
        GData::Get<IFatigueStore>().SetAPNotification(isOpen);
    } else if (&obj == ExplorePush.get()) {
        PlayerPrefsManager::SetExploreNotification(isOpen);
        GData::Get<IExploreStore>().SetAllExploreNotification(isOpen);
    } else if (&obj == PromptPush.get()) {
        PlayerPrefsManager::SetOpenPrompt(isOpen);
        if (UpdatePromptAction) UpdatePromptAction();
    }
}

void SettingWnd::CopyInviteID() {
    PlatformNative::Instance().SetClipboard(InviteId ? InviteId->text() : std::string());
    Alert(CopyInviteIdText);
}

// Shows or hides the password popup. Both inputs are emptied either way, so a typed password does
// not stay in them and each opening starts blank. The Pushed test keeps a repeated open from
// registering the close handler twice.
void SettingWnd::OpenSetPasswordWnd(bool open) {
    if (Password) Password->setText("");
    if (PasswordAgain) PasswordAgain->setText("");
    SetShown(SetPasswordWnd, open);
    if (open && !m_PasswordEscape.Pushed())
        m_PasswordEscape.Push(Kit::Bound(*this, &SettingWnd::CloseSetPwdWnd));
    else if (!open)
        m_PasswordEscape.Remove();
}

// Checks the two entries and moves on to the confirmation. The comparison comes first, so two
// different entries get the "differ" message even when their length is wrong too. On an error the
// popup stays open with its text.
void SettingWnd::SetPassword() {
    const std::string password = Password ? Password->text() : std::string();
    const std::string again = PasswordAgain ? PasswordAgain->text() : std::string();
    if (password != again) {
        Alert(PasswordDifferText);
        return;
    }
    // Counts UTF-16 units, not bytes: an accented letter such as "é" takes two bytes in UTF-8 but
    // counts as one, and an emoji outside the basic plane counts as two. Both limits are allowed
    // lengths.
    const size_t length = Velmo::Text::Utf16Length(password);
    if (length < MinPasswordLength || length > MaxPasswordLength) {
        Alert(PasswordLengthText);
        return;
    }
    // Kept in a field because closing the popup empties the inputs, while CreateContinueCode needs
    // the password after the player confirms.
    PasswordString = password;
    OpenSetPasswordWnd(false);
    OpenConfirmWnd(true);
}

// Works like OpenSetPasswordWnd. Closing is also called when the popup is not open, for instance
// from CloseWnd.
void SettingWnd::OpenConfirmWnd(bool open) {
    SetShown(ContinueConfirmWnd, open);
    if (open && !m_ConfirmEscape.Pushed())
        m_ConfirmEscape.Push(Kit::Bound(*this, &SettingWnd::CloseConfirmWnd));
    else if (!open)
        m_ConfirmEscape.Remove();
}

// Cancelling steps back to the password popup, not to the settings, and the player has to type
// both entries again.
void SettingWnd::CloseConfirmWnd() {
    OpenConfirmWnd(false);
    OpenSetPasswordWnd(true);
}

// Sends a digest of the confirmed password, not its text. The popup stays up until
// ReceiveCreateContinueCode gets the answer through the event.
void SettingWnd::CreateContinueCode() {
    auto request = std::make_shared<C2M_CreateContinueCode>();
    request->Password = TransferPassword::Digest(PasswordString);
    m_ContinueCode.Send<M2C_CreateContinueCode>(std::move(request));
}

// Any result other than success shows the failure text. The password popup is not opened again in
// either case.
void SettingWnd::ReceiveCreateContinueCode(const M2C_CreateContinueCode& receive) {
    OpenConfirmWnd(false);
    Alert(receive.Result == M2C_CreateContinueCode::ResultType::Success ? ContinueCodeCreatedText
                                                                        : ContinueCodeFailedText);
}

// An empty input sends nothing and shows no message. Otherwise the code goes out exactly as typed,
// without trimming.
void SettingWnd::ClickGetVitemBtn() {
    const std::string code = VitemInput ? VitemInput->text() : std::string();
    if (code.empty()) return;
    auto request = std::make_shared<C2M_GetVitemForCode>();
    request->pVitemCode = code;
    m_Vitem.Send<M2C_GetVitemForCode>(std::move(request), {.Blur = false, .WhenCovered = true});
}

void SettingWnd::ReceiveGetVitemForCode(const M2C_GetVitemForCode& receive) {
    OpenConfirmWnd(false);
    // Three results have a text of their own; any other value, including one added to the protocol
    // later, falls to the general error text.
    switch (receive.Result) {
    case M2C_GetVitemForCode::ResultType::Success: Alert(VitemSuccessText); break;
    case M2C_GetVitemForCode::ResultType::IsGet: Alert(VitemIsGetText); break;
    case M2C_GetVitemForCode::ResultType::IsTimeOut: Alert(VitemTimeOutText); break;
    default: Alert(VitemErrorText); break;
    }
}

// Lock is shared with CloseWnd, so while the help is open neither a second help window nor closing
// the settings is possible. It is set before the help opens; set afterwards, it would overwrite
// the release if the close callback ran at once.
void SettingWnd::ClickHelp(DispersionGroup dispersionGroup) {
    if (Lock) return;
    Lock = true;
    MainScreen::OpenHelpWnd(
        {.DispersionGroup = dispersionGroup, .CloaseAction = Kit::Bound(*this, [](SettingWnd& w) { w.Lock = false; })});
}

// Does nothing when no address is stored or the platform offers no device service.
void SettingWnd::OpenCustomerServic() {
    const std::string url = PlayerPrefsManager::CustomServiceUrl();
    if (url.empty()) return;
    if (const auto& device = PlatformServices::Current().Device) device->OpenUrl(url);
}

// Tears the window down once. Lock is not released again, so a second call during the closing
// returns at once.
void SettingWnd::CloseWnd() {
    if (Lock) return;
    Lock = true;
    // The popups are closed first so that their own escape entries are removed together with the
    // window's.
    OpenConfirmWnd(false);
    OpenSetPasswordWnd(false);
    m_Escape.Remove();
    m_Events.Clear();
    // Runs while the window and its members still exist, because the destruction comes last.
    if (CloseAction) CloseAction();
    // Releases what SetHero noted. If no figure was chosen, the list is empty and nothing is
    // released.
    for (const std::string& path : ResourcePaths) UIHost::ReleaseAsset(path);
    ResourcePaths.clear();
    UIHost::ReleaseAsset(Path);
    // Comes after the releases above, since assets still held would not count as unused.
    UIHost::FreeUnusedAssets();
    destroy(&sceneObject());
}
