// Stand-in stores for the hub's slots, for shell tests that have no feature installed: one per
// slot, loaded when a test says so; the slots the shell reaches through an interface hold a
// stand-in of that interface that does nothing.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "app/GData.h"
#include "app/Stores/IBattleRecordStore.h"
#include "app/Stores/IExploreStore.h"
#include "app/Stores/IFatigueStore.h"
#include "app/Stores/IGuideStore.h"
#include "app/Stores/IGuildManager.h"
#include "app/Stores/IJiugonggeStore.h"
#include "app/Stores/IStageStore.h"

namespace Velmo::Testing {

struct FakeLoaded {
    bool Loaded = false;
};

// A store for any slot; each instance counts as a fresh build.
template <StoreSlot S>
struct FakeStore : ClientStore, FakeLoaded {
    static constexpr StoreSlot Slot = S;
    static inline int Builds = 0;
    FakeStore() { ++Builds; }
    bool DataLoaded() const override { return Loaded; }
    void ResetDataLoaded() override { Loaded = false; }
};

template <class Interface>
struct FakeOf : Interface, FakeLoaded {
    bool DataLoaded() const override { return Loaded; }
    void ResetDataLoaded() override { Loaded = false; }
};

struct FakeGuideStore final : FakeOf<IGuideStore> {
    bool NeedGuide() const override { return false; }
    uint32_t MainGuideStep() const override { return 0; }
    uint32_t NeedDispersionGuideGroupId() const override { return 0; }
    void SetGroup(const GameCore::GameSettingContext&) override {}
};
struct FakeStageStore final : FakeOf<IStageStore> {
    std::string GetMainWndBackground() const override { return {}; }
};
struct FakeExploreStore final : FakeOf<IExploreStore> {
    void SetAllExploreNotification(bool) const override {}
};
struct FakeFatigueStore final : FakeOf<IFatigueStore> {
    void SetAPNotification(bool) const override {}
};
struct FakeJiugonggeStore final : FakeOf<IJiugonggeStore> {
    void CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType) override {}
};
struct FakeBattleRecordStore final : FakeOf<IBattleRecordStore> {
    bool HaveBattleRecord() const override { return false; }
};
struct FakeGuildManager final : IGuildManager, FakeLoaded {
    bool IsLoad() const override { return Loaded; }
    void SetIsLoad(bool value) override { Loaded = value; }
    void Setup(::Network&) override {}
};

constexpr size_t StoreSlotCount = static_cast<size_t>(StoreSlot::Count);

template <size_t... I>
void InstallFakeStores(std::index_sequence<I...>) {
    (GData::Install<FakeStore<static_cast<StoreSlot>(I)>>(), ...);
}
// A stand-in in every slot.
inline void InstallFakeStores() {
    InstallFakeStores(std::make_index_sequence<StoreSlotCount>{});
    GData::Install<FakeGuideStore>();
    GData::Install<FakeStageStore>();
    GData::Install<FakeExploreStore>();
    GData::Install<FakeFatigueStore>();
    GData::Install<FakeJiugonggeStore>();
    GData::Install<FakeBattleRecordStore>();
    GData::Install<FakeGuildManager>();
}

// Every slot's stand-in loaded, or not.
inline void SetFakeStoresLoaded(bool loaded) {
    for (size_t i = 0; i < StoreSlotCount; ++i)
        if (auto* fake = dynamic_cast<FakeLoaded*>(GData::Find(static_cast<StoreSlot>(i)))) fake->Loaded = loaded;
}

}  // namespace Velmo::Testing
