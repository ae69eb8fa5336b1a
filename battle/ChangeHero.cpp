/*
 * Shows one hero as a small animated figure and turns pointer events into drag callbacks. SetData
 * fills or hides it. A drag that CanDragFunc permits sets IsDrag, and onDrag and onEndDrag do
 * nothing without that flag. The figure moves itself with the pointer, but leaves slots and swaps
 * to the owner of the callbacks.
 */
#include "battle/ChangeHero.h"

#include "ui/Atlases/SpriteWords.h"
#include "engine/Rendering/Renderer.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "heroes/HeroExtensions.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

Velmo::Guid ChangeHero::UniqueId() const { return Hero ? Hero->UniqueId() : Velmo::Guid(); }

void ChangeHero::SetData(BattleHero* hero, int32_t partyIndex, std::shared_ptr<SpriteAtlas> atlas) {
    Hero = hero;
    PartyIndex = partyIndex;
    // A cleared figure keeps no hero and a party index of -1, which the window's range check
    // rejects as a drop partner.
    if (!hero) {
        sceneObject().setActive(false);
        PartyIndex = -1;
        return;
    }
    transform().setLocalScale(Vector3::one());
    sceneObject().setActive(true);
    if (Shadow) Shadow->transform().setLocalScale({hero->ShadowScaleX(), hero->ShadowScaleY(), 1.0f});
    HeroExtensions::SetElement(hero->Element(), ElementCircle.get(), ElementCircleAtals, "{0}");
    // A supplied atlas avoids loading the sprites by the hero's group.
    if (SDControl) {
        if (atlas)
            SDControl->SetSprites(atlas->sprites());
        else
            SDControl->LoadSprite(hero->SubGroupId());
    }
    SetWait();
}

// The standing animation depends on the hero's current style, so it is picked anew on every call.
void ChangeHero::SetWait() {
    if (!SDControl || !Hero) return;
    SDControl->SetSprite(Hero->IsStyleA() ? "wa" : "wb", 0, -1, FrameRate);
}

void ChangeHero::SetRun() {
    if (SDControl) SDControl->SetSprite("r-", 0, -1, FrameRate);
}

// Half a turn about the vertical axis mirrors the figure.
void ChangeHero::SetFlip(bool flip) {
    if (SDControl) SDControl->transform().setLocalEulerAngles({0.0f, flip ? 180.0f : 0.0f, 0.0f});
}

void ChangeHero::FollowPointer(const PointerEventData& data) {
    UIHost* host = UIHost::Current();
    Camera* camera = host ? host->MainCamera() : nullptr;
    // The pointer has no useful depth, so the figure's own z is kept and put back after the
    // conversion. Without a camera the pointer position serves directly as the world position.
    const float depth = transform().position().z;
    Vector3 world = camera ? camera->screenToWorldPoint({data.position.x, data.position.y, 0.0f})
                           : Vector3(data.position.x, data.position.y, 0.0f);
    world.z = depth;
    transform().setPosition(world);
}

void ChangeHero::onBeginDrag(const PointerEventData& data) {
    if (CanDragFunc && !CanDragFunc()) return;
    IsDrag = true;
    // The sibling index is saved before the figure becomes its parent's last child, so onEndDrag
    // can restore the order.
    OriginSibling = static_cast<int32_t>(sceneObject().siblingIndex());
    if (SceneObject* parent = sceneObject().parent()) sceneObject().setSiblingIndex(parent->childCount() - 1);
    FollowPointer(data);
    // The figure under the finger must receive the drop.
    if (Collider) Collider->raycastTarget = false;
    SetRun();
    if (BeginDragAction) BeginDragAction(*this);
}

void ChangeHero::onDrag(const PointerEventData& data) {
    if (IsDrag) FollowPointer(data);
}

void ChangeHero::onEndDrag(const PointerEventData&) {
    if (!IsDrag) return;
    SetWait();
    sceneObject().setSiblingIndex(static_cast<std::size_t>(OriginSibling));
    // Without this the figure could not be touched again after its first drag.
    if (Collider) Collider->raycastTarget = true;
    // Cleared before the callback, so the owner sees a figure whose drag is already over.
    IsDrag = false;
    if (EndDragAction) EndDragAction(*this);
}

void ChangeHero::onDrop(const PointerEventData&) {
    if (DropAction) DropAction(*this);
}

void ChangeHero::onPointerEnter(const PointerEventData&) {
    if (PointerEnterAction) PointerEnterAction(*this);
}

void ChangeHero::onPointerExit(const PointerEventData&) {
    if (PointerExitAction) PointerExitAction(*this);
}

void ChangeHero::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Collider);
    v(SDControl);
    v(ElementCircle);
    v(Shadow);
}

void BuildChangeHero(SceneObject& root) {
    WindowBuilder<ChangeHero> b(root);
    b.window().ElementCircleAtals = Atlases::Elements("ElementCircleAtals");
    b.bind(&ChangeHero::Collider, root.addComponent<Image>());
    b.object("Shadow", &ChangeHero::Shadow);
    b.image("ElementCircle", &ChangeHero::ElementCircle);
    // The player has to be bound before the next line reaches through SDControl to give it its
    // picture.
    b.add<HeroSD>("SD", &ChangeHero::SDControl);
    b.window().SDControl->m_HeroSDPic = &b.image("SD/Pic");
    root.setActive(false);
}
