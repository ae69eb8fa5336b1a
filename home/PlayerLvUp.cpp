/*
 * Shows the level-rise popup from creation to close. Create builds the hidden tree, hands over
 * both levels and the close action, then activates it; start works out the before and after
 * values, gives them to the five lines and launches Reveal. Reveal and ClickSkipBtn are two ways
 * to the same End, which sets IsEnd. ClickCloseBtn, reached by touch and by the back key, does
 * nothing until that flag is set. Close guards itself with m_Closed, so the close action runs
 * once. The builders at the bottom create the parts, tweens and masks that these steps use.
 */
#include "home/PlayerLvUp.h"

#include <vector>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "stages/FatigueManager.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenPosition;

namespace {

// Folds over the pointers with the comma operator, so they are reset from left to right. Null ones
// are skipped, and the cast-like void() gives both branches of the conditional the same type.
template <class... T>
void ResetTweens(T*... tweens) {
    ((tweens ? tweens->ResetToBeginning(true) : void()), ...);
}

// A tween stopped at its end: the part fully shown.
void ToEnd(Velmo::UI::UITweener* tween) {
    if (!tween) return;
    // Setting the factor alone does not stop the tween: it is sampled at 1 to apply the end value,
    // then disabled so that it does not run on.
    tween->setTweenFactor(1.0f);
    tween->Sample(1.0f, true);
    tween->setEnabled(false);
}

// Starts both tweens together and finishes when the slower one is done. The Refs are taken by
// value because the routine outlives the call, and they are tested again on each pass, so a
// missing tween counts as finished.
Routine PlayPair(Ref<TweenPosition> position, Ref<TweenAlpha> alpha) {
    if (position) position->ResetToPlay(true);
    if (alpha) alpha->ResetToPlay(true);
    while ((position && position->enabled()) || (alpha && alpha->enabled())) co_await NextFrame{};
}

// A missing row gives 0 for the friend and cost limits.
const GameCore::ExpSetting* ExpRow(int32_t level) {
    const auto& table = GData::Settings().Exp;
    // The check on level comes before the cast: -1 would turn into 4294967295 as an unsigned key.
    return table && level > 0 ? table->Find(static_cast<uint32_t>(level)) : nullptr;
}

// An empty result is what Initialize reads as "no change": 30 to 32 gives "32", while 30 to 30
// gives an empty string.
std::string Grown(int32_t before, int32_t after) { return after > before ? std::to_string(after) : std::string(); }

}  // namespace

void PlayerLvUpInfo::Initialize(const std::string& beforeInfo, const std::string& afterInfo) {
    if (BeforeValue) BeforeValue->setText(beforeInfo);
    if (AfterValue) AfterValue->setText(afterInfo);
    // Play and Skip both branch on this flag, so Initialize has to run before either of them. An
    // empty after value marks the line as unchanged.
    HaveChange = !afterInfo.empty();
    ResetTweens(TitleTweenP.get(), TitleTweenA.get(), BeforeTweenP.get(), BeforeTweenA.get(), ArrowTweenP.get(),
                ArrowTweenA.get(), AfterTweenP.get(), AfterTweenA.get());
}

// Runs the parts strictly one after another, each pair of tweens being awaited before the next
// starts. With the 0.15 second tweens from BuildLine, a changed line takes about 0.6 seconds and
// an unchanged one about 0.3.
Routine PlayerLvUpInfo::Play() {
    Routine title = PlayPair(TitleTweenP, TitleTweenA);
    co_await std::move(title);
    Routine before = PlayPair(BeforeTweenP, BeforeTweenA);
    co_await std::move(before);
    // Leaving here keeps the arrow and the after value at alpha 0, where Initialize reset them.
    if (!HaveChange) co_return;
    Routine arrow = PlayPair(ArrowTweenP, ArrowTweenA);
    co_await std::move(arrow);
    Routine after = PlayPair(AfterTweenP, AfterTweenA);
    co_await std::move(after);
}

void PlayerLvUpInfo::Skip() {
    for (Velmo::UI::UITweener* t : std::vector<Velmo::UI::UITweener*>{TitleTweenP.get(), TitleTweenA.get(),
                                                                      BeforeTweenP.get(), BeforeTweenA.get()})
        ToEnd(t);
    // Follows the same rule as Play, so a skipped line ends up looking like one that was played
    // through.
    if (!HaveChange) return;
    for (Velmo::UI::UITweener* t :
         std::vector<Velmo::UI::UITweener*>{ArrowTweenP.get(), ArrowTweenA.get(), AfterTweenP.get(), AfterTweenA.get()})
        ToEnd(t);
}

