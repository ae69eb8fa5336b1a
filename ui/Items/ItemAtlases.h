// The icon atlases of the item cells and popups: the item table's icons in the folder each atlas
// draws, and for items that give a hero, their icons in the hero atlas.
#pragma once

#include "ui/Atlases/Atlases.h"

namespace ItemAtlases {

Atlases::AtlasPtr Items();
Atlases::AtlasPtr Badges();
Atlases::AtlasPtr Crystals();
// The icons of the item rows that give a hero.
Atlases::AtlasPtr HeroItems();

// Gives a cell or popup its item, badge and crystal atlases.
template <class C>
void Give(C& cell) {
    cell.ItemAtlas = Items();
    cell.BadgeAtlas = Badges();
    cell.CrystalAtlas = Crystals();
}

}  // namespace ItemAtlases
