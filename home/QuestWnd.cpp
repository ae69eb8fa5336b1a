/*
 * Shows the quests of one tab and the daily chests, and sends their claims. SetQuestObj filters
 * the tab's setting rows against the player's records into AllQuestXmls, which the recycling list
 * reads back through cellCount and fillCell. Presses on a cell or a chest are checked against
 * local data before a request leaves; single, claim-all and chest claims share m_Claim, so one
 * waits for the other. SetData must run first, as it connects the list, the chests and the reply
 * listener. After a reward the callbacks redraw everything from the stores, which the reply has
 * already updated.
 */
#include "home/QuestWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/Caption.h"
#include "ui/Kit/ParticleEffect.h"
#include "gacha/DrawCardHeroWnd.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "home/QuestManager.h"
#include "home/QuestProtocolHandle.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using namespace GameCore::QuestSystem;
using namespace GameCore::QuestSystem::Protocols;
using QuestData = Structure::QuestData;

namespace {

// Null when the slot is empty or holds another type, so callers check it and the page can still
// draw without a store.
QuestManager* Store() { return dynamic_cast<QuestManager*>(GData::Find(StoreSlot::QuestManager)); }

std::shared_ptr<QuestData> RecordOf(uint32_t id) {
    const QuestManager* store = Store();
    return store ? store->GetQuestData(id) : nullptr;
}

// A record that needs a refresh belongs to a past period. Its status says nothing about the
// present one, so it counts here like no record at all.
bool IsCurrent(const std::shared_ptr<QuestData>& quest, Velmo::DateTime now) {
    return quest && !quest->NeedRefresh(now);
}

// FINISH means the reward was taken; COMPLETE is the status for which ClickQuestObj sends a claim.
// Mixing them up would hide claimable rows.
bool IsCurrentFinish(const std::shared_ptr<QuestData>& quest, Velmo::DateTime now) {
    return IsCurrent(quest, now) && quest->CheckStatus(QuestData::Status::FINISH);
}

bool CheckQuestFinish(const QuestSetting& row) {
    const QuestManager* store = Store();
    return store && store->CheckQuestFinish(&row);
}

const GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase* Heroes() {
    using Heros = GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase;
    return dynamic_cast<const Heros*>(GData::Find(StoreSlotOf<Heros>::value));
}

const std::vector<std::shared_ptr<const QuestSetting>>* RowsOf(QuestPlace place) {
    return QuestSetting::QuestPlaceGroups().Find(place);
}

// A missing atlas clears the picture. The native size is set after the sprite because it is taken
// from the sprite, and the chests' press area follows it.
void SetSprite(Image* image, const std::shared_ptr<SpriteAtlas>& atlas, std::string_view name) {
    if (!image) return;
    image->sprite = atlas ? atlas->getSprite(name) : nullptr;
    image->setNativeSize();
}

// Index 0 builds Chest1 at x -200, index 1 Chest2 at 0 and index 2 Chest3 at 200. Pictures, press
// events and values are appended in the same order, so one index means the same chest in all three
// vectors.
void BuildChest(WindowBuilder<QuestWnd>& b, size_t i) {
    using W = QuestWnd;
    const std::string chest = "DailyActivePart/Chest" + std::to_string(i + 1);
    Image& pic = b.image(chest + "/Pic", nullptr, "NormalBox");
    // Side by side below the bar, whatever size their pictures give them.
    pic.transform().setLocalPosition({(static_cast<float>(i) - 1.0f) * 200.0f, -120.0f, 0.0f});
    b.append(&W::ActiveFirstStepPics, pic);
    b.append(&W::LongPressEvents, b.add<LongPressEvent>(chest + "/Pic"));
    b.append(&W::ActiveValues, b.label(chest + "/Value"));
}

}  // namespace

