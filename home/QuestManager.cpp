/*
 * Keeps the client's view of quests on top of the shared store and works out what can be claimed
 * and what progress to show. Server records arrive through LoadQuest and UpdateQuest, and the
 * latter passes the unclaimed ones to the prompt hook. CheckQuestFinish and GetProgress both start
 * from a record that is still current and, for kinds that depend on account state, read items,
 * heroes, level and money afresh. GetSortList builds on CheckQuestFinish, so its order reflects
 * the moment of the call. The group lists, by contrast, are a snapshot that changes when
 * SetGroupDatas runs.
 */
#include "home/QuestManager.h"

#include <algorithm>

#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"
#include "core/Text/Format.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"

using namespace GameCore::QuestSystem;
using Velmo::Loggers::Logger;

namespace {

using QuestData = QuestManager::QuestData;

// A record whose refresh time has passed is treated like no record, so last period's progress does
// not count. The result is a borrowed pointer and does not keep the record alive.
const QuestData* Current(const std::shared_ptr<QuestData>& quest, Velmo::DateTime now) {
    return quest && !quest->NeedRefresh(now) ? quest.get() : nullptr;
}

// The account's state, read afresh on every call; a store that is not installed counts as empty.
int64_t OwnedAmount(uint32_t itemId) {
    using Items = GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase;
    auto* items = dynamic_cast<Items*>(GData::Find(StoreSlotOf<Items>::value));
    const auto item = items ? items->GetItem(itemId) : nullptr;
    return item ? item->Amount : 0;
}

// Null when the slot is empty or holds another type, so callers test it before use.
const GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase* Heroes() {
    using Heros = GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase;
    return dynamic_cast<const Heros*>(GData::Find(StoreSlotOf<Heros>::value));
}

int32_t AccountLevel() { return GData::Character().Level(); }
int64_t AccountMoney() { return GData::CoinManager().Money(); }

// The default stands for the month kind; callers pass one of the three cycle amount types.
FinishType CycleKindOf(QuestType type) {
    switch (type) {
    case QuestType::DayQuestFinishAmount: return FinishType::DayRefresh;
    case QuestType::WeekQuestFinishAmount: return FinishType::WeekRefresh;
    default: return FinishType::MonthRefresh;
    }
}

std::string Text(const Velmo::String& text) { return Velmo::StrOrEmpty(text); }

}  // namespace

QuestManager::QuestManager(const GameCore::GameSettingContext& settings) : CharacterQuestManagerBase(settings) {}

void QuestManager::LoadQuest(std::span<const std::shared_ptr<QuestData>> quests) {
    CharacterQuestManagerBase::LoadQuest(quests);
    // Set after the base load returns, so DataLoaded does not report true while records are still
    // being taken in.
    IsLoad = true;
}

void QuestManager::UpdateQuest(std::span<const std::shared_ptr<QuestData>> quests) {
    CharacterQuestManagerBase::UpdateQuest(quests);
    std::vector<std::shared_ptr<QuestData>> changed;
    for (const auto& quest : quests)
        if (quest && !quest->CheckStatus(QuestData::Status::FINISH)) changed.push_back(quest);
    if (ShowPrompt) ShowPrompt(std::move(changed));
}

void QuestManager::SetGroupDatas() {
    // Cleared before the table check, so a missing table leaves empty lists rather than old ones,
    // and repeated calls do not add rows twice.
    m_ChapterDatas.Clear();
    m_ActivityGroups.Clear();
    m_AchievementDatas.Clear();
    if (!Settings->Quest) return;
    const Velmo::DateTime now = GData::ServerTime();
    auto append = [](Groups& groups, const Row& row) {
        if (auto* list = groups.Find(row->QuestGroupId))
            list->push_back(row);
        else
            groups.Set(row->QuestGroupId, {row});
    };
    for (const auto& row : *Settings->Quest) {
        if (row->QuestGroupId != 0) {
            // The open state is tested once, here. An event that opens or ends later changes the
            // list at the next call.
            if (row->QuestPlace == QuestPlace::Activity && row->IsOpen(now)) append(m_ActivityGroups, row);
            if (row->QuestPlace == QuestPlace::Normal) append(m_ChapterDatas, row);
        }
        if (row->QuestPlace == QuestPlace::Achievement) append(m_AchievementDatas, row);
    }
}

