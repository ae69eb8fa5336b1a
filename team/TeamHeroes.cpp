#include "team/TeamHeroes.h"

#include <cmath>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "equipment/ItemManager.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"

namespace TeamHeroes {

using GameCore::GameSettingContextExtensions;

namespace {

constexpr uint32_t PlusText = 3154;
constexpr uint32_t MinusText = 3155;

const GameCore::HeroSystem::HeroSetting* Row(const HeroPtr& hero) {
    const auto& settings = GData::Settings();
    return hero && settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
}

}  // namespace

BattleHeroPtr Build(const HeroPtr& hero, NowBattleStyle style) {
    if (!Row(hero)) return nullptr;
    std::vector<GameCore::BattleSystem::Model::StageDataPtr> stages;
    using GameCore::StageSystem::StageBase::ICharacterStageManagerBase;
    if (auto* store = dynamic_cast<ICharacterStageManagerBase*>(GData::Find(StoreSlot::StageManager)))
        for (const auto& stage : store->Datas()) stages.push_back(stage);
    auto battle = std::make_shared<GameCore::BattleSystem::Model::BattleHero>(&GData::Settings(), hero, stages, style);
    if (GData::IsInstalled(StoreSlot::ItemManager)) {
        const ItemManager& items = GData::Get<ItemManager>();
        std::vector<GameCore::ItemSystem::ItemBase::ItemPtr> badges, crystals;
        for (const auto& item : items.GetHeroEquipBadge(hero->UniqueId)) badges.push_back(item);
        for (const auto& item : items.GetHeroEquipCrystal(hero->UniqueId)) crystals.push_back(item);
        battle->InitializeBadge(badges);
        battle->InitializeCrystal(crystals);
    }
    return battle;
}

bool HasRow(const HeroPtr& hero) { return Row(hero) != nullptr; }

int32_t Cost(const HeroPtr& hero) {
    const auto* row = Row(hero);
    return row ? row->Cost : 0;
}

std::optional<int32_t> CostLimit() {
    const auto& settings = GData::Settings();
    const int32_t level = GData::Character().Level();
    const GameCore::ExpSetting* row = settings.Exp && level >= 0 ? settings.Exp->Find(static_cast<uint32_t>(level)) : nullptr;
    if (!row) return std::nullopt;
    return row->PartyCostLimit;
}

std::string StylePicName(const GameCore::BattleSystem::BattleStyleSetting* style, const std::string& suffix) {
    static const char* const Names[] = {"Attack", "Crit", "Hammer", "Guard", "Support", "Curse", "Special"};
    const auto value = style ? static_cast<size_t>(style->Style) : 0;
    if (value < 1 || value > 7) return {};
    return Names[value - 1] + suffix;
}

Percent PercentOf(float value) {
    const float scaled = value * 100.0f;
    return {value >= 0.0f ? PlusText : MinusText, static_cast<int64_t>(std::floor(std::fabs(scaled)))};
}

std::string PercentText(uint32_t formatText, float value) {
    const auto& settings = GData::Settings();
    const Percent p = PercentOf(value);
    return GameSettingContextExtensions::Format(settings, formatText, GameSettingContextExtensions::GetString(settings, p.SignText),
                                                p.Whole);
}

}  // namespace TeamHeroes
