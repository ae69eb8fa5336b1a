// The cut-ins of a hero's skill: the skill cut-in (hero icon, skill name and comment) and the link
// cut-in (the hero's link picture). Starting one again stops the one before; one asked for while
// its tweens still run is dropped.
#pragma once

#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "battle/BattleLoadInfo.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/battle/Model/SkillInfo.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

namespace GameCore::BattleSystem::Model {
class BattleUnit;
}

class SkillSetIn : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroIconAtlas{"SkillSetIn.HeroIconAtlas"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> SkillSetInTweenPosition{"SkillSetIn.SkillSetInTweenPosition"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> SkillSetInTweenAlpha{"SkillSetIn.SkillSetInTweenAlpha"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SkillSetInHeroIcon{"SkillSetIn.SkillSetInHeroIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillSetInName{"SkillSetIn.SkillSetInName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillSetInComment{"SkillSetIn.SkillSetInComment"};
    Velmo::Engine::RoutineHandle AnimationRoutine;

    void Initialize();
    void Play(GameCore::BattleSystem::Model::BattleUnit* unit, GameCore::BattleSystem::Model::SkillInfoPtr skill);

private:
    Velmo::Engine::Routine Animation(GameCore::BattleSystem::Model::BattleUnit* unit,
                                     GameCore::BattleSystem::Model::SkillInfoPtr skill);
};

class LinkSkillSetIn : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> LinkSkillSetInTweenPosition{
        "LinkSkillSetIn.LinkSkillSetInTweenPosition"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> LinkSkillSetInTweenAlpha{"LinkSkillSetIn.LinkSkillSetInTweenAlpha"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> LinkSkillHero{"LinkSkillSetIn.LinkSkillHero"};
    Velmo::Engine::RoutineHandle AnimationRoutine;
    // Owned by the battle window.
    const BattleLoadInfo* LoadInfo = nullptr;

    void Initialize(const BattleLoadInfo* loadInfo);
    void Play(GameCore::BattleSystem::Model::BattleUnit* unit, GameCore::BattleSystem::Model::SkillInfoPtr skill);

private:
    Velmo::Engine::Routine Animation(GameCore::BattleSystem::Model::BattleUnit* unit,
                                     GameCore::BattleSystem::Model::SkillInfoPtr skill);
};

// The full-screen layer over an ultimate or cut-in skill, with its skip button.
class UpanishadsControl : public Velmo::Engine::Component {
public:
    // The state of the layer's animation played as the layer opens; its end shows the skip button.
    static constexpr const char* OpenState = "Open";
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkipBtn{"UpanishadsControl.SkipBtn"};
    std::function<void()> SkipUpanishadsAction;
    std::function<void()> OpenAuotBtnAction;

    void Open();
    void Close();
    void ShowSkipBtn();
    // Skips once: the action is cleared when used.
    void ClickSkip();
};
