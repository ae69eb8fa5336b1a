// The rules the crystal combine and resolve pages share with no window: when a crystal is worth a
// hint, where the resolve preview lays its rewards, and the resolve picks, which must never hold a
// record the store has dropped (a deleted crystal picked and sent again is refused by the server).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Math/Vector2.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"

namespace CrystalWorkshop {

using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;
using Store = GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase;

// The other material of a recipe for `materialId`, or 0 when the recipe does not use it.
uint32_t Partner(uint32_t materialA, uint32_t materialB, uint32_t materialId);

// Nothing chosen yet: an unworn crystal hints when the store holds another unworn crystal that one
// of its recipes pairs it with (a recipe of two equal materials needs a second copy).
bool HintWithoutChoice(const ItemPtr& crystal, const Store& store);

// The preview's reward container, and the place of reward k in it, five to a row.
constexpr size_t ResolveColumns = 5;
Velmo::Engine::Vector2 ResolveContainerSize(size_t items);
Velmo::Engine::Vector2 ResolveIconPosition(size_t k);

// The picked crystals in picking order, at most 20, compared by unique id so that a record the
// store replaced cannot be picked twice.
class ResolvePicks {
public:
    static constexpr size_t Max = 20;

    const std::vector<ItemPtr>& Items() const { return m_Items; }
    size_t size() const { return m_Items.size(); }
    bool Contains(const ItemPtr& item) const;
    // Picks or drops the crystal; false when the list is full and it was not picked.
    bool Toggle(const ItemPtr& item);
    void Clear() { m_Items.clear(); }
    // Drops the picks the store no longer holds and takes the store's current record for the rest.
    void KeepHeld(const Store& store);

private:
    std::vector<ItemPtr> m_Items;
};

// The list a page shows, without the records the store no longer holds; order kept as written.
std::vector<ItemPtr> HeldOnly(std::span<const ItemPtr> list, const Store& store);

}  // namespace CrystalWorkshop