bool QuestManager::CheckQuestFinish(const QuestSetting* setting) const {
    if (!setting) return false;
    const Velmo::DateTime now = GData::ServerTime();
    // A current record settles the answer even if the account meets the goal: a quest already
    // claimed has the step FINISH, not COMPLETE, and gives false.
    if (const QuestData* quest = Current(GetQuestData(setting->Id), now))
        return quest->CheckStatus(QuestData::Status::COMPLETE);
    const uint32_t target = setting->FinishTarget;
    const int32_t num = setting->FinishNum;
    const auto* heroes = Heroes();
    switch (setting->QuestType) {
    case QuestType::CostQuestItem:
    case QuestType::ItemNum:
        // Needs a known item as well as the amount. With FinishNum 5, owning 5 is enough and
        // owning 4 is not.
        return target != 0 && Settings->Item && Settings->Item->Find(target) && OwnedAmount(target) >= num;
    case QuestType::PlayerLevel: return AccountLevel() >= num;
    case QuestType::MoneyNum: return AccountMoney() >= num;
    case QuestType::SameGroupHero: return target != 0 && heroes && heroes->HaveBaseGroupHero(target);
    case QuestType::HeroAppointExceed:
        return heroes && heroes->GetAppointExceedTimesNum(static_cast<int32_t>(target)) >= num;
    case QuestType::HeroAppointLevel:
        if (!heroes) return false;
        if (target == 0) return heroes->GetAppointLevelNum(num) >= num;
        if (!Settings->HeroBook || !Settings->HeroBook->Find(target)) return false;
        // One hero of the group at the level is enough: for a goal of 30, heroes at levels 12 and
        // 31 give true.
        for (const auto& hero : heroes->GetBaseGroupHeros(target))
            if (hero->Level >= num) return true;
        return false;
    case QuestType::HeroLinkLevel: return target != 0 && heroes && heroes->HerosMoreThanFavorabilityLevel(num, target);
    case QuestType::DayQuestFinishAmount:
    case QuestType::WeekQuestFinishAmount:
    case QuestType::MonthQuestFinsihAmount: {
        const auto* cycle = QuestSetting::QuestPlaceGroups().Find(QuestPlace::Cycle);
        if (!cycle) return false;
        const FinishType kind = CycleKindOf(setting->QuestType);
        int32_t finished = 0;
        // Counts claimed quests of the same cycle kind; one that is complete but unclaimed does
        // not count. The quest's own row cannot add to the count, because reaching this point
        // means it has no current record.
        for (const auto& row : *cycle) {
            if (row->FinishType != kind) continue;
            const QuestData* quest = Current(GetQuestData(row->Id), now);
            if (quest && quest->CheckStatus(QuestData::Status::FINISH)) ++finished;
        }
        return finished >= num;
    }
    // The remaining kinds count actions that account state cannot show, so without a current
    // record they are not claimable.
    default: return false;
    }
}

std::vector<QuestManager::Row> QuestManager::GetSortList(std::span<const Row> settings) const {
    std::vector<std::pair<int, Row>> keyed;
    keyed.reserve(settings.size());
    // The claimable flag is worked out once per row before sorting. This avoids repeating the
    // check in the comparator and keeps the comparison consistent while the sort runs. A null row
    // counts as not claimable with id 0. Example: ids 7 and 5 claimable and 3 not gives 5, 7, 3.
    for (const Row& row : settings) keyed.emplace_back(row ? GetClear(*row) : 0, row);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        const uint32_t idA = a.second ? a.second->Id : 0;
        const uint32_t idB = b.second ? b.second->Id : 0;
        return idA < idB;
    });
    std::vector<Row> sorted;
    sorted.reserve(keyed.size());
    for (auto& [key, row] : keyed) sorted.push_back(std::move(row));
    return sorted;
}

QuestManager::HeroStorys QuestManager::GetHeroStorys(uint32_t heroXid) const { return HeroStorys(Settings, heroXid); }

// Finds the first open row at once, so begin() can be dereferenced or compared with end()
// directly. For id 12 the search starts at 1201. The time is read once, so the whole walk judges
// rows at the same moment.
QuestManager::HeroStorys::iterator::iterator(const GameCore::GameSettingContext* settings, uint32_t heroXid)
    : m_Settings(settings), m_NextId(heroXid * 100 + 1), m_Now(Velmo::DateTime::Now()) {
    Seek();
}

QuestManager::HeroStorys::iterator& QuestManager::HeroStorys::iterator::operator++() {
    Seek();
    return *this;
}

