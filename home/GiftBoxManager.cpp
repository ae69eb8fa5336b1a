/*
 * Keeps the two load flags in step with the base store and picks out the system gifts still open
 * to the player. A system gift passes when CanShow accepts its time and item and no claim record
 * carries its UniqueId; ToGiftBoxData turns one into a fresh personal gift for the list.
 */
#include "home/GiftBoxManager.h"

#include "app/Managers/Character.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"

using GameCore::GiftBoxSystem::GiftBoxBase::GiftBoxData;
using GameCore::GiftBoxSystem::GiftBoxBase::SystemGift;
using GameCore::GiftBoxSystem::GiftBoxBase::SystemGiftRecord;

void GiftBoxManager::LoadGift(Records<GiftBoxData> gifts, Records<SystemGiftRecord> records) {
    CharacterGiftBoxManagerBase::LoadGift(gifts, records);
    // Set after the base has taken the data, so IsLoad cannot report gifts that are not there yet.
    GiftIsLoad = true;
}

void GiftBoxManager::LoadSystemGift(Records<SystemGift> gifts) {
    CharacterGiftBoxManagerBase::LoadSystemGift(gifts);
    SystemGiftIsLoad = true;
}

std::vector<std::shared_ptr<SystemGift>> GiftBoxManager::GetSystemGiftNotGet() const {
    std::vector<std::shared_ptr<SystemGift>> out;
    for (const auto& gift : SystemGifts()) {
        // The record search is a linear scan for one gift, placed last so that expired gifts skip
        // it.
        if (gift && GiftBoxExtensions::CanShow(*gift) && !SystemGiftHaveGetRecord(gift->UniqueId)) out.push_back(gift);
    }
    return out;
}

bool GiftBoxManager::SystemGiftHaveGetRecord(Velmo::Guid uniqueId) const {
    for (const auto& record : GiftRecords())
        if (record && record->UniqueId == uniqueId) return true;
    return false;
}

bool GiftBoxExtensions::CanShow(const SystemGift& data) {
    if (data.OutExpireTime(GData::ServerTime())) return false;
    const auto& items = GData::Settings().Item;
    // A missing item table counts as no row, so the gift stays hidden.
    return items && items->Find(data.ItemId) != nullptr;
}

std::shared_ptr<GiftBoxData> GiftBoxExtensions::ToGiftBoxData(const SystemGift& data) {
    auto gift = std::make_shared<GiftBoxData>();
    // The id is kept, so a claim sent from the list names the system gift itself.
    gift->UniqueId = data.UniqueId;
    gift->AccountId = GData::Character().AccountId();
    gift->GiftOrigin = static_cast<int32_t>(GiftBoxData::OriginType::SYSTEM);
    gift->ItemId = data.ItemId;
    gift->Amount = data.Amount;
    gift->CreateTime = data.CreateTime;
    gift->Comment = data.Comment;
    gift->ExpireTime = data.EndTime;
    return gift;
}
