// The options window: volume taps and holds, mutes and switches reaching the sound service and the
// preferences, the password checks, the back-key entries of the window and its panels, and the
// replies of the transfer-password and gift-code requests.
#include "app/Screens/SettingWnd.h"

#include <gtest/gtest.h>

#include "tests/engine/LiveTree.h"
#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Handlers/ContinueProtocolHandler.h"
#include "app/Handlers/ShellProtocolHandles.h"
#include "gacha/VItemProtocolHandler.h"
#include "app/Login/TransferPassword.h"
#include "stages/ExploreManager.h"
#include "stages/FatigueManager.h"
#include "equipment/ItemManager.h"
#include "team/SupportManager.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/HeroPictureHooks.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Pointer.h"
#include "gamecore/ContinueSystem/ContinueProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/VItemSystem/Protocols/VItemProtocols.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Device/LocalNotifications.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/client/ScreenHubFixture.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/app/GameDataRows.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Help/HelpWnd.h"
#include "ui/UIHost.h"
#include "client/InstallFeatures.h"
#include "app/Screens/WindowCreators.h"

namespace Velmo::Testing {
namespace {

namespace Pointer = Engine::Pointer;
using GameCore::ContinueSystem::C2M_CreateContinueCode;
using GameCore::ContinueSystem::M2C_CreateContinueCode;
using GameCore::VItemSystem::Protocols::C2M_GetVitemForCode;
using GameCore::VItemSystem::Protocols::M2C_GetVitemForCode;

// One sound channel as the window shows it, with the sound service's property behind it.
struct Channel {
    const char* Name;
    std::string Part;  // below the window: Left and Right presses, Volume, Bar, MuteBtn
    // The accessors are plain function pointers to the service's static functions, so one table
    // can drive the same checks on each channel.
    float (*Volume)();
    void (*SetVolume)(float);
    bool (*Mute)();
    // The key lets a test read the stored level, or plant a marker there, without going through
    // the service.
    const std::string& VolumeKey;
    const std::string& MuteKey;
};

// The order matters: the tap test picks its channels by index, 0 for music, 1 for effects and 2
// for voices.
const Channel Channels[] = {
    {"music", "Panel/Bgm/", &SoundManager::BgmVolume, &SoundManager::SetBgmVolume, &SoundManager::BgmMute,
     SoundManager::PREF_BGM_VALUE, SoundManager::PREF_BGM_MUTE},
    {"effects", "Panel/Sound/", &SoundManager::SoundVolume, &SoundManager::SetSoundVolume, &SoundManager::SoundMute,
     SoundManager::PREF_SE_VALUE, SoundManager::PREF_SE_MUTE},
    {"voices", "Panel/Voice/", &SoundManager::VoiceVolume, &SoundManager::SetVoiceVolume, &SoundManager::VoiceMute,
     SoundManager::PREF_VOICE_VALUE, SoundManager::PREF_VOICE_MUTE},
};

// Runs the window on a bare canvas with no screen router created, so requests are checked here
// without the transition mask. SettingWndOnHubTest covers the same window with the router and its
// mask.
class SettingWndTest : public testing::Test {
protected:
    // The static stores are reset first, since they outlive a single test. The platform services
    // must be installed before SoundManager::Initialize, which takes its levels from the
    // preferences, and the UI host before a window can open.
    SettingWndTest() {
        GData::Reset();
        MainScreen::Reset();
        SoundManager::Reset();
        InstallFeatures();
        WindowCreators::Clear();
        m_Device = std::make_shared<Platform::HeadlessDevice>();
        m_Prefs = std::make_shared<Platform::MemoryPreferences>();
        m_Notifications = std::make_shared<Platform::RecordingNotifications>();
        PlatformServices::Install({m_Device, m_Prefs, nullptr, nullptr, m_Notifications});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        // Ownership moves to PlatformNative two lines below, so this plain pointer is good only
        // until the destructor puts another instance in its place.
        m_Platform = platform.get();
        PlatformNative::SetInstance(std::move(platform));

        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        m_Escape = &root.addComponent<EscapeManager>();
        root.addComponent<GameMainObject>().Escape = m_Escape;
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        GData::InstallUIHost();
        SoundManager::Initialize();
        AddShellProtocolHandles();
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        // Taken before the connection starts, so the test holds the client through which it reads
        // what was sent and feeds in replies.
        m_Client = m_Platform->NextClient();
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        // Gives the connect routine its frames, so a test begins with a connection that can send.
        m_Clock.frames(2);
        m_Canvas = &m_Scene.createObject("MainCanvas");
    }
    // Teardown runs while the scene member is still alive: members are destroyed only after this
    // body ends.
    ~SettingWndTest() override {
        AlertWnd::Delete();
        // A step of no length lets the deleted message box leave the scene before the host and the
        // stores it may use are taken away.
        m_Scene.step(0.0f);
        ::Network::ClearProtocolHandles();
        SoundManager::Reset();
        PlatformNative::SetInstance(nullptr);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    // Opens the window the way the home window's opener does and lets it start.
    SettingWnd& Open() {
        // The second argument is the hero book, absent here, so these tests open the window
        // without a figure. The two callbacks count closings and prompt updates.
        GData::StartCoroutine(SettingWnd::Create(
            *m_Canvas, nullptr, [this] { ++m_Closes; }, [this] { ++m_PromptUpdates; }));
        m_Clock.frames(3);
        // Create hands back a routine and not the window, so the window is looked up among the
        // canvas's children. The reference holds until the window is destroyed.
        for (size_t i = 0; i < m_Canvas->childCount(); ++i)
            if (auto* wnd = m_Canvas->child(i).getComponent<SettingWnd>()) return *wnd;
        // The ASSERT macros return from a void function and cannot be used here, so the failure is
        // recorded and an exception ends the test.
        ADD_FAILURE() << "no options window";
        throw std::runtime_error("no options window");
    }

    // The added frame lets the tap's effects settle. A test that needs two taps within one frame
    // calls Pointer::tap itself.
    void Tap(SettingWnd& wnd, const char* path) {
        Pointer::tap(ObjectAt(wnd, path));
        m_Clock.frames(1);
    }
    // The window reacts to the key's release, so no press is simulated.
    void BackKey() {
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
    }
    // The message is queued on the scripted client and reaches its handler while the network
    // component runs in the following frames.
    void Receive(std::shared_ptr<Network::Protocols::ProtocolBase> message) {
        m_Client->PushReceive(std::move(message));
        m_Clock.frames(2);
    }
    // Gives an empty string when no box is open, so comparing with "" is how the tests check that
    // no message was shown.
    static std::string AlertText() {
        return AlertWnd::Instance ? LabelAt(*AlertWnd::Instance, "Panel/Comment") : std::string();
    }
    // An open box holds its own back-key entry, so it has to be closed before a test counts what
    // the window itself has left on the stack.
    void CloseAlert() {
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
    // The depth of the shared back-key stack. The window, an open panel and a message box each add
    // one entry, which is how the tests spot a leaked or a wrongly popped one.
    size_t Entries() const { return m_Escape->ActionStack.size(); }

    std::shared_ptr<Platform::HeadlessDevice> m_Device;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs;
    std::shared_ptr<Platform::RecordingNotifications> m_Notifications;
    Engine::Scene m_Scene;
    // One frame is 10 ms, fine enough to tell the 50 ms repeats of a held control apart;
    // frames(100) is one second.
    Engine::ScriptedClock m_Clock{m_Scene, 0.01f};
    ScriptedPlatformNative* m_Platform = nullptr;
    EscapeManager* m_Escape = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    Engine::SceneObject* m_Canvas = nullptr;
    int m_Closes = 0;
    int m_PromptUpdates = 0;
};

TEST_F(SettingWndTest, TheWindowShowsTheStoredLevelsMutesAndSwitches) {
    m_Prefs->SetFloat(SoundManager::PREF_SE_VALUE, 0.7f);
    m_Prefs->SetInt(SoundManager::PREF_VOICE_MUTE, 1);
    // The constructor has already initialised the service, so it is reset and started again to
    // take up the values just stored.
    SoundManager::Reset();
    SoundManager::Initialize();
    // Set before the window opens, because this test checks the state that the switches take from
    // the preferences at opening.
    PlayerPrefsManager::SetAPNotification(false);
    auto support = std::make_shared<GameCore::SupportSystem::SupportBase::SupportRecord>();
    support->InviteId = "INV-42";
    GData::Get<SupportManager>().LoadSupportData(support);

    SettingWnd& wnd = Open();
    // The test stores no level for music or voices, so 40 and 80 are the levels the service starts
    // with. Voices are muted and still show 80: muting does not touch the level.
    EXPECT_EQ(At<Engine::Label>(wnd, "Panel/Bgm/Volume").text(), "40");
    EXPECT_EQ(At<Engine::Label>(wnd, "Panel/Sound/Volume").text(), "70");
    EXPECT_FLOAT_EQ(At<Engine::Image>(wnd, "Panel/Sound/Bar").fillAmount(), 0.7f);
    EXPECT_EQ(At<Engine::Label>(wnd, "Panel/Voice/Volume").text(), "80");
    EXPECT_EQ(At<Engine::Button>(wnd, "Panel/Bgm/MuteBtn").targetGraphic->spriteName(), "setting_sound_on_n");
    EXPECT_EQ(At<Engine::Button>(wnd, "Panel/Voice/MuteBtn").targetGraphic->spriteName(), "setting_sound_off_n");
    EXPECT_TRUE(At<PushObj>(wnd, "Panel/Push/Activity").IsOpen);
    EXPECT_FALSE(At<PushObj>(wnd, "Panel/Push/APFull").IsOpen);
    EXPECT_EQ(At<Engine::Label>(wnd, "Panel/Account/InviteId").text(), "INV-42");
    EXPECT_EQ(Entries(), 1u) << "the window's own back-key entry";

    Tap(wnd, "Panel/Account/CopyBtn");
    // The copied text is compared with the invite id loaded above, so the button must copy the id
    // alone, without a label.
    EXPECT_EQ(m_Device->Clipboard(), "INV-42");
    EXPECT_EQ(AlertText(), "string#5527");
}

TEST_F(SettingWndTest, ATapStepsOneChannelByTenPointsWithinZeroToHundred) {
    struct Case {
        const Channel& Ch;
        float Start;
        bool Plus;
        const char* Text;
        // The level expected after one step of 0.1, held within 0 and 1: a minus from 0.05 would
        // give -0.05 and ends at 0, and a plus from 1.0 stays at 1.0.
        float Volume;
    } cases[] = {
        {Channels[0], 0.4f, true, "50", 0.5f},
        {Channels[0], 1.0f, true, "100", 1.0f},
        {Channels[1], 0.0f, false, "0", 0.0f},
        {Channels[1], 0.05f, false, "0", 0.0f},
        {Channels[2], 0.8f, false, "70", 0.7f},
        // 0.7f + 0.1f carries a float error; the text shows whole percents.
        {Channels[2], 0.7f, true, "80", 0.8f},
    };
    SettingWnd& wnd = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Ch.Name) + " from " + std::to_string(c.Start) + (c.Plus ? " plus" : " minus"));
        // This call may store the level itself, so it has to come before the marker is planted;
        // the other way round it would wipe the marker out.
        c.Ch.SetVolume(c.Start);
        // A marker shows whether the service wrote the level again.
        m_Prefs->SetFloat(c.Ch.VolumeKey, -1.0f);
        // Press and release come together, far below the hold threshold, so exactly one step is
        // due. The frames after it let the text and the bar follow.
        Pointer::tap(ObjectAt(wnd, c.Ch.Part + (c.Plus ? "Right" : "Left")));
        m_Clock.frames(10);
        EXPECT_FLOAT_EQ(c.Ch.Volume(), c.Volume);
        EXPECT_EQ(LabelAt(wnd, c.Ch.Part + "Volume"), c.Text);
        EXPECT_NEAR(At<Engine::Image>(wnd, c.Ch.Part + "Bar").fillAmount(), c.Volume, 1e-6f);
        // Comparing floats exactly is sound here, as both sides are the same literal in the cases
        // meant: 1.0 raised at the top and 0.0 lowered at the bottom. In those the marker -1 must
        // survive; in the others it must have been replaced by the new level.
        if (c.Start == c.Volume) {
            EXPECT_FLOAT_EQ(m_Prefs->GetFloat(c.Ch.VolumeKey), -1.0f) << "an unchanged level is not written";
        } else {
            EXPECT_NEAR(m_Prefs->GetFloat(c.Ch.VolumeKey), c.Volume, 1e-6f);
        }
    }
}

TEST_F(SettingWndTest, HoldingAControlRepeatsEveryFiftyMillisecondsUntilTheEndOrTheRelease) {
    SettingWnd& wnd = Open();
    struct Step {
        float Time;
        std::string Text;
    };
    // Holds the control for `seconds`, runs `beforeRelease` if given, releases, and lists each change.
    auto hold = [&](AmountPress& press, float seconds, const Engine::Label& text,
                    const std::function<void()>& beforeRelease = nullptr) {
        // Each step pairs the new text with the seconds since the press. The label is looked at
        // once a frame, so a time can be late by about one frame of 10 ms.
        std::vector<Step> steps;
        const double start = m_Scene.time().time;
        std::string last = text.text();
        Pointer::down(press.sceneObject());
        while (m_Scene.time().time - start < seconds) {
            m_Clock.frames(1);
            if (text.text() != last) {
                last = text.text();
                steps.push_back({static_cast<float>(m_Scene.time().time - start), last});
            }
        }
        // Runs with the control still pressed but after recording has ended, so level changes made
        // here do not appear in the list of steps.
        if (beforeRelease) beforeRelease();
        Pointer::up(press.sceneObject());
        m_Clock.frames(1);
        return steps;
    };

    // Plus from 40: one step at the hold threshold, then five more 0.05 s apart, then it stops.
    bool stillRepeating = false;
    // One second is ample: the first step comes just after 0.5 s and the five that follow end near
    // 0.75 s. The level is then pulled down to 0.5 and watched for 0.2 s, long enough for about
    // four repeats if any were still running, and finally set back to the top for the checks
    // below.
    auto steps = hold(At<AmountPress>(wnd, "Panel/Bgm/Right"), 1.0f, At<Engine::Label>(wnd, "Panel/Bgm/Volume"), [&] {
        SoundManager::SetBgmVolume(0.5f);
        m_Clock.advance(0.2f);
        stillRepeating = SoundManager::BgmVolume() != 0.5f;
        SoundManager::SetBgmVolume(1.0f);
    });
    EXPECT_FALSE(stillRepeating) << "at 100 the repeat ends although the control is still held";
    // An assertion and not an expectation, because the loop below uses the number of steps to
    // index the six expected texts.
    ASSERT_EQ(steps.size(), 6u);
    const char* expected[] = {"50", "60", "70", "80", "90", "100"};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].Text, expected[i]) << i;
        if (i == 0) {
            // The first step must come after the half-second threshold and within three frames of
            // it.
            EXPECT_GT(steps[0].Time, 0.5f);
            EXPECT_LT(steps[0].Time, 0.53f);
        } else {
            // Later steps are timed against the one before, not against the press, so rounding to
            // frames does not add up. The tolerance allows gaps from 35 to 65 ms.
            EXPECT_NEAR(steps[i].Time - steps[i - 1].Time, 0.05f, 0.015f) << i;
        }
    }
    EXPECT_FLOAT_EQ(SoundManager::BgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(m_Prefs->GetFloat(SoundManager::PREF_BGM_VALUE), 1.0f);

    // Releasing stops the repeat at once: minus on the effects, let go after two repeats.
    steps = hold(At<AmountPress>(wnd, "Panel/Sound/Left"), 0.57f, At<Engine::Label>(wnd, "Panel/Sound/Volume"));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps.back().Text, "20");
    // A full second passes after the release, longer than the hold threshold, so neither a running
    // repeat nor a new hold could stay hidden.
    m_Clock.frames(100);
    EXPECT_EQ(At<Engine::Label>(wnd, "Panel/Sound/Volume").text(), "20");
    EXPECT_NEAR(SoundManager::SoundVolume(), 0.2f, 1e-6f);

    // Held down to the bottom, the repeat ends by itself at 0.
    steps = hold(At<AmountPress>(wnd, "Panel/Voice/Left"), 2.0f, At<Engine::Label>(wnd, "Panel/Voice/Volume"));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().Text, "0");
    EXPECT_FLOAT_EQ(SoundManager::VoiceVolume(), 0.0f);
    // Moving the level off 0 gives a leftover repeat something to lower; half a second would hold
    // about ten of its steps.
    SoundManager::SetVoiceVolume(0.5f);
    m_Clock.frames(50);
    EXPECT_FLOAT_EQ(SoundManager::VoiceVolume(), 0.5f) << "no repeat left running";
}

