/*
 * Fills a cost cell in one of two ways: SetData sets the owned count against the needed one,
 * SetAddExpData shows a capped count. Both store the item's row in ItemXml first, because the
 * icon, the rank badge and the tap handlers all work from it.
 */
#include "ui/Items/CostItemObj.h"

#include "engine/UI/WindowBuilder.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "ui/Items/ItemAtlases.h"

using namespace Velmo::Engine;

void CostItemObj::GiveAssets(CostItemObj& cell) {
    ItemAtlases::Give(cell);
    cell.ClickSound = std::make_shared<AudioClip>("ClickItem", 0.2f);
}

void CostItemObj::BuildRank(SceneObject& cell) {
    WindowBuilder<CostItemObj> b(cell);
    b.image("RankObj", nullptr, "common_item_rank");
    b.object("RankObj", &CostItemObj::RankObj).setActive(false);
    b.label("RankObj/Rank", &CostItemObj::Rank);
}

void CostItemObj::DrawIcon() {
    if (!m_ItemIcon || !ItemXml) return;
    const std::string& icon = Velmo::StrOrEmpty(ItemXml->Icon);
    if (ItemKit::IsBadge(*ItemXml))
        ItemKit::DrawIcon(*m_ItemIcon, BadgeAtlas, icon, 0.75f);
    else if (ItemKit::IsCrystal(*ItemXml))
        ItemKit::DrawIcon(*m_ItemIcon, CrystalAtlas, icon, 1.0f);
    else
        ItemKit::DrawIcon(*m_ItemIcon, ItemAtlas, icon, 1.0f);
}

// Owning exactly the needed amount is not short: 5 of 5 keeps `color`, 4 of 5 turns red.
void CostItemObj::SetData(uint32_t itemXid, uint32_t itemNum, const std::string& color) {
    ItemXml = ItemKit::FindItem(itemXid);
    if (!ItemXml) {
        sceneObject().setActive(false);
        return;
    }
    // A reused cell hidden for a missing row comes back with the next one.
    sceneObject().setActive(true);
    DrawIcon();
    // Cleared before the lookup so that a reused cell never counts the previous item; without a
    // host or an item list the owned count is 0.
    Item = nullptr;
    if (UIHost* host = UIHost::Current())
        if (const auto* items = host->Items()) Item = items->GetItem(itemXid);
    const uint32_t owned = Item ? Item->Amount : 0;
    ItemKit::DrawRank(RankObj.get(), Rank.get(), ItemXml->Rank);
    if (m_ItemNum)
        m_ItemNum->setText(ItemKit::Format(NeedTextId, owned < itemNum ? std::string("FF0000") : color, owned, itemNum));
}

// A null row leaves the cell as it was. A count of 12000 is stored and shown as 9999.
void CostItemObj::SetAddExpData(const ItemSetting* itemXml, uint32_t itemNum) {
    if (!itemXml) return;
    ItemXml = itemXml;
    Amount = std::min(itemNum, MaxExpAmount);
    DrawIcon();
    if (m_ItemNum) m_ItemNum->setText(std::to_string(Amount));
    // White is written back as well, since a reused cell may still be grey.
    if (m_ItemIcon) m_ItemIcon->color = Amount > 0 ? Color::white() : Color(0.5f, 0.5f, 0.5f, 1.0f);
    ItemKit::DrawRank(RankObj.get(), Rank.get(), ItemXml->Rank);
}

// Hidden first, so a missing host, a closed prompt or an Amount of 0 leaves it off.
void CostItemObj::UpdatePrompt() {
    if (!Prompt) return;
    Prompt->setActive(false);
    UIHost* host = UIHost::Current();
    if (host && host->OpenPrompt() && Amount != 0) Prompt->setActive(true);
}

void CostItemObj::CloseMagnifier() {
    if (Magnifier) Magnifier->setActive(false);
}

// The sound plays even when no ClickAction is set; a long press plays none.
void CostItemObj::OnTap() {
    if (!ItemXml) return;
    if (ClickSound)
        if (UIHost* host = UIHost::Current()) host->PlaySound(ClickSound, false, 1.0f);
    if (ClickAction) ClickAction(ItemXml);
}

void CostItemObj::OnLongPress() {
    if (ItemXml && LongPressAction) LongPressAction(ItemXml);
}
