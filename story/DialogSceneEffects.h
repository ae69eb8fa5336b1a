// The story screen's full-screen layers and the routines that play them: the coloured overlay
// fading in or out, the flash layer, the still mask, the radial wipe, the brush and bubble wipes
// and the dream particles. The story window starts them and does its own waiting; they never
// call the window back.
#pragma once

#include <string_view>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/DialogSetting.h"
#include "story/DialogChangeMask.h"
#include "ui/Masks/BubbleChangeMask.h"
#include "ui/Tweens/TweenAlpha.h"

class DialogScreen;

class DialogSceneEffects : public Velmo::Engine::Component {
public:
    // The overlay picture (its own opacity is the picture's alpha) inside the scene layer, whose
    // opacity SceneTweenA animates.
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SceneBackground{"DialogSceneEffects.SceneBackground"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> SceneTweenA{"DialogSceneEffects.SceneTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Mask{"DialogSceneEffects.Mask"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> GlintBackground{"DialogSceneEffects.GlintBackground"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> GlintTweenA{"DialogSceneEffects.GlintTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CircleTransitions{"DialogSceneEffects.CircleTransitions"};
    Velmo::Engine::AssetRef<DialogChangeMask> DialogChangeMaskTemplate{"DialogSceneEffects.DialogChangeMaskTemplate"};
    // The running brush wipe, a copy of its template.
    Velmo::Engine::Ref<DialogChangeMask> MaskObj;
    Velmo::Engine::AssetRef<BubbleChangeMask> BubbleChangeMaskTemplate{"DialogSceneEffects.BubbleChangeMaskTemplate"};
    // The running bubble wipe, a copy of its template.
    Velmo::Engine::Ref<BubbleChangeMask> ChangeBubbleMask;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DreamInParticle{"DialogSceneEffects.DreamInParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DreamOutParticle{"DialogSceneEffects.DreamOutParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DreamPart{"DialogSceneEffects.DreamPart"};
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_DreamParticle;
    // The text frame's labels, emptied by the colour fades.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DialogTalk{"DialogSceneEffects.DialogTalk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TalkName{"DialogSceneEffects.TalkName"};

    bool IsSceneIn = false;
    // The story screen these layers belong to, told of IsSceneIn too; none for bare layers.
    Velmo::Engine::AssetRef<DialogScreen> Owner{"DialogSceneEffects.Owner", Velmo::Engine::AssetNeed::Optional};

    Velmo::Engine::Routine StartSceneIn(const GameCore::DialogSetting* dialog);
    Velmo::Engine::Routine StartSceneOut(GameCore::SceneOut type);
    Velmo::Engine::Routine StartTransitions(GameCore::Transitions type);
    Velmo::Engine::Routine StartColorAlphaInAndOut(GameCore::Transitions type, bool isClose);
    Velmo::Engine::Routine StartCircleTransitions(bool isClose);
    Velmo::Engine::Routine StartDialogEffect(const GameCore::DialogSetting* aDialog);
    void SetSceneMask(const GameCore::DialogSetting* aDialog);
    void SetPlaySecondDialog();

    // Each starts its routine on this component.
    Velmo::Engine::RoutineHandle SetSceneIn(const GameCore::DialogSetting* dialog);
    Velmo::Engine::RoutineHandle SetSceneOut(GameCore::SceneOut type);
    Velmo::Engine::RoutineHandle SetTransitions(GameCore::Transitions type);
    Velmo::Engine::RoutineHandle SetColorAlphaInAndOut(GameCore::Transitions type, bool isClose);
    Velmo::Engine::RoutineHandle SetCircleTransitions(bool isClose);
    Velmo::Engine::RoutineHandle SetSceneEffect(const GameCore::DialogSetting* aDialog);

    float SceneAlpha();
    float GlintAlpha();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void SetIsSceneIn(bool value);
    void SetOverlayColor(std::string_view hex);
    void SetSceneAlpha(float alpha);
    void FadeScene(float from, float to, float seconds);
    void SetGlintAlpha(float alpha);
    Velmo::Engine::Routine AlphaOut(std::string_view hex, float seconds, bool waitFade);
    Velmo::Engine::Routine Brush(bool into);
    Velmo::Engine::Routine Bubble(bool fromRightToLeft);
    Velmo::Engine::Routine Dream(const Velmo::Engine::Ref<Velmo::Engine::SceneObject>& particle);
    Velmo::Engine::Routine Overlay(std::string_view hex);
    Velmo::Engine::Routine Flash(std::string_view hex, bool twice, bool soft);
};

// The layers with their templates on a bare root.
void BuildDialogSceneEffects(Velmo::Engine::SceneObject& root);
// Puts the component on a story screen over the screen's own layers, with the wipe and dream
// templates it lacks.
DialogSceneEffects& AttachDialogSceneEffects(DialogScreen& screen);
// The story screen's scene layers, put on the screen the first time a step needs them.
DialogSceneEffects& SceneEffectsOf(DialogScreen& screen);
