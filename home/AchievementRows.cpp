/*
 * Works out the progress, completion and rewards of quest rows, and fills the achievement cell and
 * the personal-story cell with them. The rules combine the table row, the quest record from
 * QuestManager and the player's own heroes, items, money and level. A cell's SetData fetches the
 * record first, then picks the state of its marks and claim button, and then writes condition, bar
 * and rewards; without a record the state is judged from what the player holds. Cells are
 * recycled, so a state has to reset what another one may have left. The layout builders at the end
 * create the objects and bind them to the fields used here.
 */
#include "home/AchievementRows.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"
#include "core/Text/Format.h"
#include "engine/Rendering/Material.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "home/QuestManager.h"
#include "home/QuestObj.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Kit/Bound.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using namespace GameCore::QuestSystem;
using Velmo::Loggers::Logger;

namespace AchievementRules {

namespace {

using Heros = GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase;
using Items = GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase;

// Null when the slot does not hold a hero manager of this type, so callers test the result before
// using it.
const Heros* Heroes() { return dynamic_cast<const Heros*>(GData::Find(StoreSlotOf<Heros>::value)); }

// Counts as 0 both when there is no item manager and when the player does not have the item.
int64_t Held(uint32_t itemId) {
    auto* items = dynamic_cast<Items*>(GData::Find(StoreSlotOf<Items>::value));
    const auto item = items ? items->GetItem(itemId) : nullptr;
    return item ? item->Amount : 0;
}

// A record that is due for a refresh at the current server time is treated as absent, so its old
// count does not enter the progress.
const QuestData* Current(const QuestData* record) {
    return record && !record->NeedRefresh(GData::ServerTime()) ? record : nullptr;
}

std::string Str(const Velmo::String& s) { return Velmo::StrOrEmpty(s); }

// Puts the name into the row's condition text. An empty name is allowed and simply leaves the gap
// empty, which is what callers pass when the target has no table row.
std::string Formatted(const QuestSetting& row, const std::string& name) {
    const std::string text = Str(row.Condition);
    try {
        return Velmo::Text::Format(text, name);
    } catch (const Velmo::FormatException& e) {
        // A table text that is no format shows as written rather than breaking the list.
        Logger::Instance().Warning("Achievement {0}: condition is no format text: {1}", row.Id, e.what());
        return text;
    }
}

template <class Field>
int32_t BestOf(uint32_t group, Field field) {
    // Starting from 0 makes a group without heroes, or a missing hero manager, give 0. The field
    // function must return exactly int32_t, because std::max takes two arguments of one type.
    int32_t best = 0;
    if (const Heros* heroes = Heroes())
        for (const auto& hero : heroes->GetBaseGroupHeros(group)) best = std::max(best, field(*hero));
    return best;
}

// The targets of the earlier steps of an accumulation chain that count towards the same target.
int32_t ChainSum(const QuestSetting& row) {
    // A row outside a group, or one that does not accumulate, stands alone and adds nothing to its
    // own target.
    if (row.QuestGroupId == 0 || row.IsAccumulationQuest != GameCore::Solution::YES) return 0;
    if (!GData::IsInstalled(StoreSlot::QuestManager)) return 0;
    const auto* group = GData::Get<QuestManager>().m_AchievementDatas.Find(row.QuestGroupId);
    if (!group) return 0;
    // A copy is sorted, so the order of the list held by QuestManager stays as it is.
    auto rows = *group;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    int32_t sum = 0;
    for (const auto& other : rows) {
        // The steps are in order of Id, so all rows before this one are its earlier steps. With
        // targets 10, 20 and 30 for the same FinishTarget, the third step gets 10 + 20 = 30, and
        // AchievementProgress then shows it out of 60.
        if (other->Id == row.Id) break;
        if (other->FinishTarget == row.FinishTarget) sum += other->FinishNum;
    }
    return sum;
}

}  // namespace

// Lists the rewards as pairs of item id and amount, in the order items, money, points. An id that
// comes up again is added to its first entry: item 7 twice, with 2 and 3, becomes one entry of 5.
// The order matters to the personal-story cell, which shows the first entry alone.
std::vector<std::pair<uint32_t, uint32_t>> Rewards(const QuestSetting& row) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    auto add = [&out](uint32_t id, uint32_t amount) {
        auto it = std::find_if(out.begin(), out.end(), [id](const auto& e) { return e.first == id; });
        if (it != out.end())
            it->second += amount;
        else
            out.emplace_back(id, amount);
    };
    for (const auto& item : row.QuestGetItems) add(item.ItemId, item.Amount);
    // Money and points become entries under their own item ids, so the cells can draw them like
    // ordinary items. An amount of 0 gets no entry.
    if (row.GetMoney != 0) add(MoneyItemId, row.GetMoney);
    if (row.GetPoint != 0) add(PointItemId, row.GetPoint);
    return out;
}

