/*
 * Holds one character's items by unique id and its crystal combination records by crystal id, and
 * answers questions about them. Loading is the same as updating: records are set one by one over
 * what is held, and nothing is cleared first. Updates skip null pointers, and the queries rely on
 * that, since they dereference each held item without a test. Deleting, in contrast, throws on
 * null.
 */
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"

#include "core/System/Errors.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"

namespace GameCore::ItemSystem::ItemBase {

void CharacterItemManagerBase::LoadItem(std::span<const ItemPtr> items, std::span<const RecordPtr> records) {
    UpdateItem(items);
    UpdateCombineCrystalRecord(records);
}

void CharacterItemManagerBase::UpdateItem(std::span<const ItemPtr> items) {
    for (const ItemPtr& item : items) UpdateItem(item);
}

void CharacterItemManagerBase::UpdateItem(const ItemPtr& item) {
    if (item) m_Items.Set(item->UniqueId, item);
}

void CharacterItemManagerBase::UpdateCombineCrystalRecord(std::span<const RecordPtr> records) {
    for (const RecordPtr& record : records) UpdateCombineCrystalRecord(record);
}

void CharacterItemManagerBase::UpdateCombineCrystalRecord(const RecordPtr& record) {
    if (record) m_CombinCrystalRecords.Set(record->CrystalId, record);
}

// Items ahead of a null entry are already removed when the exception is thrown; there is no
// rollback.
void CharacterItemManagerBase::DeleteItem(std::span<const ItemPtr> items) {
    for (const ItemPtr& item : items) {
        if (!item) throw Velmo::ArgumentNullException("item");
        m_Items.Remove(item->UniqueId);
    }
}

void CharacterItemManagerBase::DeleteItem(const ItemPtr& item) {
    if (!item) throw Velmo::ArgumentNullException("item");
    m_Items.Remove(item->UniqueId);
}

// A copy of the pointers, so the caller may delete items while walking it; the items themselves
// are shared.
std::vector<ItemPtr> CharacterItemManagerBase::GetAllItems() const {
    return std::vector<ItemPtr>(m_Items.Values().begin(), m_Items.Values().end());
}

ItemPtr CharacterItemManagerBase::GetItem(const Velmo::Guid& uniqueId) const {
    const ItemPtr* item = m_Items.Find(uniqueId);
    return item ? *item : nullptr;
}

// Several held items can have the same item id; this returns the first in the dictionary's order,
// by a linear search.
ItemPtr CharacterItemManagerBase::GetItem(uint32_t itemId) const {
    for (const ItemPtr& item : m_Items.Values())
        if (item->ItemId == itemId) return item;
    return nullptr;
}

ItemSequence CharacterItemManagerBase::GetHeroEquipBadge(const Velmo::Guid& heroUid) const {
    // The id is captured by value, so the filter does not depend on the caller's Guid outliving
    // this call.
    return ItemSequence(m_Items.Values(), [heroUid](const ItemPtr& item) {
        return item->EquipHero == heroUid && IsBadgePosition(item->EquipPosition);
    });
}

ItemSequence CharacterItemManagerBase::GetHeroEquipCrystal(const Velmo::Guid& heroUid) const {
    return ItemSequence(m_Items.Values(), [heroUid](const ItemPtr& item) {
        // Whatever position is not a badge position counts as a crystal's, so a new kind of
        // position would show up here.
        return item->EquipHero == heroUid && !IsBadgePosition(item->EquipPosition);
    });
}

ItemSequence CharacterItemManagerBase::GetEquipPlayerBadge() const {
    return ItemSequence(m_Items.Values(),
                        [](const ItemPtr& item) { return item->GetFlag(ItemData::ItemFlag::PLAYER_EQUIP); });
}

int32_t CharacterItemManagerBase::GetBadgeAmount() const {
    int32_t n = 0;
    for (const ItemPtr& item : m_Items.Values()) {
        // The kind of an item is known only from its table row; without the row or the table it is
        // not counted.
        const ItemSetting* row = Settings.Item ? Settings.Item->Find(item->ItemId) : nullptr;
        if (row && row->ItemType == ItemType::Badge) ++n;
    }
    return n;
}

// Compares ids only and never checks that the id is a badge's. It counts held entries: three items
// with this id give 3.
int32_t CharacterItemManagerBase::GetBadgeAmount(uint32_t badgeId) const {
    int32_t n = 0;
    for (const ItemPtr& item : m_Items.Values())
        if (item->ItemId == badgeId) ++n;
    return n;
}

}  // namespace GameCore::ItemSystem::ItemBase
