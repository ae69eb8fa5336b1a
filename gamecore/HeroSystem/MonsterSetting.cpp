/*
 * Turns the text columns of a monster row into lists and numbers, and rolls its drops. The load
 * check parses the id lists and the drop column once and sets m_Loaded; from then on GetDropItem
 * works from the cached table. On a row that never went through the check it parses the drop
 * column on each call, with the same result. The other getters read their column text afresh each
 * time.
 */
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

bool MonsterSetting::OnLoadFinished() {
    // The callable keeps the column pointer, not a copy, so it must be given text that outlives
    // it, such as the literals below.
    auto what = [this](const char* column) {
        return [this, column] { return "Monster " + std::to_string(Id) + " " + column; };
    };
    m_Buff.Parse(Velmo::StrOrEmpty(BuffInfo), "#", what("buff"), "monster.xml");
    m_TriggerSkill.Parse(Velmo::StrOrEmpty(TriggerSkillInfo), "#", what("trigger_skill"), "monster.xml");
    m_InitiativeSkill.Parse(Velmo::StrOrEmpty(InitiativeSkillInfo), "#", what("initiative_skill"), "monster.xml");
    // Entries and rates are parallel lists: index i in one is index i in the other, which lets a
    // drawn index select the item. After this, a change to DropItemInfo does not reach GetDropItem
    // until the load check runs again.
    m_DropItems = DropItems();
    m_DropRates.clear();
    m_DropRates.reserve(m_DropItems.size());
    for (const MonsterDropItem& entry : m_DropItems) m_DropRates.push_back(entry.Rate);
    m_Loaded = true;
    return Id != 0;
}

std::vector<uint32_t> MonsterSetting::Buff() const { return IdList(*this, BuffInfo, "buff"); }
std::vector<uint32_t> MonsterSetting::TriggerSkill() const { return IdList(*this, TriggerSkillInfo, "trigger_skill"); }
std::vector<uint32_t> MonsterSetting::InitiativeSkill() const {
    return IdList(*this, InitiativeSkillInfo, "initiative_skill");
}

std::vector<MonsterDropItem> MonsterSetting::DropItems() const {
    std::vector<MonsterDropItem> items;
    const std::string& text = Velmo::StrOrEmpty(DropItemInfo);
    if (text.empty()) return items;
    std::string_view rest = text;
    // For 5#300#9/7/8#x the entries are item 5 at rate 300, nothing for 7, which has no second
    // field, and item 8 at rate 0.
    while (true) {
        const size_t slash = rest.find('/');
        const std::string_view entry = rest.substr(0, slash);
        // Only the first two "#" fields count; a third and later are ignored.
        const size_t hash = entry.find('#');
        if (!entry.empty() && hash != std::string_view::npos) {
            std::string_view rate = entry.substr(hash + 1);
            rate = rate.substr(0, rate.find('#'));
            items.push_back({SettingText::TryParseUInt32(entry.substr(0, hash)).value_or(0),
                             SettingText::TryParseInt32(rate).value_or(0)});
        }
        // The last entry has no slash after it and ends the loop here; a trailing slash only
        // yields one more empty entry, which is skipped.
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return items;
}

// The optional lets a caller tell an unset position from a real 0, whereas the scales fall back to
// 1.
std::optional<float> MonsterSetting::PositionX() const {
    return SettingText::TryParseSingle(Velmo::StrOrEmpty(PositionXString));
}
std::optional<float> MonsterSetting::PositionY() const {
    return SettingText::TryParseSingle(Velmo::StrOrEmpty(PositionYString));
}
float MonsterSetting::ScaleX() const {
    return SettingText::TryParseSingle(Velmo::StrOrEmpty(ScaleXString)).value_or(1.0f);
}
float MonsterSetting::ScaleY() const {
    return SettingText::TryParseSingle(Velmo::StrOrEmpty(ScaleYString)).value_or(1.0f);
}

std::vector<MonsterDropItem> MonsterSetting::GetDropItem(Velmo::Utilities::MersenneTwister& seed,
                                                         uint32_t addAmount) const {
    std::vector<MonsterDropItem> fresh;
    std::vector<int32_t> freshRates;
    if (!m_Loaded) {
        fresh = DropItems();
        for (const MonsterDropItem& entry : fresh) freshRates.push_back(entry.Rate);
    }
    const std::vector<MonsterDropItem>& entries = m_Loaded ? m_DropItems : fresh;
    const std::vector<int32_t>& weights = m_Loaded ? m_DropRates : freshRates;

    std::vector<MonsterDropItem> dropped;
    if (entries.empty()) return dropped;  // no weights: no roll draws
    const uint32_t rolls = DropAmount + addAmount;
    for (uint32_t i = 0; i < rolls; ++i) {
        // Weights 3000 and 5000 leave 2000 parts in 10000 for no drop, and an index outside the
        // table adds nothing. Rolls are independent, so an item can appear several times, as
        // separate entries.
        const int32_t index = Velmo::Utilities::Probability::CumulativeDistribution(seed, weights, 10000);
        if (index >= 0 && static_cast<size_t>(index) < entries.size())
            dropped.push_back(entries[static_cast<size_t>(index)]);
    }
    return dropped;
}

}  // namespace GameCore::HeroSystem
