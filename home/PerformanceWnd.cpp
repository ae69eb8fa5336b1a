/*
 * Builds the page's prefab, registers it under Path and runs the page on copies of it. SetData and
 * tab clicks lead to SetPerformanceObj, which filters the quest rows, sorts them into AllQuestXmls
 * and reloads the scroller, whose cells fillCell then fills. Claims go out through SendClaim and
 * share m_Claim, so one must end before the next can start. A story takes a longer way: click,
 * dialog, FinishPersonalQuest, then the claim, with IsClickPersonalObj barring further clicks
 * until the claim is sent.
 */
#include "home/PerformanceWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Replies.h"
#include "app/Screens/DialogWndCreateArgs.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "home/QuestManager.h"
#include "home/QuestProtocolHandle.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using namespace GameCore::QuestSystem;
using GameCore::QuestSystem::Protocols::C2M_GetAllQuestReward;
using GameCore::QuestSystem::Protocols::C2M_GetQuestReward;
using GameCore::QuestSystem::Protocols::M2C_GetAllQuestReward;
using GameCore::QuestSystem::Protocols::M2C_GetQuestReward;
using QuestData = GameCore::QuestSystem::Protocols::Structure::QuestData;

const std::string PerformanceWnd::Path = WindowPath::InBundles("GUI/QuestWnd/PerformanceWnd");

