// The item information popup: name, picture, kind, owned amount and comment of an item row.
// Its owner copies it onto the alert canvas; it closes with the back key.
#pragma once

#include "engine/Assets/AssetRef.h"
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
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"ItemInfoWnd.ItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"ItemInfoWnd.ItemPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Type{"ItemInfoWnd.Type"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemAmount{"ItemInfoWnd.ItemAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Comment{"ItemInfoWnd.Comment"};
    const ItemSetting* ItemXml = nullptr;

    // Ignores null. Filling the popup again keeps its one back-key entry.
    void SetData(const ItemSetting* itemXml);
    void CloseWnd();

protected:
    void onDestroy() override;

private:
    EscapeEntry m_Escape;
};

// The popup, as its own asset and as the template other popups copy.
void BuildItemInfoWnd(Velmo::Engine::SceneObject& root);
