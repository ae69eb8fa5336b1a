// The one definition of every item-system row's type description (the messages and records are in
// ItemTypeInfo.cpp); a row missing here fails to link (undefined StaticType / GetType).
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/ItemSystem/StrengthenCombineSetting.h"

namespace GameCore::ItemSystem {

VELMO_DEFINE_RECORDS(
    ItemSetting,
    BadgeSetting,
    CrystalSetting,
    CrystalCombineSetting,
    StrengthenCombineSetting,
    SpecialItemSetting,
    ItemSourceSetting)

}  // namespace GameCore::ItemSystem
