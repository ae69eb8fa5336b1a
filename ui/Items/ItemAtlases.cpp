#include "ui/Items/ItemAtlases.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"

namespace ItemAtlases {

// One atlas of each kind, shared by every asset as one packed atlas would be.
Atlases::AtlasPtr Items() {
    static const Atlases::AtlasPtr atlas = Atlases::ItemIcons("ItemAtlas", "Item");
    return atlas;
}

Atlases::AtlasPtr Badges() {
    static const Atlases::AtlasPtr atlas = Atlases::ItemIcons("BadgeAtlas", "Badge");
    return atlas;
}

Atlases::AtlasPtr Crystals() {
    static const Atlases::AtlasPtr atlas = Atlases::ItemIcons("CrystalAtlas", "Crystal");
    return atlas;
}

Atlases::AtlasPtr HeroItems() {
    static const Atlases::AtlasPtr atlas = Atlases::HeroItemIcons("HeroItemAtlas");
    return atlas;
}

}  // namespace ItemAtlases
