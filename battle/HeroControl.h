// The view of one battlefield slot: the unit's frame-animated figure on a chain of transforms
// (ground point, height, rotation, scale) with its shadow, element circle, information plate,
// selection arrow, status tints and icons, status particles, ghost trails and floating numbers.
// It decides nothing: the battle window and the cut-scenes move, tint and animate it, and put it
// back at rest. Depth follows height: a unit drawn at height y stands at depth
// (y + 55) x 225 / 85 + 225.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "battle/BattleLoadInfo.h"
#include "battle/BuffEffectControl.h"
#include "battle/DefenderInfo.h"
#include "battle/SpriteHero.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/GhostTrail.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "gamecore/battle/Model/DamageInfo.h"
#include "ui/Extensions/IWaitableStarter.h"

class DamageValue;

namespace GameCore::BattleSystem::Model {
class BattleUnit;
}

// Implements two interfaces besides being a component: code that waits on the view reads Started
// and calls TimeLineEnd, and code that handles a defender reads FlipX. Initialize has to come
// first, as Started and FlipX both answer false until then; a unit is set after it.
class HeroControl : public Velmo::Engine::Component, public IWaitableStarter, public IDefenderView {
public:
    using BattleUnit = GameCore::BattleSystem::Model::BattleUnit;
    using Color = Velmo::Engine::Color;
    using Vector3 = Velmo::Engine::Vector3;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;

