/*
 * Runs the world map's area markers and the HUD's area type buttons. A marker starts invisible,
 * and Show then plays one of three appearances, holding Lock so that pointer events are ignored
 * meanwhile. UpdatStatus takes IsNew from the stage store, and SetNewOrClear turns it into the new
 * or the clear mark, so the status must be fresh before the marks are set. The type buttons read
 * their open state from the same store and report taps through a callback.
 */
#include "stages/AreaStage.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "app/Stores/IJiugonggeStore.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"
#include "stages/StageExtensions.h"
#include "stages/StageManager.h"
#include "stages/StageAtlases.h"

using namespace Velmo::Engine;
using GameCore::StageSystem::AreaStageDegree;
using GameCore::StageSystem::AreaStageType;

namespace {

void PlayClip(const std::shared_ptr<AudioClip>& clip) {
    if (clip && GData::Sound) GData::Sound->PlaySound(clip, false, 1.0f);
}

std::shared_ptr<Sprite> SpriteOf(const std::shared_ptr<SpriteAtlas>& atlas, const std::string& name) {
    // Without an atlas the sprite is made from the name alone, so callers still get one.
    return atlas ? atlas->getSprite(name) : std::make_shared<Sprite>(name);
}

bool StoreReady() { return GData::IsInstalled(StoreSlot::StageManager); }

}  // namespace

Routine AreaStageShowInfo::Show() const {
    // The routine works on its own copy of the reference; a marker that is already gone ends it
    // without waiting a frame.
    Ref<::AreaStage> marker = AreaStage;
    if (!marker) co_return;
    Routine show = marker->Show(Type, IsNext);
    co_await std::move(show);
}

void AreaStage::Build(SceneObject& root) {
    WindowBuilder<AreaStage> b(root);
    // A marker stands at its map position with a size of its own.
    root.transform().setSize({160.0f, 160.0f});
    Image& icon = b.image("Icon", &AreaStage::Icon);
    auto& events = icon.sceneObject().addComponent<PointerEvents>();
    events.down.bind(b.window(), [](AreaStage& m, const PointerEventData&) { m.PointerDown(); });
    events.up.bind(b.window(), [](AreaStage& m, const PointerEventData&) { m.PointerUp(); });
    events.click.bind(b.window(), [](AreaStage& m, const PointerEventData&) { m.PointerClick(); });
    auto& pop = icon.sceneObject().addComponent<Velmo::UI::TweenScale>();
    pop.to = {1.2f, 1.2f, 1.0f};
    pop.duration = 0.15f;
    // The tween is built switched off, because IconPop starts it and takes its being enabled as
    // the sign that it is still running.
    pop.setEnabled(false);
    b.bind(&AreaStage::IconTS, pop);
    // The plate, arrows and marks take no pointer rays, so they cannot catch a tap meant for the
    // icon, which alone has the pointer events.
    b.image("NameFrame", &AreaStage::NameFrame).raycastTarget = false;
    b.label("NameFrame/Name", &AreaStage::Name);
    b.image("NextArrow", nullptr, "AreaStage_NextArrow").raycastTarget = false;
    b.object("NextArrow", &AreaStage::NextArrow);
    b.image("BigArrow", nullptr, "AreaStage_BigArrow").raycastTarget = false;
    auto& arrow = b.add<Velmo::UI::TweenPosition>("BigArrow", &AreaStage::BigArrowTP);
    arrow.from = {0.0f, 120.0f, 0.0f};
    arrow.to = {0.0f, 60.0f, 0.0f};
    arrow.duration = 0.5f;
    arrow.setEnabled(false);
    b.image("New", nullptr, "AreaStage_New").raycastTarget = false;
    auto& animator = b.add<Animator>("New", &AreaStage::NewAnimator);
    animator.addState({"New", 1.0f, true, {}});
    b.image("Clear", nullptr, "AreaStage_Clear").raycastTarget = false;
    b.object("Clear", &AreaStage::Clear);
    AreaStage& marker = b.window();
    marker.AreaStageAtlas = StageAtlases::AreaPictures("AreaStageAtlas");
    marker.NameFrameAtlas = Atlases::Named("NameFrameAtlas", {"Name_Frame", "Name_Frame_Night"});
    marker.ClickSound = std::make_shared<AudioClip>("AreaStageClick", 0.3f);
    marker.NewAreaStageSound = std::make_shared<AudioClip>("NewAreaStage", 1.0f);
}

