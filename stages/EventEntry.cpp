/*
 * Fills one banner from the event in Info and plays its slide. The owner sets Info and ClickAction
 * on the copy before activating it, because start() already reads Info and a banner without an
 * open event hides itself. Taps are passed on once start() has run, and not while StartShow holds
 * Lock.
 */
#include "stages/EventEntry.h"

#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "stages/StageAtlases.h"

using namespace Velmo::Engine;

void EventEntry::start() {
    transform().setLocalScale(Vector3::one());
    if (TweenP) TweenP->ResetToBeginning(true);
    UpdateInfo();
    m_Started = true;
}

void EventEntry::UpdateInfo() {
    if (!Info || !Info->IsOpen) {
        stopAllRoutines();
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    if (EventPic) {
        EventPic->sprite = EventPicAtlas ? EventPicAtlas->getSprite(Info->Pic) : nullptr;
        EventPic->setNativeSize();
    }
    if (EventTime) EventTime->setText(Info->ShowTime);
    if (MaskTip) MaskTip->setActive(!Info->HasStages);
}

Routine EventEntry::StartShow(bool needWait) {
    Lock = true;
    if (needWait && TweenP) {
        TweenP->PlayForward();
        while (TweenP && TweenP->isActiveAndEnabled()) co_await NextFrame{};
    }
    if (TweenP) {
        // Sampling the end serves both paths: a banner told not to slide jumps into place, and one
        // whose tween stopped counting as active part way still finishes there.
        TweenP->Sample(1.0f, true);
        TweenP->setEnabled(false);
    }
    Lock = false;
}

void EventEntry::OnClick() {
    if (!m_Started || Lock || !Info) return;
    if (ClickAction) ClickAction(*Info);
}

void EventEntry::Delete() { destroy(&sceneObject()); }

void BuildEventEntry(SceneObject& root) {
    WindowBuilder<EventEntry> b(root);
    b.button("", &EventEntry::OnClick);
    b.image("Panel/EventPic", &EventEntry::EventPic);
    b.window().EventPicAtlas = StageAtlases::AreaPictures("EventPicAtlas");
    b.label("Panel/EventTime", &EventEntry::EventTime);
    // Darkens the banner; a tap still opens the area's (empty) stage page.
    Image& mask = b.image("Panel/MaskTip", nullptr, "event_entry_mask");
    mask.color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    // The mask is drawn over the button's area, so it must let the pointer through to the button.
    mask.raycastTarget = false;
    b.object("Panel/MaskTip", &EventEntry::MaskTip).setActive(false);
    // The slide moves the banner inside its cell, so a list layout keeps placing the cell.
    auto& tween = b.add<Velmo::UI::TweenPosition>("Panel", &EventEntry::TweenP);
    tween.from = Vector3(800.0f, 0.0f, 0.0f);
    tween.duration = 0.2f;
    tween.setEnabled(false);
}
