/*
 * Fills and runs the battle panel of the acting hero: portrait, element, HP and ZOL bars, buff
 * icons, style and skill buttons, plus the skill description, and builds their interface objects.
 * A hero comes in through SetData or UpdateData, which wraps each of its skills for one button,
 * and the button works out which state to show. Touches travel back from button to panel to
 * callbacks set from outside, so nothing here changes the battle itself. Initialize must run
 * before the first hero is set, because it fills the button list and hooks up the callbacks.
 * CanClickSkill and StyleChanging are latches that stop a second action while the first is being
 * handled.
 */
#include "battle/HeroInfoObj.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/BattleAtlases.h"
#include "ui/Atlases/SpriteWords.h"
#include "battle/BattleExtensions.h"
#include "battle/BattleLoadInfo.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "gamecore/battle/Model/Buff.h"
#include "heroes/HeroExtensions.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/UIHost.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/ParticleEffect.h"
#include "ui/Kit/PictureButton.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;
using GameCore::BattleSystem::SkillTargetEnum;
using GameCore::BattleSystem::SkillTypeEnum;
using GameCore::BattleSystem::StyleType;
using GameCore::HeroSystem::Element;

namespace {

// The first four ids are fetched as finished texts. The last three are patterns that take a value
// through Format.
constexpr uint32_t kCannotActText = 122;
constexpr uint32_t kSealedText = 123;
constexpr uint32_t kNoHPText = 124;
constexpr uint32_t kNoUsesText = 131;
constexpr uint32_t kCooldownText = 245;
constexpr uint32_t kCostText = 2;
constexpr uint32_t kCDRoundText = 4;

// Button 0 is the panel's own normal attack, so button i takes entry i - 1. With four entries
// SKILL_COUNT can be at most 5; a larger count needs more positions here.
const Vector3 kSkillButtonPositions[] = {
    {374.0f, -234.0f, 0.0f}, {271.0f, -283.0f, 0.0f}, {168.0f, -234.0f, 0.0f}, {65.0f, -283.0f, 0.0f}};
const Vector3 kUpanishadsTipPosition{-56.0f, 0.0f, 0.0f};
const Vector3 kStyleParticlePosition{-76.0f, -48.0f, 0.0f};

// Rounds down, so a rate of 0.999 reads 99% and not 100%.
std::string Percent(float rate) { return std::to_string(static_cast<int64_t>(std::floor(rate * 100.0f))) + "%"; }

// The named state is played, from time 0, only on an animator that is already enabled. One that is
// switched off is just switched on, and a null one is ignored.
void PlayFromStart(Animator* animator, const char* state) {
    if (!animator) return;
    if (!animator->enabled()) {
        animator->setEnabled(true);
        return;
    }
    animator->play(state, 0.0f);
}

}  // namespace

// ---- BattleHeroSkill::SkillData ----------------------------------------------------------------

uint32_t BattleHeroSkill::SkillData::GroupId() const { return Check() ? Skill->GroupId() : 0; }
// The getters here ask Check first and fall back to a neutral value, so an empty button can be
// queried without touching a null hero or skill.
SkillTypeEnum BattleHeroSkill::SkillData::SkillType() const {
    return Check() ? Skill->SkillType() : SkillTypeEnum::NONE;
}
SkillTargetEnum BattleHeroSkill::SkillData::MainTarget() const {
    return Check() ? Skill->MainTarget() : SkillTargetEnum::NONE;
}
// Zero is also the answer for an empty button, so a zero alone does not prove that the skill can
// be used.
int32_t BattleHeroSkill::SkillData::CooldownRound() const { return Check() ? Skill->CooldownRound() : 0; }
bool BattleHeroSkill::SkillData::HaveUseTimes() const { return Check() && Skill->HaveUseTimes(); }
// The hero's own element is handed in, as the skill's answer may depend on it.
Element BattleHeroSkill::SkillData::SkillElement() const {
    return Check() ? Skill->GetElement(Hero->Element()) : Element::NONE;
}
std::string BattleHeroSkill::SkillData::Icon() const {
    return Check() ? BattleExtensions::Icon(Skill.get()) : std::string();
}
bool BattleHeroSkill::SkillData::ZOLIsEnough() const { return Check() && Hero->ZOL() >= Skill->CostZOL(); }
// The unit's own cost test, the one the model applies: a rate compared in float can disagree with it.
bool BattleHeroSkill::SkillData::HPIsEnough() const { return Check() && Hero->BattleUnit::CanUseSkill(Skill.get()); }

bool BattleHeroSkill::SkillData::CanUse() const {
    if (!Check()) return false;
    // With a model present its verdict is final, and the tests below are not consulted.
    if (Model)
        return Model->CanUseSkill(Hero, Skill) == GameCore::BattleSystem::Model::BattleModel::CheckSkillResult::SUCCESS;
    // Without a model each condition must hold. A seal does not stop the normal attack: with
    // SealSkill true and type NORMAL the bracket is still true, while any other type fails there.
    return CooldownRound() == 0 && ZOLIsEnough() && HPIsEnough() && !DontActive() &&
           (!SealSkill() || SkillType() == SkillTypeEnum::NORMAL) && HaveUseTimes();
}

