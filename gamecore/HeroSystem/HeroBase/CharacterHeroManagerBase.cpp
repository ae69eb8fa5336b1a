/*
 * Holds an account's heroes by UniqueId and its draw counters by DrawCardId, and answers questions
 * about them. Every write ends in a single-record overload; the calls are virtual, so a derived
 * class overriding that overload also sees records arriving through the list versions it leaves
 * alone. Look-ups by those keys go straight to the map, while the other hero questions walk all
 * records. Questions about groups and elements also need the hero table, reached through RowOf.
 */
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"

namespace GameCore::HeroSystem::HeroBase {

void CharacterHeroManagerBase::LoadHero(std::span<const HeroPtr> heros) { UpdateHero(heros); }

void CharacterHeroManagerBase::UpdateHero(std::span<const HeroPtr> heros) {
    for (const HeroPtr& hero : heros) UpdateHero(hero);
}

void CharacterHeroManagerBase::UpdateHero(const HeroPtr& hero) {
    if (hero) m_Heros.Set(hero->UniqueId, hero);
}

// If several heroes carry the flag, the first in the map's order is returned; null if none does.
HeroPtr CharacterHeroManagerBase::FirstWithFlag(HeroData::HeroFlag flag) const {
    for (const HeroPtr& hero : m_Heros.Values())
        if (hero->GetFlag(flag)) return hero;
    return nullptr;
}

HeroPtr CharacterHeroManagerBase::GetInitHero() const { return FirstWithFlag(HeroData::HeroFlag::INIT_HERO); }

HeroPtr CharacterHeroManagerBase::GetMainHero() const { return FirstWithFlag(HeroData::HeroFlag::MAIN_HERO); }

// Compares the table id, which is not the map's key: two records may share a HeroId, and the first
// one met is returned.
HeroPtr CharacterHeroManagerBase::GetHero(uint32_t xid) const {
    for (const HeroPtr& hero : m_Heros.Values())
        if (hero->HeroId == xid) return hero;
    return nullptr;
}

HeroPtr CharacterHeroManagerBase::GetHero(const Velmo::Guid& uniqueId) const {
    const HeroPtr* hero = m_Heros.Find(uniqueId);
    return hero ? *hero : nullptr;
}

// Null when the table is absent or has no row for the HeroId, so each caller tests the result
// before reading it.
const HeroSetting* CharacterHeroManagerBase::RowOf(const HeroData& hero) const {
    return Settings.Hero ? Settings.Hero->Find(hero.HeroId) : nullptr;
}

HeroPtr CharacterHeroManagerBase::GetSubGroupHero(uint32_t subGroupId) const {
    for (const HeroPtr& hero : m_Heros.Values()) {
        const HeroSetting* row = RowOf(*hero);
        if (row && row->SubGroupID == subGroupId) return hero;
    }
    return nullptr;
}

bool CharacterHeroManagerBase::HaveBaseGroupHero(uint32_t baseGroupId) const {
    for (const HeroPtr& hero : m_Heros.Values()) {
        const HeroSetting* row = RowOf(*hero);
        if (row && row->BaseGroupID == baseGroupId) return true;
    }
    return false;
}

HeroSequence CharacterHeroManagerBase::GetBaseGroupHeros(uint32_t baseGroupId) const {
    // The filter keeps a pointer to this manager and runs while the sequence is walked, so the
    // sequence must not outlive the manager. The group id is captured by value.
    return HeroSequence(m_Heros.Values(), [this, baseGroupId](const HeroPtr& hero) {
        const HeroSetting* row = RowOf(*hero);
        return row && row->BaseGroupID == baseGroupId;
    });
}

HeroSequence CharacterHeroManagerBase::GetElementHero(Element element) const {
    // NONE means no filter here. Without this branch it would select only heroes whose row has the
    // element NONE.
    if (element == Element::NONE) return HeroSequence(m_Heros.Values(), [](const HeroPtr&) { return true; });
    return HeroSequence(m_Heros.Values(), [this, element](const HeroPtr& hero) {
        const HeroSetting* row = RowOf(*hero);
        return row && row->Element == element;
    });
}

bool CharacterHeroManagerBase::HerosMoreThanFavorabilityLevel(int32_t favorabilityLevel, uint32_t heroBaseGroupId) const {
    if (heroBaseGroupId == 0) return false;
    for (const HeroPtr& hero : m_Heros.Values()) {
        const HeroSetting* row = RowOf(*hero);
        if (row && row->BaseGroupID == heroBaseGroupId && hero->FavorabilityLevel >= favorabilityLevel) return true;
    }
    return false;
}

// An id given twice yields the same record twice, so the result can be longer than the number of
// distinct heroes.
std::vector<HeroPtr> CharacterHeroManagerBase::GetHeros(std::span<const Velmo::Guid> uniqueIds) const {
    std::vector<HeroPtr> heros;
    for (const Velmo::Guid& id : uniqueIds)
        if (const HeroPtr* hero = m_Heros.Find(id)) heros.push_back(*hero);
    return heros;
}

// Counts heroes at or above the level: with levels 10, 20 and 30, asking for 20 gives 2.
int32_t CharacterHeroManagerBase::GetAppointLevelNum(int32_t level) const {
    int32_t n = 0;
    for (const HeroPtr& hero : m_Heros.Values())
        if (hero->Level >= level) ++n;
    return n;
}

int32_t CharacterHeroManagerBase::GetAppointExceedTimesNum(int32_t exceedTimes) const {
    int32_t n = 0;
    for (const HeroPtr& hero : m_Heros.Values())
        if (hero->ExceedTimes >= exceedTimes) ++n;
    return n;
}

void CharacterHeroManagerBase::LoadGuaranteed(std::span<const GuaranteedPtr> datas) { UpdateGuaranteed(datas); }

void CharacterHeroManagerBase::UpdateGuaranteed(std::span<const GuaranteedPtr> datas) {
    for (const GuaranteedPtr& data : datas) UpdateGuaranteed(data);
}

void CharacterHeroManagerBase::UpdateGuaranteed(const GuaranteedPtr& data) {
    if (data) m_GuaranteedDatas.Set(data->DrawCardId, data);
}

// Null means no counter is held for that card, which differs from a record whose counts are zero.
GuaranteedPtr CharacterHeroManagerBase::GetDrawGuaranteed(int64_t drawCardId) const {
    const GuaranteedPtr* data = m_GuaranteedDatas.Find(drawCardId);
    return data ? *data : nullptr;
}

}  // namespace GameCore::HeroSystem::HeroBase