void BuildQuestWnd(SceneObject& root) {
    using W = QuestWnd;
    WindowBuilder<W> b(root);
    b.image("TitlePic", &W::TitlePic, "NormalTitle");
    b.label("Title", &W::Title);
    b.image("BackBtn", nullptr, "common_back_btn");
    b.button("BackBtn", &W::ClickBackBtn);
    const std::pair<const char*, W::TabType> tabs[] = {{"Tabs/NormalTab", W::TabType::Normal},
                                                       {"Tabs/CircleTab", W::TabType::Circle},
                                                       {"Tabs/ActivityTab", W::TabType::Activity}};
    for (const auto& [path, tab] : tabs) {
        b.image(path, nullptr, "quest_tab");
        // The tab is captured by value, since the loop variable is gone by the time of a click.
        b.button(path, nullptr).onClick.bind(b.window(), [tab](W& w) { w.ClickTabBtn(static_cast<int>(tab)); });
    }
    for (auto [path, field] :
         {std::pair{"Tabs/NormalTab/Mark", &W::NormalMark}, std::pair{"Tabs/CircleTab/Mark", &W::CircleMark},
          std::pair{"Tabs/ActivityTab/Mark", &W::ActivityMark}}) {
        // The dot takes no raycasts, so a press on it still reaches the tab below.
        b.image(path, nullptr, "common_red_dot").raycastTarget = false;
        b.part(path, field).setActive(false);
    }
    b.image("GetAllBtn", nullptr, "quest_get_all_btn");
    b.button("GetAllBtn", &W::ClickGetAllReward);
    b.object("DailyActivePart", &W::DailyActivePart).setActive(false);
    b.label("DailyActivePart/NowActiveValue", &W::NowActiveValue);
    b.image("DailyActivePart/ActiveBar", &W::ActiveBar, "quest_active_bar");
    for (size_t i = 0; i < W::ChestCount; ++i) BuildChest(b, i);
    RecyclingList& list = b.add<RecyclingList>("List", &W::Scroller);
    list.transform().setSize({900.0f, 5.0f * W::CellHeight});
    list.cellSize = {900.0f, W::CellHeight};
    Kit::Text(b, "NoQuestWord", W::NoQuestText);
    b.part("NoQuestWord", &W::NoQuestWord).setActive(false);
    // The cell is built under the list once and switched off: it serves only as the template that
    // the list copies. BuildQuestObj has to run before getComponent, which would otherwise find no
    // QuestObj to bind.
    SceneObject& cell = b.object("List/QuestObj");
    BuildQuestObj(cell);
    cell.setActive(false);
    b.bind(&W::QuestObjPrefab, *cell.getComponent<QuestObj>());
    list.cellTemplate = &cell;
    Kit::AdditiveEffect(b.object("Templates/CanGetDailyRewardParticle", &W::CanGetDailyRewardParticle)).loop = true;
    // Stays hidden itself; SetActiveQuestInfo switches on each copy it makes.
    b.part("Templates/CanGetDailyRewardParticle").setActive(false);
    b.bindTemplate("Templates/DailyRewardContent", BuildDailyRewardContent, &W::DailyRewardContentPrefab);
    // The chests are pressed on their pictures, which take the picture's size.
    std::vector<std::shared_ptr<Sprite>> sprites;
    // These names must match the ones SetTabArea and the chest drawing ask the atlas for.
    // CrashTitle has no tab button above, but SetData can open that tab directly.
    for (const char* name : {"NormalTitle", "DailyTitle", "ActivityTitle", "CrashTitle"})
        sprites.push_back(std::make_shared<Sprite>(name, Vector2{400.0f, 80.0f}));
    for (const char* name : {"NormalBox", "OpenBox_light", "OpenBox_none"})
        sprites.push_back(std::make_shared<Sprite>(name, Vector2{96.0f, 96.0f}));
    b.window().QuestAtlas = std::make_shared<SpriteAtlas>("QuestAtlas", std::move(sprites));
}

// --- tabs and list