// ---- BattleHeroSkill ---------------------------------------------------------------------------

void BattleHeroSkill::SetSelect(bool value) {
    // Stored before the redraw, since UpdateData reads the flag to choose the mask and the frame.
    m_Select = value;
    UpdateData();
}

bool BattleHeroSkill::Shown() const { return sceneObject().activeSelf() && Data && Data->Check(); }

void BattleHeroSkill::SetData(std::shared_ptr<SkillData> data) {
    Data = std::move(data);
    // The new data is already stored at this point, so a hidden button no longer holds its former
    // skill. The panel relies on this when it passes null for slots beyond the hero's skill list.
    if (!Data || !Data->Check()) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    // The normal attack keeps the picture given to it when the panel was built. For other skills a
    // missing atlas clears the sprite, so no icon of an earlier skill stays behind.
    if (Data->SkillType() != SkillTypeEnum::NORMAL && SkillIcon)
        SkillIcon->sprite = SkillAtlas ? SkillAtlas->getSprite(Data->Icon()) : nullptr;
    // The tip is copied once and kept, so later calls reuse it instead of stacking copies on the
    // button.
    if (!UpanishadsSkillCanUseTip && UpanishadsSkillCanUseTipParticle) {
        SceneObject& tip = SceneObjectExtension::Duplicate(*UpanishadsSkillCanUseTipParticle, &sceneObject(),
                                                           kUpanishadsTipPosition, false);
        // Starts hidden; UpdateData turns it on only for a ready UPANISHADS skill.
        tip.setActive(false);
        UpanishadsSkillCanUseTip = &tip;
    }
    // Depends on the skill's type alone, so it is set here and not on each redraw.
    GUIExtensions::SetShown(UpanishadsFrame.get(), Data->SkillType() == SkillTypeEnum::UPANISHADS);
    UpdateData();
}

// Picks one state from a chain in which the first match wins, so a button gives one reason at a
// time. A hero who cannot act and whose skill has two rounds of cooldown left gets the cannot-act
// text. The tip and the frame are switched off first, so only the branch that wants them has to
// turn them on.
void BattleHeroSkill::UpdateData() {
    GUIExtensions::SetShown(UpanishadsSkillCanUseTip.get(), false);
    GUIExtensions::SetShown(SelectFrame.get(), false);
    if (!Data || !Data->Check()) return;
    const auto& settings = GData::Settings();
    // Shared by two branches: too little ZOL, and an UPANISHADS skill that is ready.
    const auto power = [&] {
        GUIExtensions::SetText(UpanishadsPower.get(), Percent(Data->ZOLRate()));
        if (UpanishadsPower) UpanishadsPower->color = UpanishadsColor;
    };
    // Starts fully covered. A branch that says nothing about the mask therefore leaves the button
    // dark, which is what the blocked states want.
    float mask = 1.0f;
    std::string dontUse;
    std::string cooldown;
    bool keepCooldown = false;
    GUIExtensions::SetText(UpanishadsPower.get(), "");
    // Tested before the blocked states, so a selected button shows its frame and no mask whatever
    // else holds.
    if (m_Select) {
        mask = 0.0f;
        GUIExtensions::SetShown(SelectFrame.get(), true);
    } else if (Data->DontActive()) {
        // Leaves the cooldown label as it was, while the other branches rewrite or clear it.
        keepCooldown = true;
        dontUse = GameSettingContextExtensions::GetString(settings, kCannotActText);
    } else if (Data->SealSkill() && Data->SkillType() != SkillTypeEnum::NORMAL) {
        dontUse = GameSettingContextExtensions::GetString(settings, kSealedText);
    } else if (Data->CooldownRound() >= 1) {
        cooldown = GameSettingContextExtensions::Format(settings, kCooldownText, Data->CooldownRound());
    } else if (!Data->ZOLIsEnough()) {
        // The mask covers the part still lacking: a rate of 0.25 gives a mask of 0.75 and the
        // label 25%. The clamp keeps a rate above 1 from giving a negative fill.
        mask = std::clamp(1.0f - Data->ZOLRate(), 0.0f, 1.0f);
        power();
    } else if (!Data->HPIsEnough()) {
        dontUse = GameSettingContextExtensions::GetString(settings, kNoHPText);
    } else if (!Data->HaveUseTimes()) {
        dontUse = GameSettingContextExtensions::GetString(settings, kNoUsesText);
    } else {
        mask = 0.0f;
        if (Data->SkillType() == SkillTypeEnum::UPANISHADS) {
            power();
            GUIExtensions::SetShown(UpanishadsSkillCanUseTip.get(), true);
        }
    }
    if (Mask) Mask->setFillAmount(mask);
    // Both labels are written once at the end, so a branch that sets no text clears the one left
    // by an earlier state.
    if (!keepCooldown) GUIExtensions::SetText(Cooldown.get(), std::move(cooldown));
    GUIExtensions::SetText(DontUse.get(), std::move(dontUse));
}

