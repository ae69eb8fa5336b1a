/*
 * Derives AP and fast passes on demand from the held record and the time the caller passes in, so
 * the getters write nothing back to the record. AP is worked out backwards from the moment it is
 * full again, not counted up. LoadFatigueData brings in the recovery rate of the game data;
 * UpdateFatigueData alone swaps the record and keeps the rate held so far.
 */
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"

#include <cmath>
#include <limits>

#include "core/Loggers/Logger.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContextExtensions.h"

namespace GameCore::FatigueSystem::FatigueBase {
namespace {

// A double as a 32-bit integer, truncated; out-of-range values saturate instead of being
// undefined.
int32_t ToInt32Saturated(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Two's-complement wrap, as the system's unchecked integer sums do.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

void CharacterFatigueManagerBase::LoadFatigueData(std::shared_ptr<FatigueRecord> data) {
    const float minutes =
        GameSettingContextExtensions::GetParameter<float>(*Settings, ParameterDefine::Need_Time_Per_Recover_One_AP);
    // NaN fails this test too and so keeps the held rate.
    if (minutes > 0.0f) {
        NeedTimePerRecoverOneAP = minutes;
    } else {
        Velmo::Loggers::Logger::Instance().Error("Game data error: parameter Need_Time_Per_Recover_One_AP (3) is {0}; "
                                                 "it must be above 0. Keeping {1} minutes per AP.",
                                                 minutes, NeedTimePerRecoverOneAP);
    }
    UpdateFatigueData(std::move(data));
}

int32_t CharacterFatigueManagerBase::GetAP(Velmo::DateTime nowTime, int32_t maxAP) const {
    if (!FatigueData) return 0;
    int32_t ap = maxAP;
    if (nowTime < FatigueData->APTime) {
        const double minutes = (FatigueData->APTime - nowTime).TotalMinutes();
        // With 3 minutes per AP and APTime 7 minutes ahead, 7 / 3 = 2.33 rounds up to 3 missing,
        // so a cap of 20 gives 17.
        const double missing = std::ceil(minutes / static_cast<double>(NeedTimePerRecoverOneAP));
        ap = WrapSub(ap, ToInt32Saturated(missing));
    }
    // Added after the recovery part, so the result may exceed maxAP: 17 with ExtraAP 5 gives 22,
    // which APIsFull counts as full.
    ap = WrapAdd(ap, FatigueData->ExtraAP);
    return ap < 0 ? 0 : ap;
}

int32_t CharacterFatigueManagerBase::GetMaxAP(int32_t level) const {
    // A negative level is turned away before the cast, which would make -1 the row id 4294967295.
    const ExpSetting* row = Settings->Exp && level >= 0 ? Settings->Exp->Find(static_cast<uint32_t>(level)) : nullptr;
    return row ? row->AP : DefaultMaxAP;
}

bool CharacterFatigueManagerBase::APIsFull(Velmo::DateTime nowTime, int32_t level) const {
    const int32_t maxAP = GetMaxAP(level);
    return GetAP(nowTime, maxAP) >= maxAP;
}

uint32_t CharacterFatigueManagerBase::GetFastPassTimes(Velmo::DateTime nowTime, uint32_t maxTimes) const {
    if (!FatigueData) return 0;
    // A count above maxTimes is kept, not cut down. At the refresh time itself the refill already
    // counts.
    if (FatigueData->FastPassTimes >= maxTimes || nowTime < FatigueData->FastPassRefreshTime)
        return FatigueData->FastPassTimes;
    return maxTimes;
}

bool CharacterFatigueManagerBase::FastPassTimesIsFull(Velmo::DateTime nowTime) const {
    const auto maxTimes =
        GameSettingContextExtensions::GetParameter<uint32_t>(*Settings, ParameterDefine::Max_Fast_Pass_Times);
    return GetFastPassTimes(nowTime, maxTimes) >= maxTimes;
}

}  // namespace GameCore::FatigueSystem::FatigueBase