    static constexpr const char* Path = "GUI/Battle/HeroControl";
    static const std::string SPRITE_HERO_SOURCE_PATH;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroControlAtlas{"HeroControl.HeroControlAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DamageValueTemplate{"HeroControl.DamageValueTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Select{"HeroControl.Select"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Shack{"HeroControl.Shack"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PositionXZ{"HeroControl.PositionXZ"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PositionY{"HeroControl.PositionY"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Rotation{"HeroControl.Rotation"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Scale{"HeroControl.Scale"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ShadowScale{"HeroControl.ShadowScale"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Shadow{"HeroControl.Shadow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> ElementCircle{"HeroControl.ElementCircle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CircleRightPosition{"HeroControl.CircleRightPosition"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CircleLeftPosition{"HeroControl.CircleLeftPosition"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> OtherInfo{"HeroControl.OtherInfo"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HP{"HeroControl.HP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Danger{"HeroControl.Danger"};
    float ZeroHPX = -84.0f;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BoxOpenAni{"HeroControl.BoxOpenAni"};
    Velmo::Engine::AssetRef<BuffEffectControl> BuffEffect{"HeroControl.BuffEffect"};
    // One tint for each of the five status flags further down, matched by name. They get no
    // explicit value here, while the flags start false, so no status is on in a fresh view.
    Color FrozenColor, PetrochemicalColor, PoisonColor, ViciousColor, CombustionColor;
    // This and ViolentParticle are sources only. What is shown in battle is a copy, kept in
    // DamageNoEffectPar or ViolentPar.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DamageNoEffectParticle{"HeroControl.DamageNoEffectParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ViolentParticle{"HeroControl.ViolentParticle"};
    // The plate's point images; a view may have none.
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> Points{"HeroControl.Points", Velmo::Engine::AssetNeed::Optional};

    Vector3 InitialPosition;
    // The unit's figure, made when its unit is set.
    Velmo::Engine::Ref<SpriteHero> SD;
    // Plain storage behind IsStyleA and SetIsStyleA. The setter only stores the value and redraws
    // nothing.
    bool _IsStyleA = true;
    bool Frozen = false, Petrochemical = false, Poison = false, Vicious = false, Combustion = false;
    Vector3 SettingShadowOffset;
    // Starts at one, the neutral scale; a zero start would flatten the shadow to nothing.
    Vector3 SettingShadowScale = Vector3::one();
    float DamageValueDelay = 0.0f;
    // Receives the view itself, so one handler can serve several slots and still tell them apart.
    // Calling an empty std::function throws, so test it before a call; the same goes for
    // LongPressAction.
    std::function<void(HeroControl&)> ClickAction;
    std::function<void()> LongPressAction;
    // The status particles' copies, made when the status first shows.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> DamageNoEffectPar;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> ViolentPar;
    bool IsEnter = false;
    // Owned by the battle window.
    BattleLoadInfo* LoadInfo = nullptr;
    BattleLoadUnitPtr LoadUnit;

    // Set by Initialize.
    bool Started() const override { return m_Started; }
    // The view faces the other way (the monster side); set by Initialize.
    bool FlipX() const override { return m_FlipX; }
    bool IsStyleA() const { return _IsStyleA; }
    void SetIsStyleA(bool value) { _IsStyleA = value; }

    // The animation last started through SetAnimation.
    int32_t RecordStartFrame() const { return m_RecordStartFrame; }
    // The five Record values mirror the five arguments of SetAnimation in the same order, which is
    // enough to start the same animation again later.
    int32_t RecordEndFrame() const { return m_RecordEndFrame; }
    const std::string& RecordActionName() const { return m_RecordActionName; }
    bool RecordLoop() const { return m_RecordLoop; }
    float RecordTimeScale() const { return m_RecordTimeScale; }
    std::size_t GhostCount() const { return m_GhostSprites.size(); }
    // True while the fade's routine is still running; code that must wait for a fade can poll
    // this.
    bool Fading() const { return m_FadeRoutine.isRunning(); }

    Vector3 Position() const;
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 p);
    // Answers from the stored Euler angles and not from a transform. Angles read back from a
    // rotation can differ from the ones that were set, and a transform turned directly does not
    // show up here.
    Vector3 LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Vector3 euler);
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 s);
    Vector3 ElementLinePosition() const;

    // The three static helpers use no state of the view, so they can be called without one. As a
    // worked case of the depth rule, height 30 gives (30 + 55) x 225 / 85 + 225 = 450, so a figure
    // at depth 450 rests at height 30.
    static float GetShadowScaleOneZ(float localY);
    // The rest height at depth z.
    static float RestHeight(float z);
    // The shadow's size factor for a figure at height h over rest height r.
    static float ShadowFactor(float h, float r);

    void Initialize(bool flipX, Vector3 position, BattleLoadInfo* loadInfo);
    // SD is null until a unit has been set, so code that reads it directly must test it first.
    void SetData(BattleUnit* unit);
    void UpdateData(BattleUnit* unit);
    void SetDataWithId(const std::string& id, Vector3 scale);
    void Clear();

    void ShowHP(bool show);
    void ShowInfo(bool show);
    void ShowArrow(bool show);
    void ShowElement(bool show);
    void SetColor(Color color, bool effectByBuff);
    void SetWait(bool effectByBuff);
    void SetHurt();
    void SetJump();
    void SetRun();
    void SetAnimation(int32_t startFrame, int32_t endFrame, const std::string& actionName, bool loop, float scale);
    void SetFlipX(bool flipX, bool flipY);
    void SetMaskInteraction(Velmo::Engine::SpriteMaskInteraction mode);
    void SetOrderInLayer(int32_t order);
    void SetScale(Vector3 scale);
    void SetShadowScaleFactor(float x, float y);
    void SetShadowSetting(Vector3 offset, Vector3 scale);
    void SetShadow();
    void SetRotationPivot(Vector3 offset);
    void CreatGhost(float spawnRate, Color color, bool additive, int32_t maximumGhosts, float fadeSpeed,
                    float textureFade);
    void DeleteGhost();
    void Fade(float startAlpha, float endAlpha);
    void CheckBuffEffect(BattleUnit* unit);
    void SetInitialPosition(Vector3 p);
    // The end of a timeline is the same full reset as a direct ResetHero call. A step added to
    // ResetHero therefore runs after cut-scenes too.
    void TimeLineEnd() override { ResetHero(); }
    void ResetHero();

    void DamageEffectShow(std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> infos);
    void Dead(const GameCore::BattleSystem::Model::DeadUnit* dead);
    void DeathExemption(const GameCore::BattleSystem::Model::DamageInfoPtr& info);
    void DeathDeclaration(const GameCore::BattleSystem::Model::DamageInfoPtr& info);
    void FillIn(BattleUnit* unit);

    void PointerDown();
    void PointerUp();
    // Enter and exit only keep the flag; they start and stop no routine.
    void PointerEnter() { IsEnter = true; }
    void PointerExit() { IsEnter = false; }
    void Click();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void DataInitialize(GameCore::HeroSystem::Element element);
    void SetSelectPosition(Vector3 home, float above);
    void ShowDamageValue(const GameCore::BattleSystem::Model::DamageInfo& info);
    void SetAlphaAll(float alpha);
    // The first argument is a non-const reference so that the copy made on first show can be
    // stored in the caller's own field and reused on later shows. That lets one helper serve both
    // status particles.
    Ref<Velmo::Engine::SceneObject> ShowParticle(Ref<Velmo::Engine::SceneObject>& made,
                                                 const Ref<Velmo::Engine::SceneObject>& source, float height, bool show);
    Velmo::Engine::Routine FadeRoutine(float a, float b);
    // Takes the list by value on purpose: the routine's frame then owns it across every wait,
    // where a reference could dangle once the caller has returned.
    Velmo::Engine::Routine DamageEffectRoutine(std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> infos);
    // Only the pointer is kept in the routine's frame, so the unit has to outlive the routine.
    Velmo::Engine::Routine FillInRoutine(BattleUnit* unit);
    Velmo::Engine::Routine LongPress();

    Vector3 m_LocalRotation;
    bool m_Started = false;
    bool m_FlipX = false;
    // A deque drops its oldest entry from the front as cheaply as it adds one at the back, which
    // suits trails that leave in the order they came.
    std::deque<Ref<Velmo::Engine::GhostTrail>> m_GhostSprites;
    // Zero frames and an empty name mean that no animation has been started yet.
    int32_t m_RecordStartFrame = 0;
    int32_t m_RecordEndFrame = 0;
    std::string m_RecordActionName;
    bool m_RecordLoop = false;
    // Starts at 1, normal speed; 0 would stand for an animation that does not advance.
    float m_RecordTimeScale = 1.0f;
    // Both factors start at 1, so the shadow keeps its size until a factor is set.
    float m_ShadowScaleX = 1.0f;
    float m_ShadowScaleY = 1.0f;
    // The fade and the long press have a handle each, so stopping one leaves the other running.
    Velmo::Engine::RoutineHandle m_FadeRoutine;
    Velmo::Engine::RoutineHandle m_PointerDownRoutine;
};

// Builds the unit-view asset: the transform chain, shadow, circle, plate, arrow and touch area.
void BuildHeroControl(Velmo::Engine::SceneObject& root);
