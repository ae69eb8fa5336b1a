// The options window: the hero figure, the three volumes and mutes of the sound service with
// plus/minus controls that repeat while held, four notification and prompt switches, the
// invitation id, the account-transfer password (only its salted digest is sent), gift codes,
// help pages and the customer-service page.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Widgets/AmountPress.h"
#include "ui/Widgets/PushObj.h"

namespace GameCore::HeroSystem {
// Forward declarations are enough here because these types appear only behind pointers and
// references; code that reads their members needs the full headers.
class HeroBookSetting;
}
namespace GameCore::ContinueSystem {
class M2C_CreateContinueCode;
}
namespace GameCore::VItemSystem::Protocols {
class M2C_GetVitemForCode;
}

// Create returns only a Routine, so callers get no pointer to the window; what it has to tell them
// goes through CloseAction and UpdatePromptAction. The volume levels and mutes live in the sound
// service's static state, not in these fields, so they outlast the window.
class SettingWnd : public Velmo::Engine::Component {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;

    static const std::string Path;
    // Passwords are 4 to 12 UTF-16 units long.
    static constexpr size_t MinPasswordLength = 4;
    // Counted in UTF-16 units, so a character outside the basic plane uses two and six emoji of
    // that kind fill the limit. The size of a std::string counts bytes and is a different measure
    // for non-ASCII text.
    static constexpr size_t MaxPasswordLength = 12;
    // A tenth of the 0 to 1 range that the sound service clamps to: about six steps lead from its
    // default 0.4 to full. 0.1 has no exact binary form, so repeated steps drift slightly and
    // levels should not be compared for exact equality.
    static constexpr float VolumeStep = 0.1f;
    // Spacing of the repeats while a control is held; ten steps of 0.1 cross the whole range in
    // 0.5 of the same unit.
    static constexpr float AutoChangeInterval = 0.05f;