void BattleHeroSkill::OnPointerDown() {
    if (!Shown()) return;
    // A press lands on the button, whether or not an enter came before it.
    IsEnter = true;
    // Only the sound depends on the skill being usable. The long press below starts either way, so
    // a blocked skill can still be looked up.
    if (Data->CanUse() && ClickSound)
        if (UIHost* host = UIHost::Current()) host->PlaySound(ClickSound, false, 1.0f);
    // A second press before any release restarts the wait, so two waits cannot both open the
    // description.
    if (PointerDownRoutine.isRunning()) stopRoutine(PointerDownRoutine);
    Routine wait = LongPress();
    PointerDownRoutine = startRoutine(std::move(wait));
}

Routine BattleHeroSkill::LongPress() {
    // Counts real time, so a slowed or sped-up battle does not change how long a press must last.
    co_await WaitForSecondsRealtime{LONG_PRESS_SECONDS};
    // Cleared before the action runs. OnPointerUp then finds no running wait and closes the
    // description instead of using the skill.
    PointerDownRoutine = {};
    if (LookSkillInfoAction && Data) LookSkillInfoAction(true, Data->Skill);
}

void BattleHeroSkill::OnPointerUp() {
    if (!Data || !Data->Check()) return;
    // No wait is running, so the long press has already ended and this release closes the
    // description. It must not fall through to the code below, or looking at a skill would also
    // use it.
    if (!PointerDownRoutine.isRunning()) {
        if (LookSkillInfoAction) LookSkillInfoAction(false, Data->Skill);
        return;
    }
    // A short tap ends the wait here; left running, it would open the description after the finger
    // is gone.
    stopRoutine(PointerDownRoutine);
    PointerDownRoutine = {};
    // A finger that slid off the button before release cancels the tap.
    if (!Data->CanUse() || !IsEnter) return;
    // A tap uses the skill at once if the button is already selected, if the target is MY_ONE, or
    // if the UseSkill preference is off. Otherwise the first tap selects and a second one on the
    // same button uses it.
    const bool use = m_Select || Data->MainTarget() == SkillTargetEnum::MY_ONE || !PlayerPrefsManager::UseSkill();
    if (use) {
        if (UseSkillAction) UseSkillAction(Data->Skill);
    } else if (SelectSkillAction) {
        SelectSkillAction(this);
    }
}

void BattleHeroSkill::GuideUseSkill() {
    // Skips the press, the selection and CanUse. The handler hooked up in Initialize still applies
    // the panel's own conditions.
    if (UseSkillAction && Data) UseSkillAction(Data->Skill);
}

void BattleHeroSkill::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    // This copy is made while the game runs, so it is reported to the visitor here.
    v(UpanishadsSkillCanUseTip);
}

// ---- SkillDescription --------------------------------------------------------------------------

void SkillDescription::SetData(const GameCore::BattleSystem::Model::BattleHero* hero,
                               const GameCore::BattleSystem::Model::SkillInfoPtr& skill) {
    // A null skill leaves the former texts in place.
    if (!skill) return;
    const auto& settings = GData::Settings();
    GUIExtensions::SetText(SkillName.get(), skill->Name());
    GUIExtensions::SetText(Comment.get(), skill->Comment());
    GUIExtensions::SetText(SkillTypeText.get(), "");
    GUIExtensions::SetText(CDRound.get(),
                           GameSettingContextExtensions::Format(settings, kCDRoundText, skill->NeedCooldownRound));
    GUIExtensions::SetText(Target.get(), BattleExtensions::TargetName(skill.get()));
    if (skill->SkillType() == SkillTypeEnum::UPANISHADS) {
        if (SkillTypeText) SkillTypeText->color = UpanishadsColor;
        if (Cost) Cost->color = UpanishadsColor;
        // Multiplied before dividing, because this is integer arithmetic: a cost of 455 gives
        // 45500 / 1000 = 45, where dividing first would give 0. The remainder is dropped.
        const int32_t percent = skill->CostZOL() * 100 / 1000;
        GUIExtensions::SetText(Cost.get(),
                               GameSettingContextExtensions::Format(settings, kCostText, std::to_string(percent) + "%"));
    } else {
        if (SkillTypeText) SkillTypeText->color = OtherColor;
        GUIExtensions::SetText(Cost.get(), "");
    }
    // Without a hero there is no element to work from, so NONE is shown.
    HeroExtensions::SetElement(hero ? skill->GetElement(hero->Element()) : Element::NONE, ElementIcon.get(),
                               ElementAltas, "{0}");
}

void SkillDescription::Close() {
    // Hides nothing by itself; closing is left to whoever set the action.
    if (CloseAction) CloseAction();
}

// ---- HeroInfoObj -------------------------------------------------------------------------------

