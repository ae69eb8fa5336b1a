// The client's gift box over the shared one: it counts as loaded once both the gifts and the
// system gifts have come.
#pragma once

#include "app/GData.h"
#include "gamecore/GiftBoxSystem/GiftBoxBase/CharacterGiftBoxManagerBase.h"

class GiftBoxManager : public GameCore::GiftBoxSystem::GiftBoxBase::CharacterGiftBoxManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::GiftBoxManager;
    bool DataLoaded() const override { return IsLoad(); }
    void ResetDataLoaded() override { GiftIsLoad = SystemGiftIsLoad = false; }

    using CharacterGiftBoxManagerBase::CharacterGiftBoxManagerBase;
    template <class T>
    using Records = GameCore::GiftBoxSystem::GiftBoxBase::Records<T>;

    bool GiftIsLoad = false;
    bool SystemGiftIsLoad = false;
    bool IsLoad() const { return GiftIsLoad && SystemGiftIsLoad; }

    // The base loads, then their flags.
    void LoadGift(Records<GameCore::GiftBoxSystem::GiftBoxBase::GiftBoxData> gifts,
                  Records<GameCore::GiftBoxSystem::GiftBoxBase::SystemGiftRecord> records) override;
    void LoadSystemGift(Records<GameCore::GiftBoxSystem::GiftBoxBase::SystemGift> gifts) override;
};