// Moves to the next open row, or leaves m_Row null, which is what equals the end sentinel. A
// closed row is skipped, while a missing id ends the walk: with 1201 closed, 1202 open and 1203
// absent, the walk gives 1202 alone.
void QuestManager::HeroStorys::iterator::Seek() {
    m_Row = nullptr;
    if (!m_Settings || !m_Settings->Quest) return;
    while (const QuestSetting* row = m_Settings->Quest->Find(m_NextId)) {
        // Advanced before the return, so the next Seek resumes after the row just found instead of
        // finding it again.
        ++m_NextId;
        if (row->IsOpen(m_Now)) {
            m_Row = row;
            return;
        }
    }
}

QuestManager::Progress QuestManager::GetProgress(const QuestSetting& setting, const QuestData* quest,
                                                 BookName bookName) const {
    const Velmo::DateTime now = GData::ServerTime();
    const uint32_t target = setting.FinishTarget;
    const int32_t num = setting.FinishNum;
    const int32_t done = quest && !quest->NeedRefresh(now) ? quest->FinCount : 0;

    int32_t offset = 0;
    // Accumulating quests in a group show one running total. The offset is the sum of FinishNum
    // over the accumulating rows with lower ids and the same target. For rows of 10, 20 and 30 on
    // one target, the third has offset 30 and target 60, so a count of 5 shows as 35/60.
    if (setting.QuestGroupId != 0 && setting.IsAccumulationQuest == GameCore::Solution::YES) {
        if (const auto* group = QuestSetting::GroupsDatas().Find(setting.QuestGroupId)) {
            // Sorted in a copy, so the shared group keeps its order. The loop below relies on
            // ascending ids, as it stops at this quest's own row.
            std::vector<Row> rows = *group;
            std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->Id < b->Id; });
            for (const Row& row : rows) {
                if (row->IsAccumulationQuest != GameCore::Solution::YES) continue;
                if (row->Id == setting.Id) break;
                if (row->FinishTarget == target) offset += row->FinishNum;
            }
        }
    }

    Progress p;
    p.Target = num + offset;
    // The name lookups give an empty string when the table or row is missing, so the condition
    // text is still formatted, with a blank name.
    auto itemName = [&] {
        const auto* row = Settings->Item ? Settings->Item->Find(target) : nullptr;
        return row ? Text(row->Name) : std::string();
    };
    auto stageName = [&] {
        const auto* row = Settings->Stage ? Settings->Stage->Find(target) : nullptr;
        return row ? Text(row->Name) : std::string();
    };
    auto heroName = [&] {
        const auto* row = Settings->Hero ? Settings->Hero->Find(target) : nullptr;
        return row ? Text(row->Name) : std::string();
    };
    auto bookRow = [&] { return Settings->HeroBook ? Settings->HeroBook->Find(target) : nullptr; };
    auto bookNameOf = [&] {
        const auto* row = bookRow();
        if (!row) return std::string();
        return Text(bookName == BookName::Short ? row->HeroShortName : row->HeroName);
    };
    const std::string asIs = Text(setting.Condition);
    auto formatted = [&](const std::string& name) {
        try {
            return Velmo::Text::Format(asIs, name);
        } catch (const Velmo::FormatException& e) {
            // A table text that is no format shows as written rather than breaking the list.
            Logger::Instance().Warning("Quest {0}: condition is no format text: {1}", setting.Id, e.what());
            return asIs;
        }
    };
    // Below its own goal the count is shown on top of the offset; from the goal on it stays at the
    // target. With num 30 and offset 30, a count of 12 gives 42 and a count of 35 gives 60, not
    // 65.
    auto counter = [&] { return done < num ? done + offset : p.Target; };
    const auto* heroes = Heroes();
    auto bestOf = [&](auto field) {
        int32_t best = 0;
        if (heroes)
            for (const auto& hero : heroes->GetBaseGroupHeros(target)) best = std::max(best, field(*hero));
        return best;
    };
    // When keep is set, the result is 0/target with an empty bar, together with any condition text
    // filled in before it.
    bool keep = false;
    bool capFill = false;
    switch (setting.QuestType) {
    case QuestType::FinishExploreTimes:
    case QuestType::CostAp:
    case QuestType::CostMoney:
    case QuestType::GetMoney:
    case QuestType::StrengthenBadge:
    case QuestType::DrawCradTimes:
    case QuestType::CrusadeTimes:
    case QuestType::CombineCrystalTimes:
    case QuestType::GiveFavorabilityGiftAmount:
    case QuestType::IntactPlayDialog:
    case QuestType::StartExploreTimes:
        p.Current = counter();
        p.Condition = asIs;
        break;
    case QuestType::StageFinishTimes:
    case QuestType::FreeStageFinishTimes:
    case QuestType::WeekStageFinishTimes:
    case QuestType::HardStageFinishTimes:
        p.Current = counter();
        // Target 0 names no particular stage, so the text is used without formatting.
        p.Condition = target != 0 ? formatted(stageName()) : asIs;
        break;
    case QuestType::GetItemNum:
        p.Current = counter();
        p.Condition = formatted(itemName());
        break;
    case QuestType::HeroLevelUp:
    case QuestType::HeroExceedTimes:
    case QuestType::HeroSkillStrengthen:
        p.Current = counter();
        p.Condition = target != 0 ? formatted(heroName()) : asIs;
        break;
    case QuestType::CostQuestItem:
    case QuestType::ItemNum: {
        p.Condition = formatted(itemName());
        if (target == 0) {
            keep = true;
            break;
        }
        const int64_t owned = OwnedAmount(target);
        const int64_t shown = setting.QuestType == QuestType::CostQuestItem ? owned + offset : owned;
        // The comparison is made in 64 bits and the cast is reached when owned is below num, so a
        // very large amount becomes the target instead of being cut off. For CostQuestItem with
        // num 20 and offset 10, owning 5 shows 15/30.
        p.Current = owned < num ? static_cast<int32_t>(shown) : p.Target;
        break;
    }
    case QuestType::PlayerLevel:
        p.Current = AccountLevel() < num ? AccountLevel() : p.Target;
        p.Condition = asIs;
        break;
    case QuestType::MoneyNum:
        p.Current = AccountMoney() < num ? static_cast<int32_t>(AccountMoney()) : p.Target;
        p.Condition = asIs;
        break;
    case QuestType::SameGroupHero: {
        int32_t n = 0;
        if (heroes)
            for ([[maybe_unused]] const auto& hero : heroes->GetBaseGroupHeros(target)) ++n;
        p.Current = n < num ? n : p.Target;
        p.Condition = formatted(bookNameOf());
        break;
    }
    case QuestType::HeroAppointExceed: {
        const int32_t n = heroes ? heroes->GetAppointExceedTimesNum(static_cast<int32_t>(target)) : 0;
        p.Current = n < num ? n + offset : p.Target;
        p.Condition = target != 0 ? formatted(heroName()) : asIs;
        break;
    }
    case QuestType::HeroAppointLevel:
        if (target != 0) {
            p.Condition = formatted(bookNameOf());
            if (!bookRow()) {
                keep = true;
                break;
            }
            // The best hero's level is shown uncapped while the fill is capped. With target 40 and
            // no offset, a level 45 hero shows 45/40 and a full bar.
            p.Current = bestOf([](const auto& hero) { return hero.Level; });
            capFill = true;
        } else {
            const int32_t n = heroes ? heroes->GetAppointLevelNum(num) : 0;
            p.Current = n < num ? n + offset : p.Target;
            p.Condition = asIs;
        }
        break;
    case QuestType::HeroLinkLevel: {
        const int32_t m = bestOf([](const auto& hero) { return hero.FavorabilityLevel; });
        p.Current = m < num ? m : p.Target;
        p.Condition = formatted(bookNameOf());
        break;
    }
    case QuestType::DayQuestFinishAmount:
    case QuestType::WeekQuestFinishAmount:
    case QuestType::MonthQuestFinsihAmount: {
        p.Condition = asIs;
        const auto* cycle = QuestSetting::QuestPlaceGroups().Find(QuestPlace::Cycle);
        if (!cycle) {
            keep = true;
            break;
        }
        const FinishType kind = CycleKindOf(setting.QuestType);
        int32_t c = 0;
        for (const auto& row : *cycle) {
            // The quest's own row is left out so that it does not count itself; unlike in
            // CheckQuestFinish, it may have a current record here.
            if (row->Id == setting.Id || row->FinishType != kind) continue;
            const QuestData* record = Current(GetQuestData(row->Id), now);
            if (record && record->CheckStatus(QuestData::Status::FINISH)) ++c;
        }
        p.Current = std::min(c, p.Target);
        break;
    }
    default: keep = true; break;  // no condition text either
    }
    if (keep) {
        p.Current = 0;
        return p;
    }
    const int32_t filled = capFill ? std::min(p.Current, p.Target) : p.Current;
    // The zero test on Target prevents a division by zero. A value of 15 against 30 gives 0.5.
    p.Fill = filled == 0 || p.Target == 0 ? 0.0f : static_cast<float>(filled) / static_cast<float>(p.Target);
    return p;
}