QuestPlace QuestWnd::PlaceOf(TabType tab) {
    // Any value other than the three named tabs reads the Normal place.
    switch (tab) {
    case TabType::Circle: return QuestPlace::Cycle;
    case TabType::Activity: return QuestPlace::Activity;
    case TabType::Crash: return QuestPlace::Crash;
    default: return QuestPlace::Normal;
    }
}

void QuestWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &QuestWnd::ClickBackBtn)); }

// Pairs with the push in onEnable, so a hidden page does not answer the back key. The chest hold
// is dropped too, but m_ClaimLock is left to the reply or the time-out.
void QuestWnd::onDisable() {
    m_Escape.Remove();
    m_ChestHeld = false;
}

void QuestWnd::SetData(TabType tab) {
    // The long-press action takes no argument, so each chest needs its own method to know its
    // index.
    const std::function<void()> longPress[ChestCount] = {Kit::Bound(*this, &QuestWnd::LongPress1),
                                                         Kit::Bound(*this, &QuestWnd::LongPress2),
                                                         Kit::Bound(*this, &QuestWnd::LongPress3)};
    for (size_t i = 0; i < LongPressEvents.size() && i < ChestCount; ++i) {
        if (!LongPressEvents[i]) continue;
        LongPressEvents[i]->LongPressAction = longPress[i];
        // All chests share one click action: ClickBox looks through every chest and does not care
        // which was pressed.
        LongPressEvents[i]->ClickAction = Kit::Bound(*this, &QuestWnd::ClickBox);
    }
    if (Scroller) Scroller->setDataSource(*this);
    // Every claim reply gives the back key back, also one that reaches the page while hidden; a
    // refused chest claim brings no popup to wait for.
    if (m_Events.Count() == 0)
        m_Events.Listen(QuestProtocolHandle::SendProtocolCallBack, [this] {
            m_ClaimLock.Release();
            m_ChestHeld = false;
        });
    m_TabType = tab;
    SetTabArea();
    SetQuestObj();
    SetActiveQuestInfo();
    UpdateMark();
}

void QuestWnd::ClickTabBtn(int tab) {
    // The range check comes before the cast because m_TabType later indexes the look table in
    // SetTabArea. Pressing the open tab again does nothing.
    if (tab < 0 || tab > static_cast<int>(TabType::Crash) || tab == static_cast<int>(m_TabType)) return;
    m_TabType = static_cast<TabType>(tab);
    SetActiveQuestInfo();
    SetTabArea();
    UpdateMark();
    SetQuestObj();
}

void QuestWnd::SetTabArea() {
    struct Look {
        const char* Picture;
        uint32_t Text;
    };
    // Entries must stand in the order of TabType, whose value is the index; a new tab needs its
    // entry here.
    static constexpr Look looks[] = {
        {"NormalTitle", 3501}, {"DailyTitle", 3502}, {"ActivityTitle", 3503}, {"CrashTitle", 3504}};
    const Look& look = looks[static_cast<size_t>(m_TabType)];
    SetSprite(TitlePic.get(), QuestAtlas, look.Picture);
    if (Title) Title->setText(UIHost::GetString(look.Text));
}

