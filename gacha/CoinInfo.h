// The held amount of one currency beside the draw prices: which currency (CoinInfoParameter, read
// off a price entry by ShopExtensions) and the widget that shows its icon and the amount held.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

enum class CoinInfoType : int32_t { None = 0, TotalPoint = 1, ChargePoint = 2, Money = 3, Item = 4, Redemption = 5 };

class CoinInfoParameter {
public:
    CoinInfoType CoinType = CoinInfoType::None;
    // The item for Item and Redemption, else 0.
    uint32_t ItemId = 0;

    // Same kind and same item; false for none.
    bool IsSameCoin(const std::optional<CoinInfoParameter>& parameter) const {
        return parameter && parameter->CoinType == CoinType && parameter->ItemId == ItemId;
    }
    bool operator==(const CoinInfoParameter&) const = default;
};

class CoinInfo : public Velmo::Engine::Component {
public:
    using CoinInfoType = ::CoinInfoType;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"CoinInfo.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> DrawCoinAtlas{"CoinInfo.DrawCoinAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Icon{"CoinInfo.Icon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Point{"CoinInfo.Point"};

    // Shows the currency's icon and the amount held; hidden for none, None, or an item kind
    // without an item row.
    void SetData(const std::optional<CoinInfoParameter>& parameter);
};

// The display's template: the component with its icon "Icon" and amount "Point".
void BuildCoinInfo(Velmo::Engine::SceneObject& root);