namespace {

// Null while the quest store isn't installed; the callers test for that and go on with no records,
// no red dots or an unsorted list.
QuestManager* Quests() { return GData::IsInstalled(StoreSlot::QuestManager) ? &GData::Get<QuestManager>() : nullptr; }

std::shared_ptr<QuestData> RecordOf(uint32_t id) {
    QuestManager* quests = Quests();
    return quests ? quests->GetQuestData(id) : nullptr;
}

// FINISH is the state after the reward was claimed; a quest that is done but unclaimed is
// COMPLETE. A quest with no record counts as not finished.
bool IsFinish(const std::shared_ptr<QuestData>& record) {
    return record && record->CheckStatus(QuestData::Status::FINISH);
}

const GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase* Heroes() {
    using Heros = GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase;
    return dynamic_cast<const Heros*>(GData::Find(StoreSlotOf<Heros>::value));
}

// Not listed: claimed and hidden once claimed.
bool HiddenOnceClaimed(const QuestSetting& row) {
    return row.FinishShow == GameCore::Solution::NO && IsFinish(RecordOf(row.Id));
}

// Claim-all's judgement of a row without a record, from the account's state.
bool CollectedWithoutRecord(const QuestSetting& row, Velmo::DateTime serverNow) {
    // The item cases and SameGroupHero need a target, so t of 0 gives false there, while
    // HeroAppointLevel has a branch of its own for 0.
    const uint32_t t = row.FinishTarget;
    const int32_t n = row.FinishNum;
    const auto* heroes = Heroes();
    switch (row.QuestType) {
    case QuestType::CostQuestItem:
    case QuestType::ItemNum: {
        using Items = GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase;
        auto* items = dynamic_cast<Items*>(GData::Find(StoreSlotOf<Items>::value));
        const auto item = t != 0 && items ? items->GetItem(t) : nullptr;
        return item && static_cast<int64_t>(item->Amount) >= n;
    }
    case QuestType::PlayerLevel: return GData::Character().Level() >= n;
    case QuestType::MoneyNum: return static_cast<int64_t>(GData::CoinManager().Money()) >= n;
    case QuestType::SameGroupHero: return t != 0 && heroes && heroes->HaveBaseGroupHero(t);
    case QuestType::HeroAppointExceed: return heroes && heroes->GetAppointExceedTimesNum(static_cast<int32_t>(t)) >= n;
    case QuestType::HeroAppointLevel:
        if (!heroes) return false;
        if (t == 0) return heroes->GetAppointLevelNum(n) >= n;
        // One hero of the group at level n is enough: with n 30, levels 12 and 31 pass, 12 and 29
        // don't.
        for (const auto& hero : heroes->GetBaseGroupHeros(t))
            if (hero->Level >= n) return true;
        return false;
    case QuestType::HeroLinkLevel: return heroes && heroes->HerosMoreThanFavorabilityLevel(n, t);
    case QuestType::DayQuestFinishAmount:
    case QuestType::WeekQuestFinishAmount:
    case QuestType::MonthQuestFinsihAmount: {
        const auto* cycle = QuestSetting::QuestPlaceGroups().Find(QuestPlace::Cycle);
        if (!cycle) return false;
        const FinishType kind = row.QuestType == QuestType::DayQuestFinishAmount    ? FinishType::DayRefresh
                                : row.QuestType == QuestType::WeekQuestFinishAmount ? FinishType::WeekRefresh
                                                                                    : FinishType::MonthRefresh;
        // The weekly and monthly counts are judged by the device's clock.
        const Velmo::DateTime now = kind == FinishType::DayRefresh ? serverNow : Velmo::DateTime::UtcNow();
        int32_t finished = 0;
        for (const auto& other : *cycle) {
            if (other->FinishType != kind || other->Id == row.Id) continue;
            const auto record = RecordOf(other->Id);
            // A claim from an earlier cycle can still read FINISH, so a record due for refresh is
            // left out. With n 3, four daily rows at FINISH of which one is due give 3 and pass;
            // with two due they give 2 and fail.
            if (record && !record->NeedRefresh(now) && record->CheckStatus(QuestData::Status::FINISH)) ++finished;
        }
        return finished >= n;
    }
    default: return false;
    }
}

// The tabs' captions: achievements, personal stories.
constexpr uint32_t TabTexts[] = {9607, 9608};

void BuildPerformanceWnd(SceneObject& root) {
    using W = PerformanceWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    for (int tab = 0; tab < 2; ++tab) {
        const std::string path = "Panel/Tabs/" + std::to_string(tab);
        b.image(path, nullptr, "quest_tab");
        Button& button = b.button(path, nullptr);
        button.onClick.bind(b.window(), [tab](W& w) { w.ClickTabBtn(tab); });
        ButtonText& skin = b.add<ButtonText>(path);
        b.bind(skin, &ButtonText::Btn, button);
        b.bind(skin, &ButtonText::Word, Kit::Text(b, path + "/Word", TabTexts[tab]));
        skin.DisableColor = ButtonText::Color{1.0f, 0.85f, 0.3f};
        // The order of appending matters: a tab's index in Tabs has to equal its TabType value,
        // which SetTabArea compares it with.
        b.append(&W::Tabs, skin);
    }
    for (auto [path, field] : {std::pair{"Panel/Tabs/0/AchievementMark", &W::AchievementMark},
                               std::pair{"Panel/Tabs/1/StoryMark", &W::StoryMark}}) {
        // The dot takes no raycasts, so a tap on it still reaches the tab beneath.
        b.image(path, nullptr, "common_red_dot").raycastTarget = false;
        b.part(path, field).setActive(false);
    }
    b.image("Panel/AllReportBtn", nullptr, "quest_get_all_btn");
    b.button("Panel/AllReportBtn", &W::ClickGetAllAchievementReward);
    b.object("Panel/AllReportBtn", &W::AllReportBtn);
    b.image("Panel/BackBtn", nullptr, "common_back_btn");
    b.button("Panel/BackBtn", &W::ClickBackBtn);
    Kit::Text(b, "Panel/NoQuestWord", W::NoQuestText);
    b.part("Panel/NoQuestWord", &W::NoQuestWord).setActive(false);
    RecyclingList& list = b.add<RecyclingList>("Panel/Scroller", &W::Scroller);
    list.transform().setSize({900.0f, 560.0f});
    // Cells are as wide as the list, and at 112 high five of them fill its 560.
    list.cellSize = {900.0f, W::CellViewSize};
    // One cell holds both rows; the current tab's shows.
    SceneObject& cell = b.object("Templates/PerformanceCell");
    SceneObject& achievement = cell.createChild("Achievement");
    BuildQuestAchievementObj(achievement);
    b.bind(&W::AchievementObjPrefab, *achievement.getComponent<QuestAchievementObj>());
    SceneObject& story = cell.createChild("HeroStory");
    BuildHeroPersonalStoryObj(story);
    b.bind(&W::HeroPersonalStoryObjPrefab, *story.getComponent<HeroPersonalStoryObj>());
    cell.setActive(false);
    list.cellTemplate = &cell;
    root.setActive(false);
}

// Path is defined further up in the same file, so it is initialised before this object reads it;
// placed above Path, this would read a string not yet constructed.
const AssetRegistration g_Registration(PerformanceWnd::Path, BuildPerformanceWnd);

}  // namespace