void QuestWnd::SetQuestObj() {
    const auto* rows = RowsOf(PlaceOf(m_TabType));
    if (!rows) return;
    const Velmo::DateTime now = GData::ServerTime();
    std::vector<Row> shown;
    // A row has to pass the open time, then the claimed check, then its predecessor's state. The
    // order matters: a row without a predecessor is accepted as soon as the first two are passed.
    for (const Row& row : *rows) {
        if (!row || !row->IsOpen(now)) continue;
        // This row drives the chests above the list and is not a quest to list.
        if (row->QuestType == QuestType::DailyQuestActiveReward) continue;
        const auto own = RecordOf(row->Id);
        // A claimed row leaves the list unless its setting keeps it. If the claim dates from a
        // past period the record is stale, the test fails and the row can appear again.
        if (IsCurrentFinish(own, now) && row->FinishShow != GameCore::Solution::YES) continue;
        if (row->PreQuest == 0) {
            shown.push_back(row);
            continue;
        }
        // Say quest 20 follows quest 10. If 10 is claimed in this period, 20 shows; if that claim
        // is stale, 20 is hidden. With no record of 10, 20 shows when its own record is stale or
        // COMPLETE, or its goal is met. If 10 is still unclaimed, a stale record of 20 hides it,
        // and otherwise 20 needs COMPLETE or a met goal.
        const auto previous = RecordOf(row->PreQuest);
        const bool ownCurrent = IsCurrent(own, now);
        const bool ownComplete = ownCurrent && own->CheckStatus(QuestData::Status::COMPLETE);
        bool show = false;
        if (previous && previous->CheckStatus(QuestData::Status::FINISH))
            show = IsCurrent(previous, now);
        else if (!previous)
            show = (own && !ownCurrent) || ownComplete || CheckQuestFinish(*row);
        else if (own && !ownCurrent)
            show = false;
        else
            show = ownComplete || CheckQuestFinish(*row);
        if (show) shown.push_back(row);
    }
    const QuestManager* store = Store();
    // Without a store the rows keep the order of the settings.
    AllQuestXmls = store ? store->GetSortList(shown) : shown;
    if (NoQuestWord) NoQuestWord->setActive(AllQuestXmls.empty());
    // Comes after AllQuestXmls is replaced, because the reload asks cellCount and fillCell for the
    // new rows.
    if (Scroller) ListReload::Reload(*Scroller, false);
}

// No value means the place has no rows at all, which UpdateMark treats differently from a plain
// no.
std::optional<bool> QuestWnd::PlaceHasClaim(QuestPlace place) {
    const auto* rows = RowsOf(place);
    if (!rows) return std::nullopt;
    const Velmo::DateTime now = GData::ServerTime();
    for (const Row& row : *rows) {
        if (!row || !row->IsOpen(now)) continue;
        if (IsCurrentFinish(RecordOf(row->Id), now)) continue;
        // Stricter than the list: the predecessor must be claimed in the present period. A row
        // that SetQuestObj shows while its predecessor has no record therefore does not light the
        // dot.
        if (row->PreQuest != 0 && !IsCurrentFinish(RecordOf(row->PreQuest), now)) continue;
        if (CheckQuestFinish(*row)) return true;
    }
    return false;
}

void QuestWnd::UpdateMark() {
    const std::pair<QuestPlace, SceneObject*> marks[] = {{QuestPlace::Normal, NormalMark.get()},
                                                         {QuestPlace::Cycle, CircleMark.get()},
                                                         {QuestPlace::Activity, ActivityMark.get()}};
    // All three dots are refreshed whichever tab is open. A place without rows leaves its dot as
    // it was.
    for (const auto& [place, mark] : marks)
        if (const auto claim = PlaceHasClaim(place); claim && mark) mark->setActive(*claim);
}

int QuestWnd::cellCount() const { return static_cast<int>(AllQuestXmls.size()); }

void QuestWnd::fillCell(SceneObject& cell, int index) {
    QuestObj* obj = cell.getComponent<QuestObj>();
    if (!obj) return;
    // An index outside the list gives a null row. Cells are reused while scrolling, so the actions
    // and the row are set anew on each fill.
    const Row row = index >= 0 && static_cast<size_t>(index) < AllQuestXmls.size()
                        ? AllQuestXmls[static_cast<size_t>(index)]
                        : nullptr;
    obj->SetData(Kit::Bound(*this, &QuestWnd::ClickQuestObj), Kit::Bound(*this, &QuestWnd::LongPressItem), row);
}

// --- claims

