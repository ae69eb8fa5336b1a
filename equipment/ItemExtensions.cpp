/*
 * Answers item questions for several windows, mostly by reading the setting tables. The largest
 * part builds the crystal selection list: each item is checked against its table rows and the
 * filters, kept as a candidate together with its crystal row, and the candidates are then sorted
 * and stripped back to items. Keeping the row in the candidate spares the comparisons a table
 * lookup and guarantees them a non-null row.
 */
#include "equipment/ItemExtensions.h"

#include <algorithm>
#include <cmath>

#include "core/Text/Format.h"
#include "core/Utilities/GuidExtensions.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/UI/Image.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "ui/Items/ItemKit.h"

using namespace GameCore::ItemSystem;
using GameCore::ItemSystem::ItemBase::ItemPtr;
using SortType = CrystalSelectSortInfo::SortType;

namespace {

// The words become part of sprite names through the caller's format, so changing one changes which
// sprite is looked up. Null means there is no picture for the style.
const char* StyleWord(StyleFit style) {
    switch (style) {
    case StyleFit::ATTACK: return "Attack";
    case StyleFit::CRIT: return "Crit";
    case StyleFit::HAMMER: return "Hammer";
    case StyleFit::GUARD: return "Guard";
    case StyleFit::SUPPORT: return "Support";
    case StyleFit::CURSE: return "Curse";
    case StyleFit::SPECIAL: return "Special";
    case StyleFit::NONE: break;
    }
    return nullptr;
}

// -1, 0 or 1.
template <class T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
// A total order for the rates: NaN before every number and equal to itself, so a bad table value
// cannot break the sort.
int Compare(float a, float b) {
    // Float arguments choose this overload over the template, as a non-template function wins when
    // both match equally well. With plain < a NaN would compare equal to every number, which is
    // not a consistent order for sorting.
    const bool nanA = std::isnan(a), nanB = std::isnan(b);
    if (nanA || nanB) return nanA == nanB ? 0 : (nanA ? -1 : 1);
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A crystal that passed the filters, with what the sort needs beside it. The crystal row is
// borrowed from the settings table and is used only while the list is being built.
struct Candidate {
    ItemPtr Item;
    const CrystalSetting* Crystal;
    Velmo::DateTime Created;  // read only for the creation-time order
};

// The chosen order's keys before CombineTimes, first differing one decides.
int LeadingKeys(SortType type, const Candidate& a, const Candidate& b) {
    // Both rows are non-null, since items without a crystal row never become candidates.
    const CrystalSetting& x = *a.Crystal;
    const CrystalSetting& y = *b.Crystal;
    int r = 0;
    switch (type) {
    case SortType::GetTime: return Compare(a.Created, b.Created);
    case SortType::Rank: return Compare(x.Rank, y.Rank);
    // The added amount decides first and the rate only breaks a tie: HPAdd 100 sorts before HPAdd
    // 200 whatever their rates, and two crystals with HPAdd 100 go by HPRate.
    case SortType::HP: r = Compare(x.HPAdd, y.HPAdd); return r != 0 ? r : Compare(x.HPRate, y.HPRate);
    case SortType::Atk: r = Compare(x.AtkAdd, y.AtkAdd); return r != 0 ? r : Compare(x.AtkRate, y.AtkRate);
    case SortType::Speed: return Compare(x.SpeedAdd, y.SpeedAdd);
    case SortType::Def: return Compare(x.DefRate, y.DefRate);
    case SortType::Crit: return Compare(x.CritRate, y.CritRate);
    case SortType::CritDamage: return Compare(x.CritDamageRate, y.CritDamageRate);
    case SortType::AntiCrit: return Compare(x.AntiCritRate, y.AntiCritRate);
    case SortType::Negative_Buff_Hit: return Compare(x.NegativeBuffHitRate, y.NegativeBuffHitRate);
    case SortType::Anti_Negative_Buff: return Compare(x.AntiNegativeBuffRate, y.AntiNegativeBuffRate);
    case SortType::Another:
        return Compare(ItemExtensions::GetCrystalAnotherSort(a.Crystal),
                       ItemExtensions::GetCrystalAnotherSort(b.Crystal));
    }
    return 0;
}

bool PassesEquipFilter(const ItemBase::ItemData& item, bool isStyleA,
                       const GameCore::HeroSystem::Protocols::Structure::HeroData* hero) {
    // Counts as unworn only when the hero is empty and the position is 0; with just one of them
    // so, the item must pass the checks below.
    if (item.EquipHero.IsEmpty() && item.EquipPosition == 0) return true;
    if (!hero || item.EquipHero != hero->UniqueId) return false;
    // Style A covers positions 1 to 4 and the other style 6 to 9, so position 5 belongs to
    // neither.
    const int32_t first = isStyleA ? 1 : 6;
    return item.EquipPosition >= first && item.EquipPosition <= first + 3;
}

}  // namespace

std::string ItemExtensions::IconPath(const ItemSetting& itemXml) { return ItemKit::IconPath(itemXml); }

void ItemExtensions::SetStylePic(const BadgeSetting& badgeXml, Velmo::Engine::Image* image,
                                 const std::shared_ptr<Velmo::Engine::SpriteAtlas>& atlas, std::string_view format) {
    if (!image || !atlas) return;
    const char* word = StyleWord(badgeXml.StyleFit);
    if (!word) {
        image->sprite = nullptr;
        return;
    }
    // The sprite is set before the native size is applied, because that size comes from the
    // sprite.
    image->sprite = atlas->getSprite(Velmo::Text::Format(format, word));
    image->setNativeSize();
}

bool ItemExtensions::IsTreasure(const ItemSetting& itemXml) {
    switch (itemXml.ItemFeature) {
    case ItemFeature::RepeatTeasure:
    case ItemFeature::NotRepeatTeasure:
    case ItemFeature::AllGetTeasure: return true;
    default: return false;
    }
}

int32_t ItemExtensions::GetCrystalAnotherSort(const CrystalSetting* setting) {
    // A null row gives 0 because it is tested before Skill is read. In the ascending order,
    // crystals without a skill therefore come first.
    return setting && setting->Skill != 0 ? 1 : 0;
}

std::vector<ItemPtr> ItemExtensions::GetSelectCrystal(const CrystalSelectSortInfo& info,
                                                      const GameCore::GameSettingContext& settings,
                                                      ItemBase::ItemMap::ValuesView items, bool isStyleA,
                                                      const GameCore::HeroSystem::Protocols::Structure::HeroData* hero) {
    const SortType type = info.NowSortType;
    // Rejected before any item is read, as LeadingKeys would treat every pair as equal for an
    // unknown order.
    if (static_cast<int32_t>(type) < 0 || static_cast<int32_t>(type) > static_cast<int32_t>(SortType::Another))
        return {};

    std::vector<Candidate> candidates;
    for (const ItemPtr& item : items) {
        // Stacks and empty records are left out; only an amount of exactly 1 passes.
        if (!item || item->Amount != 1) continue;
        const ItemSetting* row = settings.Item ? settings.Item->Find(item->ItemId) : nullptr;
        if (!row || row->ItemType != ItemType::Crystal) continue;
        // A crystal item without its crystal row has nothing to sort or show by.
        const CrystalSetting* crystal = settings.Crystal ? settings.Crystal->Find(item->ItemId) : nullptr;
        if (!crystal) continue;
        // The rank comes from the crystal row, so this check has to follow the lookup above.
        if (!info.RankSelect.empty() &&
            std::find(info.RankSelect.begin(), info.RankSelect.end(), crystal->Rank) == info.RankSelect.end())
            continue;
        if (info.IsSelectEquipping && !PassesEquipFilter(*item, isStyleA, hero)) continue;
        Velmo::DateTime created;
        // An id that holds no time sorts as the earliest rather than ending the list.
        if (type == SortType::GetTime) Velmo::Utilities::GuidExtensions::TryGetDateTime(item->UniqueId, created);
        candidates.push_back(Candidate{item, crystal, created});
    }

    const bool reverse = info.IsReverse;
    // The sort is stable, so crystals that tie on every key, such as two of the same item under
    // the rank order, keep the order they had in `items`.
    std::stable_sort(candidates.begin(), candidates.end(), [type, reverse](const Candidate& a, const Candidate& b) {
        int r = LeadingKeys(type, a, b);
        if (r == 0) r = Compare(a.Crystal->CombineTimes, b.Crystal->CombineTimes);
        // Negated before the item id is compared, so ids ascend in both directions. For ranks 3
        // and 5, r is -1 and puts 3 first; reversed it is 1 and puts 5 first. CombineTimes is
        // reversed along with the leading keys.
        if (reverse) r = -r;
        if (r != 0) return r < 0;
        return a.Item->ItemId < b.Item->ItemId;
    });

    std::vector<ItemPtr> result;
    result.reserve(candidates.size());
    // Moving the pointers out leaves the candidates empty, which is fine because nothing reads
    // them after the sort.
    for (Candidate& c : candidates) result.push_back(std::move(c.Item));
    return result;
}
