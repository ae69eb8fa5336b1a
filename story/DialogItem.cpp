/*
 * Drives one prop picture through its stay on the story stage. SetData stores the rest position,
 * hides the prop, places it for its entrance and swaps the sprite; SetDebut then runs Debut, which
 * reveals it by fade, move or both. SetItemShock shakes it around the same rest position, and
 * SetExit runs Exit, which takes it off, puts it back at rest and hides it. ItemPosition ties
 * these together: entrances end there, exits start there. The routines wait out the tweens they
 * start by time, not by a signal from the tween.
 */
#include "story/DialogItem.h"

#include <algorithm>

#include "engine/UI/WindowBuilder.h"
#include "story/DialogShake.h"
#include "story/DialogStageKit.h"
#include "story/StoryTweens.h"

using namespace Velmo::Engine;
using namespace GameCore;

namespace {
// Local coordinate at which moves begin or end. It replaces one axis of the rest position and is
// not added to it, so a prop at x = 200 leaves to 1500, not 1700.
constexpr float kOff = 1500.0f;
}  // namespace

Vector3 DialogItem::Position() const { return ItemTweenP ? ItemTweenP->transform().localPosition() : Vector3{}; }

// Stops the alpha tween before writing, so that a fade still running cannot overwrite the value;
// Place does the same for the position.
void DialogItem::SetAlpha(float alpha) {
    DialogStageKit::Stop(ItemTweenA.get());
    if (ItemCanvasGroup) ItemCanvasGroup->setAlpha(alpha);
}

void DialogItem::Place(Vector3 position) {
    DialogStageKit::Stop(ItemTweenP.get());
    if (ItemTweenP) ItemTweenP->transform().setLocalPosition(position);
}

// Shrinks the picture to zero size; setNativeSize in SetData gives it its size back.
void DialogItem::ResetPicture() {
    if (ItemPic) ItemPic->transform().setSize({});
}

void DialogItem::Initialize() {
    SetAlpha(0.0f);
    ResetPicture();
}

void DialogItem::SetData(const DialogSetting* dialog, std::shared_ptr<Sprite> itemSprite) {
    NowDialog = dialog;
    if (!dialog) return;
    // Debut waits on this flag, so it goes up again after the picture and position are complete.
    IsLoad = false;
    ItemPosition = {dialog->ItemPosX, dialog->ItemPosY, 0.0f};
    SetAlpha(0.0f);
    ResetPicture();
    // Reads ItemPosition, so it has to follow the assignment above.
    SetDebutPosition(dialog->HeroDebut);
    if (ItemPic) {
        ItemPic->sceneObject().setActive(true);
        ItemPic->sprite = std::move(itemSprite);
        ItemPic->setNativeSize();
    }
    IsLoad = true;
}

// A sideways entrance keeps the row's y: with ItemPosition (200, -50), LEFT_MOVE_IN parks the prop
// at (1500, -50) and RIGHT_MOVE_IN at (-1500, -50). Kinds without a move go straight to the rest
// position.
void DialogItem::SetDebutPosition(HeroDebut debut) {
    const Vector3 p = ItemPosition;
    switch (debut) {
    case HeroDebut::UPWARD_ALPHA_IN:
    case HeroDebut::UPWARD_MOVE_IN: Place({p.x, kOff, 0.0f}); break;
    case HeroDebut::DOWN_ALPHA_IN:
    case HeroDebut::DOWN_MOVE_IN: Place({p.x, -kOff, 0.0f}); break;
    case HeroDebut::LEFT_ALPHA_IN:
    case HeroDebut::LEFT_MOVE_IN: Place({kOff, p.y, 0.0f}); break;
    case HeroDebut::RIGHT_ALPHA_IN:
    case HeroDebut::RIGHT_MOVE_IN: Place({-kOff, p.y, 0.0f}); break;
    default: Place(p); break;
    }
}

void DialogItem::SetDebut(uint32_t, HeroDebut debut, float alphatime, float moveTime,
                          std::shared_ptr<AudioClip> debutClip) {
    m_IsDebuting = true;
    // A second entrance replaces the running one, so two routines do not drive the same tweens.
    stopRoutine(DebutRoutine);
    DebutRoutine = startRoutine(Debut(debut, alphatime, moveTime, std::move(debutClip)));
}

