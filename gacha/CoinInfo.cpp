/*
 * Turns a choice of currency into a small icon-and-amount display. BuildCoinInfo binds the child
 * image and label and assigns the two sprite sheets. SetData then picks an icon and a held amount
 * by kind, and either fills and shows the object or hides it.
 */
#include "gacha/CoinInfo.h"

#include <string>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/GachaSprites.h"
#include "gacha/ShopExtensions.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"

void CoinInfo::SetData(const std::optional<CoinInfoParameter>& parameter) {
    const CoinInfoType type = parameter ? parameter->CoinType : CoinInfoType::None;
    std::shared_ptr<Velmo::Engine::Sprite> icon;
    uint32_t amount = 0;
    ::CoinManager& coins = GData::CoinManager();
    // TotalPoint and ChargePoint share the "Point" sprite, so only the number differs:
    // TotalPoint() for the first, Point() for the second.
    switch (type) {
    case CoinInfoType::TotalPoint:
        icon = DrawCoinAtlas ? DrawCoinAtlas->getSprite("Point") : nullptr;
        amount = coins.TotalPoint();
        break;
    case CoinInfoType::ChargePoint:
        icon = DrawCoinAtlas ? DrawCoinAtlas->getSprite("Point") : nullptr;
        amount = coins.Point();
        break;
    case CoinInfoType::Money:
        icon = DrawCoinAtlas ? DrawCoinAtlas->getSprite("Money") : nullptr;
        amount = coins.Money();
        break;
    case CoinInfoType::Item:
    case CoinInfoType::Redemption: {
        // The parameter can be read without a test here: when it is absent the type is None, which
        // takes the default branch.
        const auto* row = ShopExtensions::ItemRow(parameter->ItemId);
        if (!row) {
            sceneObject().setActive(false);
            return;
        }
        icon = ItemAtlas ? ItemAtlas->getSprite(Velmo::StrOrEmpty(row->Icon)) : nullptr;
        amount = ShopExtensions::HeldAmount(parameter->ItemId);
        break;
    }
    default: sceneObject().setActive(false); return;
    }
    sceneObject().setActive(true);
    // A null icon is assigned too, so the picture of an earlier currency does not stay beside the
    // new amount.
    if (Icon) Icon->sprite = icon;
    if (Point) Point->setText(std::to_string(amount));
}

void BuildCoinInfo(Velmo::Engine::SceneObject& root) {
    root.addComponent<CoinInfo>();
    Velmo::Engine::WindowBuilder<CoinInfo> b(root);
    b.image("Icon", &CoinInfo::Icon);
    b.label("Point", &CoinInfo::Point);
    b.window().DrawCoinAtlas = GachaSprites::DrawCoinSheet();
    b.window().ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
}
