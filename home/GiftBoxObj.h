// One gift of the gift box list: item icon, name, rank and amount, where it comes from, its expiry
// and claim button in the claimable view or its claim time in the record view.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/GiftBoxSystem/Protocols/Structure/GiftBoxData.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "ui/Items/ItemKit.h"
#include "ui/Widgets/LongPressEvent.h"

// A cell that a recycling list can fill again and again: the list form of SetData replaces the
// gift and both callbacks, and openGetBtn alone chooses the view. It shares ownership of the gift
// it shows, so the gift stays valid after the list it came from is rebuilt.
class GiftBoxObj : public Velmo::Engine::Component {
public:
    using GiftBoxData = GameCore::GiftBoxSystem::Protocols::Structure::GiftBoxData;
    using GiftPtr = std::shared_ptr<GiftBoxData>;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;

    // Text ids: ExpireText is a format that takes the expiry time, NoExpireText stands alone for a
    // gift without one.
    static constexpr uint32_t ExpireText = 2251, NoExpireText = 2232;
    // The title bar is 488 wide beside the claim button and 323 in the record view; height and
    // position stay the same.
    static constexpr Velmo::Engine::Vector2 TitleSizeWithButton{488.0f, 32.0f}, TitleSizeWithout{323.0f, 32.0f};
    static constexpr Velmo::Engine::Vector3 TitlePosition{98.0f, 30.0f, 0.0f};

    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"GiftBoxObj.ItemPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TitleBg{"GiftBoxObj.TitleBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Comment{"GiftBoxObj.Comment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemAmount{"GiftBoxObj.ItemAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Origin{"GiftBoxObj.Origin"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Time{"GiftBoxObj.Time"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GetTime{"GiftBoxObj.GetTime"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"GiftBoxObj.ItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"GiftBoxObj.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GetBtn{"GiftBoxObj.GetBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankObj{"GiftBoxObj.RankObj"};
    Velmo::Engine::AssetRef<::LongPressEvent> ItemLongPressEvent{"GiftBoxObj.ItemLongPressEvent"};
    // SetData picks one of these four by the kind of item; BuildGiftBoxObj fills them on the
    // template.
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"GiftBoxObj.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"GiftBoxObj.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"GiftBoxObj.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GiftBoxObj.HeroAtlas"};

    // Receives the item row on a long press; while it is unset the press does nothing.
    std::function<void(const ItemSetting*)> LongPressItemAction;

    // The gift last handed to SetData, null before that; the gift box window reads its UniqueId to
    // send a claim.
    const GiftPtr& Gift() const { return m_GiftBoxData; }

    // Draws datas[startingIndex]; an index below 0 or past the end draws nothing.
    void SetData(const std::vector<GiftPtr>& datas, int startingIndex, std::function<void(GiftBoxObj*)> clickAction,
                 std::function<void(const ItemSetting*)> longPressAction, bool openGetBtn);
    // Without the item's row the cell keeps what it showed.
    void SetData(std::function<void(GiftBoxObj*)> action, GiftPtr giftboxData, bool openGetBtn);
    void ClickGetBtn();
    void LongPressShopItem();

protected:
    void start() override;

private:
    GiftPtr m_GiftBoxData;
    // Called with this cell, so the receiver can ask Gift() which gift was pressed.
    std::function<void(GiftBoxObj*)> m_ClickAction;
};

void BuildGiftBoxObj(Velmo::Engine::SceneObject& root);
