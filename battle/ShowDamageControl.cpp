/*
 * Shows the raid's accumulated damage as a number and keeps the panel hidden in other battles;
 * Initialize stores the model that later UpdateData calls read.
 */
#include "battle/ShowDamageControl.h"

#include <string>

#include "engine/Scene/SceneObject.h"
#include "gamecore/battle/Model/BattleModel.h"

using GameCore::BattleSystem::Protocols::Structure::BattleKind;

namespace {

bool IsRaid(const GameCore::BattleSystem::Model::BattleModel* model) {
    return model && model->Kind() == BattleKind::GUILD_CRUSADE;
}

}  // namespace

void ShowDamageControl::Initialize(const GameCore::BattleSystem::Model::BattleModel* model) {
    Model = model;
    sceneObject().setActive(IsRaid(Model));
    UpdateData();
}

// Without a model the panel hides itself; outside a raid the text is left untouched.
void ShowDamageControl::UpdateData() {
    if (!Model) {
        sceneObject().setActive(false);
        return;
    }
    if (IsRaid(Model) && DamageValue) DamageValue->setText(std::to_string(Model->CrusadeAccumulationDamage()));
}
