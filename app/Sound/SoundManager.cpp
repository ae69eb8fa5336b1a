/*
 * Plays music, effects and voice lines, and keeps the volume and mute of each of these channels in
 * one static state. Music and the main voice have one lasting player each, while effects and
 * secondary voices get a new player that goes into a list. A ready clip is played at once; a voice
 * named by file is first loaded by a routine, and both paths end in ChangeVolumeThenPlayClip,
 * which applies the channel's level. Setters update the state, the live players and the saved
 * preferences. The update step removes listed players that have finished, and Initialize must run
 * before music can play.
 */
#include "app/Sound/SoundManager.h"

#include <algorithm>

#include "app/Assets/AssetLoader.h"
#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Format.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

using Velmo::Engine::AudioClip;
using Velmo::Engine::AudioSource;
using Velmo::Loggers::Logger;
using Type = SoundPlayer::SoundType;

namespace {

// The defaults hold until Initialize reads the preferences, and both lasting players are null
// until then.
struct State {
    std::shared_ptr<SoundPlayer> BgmPlayer;
    std::shared_ptr<SoundPlayer> VoicePlayer;
    // Holds effects and secondary voices, never music; CheckDestroyPlayer removes entries once
    // they are done.
    std::vector<std::shared_ptr<SoundPlayer>> SoundPlayers;
    float BgmVolume = 0.4f;
    float SoundVolume = 0.4f;
    float VoiceVolume = 0.8f;
    bool BgmMute = false;
    bool SoundMute = false;
    bool VoiceMute = false;
};

// A function-local static is built on first use, so code that runs during static initialization
// can use it too.
State& S() {
    static State state;
    return state;
}

// Can be null when the platform provides no preferences, so callers test it; volumes then work but
// are not saved.
Velmo::Platform::IPreferences* Prefs() { return PlatformServices::Current().Preferences.get(); }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

std::string SoundLoadData::ToString() const {
    const auto flag = [](bool b) { return b ? "True" : "False"; };
    return "{ name = " + name + ", extension = " + extension + ", path = " + path + ", isLoop = " + flag(isLoop) +
           ", isMutiPack = " + flag(isMutiPack) + ", isLang = " + flag(isLang) + " }";
}

// ---- SoundPlayer --------------------------------------------------------------------------------

std::string SoundPlayer::TypeName(SoundType type) {
    switch (type) {
    case SoundType::BGM: return "BGM";
    case SoundType::SOUND: return "SOUND";
    case SoundType::VOICE: return "VOICE";
    }
    // Reached only by a value outside the enum, which is shown as its number.
    return std::to_string(static_cast<int>(type));
}

float SoundPlayer::Volume() const { return SoundSource ? SoundSource->volume() : 0.0f; }
std::shared_ptr<AudioClip> SoundPlayer::Clip() const { return SoundSource ? SoundSource->clip : nullptr; }
std::string SoundPlayer::ClipName() const { return Clip() ? Clip()->name() : std::string(); }
// Without a clip the answer is 5 rather than 0, so a wait timed by it still lasts a while.
float SoundPlayer::ClipLength() const { return Clip() ? Clip()->length() : 5.0f; }
bool SoundPlayer::IsPlaying() const { return SoundSource && SoundSource->isPlaying(); }
// A paused source counts as in use; otherwise the sweep in CheckDestroyPlayer would remove an
// effect before it could resume.
bool SoundPlayer::DontDestroy() const { return SoundSource && (SoundSource->isPlaying() || SoundSource->isPaused()); }

void SoundPlayer::SetVolume(float volume) {
    if (SoundSource) SoundSource->setVolume(volume);
}
void SoundPlayer::SetMute(bool mute) {
    if (SoundSource) SoundSource->mute = mute;
}
void SoundPlayer::Pause() {
    if (!SoundSource) return;
    SoundSource->pause();
    IsPause = true;
}
void SoundPlayer::UnPause() {
    if (!SoundSource) return;
    SoundSource->unPause();
    IsPause = false;
}
void SoundPlayer::Stop() {
    if (!SoundSource) return;
    SoundSource->stop();
    IsPause = false;
}

// Destroys the scene object that carries the source, not just the source. The player itself stays
// usable: with the pointer null its controls do nothing until a new source is created.
void SoundPlayer::DestroySound() {
    if (SoundSource) Velmo::Engine::destroy(&SoundSource->sceneObject());
    SoundSource = nullptr;
}

void SoundPlayer::CreateAudioSource() {
    Velmo::Engine::SceneObject* parent = GData::MainCanvas.get();
    // Without a main canvas the object goes to the root of the current scene. With no scene at all
    // SoundSource stays null, and the play call that follows does nothing.
    Velmo::Engine::Scene* scene = parent ? parent->scene() : Velmo::Engine::Scene::current();
    if (!scene) return;
    auto& object = scene->createObject("SoundPlayer(" + TypeName(type) + ")", parent);
    object.transform().setLocalPosition(Velmo::Engine::Vector3::zero());
    object.transform().setLocalScale(Velmo::Engine::Vector3::one());
    SoundSource = &object.addComponent<AudioSource>();
}

void SoundPlayer::NoLoadToPlay(std::shared_ptr<AudioClip> clip, bool isLoop, float pitch) {
    // An existing source is reused, so the new clip replaces the one it was playing.
    if (!SoundSource) CreateAudioSource();
    ChangeVolumeThenPlayClip(std::move(clip), isLoop, pitch);
}

void SoundPlayer::ChangeVolumeThenPlayClip(std::shared_ptr<AudioClip> clip, bool isLoop, float pitch) {
    if (!SoundSource) return;
    SoundSource->clip = std::move(clip);
    SoundSource->loop = isLoop;
    SoundSource->pitch = pitch;
    // Level and mute are set before play, so the clip does not start at the volume of a new source
    // or of an unfinished fade.
    ApplyVolume();
    SoundSource->play();
    if (SoundSource->clip) SoundManager::NotifyPlay(type, SoundSource->clip->name());
}

void SoundPlayer::ApplyVolume() {
    if (!SoundSource) return;
    switch (type) {
    case SoundType::BGM:
        SoundSource->setVolume(S().BgmVolume);
        SoundSource->mute = S().BgmMute;
        return;
    case SoundType::SOUND:
        SoundSource->setVolume(S().SoundVolume);
        SoundSource->mute = S().SoundMute;
        return;
    case SoundType::VOICE:
        SoundSource->setVolume(S().VoiceVolume);
        SoundSource->mute = S().VoiceMute;
        return;
    }
    // Each known type returns from its case, so only a value outside the enum gets here; its
    // source keeps the volume it had.
    Logger::Instance().Warning("{ UnknowSoundTypeForApplyVolume = " + std::to_string(static_cast<int>(type)) + " }");
}

void SoundPlayer::LoadSound(std::shared_ptr<SoundLoadData> data) {
    // The routine holds a shared pointer to this player and so keeps it alive while loading.
    // shared_from_this needs a player already owned by a shared_ptr, as make_shared gives. Without
    // a sound manager the request is dropped.
    if (SoundManager* sound = GData::Sound.get())
        sound->startRoutine(sound->LoadSoundAsync(shared_from_this(), std::move(data)));
}

// ---- SoundManager: volumes and mutes ------------------------------------------------------------

void SoundManager::Initialize() {
    State& s = S();
    // The current level is the fallback for a missing key. A level equal to the one in force makes
    // the setter return early, so a first run with no saved values writes nothing back.
    if (auto* prefs = Prefs()) {
        SetBgmVolume(prefs->GetFloat(PREF_BGM_VALUE, s.BgmVolume));
        SetSoundVolume(prefs->GetFloat(PREF_SE_VALUE, s.SoundVolume));
        SetVoiceVolume(prefs->GetFloat(PREF_VOICE_VALUE, s.VoiceVolume));
        // Only a stored 1 means muted; any other number counts as audible.
        SetBgmMute(prefs->GetInt(PREF_BGM_MUTE, 0) == 1);
        SetSoundMute(prefs->GetInt(PREF_SE_MUTE, 0) == 1);
        SetVoiceMute(prefs->GetInt(PREF_VOICE_MUTE, 0) == 1);
    }
    // Created after the levels are read; they have no source yet and pick up volume and mute
    // through ApplyVolume when they first play.
    s.BgmPlayer = std::make_shared<SoundPlayer>(Type::BGM);
    s.VoicePlayer = std::make_shared<SoundPlayer>(Type::VOICE);
}

// Back to 0.4, 0.4 and 0.8, unmuted and without players; the saved preferences are not touched.
void SoundManager::Reset() { S() = State(); }

float SoundManager::BgmVolume() { return S().BgmVolume; }
float SoundManager::SoundVolume() { return S().SoundVolume; }
float SoundManager::VoiceVolume() { return S().VoiceVolume; }
bool SoundManager::BgmMute() { return S().BgmMute; }
bool SoundManager::SoundMute() { return S().SoundMute; }
bool SoundManager::VoiceMute() { return S().VoiceMute; }

void SoundManager::SetBgmVolume(float value) {
    // Clamping comes before the comparison, so a request for 1.1 at full volume counts as
    // unchanged and skips the save.
    value = Clamp01(value);
    if (value == S().BgmVolume) return;
    S().BgmVolume = value;
    SetPlayerVolume(Type::BGM, PREF_BGM_VALUE, value);
}
void SoundManager::SetSoundVolume(float value) {
    value = Clamp01(value);
    if (value == S().SoundVolume) return;
    S().SoundVolume = value;
    SetPlayerVolume(Type::SOUND, PREF_SE_VALUE, value);
}
void SoundManager::SetVoiceVolume(float value) {
    value = Clamp01(value);
    if (value == S().VoiceVolume) return;
    S().VoiceVolume = value;
    SetPlayerVolume(Type::VOICE, PREF_VOICE_VALUE, value);
}
void SoundManager::SetBgmMute(bool value) {
    // Mute is kept apart from the level, so unmuting brings back the volume set before.
    if (value == S().BgmMute) return;
    S().BgmMute = value;
    SetPlayerMute(Type::BGM, PREF_BGM_MUTE, value);
}
void SoundManager::SetSoundMute(bool value) {
    if (value == S().SoundMute) return;
    S().SoundMute = value;
    SetPlayerMute(Type::SOUND, PREF_SE_MUTE, value);
}
void SoundManager::SetVoiceMute(bool value) {
    if (value == S().VoiceMute) return;
    S().VoiceMute = value;
    SetPlayerMute(Type::VOICE, PREF_VOICE_MUTE, value);
}

void SoundManager::SetPlayerVolume(Type type, const std::string& playerPrefKey, float volume) {
    State& s = S();
    if (type == Type::BGM && s.BgmPlayer) s.BgmPlayer->SetVolume(volume);
    if (type == Type::VOICE && s.VoicePlayer) s.VoicePlayer->SetVolume(volume);
    // Music exists only in BgmPlayer, so the list is skipped for it. Voice needs both places: the
    // main player above and the secondary ones here.
    if (type != Type::BGM)
        for (auto& player : s.SoundPlayers)
            if (player && player->type == type) player->SetVolume(volume);
    if (!playerPrefKey.empty())
        if (auto* prefs = Prefs()) {
            prefs->SetFloat(playerPrefKey, volume);
            // Saved at every change, so a control that repeats while held writes once for each
            // step that alters the level.
            prefs->Save();
        }
}

void SoundManager::SetPlayerMute(Type type, const std::string& playerPrefKey, bool mute) {
    State& s = S();
    if (type == Type::BGM && s.BgmPlayer) s.BgmPlayer->SetMute(mute);
    if (type == Type::VOICE && s.VoicePlayer) s.VoicePlayer->SetMute(mute);
    if (type != Type::BGM)
        for (auto& player : s.SoundPlayers)
            if (player && player->type == type) player->SetMute(mute);
    if (!playerPrefKey.empty())
        if (auto* prefs = Prefs()) {
            // Written as 1 or 0, the form Initialize compares with 1.
            prefs->SetInt(playerPrefKey, mute ? 1 : 0);
            prefs->Save();
        }
}

// The volume of the source itself, which differs from BgmVolume during and after a fade; 0 when
// there is no player or no source.
float SoundManager::RealBgmVolue() { return S().BgmPlayer ? S().BgmPlayer->Volume() : 0.0f; }

// This and VoicePlayer lend a pointer without ownership: null before Initialize, and invalid once
// Reset or a new Initialize replaces the player.
SoundPlayer* SoundManager::BgmPlayer() { return S().BgmPlayer.get(); }
SoundPlayer* SoundManager::VoicePlayer() { return S().VoicePlayer.get(); }
// A reference to the live list, which update shortens; do not keep iterators into it across
// frames.
const std::vector<std::shared_ptr<SoundPlayer>>& SoundManager::SoundPlayers() { return S().SoundPlayers; }

// ---- SoundManager: playing ----------------------------------------------------------------------

namespace {
SoundManager::PlayObserver& Observer() {
    static SoundManager::PlayObserver observer;
    return observer;
}
}  // namespace

// There is one observer: a new one replaces the old, and an empty one ends the notifications.
void SoundManager::SetPlayObserver(PlayObserver observer) { Observer() = std::move(observer); }

// Each clip started is logged by name, as each message sent is, so a run's log tells what was heard.
void SoundManager::NotifyPlay(SoundPlayer::SoundType type, const std::string& clipName) {
    Logger::Instance().Debug("Play {0} {1}", SoundPlayer::TypeName(type), clipName);
    if (Observer()) Observer()(clipName);
}

void SoundManager::PlayBgm(std::shared_ptr<AudioClip> clip, bool cancelWhenPlaying) {
    SoundPlayer* bgm = S().BgmPlayer.get();
    if (!clip || !bgm) return;
    // Tracks are compared by name, so another clip object of the same name does not restart the
    // music. The Clip test is needed because ClipName is empty without a clip and would match an
    // unnamed one.
    if (cancelWhenPlaying && bgm->ClipName() == clip->name() && bgm->Clip()) return;
    bgm->NoLoadToPlay(std::move(clip), true, 1.0f);
}

std::shared_ptr<SoundPlayer> SoundManager::PlaySound(std::shared_ptr<AudioClip> clip, bool isLoop, float pitch) {
    if (!clip) return nullptr;
    // A player for each call lets effects overlap. The caller may keep the result to stop or pause
    // it; after the sweep has removed its source those calls do nothing.
    auto player = std::make_shared<SoundPlayer>(Type::SOUND);
    S().SoundPlayers.push_back(player);
    player->NoLoadToPlay(std::move(clip), isLoop, pitch);
    return player;
}

void SoundManager::PlayVoice(const std::string& fileName, const std::string& path, bool isMutiPack) {
    PlayVoice(fileName, path, isMutiPack, true);
}

void SoundManager::PlayVoice(const std::string& fileName, const std::string& path, bool isMutiPack, bool isMain) {
    PlayVoice(fileName, "mp3", path, isMutiPack, isMain);
}

void SoundManager::PlayVoice(const std::string& fileName, const std::string& extension, const std::string& path,
                             bool isMutiPack, bool isMain) {
    if (fileName.empty() || path.empty()) return;
    auto data = std::make_shared<SoundLoadData>();
    data->name = fileName;
    data->extension = extension;
    data->path = path;
    data->isMutiPack = isMutiPack;
    // The main voice reuses its player, so a newer line takes over from the one loading or
    // playing. A secondary voice, or any voice before the main player exists, gets a listed player
    // of its own.
    if (isMain && S().VoicePlayer) {
        S().VoicePlayer->LoadSound(std::move(data));
        return;
    }
    auto player = std::make_shared<SoundPlayer>(Type::VOICE);
    S().SoundPlayers.push_back(player);
    player->LoadSound(std::move(data));
}

std::shared_ptr<SoundPlayer> SoundManager::PlayVoice(std::shared_ptr<AudioClip> clip, bool isLoop, bool isMain,
                                                     float pitch) {
    if (!clip) return nullptr;
    if (isMain) {
        // Unlike the overloads that load by file name, this one creates the main player when it is
        // missing.
        if (!S().VoicePlayer) S().VoicePlayer = std::make_shared<SoundPlayer>(Type::VOICE);
        S().VoicePlayer->NoLoadToPlay(std::move(clip), isLoop, pitch);
        return S().VoicePlayer;
    }
    auto player = std::make_shared<SoundPlayer>(Type::VOICE);
    S().SoundPlayers.push_back(player);
    player->NoLoadToPlay(std::move(clip), isLoop, pitch);
    return player;
}

void SoundManager::CloseVoice() {
    if (S().VoicePlayer) S().VoicePlayer->DestroySound();
}

bool SoundManager::VoiceLoading() const { return S().VoicePlayer && S().VoicePlayer->Loading; }

float SoundManager::VoiceClipLength() const { return S().VoicePlayer ? S().VoicePlayer->ClipLength() : 5.0f; }

std::shared_ptr<AudioClip> SoundManager::GetBgmClip() const { return S().BgmPlayer ? S().BgmPlayer->Clip() : nullptr; }

// Changes only the source: the stored level and the preference stay, which is how FadeInBGM still
// knows where to return after a fade-out.
void SoundManager::SetBgmVolumeDontSave(float volume) {
    if (S().BgmPlayer) S().BgmPlayer->SetVolume(Clamp01(volume));
}

void SoundManager::Pause(Type type) {
    if (type == Type::BGM && S().BgmPlayer) S().BgmPlayer->Pause();
    if (type == Type::VOICE && S().VoicePlayer) S().VoicePlayer->Pause();
    // Paused entries stay in the list, because DontDestroy holds for them, until UnPause or Stop.
    for (auto& player : S().SoundPlayers)
        if (player && player->type == type) player->Pause();
}

void SoundManager::UnPause(Type type) {
    if (type == Type::BGM && S().BgmPlayer) S().BgmPlayer->UnPause();
    if (type == Type::VOICE && S().VoicePlayer) S().VoicePlayer->UnPause();
    for (auto& player : S().SoundPlayers)
        if (player && player->type == type) player->UnPause();
}

// Starts from the stored level, not from what the source plays at that moment.
void SoundManager::FadeOutBGM(float showTime) { startRoutine(FadeBGM(BgmVolume(), 0.0f, showTime)); }

void SoundManager::FadeInBGM(float showTime) { startRoutine(FadeBGM(0.0f, BgmVolume(), showTime)); }

Velmo::Engine::Routine SoundManager::FadeBGM(float StartVolume, float EndVolume, float ShowTime) {
    // Nothing to do when the source is already at the target. Without a source the real volume
    // reads 0, so a fade-out ends at once.
    if (RealBgmVolue() == EndVolume) co_return;
    // Unscaled time keeps the fade moving while the game's time scale is slowed or zero.
    const double start = scene()->time().unscaledTime;
    while (true) {
        const float elapsed = static_cast<float>(scene()->time().unscaledTime - start);
        // Checked before the division below, so a ShowTime of 0 jumps straight to the end value,
        // and the last step lands on it exactly.
        if (elapsed >= ShowTime) {
            SetBgmVolumeDontSave(EndVolume);
            co_return;
        }
        const float t = elapsed / ShowTime;
        // Fading from 0.4 to 0 with a ShowTime of 2, an elapsed 0.5 gives t = 0.25 and a volume of
        // 0.3.
        SetBgmVolumeDontSave(StartVolume + (EndVolume - StartVolume) * t);
        co_await Velmo::Engine::NextFrame{};
    }
}

Velmo::Engine::Routine SoundManager::LoadSoundAsync(std::shared_ptr<SoundPlayer> player,
                                                    std::shared_ptr<SoundLoadData> data) {
    if (!data) co_return;
    player->Loading = true;
    // The data pointer marks the newest request: after the wait, a routine whose data is no longer
    // stored here gives up.
    player->Data = data;
    if (player->Data != data) co_return;
    // No separator is added between path and name, so the path must bring its own: "Voice/" and
    // "hello" with "mp3" give "Voice/hello.mp3".
    const std::string assetPath = Velmo::Text::Format("{0}{1}.{2}", data->path, data->name, data->extension);
    // A load that fails (a path the asset source refuses, a resource of another type) ends the
    // channel's loading like a missing clip, or the waits on VoiceLoading would never end.
    const auto failed = [&player, &assetPath](const std::exception& e) {
        Logger::Instance().Warning("{ LoadClipFailed = " + assetPath + ", Error = " + e.what() + " }");
        player->Loading = false;
    };
    // Declared outside the try block because the wait and GetAsset below still need the handle.
    decltype(AssetLoader::LoadAsync<AudioClip>(assetPath)) load;
    try {
        load = AssetLoader::LoadAsync<AudioClip>(assetPath);
    } catch (const std::exception& e) {
        failed(e);
        co_return;
    }
    while (!load->isDone()) co_await Velmo::Engine::NextFrame{};
    // A newer request for this channel took over while this one loaded.
    if (player->Data != data) co_return;
    std::shared_ptr<AudioClip> clip;
    try {
        clip = load->GetAsset();
    } catch (const std::exception& e) {
        failed(e);
        co_return;
    }
    if (!clip) {
        Logger::Instance().Warning("{ LoadClipNotFound = " + assetPath + " }");
        player->Loading = false;
        co_return;
    }
    // The old source goes only once the new clip is in hand, so a failed load leaves the current
    // sound playing.
    player->DestroySound();
    player->CreateAudioSource();
    player->ChangeVolumeThenPlayClip(std::move(clip), data->isLoop, 1.0f);
    // Cleared last. A request that was overtaken returns earlier without touching the flag, since
    // it then belongs to the newer load.
    player->Loading = false;
}

void SoundManager::update() { CheckDestroyPlayer(); }

void SoundManager::CheckDestroyPlayer() {
    auto& players = S().SoundPlayers;
    // Walks backwards so that an erase shifts only entries already visited: with three players the
    // order is 2, 1, 0. Testing before the decrement keeps the unsigned index from wrapping into
    // the loop on an empty list.
    for (size_t i = players.size(); i-- > 0;) {
        auto& player = players[i];
        if (!player) {
            players.erase(players.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A player that is still loading may have no source yet and would look finished without
        // the first test.
        if (player->Loading || player->DontDestroy()) continue;
        // Callers may still hold the player, so erasing the entry alone could leave its scene
        // object behind.
        player->DestroySound();
        players.erase(players.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
