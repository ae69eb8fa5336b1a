// What the story window does on stage for one row: the transition on the way from the ending
// row to the next with the background switch, the placement and pan of a background larger
// than the screen, the row's scene-in (sound, cover, mask, mood, particles, flash or the hero's
// first-debut card, the window shake, the three-panel entrance), the portraits' entrance and the
// end-of-row exits. It sits on the story window's object, works on the window's layers, rows
// and busy flags, and is driven through the window's staging (DialogRowStaging).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Sound/SoundManager.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "gamecore/DialogSetting.h"
#include "story/DialogHero.h"
#include "story/DialogHeroFirstDebut.h"
#include "story/DialogItem.h"
#include "story/DialogSceneEffects.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

class DialogScreen;
class DialogWnd;

class DialogStage : public Velmo::Engine::Component {
public:
    static constexpr int HeroHierarchyIndex = 3;
    static constexpr int CustomHeroHierarchyIndex = 4;
    static constexpr size_t ParticleKinds = 34;  // SceneParticle NONE .. GREEN_BADGE_ABSORB_BLACKFOG
    static constexpr std::string_view MemoriesA_Profile = "MemoriesA_Profile";
    static constexpr std::string_view MemoriesB_Profile = "MemoriesB_Profile";
    static constexpr std::string_view DynamicBlur_Profile = "DynamicBlur_Profile";

