// The animated scene between a successful draw reply and the reveal: the idle crystal, the load of
// everything the cards need, a voice by the best rank, the crystal's click and crack, two camera
// moves, one light line and one gem per card, the door of light, then the reveal. The draw-card
// window creates it under the world root and gives it three callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Animator.h"
#include "gacha/DrawCardShow.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "ui/Escape/EscapeLock.h"

// One instance can serve several draws. SetDate shows the idle crystal and Play starts a draw;
// ClickNextStep cuts it short, and the reveal ends it through Close or ClickAgainDrawCard. Set the
// three callbacks before the step that calls them; an empty one is skipped.
class DrawScreen : public Velmo::Engine::Component {
public:
    using Particle = Velmo::Engine::Ref<Velmo::Engine::ParticleSystem>;
    using Clip = std::shared_ptr<Velmo::Engine::AudioClip>;
    using RankType = GameCore::HeroSystem::RankType;

    // Where the camera stands at factor f of a move.
    struct CameraPose {
        Velmo::Engine::Vector3 Position;
        // Orthographic size of the camera: smaller values show less of the scene, so going from
        // 360 to 45 zooms in.
        float Size = 0.0f;
        // The x part of the local Euler angles; Pose sets the other two to 0.
        float RotationX = 0.0f;
    };
    static CameraPose FirstCameraPose(float f);
    static CameraPose SecondCameraPose(float f);
    // Height at which SetParticle and Gems place their copies, and at which the second camera move
    // ends.
    static constexpr float EffectY = -225.0f;

    Velmo::Engine::AssetRef<DrawCardShow> DrawCardShowPrefab{"DrawScreen.DrawCardShowPrefab"};
    // Templates to copy, never shown themselves by this class. An unset one leaves its effect out
    // without stopping the draw.
    Particle CrystalWaitPrefab, CrystalClickPrefab, R_CrystalBGPrefab, SR_CrystalBGPrefab, SSR_CrystalBGPrefab,
        CrystalCrackPrefab, CrystalButterflyPrefab, CrystalLine_R, CrystalLine_SR, CrystalLine_SSR, OneCrystalGem_R,
        OneCrystalGem_SR, OneCrystalGem_SSR, CrystalGem_R, CrystalGem_SR, CrystalGem_SSR, CrystalOpenDoorPrefab,
        CrystalOpenFinishPrefab, Recruit01, Recruit01bling;
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> OpenShowSound{"DrawScreen.OpenShowSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> DrawTenLineSound{"DrawScreen.DrawTenLineSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> CrystalRSound{"DrawScreen.CrystalRSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> CrystalSRSound{"DrawScreen.CrystalSRSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> CrystalSSRSound{"DrawScreen.CrystalSSRSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> CrystalLightSound{"DrawScreen.CrystalLightSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> OpenDoorSound{"DrawScreen.OpenDoorSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> DoorLightSound{"DrawScreen.DoorLightSound"};
    // PlayVoice picks one clip of the set at random; an empty set is silent.
    std::vector<Clip> RankRVoice, RankSRVoice, RankSSRVoice;
    Velmo::Engine::AssetRef<Velmo::Engine::Camera> DrawCamera{"DrawScreen.DrawCamera"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> DrawAnimator{"DrawScreen.DrawAnimator"};
    // Multiplies durations, so a larger value is slower: at 2 a wait of 0.6 seconds lasts 1.2.
    float Speed = 1.0f;
    // Length of the music fades in seconds, before Speed is applied.
    float BGMTime = 1.0f;

    // Called by CreateReveal, whether the sequence ran out or was cut short.
    std::function<void()> CloseNextStepAction;
    std::function<void()> CardShowBackAction;
    // Receives the request to repeat the draw, and is not called while Info is empty.
    std::function<void(std::shared_ptr<GameCore::HeroSystem::Protocols::C2M_DrawCard>)> AgainDrawCardAction;

    // Shared with the reveal, which gets the same pointer; replaced by a new object at each Play.
    std::shared_ptr<DrawCardShowInfo> Info;
    // One rank per card that has data, in card order.
    std::vector<RankType> Ranks;
    RankType DrawRank = RankType::N;
    // Set for a best rank of SSR; picks the "2" versions of the click animations.
    bool SpecialFlag = false;
    // Effects that DestroyParticles removes together. Some are also held in the fields below.
    std::vector<Particle> Particles;
    std::vector<Particle> CrystalGems;
    // Filled at run time: the card show made when the cards are revealed.
    Velmo::Engine::Ref<DrawCardShow> DrawCardShowObj;
    // Effects that later steps must reach one by one, to fade, test or destroy them.
    Particle CrystalWaitEffect, CrystalBGParticle, CrystalEffect, CrystalOpenDoor, CrystalOpenFinish, Recruit01Effect,
        Recruit01blingEffect;
    // Players started through Remember; entries may be null.
    std::vector<std::shared_ptr<SoundPlayer>> SoundPlayers;

    void SetDate();
    void Play(std::shared_ptr<const GameCore::HeroSystem::Protocols::M2C_DrawCard> data);
    Velmo::Engine::Routine NextStep();
    void ClickNextStep();
    void Close();
    void ClickAgainDrawCard();
    void Delete();
    Velmo::Engine::ParticleSystem* SetParticle(const Particle& prefab);
    Velmo::Engine::Routine ParticleFadeOut(Particle particle, float timeSpan, bool isDelete);
    void ReleaseResource();
    // False while resources load and during NextStep, because m_Sequence holds nothing but the
    // full sequence.
    bool SequenceRunning() const { return m_Sequence.isRunning(); }

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void onDestroy() override;

private:
    void LoadResourceEnd();
    void PlayVoice(const std::vector<Clip>& set);
    void Remember(const Clip& clip);
    void Animate(const std::string& state);
    void Pose(const CameraPose& pose);
    void DestroyParticle(Particle& particle);
    void DestroyParticles();
    void CreateReveal();
    void ShowOpenFinish();
    Velmo::Engine::Routine Sequence();
    Velmo::Engine::Routine FirstCameraMove();
    Velmo::Engine::Routine SecondCameraMove();
    Velmo::Engine::Routine Gems();
    Velmo::Engine::Routine DoorSound();

    Velmo::Engine::RoutineHandle m_Sequence;
    // Held by Play and released by CreateReveal, once the reveal has been activated.
    EscapeLock m_EscapeLock;
};

void BuildDrawScreen(Velmo::Engine::SceneObject& root);
