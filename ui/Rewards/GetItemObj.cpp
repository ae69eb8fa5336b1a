/*
 * Fills a reward cell from an item's row and builds the template for such cells. SetData looks up
 * the row, keeps it for the tap and long-press actions, and draws icon, amount and rank;
 * BuildGetItemObj creates those parts and GiveAssets supplies the atlases that SetData draws from.
 */
#include "ui/Rewards/GetItemObj.h"

#include "engine/Scene/Transform.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Items/ItemAtlases.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;

void GetItemObj::SetData(uint32_t itemXid, uint32_t itemNum) {
    const ItemSetting* row = ItemKit::FindItem(itemXid);
    if (!row) return;
    m_ItemSetting = row;
    if (m_ItemIcon) {
        m_ItemIcon->sceneObject().setActive(true);
        const std::string& icon = Velmo::StrOrEmpty(row->Icon);
        // The first matching kind decides the atlas and scale, so a badge is drawn as one whatever
        // its ItemFeature says; a row of no special kind uses ItemAtlas at full scale.
        if (ItemKit::IsBadge(*row))
            ItemKit::DrawIcon(*m_ItemIcon, BadgeAtlas, icon, 0.8f);
        else if (ItemKit::IsCrystal(*row))
            ItemKit::DrawIcon(*m_ItemIcon, CrystalAtlas, icon, 1.0f);
        else if (row->ItemFeature == ItemFeature::GetHero)
            ItemKit::DrawIcon(*m_ItemIcon, HeroAtlas, icon, 0.5f);
        else
            ItemKit::DrawIcon(*m_ItemIcon, ItemAtlas, icon, 1.0f);
        m_ItemIcon->transform().setLocalPosition(Vector3::zero());
    }
    if (m_ItemNum) {
        m_ItemNum->sceneObject().setActive(true);
        m_ItemNum->setText(std::to_string(ItemKit::ScaledAmount(*row, itemNum, true)));
    }
    ItemKit::DrawRank(RankObj.get(), Rank.get(), row->Rank);
}

// Passing true shows the icon and number and false hides them; the rank badge keeps its state.
void GetItemObj::CloseItemPic(bool open) {
    if (m_ItemIcon) m_ItemIcon->sceneObject().setActive(open);
    if (m_ItemNum) m_ItemNum->sceneObject().setActive(open);
}

void BuildGetItemObj(Velmo::Engine::SceneObject& root) {
    Velmo::Engine::WindowBuilder<GetItemObj> g(root);
    g.image("Icon", &GetItemObj::m_ItemIcon);
    g.label("Num", &GetItemObj::m_ItemNum);
    g.object("RankObj", &GetItemObj::RankObj).setActive(false);
    g.label("RankObj/Rank", &GetItemObj::Rank);
    GetItemObj::GiveAssets(g.window());
}

void GetItemObj::GiveAssets(GetItemObj& cell) {
    ItemAtlases::Give(cell);
    // SetData uses this atlas for rows whose feature is GetHero.
    cell.HeroAtlas = ItemAtlases::HeroItems();
}