PerformanceWnd* PerformanceWnd::Create(SceneObject& parent, std::function<void()> backAction) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const PerformanceWnd* source = prefab ? prefab->component<PerformanceWnd>() : nullptr;
    if (!source) return nullptr;
    // The prefab's root was built inactive; the copy gets its back action before it is switched
    // on.
    PerformanceWnd& wnd = ComponentExtension::Duplicate(*source, &parent, false);
    wnd.BackAction = std::move(backAction);
    wnd.sceneObject().setActive(true);
    return &wnd;
}

void PerformanceWnd::ListenOnce() {
    // SetData runs at each showing and FinishPersonalQuest calls this too, so without the count
    // test the handlers would pile up and run several times for one answer.
    if (m_Events.Count() > 0) return;
    // The story's hold on the back key ends with its claim's answer, whichever it is.
    m_Events.Listen(QuestProtocolHandle::GetQuestRewardCallBack,
                    [this](const QuestRewardInfo&) { m_StoryLock.Release(); });
    // These replies also answer plain achievement claims, which never take the lock, so Release
    // has to be harmless when nothing is held.
    m_Events.Listen(Replies<M2C_GetQuestReward>::Refused, [this] { m_StoryLock.Release(); });
}

void PerformanceWnd::SetData() {
    ListenOnce();
    if (Scroller) Scroller->setDataSource(*this);
    m_TabType = TabType::Achievement;
    SetTabArea();
    UpdateMark();
    SetPerformanceObj();
    if (AllReportBtn) AllReportBtn->setActive(true);
}

void PerformanceWnd::RefreshSendPorotocol() { m_Claim.Finish(); }

// Unlike SetData this keeps the current tab, though rebuilding the list scrolls it back to the
// top.
void PerformanceWnd::GetQuestRewardCallBack() {
    UpdateMark();
    SetPerformanceObj();
}

void PerformanceWnd::ClickBackBtn() {
    if (BackAction) BackAction();
}

// The open tab is the one made non-interactable, so its disabled colour marks it as selected and
// it can't be clicked again.
void PerformanceWnd::SetTabArea() {
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->SetInteractable(static_cast<uint8_t>(i) != static_cast<uint8_t>(m_TabType));
}

void PerformanceWnd::ClickTabBtn(int target) {
    const auto tab = static_cast<uint8_t>(target & 0xFF);
    if (tab == static_cast<uint8_t>(m_TabType)) return;
    m_TabType = static_cast<TabType>(tab);
    if (AllReportBtn) AllReportBtn->setActive(m_TabType == TabType::Achievement);
    SetTabArea();
    SetPerformanceObj();
}

std::vector<PerformanceWnd::Row> PerformanceWnd::GetAchievementQuestSettingList() const {
    std::vector<Row> out;
    QuestManager* quests = Quests();
    if (!quests) return out;
    const Velmo::DateTime now = GData::ServerTime();
    for (const auto& [group, rows] : quests->m_AchievementDatas) {
        for (const Row& row : rows) {
            if (!row || !row->IsOpen(now) || HiddenOnceClaimed(*row)) continue;
            // A follow-up stays out until its PreQuest is claimed, unless the quest manager
            // already reports the row itself as finished; then it is listed in spite of its
            // predecessor.
            if (row->PreQuest != 0 && !IsFinish(RecordOf(row->PreQuest)) && !quests->CheckQuestFinish(row.get()))
                continue;
            out.push_back(row);
        }
    }
    return out;
}

