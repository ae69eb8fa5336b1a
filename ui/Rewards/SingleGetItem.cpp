/*
 * Runs a popup for one reward as a single routine, Entrance, started from start, so the owner must
 * set Item before then. The routine fills in the picture and text, plays two tweens, adds the
 * burst effect, and only then sets Started and takes the back key. Click ignores input until
 * Started is set, then releases the key, runs the owner's action and destroys the popup.
 */
#include "ui/Rewards/SingleGetItem.h"

#include "engine/Scene/Scene.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/ParticleEffect.h"

using namespace Velmo::Engine;

namespace {

void BuildSingleGetItem(SceneObject& root) {
    WindowBuilder<SingleGetItem> b(root);
    Kit::Blocker(root);
    root.addComponent<CanvasGroup>();
    b.image("Bg", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.7f);
    b.button("Bg", &SingleGetItem::Click);
    b.image("Panel/ItemBackground", nullptr, "common_item_bg");
    b.part("Panel/ItemBackground", &SingleGetItem::ItemBackground);
    b.image("Panel/Icon", &SingleGetItem::ItemIcon);
    b.label("Panel/Info", &SingleGetItem::Info);
    auto& alpha = b.add<Velmo::UI::TweenAlpha>("", &SingleGetItem::TweenA);
    // Only the starting alpha is set here; the tween's end value keeps its default of 1, fully
    // visible.
    alpha.from = 0.0f;
    alpha.duration = 0.2f;
    alpha.setEnabled(false);
    auto& scale = b.add<Velmo::UI::TweenScale>("Panel", &SingleGetItem::TweenS);
    scale.from = Vector3(0.5f, 0.5f, 1.0f);
    scale.duration = 0.2f;
    scale.setEnabled(false);
    // Copied over the icon when the reward shows.
    b.object("Effect", &SingleGetItem::BuliParticle).setActive(false);
    Kit::ParticleEffect(b.part("Effect"), "Particles/GetItemBurst");
    b.window().GetItemSound = std::make_shared<AudioClip>("GetItem", 1.0f);
    root.setActive(false);
}

const AssetRegistration g_Registration(SingleGetItem::Path, BuildSingleGetItem);

}  // namespace

void SingleGetItem::start() { startRoutine(Entrance()); }

Routine SingleGetItem::Entrance() {
    // With no reward to show, the popup removes itself before any sound, and CloseAction is not
    // run.
    if (!Item) {
        destroy(&sceneObject());
        co_return;
    }
    if (GetItemSound)
        if (UIHost* host = UIHost::Current()) host->PlaySound(GetItemSound, false, 1.0f);
    const auto* row = ItemKit::FindItem(Item->ItemId);
    const std::string path = row ? ItemKit::IconPath(*row) : std::string();
    if (row && !path.empty()) {
        if (ItemIcon) GUIExtensions::Load(m_Icon, ItemIcon.get(), path, true, true);
        if (Info) Info->setText(ItemKit::Format(InfoTextId, Velmo::StrOrEmpty(row->Name), Item->Amount));
        // Badges are shown without the item background.
        if (ItemBackground) ItemBackground->setActive(!ItemKit::IsBadge(*row));
    } else {
        if (ItemIcon) ItemIcon->sceneObject().setActive(false);
        if (ItemBackground) ItemBackground->setActive(false);
        // A row without an icon path still gets its text; without a row the text is cleared.
        if (Info)
            Info->setText(row ? ItemKit::Format(InfoTextId, Velmo::StrOrEmpty(row->Name), Item->Amount) : std::string());
    }
    // Enabling a tween starts it. The loop below then checks once a frame until both have switched
    // themselves off; a missing tween counts as finished.
    if (TweenA) TweenA->setEnabled(true);
    if (TweenS) TweenS->setEnabled(true);
    while ((TweenA && TweenA->enabled()) || (TweenS && TweenS->enabled())) co_await NextFrame{};
    if (BuliParticle) {
        SceneObject& effect = scene()->instantiate(*BuliParticle, &sceneObject());
        effect.setActive(true);
        if (ItemIcon) effect.transform().setLocalPosition(ItemIcon->transform().localPosition());
    }
    Started = true;
    m_Escape.Push(Kit::Bound(*this, &SingleGetItem::Click));
}

void SingleGetItem::Click() {
    if (!Started) return;
    // Cleared before CloseAction runs, so a second tap or a call from within that action cannot
    // close the popup twice.
    Started = false;
    m_Escape.Remove();
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

// Covers a popup destroyed without a click, so its back-key entry does not outlive it.
void SingleGetItem::onDestroy() { m_Escape.Remove(); }