TEST_F(SettingWndTest, MuteButtonsFlipTheServiceAndShowItsState) {
    SettingWnd& wnd = Open();
    for (const Channel& ch : Channels) {
        SCOPED_TRACE(ch.Name);
        Engine::Button& btn = At<Engine::Button>(wnd, ch.Part + "MuteBtn");
        // Each channel starts unmuted, so the first tap mutes and the second undoes it, which
        // leaves the service as it was for the next channel.
        for (bool muted : {true, false}) {
            Pointer::tap(btn.sceneObject());
            m_Clock.frames(1);
            EXPECT_EQ(ch.Mute(), muted);
            EXPECT_EQ(m_Prefs->GetInt(ch.MuteKey), muted ? 1 : 0);
            // The names ending in _n are expected for the resting and disabled looks, those ending
            // in _c for highlighted and pressed. All four must change together, or the button
            // would flash the old state's picture when touched.
            const std::string n = muted ? "setting_sound_off_n" : "setting_sound_on_n";
            const std::string c = muted ? "setting_sound_off_c" : "setting_sound_on_c";
            EXPECT_EQ(btn.targetGraphic->spriteName(), n);
            // Stops the test if a picture is missing, because the next lines dereference all
            // three.
            ASSERT_TRUE(btn.spriteState.disabled && btn.spriteState.highlighted && btn.spriteState.pressed);
            EXPECT_EQ(btn.spriteState.disabled->name(), n);
            EXPECT_EQ(btn.spriteState.highlighted->name(), c);
            EXPECT_EQ(btn.spriteState.pressed->name(), c);
        }
    }
}

