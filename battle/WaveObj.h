// The wave and round counters of an ordinary battle, or the round counter of a guild raid.
#pragma once

#include <cstdint>

#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"

namespace GameCore::BattleSystem::Model {
class BattleModel;
}

class WaveObj : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> NormalPart;
    Velmo::Engine::Ref<Velmo::Engine::Label> Wave;
    Velmo::Engine::Ref<Velmo::Engine::Label> Round;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> GuildCrusadPart;
    Velmo::Engine::Ref<Velmo::Engine::Label> GuildCrusadeRound;
    int32_t MaxWave = 1;
    // Owned by the battle window.
    const GameCore::BattleSystem::Model::BattleModel* Model = nullptr;

    void Initialize(const GameCore::BattleSystem::Model::BattleModel* model);
    void UpdateData();
};
