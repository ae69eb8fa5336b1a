// The wave and round counters of an ordinary battle, or the round counter of a guild raid.
#pragma once

#include <cstdint>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"

namespace GameCore::BattleSystem::Model {
class BattleModel;
}

class WaveObj : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NormalPart{"WaveObj.NormalPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Wave{"WaveObj.Wave"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Round{"WaveObj.Round"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GuildCrusadPart{"WaveObj.GuildCrusadPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildCrusadeRound{"WaveObj.GuildCrusadeRound"};
    int32_t MaxWave = 1;
    // Owned by the battle window.
    const GameCore::BattleSystem::Model::BattleModel* Model = nullptr;

    void Initialize(const GameCore::BattleSystem::Model::BattleModel* model);
    void UpdateData();
};
