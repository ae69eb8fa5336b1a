/*
 * Answers display questions from battle and table data and keeps no state of its own. Pointer
 * parameters are checked for null and answered with a neutral value, so a caller can pass on a
 * lookup that found nothing. Where a function comes in two forms, the short one fills in the
 * program's settings or the player's account and the longer one decides from its arguments alone.
 */
#include "battle/BattleExtensions.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "battle/DefenderInfo.h"
#include "core/Serialization/Array.h"
#include "core/Text/Format.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/AddExpHero.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "ui/Atlases/SpriteWords.h"

using namespace GameCore;
using namespace GameCore::BattleSystem;
using namespace GameCore::BattleSystem::Model;

void BattleExtensions::SetStylePic(const BattleStyleSetting* style, Velmo::Engine::Image* image,
                                   const std::shared_ptr<Velmo::Engine::SpriteAtlas>& atlas, const std::string& format) {
    if (!image || !atlas) return;
    // A null style is looked up as NONE, so a missing style and a style without a word take the
    // same path below.
    const std::string_view word = Atlases::StyleWord(style ? style->Style : StyleType::NONE);
    // A style the hero lacks shows nothing and is nothing to choose.
    if (auto* button = image->sceneObject().getComponent<Velmo::Engine::Button>())
        button->setInteractable(!word.empty());
    if (word.empty()) {
        image->sprite = nullptr;
        return;
    }
    // A word "abc" with the format "pic_{0}" asks the atlas for "pic_abc". The sprite is assigned
    // before the native size is applied, so the size follows the new picture.
    image->sprite = atlas->getSprite(Velmo::Text::Format(format, word));
    image->setNativeSize();
}

const HeroSystem::HeroSetting* BattleExtensions::GetSetting(const Protocols::Structure::AddExpHero* hero) {
    return GetSetting(GData::Settings(), hero);
}

const HeroSystem::HeroSetting* BattleExtensions::GetSetting(const GameSettingContext& context,
                                                            const Protocols::Structure::AddExpHero* hero) {
    if (!hero || !hero->Hero || !context.Hero) return nullptr;
    return context.Hero->Find(hero->Hero->HeroId);
}

int32_t BattleExtensions::GetMaxLevel(const Protocols::Structure::AddExpHero* hero) {
    return GetMaxLevel(GData::Settings(), hero);
}

// A hero whose row cannot be found counts as having a maximum level of 1, not 0.
int32_t BattleExtensions::GetMaxLevel(const GameSettingContext& context, const Protocols::Structure::AddExpHero* hero) {
    const auto* row = GetSetting(context, hero);
    return row ? HeroSystem::GameSettingContextExtensions::GetMaxLevel(*row, context) : 1;
}

bool BattleExtensions::IsSupport(const BattleHero* hero) { return IsSupport(hero, GData::Character().AccountId()); }

// A null hero, or one without a DBHero record, has no account to compare and counts as support.
bool BattleExtensions::IsSupport(const BattleHero* hero, const Velmo::Guid& accountId) {
    if (!hero || !hero->DBHero) return true;
    return hero->DBHero->AccountId != accountId;
}

std::string BattleExtensions::Icon(const SkillInfo* skill) {
    return skill && skill->SkillXml ? Velmo::StrOrEmpty(skill->SkillXml->Icon) : std::string();
}

std::string BattleExtensions::TargetName(const SkillEffectInfo* skill) {
    if (!skill) return {};
    const auto target = static_cast<int32_t>(skill->Target);
    // The range check runs before the cast to unsigned, so a value outside the enum gives an empty
    // name instead of some unrelated text. Inside the range the text id is 4 plus the value: a
    // value of 2 reads text 6, so the texts must stay in enum order.
    if (target < static_cast<int32_t>(SkillTargetEnum::SELF) || target > static_cast<int32_t>(SkillTargetEnum::ENEMY_ALL))
        return {};
    return GameSettingContextExtensions::GetString(GData::Settings(), static_cast<uint32_t>(4 + target));
}

std::string BattleExtensions::TargetName(const SkillSetting* skill) {
    if (!skill) return {};
    // The first effect alone names the target, whatever later effects of the skill aim at.
    return TargetName(&skill->EffectInfos()[0]);
}

std::string BattleExtensions::TargetName(const SkillInfo* skill) {
    return skill ? TargetName(skill->SkillXml) : std::string();
}

// The order is the display order: initiative skills, then the badge skill, then the ultimate. A
// missing badge skill or ultimate adds no empty slot, so positions after the initiative skills are
// not fixed.
std::vector<SkillInfoPtr> BattleExtensions::GetShowSkill(const BattleHero* hero, bool isStyleA) {
    std::vector<SkillInfoPtr> skills;
    if (!hero) return skills;
    skills = hero->GetInitiativeSkills(isStyleA);
    if (const auto& badge = hero->GetBadgeInitiativeSkill(isStyleA)) skills.push_back(badge);
    if (const auto& ultimate = hero->GetUpanishads(isStyleA)) skills.push_back(ultimate);
    return skills;
}

// An attack shows for either party, an added buff only when the info is not of the player's party,
// and other effects not at all.
bool BattleExtensions::NeedShow(const DefenderInfo* info, const Velmo::Guid& uniqueId) {
    if (!info || info->UniqueId() != uniqueId) return false;
    if (info->Effect() == DamageInfo::EffectEnum::ATTACK) return true;
    return info->Effect() == DamageInfo::EffectEnum::ADD_BUFF && !info->IsMyParty();
}

std::optional<Velmo::Engine::Vector2> BattleExtensions::Position(const BattleUnit* unit) {
    if (!unit) return std::nullopt;
    const auto x = unit->PositionX();
    const auto y = unit->PositionY();
    // Both coordinates must be present. The empty result lets a caller tell an unplaced unit from
    // one standing at 0, 0.
    if (!x || !y) return std::nullopt;
    return Velmo::Engine::Vector2(*x, *y);
}

Velmo::Engine::Vector3 BattleExtensions::Scale(const BattleUnit* unit) {
    if (!unit) return Velmo::Engine::Vector3(1, 1, 1);
    return Velmo::Engine::Vector3(unit->ScaleX(), unit->ScaleY(), 1);
}

Velmo::Engine::Vector3 BattleExtensions::LookAt(const BattleModel& model) {
    return Velmo::Engine::Vector3(model.LookAtX(), model.LookAtY(), 0);
}

// The stage record sent with the result must count exactly one win: a count of 2 is a repeat, and
// a win without a record is no first pass.
bool BattleExtensions::FirstPass(const Protocols::M2C_BattleEnd* protocol) {
    return protocol && protocol->Result == Protocols::M2C_BattleEnd::ResultType::WIN && protocol->UpdateStage &&
           protocol->UpdateStage->WinTimes == 1;
}