TEST_F(SettingWndTest, SwitchesStoreTheirPreferenceAndApplyIt) {
    // AP not yet full and one expedition running, so both notifications can be scheduled.
    const DateTime now(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    // Server time is fixed so that both due times below, 30 and 10 minutes ahead, lie in the
    // future and there is something to schedule.
    GData::SetServerTime(now);
    auto fatigue = std::make_shared<GameCore::FatigueSystem::FatigueBase::FatigueRecord>();
    fatigue->APTime = now + TimeSpan::FromMinutes(30);
    GData::Get<FatigueManager>().LoadFatigueData(fatigue);
    auto explore = std::make_shared<ExploreManager::ExploreData>();
    explore->UniqueId = Guid::NewGuid();
    explore->Team = 2;
    explore->FinishTime = now + TimeSpan::FromMinutes(10);
    const std::shared_ptr<ExploreManager::ExploreData> explores[] = {explore};
    GData::Get<ExploreManager>().LoadExplore(explores);

    struct Case {
        const char* Path;
        bool (*Stored)();
        // The id looked up among the scheduled notifications after each tap; with 0 that check is
        // skipped.
        int Notification;   // 0: none follows the switch
        bool PushMessages;  // the reporter's push-message handler follows the switch
        // The callback is expected once per tap and each switch is tapped twice, so the prompt
        // switch gives 2.
        int PromptUpdates;
    } cases[] = {
        {"Panel/Push/Activity", &PlayerPrefsManager::ActivityNotification, 0, true, 0},
        {"Panel/Push/APFull", &PlayerPrefsManager::APNotification, FatigueManager::APNotificationId, false, 0},
        {"Panel/Push/Explore", &PlayerPrefsManager::ExploreNotification, 1002, false, 0},
        {"Panel/Push/Prompt", &PlayerPrefsManager::OpenPrompt, 0, false, 2},
    };
    // The reporter is created before the window opens, so it is there for the switches to act on;
    // the assertion below confirms that it starts out subscribed.
    auto& reporter = m_Scene.createObject(AttributionReporter::ObjectName).addComponent<AttributionReporter>();
    SettingWnd& wnd = Open();
    ASSERT_TRUE(reporter.MessageSubscribed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        m_PromptUpdates = 0;
        const bool before = c.Stored();
        ASSERT_EQ(At<PushObj>(wnd, c.Path).IsOpen, before);
        // Flips the switch away from its stored state and back, so each case hands the next one
        // the settings it found.
        for (bool open : {!before, before}) {
            Tap(wnd, c.Path);
            EXPECT_EQ(c.Stored(), open);
            EXPECT_EQ(At<PushObj>(wnd, c.Path).IsOpen, open);
            if (c.Notification) {
                EXPECT_EQ(m_Notifications->Find(c.Notification) != nullptr, open);
            }
            // Only the case marked PushMessages may change the subscription. The others expect it
            // to stay true, which relies on the first case having switched it on again.
            EXPECT_EQ(reporter.MessageSubscribed, c.PushMessages ? open : true);
        }
        EXPECT_EQ(m_PromptUpdates, c.PromptUpdates) << "once per change";
    }
    // The AP and the expedition notification have both been cancelled and scheduled again by now;
    // exactly two means that switching back on left no duplicate behind.
    EXPECT_EQ(m_Notifications->Scheduled().size(), 2u);
}

TEST_F(SettingWndTest, PasswordChecksCompareFirstThenCountUtf16Units) {
    struct Case {
        const char* Name;
        std::string Password;
        std::string Again;
        // The message expected, or an empty string when the password is accepted. The first two
        // cases break both rules and still expect the message for differing entries, which proves
        // that the comparison comes before the length check. The accepted length runs from 4 to 12
        // units, both included.
        const char* Alert;
    } cases[] = {
        {"different and too short", "abc", "abd", "string#5521"},
        {"different and too long", "abcdefghijklm", "abcdefghijklx", "string#5521"},
        {"different of valid length", "abcd", "abce", "string#5521"},
        {"three characters", "abc", "abc", "string#5516"},
        {"thirteen characters", "abcdefghijklm", "abcdefghijklm", "string#5516"},
        {"empty", "", "", "string#5516"},
        // Three kana are 9 bytes but 3 units; two emoji are 8 bytes and 4 units.
        {"three kana", "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86", "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86", "string#5516"},
        {"two emoji", "\xf0\x9f\x98\x80\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80\xf0\x9f\x98\x80", ""},
        {"four characters", "abcd", "abcd", ""},
        {"twelve characters", "abcdefghijkl", "abcdefghijkl", ""},
    };
    SettingWnd& wnd = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Tap(wnd, "Panel/Account/PasswordBtn");
        ASSERT_TRUE(ObjectAt(wnd, "SetPasswordWnd").activeSelf());
        At<Engine::InputField>(wnd, "SetPasswordWnd/Password").setText(c.Password);
        At<Engine::InputField>(wnd, "SetPasswordWnd/PasswordAgain").setText(c.Again);
        Tap(wnd, "SetPasswordWnd/OkBtn");
        EXPECT_EQ(AlertText(), c.Alert);
        // Acceptance is derived from the table: no message means that the confirmation panel has
        // taken the password panel's place. Exactly one of the two is active in either case.
        const bool accepted = std::string(c.Alert).empty();
        EXPECT_EQ(ObjectAt(wnd, "ContinueConfirmWnd").activeSelf(), accepted);
        EXPECT_EQ(ObjectAt(wnd, "SetPasswordWnd").activeSelf(), !accepted);
        if (accepted) {
            // The window keeps the accepted text for the request, which is not sent until the
            // confirmation is tapped.
            EXPECT_EQ(wnd.PasswordString, c.Password);
            Tap(wnd, "ContinueConfirmWnd/CancelBtn");
            EXPECT_TRUE(ObjectAt(wnd, "SetPasswordWnd").activeSelf()) << "cancel goes back to the password panel";
            EXPECT_TRUE(At<Engine::InputField>(wnd, "SetPasswordWnd/Password").text().empty());
        } else {
            EXPECT_EQ(At<Engine::InputField>(wnd, "SetPasswordWnd/Password").text(), c.Password)
                << "the panel keeps the typed text";
            // The box must go before the entries are counted, since it has one of its own on the
            // stack.
            CloseAlert();
        }
        // Both branches arrive here with the password panel open, so one tap closes it and the
        // next case starts from the same state.
        Tap(wnd, "SetPasswordWnd/CancelBtn");
        EXPECT_FALSE(ObjectAt(wnd, "SetPasswordWnd").activeSelf());
        EXPECT_EQ(Entries(), 1u) << "only the window's own entry is left";
    }
}

