/*
 * Decides whether a graphic jumps and finds a buff's word picture.
 */
#include "battle/DamageValueInfo.h"

#include "core/Serialization/Array.h"

bool DamageValueInfo::IsJumpShow() const {
    if (Effect != GameCore::BattleSystem::Model::DamageInfo::EffectEnum::ATTACK) return true;
    return !(IsMiss || (IsTotal && !IsFinalShow));
}

const std::string& DamageValueInfo::BuffMessagePic() const {
    // Static, so the returned reference stays valid when there is no buff data.
    static const std::string empty;
    if (!AddBuff || !AddBuff->Xml) return empty;
    return Velmo::StrOrEmpty(AddBuff->Xml->HitWord);
}
