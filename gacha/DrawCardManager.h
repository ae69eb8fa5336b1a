// The draw pools the server pushes, by their unique id, with the loaded flag.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "app/GData.h"
#include "core/Collections/Dictionary.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"

namespace GameCore {
class GameSettingContext;
}

class DrawCardManager : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::DrawCardManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using DrawCardData = GameCore::HeroSystem::Protocols::Structure::DrawCardData;

    explicit DrawCardManager(const GameCore::GameSettingContext& settings) : m_Settings(&settings) {}

    bool IsLoad = false;
    // A draw request is out: the draw buttons wait for its reply.
    bool DrawBtnLock = false;
    Velmo::Collections::Dictionary<int64_t, std::shared_ptr<DrawCardData>> Datas;

    // Each pool stored under its UniqueId, replacing a held one; missing records are skipped.
    // The load pushed at login then marks the store loaded.
    void LoadDrawCard(std::span<const std::shared_ptr<DrawCardData>> datas);
    void UpdateDrawCard(std::span<const std::shared_ptr<DrawCardData>> datas);
    // Forgets the held pools, then stores the given ones.
    void ReloadDrawCards(std::span<const std::shared_ptr<DrawCardData>> datas);

private:
    // The pools' rows are looked up in it.
    [[maybe_unused]] const GameCore::GameSettingContext* m_Settings;
};