void AreaStage::start() {
    // Everything is hidden until Show reveals it; the icon is hidden by alpha, so its object stays
    // active.
    SetIconAlpha(0.0f);
    if (NameFrame) NameFrame->sceneObject().setActive(false);
    if (NextArrow) NextArrow->setActive(false);
    if (BigArrowTP) BigArrowTP->sceneObject().setActive(false);
    if (NewAnimator) NewAnimator->sceneObject().setActive(false);
    if (Clear) Clear->setActive(false);
    transform().setLocalEulerAngles({-45.0f, 0.0f, 0.0f});
    transform().setLocalScale(Vector3::one());
    // Without a setting the marker never counts as started: it stays hidden and ignores pointer
    // events.
    if (!AreaStageXml) return;
    AreaStageId = AreaStageXml->Id;
    Type = AreaStageXml->Type;
    Position = StageExtensions::GetPosition(*AreaStageXml);
    transform().setLocalPosition(Position);
    const bool night = AreaStageXml->Degree == AreaStageDegree::HARD;
    if (Icon) Icon->sprite = SpriteOf(AreaStageAtlas, AreaStageXml->Pic.value_or(""));
    if (Name) {
        Name->setText(AreaStageXml->Name.value_or(""));
        Name->color = night ? Color::white() : Color::black();
    }
    if (NameFrame) {
        NameFrame->sprite = SpriteOf(NameFrameAtlas, night ? "Name_Frame_Night" : "Name_Frame");
        // The native size comes from the sprite, so it must follow the sprite's assignment.
        NameFrame->setNativeSize();
    }
    UpdatStatus();
    m_Started = true;
}

void AreaStage::onDisable() {
    // A marker turned off while pressed may miss the pointer's release; without this it would come
    // back still enlarged to 1.2.
    if (Icon) Icon->transform().setLocalScale(Vector3::one());
}

void AreaStage::onDestroy() { stopAllRoutines(); }

void AreaStage::SetIconAlpha(float alpha) {
    if (Icon) Icon->color.a = alpha;
}

void AreaStage::UpdatStatus() {
    if (!AreaStageXml || !StoreReady()) return;
    const StageManager& stages = GData::Get<StageManager>();
    IsNew = stages.AreaStageHaveNewStage(AreaStageXml);
    // This can only put out an arrow that is already showing. Lighting one is left to the end of
    // Show.
    if (NextArrow && NextArrow->activeSelf()) NextArrow->setActive(stages.AreaStageHaveNewMainStage(AreaStageId));
}

void AreaStage::SetNewOrClear() {
    if (NewAnimator) {
        NewAnimator->sceneObject().setActive(IsNew);
        if (IsNew) {
            NewAnimator->setEnabled(true);
            NewAnimator->play("New");
        } else {
            NewAnimator->setEnabled(false);
        }
    }
    if (Clear) Clear->setActive(!IsNew);
}

Routine AreaStage::Show(ShowType type, bool isNext) {
    Lock = true;
    // The caller's wish alone does not light the next arrow: with isNext true but no new main
    // stage in the area, or no store, it stays off.
    if (isNext) isNext = StoreReady() && GData::Get<StageManager>().AreaStageHaveNewMainStage(AreaStageId);
    switch (type) {
    case ShowType::None:
        SetIconAlpha(1.0f);
        if (NameFrame) NameFrame->sceneObject().setActive(true);
        SetNewOrClear();
        break;
    // This case leaves alpha, name plate and marks as they are, so it suits a marker that has
    // already been shown.
    case ShowType::OldAreaStage: {
        Routine arrow = BigArrow();
        co_await std::move(arrow);
        Routine pop = IconPop();
        co_await std::move(pop);
        break;
    }
    case ShowType::NewAreaStage: {
        Routine first = FirstAppearance();
        co_await std::move(first);
        break;
    }
    }
    if (NextArrow) NextArrow->setActive(isNext);
    Lock = false;
}

Routine AreaStage::BigArrow() {
    if (!BigArrowTP) co_return;
    Ref<Velmo::UI::TweenPosition> tween = BigArrowTP;
    // The arrow is set back to its start before it becomes visible, so it does not flash at the
    // place where the last run ended. It then moves from height 120 to 60 in half a second.
    tween->ResetToBeginning(true);
    tween->sceneObject().setActive(true);
    tween->PlayForward();
    while (tween && tween->enabled()) co_await NextFrame{};
    if (tween) tween->sceneObject().setActive(false);
}

Routine AreaStage::IconPop() {
    if (!IconTS) co_return;
    Ref<Velmo::UI::TweenScale> tween = IconTS;
    tween->PlayForward();
    while (tween && tween->enabled()) co_await NextFrame{};
    // The marker can be destroyed during any awaited frame, so the reference is tested again
    // before the way back. Growing to 1.2 and shrinking take 0.15 seconds each.
    if (!tween) co_return;
    tween->PlayReverse();
    while (tween && tween->enabled()) co_await NextFrame{};
}

