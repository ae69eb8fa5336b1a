// The guild-raid panel of the battle HUD: the damage the raid battle has accumulated.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Label.h"

namespace GameCore::BattleSystem::Model {
class BattleModel;
}

class ShowDamageControl : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DamageValue{"ShowDamageControl.DamageValue"};
    const GameCore::BattleSystem::Model::BattleModel* Model = nullptr;

    void Initialize(const GameCore::BattleSystem::Model::BattleModel* model);
    void UpdateData();
};