Velmo::Guid HeroInfoObj::UniqueId() const { return Hero ? Hero->UniqueId() : Velmo::Guid(); }
// With no hero the answer is a default Guid, so callers need no null test.
Velmo::Guid HeroInfoObj::Target() const { return Hero ? Hero->Target : Velmo::Guid(); }

// The selection lives in the buttons, not in a panel field, and the first selected one in slot
// order counts. Null means that nothing is selected.
BattleHeroSkill* HeroInfoObj::Selected() const {
    for (const auto& button : Skills)
        if (button && button->Select()) return button.get();
    return nullptr;
}

// Falls back to the hero's own element when no skill is selected, unlike MainTarget, which then
// answers NONE.
Element HeroInfoObj::SelectSkillElement() const {
    if (!Hero) return Element::NONE;
    const BattleHeroSkill* selected = Selected();
    return selected && selected->Data ? selected->Data->SkillElement() : Hero->Element();
}

SkillTargetEnum HeroInfoObj::MainTarget() const {
    const BattleHeroSkill* selected = Selected();
    return selected && selected->Data ? selected->Data->MainTarget() : SkillTargetEnum::NONE;
}

// A tween counts as playing while its component is enabled, which is why the build switches both
// off.
bool HeroInfoObj::Playing() const { return (TweenP && TweenP->enabled()) || (TweenA && TweenA->enabled()); }

void HeroInfoObj::Initialize() {
    // Rewinds both tweens, so the panel waits at their start values: 300 below its place and at
    // alpha 0.
    if (TweenP) TweenP->ResetToBeginning(true);
    if (TweenA) TweenA->ResetToBeginning(true);
    // Slot 0 is part of the panel, while the other slots are copies of the template. Without a
    // template those stay null, which is why loops over Skills test each entry.
    Skills[0] = NormalATKBtn;
    for (std::size_t i = 1; i < SKILL_COUNT; ++i) {
        if (!BattleHeroSkillTemplate) break;
        Skills[i] = &ComponentExtension::Duplicate(*BattleHeroSkillTemplate, &sceneObject(),
                                                   kSkillButtonPositions[i - 1], false);
        // Each button by its place, so a player's hand (and a play script) can name it.
        Skills[i]->sceneObject().setName("Skill" + std::to_string(i));
    }
    for (auto& button : Skills) {
        if (!button) continue;
        // The lambdas capture the panel by pointer, which holds because the buttons sit under the
        // panel's own object.
        button->SelectSkillAction = [this](BattleHeroSkill* b) { SelectSkill(b); };
        button->UseSkillAction = [this](SkillInfoPtr skill) { UseSkill(std::move(skill)); };
        button->LookSkillInfoAction = [this](bool isOpen, SkillInfoPtr skill) {
            LookSkillInfo(isOpen, std::move(skill));
        };
    }
    CanClickSkill = true;
    if (TweenP) {
        // A listener from an earlier call is removed first. With two of them, one slide would move
        // the guide on by two steps. A negative id means that none has been added.
        if (m_SlideListener >= 0) TweenP->onFinished.removeListener(m_SlideListener);
        m_SlideListener = TweenP->onFinished.addListener([this](Velmo::UI::UITweener& tween) { SlideInEnded(tween); });
    }
}

bool HeroInfoObj::SlideInAdvancesGuide(uint32_t guideId) {
    // Only these guide steps wait for the panel to arrive. A new step that should move on with the
    // slide has to be added here, or the guide stays where it is.
    static constexpr uint32_t Steps[] = {101, 104, 108, 110, 113, 116, 406, 411, 414, 417};
    return std::find(std::begin(Steps), std::end(Steps), guideId) != std::end(Steps);
}

void HeroInfoObj::SlideInEnded(Velmo::UI::UITweener& tween) {
    // The same tween also carries the panel out, and that end must not advance the guide.
    if (tween.direction() != Velmo::UI::UITweener::Direction::Forward) return;
    if (GuideWnd* guide = GuideWnd::Instance.get(); guide && SlideInAdvancesGuide(guide->GuideId())) guide->NextGuide();
}

void HeroInfoObj::HidePortraits() {
    // Loops over the addresses of the fields, as the four pictures are separate members and not an
    // array.
    for (const auto* image : {&HeroBody1, &HeroFace1, &HeroBody2, &HeroFace2})
        if (*image) (*image)->sceneObject().setActive(false);
}