Routine AreaStage::FirstAppearance() {
    PlayClip(NewAreaStageSound);
    const Vector3 from{0.0f, NewDropHeight, 0.0f};
    const Vector3 to = Vector3::zero();
    const double t0 = scene()->time().time;
    for (;;) {
        const float elapsed = static_cast<float>(scene()->time().time - t0);
        if (elapsed >= NewDropSeconds) break;
        // Position and alpha share one fraction: after 0.15 of the 0.3 seconds f is 0.5, so the
        // icon is at height 50 and half visible.
        const float f = elapsed / NewDropSeconds;
        if (Icon) Icon->transform().setLocalPosition(from * (1.0f - f) + to * f);
        SetIconAlpha(f);
        co_await NextFrame{};
    }
    // The loop ends without drawing f = 1, so the resting place and full alpha are set here
    // exactly.
    if (Icon) Icon->transform().setLocalPosition(to);
    SetIconAlpha(1.0f);
    Routine pop = IconPop();
    co_await std::move(pop);
    if (NameFrame) NameFrame->sceneObject().setActive(true);
    SetNewOrClear();
}

void AreaStage::PointerDown() {
    // A press during an appearance is ignored, as the pop tween is driving the same icon scale.
    if (!m_Started || Lock || !Icon) return;
    Icon->transform().setLocalScale({1.2f, 1.2f, 1.0f});
}

void AreaStage::PointerUp() {
    if (!m_Started || Lock || !Icon) return;
    Icon->transform().setLocalScale(Vector3::one());
}

void AreaStage::PointerClick() {
    if (!m_Started || Lock || !ClickAction) return;
    PlayClip(ClickSound);
    ClickAction(*this);
}

void AreaStage::Delete() { destroy(&sceneObject()); }

// --- type buttons -----------------------------------------------------------------------------

AreaStageTypeButton& AreaStageTypeButton::Build(SceneObject& at) {
    WindowBuilder<AreaStageTypeButton> b(at);
    Button& button = b.button("", &AreaStageTypeButton::OnClick);
    // The background is the image on the button's own object, so the button must be made before
    // this binding.
    b.bind(&AreaStageTypeButton::Background, *button.sceneObject().getComponent<Image>());
    b.image("Pic", &AreaStageTypeButton::Pic);
    auto& pic = b.add<Animator>("Pic", &AreaStageTypeButton::PicAnimator);
    pic.addState({"Select", 0.2f, false, {}});
    pic.addState({"NoSelect", 0.2f, false, {}});
    b.add<Animator>("Tag", &AreaStageTypeButton::TagAnimator).addState({"Tag", 1.0f, true, {}});
    b.window().BackgroundAtlas = Atlases::Named("BackgroundAtlas", {SelectedSprite, UnselectedSprite});
    return b.window();
}

void AreaStageTypeButton::Initialize(AreaStageType type, std::function<void(const AreaStageTypeButtonInfo&)> clickAction) {
    Type = type;
    ClickAction = std::move(clickAction);
    SetStatus();
    SetSelect(false);
}

void AreaStageTypeButton::SetStatus() {
    // Without the store the earlier values stay; on a fresh button both are false, which gives a
    // gray picture and no tag.
    if (StoreReady()) {
        const StageManager& stages = GData::Get<StageManager>();
        IsOpen = stages.AreaStageTypeIsOpen(Type);
        NeedPreDialog = stages.AreaStageTypeNeedPreDialog(Type);
    }
    if (Pic) Pic->material = IsOpen ? nullptr : std::make_shared<Material>(GrayShader);
    if (TagAnimator) TagAnimator->sceneObject().setActive(IsOpen && NeedPreDialog);
}

void AreaStageTypeButton::SetSelect(bool isSelect) {
    if (PicAnimator) PicAnimator->play(isSelect ? "Select" : "NoSelect");
    if (Background) Background->sprite = SpriteOf(BackgroundAtlas, isSelect ? SelectedSprite : UnselectedSprite);
}

void AreaStageTypeButton::OnClick() {
    // A closed type reports its tap too, with IsOpen false, so the receiver decides what happens.
    // The quest update below is also sent whether or not the type is open.
    if (ClickAction) ClickAction(AreaStageTypeButtonInfo{Type, IsOpen, NeedPreDialog});
    if (GData::IsInstalled(StoreSlot::JiugonggeManager))
        GData::Get<IJiugonggeStore>().CheckUpdateQuestProtocol(
            GameCore::JiugonggeSystem::JiugonggeType::CLICK_DAYOFWEEK_BTN);
}
