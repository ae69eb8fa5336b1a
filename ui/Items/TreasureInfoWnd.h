// The treasure-box contents popup: the box's kind and a list of what it may hold with each
// item's chance (or, for a box that gives everything, its count). A long press on a row opens
// the item's information popup.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/ItemKit.h"
#include "ui/Widgets/LongPressEvent.h"

class TreasureObj : public Velmo::Engine::Component {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;

    static constexpr uint32_t CountTextId = 1009;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"TreasureObj.ItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Prob{"TreasureObj.Prob"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"TreasureObj.ItemPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"TreasureObj.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"TreasureObj.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"TreasureObj.CrystalAtlas"};
    Velmo::Engine::AssetRef<LongPressEvent> ItemLongPressEvent{"TreasureObj.ItemLongPressEvent"};
    const ItemSetting* ItemXml = nullptr;
    std::function<void(const ItemSetting*)> LongPressAction;

    // A total below 1 shows text 1009 with the weight instead of a percentage.
    void SetData(uint32_t itemId, int prob, int totalProb);
    void LongPressShopItem();

    // prob / totalProb x 100 in single precision, rounded half to even to 2 decimals, and "%".
    static std::string Percentage(int prob, int totalProb);
};

class TreasureInfoWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;
    using OpenRecord = std::function<void(std::shared_ptr<ItemData>)>;

    static constexpr const char* Path = "GUI/CommonWnd/TreasureInfoWnd";
    static constexpr float CellHeight = 78.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"TreasureInfoWnd.ItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemTypeWord{"TreasureInfoWnd.ItemTypeWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemTypeNote{"TreasureInfoWnd.ItemTypeNote"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"TreasureInfoWnd.ItemPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"TreasureInfoWnd.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"TreasureInfoWnd.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"TreasureInfoWnd.CrystalAtlas"};
    Velmo::Engine::AssetRef<TreasureObj> TreasureObjTemplate{"TreasureInfoWnd.TreasureObjTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"TreasureInfoWnd.Scroller"};
    // The badge and crystal information popups belong to the equipment feature, which fills these
    // when it is installed (the item icons that open this popup sit below every feature). Unset,
    // those rows open the item information popup.
    static inline OpenRecord OpenCrystalInfo;
    static inline OpenRecord OpenBadgeInfo;
    Velmo::Engine::AssetRef<ItemInfoWnd> ItemInfoWndTemplate{"TreasureInfoWnd.ItemInfoWndTemplate"};
    const ItemSetting* ItemXml = nullptr;
    std::vector<std::pair<uint32_t, int>> ItemProbs;
    int TotalProb = 0;

    // Filling the popup again keeps its one back-key entry.
    void SetData(const ItemSetting* itemXml);
    void CloseWnd();
    void LongPressTreasureItem(const ItemSetting* itemxml);

    int cellCount() const override { return static_cast<int>(ItemProbs.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

protected:
    void onDestroy() override;

private:
    void PushClose();
    EscapeEntry m_Escape;
};