void HeroInfoObj::SetData(BattleHero* hero) {
    Hero = hero;
    // A null hero is stored, but the pictures and texts of the previous one stay as they are.
    if (!hero) return;
    // BeforHero is the id whose portrait was last brought in. The same hero again skips the swap
    // and its animation.
    if (hero->UniqueId() != BeforHero) {
        // Two picture pairs take turns, and the new hero goes into the one not in view, so the old
        // portrait can stay up during the change. HeroPicIsOne true means that pair 1 is in view,
        // so pair 2 is filled.
        Image* body = HeroPicIsOne ? HeroBody2.get() : HeroBody1.get();
        Image* face = HeroPicIsOne ? HeroFace2.get() : HeroFace1.get();
        auto bodySprite = LoadInfo ? LoadInfo->GetUnitBody(hero->UniqueId()) : nullptr;
        auto faceSprite = LoadInfo ? LoadInfo->GetUnitFace(hero->UniqueId(), "01") : nullptr;
        // Both sprites are required; a body without its face counts as no portrait.
        if (bodySprite && faceSprite) {
            if (body) {
                body->sprite = bodySprite;
                body->sceneObject().setActive(true);
            }
            if (face) {
                face->sprite = faceSprite;
                face->sceneObject().setActive(true);
            }
            if (hero->HeroBookXml) HeroExtensions::SetHeroPicPosition(*hero->HeroBookXml, body, face);
            // Flipped after loading, so it now names the pair just filled. From false, pair 1 is
            // filled, the flag becomes true and Hero1Into plays below.
            HeroPicIsOne = !HeroPicIsOne;
        } else {
            HeroPicIsOne = false;
            BeforHero = {};
            HidePortraits();
        }
        if (hero->UniqueId() != BeforHero) {
            PlayFromStart(HeroPicAnimator.get(), HeroPicIsOne ? "Hero1Into" : "Hero2Into");
            // Noted last, because the code above compares with the previous id.
            BeforHero = hero->UniqueId();
        }
    }
    HeroExtensions::SetElement(hero->Element(), HeroElement.get(), ElementAtlas, "{0}");
    // UpdateData keeps a selection across refreshes, so a choice left from the previous turn has
    // to be dropped here.
    for (auto& button : Skills)
        if (button && button->Select()) button->SetSelect(false);
    UpdateData(hero);
}

void HeroInfoObj::UpdateData(BattleHero* hero) {
    Hero = hero;
    if (!hero) return;
    // The style in use is drawn on StylePic with the Style_ sprite, the other one on
    // StyleBackground with the Style_Frame_ sprite. With style B in use, StyleA goes to the
    // background and StyleB to the front. A style the hero lacks leaves its image untouched.
    const bool styleA = hero->IsStyleA();
    if (hero->StyleA())
        BattleExtensions::SetStylePic(hero->StyleA(), styleA ? StylePic.get() : StyleBackground.get(), InterfaceAtlas,
                                      styleA ? "Style_{0}" : "Style_Frame_{0}");
    if (hero->StyleB())
        BattleExtensions::SetStylePic(hero->StyleB(), styleA ? StyleBackground.get() : StylePic.get(), InterfaceAtlas,
                                      styleA ? "Style_Frame_{0}" : "Style_{0}");
    if (HPBar) HPBar->setFillAmount(hero->HPRate());
    GUIExtensions::SetText(HPValue.get(), std::to_string(hero->HP()) + "/" + std::to_string(hero->MaxHP()));
    if (FPBar) FPBar->setFillAmount(hero->ZOLRate());
    GUIExtensions::SetText(FPValue.get(), Percent(hero->ZOLRate()));

    const auto buffs = hero->ShowIconBuffs();
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        // The icon list grows on demand and is then reused. With two icons and three buffs, index
        // 2 equals the size and one more is created.
        if (i == Buffs.size()) {
            // Without a parent no icon can be added, so only as many buffs show as there are icons
            // already.
            if (!BuffParent) break;
            SceneObject& object = sceneObject().scene()->createObject("Buff", BuffParent.get());
            object.transform().setLocalPosition(Vector3());
            object.transform().setLocalScale(Vector3::one());
            Image& icon = object.addComponent<Image>();
            // Lets touches pass through the icon to what lies under it.
            icon.raycastTarget = false;
            Buffs.emplace_back(&icon);
        }
        Image* icon = Buffs[i].get();
        if (!icon) continue;
        icon->sceneObject().setActive(true);
        icon->sprite = BuffAtlas ? BuffAtlas->getSprite(buffs[i]->Icon()) : nullptr;
        // Comes after the sprite is set, because the size is taken from it.
        icon->setNativeSize();
    }
    // Surplus icons are hidden and not destroyed, ready for the next refresh. With three icons and
    // one buff, icons 1 and 2 go dark.
    for (std::size_t i = buffs.size(); i < Buffs.size(); ++i)
        if (Buffs[i]) Buffs[i]->sceneObject().setActive(false);

    const auto skills = hero->GetBattleSkill(true);
    for (std::size_t i = 0; i < SKILL_COUNT; ++i) {
        if (!Skills[i]) continue;
        // Slots past the end of the skill list get null, which hides their button. The wrapper is
        // new on each refresh, but the selected flag sits on the button and so survives.
        Skills[i]->SetData(i < skills.size() ? std::make_shared<BattleHeroSkill::SkillData>(hero, skills[i], Model)
                                             : nullptr);
    }
    GUIExtensions::SetShown(SupportIconTip.get(), BattleExtensions::IsSupport(hero));
}