// Judges completion from the player's present state, without a quest record; SetFinishIcon relies
// on it when there is no current record. Where a case needs a specific target, a target of 0
// fails.
bool PassesCompletionTest(const QuestSetting& row) {
    const auto& settings = GData::Settings();
    const uint32_t t = row.FinishTarget;
    const int32_t n = row.FinishNum;
    const Heros* heroes = Heroes();
    switch (row.QuestType) {
    case QuestType::CostQuestItem: return t != 0 && Held(t) >= n;
    case QuestType::PlayerLevel: return GData::Character().Level() >= n;
    case QuestType::ItemNum: return t != 0 && settings.Item && settings.Item->Find(t) && Held(t) >= n;
    // Widened to int64_t so that the comparison with the int32_t target is a signed one, whatever
    // type Money has.
    case QuestType::MoneyNum: return static_cast<int64_t>(GData::CoinManager().Money()) >= n;
    case QuestType::SameGroupHero: return t != 0 && heroes && heroes->HaveBaseGroupHero(t);
    case QuestType::HeroAppointExceed: return heroes && heroes->GetAppointExceedTimesNum(static_cast<int32_t>(t)) >= n;
    case QuestType::HeroAppointLevel:
        if (!heroes) return false;
        if (t == 0) return heroes->GetAppointLevelNum(n) >= n;
        if (!settings.HeroBook || !settings.HeroBook->Find(t)) return false;
        return BestOf(t, [](const auto& hero) { return hero.Level; }) >= n;
    // The level comes first and the hero book id second, the reverse of the usual order of target
    // and number in this switch.
    case QuestType::HeroLinkLevel: return heroes && heroes->HerosMoreThanFavorabilityLevel(n, t);
    // Kinds that are counted in the record's FinCount, such as CostAp, cannot be proven from the
    // player's state and so never pass here.
    default: return false;
    }
}