TEST_F(SettingWndTest, PanelsPopTheBackKeyStackOnlyForTheirOwnEntries) {
    SettingWnd& wnd = Open();
    ASSERT_EQ(Entries(), 1u);

    // A gift-code reply closes the confirmation panel, which was not open: the window keeps its
    // entry and the back key still closes it once the message box is gone.
    auto reply = std::make_shared<M2C_GetVitemForCode>();
    reply->Result = M2C_GetVitemForCode::ResultType::CodeError;
    // The reply comes without a request having been sent, which is how the window is made to close
    // a panel that was never opened.
    Receive(reply);
    EXPECT_EQ(AlertText(), "string#5530");
    EXPECT_EQ(Entries(), 2u) << "the window's entry and the message box's";
    CloseAlert();
    ASSERT_EQ(Entries(), 1u);

    // Back key through the password panel and its confirmation.
    Tap(wnd, "Panel/Account/PasswordBtn");
    // One entry belongs to the window and one to the password panel.
    EXPECT_EQ(Entries(), 2u);
    BackKey();
    EXPECT_FALSE(ObjectAt(wnd, "SetPasswordWnd").activeSelf());
    EXPECT_EQ(Entries(), 1u);
    Tap(wnd, "Panel/Account/PasswordBtn");
    Tap(wnd, "Panel/Account/PasswordBtn");
    EXPECT_EQ(Entries(), 2u) << "opening an open panel pushes nothing";
    At<Engine::InputField>(wnd, "SetPasswordWnd/Password").setText("abcd");
    At<Engine::InputField>(wnd, "SetPasswordWnd/PasswordAgain").setText("abcd");
    // The confirmation replaces the password panel, so one entry is taken off and another put on;
    // the depth stays at 2 and does not grow to 3.
    Tap(wnd, "SetPasswordWnd/OkBtn");
    EXPECT_TRUE(ObjectAt(wnd, "ContinueConfirmWnd").activeSelf());
    EXPECT_EQ(Entries(), 2u);
    BackKey();
    EXPECT_TRUE(ObjectAt(wnd, "SetPasswordWnd").activeSelf())
        << "back from the confirmation goes to the password panel";
    EXPECT_FALSE(ObjectAt(wnd, "ContinueConfirmWnd").activeSelf());
    EXPECT_EQ(Entries(), 2u);
    BackKey();
    EXPECT_EQ(Entries(), 1u);
    EXPECT_EQ(m_Closes, 0);
    // With the panels gone the window's own entry is on top, so this press is the one that closes
    // the window, and its callback runs once.
    BackKey();
    EXPECT_EQ(m_Closes, 1);
    EXPECT_EQ(Entries(), 0u);
    // The window's object leaves the canvas with a frame, later than its callback and its back-key
    // entry.
    m_Clock.frames(1);
    EXPECT_EQ(m_Canvas->childCount(), 0u);
}