    std::shared_ptr<Velmo::Engine::Sprite> NotMutePic_n, NotMutePic_c, MutePic_n, MutePic_c;
    // The quoted keys are plain strings: renaming a member does not change its key, and a mistyped
    // key still compiles.
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"SettingWnd.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"SettingWnd.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> BgmMuteBtn{"SettingWnd.BgmMuteBtn"};
    Velmo::Engine::AssetRef<AmountPress> BgmLeftPress{"SettingWnd.BgmLeftPress"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BgmBar{"SettingWnd.BgmBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BgmVolume{"SettingWnd.BgmVolume"};
    Velmo::Engine::AssetRef<AmountPress> BgmRightPress{"SettingWnd.BgmRightPress"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> SoundMuteBtn{"SettingWnd.SoundMuteBtn"};
    Velmo::Engine::AssetRef<AmountPress> SoundLeftPress{"SettingWnd.SoundLeftPress"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SoundBar{"SettingWnd.SoundBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SoundVolume{"SettingWnd.SoundVolume"};
    Velmo::Engine::AssetRef<AmountPress> SoundRightPress{"SettingWnd.SoundRightPress"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> VoiceMuteBtn{"SettingWnd.VoiceMuteBtn"};
    Velmo::Engine::AssetRef<AmountPress> VoiceLeftPress{"SettingWnd.VoiceLeftPress"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> VoiceBar{"SettingWnd.VoiceBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> VoiceVolume{"SettingWnd.VoiceVolume"};
    Velmo::Engine::AssetRef<AmountPress> VoiceRightPress{"SettingWnd.VoiceRightPress"};
    Velmo::Engine::AssetRef<PushObj> ActivityPush{"SettingWnd.ActivityPush"};
    Velmo::Engine::AssetRef<PushObj> APFullPush{"SettingWnd.APFullPush"};
    Velmo::Engine::AssetRef<PushObj> ExplorePush{"SettingWnd.ExplorePush"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SetPasswordWnd{"SettingWnd.SetPasswordWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ContinueConfirmWnd{"SettingWnd.ContinueConfirmWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> InviteId{"SettingWnd.InviteId"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> Password{"SettingWnd.Password"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> PasswordAgain{"SettingWnd.PasswordAgain"};
    Velmo::Engine::AssetRef<PushObj> PromptPush{"SettingWnd.PromptPush"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> VitemInput{"SettingWnd.VitemInput"};
    // A raw pointer that owns nothing and may be null; the setting must stay alive as long as the
    // window reads it.
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    // Calling an empty std::function throws std::bad_function_call, so test this and
    // UpdatePromptAction before a call unless they are known to be set.
    std::function<void()> CloseAction;
    std::function<void()> UpdatePromptAction;
    std::string PasswordString;
    bool Lock = false;
    std::vector<std::string> ResourcePaths;

    // Loads the window under `parent` and hands it the caller's figure and actions. The window
    // takes the caller's transition mask away once started; a missing asset ends without a window,
    // taking the mask away and running `closeAction` instead.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent,
                                         const GameCore::HeroSystem::HeroBookSetting* herobook,
                                         std::function<void()> closeAction, std::function<void()> updatePromptAction);

    void BgmMute();
    void SoundMute();
    void VoiceMute();
    void SetPush(PushObj& obj, bool isOpen);
    void CopyInviteID();
    void OpenSetPasswordWnd(bool open);
    // This and CloseSetPwdWnd are argument-free forms of OpenSetPasswordWnd, which keeps opening
    // and closing in one place.
    void OpenPasswordPanel() { OpenSetPasswordWnd(true); }
    void CloseSetPwdWnd() { OpenSetPasswordWnd(false); }
    void SetPassword();
    void OpenConfirmWnd(bool open);
    void CloseConfirmWnd();
    void CreateContinueCode();
    void ClickGetVitemBtn();
    void ClickHelp(GameCore::GuideSystem::DispersionGroup dispersionGroup);
    void OpenCustomerServic();
    void CloseWnd();

    // The three volume changes share the signature void(bool) because AutoChange takes one of them
    // as a member pointer.
    void BgmVolumeChange(bool add);
    void SoundVolumeChange(bool add);
    void VoiceVolumeChange(bool add);
    void PressBgmChange(bool isPlus);
    void PressSoundChange(bool isPlus);
    void PressVoiceChange(bool isPlus);
    // One handler serves all three channels: its argument tells the side that was released, not
    // the channel.
    void EndPress(bool isPlus);

    void ReceiveCreateContinueCode(const GameCore::ContinueSystem::M2C_CreateContinueCode& receive);
    void ReceiveGetVitemForCode(const GameCore::VItemSystem::Protocols::M2C_GetVitemForCode& receive);

    // The level text: volume x 100 rounded half to even, without decimals.
    static std::string VolumeText(float volume);

protected:
    void start() override;

private:
    // Differs from start only in letter case: start is the engine's void override, while this
    // returns a Routine and so can wait across frames.
    Velmo::Engine::Routine Start();
    Velmo::Engine::Routine SetHero();
    // The arguments outlive the call inside the routine, so they are plain pointers without
    // captured state that could dangle.
    Velmo::Engine::Routine AutoChange(void (SettingWnd::*change)(bool), bool isPlus, float (*volume)());
    void SetMuteButton(Velmo::Engine::Button* btn, bool mute);
    void SetBarAndVolumeText(Velmo::Engine::Image* bar, Velmo::Engine::Label* text, float volume);
    // One body for three channels, with the getter and setter as plain function pointers; a
    // capturing lambda does not convert to them. The sound service clamps what it is given, so
    // 0.95 + 0.1 is stored as 1 and only the getter tells the level in force.
    void ChangeVolume(float (*get)(), void (*set)(float), Velmo::Engine::Image* bar, Velmo::Engine::Label* text,
                      bool add);
    void StartAutoChange(Velmo::Engine::Routine routine);

    Kit::Subscriptions m_Events;
    // One request object for each kind of call, so the state of one does not overwrite the
    // other's.
    Kit::Request m_ContinueCode;
    Kit::Request m_Vitem;
    EscapeEntry m_Escape;
    EscapeEntry m_PasswordEscape;
    EscapeEntry m_ConfirmEscape;
    // A list of handles, so more than one held control can be tracked; an entry does not record
    // its channel or side.
    std::vector<Velmo::Engine::RoutineHandle> m_AutoChanges;
};
