/*
 * Turns the drop-stage text of an item row into a list of stage ids through the shared
 * setting-text parser.
 */
#include "gamecore/ItemSystem/ItemSetting.h"

#include <string>

#include "gamecore/SettingText.h"

namespace GameCore::ItemSystem {

std::vector<uint32_t> ItemSetting::DropStageIds() const {
    // The last argument labels errors: row 12 passes "Item 12 drop_stage".
    return SettingText::ParseUInt32List(Velmo::StrOrEmpty(DropStageInfo), "#",
                                        "Item " + std::to_string(Id) + " drop_stage");
}

}  // namespace GameCore::ItemSystem