TEST_F(SettingWndTest, ClosingWithAPanelOpenTakesAllTheWindowsEntries) {
    // Stands for whatever lies under the options window on the stack. The three entries below are
    // this one, the window's and the password panel's.
    EscapeEntry below;
    below.Push([] {});
    SettingWnd& wnd = Open();
    Tap(wnd, "Panel/Account/PasswordBtn");
    ASSERT_EQ(Entries(), 3u);
    // The object is looked up once and tapped directly, without the frame that Tap adds: the
    // closed window still exists in that frame, which is what makes a second close possible.
    Engine::SceneObject& close = ObjectAt(wnd, "Panel/CloseBtn");
    Pointer::tap(close);
    EXPECT_EQ(m_Closes, 1);
    EXPECT_EQ(Entries(), 1u) << "the entry below the window stays";
    Pointer::tap(close);
    EXPECT_EQ(m_Closes, 1) << "a second close in the same frame does nothing";
    EXPECT_EQ(Entries(), 1u);
    m_Clock.frames(1);
    EXPECT_EQ(m_Canvas->childCount(), 0u);
}

TEST_F(SettingWndTest, TheTransferPasswordIsSentAsItsDigestAndTheReplyIsShown) {
    struct Case {
        M2C_CreateContinueCode::ResultType Result;
        const char* Alert;
    } cases[] = {
        {M2C_CreateContinueCode::ResultType::Success, "string#5522"},
        {M2C_CreateContinueCode::ResultType::InvalidPassword, "string#5523"},
        {M2C_CreateContinueCode::ResultType::AccountError, "string#5523"},
    };
    SettingWnd& wnd = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Result));
        // Drops the messages of the earlier rounds, so that the count of one below speaks for this
        // round alone.
        m_Client->Sent.clear();
        Tap(wnd, "Panel/Account/PasswordBtn");
        At<Engine::InputField>(wnd, "SetPasswordWnd/Password").setText("pass1234");
        At<Engine::InputField>(wnd, "SetPasswordWnd/PasswordAgain").setText("pass1234");
        Tap(wnd, "SetPasswordWnd/OkBtn");
        Tap(wnd, "ContinueConfirmWnd/OkBtn");
        auto sent = m_Client->SentOf<C2M_CreateContinueCode>();
        ASSERT_EQ(sent.size(), 1u);
        // What travels is compared with the digest worked out here, so the typed password itself
        // must not be in the message. The two checks after it pin the form: 64 characters, digits
        // and capital A to F.
        const std::string digest = StrOrEmpty(sent[0]->Password);
        EXPECT_EQ(digest, TransferPassword::Digest("pass1234"));
        EXPECT_EQ(digest.size(), 64u);
        EXPECT_EQ(digest.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        // The wait is kept by the type of the reply, so the arrival of this type is what disarms
        // it further down.
        EXPECT_TRUE(m_Network->IsTimeoutArmed(M2C_CreateContinueCode::StaticType()));

        // Both failures share one message, and each outcome closes the confirmation panel and
        // leaves just the window's entry, so the next round can begin from the start.
        auto reply = std::make_shared<M2C_CreateContinueCode>();
        reply->Result = c.Result;
        Receive(reply);
        EXPECT_FALSE(m_Network->IsTimeoutArmed(M2C_CreateContinueCode::StaticType()));
        EXPECT_FALSE(ObjectAt(wnd, "ContinueConfirmWnd").activeSelf());
        EXPECT_EQ(AlertText(), c.Alert);
        CloseAlert();
        EXPECT_EQ(Entries(), 1u);
    }
}

