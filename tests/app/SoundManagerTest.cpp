// Sound: stored volumes and mutes, what the channels play, pauses, the sweep and the fades.
#include "app/Sound/SoundManager.h"

#include <gtest/gtest.h>

#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "engine/ScriptedClock.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/support/LogCapture.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using Engine::AudioClip;
using Type = SoundPlayer::SoundType;

// SoundManager's volumes, mutes and players are reached through static calls, so the fixture
// resets them on the way in and out; otherwise one test's levels would leak into the next. Of the
// four services only the preferences are supplied, and m_Prefs stays at hand so that a test can
// look behind the manager at what was stored.
class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() {
        GData::Reset();
        SoundManager::Reset();
        m_Prefs = std::make_shared<Platform::MemoryPreferences>();
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        m_Sound = &m_Scene.createObject("Root").addComponent<SoundManager>();
        GData::Sound = m_Sound;
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
    }
    ~SoundManagerTest() override {
        // This body runs before the members are destroyed, so the globals are reset while the
        // scene that owns m_Sound and the main canvas still exists.
        UIHost::Install(nullptr);
        SoundManager::Reset();
        PlatformServices::Install({});
        GData::Reset();
    }

    std::shared_ptr<Platform::MemoryPreferences> m_Prefs;
    Engine::Scene m_Scene;
    // The clock is built on m_Scene, so it must stay declared after it.
    Engine::ScriptedClock m_Clock{m_Scene};
    SoundManager* m_Sound = nullptr;
};

