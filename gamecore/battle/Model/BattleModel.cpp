/*
 * Builds a battle from its set-up record and answers questions about its current state. The
 * constructor finds the stage row, makes the heroes and the monster waves, and puts the first
 * heroes on the field; the accessors then read that state and mostly fall back to a neutral value
 * when the stage row is absent. Heroes live in a map for the whole battle, while the slot arrays
 * hold plain pointers to the units now fighting, with null for an empty slot. Waves are numbered
 * from 1, so per-wave lists are read at NowWave - 1.
 */
#include "gamecore/battle/Model/BattleModel.h"

#include <algorithm>

#include "core/System/Errors.h"
#include "core/Utilities/Arithmetic.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/battle/Model/BattleArena.h"

namespace GameCore::BattleSystem::Model {

using HeroSystem::Protocols::Structure::NowBattleStyle;
using Protocols::Structure::BattleKind;

// The order matters: the stage is resolved first, each hero is finished before it can take a slot,
// and style buffs are calculated after the slots are filled. Without data everything stops at the
// first check, which leaves StageXml null and the generator unset.
BattleModel::BattleModel(const GameSettingContext& context, CreateBattleDataPtr data, std::vector<StageDataPtr> stages)
    : Context(context), m_Data(std::move(data)) {
    if (!m_Data) return;
    RecordStages = std::move(stages);
    m_BattleSeed.emplace(m_Data->Seed);

    // In a raid, Parameter together with the week picks a crusade row, and that row names the
    // stage. In other kinds Parameter is itself the stage id, and MaxRound keeps its initial 15.
    if (m_Data->Kind == BattleKind::GUILD_CRUSADE) {
        MaxRound = GameSettingContextExtensions::GetIntParameter(context, ParameterDefine::GuildBossMaxRound, 15);
        CrusadeStageXml = Guilds::CrusadeStageSetting::GetCrusadeStage(context, m_Data->Parameter, m_Data->CrusadeWeek);
        if (CrusadeStageXml && context.Stage) StageXml = context.Stage->Find(CrusadeStageXml->StageId);
    } else if (context.Stage) {
        StageXml = context.Stage->Find(m_Data->Parameter);
    }
    PlayerBadges.assign(m_Data->PlayerBadges.begin(), m_Data->PlayerBadges.end());
    ChangeHeroNeedCooldownTime =
        GameSettingContextExtensions::GetIntParameter(context, ParameterDefine::ChangeHeroCooldownTime, 0);

    // A null entry still yields a hero, built without a record in style A and given no badges or
    // crystals. m_OwnedHeros shares ownership, so the plain slot pointers stay valid whatever
    // later happens to the map.
    for (const auto& entry : m_Data->Heros) {
        HeroDataPtr record = entry ? entry->Hero : nullptr;
        const NowBattleStyle style = record ? record->NowStyle : NowBattleStyle::StyleA;
        auto hero = MakeBattleShared<BattleHero>(Context, record, RecordStages, style);
        hero->InitializeStyleEffect();
        hero->InitialzeBuff();
        if (entry) {
            hero->InitializeBadge(entry->Badges.Items());
            hero->InitializeCrystal(entry->Crystals.Items());
        }
        // Maximum HP includes badge and crystal bonuses, so buffs are recalculated and HP set only
        // once both are in place.
        hero->ReCalculateBuff();
        hero->InitialHP();
        hero->ZOL(0);
        m_OwnedHeros.push_back(hero);
        m_Heros.Set(hero->UniqueId(), hero);
    }
    // The first three heroes in map order take the field and any others wait in m_Heros. With two
    // heroes the third slot stays null.
    int32_t slot = 0;
    for (const auto& [id, hero] : m_Heros) {
        if (slot >= kSlots) break;
        m_ActivityHeros[static_cast<size_t>(slot++)] = hero.get();
    }
    CalculateStyleBuff();

    // A null wave still adds an entry with no monsters, so TotalWave and the wave numbers keep
    // matching the set-up.
    for (const auto& wave : m_Data->Monsters) {
        static const Velmo::Array<CreateBattleMonsterPtr> none;
        MonsterWaves.emplace_back(Context, (wave ? wave->Waves : none).Items());
    }
    for (MonsterWaveInfo& wave : MonsterWaves) wave.MonsterInitialize();

    // The raid boss carries the damage the guild has dealt before.
    if (m_Data->Kind == BattleKind::GUILD_CRUSADE && !MonsterWaves.empty() && !MonsterWaves.front().Monsters.empty()) {
        BattleMonster& boss = *MonsterWaves.front().Monsters.front();
        // InitialBossHP is read after the subtraction, so it is the HP this fight starts from, not
        // the full amount: 1000 HP with 300 already dealt gives 700.
        boss.HP(Velmo::Utilities::WrapSub(boss.HP(), m_Data->RecordDamage));
        InitialBossHP = boss.HP();
    }
}

// ---- State -------------------------------------------------------------------------------------

BattleKind BattleModel::Kind() const { return m_Data ? m_Data->Kind : BattleKind::NORMAL; }

// In a raid this is the crusade row's group id, not the Parameter the battle was created with.
uint32_t BattleModel::Parameter() const {
    if (Kind() == BattleKind::GUILD_CRUSADE) return CrusadeStageXml ? CrusadeStageXml->GroupId : 0;
    return StageXml ? StageXml->Id : 0;
}

// Returns a reference, so the fallback has to be a static string that outlives the call.
const std::string& BattleModel::StageName() const {
    static const std::string empty;
    return StageXml ? Velmo::StrOrEmpty(StageXml->Name) : empty;
}

uint32_t BattleModel::BackgroundId() const { return StageXml ? StageXml->BackgroundId : 0; }
uint32_t BattleModel::EndDialog() const { return StageXml ? StageXml->EndDialog : 0; }
bool BattleModel::IsCycleBackground() const { return StageXml && StageXml->IsCycleBackground(); }
float BattleModel::FrontRightX() const { return StageXml ? StageXml->FrontRightX : 0.0f; }
float BattleModel::FrontRightY() const { return StageXml ? StageXml->FrontRightY : 0.0f; }
float BattleModel::FrontLeftX() const { return StageXml ? StageXml->FrontLeftX : 0.0f; }
float BattleModel::FrontLeftY() const { return StageXml ? StageXml->FrontLeftY : 0.0f; }

// No value means there is no stage row; a stage without music gives an empty string instead. With
// three waves, the boss track is chosen once NowWave is 3.
std::optional<std::string> BattleModel::BGM() const {
    if (!StageXml) return std::nullopt;
    const std::string& boss = Velmo::StrOrEmpty(StageXml->BossBGM);
    if (NowWave == TotalWave() && !boss.empty()) return boss;
    return Velmo::StrOrEmpty(StageXml->BGM);
}

std::vector<std::string> BattleModel::AllBGM() const {
    if (!StageXml) return {};
    const std::string& boss = Velmo::StrOrEmpty(StageXml->BossBGM);
    if (!boss.empty()) return {boss, Velmo::StrOrEmpty(StageXml->BGM)};
    return {Velmo::StrOrEmpty(StageXml->BGM)};
}

float BattleModel::CameraDistance() const {
    if (!StageXml) return DefaultCameraDistance;
    const std::vector<float>& d = StageXml->CameraDistances;
    // Wave 2 reads d[1]. A list too short for the wave, or a distance of 0 or less, gives the
    // default.
    if (NowWave >= 1 && static_cast<size_t>(NowWave) <= d.size() && d[static_cast<size_t>(NowWave - 1)] > 0)
        return d[static_cast<size_t>(NowWave - 1)];
    return DefaultCameraDistance;
}

float BattleModel::LookAtX() const {
    if (!StageXml) return DefaultLookAtX;
    const std::vector<float>& x = StageXml->CameraLookAtXs;
    // Unlike the distance, 0 and negative values are accepted here, since they are valid
    // coordinates.
    return NowWave >= 1 && static_cast<size_t>(NowWave) <= x.size() ? x[static_cast<size_t>(NowWave - 1)]
                                                                    : DefaultLookAtX;
}

float BattleModel::LookAtY() const {
    if (!StageXml) return DefaultLookAtY;
    const std::vector<float>& y = StageXml->CameraLookAtYs;
    return NowWave >= 1 && static_cast<size_t>(NowWave) <= y.size() ? y[static_cast<size_t>(NowWave - 1)]
                                                                    : DefaultLookAtY;
}

BattleHero* BattleModel::FinalAttackHero() const {
    if (m_FinalAttackHero) return m_FinalAttackHero;
    return m_Heros.empty() ? nullptr : m_Heros.begin()->second.get();
}

std::vector<BattleHero*> BattleModel::AllHeros() const {
    std::vector<BattleHero*> out;
    for (const auto& [id, hero] : m_Heros) out.push_back(hero.get());
    return out;
}

BattleHero* BattleModel::GetActivityHero(int32_t position) const {
    return position >= 0 && position < kSlots ? m_ActivityHeros[static_cast<size_t>(position)] : nullptr;
}

BattleMonster* BattleModel::GetActivityMonster(int32_t position) const {
    return position >= 0 && position < kSlots ? m_ActivityMonsters[static_cast<size_t>(position)] : nullptr;
}

// Searches only the six field slots, so a hero waiting off the field is not found even though
// m_Heros holds it.
BattleUnit* BattleModel::GetBattleUnit(const Velmo::Guid& uniqueId) const {
    if (uniqueId == Velmo::Guid()) return nullptr;
    for (BattleHero* hero : m_ActivityHeros)
        if (hero && hero->UniqueId() == uniqueId) return hero;
    for (BattleMonster* monster : m_ActivityMonsters)
        if (monster && monster->UniqueId() == uniqueId) return monster;
    return nullptr;
}

void BattleModel::DecPlayerSkillTimes(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= PlayerSkills.size() || !PlayerSkills[static_cast<size_t>(index)])
        return;
    SkillInfo& skill = *PlayerSkills[static_cast<size_t>(index)];
    skill.UseTimes(skill.UseTimes() - 1);
}

