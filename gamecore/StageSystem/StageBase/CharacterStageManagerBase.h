// One account's stage records, shared by client and server. Loads merge by stage id; nothing is
// cleared or removed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/Collections/Dictionary.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"

namespace GameCore {
class GameSettingContext;
}
namespace GameCore::StageSystem {
class StageSetting;
}

namespace GameCore::StageSystem::StageBase {

using Protocols::Structure::StageData;
using StagePtr = std::shared_ptr<StageData>;
using StageMap = Velmo::Collections::Dictionary<uint32_t, StagePtr>;

class ICharacterStageManagerBase {
public:
    virtual ~ICharacterStageManagerBase() = default;
    virtual StageMap::ValuesView Datas() const = 0;
    virtual void LoadStage(std::span<const StagePtr> stages) = 0;
    virtual void UpdateStage(std::span<const StagePtr> stages) = 0;
    virtual void UpdateStage(const StagePtr& stage) = 0;
    virtual StagePtr GetStage(uint32_t stageId) const = 0;
    virtual bool StageIsPass(uint32_t stageId) const = 0;
    virtual const StageSetting* GetStageDrawSetting() const = 0;
};

class CharacterStageManagerBase : public ICharacterStageManagerBase {
public:
    explicit CharacterStageManagerBase(const GameSettingContext& settings) : Settings(settings) {}

    StageMap::ValuesView Datas() const final { return Stages.Values(); }
    void LoadStage(std::span<const StagePtr> stages) override { UpdateStage(stages); }
    void UpdateStage(std::span<const StagePtr> stages) override {
        for (const StagePtr& stage : stages) UpdateStage(stage);
    }
    // Null is ignored; otherwise stored under StageId, replacing any record there.
    void UpdateStage(const StagePtr& stage) override {
        if (stage) Stages.Set(stage->StageId, stage);
    }
    StagePtr GetStage(uint32_t stageId) const override {
        const StagePtr* stage = Stages.Find(stageId);
        return stage ? *stage : nullptr;
    }
    // Held and won at least once.
    bool StageIsPass(uint32_t stageId) const override {
        const StagePtr* stage = Stages.Find(stageId);
        return stage && (*stage)->WinTimes > 0;
    }
    // Of the won stages whose row opens a draw pool, the row with the largest DrawGroupId (the
    // first in record order on a tie); null when there is none. The main-story pool is built
    // from it.
    const StageSetting* GetStageDrawSetting() const override;

protected:
    StageMap Stages;
    const GameSettingContext& Settings;
};

}  // namespace GameCore::StageSystem::StageBase