TEST_F(SoundManagerTest, DefaultsWriteNothingAndStoredValuesAreReadAndClamped) {
    SoundManager::Initialize();
    EXPECT_FLOAT_EQ(SoundManager::BgmVolume(), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::VoiceVolume(), 0.8f);
    EXPECT_FALSE(SoundManager::BgmMute() || SoundManager::SoundMute() || SoundManager::VoiceMute());
    // Using a default must not store it: a key that exists here would mean Initialize or a getter
    // had written.
    for (const std::string& key :
         {SoundManager::PREF_BGM_VALUE, SoundManager::PREF_SE_VALUE, SoundManager::PREF_VOICE_VALUE,
          SoundManager::PREF_BGM_MUTE, SoundManager::PREF_SE_MUTE, SoundManager::PREF_VOICE_MUTE})
        EXPECT_FALSE(m_Prefs->HasKey(key)) << key;

    // 1.5 is over the top of the range, so both the live level and the stored one must come out as
    // 1.0.
    SoundManager::SetBgmVolume(1.5f);
    EXPECT_FLOAT_EQ(SoundManager::BgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(m_Prefs->GetFloat("QZ5_BGM_Value"), 1.0f);
    // Saved() shows just what was committed. A setter that stored the value without committing it
    // would pass the line above and fail here.
    EXPECT_FLOAT_EQ(m_Prefs->Saved().GetFloat("QZ5_BGM_Value", 0.0f), 1.0f) << "committed";
    // The current value again writes nothing (the marker stays).
    m_Prefs->SetFloat("QZ5_BGM_Value", 0.9f);
    SoundManager::SetBgmVolume(1.0f);
    EXPECT_FLOAT_EQ(m_Prefs->GetFloat("QZ5_BGM_Value"), 0.9f);
    // Takes the 0.9 marker away again, since the second Initialize below has to find 1.0.
    m_Prefs->SetFloat("QZ5_BGM_Value", 1.0f);
    SoundManager::SetVoiceMute(true);
    EXPECT_EQ(m_Prefs->GetInt("QZ5_Voice_Mute"), 1);

    // A new run reads what the last one stored.
    SoundManager::Reset();
    // Written straight to the store between Reset and Initialize, so 0.25 can reach the manager
    // only by being read back.
    m_Prefs->SetFloat("QZ5_SE_Value", 0.25f);
    SoundManager::Initialize();
    EXPECT_FLOAT_EQ(SoundManager::BgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0.25f);
    EXPECT_TRUE(SoundManager::VoiceMute());
}

TEST_F(SoundManagerTest, ChannelsPlayWithTheStoredLevelsAndTheSweepRemovesFinishedEffects) {
    SoundManager::Initialize();
    auto title = std::make_shared<AudioClip>("title", 60.0f);
    m_Sound->PlayBgm(title, true);
    auto* bgm = SoundManager::BgmPlayer();
    ASSERT_TRUE(bgm->SoundSource);
    EXPECT_EQ(bgm->SoundSource->playCount(), 1);
    EXPECT_TRUE(bgm->SoundSource->loop);
    EXPECT_FLOAT_EQ(bgm->Volume(), 0.4f);
    // A second clip object with the same name and loop flag leaves the music running: the count
    // stays at 1, so clips are not compared by pointer. Asking for the same title without the loop
    // does restart it, and the count goes to 2.
    m_Sound->PlayBgm(std::make_shared<AudioClip>("title", 60.0f), true);
    EXPECT_EQ(bgm->SoundSource->playCount(), 1);
    m_Sound->PlayBgm(title, false);
    EXPECT_EQ(bgm->SoundSource->playCount(), 2);

    // Both effects last 0.1 s and differ in the loop flag alone, so half a second is enough to
    // tell a finished effect from one that goes on.
    auto click = m_Sound->PlaySound(std::make_shared<AudioClip>("click", 0.1f), false, 1.0f);
    auto loop = m_Sound->PlaySound(std::make_shared<AudioClip>("wind", 0.1f), true, 1.0f);
    SoundManager::SetSoundMute(true);
    EXPECT_TRUE(click->SoundSource->mute);
    EXPECT_FALSE(bgm->SoundSource->mute);
    m_Sound->Pause(Type::SOUND);
    EXPECT_TRUE(bgm->IsPlaying());
    // Five times the length of the click: if the sweep took a paused channel for a finished one,
    // only the loop would be left here.
    m_Clock.advance(0.5f);
    EXPECT_EQ(SoundManager::SoundPlayers().size(), 2u);  // paused channels stay
    m_Sound->UnPause(Type::SOUND);
    m_Clock.advance(0.5f);
    ASSERT_EQ(SoundManager::SoundPlayers().size(), 1u);
    EXPECT_EQ(SoundManager::SoundPlayers()[0], loop);
    // The swept player can still be reached through the test's handle, but its source is gone, so
    // a holder has to check SoundSource before using it.
    EXPECT_FALSE(click->SoundSource);
    EXPECT_EQ(m_Sound->PlaySound(nullptr, false, 1.0f), nullptr);
}

TEST_F(SoundManagerTest, TheKitPlaysEffectsAndReadsTheEffectSettingsThroughTheHub) {
    SoundManager::Initialize();
    GData::InstallUIHost();
    UIHost& host = *UIHost::Current();
    struct Case {
        bool mute;
        float volume;
        bool loop;
        float pitch;
    };
    // The two cases differ in every field, so a host that returned a fixed or stale value would
    // fail one of them.
    for (const Case& c : {Case{true, 0.7f, true, 1.0f}, Case{false, 0.2f, false, 1.5f}}) {
        SoundManager::SetSoundMute(c.mute);
        SoundManager::SetSoundVolume(c.volume);
        EXPECT_EQ(host.SoundMute(), c.mute);
        EXPECT_FLOAT_EQ(host.SoundVolume(), c.volume);
        auto clip = std::make_shared<AudioClip>("click", 0.1f);
        host.PlaySound(clip, c.loop, c.pitch);
        ASSERT_FALSE(SoundManager::SoundPlayers().empty());
        const auto& source = SoundManager::SoundPlayers().back()->SoundSource;
        ASSERT_TRUE(source);
        EXPECT_EQ(source->clip, clip);
        EXPECT_EQ(source->loop, c.loop);
        EXPECT_FLOAT_EQ(source->pitch, c.pitch);
        EXPECT_EQ(source->mute, c.mute);
        EXPECT_EQ(source->playCount(), 1);
    }
    // No time passes in this test, so the sweep has had no chance to remove the one-shot effect
    // and both players are still listed.
    EXPECT_EQ(SoundManager::SoundPlayers().size(), 2u);
}

TEST_F(SoundManagerTest, FadesChangeTheMusicLevelButNotTheStoredVolume) {
    SoundManager::Initialize();
    m_Sound->PlayBgm(std::make_shared<AudioClip>("title", 60.0f), true);
    m_Sound->FadeOutBGM(1.0f);
    // With frames of 0.25 s, two frames stand at 0.5 s, halfway through the one-second fade, and
    // four more reach 1.5 s, well past its end.
    m_Clock.setFrameDelta(0.25f);
    m_Clock.frames(2);
    EXPECT_GT(SoundManager::RealBgmVolue(), 0.0f);
    EXPECT_LT(SoundManager::RealBgmVolue(), 0.4f);
    m_Clock.frames(4);
    EXPECT_FLOAT_EQ(SoundManager::RealBgmVolue(), 0.0f);
    EXPECT_FLOAT_EQ(SoundManager::BgmVolume(), 0.4f);
    m_Sound->PlayBgm(std::make_shared<AudioClip>("battle", 60.0f), true);
    // New music starts at the stored 0.4 although the last fade left the level at 0, so a fade
    // does not silence the next track.
    EXPECT_FLOAT_EQ(SoundManager::RealBgmVolue(), 0.4f);
}

TEST_F(SoundManagerTest, VoiceRequestsWithoutANameOrPathDoNothing) {
    SoundManager::Initialize();
    m_Sound->PlayVoice("", "Assets/Bundles/Voice/", false);
    m_Sound->PlayVoice("v1", "", false);
    EXPECT_FALSE(m_Sound->VoiceLoading());
    // With no voice clip loaded the length reads as 5 seconds, not 0.
    EXPECT_FLOAT_EQ(m_Sound->VoiceClipLength(), 5.0f);
    const SoundLoadData data{"a", "mp3", "p/", true, false, false};
    EXPECT_EQ(data.ToString(),
              "{ name = a, extension = mp3, path = p/, isLoop = True, isMutiPack = False, isLang = False }");
}

// A voice whose load fails as it starts (the asset loader refuses the path) ends its loading with
// a line naming the asset, so a window waiting on VoiceLoading goes on; an extra voice channel
// that failed is swept.
TEST_F(SoundManagerTest, AVoiceWhoseLoadFailsEndsItsLoading) {
    SoundManager::Initialize();
    struct Case {
        const char* name;
        bool withOptions;
    };
    const Case cases[] = {{"no server options", false}, {"assets from the asset database", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& root = m_Scene.createObject("Options");
        if (c.withOptions) root.addComponent<ServerOption>().AssetLoaderSource = AssetSource::AssetDatabase;
        m_Clock.frames(1);
        // A fresh capture for each case, so lines logged by the first case cannot satisfy the
        // checks of the second.
        LogCapture log;
        // The short overload is given no extension, yet the log must name v1.mp3, so mp3 is its
        // default. The longer overload on the next line names the extension itself.
        m_Sound->PlayVoice("v1", "Assets/Bundles/Voice/", false);
        m_Sound->PlayVoice("v2", "mp3", "Assets/Bundles/Voice/", false, false);
        m_Clock.frames(2);
        EXPECT_FALSE(m_Sound->VoiceLoading());
        EXPECT_FLOAT_EQ(m_Sound->VoiceClipLength(), 5.0f);
        EXPECT_TRUE(SoundManager::SoundPlayers().empty());
        EXPECT_TRUE(log.Contains("{ LoadClipFailed = Assets/Bundles/Voice/v1.mp3, Error = "));
        EXPECT_TRUE(log.Contains("{ LoadClipFailed = Assets/Bundles/Voice/v2.mp3, Error = "));
        // The options object goes before the next case makes its own, and the frame that follows
        // lets the destruction take effect.
        Engine::destroy(&root);
        m_Clock.frames(1);
    }
}

}  // namespace
}  // namespace Velmo::Testing
