// The turn sequencer and its action bar: one portrait frame per unit in the round's action order,
// fastest on top. It asks the model for the order, the queued trigger skills and the monsters'
// choices, and hands each decision to the battle window through its three callbacks. Beside it,
// the auto-play switch and the battle speed switch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "battle/UseSkillParameter.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

class ActionFrame : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> InterfaceAtlas{"ActionFrame.InterfaceAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroIconAtlas{"ActionFrame.HeroIconAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementBackground{"ActionFrame.ElementBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroIcon{"ActionFrame.HeroIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> MonsterTip{"ActionFrame.MonsterTip"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SupportTip{"ActionFrame.SupportTip"};
    // Owned by the model.
    GameCore::BattleSystem::Model::BattleUnit* Unit = nullptr;
    int32_t Speed = 0;
    bool Actived = false;

    Velmo::Guid UniqueId() const { return Unit ? Unit->UniqueId() : Velmo::Guid(); }
    bool IsAlive() const { return Unit && Unit->IsAlive(); }
    bool IsHero() const;

    void SetData(GameCore::BattleSystem::Model::BattleUnit* unit, int32_t speed);
    void UpdateData(GameCore::BattleSystem::Model::BattleUnit* unit) { Unit = unit; }
    void Up();
    void Delete();

protected:
    void awake() override;
};

class ActionFrameControl : public Velmo::Engine::Component {
public:
    static constexpr float FRAME_INTERVAL = 60.0f;

    Velmo::Engine::AssetRef<ActionFrame> ActionFrameTemplate{"ActionFrameControl.ActionFrameTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FrameParent{"ActionFrameControl.FrameParent"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> TweenP{"ActionFrameControl.TweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> TweenA{"ActionFrameControl.TweenA"};
    // Owned by the battle window.
    GameCore::BattleSystem::Model::BattleModel* Model = nullptr;
    std::function<void(UseSkillParameter)> UseSkillAction;
    std::function<void(GameCore::BattleSystem::Model::BattleHero*)> HeroActiveAction;
    std::function<void()> RoundEndAction;
    // The frames it makes, one per unit in turn order.
    std::vector<Velmo::Engine::Ref<ActionFrame>> ActionFrames;
    Velmo::Engine::AssetRef<ActionFrame> NowActionFrame{"ActionFrameControl.NowActionFrame"};

    void Initialize();
    void WaveInitialize();
    void RoundInitialize();
    void StartPlay();
    void NextAction();
    void ChangeStyleEnd();
    void ChangeHero(std::span<const GameCore::BattleSystem::Model::ChangeActivityHeroInfo> infos);
    void CheckDead();
    void UpdateAllUnit();
    void SlideIn();
    void SlideOut();
    void FadeIn();
    void FadeOut();
    bool Playing() const;

    void SetActionFrame(std::vector<GameCore::BattleSystem::Model::InitialActionInfo> infos);
    void SetNextAction();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(NowActionFrame);
        for (auto& frame : ActionFrames) v(frame);
    }

private:
    void DeleteFrame(ActionFrame* frame);
    void Relayout();
};

class AutoBattleControl : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> AutoBtnTweenA{"AutoBattleControl.AutoBtnTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> AutoBtnTweenP{"AutoBattleControl.AutoBtnTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CancelAutoBtn{"AutoBattleControl.CancelAutoBtn"};
    std::function<void(bool)> ClickAutoAction;
    bool IsAutoBattle = false;

    static bool IsAutoSkill();
    bool Playing() const;

    void Initialize(std::span<GameCore::BattleSystem::Model::BattleHero* const> heros);
    void UpdateAutoBtn();
    void ClickAuto(bool isAuto);
    void BattleStartOpen();
    void NextWaveAnimationStart();
    void NextWaveAnimationEnd();
    void BattleEnd();
    void OpenChangeHero();
    void CloseChangeHero();
    void SkillAnimationStart();
    void SkillAnimationEnd();
    void OpenAutoBtn();

private:
    void PlayBoth(bool forward);
    void ShowAlphaObject(bool show);
};

class SpeedControl : public Velmo::Engine::Component {
public:
    static constexpr const char* BATTLE_SPEED = "BattleSpeed";

    Velmo::Engine::AssetRef<Velmo::Engine::Label> SpeedText{"SpeedControl.SpeedText"};
    float Speed = 1.0f;

    bool NeedChangeSpeed() const { return m_NeedChangeSpeed; }
    // Applies the speed at once unless the game is paused.
    void SetNeedChangeSpeed(bool value);

    void Initialize();
    void AddSpeed();
    void SetSpeed();
    void UpdateSpeedText();
    // Counts every write of the game clock's speed by the speed control (the player's choice), so
    // that a cut-scene that changed the speed for a while knows the player chose meanwhile.
    static uint32_t TimeScaleWrites() { return s_TimeScaleWrites; }

private:
    float TimeScale() const;
    void SetTimeScale(float scale);

    static inline uint32_t s_TimeScaleWrites = 0;
    bool m_NeedChangeSpeed = false;
};