void PlayerLvUp::Create(SceneObject& parent, int32_t oldLevel, int32_t nowLevel, std::function<void()> closeAction) {
    SceneObject& root = parent.createChild("PlayerLvUp");
    BuildPlayerLvUp(root);
    PlayerLvUp& popup = *root.getComponent<PlayerLvUp>();
    // The levels are set while the root is still inactive, because start reads them to compute the
    // lines.
    popup.OldLevel = oldLevel;
    popup.NowLevel = nowLevel;
    popup.CloseAction = std::move(closeAction);
    root.setActive(true);
}

void PlayerLvUp::start() {
    if (OldLevel >= NowLevel) {
        // The openers make the popup only after a rise; nothing was pushed, so nothing to pop.
        IsEnd = true;
        // Close does not check IsEnd and still runs CloseAction, so a caller that continues from
        // that callback is not left waiting.
        Close();
        return;
    }
    IsEnd = false;
    const auto* oldRow = ExpRow(OldLevel);
    const auto* newRow = ExpRow(NowLevel);
    // The cast gives null for a missing store, and then the AP figures below all fall back to 0.
    const auto* fatigue = dynamic_cast<const FatigueManager*>(GData::Find(StoreSlot::FatigueManager));
    const int32_t oldMax = fatigue ? fatigue->GetMaxAP(OldLevel) : 0;
    const int32_t newMax = fatigue ? fatigue->GetMaxAP(NowLevel) : 0;
    const int32_t newAP = fatigue ? fatigue->GetAP(GData::ServerTime(), newMax) : 0;
    // Each level gained filled the AP by its own full limit.
    int32_t oldAP = newAP;
    // Works backwards from the present AP. Going from level 10 to 12 with limits of 52 at level 11
    // and 54 at level 12, a present AP of 130 gives 130 - 52 - 54 = 24 before the rise. The old
    // level's own limit is not subtracted.
    for (int32_t level = OldLevel + 1; level <= NowLevel; ++level) oldAP -= fatigue ? fatigue->GetMaxAP(level) : 0;
    const int32_t oldFriends = oldRow ? oldRow->FriendAmount : 0;
    const int32_t newFriends = newRow ? newRow->FriendAmount : 0;
    const int32_t oldCost = oldRow ? oldRow->PartyCostLimit : 0;
    const int32_t newCost = newRow ? newRow->PartyCostLimit : 0;

    if (LevelInfo) LevelInfo->Initialize("Lv" + std::to_string(OldLevel), "Lv" + std::to_string(NowLevel));
    if (NowAPInfo) NowAPInfo->Initialize(std::to_string(oldAP), std::to_string(newAP));
    // Compares for any difference, whereas the friend and cost lines below use Grown and show an
    // after value for a rise alone. The level and AP lines above pass a non-empty after value in
    // every case.
    if (LimitAPInfo)
        LimitAPInfo->Initialize(std::to_string(oldMax), oldMax == newMax ? std::string() : std::to_string(newMax));
    if (LimitFriendInfo) LimitFriendInfo->Initialize(std::to_string(oldFriends), Grown(oldFriends, newFriends));
    if (LimitCostInfo) LimitCostInfo->Initialize(std::to_string(oldCost), Grown(oldCost, newCost));

    if (LeveUpSound && GData::Sound) LeveUpAudio = GData::Sound->PlaySound(LeveUpSound, false, 1.0f);
    // The back key goes through ClickCloseBtn rather than Close, so it obeys the IsEnd check and
    // has no effect during the reveal.
    m_Escape.Push(Kit::Bound(*this, &PlayerLvUp::ClickCloseBtn));
    startRoutine(Reveal());
}

Routine PlayerLvUp::Reveal() {
    // The first line starts after this wait too, so SkipMask becomes active just as the lines
    // begin to appear.
    co_await WaitForSeconds{SkipDelaySecs};
    if (SkipMask) SkipMask->setActive(true);
    for (PlayerLvUpInfo* line :
         {LevelInfo.get(), NowAPInfo.get(), LimitAPInfo.get(), LimitFriendInfo.get(), LimitCostInfo.get()}) {
        if (!line) continue;
        Routine play = line->Play();
        co_await std::move(play);
    }
    End();
}

// Common end of the played and the skipped reveal: swaps the skip mask for the close mask and lets
// ClickCloseBtn through.
void PlayerLvUp::End() {
    if (SkipMask) SkipMask->setActive(false);
    if (CloseText) CloseText->setActive(true);
    if (CloseMask) CloseMask->setActive(true);
    IsEnd = true;
}

void PlayerLvUp::ClickSkipBtn() {
    if (IsEnd) return;
    // Reveal has to stop before the lines are snapped to their end; otherwise it would go on to
    // the following lines and replay them from the start, then call End a second time.
    stopAllRoutines();
    for (PlayerLvUpInfo* line :
         {LevelInfo.get(), NowAPInfo.get(), LimitAPInfo.get(), LimitFriendInfo.get(), LimitCostInfo.get()})
        if (line) line->Skip();
    End();
}

