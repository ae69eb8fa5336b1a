/*
 * Fills the reward window, times its stamp and closes it. SetData sets the icon and the name with
 * its amount, then starts Stamp, which plays the sound and at last raises CloseFlag. DestroyObj
 * serves both the mask and the escape entry and obeys that flag, while Close does not look at it,
 * so SetData can close an empty reward straight away.
 */
#include "battle/ShowFirstPassItem.h"

#include <string>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleAtlases.h"
#include "ui/Atlases/SpriteWords.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/ParticleEffect.h"

using namespace Velmo::Engine;

void ShowFirstPassItem::SetData(std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::DropItemData> entry) {
    const auto* row = entry && entry->Amount != 0 ? ItemKit::FindItem(entry->ItemId) : nullptr;
    if (!row) {
        Close();
        return;
    }
    CloseFlag = false;
    if (RewardImage) RewardImage->sprite = ItemAtlas ? ItemAtlas->getSprite(Velmo::StrOrEmpty(row->Icon)) : nullptr;
    if (ItemName) ItemName->setText(Velmo::StrOrEmpty(row->Name) + " X" + std::to_string(entry->Amount));
    // A repeated SetData keeps the entry already pushed, so the window is entered for escape only
    // once.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &ShowFirstPassItem::DestroyObj));
    startRoutine(Stamp());
}

Routine ShowFirstPassItem::Stamp() {
    co_await WaitForSeconds{StampDelaySecs};
    if (StampSound && GData::Sound) StampAudio = GData::Sound->PlaySound(StampSound, false, 1.0f);
    co_await WaitForSeconds{LockAfterStampSecs};
    // Closing becomes possible 0.5 + 1.5 = 2 seconds after Stamp starts, whether or not a sound
    // was played.
    CloseFlag = true;
}

void ShowFirstPassItem::SetParticlePosition() {
    for (SceneObject* particle : {TitleParticle.get(), StampParticle.get()}) {
        if (!particle) continue;
        Vector3 p = particle->transform().localPosition();
        // The raise is relative: each call adds another 50, so two calls leave a particle 100
        // above its first height.
        p.y += ParticleRaise;
        particle->transform().setLocalPosition(p);
    }
}

void ShowFirstPassItem::DestroyObj() {
    if (!CloseFlag) return;
    Close();
}

void ShowFirstPassItem::Close() {
    if (m_Closed) return;
    // Set before CloseAction runs, so an action that leads back here returns at once and the
    // window is not destroyed twice.
    m_Closed = true;
    m_Escape.Remove();
    if (CloseAction) CloseAction();
    if (StampAudio) StampAudio->Stop();
    destroy(&sceneObject());
}

void ShowFirstPassItem::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(RewardImage);
    v(TitleParticle);
    v(StampParticle);
    v(ItemName);
}

void BuildShowFirstPassItem(SceneObject& root) {
    WindowBuilder<ShowFirstPassItem> b(root);
    b.window().ItemAtlas = Atlases::AnyItemIcons("AllItemAtlas");
    b.window().StampSound = std::make_shared<AudioClip>("FirstPassStamp", 1.0f);
    // A tap anywhere closes it; the mask is seen through.
    b.image("Mask").color = Color::clear();
    b.button("Mask", &ShowFirstPassItem::DestroyObj);
    b.fill("Mask");
    b.image("Panel/Reward", &ShowFirstPassItem::RewardImage);
    b.label("Panel/ItemName", &ShowFirstPassItem::ItemName);
    for (const auto& [path, field] : {std::pair{"Panel/TitleParticle", &ShowFirstPassItem::TitleParticle},
                                      std::pair{"Panel/StampParticle", &ShowFirstPassItem::StampParticle}}) {
        Kit::ParticleEffect(b.object(path, field), BattleAtlases::ParticleShader);
    }
    root.setActive(false);
}