TEST_F(SettingWndTest, ATimedOutRequestOnlyEndsTheWaitAndMayBeRepeated) {
    SettingWnd& wnd = Open();
    Tap(wnd, "Panel/Account/PasswordBtn");
    At<Engine::InputField>(wnd, "SetPasswordWnd/Password").setText("pass1234");
    At<Engine::InputField>(wnd, "SetPasswordWnd/PasswordAgain").setText("pass1234");
    Tap(wnd, "SetPasswordWnd/OkBtn");
    Tap(wnd, "ContinueConfirmWnd/OkBtn");
    ASSERT_TRUE(m_Network->IsTimeoutArmed(M2C_CreateContinueCode::StaticType()));
    // Moves the clock past the request's wait with no reply given. No message appears and the
    // confirmation panel stays open, which is what lets OK be tapped again.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(m_Network->IsTimeoutArmed(M2C_CreateContinueCode::StaticType()));
    EXPECT_EQ(AlertText(), "");
    EXPECT_TRUE(ObjectAt(wnd, "ContinueConfirmWnd").activeSelf());
    Tap(wnd, "ContinueConfirmWnd/OkBtn");
    // Sent messages are not cleared in this test, so 2 is the first request plus the repeated one.
    EXPECT_EQ(m_Client->SentOf<C2M_CreateContinueCode>().size(), 2u);
}

TEST_F(SettingWndTest, GiftCodeRepliesShowTheirMessageAndOnlyASuccessGivesItems) {
    struct Case {
        // The last case casts 9, which is none of the named results tested here, to show that an
        // unknown result takes the same message as DataError and CodeError.
        M2C_GetVitemForCode::ResultType Result;
        const char* Alert;
        bool ItemsGiven;
    } cases[] = {
        {M2C_GetVitemForCode::ResultType::Success, "string#5531", true},
        {M2C_GetVitemForCode::ResultType::IsGet, "string#5528", false},
        {M2C_GetVitemForCode::ResultType::IsTimeOut, "string#5529", false},
        {M2C_GetVitemForCode::ResultType::DataError, "string#5530", false},
        {M2C_GetVitemForCode::ResultType::CodeError, "string#5530", false},
        {static_cast<M2C_GetVitemForCode::ResultType>(9), "string#5530", false},
    };
    SettingWnd& wnd = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Result));
        // A new id for each round keeps the item given by the success from being found in the
        // later ones. The item travels in the failed replies too, so the test shows that the
        // result, not the content, decides whether it is handed out.
        auto item = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(),
                                                                                           Guid::NewGuid(), 5001, 3);
        auto reply = std::make_shared<M2C_GetVitemForCode>();
        reply->Result = c.Result;
        reply->UpdateItems.Items().push_back(item);
        Receive(reply);
        EXPECT_EQ(AlertText(), c.Alert);
        EXPECT_EQ(GData::Get<ItemManager>().GetItem(item->UniqueId) != nullptr, c.ItemsGiven);
        CloseAlert();
        EXPECT_EQ(Entries(), 1u);
    }

    // After the window has closed a reply reaches no window.
    Tap(wnd, "Panel/CloseBtn");
    auto late = std::make_shared<M2C_GetVitemForCode>();
    // This result shows a message while the window is open, so the empty text below means that the
    // closed window no longer receives replies.
    late->Result = M2C_GetVitemForCode::ResultType::IsGet;
    Receive(late);
    EXPECT_EQ(AlertText(), "");
}

TEST_F(SettingWndTest, CustomerServiceOpensTheAddressOfTheGameDataOnly) {
    SettingWnd& wnd = Open();
    Tap(wnd, "Panel/CustomerServiceBtn");
    // Tapping without an address must not open an empty one.
    EXPECT_TRUE(m_Device->OpenedUrls().empty()) << "no address: nothing";

    SetEnvironmentVariable(GameCore::EnvironmentVariableDefine::ContactCustomerServiceUrl,
                           "https://cs.example/form?data={0}");
    Tap(wnd, "Panel/CustomerServiceBtn");
    // A list of exactly one address also confirms that the first tap added none. The address is
    // worked out again here for the comparison, so it must come out the same both times.
    EXPECT_EQ(m_Device->OpenedUrls(), std::vector<std::string>{PlayerPrefsManager::CustomServiceUrl()});
    // Searching backwards from position 0 finds the text only at the very start, so this asks
    // whether the address begins with it; what takes the place of {0} is left open.
    EXPECT_EQ(m_Device->OpenedUrls()[0].rfind("https://cs.example/form?data=", 0), 0u);
}

// Over the real screen router: the requests behind its transition mask, the help opener and the
// hero figure.
class SettingWndOnHubTest : public ScreenHubFixture {
protected:
    // The base fixture has installed the in-memory preferences by now, so the sound service is
    // started afresh on them.
    SettingWndOnHubTest() {
        SoundManager::Reset();
        SoundManager::Initialize();
        Account("");  // role creation: a start that leaves the mask alone
        Hub();
        m_Clock.frames(2);
        m_Parent = &m_Scene.createObject("HomeWindow");
    }
    // The hooks are static, and one test gives them a lambda that refers to its own local counter,
    // so they must be cleared before another test could call them. This body runs before the base
    // destructor, while the UI host is still installed for the message box to close.
    ~SettingWndOnHubTest() override {
        HeroPictureHooks::GetBodyPath = nullptr;
        HeroPictureHooks::GetFacePath = nullptr;
        HeroPictureHooks::SetHeroPicPosition = nullptr;
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        SoundManager::Reset();
    }

    // Opens through the router, as the game does, and not through the window's own Create. The
    // null argument leaves out the prompt callback.
    SettingWnd& Open(const GameCore::HeroSystem::HeroBookSetting* book = nullptr) {
        MainScreen::OpenSetting(
            *m_Parent, book, [this] { ++m_Closes; }, nullptr);
        m_Clock.frames(3);
        for (size_t i = 0; i < m_Parent->childCount(); ++i)
            if (auto* wnd = m_Parent->child(i).getComponent<SettingWnd>()) return *wnd;
        ADD_FAILURE() << "no options window";
        throw std::runtime_error("no options window");
    }
    void Tap(SettingWnd& wnd, const char* path) {
        Pointer::tap(ObjectAt(wnd, path));
        m_Clock.frames(1);
    }
    // Gives null while no mask is shown. It is read afresh for each check, because a mask comes
    // and goes during a test and a kept pointer would dangle.
    static ChangeMask* Mask() { return MainScreen::Instance()->MaskObj.get(); }
    static std::string AlertText() {
        return AlertWnd::Instance ? LabelAt(*AlertWnd::Instance, "Panel/Comment") : std::string();
    }

