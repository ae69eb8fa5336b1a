// The client's sound service: one music channel, one main voice channel and short-lived channels
// for effects and extra voices. Three volumes and three mutes live in the preferences store and
// are applied to every channel when a clip starts and whenever they change. The state is static,
// shared by the whole app; the component on the root object runs the per-frame sweep and fades.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

struct SoundLoadData {
    std::string name;
    std::string extension;
    std::string path;
    bool isLoop = false;
    bool isMutiPack = false;
    bool isLang = false;
    std::string ToString() const;
};

class SoundPlayer : public std::enable_shared_from_this<SoundPlayer> {
public:
    enum class SoundType : uint8_t { BGM = 1, SOUND = 2, VOICE = 3 };

    explicit SoundPlayer(SoundType type) : type(type) {}
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool Loading = false;
    std::shared_ptr<SoundLoadData> Data;
    SoundType type;
    // Made when the player plays.
    Velmo::Engine::Ref<Velmo::Engine::AudioSource> SoundSource;
    bool IsPause = false;

    float Volume() const;
    std::shared_ptr<Velmo::Engine::AudioClip> Clip() const;
    std::string ClipName() const;
    float ClipLength() const;
    bool IsPlaying() const;
    bool DontDestroy() const;

    void SetVolume(float volume);
    void SetMute(bool mute);
    void Pause();
    void UnPause();
    void Stop();
    void DestroySound();
    void NoLoadToPlay(std::shared_ptr<Velmo::Engine::AudioClip> clip, bool isLoop, float pitch);
    void LoadSound(std::shared_ptr<SoundLoadData> data);
    void ChangeVolumeThenPlayClip(std::shared_ptr<Velmo::Engine::AudioClip> clip, bool isLoop, float pitch);
    void ApplyVolume();
    void CreateAudioSource();

    static std::string TypeName(SoundType type);
};

class SoundManager : public Velmo::Engine::Component {
public:
    static inline const std::string VOICE_PATH = "Voice/";
    static inline const std::string DIALOG_SOUND_PATH = "DialogSound/";
    static inline const std::string BGM_PATH = "BGM/";
    static inline const std::string PREF_BGM_VALUE = "QZ5_BGM_Value";
    static inline const std::string PREF_SE_VALUE = "QZ5_SE_Value";
    static inline const std::string PREF_VOICE_VALUE = "QZ5_Voice_Value";
    static inline const std::string PREF_BGM_MUTE = "QZ5_BGM_Mute";
    static inline const std::string PREF_SE_MUTE = "QZ5_SE_Mute";
    static inline const std::string PREF_VOICE_MUTE = "QZ5_Voice_Mute";

    static void Initialize();
    // Back to the state before Initialize (tests and tools).
    static void Reset();

    static float BgmVolume();
    static void SetBgmVolume(float value);
    static float SoundVolume();
    static void SetSoundVolume(float value);
    static float VoiceVolume();
    static void SetVoiceVolume(float value);
    static bool BgmMute();
    static void SetBgmMute(bool value);
    static bool SoundMute();
    static void SetSoundMute(bool value);
    static bool VoiceMute();
    static void SetVoiceMute(bool value);
    static void SetPlayerVolume(SoundPlayer::SoundType type, const std::string& playerPrefKey, float volume);
    static void SetPlayerMute(SoundPlayer::SoundType type, const std::string& playerPrefKey, bool mute);
    static float RealBgmVolue();

    static SoundPlayer* BgmPlayer();
    static SoundPlayer* VoicePlayer();
    // Hears the name of every clip a player starts (a play script listens for sounds by name).
    using PlayObserver = std::function<void(const std::string& clipName)>;
    static void SetPlayObserver(PlayObserver observer);
    static void NotifyPlay(SoundPlayer::SoundType type, const std::string& clipName);
    static const std::vector<std::shared_ptr<SoundPlayer>>& SoundPlayers();

    void PlayBgm(std::shared_ptr<Velmo::Engine::AudioClip> clip, bool cancelWhenPlaying);
    std::shared_ptr<SoundPlayer> PlaySound(std::shared_ptr<Velmo::Engine::AudioClip> clip, bool isLoop, float pitch);
    void PlayVoice(const std::string& fileName, const std::string& path, bool isMutiPack);
    void PlayVoice(const std::string& fileName, const std::string& path, bool isMutiPack, bool isMain);
    void PlayVoice(const std::string& fileName, const std::string& extension, const std::string& path, bool isMutiPack,
                   bool isMain);
    std::shared_ptr<SoundPlayer> PlayVoice(std::shared_ptr<Velmo::Engine::AudioClip> clip, bool isLoop, bool isMain,
                                           float pitch);
    void CloseVoice();
    bool VoiceLoading() const;
    float VoiceClipLength() const;
    std::shared_ptr<Velmo::Engine::AudioClip> GetBgmClip() const;
    void SetBgmVolumeDontSave(float volume);
    void Pause(SoundPlayer::SoundType type);
    void UnPause(SoundPlayer::SoundType type);
    void FadeOutBGM(float showTime);
    void FadeInBGM(float showTime);
    Velmo::Engine::Routine FadeBGM(float StartVolume, float EndVolume, float ShowTime);

    // Loads the data's clip through the asset loader and plays it on the channel.
    Velmo::Engine::Routine LoadSoundAsync(std::shared_ptr<SoundPlayer> player, std::shared_ptr<SoundLoadData> data);

protected:
    void update() override;

private:
    void CheckDestroyPlayer();
};
