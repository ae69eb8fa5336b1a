/*
 * Plays the two cut-ins as routines over a pair of tweens, and drives the full-screen layer with
 * its skip button. Play stops the routine in hand and starts Animation, which fills the parts,
 * runs both tweens, holds, and puts the tweens back to their beginning, the same state Initialize
 * sets. The layer works apart from the cut-ins: ShowSkipBtn brings up the button that Open and
 * Close hide, and ClickSkip hands over to the stored action.
 */
#include "battle/SkillSetIn.h"

#include <string>

#include "engine/UI/Animator.h"
#include "gamecore/battle/Model/BattleHero.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::BattleUnit;
using GameCore::BattleSystem::Model::SkillInfoPtr;

namespace {

// A missing tween counts as finished, so a cut-in with neither goes straight on to its one-second
// hold.
bool Running(const Ref<Velmo::UI::TweenPosition>& p, const Ref<Velmo::UI::TweenAlpha>& a) {
    return (p && p->enabled()) || (a && a->enabled());
}

void ResetBoth(const Ref<Velmo::UI::TweenPosition>& p, const Ref<Velmo::UI::TweenAlpha>& a) {
    if (p) p->ResetToBeginning(true);
    if (a) a->ResetToBeginning(true);
}

void PlayBoth(const Ref<Velmo::UI::TweenPosition>& p, const Ref<Velmo::UI::TweenAlpha>& a) {
    if (p) p->PlayForward();
    if (a) a->PlayForward();
}

// Shows the picture anew; a picture that did not load leaves the part hidden rather than blank.
void ShowPicture(Image& image, std::shared_ptr<Sprite> sprite) {
    image.sceneObject().setActive(false);
    image.sprite = std::move(sprite);
    image.setNativeSize();
    image.sceneObject().setActive(image.sprite != nullptr);
}

}  // namespace

void SkillSetIn::Initialize() { ResetBoth(SkillSetInTweenPosition, SkillSetInTweenAlpha); }

void SkillSetIn::Play(BattleUnit* unit, SkillInfoPtr skill) {
    // Only the routine is stopped here, not the tweens it started; while one of them is still
    // enabled, the new Animation ends at its first check.
    if (AnimationRoutine.isRunning()) stopRoutine(AnimationRoutine);
    AnimationRoutine = {};
    if (!sceneObject().activeInHierarchy()) return;
    Routine animation = Animation(unit, std::move(skill));
    AnimationRoutine = startRoutine(std::move(animation));
}

Routine SkillSetIn::Animation(BattleUnit* unit, SkillInfoPtr skill) {
    const auto* hero = GameCore::BattleSystem::Model::AsHero(unit);
    if (Running(SkillSetInTweenPosition, SkillSetInTweenAlpha) || !skill || !hero) co_return;
    // The icon's name in the atlas is the decimal text of SubGroupId: a value of 12 asks for "12".
    if (SkillSetInHeroIcon)
        ShowPicture(*SkillSetInHeroIcon,
                    HeroIconAtlas ? HeroIconAtlas->getSprite(std::to_string(hero->SubGroupId())) : nullptr);
    if (SkillSetInName) SkillSetInName->setText(skill->Name());
    if (SkillSetInComment) SkillSetInComment->setText(skill->Comment());
    PlayBoth(SkillSetInTweenPosition, SkillSetInTweenAlpha);
    while (Running(SkillSetInTweenPosition, SkillSetInTweenAlpha)) co_await NextFrame{};
    co_await WaitForSeconds{1.0f};
    ResetBoth(SkillSetInTweenPosition, SkillSetInTweenAlpha);
    AnimationRoutine = {};
}

void LinkSkillSetIn::Initialize(const BattleLoadInfo* loadInfo) {
    LoadInfo = loadInfo;
    ResetBoth(LinkSkillSetInTweenPosition, LinkSkillSetInTweenAlpha);
}

void LinkSkillSetIn::Play(BattleUnit* unit, SkillInfoPtr skill) {
    if (AnimationRoutine.isRunning()) stopRoutine(AnimationRoutine);
    AnimationRoutine = {};
    if (!sceneObject().activeInHierarchy()) return;
    Routine animation = Animation(unit, std::move(skill));
    AnimationRoutine = startRoutine(std::move(animation));
}

Routine LinkSkillSetIn::Animation(BattleUnit* unit, SkillInfoPtr skill) {
    const auto* hero = GameCore::BattleSystem::Model::AsHero(unit);
    if (Running(LinkSkillSetInTweenPosition, LinkSkillSetInTweenAlpha) || !skill || !hero) co_return;
    // The picture is looked up by the hero's UniqueId, not by SubGroupId as in the skill cut-in.
    // Without LoadInfo the picture stays hidden, but the tweens still run.
    if (LinkSkillHero) ShowPicture(*LinkSkillHero, LoadInfo ? LoadInfo->GetLinkSetin(hero->UniqueId()) : nullptr);
    PlayBoth(LinkSkillSetInTweenPosition, LinkSkillSetInTweenAlpha);
    while (Running(LinkSkillSetInTweenPosition, LinkSkillSetInTweenAlpha)) co_await NextFrame{};
    co_await WaitForSeconds{1.0f};
    ResetBoth(LinkSkillSetInTweenPosition, LinkSkillSetInTweenAlpha);
    AnimationRoutine = {};
}

void UpanishadsControl::Open() {
    // Hidden first, so a button left over from an earlier use does not show before ShowSkipBtn is
    // called.
    if (SkipBtn) SkipBtn->setActive(false);
    sceneObject().setActive(true);
    if (Animator* animation = getComponent<Animator>()) animation->play(OpenState);
}

void UpanishadsControl::Close() {
    if (SkipBtn) SkipBtn->setActive(false);
    sceneObject().setActive(false);
}

void UpanishadsControl::ShowSkipBtn() {
    if (SkipBtn) SkipBtn->setActive(true);
    if (OpenAuotBtnAction) OpenAuotBtnAction();
}

void UpanishadsControl::ClickSkip() {
    // Moved out before the call, so the action may store a new SkipUpanishadsAction without having
    // it wiped afterwards. The explicit null is needed because a moved-from std::function has no
    // guaranteed state.
    std::function<void()> skip = std::move(SkipUpanishadsAction);
    SkipUpanishadsAction = nullptr;
    if (skip) skip();
}