// The kind names the direction of travel: LEFT starts at x = 1500 and moves left to the rest
// position, UPWARD starts at y = -1500 and rises. The sound starts at once, even if the picture is
// still awaited.
Routine DialogItem::Debut(HeroDebut debut, float alphatime, float moveTime, std::shared_ptr<AudioClip> debutClip) {
    DialogStageKit::PlaySound(debutClip);
    while (!IsLoad) co_await NextFrame{};
    const Vector3 p = ItemPosition;
    // A combined entrance lasts as long as its slower half: a 0.5 s fade with a 0.8 s move waits
    // 0.8 s.
    const float both = std::max(alphatime, moveTime);
    auto fadeIn = [&](float from) {
        SetAlpha(0.0f);
        StoryTweens::Play(ItemTweenA.get(), from, 1.0f, alphatime);
    };
    auto moveIn = [&](Vector3 from) { StoryTweens::Play(ItemTweenP.get(), from, p, moveTime); };
    float wait = 0.0f;
    switch (debut) {
    case HeroDebut::ALPHA_IN:
        fadeIn(0.0f);
        Place(p);
        wait = alphatime;
        break;
    case HeroDebut::UPWARD_ALPHA_IN:
        fadeIn(0.0f);
        moveIn({p.x, -kOff, 0.0f});
        wait = both;
        break;
    case HeroDebut::DOWN_ALPHA_IN:
        fadeIn(0.0f);
        moveIn({p.x, kOff, 0.0f});
        wait = both;
        break;
    case HeroDebut::LEFT_ALPHA_IN:
        fadeIn(0.3f);
        Place({kOff, p.y, 0.0f});
        moveIn({kOff, p.y, 0.0f});
        wait = both;
        break;
    case HeroDebut::RIGHT_ALPHA_IN:
        fadeIn(0.0f);
        moveIn({-kOff, p.y, 0.0f});
        wait = both;
        break;
    case HeroDebut::UPWARD_MOVE_IN:
        // Pure moves show the prop at full opacity from the start, undoing the zero that SetData
        // left.
        SetAlpha(1.0f);
        moveIn({p.x, -kOff, 0.0f});
        wait = moveTime;
        break;
    case HeroDebut::DOWN_MOVE_IN:
        SetAlpha(1.0f);
        moveIn({p.x, kOff, 0.0f});
        wait = moveTime;
        break;
    case HeroDebut::LEFT_MOVE_IN:
        SetAlpha(1.0f);
        moveIn({kOff, p.y, 0.0f});
        wait = moveTime;
        break;
    case HeroDebut::RIGHT_MOVE_IN:
        SetAlpha(1.0f);
        moveIn({-kOff, p.y, 0.0f});
        wait = moveTime;
        break;
    default:
        SetAlpha(1.0f);
        Place(p);
        break;
    }
    if (wait > 0.0f) co_await WaitForSeconds{wait};
}

void DialogItem::SetExit(HeroExit exit, float alphaTime, float moveTime, std::shared_ptr<AudioClip> exitClip) {
    // A prop already hidden skips the exit and its sound. The exact comparison works because
    // SetAlpha(0.0f) stores a plain zero; without a canvas group Alpha() is zero as well.
    if (!sceneObject().activeInHierarchy() || Alpha() == 0.0f) return;
    stopRoutine(ExitRoutine);
    ExitRoutine = startRoutine(Exit(exit, alphaTime, moveTime, std::move(exitClip)));
}

Routine DialogItem::Exit(HeroExit exit, float alphaTime, float moveTime, std::shared_ptr<AudioClip> exitClip) {
    DialogStageKit::PlaySound(exitClip);
    // Copied once, so the way out and the return below use the same point even if ItemPosition
    // changes during the wait.
    const Vector3 p = ItemPosition;
    auto fadeOut = [&] { StoryTweens::Play(ItemTweenA.get(), 1.0f, 0.0f, alphaTime); };
    auto moveOut = [&](Vector3 to) { StoryTweens::Play(ItemTweenP.get(), p, to, moveTime); };
    const float both = std::max(alphaTime, moveTime);
    float wait = 0.0f;
    switch (exit) {
    case HeroExit::INSTANT_OUT: SetAlpha(0.0f); break;
    case HeroExit::ALPHA_OUT:
        fadeOut();
        wait = alphaTime;
        break;
    case HeroExit::UPWARD_ALPHA_OUT:
        moveOut({p.x, kOff, 0.0f});
        fadeOut();
        wait = both;
        break;
    case HeroExit::DOWN_ALPHA_OUT:
        moveOut({p.x, -kOff, 0.0f});
        fadeOut();
        wait = both;
        break;
    case HeroExit::LEFT_ALPHA_OUT:
        moveOut({-kOff, p.y, 0.0f});
        fadeOut();
        wait = both;
        break;
    case HeroExit::RIGHT_ALPHA_OUT:
        moveOut({kOff, p.y, 0.0f});
        fadeOut();
        wait = both;
        break;
    case HeroExit::UPWARD_MOVE_OUT:
        moveOut({p.x, kOff, 0.0f});
        wait = moveTime;
        break;
    case HeroExit::DOWN_MOVE_OUT:
        moveOut({p.x, -kOff, 0.0f});
        wait = moveTime;
        break;
    case HeroExit::LEFT_MOVE_OUT:
        moveOut({-kOff, p.y, 0.0f});
        wait = moveTime;
        break;
    case HeroExit::RIGHT_MOVE_OUT:
        moveOut({kOff, p.y, 0.0f});
        wait = moveTime;
        break;
    default: break;
    }
    if (wait > 0.0f) co_await WaitForSeconds{wait};
    if (exit != HeroExit::NONE) {
        // The shake also moves the prop, so it ends before the prop is put back. No wait lies
        // between here and SetAlpha, so a prop that moved out at full opacity is not seen again at
        // its rest position.
        stopRoutine(ShockRoutine);
        Place(p);
    }
    // Every kind, NONE included, takes a visible prop off the stage.
    SetAlpha(0.0f);
    ResetPicture();
    m_IsDebuting = false;
}

// Hands over the same routine handle that Exit stops, which is how an exit ends a shake.
void DialogItem::SetItemShock(HeroShock type) { DialogShake::Set(*this, ShockRoutine, ItemTweenP, ItemPosition, type); }

void BuildDialogItem(SceneObject& root) {
    WindowBuilder<DialogItem> b(root);
    b.add<CanvasGroup>("Item", &DialogItem::ItemCanvasGroup);
    b.add<Velmo::UI::TweenAlpha>("Item", &DialogItem::ItemTweenA).setEnabled(false);
    b.add<Velmo::UI::TweenPosition>("Item", &DialogItem::ItemTweenP).setEnabled(false);
    b.image("Item/ItemPic", &DialogItem::ItemPic);
}
