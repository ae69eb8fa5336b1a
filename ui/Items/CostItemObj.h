// The cost cell of upgrades: what is needed against what the player owns (the owned count in red
// when short), or the count of an experience item to use.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "ui/Items/ItemKit.h"

class CostItemObj : public ItemPress {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;

    static constexpr uint32_t NeedTextId = 3319;
    static constexpr uint32_t MaxExpAmount = 9999;

    Velmo::Engine::Ref<Velmo::Engine::Image> m_ItemIcon;
    Velmo::Engine::Ref<Velmo::Engine::Label> m_ItemNum;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"CostItemObj.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankObj{"CostItemObj.RankObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Prompt{"CostItemObj.Prompt"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"CostItemObj.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"CostItemObj.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"CostItemObj.CrystalAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Magnifier{"CostItemObj.Magnifier"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"CostItemObj.ClickSound"};
    const ItemSetting* ItemXml = nullptr;
    std::shared_ptr<ItemData> Item;
    std::function<void(const ItemSetting*)> ClickAction;
    std::function<void(const ItemSetting*)> LongPressAction;
    uint32_t Amount = 0;

    // Text 3319 with {colour, owned, itemNum}; "FF0000" when the player owns fewer.
    void SetData(uint32_t itemXid, uint32_t itemNum, const std::string& color);
    // The count capped at 9999; the icon grey when there is none.
    void SetAddExpData(const ItemSetting* itemXml, uint32_t itemNum);
    void UpdatePrompt();
    void CloseMagnifier();

    // What every asset's cost cell holds beside its parts: the item, badge and crystal atlases and
    // the tap sound.
    static void GiveAssets(CostItemObj& cell);
    // The rank badge every asset's cost cell holds: `RankObj`, hidden until a row of rank 1 or
    // more, with the number `Rank` on it.
    static void BuildRank(Velmo::Engine::SceneObject& cell);

protected:
    void OnTap() override;
    void OnLongPress() override;

private:
    void DrawIcon();
};
