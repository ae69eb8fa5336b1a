// Stand-in stores for the hub's slots, for shell tests that have no feature installed: one type
// per slot, each counting its builds, loaded when a test says so.
#pragma once

#include <cstddef>
#include <utility>

#include "app/GData.h"

namespace Velmo::Testing {

template <StoreSlot S>
struct FakeStore : ClientStore {
    static constexpr StoreSlot Slot = S;
    static inline int Builds = 0;
    bool Loaded = false;
    FakeStore() { ++Builds; }
    bool DataLoaded() const override { return Loaded; }
    void ResetDataLoaded() override { Loaded = false; }
};

constexpr size_t StoreSlotCount = static_cast<size_t>(StoreSlot::Count);

template <size_t... I>
void InstallFakeStores(std::index_sequence<I...>) {
    (GData::Install<FakeStore<static_cast<StoreSlot>(I)>>(), ...);
}
// A fake in every slot.
inline void InstallFakeStores() { InstallFakeStores(std::make_index_sequence<StoreSlotCount>{}); }

template <size_t... I>
void SetFakeStoresLoaded(bool loaded, std::index_sequence<I...>) {
    ((GData::Get<FakeStore<static_cast<StoreSlot>(I)>>().Loaded = loaded), ...);
}
// Every slot's fake loaded, or not.
inline void SetFakeStoresLoaded(bool loaded) { SetFakeStoresLoaded(loaded, std::make_index_sequence<StoreSlotCount>{}); }

}  // namespace Velmo::Testing