void HeroInfoObj::UpdateData() {
    if (!Model || !Hero) return;
    const Velmo::Guid id = Hero->UniqueId();
    // Finds the hero again by id among the model's three active places, so if the model now holds
    // another object for that hero, the panel switches to it. With no match the panel stays as it
    // is.
    for (int i = 0; i < 3; ++i)
        if (BattleHero* hero = Model->GetActivityHero(i); hero && hero->UniqueId() == id) {
            UpdateData(hero);
            return;
        }
}

void HeroInfoObj::SlideIn() {
    if (TweenP) TweenP->ResetToPlay(true);
}
// The slide-in tween run backwards, so both moves share one path and one finished event.
void HeroInfoObj::SlideOut() {
    if (TweenP) TweenP->ResetToPlay(false);
}
// Separate from the slide, so the panel can fade without moving.
void HeroInfoObj::FadeIn() {
    if (TweenA) TweenA->ResetToPlay(true);
}
void HeroInfoObj::FadeOut() {
    if (TweenA) TweenA->ResetToPlay(false);
}

void HeroInfoObj::SelectSkill(BattleHeroSkill* button) {
    if (SelectMode() || !button) return;
    // Sets the flag on each button and not just the pressed one, which clears the former choice.
    // Every call also redraws its button.
    for (auto& b : Skills)
        if (b) b->SetSelect(b.get() == button);
    // Runs after the flags are set, so the listener can already read MainTarget and
    // SelectSkillElement for the new choice.
    if (SelectSkillAction) SelectSkillAction();
}

void HeroInfoObj::UseSkill(SkillInfoPtr skill) {
    // All conditions are tested before the latch closes, so a refused call does not lock the
    // panel.
    if (SelectMode() || !UseSkillAction || !skill || !Hero || !CanClickSkill) return;
    // Closed before the action runs, so a second tap during it is ignored. In this code only
    // Initialize opens it again, so whoever handles the action has to do so for the next turn.
    CanClickSkill = false;
    UseSkillAction(Hero, std::move(skill));
}

void HeroInfoObj::LookSkillInfo(bool isOpen, SkillInfoPtr skill) {
    if (SelectMode() || !LookSkillInfoAction || !skill || !Hero) return;
    // Once a skill is in use no description may open, but a close request still passes, so one
    // already open can be put away.
    if (isOpen && !CanClickSkill) return;
    LookSkillInfoAction(isOpen, Hero, std::move(skill));
}

void HeroInfoObj::ShowBuff() {
    if (SelectMode()) return;
    if (ShowBuffAction && Hero) ShowBuffAction(Hero);
}

void HeroInfoObj::NextHero() {
    if (NextHeroAction) NextHeroAction();
}

void HeroInfoObj::ChangeStyle() {
    if (SelectMode() || !Hero) return;
    // The wanted style is the one not in use. A hero with a single style yields null here and
    // nothing happens.
    const BattleStyleSetting* wanted = Hero->IsStyleA() ? Hero->StyleB() : Hero->StyleA();
    if (!wanted) return;
    PlayChangeStyle(wanted);
}

void HeroInfoObj::PlayChangeStyle(const BattleStyleSetting* style) {
    // A style change in progress swallows further requests. The flag stays set while
    // ChangeStyleAction is handled outside, and that side has to clear it.
    if (StyleChanging) return;
    StyleChanging = true;
    PlayFromStart(StyleAnimator.get(), "ChangeStyle");
    // The previous particle goes first, so quick changes do not pile effects on the picture. The
    // reference is then nulled so that later cleanup does not destroy it twice.
    if (ChangeStylePar) destroy(ChangeStylePar.get());
    ChangeStylePar = nullptr;
    const ObjectRef* particle = nullptr;
    // HAMMER uses the particle called Charged. A style without a case leaves the pointer null, and
    // the change then runs without a particle.
    switch (style->Style) {
    case StyleType::ATTACK: particle = &ChangeStyleAttackParticle; break;
    case StyleType::HAMMER: particle = &ChangeStyleChargedParticle; break;
    case StyleType::GUARD: particle = &ChangeStyleGuardParticle; break;
    case StyleType::SUPPORT: particle = &ChangeStyleSupportParticle; break;
    default: break;
    }
    if (particle && *particle && StylePic)
        ChangeStylePar =
            &SceneObjectExtension::Duplicate(**particle, &StylePic->sceneObject(), kStyleParticlePosition, false);
    if (ChangeStyleAction)
        ChangeStyleAction(Hero, style);
    else
        StyleChanging = false;
}

void HeroInfoObj::GuideSelectSkill(uint32_t groupId) {
    for (auto& button : Skills)
        if (button && button->Data && button->Data->GroupId() == groupId) {
            // Sets the flag directly instead of going through SelectSkill, so SelectSkillAction is
            // not called and other buttons keep their state.
            button->SetSelect(true);
            return;
        }
}

void HeroInfoObj::GuideUseSkill() {
    // Does nothing when no button is selected; the version with a group id needs no selection.
    if (BattleHeroSkill* selected = Selected()) selected->GuideUseSkill();
}

