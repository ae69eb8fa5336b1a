/*
 * Finds the table rows that belong to an item record. Each look-up first checks that the context
 * holds the table, then searches it by the record's ItemId.
 */
#include "gamecore/ItemSystem/Protocols/GameSettingContextToProtocolExtension.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"

namespace GameCore::ItemSystem::Protocols {

const ItemSetting* GameSettingContextToProtocolExtension::GetSetting(const Structure::ItemData& data,
                                                                     const GameSettingContext& settings) {
    // Null therefore means either no table or no row, and a caller cannot tell the two apart.
    return settings.Item ? settings.Item->Find(data.ItemId) : nullptr;
}

const BadgeSetting* GameSettingContextToProtocolExtension::GetBadgeSetting(const Structure::ItemData& data,
                                                                           const GameSettingContext& settings) {
    // The key is the item row's id, so a badge with ItemId 7 needs row 7 in both the item and the
    // badge table.
    return settings.Badge ? settings.Badge->Find(data.ItemId) : nullptr;
}

const CrystalSetting* GameSettingContextToProtocolExtension::GetCrystalSetting(const Structure::ItemData& data,
                                                                               const GameSettingContext& settings) {
    return settings.Crystal ? settings.Crystal->Find(data.ItemId) : nullptr;
}

}  // namespace GameCore::ItemSystem::Protocols
