/*
 * Builds and runs a single reward cell: SetData resolves the row's item and fills the texts and
 * icon, and ShowGot reads the granted state from the nine-grid store. During a claim the window
 * calls ShowGetAni, and GetAniFinish hands control back to it when the wait ends. ResetIsGet then
 * restores the stored state and removes the particle copy held in NewParticle.
 */
#include "home/JiugonggeRewardObj.h"

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/ParticleEffect.h"
#include "home/JiugonggeManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Kit/Bound.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;

void BuildJiugonggeRewardObj(SceneObject& root) {
    using C = JiugonggeRewardObj;
    WindowBuilder<C> b(root);
    b.image("ItemPic", &C::ItemPic);
    b.add<LongPressEvent>("ItemPic", &C::ItemLongPressEvent);
    b.label("FinishAmount", &C::FinishAmount);
    b.label("Amount", &C::Amount);
    b.image("GetPart", nullptr, "jiugongge_get_mark").raycastTarget = false;
    b.part("GetPart", &C::GetPart).setActive(false);
    b.object("ParticlePart", &C::ParticlePart);
    // GetAni copies this template for each run, so a finished copy can be destroyed without losing
    // the effect.
    b.bindTemplate("ParticlePart/GetParticle", Kit::AdditiveEffect, &C::GetParticle);
    b.image("IsGetPic", &C::IsGetPic, "jiugongge_get_stamp").sceneObject().setActive(false);
    C& cell = b.window();
    cell.ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
    cell.BadgeAtlas = Atlases::ItemIcons("BadgeAtlas", "Badge");
    cell.CrystalAtlas = Atlases::ItemIcons("CrystalAtlas", "Crystal");
}

void JiugonggeRewardObj::SetData(RewardRow row) {
    m_Row = std::move(row);
    if (!m_Row) {
        // Nothing in this class switches the cell on again, so the owner has to activate it before
        // giving it a new row.
        sceneObject().setActive(false);
        return;
    }
    ItemXml = ItemKit::FindItem(m_Row->GetItem);
    // The new row is already stored at this point, but the texts, icon and granted marks keep
    // their earlier state.
    if (!ItemXml) return;
    if (FinishAmount) FinishAmount->setText(ItemKit::Format(FinishAmountText, m_Row->FinishAmount));
    if (Amount) Amount->setText("X" + std::to_string(m_Row->ItemAmount));
    if (ItemLongPressEvent) ItemLongPressEvent->LongPressAction = Kit::Bound(*this, &JiugonggeRewardObj::LongPressItem);
    if (ItemPic) {
        const std::string& icon = Velmo::StrOrEmpty(ItemXml->Icon);
        // The item's kind selects the atlas, crystal before badge, with the ordinary item atlas
        // for the rest.
        if (ItemKit::IsCrystal(*ItemXml))
            ItemKit::DrawIcon(*ItemPic, CrystalAtlas, icon, 0.5f);
        else if (ItemKit::IsBadge(*ItemXml))
            ItemKit::DrawIcon(*ItemPic, BadgeAtlas, icon, 0.375f);
        else
            ItemKit::DrawIcon(*ItemPic, ItemAtlas, icon, 0.5f);
    }
    ShowGot();
}

void JiugonggeRewardObj::ShowGot() {
    const auto* store = dynamic_cast<const JiugonggeManager*>(GData::Find(StoreSlot::JiugonggeManager));
    // Without a row or a store the reward counts as not granted, which hides both marks.
    const bool got = m_Row && store && store->GetReward(m_Row->Id);
    if (GetPart) GetPart->setActive(got);
    if (IsGetPic) IsGetPic->sceneObject().setActive(got);
}

void JiugonggeRewardObj::ResetIsGet() {
    ShowGot();
    // The copy has to be destroyed before the reference is cleared, since NewParticle is the
    // cell's only handle on it.
    if (NewParticle) destroy(&NewParticle->sceneObject());
    NewParticle = nullptr;
}

void JiugonggeRewardObj::ShowGetAni() {
    // Removes the copy of an earlier run, so two effects do not pile up in ParticlePart.
    if (NewParticle) destroy(&NewParticle->sceneObject());
    NewParticle = nullptr;
    startRoutine(GetAni());
}

Routine JiugonggeRewardObj::GetAni() {
    if (GetParticle && ParticlePart) {
        ParticleSystem& particle = ComponentExtension::Duplicate(*GetParticle, ParticlePart.get(), false);
        particle.sceneObject().setActive(true);
        particle.play();
        NewParticle = &particle;
    }
    // The wait runs even when no particle could be made, so the claim continues after the same
    // delay.
    co_await WaitForSeconds{GetAniSecs};
    // Shown ahead of the server's reply; ResetIsGet takes the stamp back if the store holds no
    // such reward.
    if (IsGetPic) IsGetPic->sceneObject().setActive(true);
    if (GetAniFinish) GetAniFinish();
}

void JiugonggeRewardObj::LongPressItem() {
    // ItemXml is null when the item was not found, so a long press on an unfilled cell does
    // nothing.
    if (LongPressAction && ItemXml) LongPressAction(this);
}
