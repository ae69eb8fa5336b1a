/*
 * Finds the item row of a gift by its ItemId.
 */
#include "gamecore/GiftBoxSystem/Protocols/GameSettingContextToProtocolExtension.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"

namespace GameCore::GiftBoxSystem::Protocols {

const ItemSystem::ItemSetting* GameSettingContextToProtocolExtension::GetItemSetting(const Structure::GiftBoxData& data,
                                                                                     const GameSettingContext& settings) {
    // The table pointer is tested first because it is null until the item table is loaded, and
    // Find must not be called through it then.
    return settings.Item ? settings.Item->Find(data.ItemId) : nullptr;
}

}  // namespace GameCore::GiftBoxSystem::Protocols