bool QuestWnd::ClaimWithoutRecord(const QuestSetting& row) {
    // Asked only when the player has no record of the quest, so the goal is judged from the local
    // stores. A true answer merely lets the request go out; the reply decides.
    const auto& settings = GData::Settings();
    const uint32_t target = row.FinishTarget;
    const int32_t num = row.FinishNum;
    const auto* heroes = Heroes();
    switch (row.QuestType) {
    case QuestType::CostQuestItem:
    case QuestType::ItemNum:
        // An item without a setting row cannot be counted here, so the claim is let through.
        // Otherwise owning 5 of 5 is enough. Both sides are compared as signed 64-bit numbers, so
        // a large amount is not taken for a negative one.
        return target != 0 && (!ItemKit::FindItem(target) || static_cast<int64_t>(ItemKit::OwnedAmount(target)) >= num);
    case QuestType::PlayerLevel: return GData::Character().Level() >= num;
    case QuestType::MoneyNum: return static_cast<int64_t>(GData::CoinManager().Money()) >= num;
    case QuestType::SameGroupHero: return target != 0 && heroes && heroes->HaveBaseGroupHero(target);
    case QuestType::HeroAppointExceed:
        return heroes && heroes->GetAppointExceedTimesNum(static_cast<int32_t>(target)) >= num;
    case QuestType::HeroAppointLevel:
        if (target == 0) return heroes && heroes->GetAppointLevelNum(num) >= num;
        // A target missing from the hero book, or no book at all, lets the claim through, as with
        // an unknown item.
        if (!settings.HeroBook || !settings.HeroBook->Find(target)) return true;
        if (!heroes) return false;
        // One hero of the group at the wanted level is enough; levels are not added up.
        for (const auto& hero : heroes->GetBaseGroupHeros(target))
            if (hero && hero->Level >= num) return true;
        return false;
    case QuestType::HeroLinkLevel: return heroes && heroes->HerosMoreThanFavorabilityLevel(num, target);
    case QuestType::DayQuestFinishAmount:
    case QuestType::WeekQuestFinishAmount:
    case QuestType::MonthQuestFinsihAmount: {
        const auto* cycle = RowsOf(QuestPlace::Cycle);
        if (!cycle) return false;
        // Turns the quest type into the refresh period whose quests count: day, week or month.
        const FinishType kind = row.QuestType == QuestType::DayQuestFinishAmount    ? FinishType::DayRefresh
                                : row.QuestType == QuestType::WeekQuestFinishAmount ? FinishType::WeekRefresh
                                                                                    : FinishType::MonthRefresh;
        const Velmo::DateTime now = GData::ServerTime();
        int32_t finished = 0;
        // Counts the other cycle quests of that period claimed in the present period. With
        // FinishNum 3, two claimed dailies and one stale claim give 2, so the answer is no. The
        // row leaves itself out, or it would count towards its own goal.
        for (const Row& other : *cycle)
            if (other && other->Id != row.Id && other->FinishType == kind && IsCurrentFinish(RecordOf(other->Id), now))
                ++finished;
        return finished >= num;
    }
    default: return false;
    }
}

void QuestWnd::ClickQuestObj(QuestObj* cell) {
    // IsClickObj blocks a second press that arrives while this one is being handled;
    // IsSendProtocol blocks presses while a claim is waiting for its reply.
    if (IsClickObj || !cell || !cell->QuestXml || IsSendProtocol()) return;
    IsClickObj = true;
    bool send = false;
    if (const auto& quest = cell->NowQuest) {
        const bool current = !quest->NeedRefresh(GData::ServerTime());
        // A current record must be COMPLETE. A stale one must be FINISH: its reward was taken in a
        // past period, so the new period may be asked for.
        send = current ? quest->CheckStatus(QuestData::Status::COMPLETE) : quest->CheckStatus(QuestData::Status::FINISH);
    } else {
        send = ClaimWithoutRecord(*cell->QuestXml);
    }
    if (send) SendClaim(cell->QuestXml->Id);
    IsClickObj = false;
}

