// The item information popup: name, picture, kind, owned amount and comment of an item row.
// Its owner copies it onto the alert canvas; it closes with the back key.
#pragma once

#include "engine/Assets/AssetField.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemKit.h"

class ItemInfoWnd : public Velmo::Engine::Component {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;

    static constexpr const char* Path = "GUI/CommonWnd/ItemInfoWnd";

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"ItemInfoWnd.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"ItemInfoWnd.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"ItemInfoWnd.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"ItemInfoWnd.HeroAtlas"};
    Velmo::Engine::Ref<Velmo::Engine::Label> ItemName;
    Velmo::Engine::Ref<Velmo::Engine::Image> ItemPic;
    Velmo::Engine::Ref<Velmo::Engine::Label> Type;
    Velmo::Engine::Ref<Velmo::Engine::Label> ItemAmount;
    Velmo::Engine::Ref<Velmo::Engine::Label> Comment;
    const ItemSetting* ItemXml = nullptr;

    // Ignores null. Filling the popup again keeps its one back-key entry.
    void SetData(const ItemSetting* itemXml);
    void CloseWnd();

protected:
    void onDestroy() override;

private:
    EscapeEntry m_Escape;
};