    // The stage's parts of the window asset (the layers, slot parents and busy flags are the
    // window's own).
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SpotRunningParticle{"DialogStage.SpotRunningParticle"};
    // By SceneParticle; none for NONE and CONTINUE_PARTICLE_REVERT.
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> ParticleTemplates =
        std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>>(ParticleKinds);
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MemoriesAObj{"DialogStage.MemoriesAObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MemoriesBObj{"DialogStage.MemoriesBObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DreamParticle{"DialogStage.DreamParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MemoriesAParticle{"DialogStage.MemoriesAParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HappinessParticle{"DialogStage.HappinessParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FantasyParticle{"DialogStage.FantasyParticle"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> LiKeDebutLeftTweenP{"DialogStage.LiKeDebutLeftTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> LiKeDebutCenterTweenP{"DialogStage.LiKeDebutCenterTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> LiKeDebutRightTweenP{"DialogStage.LiKeDebutRightTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> LiKeDebutLeftTweenA{"DialogStage.LiKeDebutLeftTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> LiKeDebutCenterTweenA{"DialogStage.LiKeDebutCenterTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> LiKeDebutRightTweenA{"DialogStage.LiKeDebutRightTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> LiKeDebutLeftCanvasGroup{
        "DialogStage.LiKeDebutLeftCanvasGroup"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> LiKeDebutCenterCanvasGroup{
        "DialogStage.LiKeDebutCenterCanvasGroup"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> LiKeDebutRightCanvasGroup{
        "DialogStage.LiKeDebutRightCanvasGroup"};
    Velmo::Engine::AssetRef<DialogHero> DialogHeroTemplate{"DialogStage.DialogHeroTemplate"};
    Velmo::Engine::AssetRef<DialogItem> DialogItemTemplate{"DialogStage.DialogItemTemplate"};
    Velmo::Engine::AssetRef<DialogHeroFirstDebut> DialogHeroFirstDebutTemplate{
        "DialogStage.DialogHeroFirstDebutTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DialogheroFirstDebutPart{
        "DialogStage.DialogheroFirstDebutPart"};

    // The window it stages, set when the staging initializes; the eight slots (left, right,
    // centre, free 1 to 5) and the prop it makes then.
    Velmo::Engine::AssetRef<DialogWnd> Wnd{"DialogStage.Wnd"};
    std::array<Velmo::Engine::Ref<DialogHero>, 8> Heroes;
    Velmo::Engine::Ref<DialogItem> m_DialogItem;

    std::map<uint32_t, GameCore::HeroDebut> DebutRecords;
    // The slot parts the last speaker was raised in; none before the first.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> LastHeroMoveHierarchy;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> LastCustomHeroMoveHierarchy;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_DreamParticle;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_MemoriesAParticle;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_HappinessParticle;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_FantasyParticle;
    Velmo::Engine::Ref<DialogHeroFirstDebut> m_FirstDebut;

    // Creates the slots under the window's slot parents and the prop under its prop parent, each
    // initialized with the window's asset set.
    void Initialize(DialogWnd& wnd);
    // Stops what lasts across rows: the window shake and the mood particles.
    void Close();

    // Transitions and backgrounds.
    Velmo::Engine::Routine StartTransitions(const GameCore::DialogSetting* nextDialog);
    Velmo::Engine::Routine SetBGAlign(Velmo::Engine::Image& layer, const GameCore::DialogSetting& row);
    Velmo::Engine::Routine StartSceneMirror(float sceneInTime);
    // Scene-in; `afterFirstDebut` is the run again once the first-debut card has closed, which
    // does not show the card a second time.
    Velmo::Engine::Routine StartSceneIn(bool afterFirstDebut = false);
    void CloseFirstDebut();
    // Entrance and exit.
    Velmo::Engine::Routine StartHeroDebut();
    void SetHeroDebut(const GameCore::DialogSetting& dialog, bool needSetHierarchy, GameCore::HeroMaterial material);
    void SetHeroShock();
    Velmo::Engine::Routine EndDialog();
    void SetHeroExit(const GameCore::DialogSetting& aDialog, float alphaTime, float moveTime);

    // The slot a position names; none for NONE.
    DialogHero* SlotOf(GameCore::HeroPos pos) const;
    // Hides the three-panel area when it is open.
    void CloseLiKeDebut();
    // Places the row's background picture on the layer (native size, shown, aligned) when the row
    // names one; the row's music plays then.
    void PlaceBackground(const Velmo::Engine::Ref<Velmo::Engine::Image>& layer, const GameCore::DialogSetting& row);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    struct Times {
        float alpha = 0.0f;
        float move = 0.0f;
        float wait = 0.0f;
    };
    static Times DebutTimes(const GameCore::DialogSetting& row);
    static Times ExitTimes(const GameCore::DialogSetting& row);
    static float SceneOutWait(GameCore::SceneOut type);
    static bool SameBackground(const GameCore::DialogSetting& a, const GameCore::DialogSetting& b);

    DialogWnd& W() const { return *Wnd; }
    DialogScreen* Screen() const;
    DialogSceneEffects* Effects() const;
    void PlayOnce(const std::string& sound);
    std::shared_ptr<Velmo::Engine::AudioClip> Clip(const Velmo::String& sound) const;
    void FrameAlpha(bool isOut, float seconds);
    Velmo::Engine::SceneObject* Spawn(const Velmo::Engine::Ref<Velmo::Engine::SceneObject>& source,
                                      Velmo::Engine::SceneObject* parent);
    void ReplaceMood(Velmo::Engine::Ref<Velmo::Engine::SceneObject>& live,
                     const Velmo::Engine::Ref<Velmo::Engine::SceneObject>& source);
    void ShakeScene(GameCore::SceneShock type);
    void SetAllSilent();
    void PropExit(GameCore::HeroExit exit, float alphaTime, float moveTime,
                  std::shared_ptr<Velmo::Engine::AudioClip> clip);
    Velmo::Engine::Routine SceneOutStep(const GameCore::DialogSetting& row);
    Velmo::Engine::Routine ShakeOnce(float height);
    Velmo::Engine::Routine LiKeDebut(const GameCore::DialogSetting* row);
    Velmo::Engine::Routine RevertDebut();
};

// The stage's parts of the window asset, for the window's builder to add to its root after its
// own: the mood objects and the three-panel area's panels on its stage, the first-debut card's
// parent above its click area, and the slot, prop, card and particle templates.
void BuildDialogStage(Velmo::Engine::SceneObject& root);