void QuestWnd::SendClaim(uint32_t questId) {
    auto request = std::make_shared<C2M_GetQuestReward>();
    request->QuestId = questId;
    // Held before sending, so the back key is already blocked when the request leaves. If Send
    // returns false no reply will follow, and the hold is released at once.
    m_ClaimLock.Hold();
    // The back key comes back with the reply, whatever it says, or with the time-out.
    if (!m_Claim.Send<M2C_GetQuestReward>(request, {.OnTimeout = Kit::Bound(*this, &QuestWnd::SendProtocolError)}))
        m_ClaimLock.Release();
}

void QuestWnd::ClickGetAllReward() {
    if (IsSendProtocol() || AllQuestXmls.empty()) return;
    auto request = std::make_shared<C2M_GetAllQuestReward>();
    // The reply's TargetType is compared with the same place numbers when its refusal text is
    // chosen.
    request->TargetType = static_cast<uint8_t>(PlaceOf(m_TabType));
    m_Claim.Send<M2C_GetAllQuestReward>(request, {.OnTimeout = Kit::Bound(*this, &QuestWnd::SendProtocolError)});
}

// Runs on a time-out of any of the three claims. Finish makes room for the next request; without
// it later presses would be ignored.
void QuestWnd::SendProtocolError() {
    m_Claim.Finish();
    m_ClaimLock.Release();
    m_ChestHeld = false;
}

// Ends the wait without drawing anything; the rows are redrawn by GetQuestRewardCallBack.
void QuestWnd::RefreshSendPorotocol() {
    m_Claim.Finish();
    m_ClaimLock.Release();
    m_ChestHeld = false;
}

void QuestWnd::GetQuestRewardCallBack() {
    // Dots, list and chests are all redrawn, since one claim can remove a row, open its successor
    // and change the activity points.
    UpdateMark();
    SetQuestObj();
    SetActiveQuestInfo();
}

void QuestWnd::ClickBackBtn() {
    if (BackAction) BackAction();
}

void QuestWnd::LongPressItem(const ItemSetting* row) {
    if (!row) return;
    // A reward icon names the item itself: a treasure shows its own row here, not its contents.
    if (row->ItemFeature != GameCore::ItemSystem::ItemFeature::GetHero) {
        ItemInfoPopup::OpenItemInfoWnd(row);
        return;
    }
    const auto& heroes = GData::Settings().Hero;
    const uint32_t heroId = static_cast<uint32_t>(row->Parameter1);
    // The unsigned id above is used only once Parameter1 is known to be positive and the hero
    // exists; otherwise the press does nothing.
    if (!heroes || row->Parameter1 <= 0 || !heroes->Find(heroId)) return;
    MainScreen::IntoChangeMask(
        [heroId] {
            // The parent is looked up when the mask runs the action, not at the press, so a canvas
            // that is gone by then is noticed.
            if (SceneObject* canvas = UIHost::AlertParent())
                DrawCardHeroWnd::Open(*canvas, {heroId}, true, 1, 0, nullptr, 0);
        },
        ChangeMask::MaskType::LOADING, true);
}

// --- daily-activity chests

uint32_t QuestWnd::Chests::Threshold(size_t i) const {
    // ItemXids of this table holds the points each chest needs, not item ids. A missing entry
    // gives 0.
    return Table && i < Table->ItemXids.size() ? Table->ItemXids[i] : 0;
}

// ItemProbs holds the id of the special item inside each chest, not a chance. A missing entry
// gives 0, which callers take as no contents.
int32_t QuestWnd::Chests::Contents(size_t i) const {
    return Table && i < Table->ItemProbs.size() ? Table->ItemProbs[i] : 0;
}

std::optional<QuestWnd::Chests> QuestWnd::FindChests() {
    const QuestManager* store = Store();
    if (!store) return std::nullopt;
    Chests chests;
    chests.Group = store->GetQuestActives(GData::ServerTime());
    // The first chest row of the active group is used, and its FinishTarget names the table with
    // thresholds and contents. If either is missing the result is empty, so callers may use Row
    // and Table unchecked.
    for (const QuestSetting* row : chests.Group)
        if (row && row->QuestType == QuestType::DailyQuestActiveReward) {
            chests.Row = row;
            break;
        }
    if (!chests.Row) return std::nullopt;
    chests.Table = ItemKit::FindSpecial(chests.Row->FinishTarget);
    if (!chests.Table) return std::nullopt;
    return chests;
}

