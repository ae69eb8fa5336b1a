// The draw pools the server pushes, by their unique id, with the loaded flag. The draw subsystem
// completes it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/Collections/Dictionary.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"

namespace GameCore {
class GameSettingContext;
}

class DrawCardManager {
public:
    using DrawCardData = GameCore::HeroSystem::Protocols::Structure::DrawCardData;

    explicit DrawCardManager(const GameCore::GameSettingContext& settings) : m_Settings(&settings) {}

    bool IsLoad = false;
    Velmo::Collections::Dictionary<int64_t, std::shared_ptr<DrawCardData>> Datas;

    // Each pool stored under its UniqueId, replacing a held one; missing records are skipped.
    void LoadDrawCard(std::span<const std::shared_ptr<DrawCardData>> datas);
    void UpdateDrawCard(std::span<const std::shared_ptr<DrawCardData>> datas);
    // Forgets the held pools, then stores the given ones.
    void ReloadDrawCards(std::span<const std::shared_ptr<DrawCardData>> datas);

private:
    const GameCore::GameSettingContext* m_Settings;
};
