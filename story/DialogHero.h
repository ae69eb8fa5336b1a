// One portrait slot of the story stage: a hero's body with a face over it, turned, tinted and
// greyed as the row says; it enters and leaves with fades and moves, shakes, trembles and shows
// short emotes beside the face. Its pictures come from the story's asset set.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/AssetRef.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "gamecore/DialogSetting.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

class DialogLoadInfo;

// A rectangular clip over a portrait; its enabled flag is the switch.
class RectClipMask final : public Velmo::Engine::Component {};

class DialogHero : public Velmo::Engine::Component {
public:
    static constexpr size_t FacialCount = 24;  // FacialType NONE .. ATTENTION

    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> HeroTweenP{"DialogHero.HeroTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> HeroTweenA{"DialogHero.HeroTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> HeroCanvasGroup{"DialogHero.HeroCanvasGroup"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> HeroFaceCanvasGroup{"DialogHero.HeroFaceCanvasGroup"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RorationPart{"DialogHero.RorationPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"DialogHero.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"DialogHero.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FacePart{"DialogHero.FacePart"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> FaceTweenA{"DialogHero.FaceTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> FaceCanvasGroup{"DialogHero.FaceCanvasGroup"};
    Velmo::Engine::AssetRef<RectClipMask> HeroRectMask{"DialogHero.HeroRectMask"};
    // By FacialType: the emote's animation template (none for NONE and TREMBLE) and its clip
    // (TREMBLE's is the tremble sound).
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> FaceAnis =
        std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>>(FacialCount);
    // Each clip is set by the asset (NONE has none), and a read of one it left out is reported.
    std::array<Velmo::Engine::AssetField<Velmo::Engine::AudioClip>, FacialCount> FaceSounds =
        []<size_t... I>(std::index_sequence<I...>) {
        using Velmo::Engine::AssetNeed;
        return std::array{Velmo::Engine::AssetField<Velmo::Engine::AudioClip>(
            "DialogHero.FaceSounds", I == 0 ? AssetNeed::Optional : AssetNeed::Required)...};
    }
    (std::make_index_sequence<FacialCount>{});

    Velmo::Engine::Color HeroGrey{0.5f, 0.5f, 0.5f, 1.0f};
    GameCore::HeroMaterial Material = GameCore::HeroMaterial::NONE;
    GameCore::HeroFacing HeroFacing = GameCore::HeroFacing::NONE;
    Velmo::Engine::Vector3 HeroPosition;
    uint32_t HeroGroup = 0;
    std::string HeroFaceId;
    std::map<uint32_t, GameCore::HeroDebut> DebutRecords;
    Velmo::Engine::RoutineHandle DebutRoutine;
    Velmo::Engine::RoutineHandle ExitRoutine;
    Velmo::Engine::RoutineHandle FaceRoutine;
    Velmo::Engine::RoutineHandle ShockRoutine;
    Velmo::Engine::RoutineHandle TrembleRoutine;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_FaceAnimator;
    std::shared_ptr<SoundPlayer> HeroFaceSoundPlayer;
    bool StopDebut = false;
    const DialogLoadInfo* m_DialogLoadInfo = nullptr;

    void Initialize(const DialogLoadInfo* dialogLoadInfo);
    void SetData(uint32_t heroGroup, const std::string& faceId, GameCore::HeroMaterial material,
                 GameCore::HeroFacing herofacing, Velmo::Engine::Vector3 pos);
    void SetHeroTalk();
    void SetHeroUnTalk();
    void HeroAlpha(bool isNone);
    void SetDebutPosition(GameCore::HeroDebut debut, uint32_t dialogId);
    void SetDebut(uint32_t dialogId, GameCore::HeroDebut debut, float alphatime, float moveTime,
                  GameCore::FacialType faceType, GameCore::FacialPos facialPos, float posX, float posY, bool sameDebut,
                  std::shared_ptr<Velmo::Engine::AudioClip> debutClip, GameCore::Solution facialSoundClose);
    void SetExit(GameCore::HeroExit exit, float alphaTime, float moveTime,
                 std::shared_ptr<Velmo::Engine::AudioClip> exitClip);
    void SetHeroShock(GameCore::HeroShock type);
    void SetFace(GameCore::FacialType faceType, GameCore::FacialPos facialPos, float posX, float posY,
                 GameCore::Solution facialSoundClose);
    void FinishFace();

    // The full opacity of the portrait under its material.
    float MaterialAlpha() const;
    float Alpha() const { return HeroCanvasGroup ? HeroCanvasGroup->alpha() : 0.0f; }
    Velmo::Engine::Vector3 Position() const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void SetAlpha(float alpha);
    void Place(Velmo::Engine::Vector3 position);
    void ApplyMaterial();
    void ApplyFacing();
    void SetColours(Velmo::Engine::Color colour);
    void ShowPictures();
    void ShowFace();

    Velmo::Engine::Routine Debut(uint32_t dialogId, GameCore::HeroDebut debut, float alphatime, float moveTime,
                                 GameCore::FacialType faceType, GameCore::FacialPos facialPos, float posX, float posY,
                                 bool sameDebut, std::shared_ptr<Velmo::Engine::AudioClip> debutClip,
                                 GameCore::Solution facialSoundClose);
    Velmo::Engine::Routine Exit(GameCore::HeroExit exit, float alphaTime, float moveTime,
                                std::shared_ptr<Velmo::Engine::AudioClip> exitClip);
    Velmo::Engine::Routine Face(GameCore::FacialType faceType, GameCore::FacialPos facialPos, float posX, float posY,
                                GameCore::Solution facialSoundClose);
    Velmo::Engine::Routine Tremble();
    Velmo::Engine::Routine EndFace();
};

// The portrait template: a moving part "Hero" (position and alpha tweens, its opacity group and
// the clip mask) holding the turned part with body and face, and the emote anchor beside it.
void BuildDialogHero(Velmo::Engine::SceneObject& root);