bool QuestWnd::ChestClaimed(const Chests& chests, size_t i) {
    const auto record = RecordOf(chests.Row->Id);
    // Steps count from 1, so index 0 asks for step 1. A stale record means nothing is claimed yet
    // today.
    return IsCurrent(record, GData::ServerTime()) &&
           record->CheckDailyActiveIsGet(static_cast<QuestData::DailyActiveStep>(i + 1));
}

void QuestWnd::SetActiveQuestInfo() {
    // The chests belong to the Circle tab; on the others the lookup is skipped and the part
    // hidden.
    const auto chests = m_TabType == TabType::Circle ? FindChests() : std::nullopt;
    if (!chests) {
        if (DailyActivePart) DailyActivePart->setActive(false);
        return;
    }
    const QuestManager* store = Store();
    const uint32_t points = store ? store->GetNowActiveValue(GData::ServerTime()) : 0;
    // The total is what the whole group can give, so 60 points out of 120 fill half the bar.
    uint32_t total = 0;
    for (const QuestSetting* row : chests->Group)
        if (row) total += row->DailyActive;
    // Without any points to earn the bar stays empty.
    if (ActiveBar) ActiveBar->setFillAmount(total == 0 ? 0.0f : static_cast<float>(points) / static_cast<float>(total));
    if (NowActiveValue) NowActiveValue->setText(ItemKit::Format(ActiveValueText, points));
    // With 60 points and thresholds 30, 60 and 100, the first two chests are reached and open or
    // lit, while the third stays closed.
    for (size_t i = 0; i < ChestCount; ++i) {
        const uint32_t threshold = chests->Threshold(i);
        const bool reached = points >= threshold;
        const bool claimed = reached && ChestClaimed(*chests, i);
        Image* pic = i < ActiveFirstStepPics.size() ? ActiveFirstStepPics[i].get() : nullptr;
        SetSprite(pic, QuestAtlas, !reached ? "NormalBox" : claimed ? "OpenBox_none" : "OpenBox_light");
        if (i < ActiveValues.size() && ActiveValues[i]) ActiveValues[i]->setText(std::to_string(threshold));
        const int step = static_cast<int>(i) + 1;
        // This runs again after every claim; the lookup in Particles keeps a chest from getting a
        // second glow.
        if (reached && !claimed && pic && CanGetDailyRewardParticle && !Particles.contains(step)) {
            SceneObject& glow =
                SceneObjectExtension::Duplicate(*CanGetDailyRewardParticle, &pic->sceneObject(), Vector3::zero(), false);
            glow.setActive(true);
            Particles[step] = &glow;
        }
    }
    if (DailyActivePart) DailyActivePart->setActive(true);
}

void QuestWnd::ClickBox() {
    if (IsSendProtocol()) return;
    const auto chests = FindChests();
    if (!chests) return;
    const QuestManager* store = Store();
    const uint32_t points = store ? store->GetNowActiveValue(GData::ServerTime()) : 0;
    // Filtered in two passes so the player gets the right text: nothing reached yet, or everything
    // reached already claimed. With 60 points and thresholds 30, 60 and 100, indexes 0 and 1
    // remain; if 0 is claimed, 1 still lets the request go.
    std::vector<size_t> candidates;
    for (size_t i = 0; i < chests->Table->ItemXids.size(); ++i) {
        const uint32_t threshold = chests->Threshold(i);
        const int32_t contents = chests->Contents(i);
        if (threshold != 0 && contents > 0 && points >= threshold && ItemKit::FindSpecial(static_cast<uint32_t>(contents)))
            candidates.push_back(i);
    }
    if (candidates.empty()) {
        AlertWnd::Create(NothingReachedText, 0u);
        return;
    }
    std::erase_if(candidates, [&](size_t i) { return ChestClaimed(*chests, i); });
    if (candidates.empty()) {
        AlertWnd::Create(AllClaimedText, 0u);
        return;
    }
    // The request names no chest. The hold takes Send's answer, so a request that never left does
    // not keep it.
    m_ChestHeld = m_Claim.Send<M2C_GetDailyActiveReward>(std::make_shared<C2M_GetDailyActiveReward>(),
                                                         {.OnTimeout = Kit::Bound(*this, &QuestWnd::SendProtocolError)});
}