std::vector<PerformanceWnd::Row> PerformanceWnd::GetHeroStoryQuests() const {
    std::vector<Row> out;
    const auto* rows = QuestSetting::QuestPlaceGroups().Find(QuestPlace::Adventurer);
    if (!rows) return out;
    const Velmo::DateTime now = GData::ServerTime();
    const auto* heroes = Heroes();
    for (const Row& row : *rows) {
        if (!row || !row->IsOpen(now) || HiddenOnceClaimed(*row)) continue;
        // The first story of a chain needs a hero of base group FinishTarget, a later one the
        // claim of the story before it. PreQuest 0 with FinishTarget 12 asks for base group 12;
        // PreQuest 501 asks for 501 at FINISH and doesn't look at the hero again. Without a hero
        // store the first stories stay out.
        if (row->PreQuest != 0 ? !IsFinish(RecordOf(row->PreQuest))
                               : !(heroes && heroes->HaveBaseGroupHero(row->FinishTarget)))
            continue;
        out.push_back(row);
    }
    return out;
}

void PerformanceWnd::SetPerformanceObj() {
    QuestManager* quests = Quests();
    std::vector<Row> rows = m_TabType == TabType::Achievement ? GetAchievementQuestSettingList() : GetHeroStoryQuests();
    // This must be replaced before the reload below, since cellCount and fillCell read it.
    AllQuestXmls = quests ? quests->GetSortList(rows) : rows;
    if (NoQuestWord) NoQuestWord->setActive(AllQuestXmls.empty());
    if (!Scroller) return;
    Scroller->setDataSource(*this);
    Scroller->setScrollOffset(0.0f);
    Scroller->reload();
}

void PerformanceWnd::UpdateMark() {
    QuestManager* quests = Quests();
    // The dots are judged from the same filtered lists the tabs show, so a row left out there
    // can't light one. Both tabs are checked whichever is open, and without a quest store both
    // dots go off.
    auto any = [quests](const std::vector<Row>& rows) {
        return quests && std::any_of(rows.begin(), rows.end(),
                                     [quests](const Row& r) { return quests->CheckQuestFinish(r.get()); });
    };
    if (AchievementMark) AchievementMark->setActive(any(GetAchievementQuestSettingList()));
    if (StoryMark) StoryMark->setActive(any(GetHeroStoryQuests()));
}

void PerformanceWnd::fillCell(SceneObject& cell, int index) {
    const QuestSetting* row =
        index >= 0 && index < cellCount() ? AllQuestXmls[static_cast<size_t>(index)].get() : nullptr;
    const bool achievement = m_TabType == TabType::Achievement;
    auto* a = cell.getComponentInChildren<QuestAchievementObj>(true);
    auto* s = cell.getComponentInChildren<HeroPersonalStoryObj>(true);
    // Cells are reused across tabs, so one may still show the other tab's row; both rows are
    // switched at every fill.
    if (a) a->sceneObject().setActive(achievement);
    if (s) s->sceneObject().setActive(!achievement);
    if (achievement && a) a->SetData(Kit::Bound(*this, &PerformanceWnd::ClickAchievementObj), row);
    if (!achievement && s) s->SetData(Kit::Bound(*this, &PerformanceWnd::ClickHeroPersonalStoryObj), row);
}

bool PerformanceWnd::SendClaim(std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> message, bool all) {
    // A time-out lets go of a story's hold on the back key too: no answer will.
    Kit::RequestOptions options{.OnTimeout = Kit::Bound(*this, [](PerformanceWnd& w) { w.m_StoryLock.Release(); })};
    // The reply type named here has to match the request, as it is the answer m_Claim is told to
    // expect.
    return all ? m_Claim.Send<M2C_GetAllQuestReward>(std::move(message), std::move(options))
               : m_Claim.Send<M2C_GetQuestReward>(std::move(message), std::move(options));
}

