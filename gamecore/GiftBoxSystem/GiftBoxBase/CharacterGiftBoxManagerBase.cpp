/*
 * Holds a character's gifts, system gifts and system-gift records in three separate maps, each
 * keyed by the record's UniqueId. Batch updates pass element by element through the single-record
 * overloads into one shared store helper, and the getters share one look-up helper. Batch deletes
 * reduce each record to its id and leave the removal to the overload taking an id.
 */
#include "gamecore/GiftBoxSystem/GiftBoxBase/CharacterGiftBoxManagerBase.h"

namespace GameCore::GiftBoxSystem::GiftBoxBase {
namespace {

template <class T>
std::shared_ptr<T> Lookup(const RecordMap<T>& map, Velmo::Guid id) {
    const auto* held = map.Find(id);
    // Returns a copy of the shared pointer, so the caller keeps the record alive even after it
    // leaves the map. It is the stored object itself, not a clone: changes show in the map, but
    // changing its UniqueId does not move it to another key.
    return held ? *held : nullptr;
}

template <class T>
void Store(RecordMap<T>& map, std::shared_ptr<T> record) {
    // Null records are dropped here, which lets the batch loops pass elements on unchecked.
    if (!record) return;
    // The id is read before the pointer is moved; once moved from, record may no longer be
    // dereferenced.
    const Velmo::Guid id = record->UniqueId;
    map.Set(id, std::move(record));
}

}  // namespace

// Merges into what is already held, without clearing first. System gifts are not part of this load
// and arrive through UpdateSystemGift.
void CharacterGiftBoxManagerBase::LoadGift(Records<GiftBoxData> gifts, Records<SystemGiftRecord> records) {
    UpdateGift(gifts);
    UpdateSystemGiftRecord(records);
}

void CharacterGiftBoxManagerBase::UpdateGift(Records<GiftBoxData> gifts) {
    for (const auto& gift : gifts) UpdateGift(gift);
}

void CharacterGiftBoxManagerBase::UpdateGift(std::shared_ptr<GiftBoxData> gift) { Store(m_Gifts, std::move(gift)); }

void CharacterGiftBoxManagerBase::DeleteGift(Records<GiftBoxData> gifts) {
    // Only the id counts, so the entries need not be the stored instances; null ones are skipped
    // because their id is read here.
    for (const auto& gift : gifts)
        if (gift) DeleteGift(gift->UniqueId);
}

void CharacterGiftBoxManagerBase::UpdateSystemGift(Records<SystemGift> gifts) {
    for (const auto& gift : gifts) UpdateSystemGift(gift);
}

void CharacterGiftBoxManagerBase::UpdateSystemGift(std::shared_ptr<SystemGift> gift) {
    Store(m_SystemGifts, std::move(gift));
}

void CharacterGiftBoxManagerBase::UpdateSystemGiftRecord(Records<SystemGiftRecord> records) {
    for (const auto& record : records) UpdateSystemGiftRecord(record);
}

void CharacterGiftBoxManagerBase::UpdateSystemGiftRecord(std::shared_ptr<SystemGiftRecord> record) {
    Store(m_SystemGiftRecords, std::move(record));
}

std::shared_ptr<SystemGiftRecord> CharacterGiftBoxManagerBase::GetSystemGiftRecord(Velmo::Guid uniqueId) const {
    return Lookup(m_SystemGiftRecords, uniqueId);
}

std::shared_ptr<SystemGift> CharacterGiftBoxManagerBase::GetSystemGift(Velmo::Guid uniqueId) const {
    return Lookup(m_SystemGifts, uniqueId);
}

std::shared_ptr<GiftBoxData> CharacterGiftBoxManagerBase::GetGift(Velmo::Guid uniqueId) const {
    return Lookup(m_Gifts, uniqueId);
}

void CharacterGiftBoxManagerBase::DeleteSystemGift(Records<SystemGift> gifts) {
    for (const auto& gift : gifts)
        if (gift) DeleteSystemGift(gift->UniqueId);
}

}  // namespace GameCore::GiftBoxSystem::GiftBoxBase
