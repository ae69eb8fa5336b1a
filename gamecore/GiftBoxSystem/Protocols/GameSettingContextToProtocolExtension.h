// The item row of a gift.
#pragma once

#include "gamecore/GiftBoxSystem/Protocols/Structure/GiftBoxData.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::ItemSystem {
class ItemSetting;
}

namespace GameCore::GiftBoxSystem::Protocols {

class GameSettingContextToProtocolExtension {
public:
    // Null when the row is missing or the item table is not loaded.
    static const ItemSystem::ItemSetting* GetItemSetting(const Structure::GiftBoxData& data,
                                                         const GameSettingContext& settings);
};

}  // namespace GameCore::GiftBoxSystem::Protocols
