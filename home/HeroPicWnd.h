// The hero picture of the home menu: one of the player's heroes as a body and face sprite or as a
// skeletal animation, its name in a frame, a tutorial bubble, and the greeting, back-home and
// touch voices with their expressions. It chooses the hero (the main hero, or team 0 in slot
// order when the main hero is not pinned), keeps everything it loaded until the home window
// releases it, and is driven by the home window.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "home/HeroSkeleton.h"

class HeroPicWnd : public Velmo::Engine::Component {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    using EditPtr = std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditData>;

    // The tutorial's hero, the book that never rotates nor speaks, and the resting face.
    static constexpr uint32_t GuideHeroId = 1009902, SilentBookId = 10098;
    static constexpr const char* DefaultFace = "02";
    static constexpr float BubbleWidth = 318.0f, BubbleMinHeight = 152.0f, OneLineHeight = 80.0f, BubbleRoom = 75.0f;
    static constexpr float NameFrameHeight = 40.0f, NameFrameMinWidth = 138.0f, ShortNameWidth = 105.0f, NameRoom = 38.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::Animator> HeroAnimator{"HeroPicWnd.HeroAnimator"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroPart{"HeroPicWnd.HeroPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PicPart{"HeroPicWnd.PicPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"HeroPicWnd.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"HeroPicWnd.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SpineParent{"HeroPicWnd.SpineParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroDialogPart{"HeroPicWnd.HeroDialogPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroDialogBg{"HeroPicWnd.HeroDialogBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroDialogText{"HeroPicWnd.HeroDialogText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"HeroPicWnd.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> NameFrame{"HeroPicWnd.NameFrame"};

    HeroPtr Hero;
    int32_t RandomHeroIndex = -1;
    std::vector<EditPtr> RandomHeros;
    std::map<std::string, std::shared_ptr<Velmo::Engine::Sprite>> LoadSprites;
    std::map<std::string, std::shared_ptr<Velmo::Engine::AudioClip>> LoadVoices;
    std::map<std::string, std::shared_ptr<Velmo::Engine::Prefab>> LoadSpines;
    // The shown hero's animated figure, a copy the window makes from the hero's skeleton.
    Velmo::Engine::Ref<HeroSkeleton> SpineHero;

    // The shown hero's book row, looked up again each time so that reloaded game data never
    // leaves a stale row; none before the first hero was chosen.
    const GameCore::HeroSystem::HeroBookSetting* HeroBook() const;

    // Chooses the hero to show; draws nothing. A hero of the book already shown changes nothing.
    void SetHero();
    // Draws the chosen hero; the caller may wait for it.
    Velmo::Engine::Routine UpdateHeroPic();
    void ClickHero();
    void PlayHeroVoice(const GameCore::HeroSystem::VoiceSetting* voice);
    void PlayGreetVoice();
    void PlayBackToMainWndVoice();
    void StopHeroVoice();
    void HideHeroPic();
    void ShowHeroPic();
    // The bubble of a tutorial step; hidden for a step without words or without the overlay.
    void PlayGuideDialog(uint32_t guideId);
    // The text of a tutorial step's bubble; 0 for none.
    static uint32_t GuideDialogText(uint32_t guideId);
    void ReleaseResource();
    bool VoicePlaying() const { return m_Voice.isRunning(); }

private:
    // What a voice routine needs of its row, copied so that it outlives reloaded game data.
    struct VoiceLine {
        std::string File;
        std::string Face;
        uint32_t SpineFace = 0;
    };

    bool MayGreet() const;
    void SayText(const std::string& text);
    Velmo::Engine::Routine LoadBody();
    Velmo::Engine::Routine LoadFace(std::string face);
    Velmo::Engine::Routine LoadSpine();
    Velmo::Engine::Routine VoiceRoutine(VoiceLine line);
    void StartLoadFace(std::string face);
    void StopLoadBody();
    void StopLoadFace();
    void StopLoadSpine();
    void ClearSpine();
    // The sprite at `path`, from the cache or loaded (and cached when it exists); none when it
    // does not exist.
    Velmo::Engine::Routine LoadSprite(std::string path, std::shared_ptr<Velmo::Engine::Sprite>& sprite);
    Velmo::Engine::Routine LoadClip(std::string path, std::shared_ptr<Velmo::Engine::AudioClip>& clip);
    static float VoiceLength();

    uint32_t m_BookId = 0;
    Velmo::Engine::RoutineHandle m_Voice, m_LoadBody, m_LoadFace, m_LoadSpine;
};

// Builds the picture's parts under `part` and puts the picture on it.
HeroPicWnd& BuildHeroPicWnd(Velmo::Engine::SceneObject& part);
