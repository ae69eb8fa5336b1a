// The reward icon cell of reward lists: icon by the row's kind, the number by the row's rule and
// the rank badge; a tap or long press passes the row.
#pragma once

#include <functional>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Scene/SceneObject.h"
#include "ui/Items/ItemKit.h"

class GetItemObj : public ItemPress {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;

    Velmo::Engine::Ref<Velmo::Engine::Image> m_ItemIcon;
    Velmo::Engine::Ref<Velmo::Engine::Label> m_ItemNum;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"GetItemObj.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankObj{"GetItemObj.RankObj"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"GetItemObj.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"GetItemObj.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"GetItemObj.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GetItemObj.HeroAtlas"};
    const ItemSetting* m_ItemSetting = nullptr;
    std::function<void(const ItemSetting*)> ClickAction;
    std::function<void(const ItemSetting*)> LongPressAction;

    // An id without row changes nothing.
    void SetData(uint32_t itemXid, uint32_t itemNum);
    void CloseItemPic(bool open);

    // What every asset's reward cell holds beside its parts: the item, badge, crystal and
    // hero-item atlases.
    static void GiveAssets(GetItemObj& cell);

protected:
    void OnTap() override {
        if (ClickAction) ClickAction(m_ItemSetting);
    }
    void OnLongPress() override {
        if (LongPressAction) LongPressAction(m_ItemSetting);
    }
};

// The cell's parts: Icon, Num, and the rank badge RankObj/Rank, hidden until a row shows it.
void BuildGetItemObj(Velmo::Engine::SceneObject& root);
