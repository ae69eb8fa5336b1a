// The client's stage store over the shared one, with its loaded flag: the feature-unlock test, the
// home background of the account's progress, and the draw banner it preloads when the records
// arrive.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "app/Stores/IStageStore.h"
#include "gamecore/ParameterDefine.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"

class StageManager : public GameCore::StageSystem::StageBase::CharacterStageManagerBase, public IStageStore {
public:
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using CharacterStageManagerBase::CharacterStageManagerBase;

    // The home background when no cleared main stage names one.
    static constexpr const char* DefaultMainWndBackground = "100701";

    bool IsLoad = false;

    // The base load; then the picture of the main-story draw banner starts downloading (when the
    // picture loader exists), then IsLoad.
    void LoadStage(std::span<const GameCore::StageSystem::StageBase::StagePtr> stages) override;

    // A feature is open when the stage its parameter names is 0 or cleared (a negative stage id
    // in the parameter table throws OverflowException).
    bool SystemIsOpen(GameCore::ParameterDefine define) const;

    // The bundle path of the home background: the picture of the highest cleared main stage of a
    // main area that names one.
    std::string GetMainWndBackground() const override;
};
