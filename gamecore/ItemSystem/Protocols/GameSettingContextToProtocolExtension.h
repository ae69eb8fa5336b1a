// Look-ups from an item record to the item, badge and crystal rows of its ItemId.
#pragma once

#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::ItemSystem {
class BadgeSetting;
class CrystalSetting;
class ItemSetting;
}  // namespace GameCore::ItemSystem

namespace GameCore::ItemSystem::Protocols {

class GameSettingContextToProtocolExtension {
public:
    // Null when the row is missing.
    static const ItemSetting* GetSetting(const Structure::ItemData& data, const GameSettingContext& settings);
    static const BadgeSetting* GetBadgeSetting(const Structure::ItemData& data, const GameSettingContext& settings);
    static const CrystalSetting* GetCrystalSetting(const Structure::ItemData& data, const GameSettingContext& settings);
};

}  // namespace GameCore::ItemSystem::Protocols