void HeroInfoObj::GuideUseSkill(uint32_t groupId) {
    for (auto& button : Skills)
        if (button && button->Data && button->Data->GroupId() == groupId) {
            button->GuideUseSkill();
            return;
        }
}

void HeroInfoObj::onDisable() {
    if (ChangeStylePar) destroy(ChangeStylePar.get());
    ChangeStylePar = nullptr;
    // Left enabled so that the next PlayFromStart takes its play branch and runs the named state.
    if (StyleAnimator) StyleAnimator->setEnabled(true);
}

void HeroInfoObj::onDestroy() {
    // The same cleanup as in onDisable. Whichever runs first leaves the reference null, so the
    // other finds nothing to destroy.
    if (ChangeStylePar) destroy(ChangeStylePar.get());
    ChangeStylePar = nullptr;
}

void HeroInfoObj::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    // The button list, the buff icons and the style particle are filled while the panel runs, so
    // they are reported here.
    for (auto& button : Skills) v(button);
    for (auto& buff : Buffs) v(buff);
    v(ChangeStylePar);
}

// ---- The interface assets ----------------------------------------------------------------------

namespace {

// A template because the builder's type carries its window class, and both the skill button and
// the panel need particles. The effect is put on the object first, and the object at that path is
// then returned for binding.
template <class W>
SceneObject& BuildParticle(WindowBuilder<W>& b, const std::string& path) {
    Kit::ParticleEffect(b.object(path), BattleAtlases::ParticleShader);
    return b.part(path);
}

}  // namespace

