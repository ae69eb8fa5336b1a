// The client's gift box over the shared one: it counts as loaded once both the gifts and the
// system gifts have come, and says which system gifts the player can still claim.
#pragma once

#include <memory>
#include <vector>

#include "app/GData.h"
#include "core/System/Guid.h"
#include "gamecore/GiftBoxSystem/GiftBoxBase/CharacterGiftBoxManagerBase.h"

class GiftBoxManager : public GameCore::GiftBoxSystem::GiftBoxBase::CharacterGiftBoxManagerBase, public ClientStore {
public:
    using GiftBoxData = GameCore::GiftBoxSystem::GiftBoxBase::GiftBoxData;
    using SystemGift = GameCore::GiftBoxSystem::GiftBoxBase::SystemGift;
    using SystemGiftRecord = GameCore::GiftBoxSystem::GiftBoxBase::SystemGiftRecord;

    static constexpr StoreSlot Slot = StoreSlot::GiftBoxManager;
    bool DataLoaded() const override { return IsLoad(); }
    void ResetDataLoaded() override { SetIsLoad(false); }

    using CharacterGiftBoxManagerBase::CharacterGiftBoxManagerBase;
    template <class T>
    using Records = GameCore::GiftBoxSystem::GiftBoxBase::Records<T>;

    bool GiftIsLoad = false;
    bool SystemGiftIsLoad = false;
    bool IsLoad() const { return GiftIsLoad && SystemGiftIsLoad; }
    void SetIsLoad(bool value) { GiftIsLoad = SystemGiftIsLoad = value; }

    // The base loads, then their flags.
    void LoadGift(Records<GiftBoxData> gifts, Records<SystemGiftRecord> records) override;
    void LoadSystemGift(Records<SystemGift> gifts) override;

    // The system gifts on offer now (inside their time at server time, item row present) that the
    // player has not claimed, in the store's order.
    std::vector<std::shared_ptr<SystemGift>> GetSystemGiftNotGet() const;
    bool SystemGiftHaveGetRecord(Velmo::Guid uniqueId) const;
};

// The two rules on system gifts that the store and the gift box window share.
struct GiftBoxExtensions {
    // Inside its time at server time, and its item has a row.
    static bool CanShow(const GiftBoxManager::SystemGift& data);
    // The personal form the gift box window lists an unclaimed system gift in.
    static std::shared_ptr<GiftBoxManager::GiftBoxData> ToGiftBoxData(const GiftBoxManager::SystemGift& data);
};