void PerformanceWnd::ClickAchievementObj(QuestAchievementObj* obj) {
    if (!obj || !obj->QuestXml() || IsSendProtocol()) return;
    const QuestSetting& row = *obj->QuestXml();
    // With a record, its status decides, so an already claimed quest stops here. Without one, the
    // completion test decides instead.
    if (const auto& record = obj->NowQuest()) {
        if (!record->CheckStatus(QuestData::Status::COMPLETE) || record->NeedRefresh(GData::ServerTime())) return;
    } else if (!AchievementRules::PassesCompletionTest(row)) {
        return;
    }
    auto request = std::make_shared<C2M_GetQuestReward>();
    request->QuestId = row.Id;
    SendClaim(std::move(request), false);
}

void PerformanceWnd::ClickGetAllAchievementReward() {
    if (IsSendProtocol()) return;
    // Rows are tested afresh from the achievement table, not from AllQuestXmls, and against one
    // server time for the whole pass.
    const auto* rows = QuestSetting::QuestPlaceGroups().Find(QuestPlace::Achievement);
    if (!rows) return;
    const Velmo::DateTime now = GData::ServerTime();
    bool any = false, anyAtOnce = false;
    for (const Row& row : *rows) {
        if (!row || !row->IsOpen(now)) continue;
        if (row->PreQuest != 0 && !IsFinish(RecordOf(row->PreQuest))) continue;
        const auto record = RecordOf(row->Id);
        const bool collected = record ? record->CheckStatus(QuestData::Status::COMPLETE) && !record->NeedRefresh(now)
                                      : CollectedWithoutRecord(*row, now);
        if (!collected) continue;
        any = true;
        // One collectable row with GetAll at YES is enough to send. Two collectable rows both at
        // NO end in notice 3531, and no collectable row at all in notice 3530.
        anyAtOnce = anyAtOnce || row->GetAll == GameCore::Solution::YES;
    }
    if (!any) {
        AlertWnd::Create(3530, 0);
        return;
    }
    if (!anyAtOnce) {
        AlertWnd::Create(3531, 0);
        return;
    }
    auto request = std::make_shared<C2M_GetAllQuestReward>();
    request->TargetType = static_cast<uint8_t>(QuestPlace::Achievement);
    SendClaim(std::move(request), true);
}

void PerformanceWnd::ClickHeroPersonalStoryObj(HeroPersonalStoryObj* obj) {
    if (IsClickPersonalObj) return;
    // This stays set while the dialog plays, so a second tap can't open another story;
    // FinishPersonalQuest clears it. The early return below has to clear it itself, or no story
    // could be opened again.
    IsClickPersonalObj = true;
    const QuestSetting* row = obj ? obj->QuestXml() : nullptr;
    if (!row || row->BeforeDialog == 0 || IsSendProtocol()) {
        IsClickPersonalObj = false;
        return;
    }
    FinishQuest = row;
    DialogWndCreateArgs args;
    if (MainScreen* router = MainScreen::Instance()) args.Parent = &router->sceneObject();
    args.CanSkip = true;
    args.DialogId = row->BeforeDialog;
    args.SecondDialog = row->AfterDialog;
    args.RestoreOriginBgm = true;
    args.BackAction = Kit::Bound(*this, &PerformanceWnd::FinishPersonalQuest);
    // The arguments are captured by copy, because they are local and the mask may call the lambda
    // after this method has returned.
    MainScreen::IntoChangeMask([args] { MainScreen::OpenDialog(args); }, ChangeMask::MaskType::LOADING, true);
}

void PerformanceWnd::FinishPersonalQuest() {
    if (!FinishQuest) return;
    ListenOnce();
    // The hold comes before the send, so an answer can't release the lock first and leave it held
    // afterwards.
    m_StoryLock.Hold();
    auto request = std::make_shared<C2M_GetQuestReward>();
    request->QuestId = FinishQuest->Id;
    // Nothing went out, so neither an answer nor a time-out will come to release the lock.
    if (!SendClaim(std::move(request), false)) m_StoryLock.Release();
    // Cleared whether or not the claim was sent; while one is out, IsSendProtocol turns further
    // story clicks away.
    IsClickPersonalObj = false;
}
