// The hero action panel: the acting hero's portrait, element, style pair, HP and ZOL bars, buff
// icons and up to five skill buttons, with the skill description box. It decides nothing about the
// battle: taps, holds and the style switch go to the battle window through callbacks, which
// decides whether the choice is allowed now.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "core/System/Guid.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Color.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/SkillEnums.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/SkillInfo.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

// Declared only by name, because the panel keeps just a pointer to it; code that reaches through
// that pointer has to include the full type itself.
class BattleLoadInfo;

namespace GameCore::BattleSystem::Model {
class BattleModel;
}

// One skill button. It knows nothing of the panel that holds it and reports outward through three
// callbacks, whose parameters match SelectSkill, UseSkill and LookSkillInfo of HeroInfoObj.
class BattleHeroSkill : public Velmo::Engine::Component {
public:
    using BattleHero = GameCore::BattleSystem::Model::BattleHero;
    using SkillInfoPtr = GameCore::BattleSystem::Model::SkillInfoPtr;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;

    static constexpr float LONG_PRESS_SECONDS = 0.3f;

    // The hero and skill a button shows; every value reads neutral without both.
    class SkillData {
    public:
        // The skill is taken by value and moved into place, while the hero and the model are kept
        // as bare pointers, so both must outlive this object. Leaving the model out is allowed and
        // stores null.
        SkillData(BattleHero* hero, SkillInfoPtr skill, const GameCore::BattleSystem::Model::BattleModel* model = nullptr)
            : Hero(hero), Skill(std::move(skill)), Model(model) {}

        // Owned by the model.
        BattleHero* Hero = nullptr;
        SkillInfoPtr Skill;
        // The judge of whether the skill can be used; the panel's own reading only without one.
        const GameCore::BattleSystem::Model::BattleModel* Model = nullptr;