// Runs twice for one panel, once on the normal attack button in place and once for the template of
// the other buttons, so a change here reaches all of them.
void BuildBattleHeroSkill(SceneObject& root) {
    WindowBuilder<BattleHeroSkill> b(root);
    BattleHeroSkill& button = b.window();
    button.SkillAtlas = Atlases::SkillIcons("SkillAtlas");
    button.ClickSound = std::make_shared<AudioClip>("SkillClick", 0.3f);
    button.UpanishadsColor = Color(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    b.image("Icon", &BattleHeroSkill::SkillIcon);
    b.image("Mask", &BattleHeroSkill::Mask);
    b.label("Cooldown", &BattleHeroSkill::Cooldown);
    b.label("DontUse", &BattleHeroSkill::DontUse);
    b.label("UpanishadsPower", &BattleHeroSkill::UpanishadsPower);
    // The ultimate's frame and the chosen skill's frame lie over the icon and leave its touches alone.
    b.image("UpanishadsFrame", nullptr, "Skill_UpanishadsFrame").raycastTarget = false;
    b.part("UpanishadsFrame", &BattleHeroSkill::UpanishadsFrame).setActive(false);
    b.image("SelectFrame", nullptr, "Skill_SelectFrame").raycastTarget = false;
    b.part("SelectFrame", &BattleHeroSkill::SelectFrame).setActive(false);
    b.bind(&BattleHeroSkill::UpanishadsSkillCanUseTipParticle, BuildParticle(b, "Templates/CanUseTipParticle"));
    // The holder is switched off, so the particle source itself never shows. Its copy is placed
    // directly under the button and escapes this.
    b.part("Templates").setActive(false);
    // The empty path puts the touch area on the button's root. All four events are needed: down
    // and up time the press, enter and exit tell whether the finger is still on the button at
    // release.
    auto& touch = b.template add<PointerEvents>("");
    touch.down.bind(button, [](BattleHeroSkill& s, const PointerEventData&) { s.OnPointerDown(); });
    touch.up.bind(button, [](BattleHeroSkill& s, const PointerEventData&) { s.OnPointerUp(); });
    touch.enter.bind(button, [](BattleHeroSkill& s, const PointerEventData&) { s.OnPointerEnter(); });
    touch.exit.bind(button, [](BattleHeroSkill& s, const PointerEventData&) { s.OnPointerExit(); });
}

void BuildSkillDescription(SceneObject& root) {
    WindowBuilder<SkillDescription> b(root);
    b.window().ElementAltas = Atlases::Elements("ElementAltas");
    b.label("SkillName", &SkillDescription::SkillName);
    b.label("SkillType", &SkillDescription::SkillTypeText);
    b.label("Comment", &SkillDescription::Comment);
    b.label("Cost", &SkillDescription::Cost);
    b.label("CDRound", &SkillDescription::CDRound);
    b.label("Target", &SkillDescription::Target);
    b.image("Element", &SkillDescription::ElementIcon);
    // Starts hidden. SetData only fills in the texts, so whoever opens the description also has to
    // activate it.
    root.setActive(false);
}

void BuildHeroInfoObj(SceneObject& root) {
    WindowBuilder<HeroInfoObj> b(root);
    HeroInfoObj& panel = b.window();
    // One atlas holds both name patterns, since UpdateData draws the used and the unused style
    // from the same atlas.
    panel.InterfaceAtlas = Atlases::Named(
        "InterfaceAtlas", Atlases::Join({Atlases::StyleWords("Style_{0}"), Atlases::StyleWords("Style_Frame_{0}")}));
    panel.ElementAtlas = Atlases::Elements("ElementAtlas");
    panel.BuffAtlas = Atlases::BuffIcons("BuffAtlas");
    // The panel rises from below the screen as it fades in for a hero's turn, and leaves the same
    // way for a monster's.
    b.add<CanvasGroup>("");
    auto& slide = b.add<Velmo::UI::TweenPosition>("", &HeroInfoObj::TweenP);
    slide.from = Vector3(0.0f, -300.0f, 0.0f);
    slide.to = Vector3::zero();
    // Off until SlideIn or SlideOut is called; otherwise the panel would move by itself and
    // Playing would answer true.
    slide.setEnabled(false);
    auto& fade = b.add<Velmo::UI::TweenAlpha>("", &HeroInfoObj::TweenA);
    fade.from = 0.0f;
    fade.to = 1.0f;
    fade.setEnabled(false);
    auto& pictures = b.add<Animator>("HeroPic", &HeroInfoObj::HeroPicAnimator);
    // The names must match the strings SetData passes to PlayFromStart. The same holds for
    // ChangeStyle below and PlayChangeStyle.
    pictures.addState({"Hero1Into", 0.3f, false, {}});
    pictures.addState({"Hero2Into", 0.3f, false, {}});
    b.image("HeroPic/Body1", &HeroInfoObj::HeroBody1).raycastTarget = false;
    b.image("HeroPic/Body1/Face1", &HeroInfoObj::HeroFace1).raycastTarget = false;
    b.image("HeroPic/Body2", &HeroInfoObj::HeroBody2).raycastTarget = false;
    b.image("HeroPic/Body2/Face2", &HeroInfoObj::HeroFace2).raycastTarget = false;
    b.add<Animator>("Style", &HeroInfoObj::StyleAnimator).addState({"ChangeStyle", 0.5f, false, {}});
    b.image("Style/StylePic", &HeroInfoObj::StylePic);
    b.image("Style/StyleBackground", &HeroInfoObj::StyleBackground);
    Kit::PictureButton(b, "Style", &HeroInfoObj::ChangeStyle, "HeroInfo_StyleBtn");
    b.image("Element", &HeroInfoObj::HeroElement, "HeroInfo_Element");
    // A tap on the element picture asks for the hero's buffs.
    b.button("Element", &HeroInfoObj::ShowBuff);
    b.image("HP/Bar", &HeroInfoObj::HPBar);
    b.label("HP/Value", &HeroInfoObj::HPValue);
    b.image("FP/Bar", &HeroInfoObj::FPBar);
    b.label("FP/Value", &HeroInfoObj::FPValue);
    b.object("Buffs", &HeroInfoObj::BuffParent);
    // The mark of a borrowed hero, where the panel puts it rather than in the HUD's layout.
    Image& supportTip = b.image("SupportIconTip", nullptr, "HeroInfo_SupportIconTip");
    supportTip.raycastTarget = false;
    supportTip.sceneObject().transform().setRectMode(Transform::RectMode::Fixed);
    b.part("SupportIconTip", &HeroInfoObj::SupportIconTip).setActive(false);
    SceneObject& normal = b.object("NormalATKBtn");
    // Built in place and not copied from the template, so it has to be bound by hand below before
    // Initialize can take it as slot 0.
    BuildBattleHeroSkill(normal);
    // The normal attack's icon is the button's own; its skill row names none.
    normal.getComponent<BattleHeroSkill>()->SkillIcon->sprite =
        WindowBuilder<HeroInfoObj>::spriteNamed("Skill_NormalAttack");
    b.bind(&HeroInfoObj::NormalATKBtn, *normal.getComponent<BattleHeroSkill>());
    // The skill button's build leaves it shown, and its copies rely on that.
    b.bindTemplate("Templates/BattleHeroSkill", BuildBattleHeroSkill, &HeroInfoObj::BattleHeroSkillTemplate)
        .sceneObject()
        .setActive(true);
    // Pairs each source's path with the field that receives it. A further style needs a row here
    // as well as a case in PlayChangeStyle.
    const std::pair<const char*, HeroInfoObj::ObjectRef HeroInfoObj::*> styles[] = {
        {"Templates/ChangeStyleAttackParticle", &HeroInfoObj::ChangeStyleAttackParticle},
        {"Templates/ChangeStyleGuardParticle", &HeroInfoObj::ChangeStyleGuardParticle},
        {"Templates/ChangeStyleSupportParticle", &HeroInfoObj::ChangeStyleSupportParticle},
        {"Templates/ChangeStyleChargedParticle", &HeroInfoObj::ChangeStyleChargedParticle},
    };
    for (const auto& [path, field] : styles) b.bind(field, BuildParticle(b, path));
    // Hides all the sources through their holder. The button template stays active in itself, so a
    // copy placed under the panel shows at once.
    b.part("Templates").setActive(false);
}