void QuestWnd::DestroyGlow(int step) {
    const auto it = Particles.find(step);
    if (it == Particles.end()) return;
    // The glow may already be gone with its chest; the map entry is erased either way, so a new
    // one can be made.
    if (it->second) destroy(it->second.get());
    Particles.erase(it);
}

void QuestWnd::GetDailyActiveRewardCallBack() {
    // A successful chest claim raises no SendProtocolCallBack, so the wait has to end here, before
    // the early return below.
    m_Claim.Finish();
    m_ChestHeld = false;
    const auto chests = FindChests();
    // Without the chest row's record there is nothing to redraw from: the chests stay as drawn.
    if (!chests || !RecordOf(chests->Row->Id)) return;
    const QuestManager* store = Store();
    const uint32_t points = store ? store->GetNowActiveValue(GData::ServerTime()) : 0;
    for (size_t i = 0; i < ChestCount; ++i) {
        const bool reached = points >= chests->Threshold(i);
        const bool claimed = reached && ChestClaimed(*chests, i);
        // Only claimed chests lose their glow here, and none are added; SetActiveQuestInfo does
        // that.
        if (claimed) DestroyGlow(static_cast<int>(i) + 1);
        Image* pic = i < ActiveFirstStepPics.size() ? ActiveFirstStepPics[i].get() : nullptr;
        SetSprite(pic, QuestAtlas, !reached ? "NormalBox" : claimed ? "OpenBox_none" : "OpenBox_light");
    }
    // A new day's stale record: every glow goes, the server's new record brings them back.
    if (!IsCurrent(RecordOf(chests->Row->Id), GData::ServerTime()))
        for (int step = 1; step <= static_cast<int>(ChestCount); ++step) DestroyGlow(step);
}

void QuestWnd::LongPressBox(size_t index) {
    const auto chests = FindChests();
    if (!chests || index >= ChestCount) return;
    const int32_t contents = chests->Contents(index);
    // The sign is checked before the cast, since -1 would turn into 4294967295 and be searched for
    // as an id.
    const SpecialItemSetting* row = contents > 0 ? ItemKit::FindSpecial(static_cast<uint32_t>(contents)) : nullptr;
    SceneObject* canvas = UIHost::AlertParent();
    // All that the popup needs is checked before it is created, so no empty copy is left on the
    // canvas.
    if (!row || !DailyRewardContentPrefab || !canvas) return;
    DailyRewardContent& popup = ComponentExtension::Duplicate(*DailyRewardContentPrefab, canvas, false);
    const Image* pic = index < ActiveFirstStepPics.size() ? ActiveFirstStepPics[index].get() : nullptr;
    const SceneObject* chest = pic ? pic->sceneObject().parent() : nullptr;
    const float x = chest ? chest->transform().position().x : 0.0f;
    popup.transform().setLocalPosition({x, ContentPopupY, 0.0f});
    popup.LongPressAction = Kit::Bound(*this, &QuestWnd::OpenTreasureOrItemInfo);
    popup.sceneObject().setActive(true);
    popup.SetData(row);
}

// Items inside a chest go through Open, without the hero case that LongPressItem handles for the
// reward icons.
void QuestWnd::OpenTreasureOrItemInfo(const ItemSetting* row) { ItemInfoPopup::Open(row); }
