// One buff on a battle unit: its row (which a stronger row of the same group may replace), its
// rounds, uses and stacks, and who applied it; and the records of an attempt to add a buff and of
// a removal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/System/Guid.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/battle/Model/AddBuffInfo.h"

namespace Velmo::Utilities {
class Random;
}

namespace GameCore::BattleSystem::Model {

class Buff {
public:
    // With a row: one stack, the given rounds and uses (0 = no limit). Without one the buff is
    // never valid.
    Buff(Velmo::Guid attacker, const BuffSetting* row, int32_t round, int32_t times);

    const BuffSetting* Xml = nullptr;
    int32_t InitialRound = 0;
    int32_t InitialTimes = 0;
    int32_t FloorLimit = 1;
    Velmo::Guid Attacker;
    float HPRateRecord = 0;

    int32_t Round() const { return m_Round; }
    void Round(int32_t value) { m_Round = value < 0 ? 0 : value; }
    int32_t Times() const { return m_Times; }
    void Times(int32_t value) { m_Times = value < 0 ? 0 : value; }
    int32_t Floor() const { return m_Floor; }
    void Floor(int32_t value) { m_Floor = value < 0 ? 0 : value > FloorLimit ? FloorLimit : value; }

    uint32_t Id() const { return Xml ? Xml->Id : 0; }
    uint32_t GroupId() const { return Xml ? Xml->GroupId : 0; }
    int32_t Priority() const { return Xml ? Xml->Priority : 0; }
    BuffEffect Effect() const { return Xml ? Xml->Effect : BuffEffect::NONE; }
    BuffType Type() const { return Xml ? Xml->Type : BuffType::POSITIVE; }
    CostTimingPoint CostTiming() const { return Xml ? Xml->CostRule : CostTimingPoint::NONE; }
    float Parameter1() const { return Xml ? Xml->Parameter1 : 0.0f; }
    int32_t Parameter2() const { return Xml ? Xml->Parameter2 : 0; }
    float Parameter3() const { return Xml ? Xml->Parameter3 : 0.0f; }
    int32_t Parameter4() const { return Xml ? Xml->Parameter4 : 0; }
    int32_t Parameter5() const { return Xml ? Xml->Parameter5 : 0; }
    const std::string& Icon() const;
    const std::string& BuffName() const;
    const std::string& BuffComment() const;

    bool IsResident() const { return Type() == BuffType::RESIDENT; }
    bool HaveRound() const { return InitialRound > 0; }
    bool HaveTimes() const { return InitialTimes > 0; }
    bool CheckRound() const { return m_Round > 0 || InitialRound == 0; }
    bool CheckTimes() const { return m_Times > 0 || InitialTimes == 0; }
    bool CheckFloor() const { return m_Floor > 0; }
    // Resident buffs always; others while rounds, uses and stacks last.
    bool Valid() const {
        if (!Xml) return false;
        if (Xml->Type == BuffType::RESIDENT) return true;
        if (InitialRound != 0 && m_Round < 1) return false;
        if (InitialTimes != 0 && m_Times < 1) return false;
        return m_Floor > 0;
    }
    bool Show() const { return Valid() && Xml->Show == Solution::YES; }

    // The group rule for a new row of this buff's group.
    AddBuffInfo::AddResult CandAddSameGroupBuff(const BuffSetting* row) const;
    // The same row again refreshes rounds and uses and adds a stack; a row of equal or higher
    // priority replaces this one and starts at one stack; a lower one changes nothing.
    void AddSameGroupBuff(Velmo::Guid attacker, const BuffSetting* row, int32_t round, int32_t times);
    // Uses up one time when the report matches the row's cost rule.
    void DecTimes(CostTimingPoint point, BuffEffect effect);

    // Each round end asks every buff for each effect, so the effect is compared before the row
    // is asked.
    int64_t HPRecover(BuffEffect effect, int64_t maxHP) const {
        return Xml && Xml->Effect == effect && Valid() ? Xml->HPRecover(effect, maxHP) : 0;
    }
    int64_t DecHP(BuffEffect effect, int64_t maxHP) const {
        return Xml && Xml->Effect == effect && Valid() ? Xml->DecHP(effect, maxHP) : 0;
    }
    int32_t ZOLRecover(int32_t maxZOL) const {
        return Xml && Xml->Effect == BuffEffect::ZOL_RECOVER && Valid() ? Xml->ZOLRecover(maxZOL) : 0;
    }
    bool EffectProbability(Velmo::Utilities::Random* seed, BuffEffect effect) const;
    bool CanRemoveBuff(BuffEffect effect, uint32_t groupId) const;
    // A valid immunity of this buff blocks the row.
    bool IsBuffImmunology(const BuffSetting* row) const;
    void RecordHPRate(float rate) { HPRateRecord = rate; }

private:
    int32_t m_Round = 0;
    int32_t m_Times = 0;
    int32_t m_Floor = 0;
};

}  // namespace GameCore::BattleSystem::Model