        // The strict test: both the hero and the skill must be present. DontActive, SealSkill and
        // ZOLRate below ask only for the hero, so with a hero but no skill this returns false
        // while ZOLRate still gives that hero's rate.
        bool Check() const { return Hero && Skill; }
        uint32_t GroupId() const;
        GameCore::BattleSystem::SkillTypeEnum SkillType() const;
        GameCore::BattleSystem::SkillTargetEnum MainTarget() const;
        int32_t CooldownRound() const;
        bool HaveUseTimes() const;
        GameCore::HeroSystem::Element SkillElement() const;
        std::string Icon() const;
        // Reads false when there is no hero, as does SealSkill. A false here therefore means "no
        // block known", not "the skill can be used".
        bool DontActive() const { return Hero && Hero->DontActive(); }
        bool SealSkill() const { return Hero && Hero->SealSkill(); }
        // Without a hero the rate is 0, so a caller can draw from it without testing the pointer
        // first.
        float ZOLRate() const { return Hero ? Hero->ZOLRate() : 0.0f; }
        bool ZOLIsEnough() const;
        bool HPIsEnough() const;
        bool CanUse() const;
    };

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillAtlas{"BattleHeroSkill.SkillAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SkillIcon{"BattleHeroSkill.SkillIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Mask{"BattleHeroSkill.Mask"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Cooldown{"BattleHeroSkill.Cooldown"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DontUse{"BattleHeroSkill.DontUse"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> UpanishadsPower{"BattleHeroSkill.UpanishadsPower"};
    Velmo::Engine::Color UpanishadsColor = Velmo::Engine::Color::white();
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> UpanishadsSkillCanUseTipParticle{
        "BattleHeroSkill.UpanishadsSkillCanUseTipParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> UpanishadsFrame{"BattleHeroSkill.UpanishadsFrame"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectFrame{"BattleHeroSkill.SelectFrame"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"BattleHeroSkill.ClickSound"};
    // Passes the button itself, so the receiver can mark it as selected; the two callbacks after
    // it pass only the skill. None of them carries the hero, which the panel's own UseSkillAction
    // and LookSkillInfoAction do take, so it has to be added on the way up.
    std::function<void(BattleHeroSkill*)> SelectSkillAction;
    std::function<void(SkillInfoPtr)> UseSkillAction;
    std::function<void(bool, SkillInfoPtr)> LookSkillInfoAction;
    // Starts empty, so test this pointer before calling Check on it. A button can have nothing to
    // show in two ways: no Data at all, or Data whose hero or skill is null.
    std::shared_ptr<SkillData> Data;
    // Kept as a member so that the routine started by one pointer event can still be reached from
    // a later one.
    Velmo::Engine::RoutineHandle PointerDownRoutine;
    // Set by OnPointerEnter and cleared by OnPointerExit, so it can be read at any later moment to
    // learn whether the pointer is over the button.
    bool IsEnter = false;
    // A copy of the tip particle, made when the button first gets its skill.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> UpanishadsSkillCanUseTip;

    bool Select() const { return m_Select; }
    void SetSelect(bool value);

    // Replaces what the button shows. UpdateData takes no argument and so has only the Data
    // already held to work from; a different hero or skill has to come in through here.
    void SetData(std::shared_ptr<SkillData> data);
    void UpdateData();
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerEnter() { IsEnter = true; }
    void OnPointerExit() { IsEnter = false; }
    void GuideUseSkill();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    // Returns a Routine instead of doing its work in one plain call; LONG_PRESS_SECONDS is in
    // seconds, so 0.3 is about 18 frames at 60 frames a second.
    Velmo::Engine::Routine LongPress();
    bool Shown() const;

    // Private, so outside code changes the selection through SetSelect and reads it through
    // Select. A new button starts unselected.
    bool m_Select = false;
};

// The description box stores neither the hero nor the skill it is given, only the labels and
// images it draws on. It cannot refresh itself when the hero changes; SetData must be called again
// with both.
class SkillDescription : public Velmo::Engine::Component {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAltas{"SkillDescription.ElementAltas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillName{"SkillDescription.SkillName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillTypeText{"SkillDescription.SkillTypeText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Comment{"SkillDescription.Comment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Cost{"SkillDescription.Cost"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CDRound{"SkillDescription.CDRound"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Target{"SkillDescription.Target"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementIcon{"SkillDescription.ElementIcon"};
    // Read as red, green, blue and alpha, this is 255, 235, 4 in steps of 255 and fully opaque: a
    // yellow. OtherColor below is pure green.
    Velmo::Engine::Color UpanishadsColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    Velmo::Engine::Color OtherColor{0.0f, 1.0f, 0.0f, 1.0f};
    std::function<void()> CloseAction;

    void SetData(const GameCore::BattleSystem::Model::BattleHero* hero,
                 const GameCore::BattleSystem::Model::SkillInfoPtr& skill);
    void Close();
};

class HeroInfoObj : public Velmo::Engine::Component {
public:
    using BattleHero = GameCore::BattleSystem::Model::BattleHero;
    using BattleUnit = GameCore::BattleSystem::Model::BattleUnit;
    using SkillInfoPtr = GameCore::BattleSystem::Model::SkillInfoPtr;
    using BattleStyleSetting = GameCore::BattleSystem::BattleStyleSetting;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using ObjectRef = Ref<Velmo::Engine::SceneObject>;

    // Sizes the Skills array at compile time, so it is a fixed number of slots and not the number
    // of skills a hero has.
    static constexpr std::size_t SKILL_COUNT = 5;

    // These four are plain references without a name string, unlike the AssetRef fields further
    // down, and so start out empty until code assigns them.
    ObjectRef ChangeStyleAttackParticle;
    ObjectRef ChangeStyleGuardParticle;
    ObjectRef ChangeStyleSupportParticle;
    ObjectRef ChangeStyleChargedParticle;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> InterfaceAtlas{"HeroInfoObj.InterfaceAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"HeroInfoObj.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BuffAtlas{"HeroInfoObj.BuffAtlas"};
    Velmo::Engine::AssetRef<BattleHeroSkill> BattleHeroSkillTemplate{"HeroInfoObj.BattleHeroSkillTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> HeroPicAnimator{"HeroInfoObj.HeroPicAnimator"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody1{"HeroInfoObj.HeroBody1"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace1{"HeroInfoObj.HeroFace1"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody2{"HeroInfoObj.HeroBody2"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace2{"HeroInfoObj.HeroFace2"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> StyleAnimator{"HeroInfoObj.StyleAnimator"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StylePic{"HeroInfoObj.StylePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleBackground{"HeroInfoObj.StyleBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroElement{"HeroInfoObj.HeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HPBar{"HeroInfoObj.HPBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HPValue{"HeroInfoObj.HPValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> FPBar{"HeroInfoObj.FPBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FPValue{"HeroInfoObj.FPValue"};
    ObjectRef BuffParent;
    ObjectRef SupportIconTip;
    // The same component type as the entries of Skills, so one button class serves the normal
    // attack and the skills alike.
    Velmo::Engine::AssetRef<BattleHeroSkill> NormalATKBtn{"HeroInfoObj.NormalATKBtn"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> TweenP{"HeroInfoObj.TweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> TweenA{"HeroInfoObj.TweenA"};
    // False at first, so a new panel starts with this off until something turns it on.
    bool CanClickSkill = false;
    bool StyleChanging = false;
    // Owned by the battle window.
    BattleLoadInfo* LoadInfo = nullptr;
    // Null until it is set. SkillData accepts a null model, so a button's data can be made before
    // this is filled.
    GameCore::BattleSystem::Model::BattleModel* Model = nullptr;
    // Carries no arguments, so a listener that wants to know the choice reads it back from the
    // panel, for example through SelectSkillElement and MainTarget.
    std::function<void()> SelectSkillAction;
    std::function<void(BattleHero*, SkillInfoPtr)> UseSkillAction;
    std::function<void(bool, BattleHero*, SkillInfoPtr)> LookSkillInfoAction;
    std::function<void(BattleHero*, const BattleStyleSetting*)> ChangeStyleAction;
    // Takes a BattleUnit and not a BattleHero, so the handler's signature is not tied to heroes.
    std::function<void(BattleUnit*)> ShowBuffAction;
    std::function<void()> NextHeroAction;
    std::function<bool()> CheckSelectModeFunc;
    // The braces start each slot as an empty reference, so test a slot before using it.
    std::array<Ref<BattleHeroSkill>, SKILL_COUNT> Skills{};
    // The buff icons it makes as the hero gains buffs.
    std::vector<Velmo::Engine::Ref<Velmo::Engine::Image>> Buffs;
    // Owned by the model.
    BattleHero* Hero = nullptr;
    ObjectRef ChangeStylePar;
    bool HeroPicIsOne = false;
    // Held as an id and not as a pointer, so it can still be compared after the hero object it
    // came from is gone.
    Velmo::Guid BeforHero{};

    Velmo::Guid UniqueId() const;
    Velmo::Guid Target() const;
    GameCore::HeroSystem::Element SelectSkillElement() const;
    GameCore::BattleSystem::SkillTargetEnum MainTarget() const;
    bool Playing() const;

    void Initialize();
    // The tutorial steps that go on once the panel has slid in.
    static bool SlideInAdvancesGuide(uint32_t guideId);
    void SetData(BattleHero* hero);
    void UpdateData(BattleHero* hero);
    // This form takes no hero and so depends on the Hero field, which is null until a hero has
    // been given.
    void UpdateData();
    void SlideIn();
    void SlideOut();
    void FadeIn();
    void FadeOut();
    void ChangeStyle();
    void ShowBuff();
    void NextHero();
    // Names the skill by group id, the same unsigned type SkillData::GroupId returns, so a
    // tutorial step needs no button pointer.
    void GuideSelectSkill(uint32_t groupId);
    void GuideUseSkill();
    void GuideUseSkill(uint32_t groupId);

    void SelectSkill(BattleHeroSkill* button);
    void UseSkill(SkillInfoPtr skill);
    void LookSkillInfo(bool isOpen, SkillInfoPtr skill);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    // The function is tested before it is called, because calling an empty std::function throws.
    // With none set, the answer is false.
    bool SelectMode() const { return CheckSelectModeFunc && CheckSelectModeFunc(); }
    // Returns a pointer, as there may be no selected button: each one starts out unselected. Test
    // the result before using it.
    BattleHeroSkill* Selected() const;
    void PlayChangeStyle(const BattleStyleSetting* style);
    void HidePortraits();
    void SlideInEnded(Velmo::UI::UITweener& tween);

    // Starts at -1, which stands for no listener registered yet.
    int m_SlideListener = -1;
};

// Builds the interface assets of the panel, its skill button and the description box.
void BuildHeroInfoObj(Velmo::Engine::SceneObject& root);
void BuildBattleHeroSkill(Velmo::Engine::SceneObject& root);
void BuildSkillDescription(Velmo::Engine::SceneObject& root);