    Engine::SceneObject* m_Parent = nullptr;
    int m_Closes = 0;
};

TEST_F(SettingWndOnHubTest, AGiftCodeIsSentOnceTheMaskCoversAndTheReplyTakesTheMaskAway) {
    // The fixture clears the registered protocol handles, so the handler for this reply is made
    // here and has to live until the reply has been delivered.
    VItemProtocolHandler handler(m_Network->ProtocolRouter());
    SettingWnd& wnd = Open();
    ASSERT_FALSE(Mask());

    // The field is still empty, so the tap must be ignored; the ten frames would give a mask or a
    // late request time to show.
    Tap(wnd, "Panel/Vitem/GetBtn");
    m_Clock.frames(10);
    EXPECT_FALSE(Mask()) << "an empty field shows no mask";
    EXPECT_EQ(SentCount<C2M_GetVitemForCode>(), 0u);

    At<Engine::InputField>(wnd, "Panel/Vitem/Input").setText("GIFT-2026");
    Tap(wnd, "Panel/Vitem/GetBtn");
    ASSERT_TRUE(Mask());
    EXPECT_EQ(Mask()->Mask, ChangeMask::MaskType::CONNECTING);
    EXPECT_FALSE(Mask()->NeedBlur);
    // The request goes out only once the mask covers the screen, so the test waits for it, up to a
    // limit, instead of expecting it right after the tap.
    ASSERT_TRUE(m_Clock.runUntil([&] { return SentCount<C2M_GetVitemForCode>() == 1; }, 50));
    EXPECT_EQ(StrOrEmpty(m_Client->SentOf<C2M_GetVitemForCode>()[0]->pVitemCode), "GIFT-2026");
    EXPECT_TRUE(m_Network->IsTimeoutArmed(M2C_GetVitemForCode::StaticType()));

    auto reply = std::make_shared<M2C_GetVitemForCode>();
    reply->Result = M2C_GetVitemForCode::ResultType::IsTimeOut;
    // Pushed while the mask is still up: the reply has to take the mask away and then leave its
    // message readable on the screen.
    m_Client->PushReceive(reply);
    m_Clock.frames(2);
    EXPECT_FALSE(Mask());
    EXPECT_EQ(AlertText(), "string#5529");
}

TEST_F(SettingWndOnHubTest, TheTransferPasswordWaitsBehindABlurredMaskThatATimeOutOrTheReplyTakesAway) {
    ContinueProtocolHandler handler(m_Network->ProtocolRouter());
    SettingWnd& wnd = Open();
    Tap(wnd, "Panel/Account/PasswordBtn");
    At<Engine::InputField>(wnd, "SetPasswordWnd/Password").setText("pass1234");
    At<Engine::InputField>(wnd, "SetPasswordWnd/PasswordAgain").setText("pass1234");
    Tap(wnd, "SetPasswordWnd/OkBtn");
    Tap(wnd, "ContinueConfirmWnd/OkBtn");
    ASSERT_TRUE(Mask());
    EXPECT_EQ(Mask()->Mask, ChangeMask::MaskType::CONNECTING);
    EXPECT_TRUE(Mask()->NeedBlur);
    // Unlike the gift code, this request is already out one frame after the tap, without waiting
    // for the mask to cover.
    EXPECT_EQ(SentCount<C2M_CreateContinueCode>(), 1u);
    // No reply is given, so the time-out alone has to remove the mask; otherwise it would cover
    // the window for good.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(Mask()) << "the time-out takes the mask away";
    EXPECT_EQ(AlertText(), "");

    // The confirmation panel is still open after the time-out, so the same button starts a second
    // request, this time ended by its reply.
    Tap(wnd, "ContinueConfirmWnd/OkBtn");
    ASSERT_TRUE(Mask());
    auto reply = std::make_shared<M2C_CreateContinueCode>();
    reply->Result = M2C_CreateContinueCode::ResultType::Success;
    m_Client->PushReceive(reply);
    m_Clock.frames(2);
    EXPECT_FALSE(Mask());
    EXPECT_EQ(AlertText(), "string#5522");
}

TEST_F(SettingWndOnHubTest, AWindowGoneWithItsParentMidRequestLeavesNeitherMaskNorBackKeyEntries) {
    SettingWnd& wnd = Open();
    Tap(wnd, "Panel/Account/PasswordBtn");
    At<Engine::InputField>(wnd, "SetPasswordWnd/Password").setText("pass1234");
    At<Engine::InputField>(wnd, "SetPasswordWnd/PasswordAgain").setText("pass1234");
    Tap(wnd, "SetPasswordWnd/OkBtn");
    Tap(wnd, "ContinueConfirmWnd/OkBtn");
    ASSERT_TRUE(Mask());
    // The window's entry and the confirmation panel's; both have to disappear with the window.
    ASSERT_EQ(GData::EscapeManager()->ActionStack.size(), 2u);
    // Destroys the window from outside while a request is pending, so its close button's path is
    // not taken. The mask and the entries must be given up by the destruction itself.
    Engine::destroy(m_Parent);
    m_Parent = nullptr;
    m_Clock.frames(1);
    EXPECT_FALSE(Mask());
    EXPECT_TRUE(GData::EscapeManager()->ActionStack.empty());
    // Lets the pending wait run out with its window gone; nothing may call back, and the count of
    // closings stays at 0.
    m_Clock.advance(10.5f);
    EXPECT_EQ(m_Closes, 0);
}

