#include "gamecore/HeroSystem/MonsterSetting.h"

#include <string>

#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "gamecore/SettingText.h"

namespace GameCore::HeroSystem {
namespace {

std::vector<uint32_t> IdList(const MonsterSetting& row, const Velmo::String& text, const char* column) {
    return SettingText::ParseUInt32List(Velmo::StrOrEmpty(text), "#", "Monster " + std::to_string(row.Id) + " " + column);
}

}  // namespace

std::vector<uint32_t> MonsterSetting::Buff() const { return IdList(*this, BuffInfo, "buff"); }
std::vector<uint32_t> MonsterSetting::TriggerSkill() const { return IdList(*this, TriggerSkillInfo, "trigger_skill"); }
std::vector<uint32_t> MonsterSetting::InitiativeSkill() const {
    return IdList(*this, InitiativeSkillInfo, "initiative_skill");
}

std::vector<MonsterDropItem> MonsterSetting::DropItems() const {
    std::vector<MonsterDropItem> items;
    const std::string& text = Velmo::StrOrEmpty(DropItemInfo);
    if (text.empty()) return items;
    for (std::string_view entry : SettingText::Split(text, "/")) {
        if (entry.empty()) continue;
        std::vector<std::string_view> fields = SettingText::Split(entry, "#");
        if (fields.size() < 2) continue;
        items.push_back({SettingText::TryParseUInt32(fields[0]).value_or(0), SettingText::TryParseInt32(fields[1]).value_or(0)});
    }
    return items;
}

std::optional<float> MonsterSetting::PositionX() const { return SettingText::TryParseSingle(Velmo::StrOrEmpty(PositionXString)); }
std::optional<float> MonsterSetting::PositionY() const { return SettingText::TryParseSingle(Velmo::StrOrEmpty(PositionYString)); }
float MonsterSetting::ScaleX() const { return SettingText::TryParseSingle(Velmo::StrOrEmpty(ScaleXString)).value_or(1.0f); }
float MonsterSetting::ScaleY() const { return SettingText::TryParseSingle(Velmo::StrOrEmpty(ScaleYString)).value_or(1.0f); }

std::vector<MonsterDropItem> MonsterSetting::GetDropItem(Velmo::Utilities::MersenneTwister& seed, uint32_t addAmount) const {
    const std::vector<MonsterDropItem> entries = DropItems();
    std::vector<int32_t> weights;
    weights.reserve(entries.size());
    for (const MonsterDropItem& entry : entries) weights.push_back(entry.Rate);

    std::vector<MonsterDropItem> dropped;
    if (entries.empty()) return dropped;  // no weights: no roll draws
    const uint32_t rolls = DropAmount + addAmount;
    for (uint32_t i = 0; i < rolls; ++i) {
        const int32_t index = Velmo::Utilities::Probability::CumulativeDistribution(seed, weights, 10000);
        if (index >= 0 && static_cast<size_t>(index) < entries.size()) dropped.push_back(entries[static_cast<size_t>(index)]);
    }
    return dropped;
}

}  // namespace GameCore::HeroSystem