void PlayerLvUp::ClickCloseBtn() {
    if (!IsEnd) return;
    Close();
}

void PlayerLvUp::Close() {
    if (m_Closed) return;
    // Set before CloseAction runs, so a callback that leads back into Close returns at once.
    m_Closed = true;
    if (CloseAction) CloseAction();
    if (LeveUpAudio) {
        LeveUpAudio->Stop();
        LeveUpAudio->DestroySound();
        LeveUpAudio.reset();
    }
    destroy(&sceneObject());
    m_Escape.Remove();
}

namespace {

// A line's parts: the caption picture, the before value, the arrow picture, the after value; each
// fades in from transparent while it slides a little to its place.
void BuildLine(WindowBuilder<PlayerLvUp>& b, const std::string& path, AssetRef<PlayerLvUpInfo> PlayerLvUp::*field,
               const char* caption) {
    PlayerLvUpInfo& line = b.add<PlayerLvUpInfo>(path, field);
    using W = WindowBuilder<PlayerLvUp>;
    // Creates one part and wires it through member pointers, so the same code serves all four. A
    // null value pointer means the part carries no label; the caption and the arrow get an Image
    // instead.
    auto part = [&](const std::string& name, AssetRef<TweenPosition> PlayerLvUpInfo::*p,
                    Velmo::Engine::AssetRef<TweenAlpha> PlayerLvUpInfo::*a,
                    AssetRef<Label> PlayerLvUpInfo::*value) -> SceneObject& {
        SceneObject& o = b.object(path + "/" + name);
        o.addComponent<CanvasGroup>().setAlpha(0.0f);
        auto& position = o.addComponent<TweenPosition>();
        // The slide covers 20 units along x and ends at the part's local origin.
        position.from = Vector3{-20.0f, 0.0f, 0.0f};
        position.to = Vector3{};
        position.duration = 0.15f;
        // Both tweens start disabled so that activating the popup does not play them; PlayPair
        // starts them in turn.
        position.setEnabled(false);
        auto& alpha = o.addComponent<TweenAlpha>();
        alpha.from = 0.0f;
        alpha.to = 1.0f;
        alpha.duration = 0.15f;
        alpha.setEnabled(false);
        W::bind(line, p, position);
        W::bind(line, a, alpha);
        if (value) W::bind(line, value, o.addComponent<Label>());
        return o;
    };
    part("Title", &PlayerLvUpInfo::TitleTweenP, &PlayerLvUpInfo::TitleTweenA, nullptr).addComponent<Image>().sprite =
        W::spriteNamed(caption);
    part("Before", &PlayerLvUpInfo::BeforeTweenP, &PlayerLvUpInfo::BeforeTweenA, &PlayerLvUpInfo::BeforeValue);
    part("Arrow", &PlayerLvUpInfo::ArrowTweenP, &PlayerLvUpInfo::ArrowTweenA, nullptr).addComponent<Image>().sprite =
        W::spriteNamed("LvUp_Arrow");
    part("After", &PlayerLvUpInfo::AfterTweenP, &PlayerLvUpInfo::AfterTweenA, &PlayerLvUpInfo::AfterValue);
}

}  // namespace

void BuildPlayerLvUp(SceneObject& root) {
    using W = PlayerLvUp;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.window().LeveUpSound = std::make_shared<AudioClip>("PlayerLevelUp", 2.0f);
    b.image("Panel", nullptr, "LvUp_Bg");
    BuildLine(b, "Panel/Level", &W::LevelInfo, "LvUp_Level");
    BuildLine(b, "Panel/NowAP", &W::NowAPInfo, "LvUp_AP");
    BuildLine(b, "Panel/LimitAP", &W::LimitAPInfo, "LvUp_LimitAP");
    BuildLine(b, "Panel/LimitFriend", &W::LimitFriendInfo, "LvUp_LimitFriend");
    BuildLine(b, "Panel/LimitCost", &W::LimitCostInfo, "LvUp_LimitCost");
    b.image("Panel/CloseText", nullptr, "LvUp_TouchToClose");
    b.object("Panel/CloseText", &W::CloseText).setActive(false);
    // The mask is a fully transparent image stretched over its parent, there to take the touch for
    // ClickSkipBtn without being seen.
    b.image("SkipMask").color = Velmo::Engine::Color::clear();
    b.button("SkipMask", &W::ClickSkipBtn);
    b.fill("SkipMask");
    b.object("SkipMask", &W::SkipMask).setActive(false);
    b.button("CloseMask", &W::ClickCloseBtn);
    b.fill("CloseMask");
    b.object("CloseMask", &W::CloseMask).setActive(false);
    // Left inactive so that Create can fill in the levels before the popup comes alive.
    root.setActive(false);
}