// A monster asking for its enemies passes false and false, which are equal, and so gets the
// heroes. Empty slots are skipped, so an index in the result is not a slot number: with slot 0
// empty, the unit of slot 1 comes first.
UnitList BattleModel::GetMembers(bool selfIsHero, bool getMyParty) const {
    UnitList out;
    if (selfIsHero == getMyParty) {
        for (BattleHero* hero : m_ActivityHeros)
            if (hero) out.push_back(hero);
    } else {
        for (BattleMonster* monster : m_ActivityMonsters)
            if (monster) out.push_back(monster);
    }
    return out;
}

// The lower bound is applied last, so a negative need still ends at 0: with a need of -2, a value
// of 5 becomes -2 and then 0.
void BattleModel::ChangeHeroCooldownTime(int32_t value) {
    const int32_t high = ChangeHeroNeedCooldownTime;
    m_ChangeHeroCooldownTime = value > high ? high : value;
    if (m_ChangeHeroCooldownTime < 0) m_ChangeHeroCooldownTime = 0;
}

void BattleModel::SetChangeHeroCooldownTime() { ChangeHeroCooldownTime(std::max(ChangeHeroNeedCooldownTime, 0)); }

BattleMonster* BattleModel::FieldMonster(const Velmo::Guid& uniqueId) const {
    for (BattleMonster* monster : m_ActivityMonsters)
        if (monster && monster->UniqueId() == uniqueId) return monster;
    return nullptr;
}

BattleHero* BattleModel::FieldHero(const Velmo::Guid& uniqueId) const {
    for (BattleHero* hero : m_ActivityHeros)
        if (hero && hero->UniqueId() == uniqueId) return hero;
    return nullptr;
}

const BattleMonster* BattleModel::Boss() const {
    return m_Monsters.empty() ? nullptr : m_Monsters.begin()->second.get();
}

// Compares pointers, not ids. Pass a real hero: null would match any empty slot and return true.
bool BattleModel::OnField(const BattleHero* hero) const {
    return std::find(m_ActivityHeros.begin(), m_ActivityHeros.end(), hero) != m_ActivityHeros.end();
}

}  // namespace GameCore::BattleSystem::Model
