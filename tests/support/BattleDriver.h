// Plays a battle by itself, in the call order of the battle window: the action bar, trigger skills
// first, the monsters' and automatic heroes' choices, every order recorded where the window records
// it, deaths, fill-ins, style buffs, rulings, round and wave ends. A script stands in for the
// player's style and hero changes. Tests and benchmarks use it to make battles whose orders the
// server's check must replay to the same end.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "gamecore/battle/Model/BattleModel.h"

namespace GameCore::BattleSystem::Testing {

// The player's part. Turns are counted over the battle's hero turns, from 1.
struct BattleScript {
    // Automatic heroes use the hero AI; otherwise only normal attacks.
    bool AutoSkill = true;
    // Every n-th hero turn begins with a change of the hero's style (0: never).
    int32_t StyleChangeEvery = 0;
    // Every n-th hero turn begins with a swap of the hero for the first living reserve hero (0: never).
    int32_t HeroChangeEvery = 0;
    // A battle still undecided after this many rounds is given up.
    int32_t RoundLimit = 60;
};

class BattleDriver {
public:
    // appSeed seeds the client's own generator, which picks the ally of an automatic MY_ONE skill.
    BattleDriver(const GameSettingContext& context, Model::CreateBattleDataPtr data,
                 std::vector<Model::StageDataPtr> stages, uint32_t appSeed, BattleScript script = {});

    // Plays until the battle is decided (or the round limit is passed: the ruling stays NONE).
    Model::BattleModel::RulingResult Play();
    Model::BattleModel& Model() { return *m_Model; }
    const std::vector<Model::BattleOrderPtr>& Orders() const { return m_Model->BattleOrders; }
    // Read once, at the end, as the server does: each read opens the treasures anew.
    Structure::BattleEndReslutData Rewards() { return m_Model->GetBattleEndReslutData(); }

    int32_t StyleChanges() const { return m_StyleChanges; }
    int32_t HeroChanges() const { return m_HeroChanges; }
    int32_t DeathExemptions() const { return m_DeathExemptions; }
    int32_t FillIns() const { return m_FillIns; }
    // Frames that reached the top unable to act, which the battle window would offer again and again.
    int32_t StalledFrames() const { return m_StalledFrames; }

private:
    struct Frame {
        Model::BattleUnit* Unit = nullptr;
        int32_t Speed = 0;
        bool Actived = false;
        bool Destroyed = false;
        Velmo::Guid UniqueId() const { return Unit ? Unit->UniqueId() : Velmo::Guid(); }
        bool IsAlive() const { return Unit && Unit->IsAlive(); }
    };
    using FramePtr = std::shared_ptr<Frame>;

    // What runs next; each step of the window ends by starting one of these.
    enum class Next { StartPlay, NextAction, RoundEnd, Decided };

    void SetActionFrame(const std::vector<Model::InitialActionInfo>& infos);
    void SetNextAction();
    void DeleteFrame(const FramePtr& frame);
    void WaveInitialize();
    Next NextAction();
    Next HeroActive(Model::BattleHero* hero);
    Next HeroAct(Model::BattleHero* hero);
    Next SkillAnimation(const Velmo::Guid& attacker, const Model::SkillInfoPtr& skill, const Velmo::Guid& target);
    Next TimeLineEnd(const Velmo::Guid& attacker, const Model::SkillInfoPtr& skill,
                     const Model::UseSkillResultPtr& result);
    void CheckDead(const Velmo::Guid& attacker);
    Next AfterActiveRuling();
    Next RoundEnd();
    bool ChangeStyle(Model::BattleHero* hero);
    Model::BattleHero* ChangeHero(Model::BattleHero* hero);

    std::unique_ptr<Model::BattleModel> m_Model;
    Velmo::Utilities::MersenneTwister m_AppRandom;
    BattleScript m_Script;
    std::vector<FramePtr> m_Frames;
    FramePtr m_Now;
    // The hero whose turn a style change opened again.
    Model::BattleHero* m_Reopened = nullptr;
    int32_t m_HeroTurns = 0;
    int32_t m_StyleChanges = 0;
    int32_t m_HeroChanges = 0;
    int32_t m_DeathExemptions = 0;
    int32_t m_FillIns = 0;
    int32_t m_StalledFrames = 0;
};

}  // namespace GameCore::BattleSystem::Testing
