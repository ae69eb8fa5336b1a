// The model of the use-item dialog: the current AP or fast-pass uses, what one use of an item (or
// of premium points) gains and costs, the largest sensible number of uses, and the request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"

class UseItemInfo {
public:
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;

    enum class InfoFeature : uint8_t { None = 0, AddAP = 1, AddFastPassTimes = 2 };

    // The record whose item id stands for premium points.
    static constexpr uint32_t PointItemId = 2;

    InfoFeature Feature = InfoFeature::None;
    std::string ItemName;
    std::string Comment;
    std::string ValueTitle;
    uint32_t OldValue = 0;
    uint32_t MaxAddValue = 0;
    int32_t OneAddValue = 1;
    uint32_t OldItemAmount = 0;
    uint32_t OneNeedItemAmount = 1;
    uint32_t MaxNumber = 0;
    uint32_t SelectNumber = 0;
    std::shared_ptr<ItemData> Data;
    const ItemSetting* ItemXml = nullptr;

    UseItemInfo() = default;
    // Reads the hub's game data and stores; without a record or its item row everything stays at
    // its default and nothing can be chosen.
    UseItemInfo(InfoFeature feature, std::shared_ptr<ItemData> itemData);

    uint32_t NewValue() const;
    // Floored at 0: more uses than the holding affords never wrap round to a huge remainder.
    uint32_t NewItemAmount() const;

    // The lowest number the picker offers: 1, or 0 when nothing can be chosen.
    uint32_t MinNumber() const { return MaxNumber < 1 ? MaxNumber : 1; }
    // `number` held to [MinNumber, MaxNumber].
    uint32_t Clamp(uint32_t number) const;

    // The refill request; none without a record, with nothing chosen or without a feature.
    std::shared_ptr<Velmo::Network::Protocols::ProtocolBase> GetProtocol() const;
};
