#include "battle/WaveObj.h"

#include <string>

#include "gamecore/battle/Model/BattleModel.h"

using GameCore::BattleSystem::Protocols::Structure::BattleKind;

void WaveObj::Initialize(const GameCore::BattleSystem::Model::BattleModel* model) {
    Model = model;
    const bool raid = model && model->Kind() == BattleKind::GUILD_CRUSADE;
    if (GuildCrusadPart) GuildCrusadPart->setActive(raid);
    if (NormalPart) NormalPart->setActive(!raid);
    if (model) MaxWave = raid ? model->MaxRound : model->TotalWave();
}

void WaveObj::UpdateData() {
    if (!Model) {
        if (Wave) Wave->setText("--/--");
        return;
    }
    if (Model->Kind() == BattleKind::GUILD_CRUSADE) {
        if (GuildCrusadeRound) GuildCrusadeRound->setText(std::to_string(Model->Round) + "/" + std::to_string(MaxWave));
        return;
    }
    if (Wave) Wave->setText(std::to_string(Model->NowWave) + "/" + std::to_string(MaxWave));
    if (Round) Round->setText(std::to_string(Model->Round));
}