// Turns a row and its record into the figures, text and bar share of the cell. The switch chooses
// where the value comes from: the record's count for actions, the player's holdings for states. A
// null or outdated record counts as 0 actions.
Progress AchievementProgress(const QuestSetting& row, const QuestData* record) {
    const auto& settings = GData::Settings();
    const uint32_t t = row.FinishTarget;
    const int32_t n = row.FinishNum;
    const QuestData* current = Current(record);
    const int32_t finCount = current ? current->FinCount : 0;
    const int32_t sum = ChainSum(row);
    Progress p;
    // The shown total covers the earlier steps of the chain as well. For a target of 20 after a
    // step of 10 it is 30.
    p.Total = n + sum;
    const std::string asIs = Str(row.Condition);
    auto itemName = [&] {
        const auto* item = settings.Item ? settings.Item->Find(t) : nullptr;
        return item ? Str(item->Name) : std::string();
    };
    auto bookName = [&] {
        const auto* book = settings.HeroBook ? settings.HeroBook->Find(t) : nullptr;
        return book ? Str(book->HeroShortName) : std::string();
    };
    // A target of 0 stands for no particular hero, so the text is shown as written, with no name
    // put in.
    auto heroCondition = [&] {
        if (t == 0) return asIs;
        const auto* hero = settings.Hero ? settings.Hero->Find(t) : nullptr;
        return Formatted(row, hero ? Str(hero->Name) : std::string());
    };
    // FinCount holds the count of this step alone, so the earlier steps are added for display.
    // With a target of 20 and 10 from before, a count of 5 shows 15 of 30, and a count of 20 or
    // more shows 30 of 30.
    auto counter = [&] { return finCount < n ? sum + finCount : p.Total; };
    const Heros* heroes = Heroes();
    // The test uses the value without the extra, against this step's own target; from n upwards
    // the full total is shown. Being below n, the value also leaves the 64-bit range before it is
    // narrowed.
    auto capped = [&](int64_t value, int64_t extra) { return value < n ? static_cast<int32_t>(value + extra) : p.Total; };
    switch (row.QuestType) {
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
        p.Done = counter();
        p.Condition = asIs;
        break;
    case QuestType::StageFinishTimes:
    case QuestType::FreeStageFinishTimes:
    case QuestType::WeekStageFinishTimes:
    case QuestType::HardStageFinishTimes: {
        p.Done = counter();
        // With no particular stage the text has no name to fill in, but the count set above still
        // applies.
        if (t == 0) {
            p.Condition = asIs;
            break;
        }
        const auto* stage = settings.Stage ? settings.Stage->Find(t) : nullptr;
        p.Condition = Formatted(row, stage ? Str(stage->Name) : std::string());
        break;
    }
    case QuestType::CostQuestItem:
        // Without a target there is nothing to count. The early return leaves text, done figure
        // and bar at their defaults, with only Total set.
        if (t == 0) return p;
        p.Done = capped(Held(t), sum);
        p.Condition = Formatted(row, itemName());
        break;
    case QuestType::PlayerLevel:
        // The level is an absolute figure, so no earlier steps are added to it.
        p.Done = GData::Character().Level() >= n ? p.Total : GData::Character().Level();
        p.Condition = asIs;
        break;
    case QuestType::ItemNum:
        if (t == 0) return p;
        p.Done = capped(Held(t), 0);
        p.Condition = Formatted(row, itemName());
        break;
    case QuestType::GetItemNum:
        p.Done = counter();
        p.Condition = Formatted(row, itemName());
        break;
    case QuestType::MoneyNum:
        p.Done = capped(GData::CoinManager().Money(), 0);
        p.Condition = asIs;
        break;
    case QuestType::SameGroupHero: {
        // The heroes of the group are counted by walking the range; the loop variable itself is
        // not needed.
        int32_t c = 0;
        if (heroes)
            for ([[maybe_unused]] const auto& hero : heroes->GetBaseGroupHeros(t)) ++c;
        p.Done = capped(c, 0);
        p.Condition = Formatted(row, bookName());
        break;
    }
    case QuestType::HeroAppointExceed:
        p.Done = capped(heroes ? heroes->GetAppointExceedTimesNum(static_cast<int32_t>(t)) : 0, sum);
        p.Condition = heroCondition();
        break;
    case QuestType::HeroLevelUp:
    case QuestType::HeroExceedTimes:
    case QuestType::HeroSkillStrengthen:
        p.Done = counter();
        p.Condition = heroCondition();
        break;
    case QuestType::HeroAppointLevel:
        if (t == 0) {
            p.Done = capped(heroes ? heroes->GetAppointLevelNum(n) : 0, sum);
            p.Condition = asIs;
            break;
        }
        // A hero book id that is not in the table ends here, before any text or figure is set.
        if (!settings.HeroBook || !settings.HeroBook->Find(t)) return p;
        p.Condition = Formatted(row, bookName());
        // The best hero's level itself, also above the target; the bar stops at full.
        p.Done = BestOf(t, [](const auto& hero) { return hero.Level; });
        // Done may be above Total here, so the share is taken from the smaller of the two. Level
        // 60 for a target of 50 gives a bar of 1.0, while Done stays 60.
        p.Fill = p.Done == 0 || p.Total == 0
                     ? 0.0f
                     : static_cast<float>(std::min(p.Done, p.Total)) / static_cast<float>(p.Total);
        // Returns past the shared calculation below, which does not clamp and would give 60 / 50 =
        // 1.2.
        return p;
    case QuestType::HeroLinkLevel:
        p.Done = capped(BestFavorability(t), 0);
        p.Condition = Formatted(row, bookName());
        break;
    default: return p;
    }
    // The test for 0 keeps a total of 0 out of the division. The cases that reach this line have
    // set Done themselves.
    p.Fill = p.Done == 0 || p.Total == 0 ? 0.0f : static_cast<float>(p.Done) / static_cast<float>(p.Total);
    return p;
}