TEST_F(SettingWndOnHubTest, AHelpPageLocksHelpAndCloseUntilItCloses) {
    using GameCore::GuideSystem::DispersionGroup;
    SettingWnd& wnd = Open();
    Tap(wnd, "Panel/Help/Hero");
    m_Clock.frames(2);
    ASSERT_TRUE(HelpWnd::Instance);
    EXPECT_EQ(HelpWnd::Instance->sceneObject().parent(), GData::AlertCanvas.get());
    EXPECT_EQ(HelpWnd::Instance->DispersionGroup, DispersionGroup::Hero);
    Tap(wnd, "Panel/Help/Battle");
    m_Clock.frames(2);
    // The group is still Hero, so the tap on Battle neither replaced the open page nor changed it.
    EXPECT_EQ(HelpWnd::Instance->DispersionGroup, DispersionGroup::Hero) << "a second page waits for the first";
    // Closing is refused while the page is open; the window would otherwise vanish beneath its own
    // help page.
    Tap(wnd, "Panel/CloseBtn");
    EXPECT_EQ(m_Closes, 0);

    m_Scene.input().releaseBackKey();  // the help page's entry is on top
    m_Clock.frames(1);
    EXPECT_FALSE(HelpWnd::Instance);
    // The lock has to be released when the page closes, or the close button tapped next would stay
    // dead.
    EXPECT_FALSE(wnd.Lock);
    Tap(wnd, "Panel/CloseBtn");
    EXPECT_EQ(m_Closes, 1);
}

TEST_F(SettingWndOnHubTest, TheHeroFigureLoadsBothPicturesAndClosingReleasesThem) {
    struct Case {
        const char* Name;
        bool PicturesExist;
    } cases[] = {{"pictures present", true}, {"pictures missing", false}};
    GameCore::HeroSystem::HeroBookSetting book;
    book.Id = 10203;
    // These replace the hooks that the installed features brought along, so the paths are simple
    // and known: id 10203 gives Hero/Body/10203, and face 02 gives Hero/Face/10203_02.
    HeroPictureHooks::GetBodyPath = [](const GameCore::HeroSystem::HeroBookSetting& b) {
        return "Hero/Body/" + std::to_string(b.Id);
    };
    HeroPictureHooks::GetFacePath = [](const GameCore::HeroSystem::HeroBookSetting& b, std::string_view face) {
        return "Hero/Face/" + std::to_string(b.Id) + "_" + std::string(face);
    };
    int placed = 0;
    HeroPictureHooks::SetHeroPicPosition = [&](const GameCore::HeroSystem::HeroBookSetting&, Engine::Image&,
                                               Engine::Image&) { ++placed; };
    const std::string body = "Hero/Body/10203", face = "Hero/Face/10203_02";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        placed = 0;
        m_Host.Releases.clear();
        if (c.PicturesExist) {
            // Registered just for the first case; in the second the same paths lead to no asset,
            // and both picture objects must stay hidden.
            Engine::AssetCatalogue::instance().registerAsset(
                body, std::make_shared<Engine::Sprite>("body", Engine::Vector2(300, 600)));
            Engine::AssetCatalogue::instance().registerAsset(
                face, std::make_shared<Engine::Sprite>("face", Engine::Vector2(120, 120)));
        }
        SettingWnd& wnd = Open(&book);
        m_Clock.frames(5);  // each picture's wait ends on a later frame
        // Both paths are noted even when the pictures are missing, and so both are released at
        // closing as well.
        EXPECT_EQ(wnd.ResourcePaths, (std::vector<std::string>{body, face}));
        EXPECT_EQ(ObjectAt(wnd, "Hero/Body").activeSelf(), c.PicturesExist);
        EXPECT_EQ(ObjectAt(wnd, "Hero/Face").activeSelf(), c.PicturesExist);
        EXPECT_EQ(At<Engine::Image>(wnd, "Hero/Body").spriteName(), c.PicturesExist ? "body" : "");
        // Placing happens once for the pair, not once per picture, and also when neither was
        // found.
        EXPECT_EQ(placed, 1);
        Tap(wnd, "Panel/CloseBtn");
        // The order counts: body, face, then the window's own asset.
        EXPECT_EQ(m_Host.Releases, (std::vector<std::string>{body, face, SettingWnd::Path}));
        EXPECT_EQ(m_Closes, 1);
        m_Closes = 0;
        // The catalogue is shared by the whole process, so pictures left in it would make the
        // second case find them and could reach other tests.
        Engine::AssetCatalogue::instance().remove(body);
        Engine::AssetCatalogue::instance().remove(face);
    }
}

// The composed client (the fixture installs every feature) shows the book's own pictures, the
// face with expression 02, each placed by the book's offsets.
TEST_F(SettingWndOnHubTest, InTheComposedClientTheFigureIsTheBooksPicturesAtItsOffsets) {
    GameCore::HeroSystem::HeroBookSetting book;
    book.Id = 10203;
    book.BodyX = 40.0f;
    book.BodyY = -25.0f;
    book.FaceX = 12.0f;
    book.FaceY = 80.0f;
    // The id names both the folder and the body's file, while the face's file is named by its
    // expression.
    const std::string body = GData::AssetBundlePath + "HeroPic/10203/10203.png";
    const std::string face = GData::AssetBundlePath + "HeroPic/10203/02.png";
    auto& assets = Engine::AssetCatalogue::instance();
    assets.registerAsset(body, std::make_shared<Engine::Sprite>("body", Engine::Vector2(300, 600)));
    assets.registerAsset(face, std::make_shared<Engine::Sprite>("face", Engine::Vector2(120, 120)));
    SettingWnd& wnd = Open(&book);
    m_Clock.frames(5);
    EXPECT_EQ(wnd.ResourcePaths, (std::vector<std::string>{body, face}));
    EXPECT_EQ(At<Engine::Image>(wnd, "Hero/Body").spriteName(), "body");
    EXPECT_EQ(At<Engine::Image>(wnd, "Hero/Face").spriteName(), "face");
    EXPECT_TRUE(ObjectAt(wnd, "Hero/Body").activeSelf());
    EXPECT_TRUE(ObjectAt(wnd, "Hero/Face").activeSelf());
    // The offsets are not taken over as they stand. The body's x changes sign, so (40, -25)
    // becomes (-40, -25); for the face it is y, so (12, 80) becomes (12, -80).
    EXPECT_EQ(ObjectAt(wnd, "Hero/Body").transform().localPosition(), (Engine::Vector3{-40.0f, -25.0f, 0.0f}));
    EXPECT_EQ(ObjectAt(wnd, "Hero/Face").transform().localPosition(), (Engine::Vector3{12.0f, -80.0f, 0.0f}));
    Tap(wnd, "Panel/CloseBtn");
    assets.remove(body);
    assets.remove(face);
}

}  // namespace
}  // namespace Velmo::Testing