// Also used by the personal-story cell, to draw its bar while the story is locked.
int32_t BestFavorability(uint32_t heroBook) {
    return BestOf(heroBook, [](const auto& hero) { return hero.FavorabilityLevel; });
}

}  // namespace AchievementRules

namespace {

using AchievementRules::QuestData;

// Null when no quest manager is installed, which the cells handle like a quest without a record.
std::shared_ptr<QuestData> RecordOf(uint32_t questId) {
    if (!GData::IsInstalled(StoreSlot::QuestManager)) return nullptr;
    return GData::Get<QuestManager>().GetQuestData(questId);
}

void Show(const Ref<SceneObject>& o, bool show) {
    if (o) o->setActive(show);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

// Graying gives the picture a material of its own with the given shader; a null material takes the
// gray off again.
void Gray(const Ref<Image>& pic, bool gray, const std::string& shader) {
    if (pic) pic->material = gray ? std::make_shared<Material>(shader) : nullptr;
}

// Switches the button and its caption together, so the caption does not look active on a dead
// button.
void ButtonOn(const Ref<Button>& button, const Ref<ButtonText>& text, bool on) {
    if (button) button->setInteractable(on);
    if (text) text->setEnabled(on);
}

}  // namespace

// --- the achievement row

void QuestAchievementObj::SetData(std::function<void(QuestAchievementObj*)> action, const QuestSetting* setting) {
    // A recycled cell given no row must not claim the quest it showed before.
    m_QuestXml = setting;
    if (!setting) return;
    ClickAction = std::move(action);
    m_NowQuest = RecordOf(setting->Id);
    // The icon is the button that shows the title, so a row without a title hides it.
    Show(AchievementIcon, !Velmo::StrOrEmpty(setting->GetTitle).empty());
    const QuestData* record = m_NowQuest.get();
    // Without a current record the claim state is worked out from the player's holdings by
    // SetFinishIcon. All three branches set the same marks, picture and button, because a recycled
    // cell still carries those of its previous quest.
    if (!record || record->NeedRefresh(GData::ServerTime())) {
        SetFinishIcon();
        Show(IsGetIcon, false);
        Show(GrayBackground, false);
    } else if (record->CheckStatus(QuestData::Status::FINISH)) {
        // FINISH means the reward has been taken: the cell is grayed, its received mark is on and
        // the claim button is hidden.
        Show(FinishIcon, true);
        Show(IsGetIcon, true);
        Show(GrayBackground, true);
        if (GetBtnPic) GetBtnPic->sceneObject().setActive(false);
        Gray(GetBtnPic, true, GrayShader);
        SetButton(false);
    } else {
        // COMPLETE means reached but not yet claimed. Any other status is still in progress and
        // gets a gray, dead button.
        const bool complete = record->CheckStatus(QuestData::Status::COMPLETE);
        Show(FinishIcon, complete);
        Show(IsGetIcon, false);
        Show(GrayBackground, false);
        if (GetBtnPic) GetBtnPic->sceneObject().setActive(true);
        Gray(GetBtnPic, !complete, GrayShader);
        SetButton(complete);
    }
    // Comes after m_NowQuest has been set, since the progress is read from that record.
    SetCondition();
    SetItem();
}

// Sets the finish mark and the claim button from the local completion test, and returns its
// result. The button picture is switched on again because a claimed quest may have hidden it in
// this cell.
bool QuestAchievementObj::SetFinishIcon() {
    if (GetBtnPic) GetBtnPic->sceneObject().setActive(true);
    const bool pass = m_QuestXml && AchievementRules::PassesCompletionTest(*m_QuestXml);
    Show(FinishIcon, pass);
    Gray(GetBtnPic, !pass, GrayShader);
    SetButton(pass);
    return pass;
}

void QuestAchievementObj::SetButton(bool on) { ButtonOn(GetButton, ButtonText, on); }

void QuestAchievementObj::SetCondition() {
    SetText(QuestCondition, {});
    if (!m_QuestXml) return;
    // An outdated record can be passed on as it is; the progress calculation ignores it.
    const auto p = AchievementRules::AchievementProgress(*m_QuestXml, m_NowQuest.get());
    SetText(QuestCondition, p.Condition);
    SetText(FinishSchedule, p.Figure());
    if (FinishBar) FinishBar->setFillAmount(p.Fill);
}

void QuestAchievementObj::SetItem() {
    // The icons of the previous quest are destroyed first; otherwise they would pile up beside the
    // new ones each time the cell is reused.
    for (auto& icon : GetItemObjs)
        if (icon) Velmo::Engine::destroy(&icon->sceneObject());
    GetItemObjs.clear();
    if (!m_QuestXml || !ItemObjPrefab || !m_GetItemTrans) return;
    const auto& items = GData::Settings().Item;
    for (const auto& [id, amount] : AchievementRules::Rewards(*m_QuestXml)) {
        const auto* row = items ? items->Find(id) : nullptr;
        // A reward whose id is not in the item table is left out, and the others still appear.
        if (!row) continue;
        ItemObj& icon = ComponentExtension::Duplicate(*ItemObjPrefab, m_GetItemTrans.get(), false);
        icon.sceneObject().setActive(true);
        icon.LongPressAction = Kit::Bound(*this, &QuestAchievementObj::LongPressItem);
        icon.SetData(row, false);
        icon.SetAmount(amount);
        GetItemObjs.emplace_back(&icon);
    }
}

void QuestAchievementObj::LongPressItem(ItemObj* obj) {
    if (obj && obj->ItemXml) m_Popups.Open(obj);
}

void QuestAchievementObj::ClickObj() {
    if (ClickAction) ClickAction(this);
}

void QuestAchievementObj::ClickAchievement() {
    if (!m_QuestXml || !AchievementIcon) return;
    MainScreen::CreateTip(AchievementIcon->transform().position(), Velmo::StrOrEmpty(m_QuestXml->GetTitle));
}

// --- the personal-story row

void HeroPersonalStoryObj::SetData(std::function<void(HeroPersonalStoryObj*)> action, const QuestSetting* setting) {
    // A recycled cell given no row must not claim the quest it showed before.
    m_QuestXml = setting;
    if (!setting) return;
    ClickAction = std::move(action);
    if (GetItem) GetItem->LongPressAction = Kit::Bound(*this, &HeroPersonalStoryObj::LongPressItem);
    m_NowQuest = RecordOf(setting->Id);
    const auto& settings = GData::Settings();
    SetText(LinkTitle, GameCore::GameSettingContextExtensions::Format(settings, 3508, setting->FinishNum));
    // For these rows FinishTarget is a hero book id and FinishNum the favorability level that
    // opens the story.
    const auto* book = settings.HeroBook ? settings.HeroBook->Find(setting->FinishTarget) : nullptr;
    if (book) {
        const auto sprite = HeroAtlas ? HeroAtlas->getSprite(std::to_string(book->Id)) : nullptr;
        if (HeroPic) {
            HeroPic->sceneObject().setActive(sprite != nullptr);
            HeroPic->sprite = sprite;
            // Comes after the sprite has been assigned, because the native size is taken from the
            // sprite.
            HeroPic->setNativeSize();
        }
        const std::string text = Velmo::StrOrEmpty(setting->Condition);
        // Starts as the unformatted text, so that a condition that cannot be formatted is still
        // shown as written.
        std::string condition = text;
        try {
            condition = Velmo::Text::Format(text, Velmo::StrOrEmpty(book->HeroShortName));
        } catch (const Velmo::FormatException& e) {
            Logger::Instance().Warning("Personal story {0}: condition is no format text: {1}", setting->Id, e.what());
        }
        SetText(QuestCondition, std::move(condition));
    } else {
        if (HeroPic) HeroPic->sceneObject().setActive(false);
        SetText(QuestCondition, {});
    }

    // Locked is the starting value, so a record that is neither COMPLETE nor FINISH stays locked.
    enum class State { Claimable, Locked, Claimed } state = State::Locked;
    const QuestData* record = m_NowQuest.get();
    if (!record) {
        const auto* heroes = dynamic_cast<const GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase*>(
            GData::Find(StoreSlotOf<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase>::value));
        // Without a record the hero's favorability decides, so a story can become claimable before
        // a record exists for it.
        if (heroes && heroes->HerosMoreThanFavorabilityLevel(setting->FinishNum, setting->FinishTarget))
            state = State::Claimable;
    } else if (record->CheckStatus(QuestData::Status::COMPLETE)) {
        state = State::Claimable;
    } else if (record->CheckStatus(QuestData::Status::FINISH)) {
        state = State::Claimed;
    }

    m_IsGetReward = state == State::Claimable;
    // ClickObj tests this flag, so a tap on a locked or claimed story does not reach the action.
    CanClick = m_IsGetReward;
    switch (state) {
    case State::Claimable: SetBar(setting->FinishNum); break;
    case State::Locked:
        // Limited to the target so that the bar stops at full. A best level of 3 for a target of 5
        // shows 60%, and a level of 8 shows 100%.
        SetBar(std::min(AchievementRules::BestFavorability(setting->FinishTarget), setting->FinishNum));
        break;
    case State::Claimed:
        // Written out instead of calling SetBar, which would turn the finish mark on for a full
        // amount; a claimed story shows the received mark in its place.
        Show(FinishIcon, false);
        Show(IsGetIcon, true);
        if (FinishBar) FinishBar->setFillAmount(1.0f);
        SetText(FinishSchedule, "100%");
        break;
    }
    SetItem();
    Show(OpenPic, state != State::Locked);
    Show(ClosePic, state == State::Locked);
    // A claimed story needs no button, so it leaves before the button is set up. The lines after
    // this undo, for the other two states, what a claimed story may have left in the cell.
    if (state == State::Claimed) {
        if (GetBtnPic) GetBtnPic->sceneObject().setActive(false);
        return;
    }
    Show(IsGetIcon, false);
    if (GetBtnPic) GetBtnPic->sceneObject().setActive(true);
    Gray(GetBtnPic, state == State::Locked, GrayShader);
    ButtonOn(GetButton, ButtonText, state == State::Claimable);
}

void HeroPersonalStoryObj::SetBar(int32_t amount) {
    const int32_t n = m_QuestXml ? m_QuestXml->FinishNum : 0;
    // An amount or target of 0 gives an empty bar and avoids dividing by 0.
    const float fraction = amount == 0 || n == 0 ? 0.0f : static_cast<float>(amount) / static_cast<float>(n);
    Show(FinishIcon, amount >= n);
    if (FinishBar) FinishBar->setFillAmount(fraction);
    // The percentage is cut, not rounded: 2 of 3 shows 66%.
    SetText(FinishSchedule, std::to_string(static_cast<int32_t>(100.0f * fraction)) + "%");
}

void HeroPersonalStoryObj::SetItem() {
    if (!GetItem || !m_QuestXml) return;
    const auto rewards = AchievementRules::Rewards(*m_QuestXml);
    GetItem->sceneObject().setActive(!rewards.empty());
    // The cell has one reward slot, so it shows the first entry, which is an item if the row gives
    // items and otherwise money or points.
    if (!rewards.empty()) GetItem->SetData(rewards.front().first, rewards.front().second);
}

void HeroPersonalStoryObj::LongPressItem(const ItemSetting* setting) { ItemInfoPopup::Open(setting); }

void HeroPersonalStoryObj::ClickObj() {
    if (CanClick && ClickAction) ClickAction(this);
}

// --- layouts

namespace {

// The claim button: its picture, the button and its caption skin.
template <class C>
void BuildClaimButton(WindowBuilder<C>& b, AssetRef<Image> C::*pic, AssetRef<Button> C::*button,
                      Velmo::Engine::AssetRef<ButtonText> C::*caption) {
    b.image("GetBtn", nullptr, "quest_get_btn");
    Button& btn = b.button("GetBtn", &C::ClickObj, button);
    // Binds the very graphic the button targets, so that Gray and the hiding of the picture act on
    // what the player sees as the button.
    b.bind(pic, *btn.targetGraphic);
    ButtonText& text = b.template add<ButtonText>("GetBtn", caption);
    b.bind(text, &ButtonText::Btn, btn);
    b.bind(text, &ButtonText::Word, Kit::Text(b, "GetBtn/Word", QuestObj::ClaimText));
}

}  // namespace

// A mark the row shows over itself, hidden until its state calls for it.
template <class C>
void Mark(WindowBuilder<C>& b, std::string_view path, AssetRef<SceneObject> C::*field, std::string_view sprite) {
    // A mark lies over the cell and must not catch taps meant for the controls under it.
    b.image(path, nullptr, sprite).raycastTarget = false;
    b.part(path, field).setActive(false);
}

void BuildQuestAchievementObj(SceneObject& root) {
    using C = QuestAchievementObj;
    WindowBuilder<C> b(root);
    b.label("QuestCondition", &C::QuestCondition);
    b.image("FinishBar", &C::FinishBar).setFillAmount(0.0f);
    b.label("FinishSchedule", &C::FinishSchedule);
    Mark(b, "FinishIcon", &C::FinishIcon, "quest_finish_icon");
    Mark(b, "IsGetIcon", &C::IsGetIcon, "quest_is_get_icon");
    b.image("AchievementIcon", nullptr, "quest_achievement_icon");
    b.button("AchievementIcon", &C::ClickAchievement);
    // Stays hidden until SetData finds a title for the row.
    b.object("AchievementIcon", &C::AchievementIcon).setActive(false);
    Mark(b, "GrayBackground", &C::GrayBackground, "quest_gray_bg");
    b.object("GetItems", &C::m_GetItemTrans);
    BuildClaimButton(b, &C::GetBtnPic, &C::GetButton, &C::ButtonText);
    // SetItem copies this template once for each reward it shows.
    b.bindTemplate("Templates/ItemObj", BuildItemObj, &C::ItemObjPrefab);
}

void BuildHeroPersonalStoryObj(SceneObject& root) {
    using C = HeroPersonalStoryObj;
    WindowBuilder<C> b(root);
    b.image("HeroPic", &C::HeroPic);
    b.label("LinkTitle", &C::LinkTitle);
    b.label("QuestCondition", &C::QuestCondition);
    b.image("FinishBar", &C::FinishBar).setFillAmount(0.0f);
    b.label("FinishSchedule", &C::FinishSchedule);
    SceneObject& reward = b.object("GetItem");
    {
        // The reward slot is a component of its own, so a second builder works on its object and
        // binds the slot's fields by paths relative to it.
        WindowBuilder<GetItemObj> g(reward);
        GetItemObj::GiveAssets(g.window());
        g.image("ItemIcon", &GetItemObj::m_ItemIcon);
        g.label("ItemNum", &GetItemObj::m_ItemNum);
        g.object("Rank", &GetItemObj::RankObj).setActive(false);
        g.label("Rank/Word", &GetItemObj::Rank);
    }
    // The component is dereferenced here, so the nested builder above must already have put it on
    // the object.
    b.bind(&C::GetItem, *reward.getComponent<GetItemObj>());
    Mark(b, "FinishIcon", &C::FinishIcon, "quest_finish_icon");
    Mark(b, "IsGetIcon", &C::IsGetIcon, "quest_is_get_icon");
    // Not made with Mark, because this picture starts visible while ClosePic starts hidden;
    // SetData then shows exactly one of the two.
    b.image("OpenPic", nullptr, "story_open_pic").raycastTarget = false;
    b.part("OpenPic", &C::OpenPic);
    Mark(b, "ClosePic", &C::ClosePic, "story_close_pic");
    Mark(b, "GrayBackground", &C::GrayBackground, "quest_gray_bg");
    BuildClaimButton(b, &C::GetBtnPic, &C::GetButton, &C::ButtonText);
    b.window().HeroAtlas = Atlases::HeroPictures("HeroAtlas");
}
