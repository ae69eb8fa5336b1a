/*
 * Runs the guild raid page from opening to closing. SetData picks the raid period and starts
 * WaitLoadPic, which loads the boss figure and then calls SetCrusadeInfo to fill in the boss,
 * rewards, rank, time and damage reports; ShowFilled ends the fill by making the page visible.
 * NowOpenData and NowCrusade hold the chosen period and the guild's progress in it, and the click
 * handlers read them later. NowOpenData has to be set before the load routine runs, and NowCrusade
 * before the boss is chosen. CloseWnd releases what the loads recorded and destroys the page.
 */
#include "social/GuildCrusadeMainPage.h"

#include <algorithm>
#include <exception>

#include "app/GData.h"
#include "app/Stores/IGuildManager.h"
#include "battle/MaterialInfo.h"
#include "core/Loggers/Logger.h"
#include "core/System/TimeSpan.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroSD.h"
#include "ui/Kit/Caption.h"
#include "social/CrusadeRanking.h"
#include "social/GuildCrusadeBossDetail.h"
#include "social/GuildCrusadeReportObj.h"
#include "team/SallyWnd.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/GetItemObj.h"
#include "ui/UIHost.h"
#include "ui/Atlases/SpriteWords.h"

using namespace Velmo::Engine;
using GameCore::Guilds::CrusadeStageSetting;
using Velmo::TimeSpan;
using Velmo::Loggers::Logger;

// The same key registers the builder at the end of the file and is loaded by Create, so the two
// must stay equal.
const std::string GuildCrusadeMainPage::Path = WindowPath::InBundles("GUI/GuildWnd/GuildCrusadeMainPage");

namespace {

// Gives null when the store is missing or is not an IGuildManager, which is why the callers test
// the result before using it.
const IGuildManager* Guild() { return dynamic_cast<const IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

// The member's first record of the group and week.
const GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord*
RecordOf(const GameCore::Guilds::Protocols::Structure::GuildCharacterData& member, uint32_t group, int32_t week) {
    // The returned pointer is borrowed from the member's record list and is valid only while that
    // member keeps the record. Null entries are skipped.
    for (const auto& record : member.GuildCrusadeRecords)
        if (record && record->CrusadeGroup == group && record->Week == week) return record.get();
    return nullptr;
}

int32_t Parameter(GameCore::ParameterDefine id) {
    return GameCore::GameSettingContextExtensions::GetIntParameter(GData::Settings(), id, 0);
}

}  // namespace

Routine GuildCrusadeMainPage::Create(SceneObject& parent, std::function<void(GuildCrusadeMainPage&)> created) {
    // The opener's mask is handed over once, at the open; a later fill raises its own.
    Routine load = WindowLoader::Load<GuildCrusadeMainPage>(
        Path, &parent, [](GuildCrusadeMainPage& page) { page.m_Mask.Adopt(); }, std::move(created));
    co_await std::move(load);
}

void GuildCrusadeMainPage::SetData() {
    // The page becomes active but fully transparent, so its routine can run while half-written
    // values stay out of sight. ShowFilled sets the alpha back to 1.
    if (MainCanvasGroup) MainCanvasGroup->setAlpha(0.0f);
    sceneObject().setActive(true);
    m_Escape.Push(Kit::Bound(*this, &GuildCrusadeMainPage::CloseWnd));
    for (const auto& cell : GetItems)
        if (cell) cell->LongPressAction = Kit::Bound(*this, &GuildCrusadeMainPage::LongPressItem);

    const IGuildManager* guild = Guild();
    NowOpenData = guild ? guild->NowOpenCrusade() : nullptr;
    // Taken before the fallback below can fill NowOpenData. After that a non-null period may be
    // one that is not open, so the challenge button, time part and material display depend on this
    // flag instead.
    const bool open = NowOpenData != nullptr;
    Show(ChallengeBtn, open);
    Show(RamainTimePart, open);
    if (m_MaterialInfo) m_MaterialInfo->sceneObject().setActive(open);
    // With no open period the page shows the known one that ends last. End times of day 10, 30 and
    // 20 select the second, and on a tie the earlier entry stays.
    if (!open && guild)
        for (const auto& period : guild->GuildCrusadeOpenDatas())
            if (period && (!NowOpenData || period->EndTime > NowOpenData->EndTime)) NowOpenData = period;
    if (!NowOpenData) {
        // Nothing to show; the page must not stay an invisible layer that holds the back key.
        Logger::Instance().Warning("GuildCrusadeMainPage: no raid period is known.");
        // Progress from a previous fill is dropped first, because SetBossAndReward reads
        // NowCrusade.
        NowCrusade = nullptr;
        SetBossAndReward(0);
        Show(Treasure, false);
        Show(ReportArea, false);
        Show(ChallengeBtn, false);
        SetText(NowWeek, "-");
        SetText(NowRank, "-");
        ShowFilled();
        return;
    }
    // The mask stays up across the asset load and comes down in ShowFilled, or in CloseWnd if the
    // page is closed before that.
    m_Mask.Raise(nullptr);
    // A refill stops the page's running load first, so that two routines do not write the same
    // widgets in turn.
    if (m_LoadRoutine.isRunning()) stopRoutine(m_LoadRoutine);
    if (sceneObject().activeInHierarchy())
        m_LoadRoutine = startRoutine(WaitLoadPic());
    else if (UIHost* host = UIHost::Current())
        // Filled while the host still hides the window; the routine checks the page is there.
        host->StartCoroutine(WaitLoadPic());
}

// Loads the boss figure, then hands over to SetCrusadeInfo even when the figure or its table rows
// are missing; otherwise the page would stay transparent under its mask. The exception is a page
// destroyed during the wait, where the routine just ends. NowOpenData must be set before it
// starts.
Routine GuildCrusadeMainPage::WaitLoadPic() {
    const uint32_t group = NowOpenData->CrusadeGroupId;
    // Week 1 stands when the guild has no progress entry for this group. The week is read from the
    // guild data here because NowCrusade is refreshed only later, in SetCrusadeInfo.
    int32_t week = 1;
    if (const IGuildManager* guild = Guild(); guild && guild->Data())
        for (const auto& data : guild->Data()->GuildCrusadeDatas)
            if (data && data->CrusadeGroup == group) {
                week = data->Week;
                break;
            }
    const auto row = CrusadeStageSetting::GetCrusadeStage(group, week);
    const auto& settings = GData::Settings();
    // Each lookup depends on the one before, from stage row to stage to monster, so one missing
    // table or row leaves boss null and a single test covers the whole chain.
    const auto* stage = row && settings.Stage ? settings.Stage->Find(row->StageId) : nullptr;
    const auto* boss = stage && settings.Monster ? settings.Monster->Find(stage->GetCrusadeBoss()) : nullptr;
    if (boss && BossSD) {
        const uint32_t sub = boss->SubGroupId;
        bool unloadable = false;
        // Sprites are cached by sub group, so refilling the page with the same boss does not ask
        // the loader again.
        if (!LoadHeroSDs.contains(sub)) {
            const std::string path = HeroExtensions::GetSDPath(sub);
            // Recorded before the wait, so that closing the page in mid-load still releases the
            // path. Each path is listed once and so is released once.
            if (std::find(LoadPaths.begin(), LoadPaths.end(), path) == LoadPaths.end()) LoadPaths.push_back(path);
            std::shared_ptr<AssetLoader::LoadAssetOperation<Sprite>> operation;
            try {
                operation = HeroSD::Loader(path);
            } catch (const std::exception& e) {
                // A failed load costs only the figure: the operation stays null and the rest of
                // the page is still filled.
                Logger::Instance().Warning("GuildCrusadeMainPage: cannot load {0}: {1}", path, e.what());
                unloadable = true;
            }
            // The page can be closed during the wait. This ref is a local of the routine and is
            // tested before any member is touched again.
            const Ref<GuildCrusadeMainPage> self(this);
            if (operation) co_await operation;
            if (!self) co_return;
            // An empty list is stored after a failed load too, so the lookup below finds an entry
            // for this sub group either way.
            LoadHeroSDs[sub] = operation ? operation->GetAllAssets() : std::vector<std::shared_ptr<Sprite>>{};
        }
        BossSD->SetSprites(LoadHeroSDs[sub]);
        // The figure's own load would fail the same way.
        if (!BossSD->IsLoad() && !unloadable) {
            BossSD->sceneObject().setActive(true);
            BossSD->LoadSprite(sub);
        }
        BossSD->SetSprite("wa", 0, -1, 8.0f);
        // The row's coordinates are added to the offsets shared by all bosses, so a row with 0, 0
        // puts the figure exactly at BossSDOffsetX, BossSDOffsetY.
        BossSD->transform().setLocalPosition({row->BossSD_X + BossSDOffsetX, row->BossSD_Y + BossSDOffsetY, 0.0f});
    } else {
        Logger::Instance().Warning("GuildCrusadeMainPage: group {0} week {1} lacks its stage row, stage or boss.",
                                   group, week);
    }
    SetCrusadeInfo();
}

// Writes everything that depends on the guild's progress. The order matters: NowCrusade is renewed
// before SetBossAndReward derives the remaining health from it, and ShowFilled comes last so that
// the page appears complete.
void GuildCrusadeMainPage::SetCrusadeInfo() {
    const uint32_t group = NowOpenData->CrusadeGroupId;
    const IGuildManager* guild = Guild();
    const auto self = guild ? guild->Self() : nullptr;
    // SetData switched the material display off if no period is open, and it is then left
    // unfilled. activeSelf is tested, not the state in the hierarchy, because this may run while
    // the host still hides the window.
    if (m_MaterialInfo && m_MaterialInfo->sceneObject().activeSelf()) m_MaterialInfo->Initialize(group, self.get());

    // Cleared before the search, so a group without an entry does not keep the progress of an
    // earlier fill.
    NowCrusade = nullptr;
    if (guild && guild->Data())
        for (const auto& data : guild->Data()->GuildCrusadeDatas)
            if (data && data->CrusadeGroup == group) {
                NowCrusade = data;
                break;
            }
    const int32_t week = CurrentWeek();
    SetText(NowWeek, ItemKit::Format(NowWeekTextId, week));
    Show(Treasure, false);
    // The treasure appears if any week before the current one has no record or a record with
    // GetFlag 0. In week 3 that means weeks 1 and 2; in week 1 there is nothing to check. A member
    // who joined at or after the period's end does not get it.
    if (NowCrusade && week > 1 && self && self->JoinGuildUpdateTime < NowOpenData->EndTime)
        for (int32_t w = 1; w < week; ++w) {
            const auto* record = RecordOf(*self, group, w);
            if (!record || record->GetFlag == 0) {
                Show(Treasure, true);
                break;
            }
        }
    // The button is only ever hidden here. Whether it was shown at all was decided in SetData by
    // the open period.
    if (!SetBossAndReward(group)) Show(ChallengeBtn, false);

    const std::vector<std::shared_ptr<Member>> members =
        guild ? guild->GetGuildMembers(true) : std::vector<std::shared_ptr<Member>>{};
    const auto ranks = WeekRanks(members, group, week);
    const auto own = self ? ranks.find(self->Id) : ranks.end();
    // A player without a record, or with zero damage, is absent from the map and gets the
    // not-ranked text.
    SetText(NowRank, own != ranks.end() ? std::to_string(own->second) : UIHost::GetString(NotRankedTextId));
    SetText(RemainingTime, RemainingTimeText(GData::ServerTime(), NowOpenData->EndTime));
    SetReportPart(group);
    ShowFilled();
}

// Fills the boss and reward widgets for the group and returns whether a boss was found. It needs
// NowCrusade to be up to date, and null there means no progress: the week-1 row at full health.
bool GuildCrusadeMainPage::SetBossAndReward(uint32_t group) {
    const auto& groups = CrusadeStageSetting::CrusadeStageGroups();
    const auto found = groups.find(group);
    std::shared_ptr<const CrusadeStageSetting> row;
    if (found != groups.end()) {
        const int32_t week = CurrentWeek();
        // The table's own order is not relied on: a copy without null rows is sorted by week, so
        // that back() is the last week that has a row.
        std::vector<std::shared_ptr<CrusadeStageSetting>> sorted;
        for (const auto& r : found->second)
            if (r) sorted.push_back(r);
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Week < b->Week; });
        if (!NowCrusade) {
            for (const auto& r : found->second)
                if (r && r->Week == 1) {
                    row = r;
                    break;
                }
        } else if (!sorted.empty() && week < sorted.back()->Week) {
            // Before the last week only an exact match counts. With rows for weeks 1, 2 and 4,
            // week 3 finds none and the page shows dashes.
            for (const auto& r : sorted)
                if (r->Week == week) {
                    row = r;
                    break;
                }
        } else if (!sorted.empty()) {
            // From the last week on its row repeats: with rows for weeks 1 to 5, week 7 uses the
            // row of week 5.
            row = sorted.back();
        }
    }
    const auto& settings = GData::Settings();
    const auto* stage = row && settings.Stage ? settings.Stage->Find(row->StageId) : nullptr;
    const auto* boss = stage && settings.Monster ? settings.Monster->Find(stage->GetCrusadeBoss()) : nullptr;
    // A non-null boss implies a non-null row, so testing boss is enough before reading the row's
    // reward id.
    const auto* reward = boss && settings.SpecialItem ? settings.SpecialItem->Find(row->WeekFinishRewardId) : nullptr;
    // This runs before the boss check, so that without a boss or reward every cell is switched off
    // instead of keeping the items of an earlier fill.
    for (size_t i = 0; i < GetItems.size(); ++i) {
        if (!GetItems[i]) continue;
        // A short row shows what it has.
        const bool has = reward && i < reward->ItemXids.size() && i < reward->ItemProbs.size() &&
                         reward->ItemXids[i] != 0 && reward->ItemProbs[i] != 0;
        GetItems[i]->sceneObject().setActive(has);
        if (has) GetItems[i]->SetData(reward->ItemXids[i], static_cast<uint32_t>(reward->ItemProbs[i]));
    }
    if (!boss) {
        Logger::Instance().Warning("GuildCrusadeMainPage: group {0} lacks the week's stage row, stage or boss.", group);
        SetText(BossName, "-");
        SetText(BossHP, "-");
        SetText(BossLevel, "-");
        if (BossHPBar) BossHPBar->setFillAmount(0.0f);
        return false;
    }
    if (BossBackground)
        BossBackground->sprite = BossPicAtlas ? BossPicAtlas->getSprite(std::to_string(stage->BackgroundId)) : nullptr;
    SetText(BossName, Velmo::StrOrEmpty(boss->Name));
    HeroExtensions::SetElement(boss->Element, Element.get(), ElementAtlas, "{0}");
    const int64_t remaining = NowCrusade ? boss->HP - NowCrusade->TotalHurt : boss->HP;
    // The text ids and the fill calculation are the popup's own, so page and popup present the
    // same health alike.
    SetText(BossHP, ItemKit::Format(GuildCrusadeBossDetail::BossHPTextId, remaining, boss->HP));
    if (BossHPBar) BossHPBar->setFillAmount(GuildCrusadeBossDetail::HPFill(remaining, boss->HP));
    SetText(BossLevel, ItemKit::Format(GuildCrusadeBossDetail::BossLevelTextId, boss->Level));
    // A missing reward row only empties the cells. The boss can still be fought, so the result
    // stays true.
    if (!reward) Logger::Instance().Warning("GuildCrusadeMainPage: no week reward row {0}.", row->WeekFinishRewardId);
    return true;
}

// Maps account ids to ranks by damage for one group and week. Damages of 50, 0 and 90 become the
// ordered list 90, 50, and the member with 0 gets no entry. SetCrusadeInfo looks the player up by
// member Id, so that must equal the record's AccountId.
std::map<Velmo::Guid, int32_t> GuildCrusadeMainPage::WeekRanks(const std::vector<std::shared_ptr<Member>>& members,
                                                               uint32_t group, int32_t week) {
    std::vector<const GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord*> hurt;
    for (const auto& member : members) {
        const auto* record = member ? RecordOf(*member, group, week) : nullptr;
        if (record && record->Hurt != 0) hurt.push_back(record);
    }
    // Highest damage first; members with equal damage keep their order from the member list.
    std::stable_sort(hurt.begin(), hurt.end(), [](const auto* a, const auto* b) { return a->Hurt > b->Hurt; });
    std::vector<int64_t> ordered;
    ordered.reserve(hurt.size());
    for (const auto* record : hurt) ordered.push_back(record->Hurt);
    const std::vector<int32_t> competition = CrusadeRanking::CompetitionRanks(ordered);
    std::map<Velmo::Guid, int32_t> ranks;
    // The ranks were computed from a list in the same order as hurt, so index p means the same
    // record in both.
    for (size_t p = 0; p < hurt.size(); ++p) ranks[hurt[p]->AccountId] = competition[p];
    return ranks;
}

// Shows only the largest whole unit left and drops the rest: 1 day 23 hours reads as 1 day, 90
// minutes as 1 hour, and 59 seconds as 0 minutes. An end equal to now already counts as ended.
std::string GuildCrusadeMainPage::RemainingTimeText(Velmo::DateTime now, Velmo::DateTime end) {
    if (now >= end) return UIHost::GetString(EndedTextId);
    const int64_t left = (end - now).Ticks();
    if (left >= TimeSpan::TicksPerDay) return ItemKit::Format(DaysLeftTextId, left / TimeSpan::TicksPerDay);
    if (left >= TimeSpan::TicksPerHour) return ItemKit::Format(HoursLeftTextId, left / TimeSpan::TicksPerHour);
    return ItemKit::Format(MinutesLeftTextId, left / TimeSpan::TicksPerMinute);
}

// Gives the height to which the report list slides when expanded, by the number of entries it
// holds. Two entries stop at -160, while four or more, and also zero, take the default of -35.
float GuildCrusadeMainPage::ExpandedReportY(size_t entries) {
    switch (entries) {
    case 1: return -260.0f;
    case 2: return -160.0f;
    case 3: return -60.0f;
    default: return -35.0f;
    }
}

// Rebuilds the damage reports of the current week, starting from the collapsed state so that
// position, arrow and IsExpandReport agree after a refill.
void GuildCrusadeMainPage::SetReportPart(uint32_t group) {
    if (ReportPart) ReportPart->transform().setLocalPosition({0.0f, ReportCollapsedY, 0.0f});
    if (ReportArrow) ReportArrow->sprite = UpArrow;
    IsExpandReport = false;
    // The old entries are destroyed before the list is cleared, since the list is how this page
    // finds them again.
    for (const auto& entry : GuildCrusadeReportObjs)
        if (entry) destroy(&entry->sceneObject());
    GuildCrusadeReportObjs.clear();

    const IGuildManager* guild = Guild();
    using Pair = std::pair<const Member*, const GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord*>;
    // The pairs hold raw pointers into the members fetched below. That local vector keeps the
    // members alive until the entries are filled.
    std::vector<Pair> kept;
    const auto members = guild ? guild->GetGuildMembers(true) : std::vector<std::shared_ptr<Member>>{};
    for (const auto& member : members) {
        const auto* record = member ? RecordOf(*member, group, CurrentWeek()) : nullptr;
        // Leaves out records whose last hit did no damage or whose update time was never set.
        if (record && record->LastHurt > 0 && record->UpdateTime != Velmo::DateTime::MinValue())
            kept.emplace_back(member.get(), record);
    }
    // The newest report comes first, so the cap of MaxReports below cuts off the oldest ones.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Pair& a, const Pair& b) { return a.second->UpdateTime > b.second->UpdateTime; });
    if (kept.empty()) {
        Show(ReportArea, false);
        return;
    }
    Show(ReportArea, true);
    // A single report has nothing to unfold, so the arrow needs at least two.
    if (ReportArrow) ReportArrow->sceneObject().setActive(kept.size() >= 2);
    if (!ReportObjTemplate || !ReportPart) return;
    for (size_t i = 0; i < kept.size() && i < MaxReports; ++i) {
        auto& entry = sceneObject().scene()->instantiate(*ReportObjTemplate, ReportPart.get());
        entry.sceneObject().setActive(true);
        entry.SetData(Velmo::StrOrEmpty(kept[i].first->Name), *kept[i].second);
        // The length of this list later decides how far ClickReportArrow slides the part.
        GuildCrusadeReportObjs.emplace_back(&entry);
    }
}

// Ends a fill on both paths of SetData, with and without a period, by undoing its transparency and
// lowering the mask, including the one adopted from the opener.
void GuildCrusadeMainPage::ShowFilled() {
    if (MainCanvasGroup) MainCanvasGroup->setAlpha(1.0f);
    m_Mask.Lower();
}

// Toggles the report list. Taps during a move are ignored, so that IsExpandReport cannot change
// while the list is still sliding.
void GuildCrusadeMainPage::ClickReportArrow() {
    if (IsReportMove) return;
    IsExpandReport = !IsExpandReport;
    startRoutine(WaitReportOpen());
    if (ReportPartTweenP) {
        ReportPartTweenP->from = {0.0f, ReportCollapsedY, 0.0f};
        // The end points are the same for opening and closing; the flag given to ResetToPlay tells
        // the two apart. The target is worked out on each tap because a refill can change the
        // number of entries.
        ReportPartTweenP->to = {0.0f, ExpandedReportY(GuildCrusadeReportObjs.size()), 0.0f};
        ReportPartTweenP->duration = ReportMoveSecs;
        ReportPartTweenP->ResetToPlay(IsExpandReport);
    }
    if (ReportArrow) ReportArrow->sprite = IsExpandReport ? DownArrow : UpArrow;
}

// Holds the move flag for as long as the tween lasts. Both use ReportMoveSecs and must keep doing
// so, or taps would be accepted too early or refused too long.
Routine GuildCrusadeMainPage::WaitReportOpen() {
    IsReportMove = true;
    co_await WaitForSeconds{ReportMoveSecs};
    IsReportMove = false;
}

// Checks the player's material and the week's stage, then opens the sortie window. Each failed
// material or stage check shows its own message and stops there.
void GuildCrusadeMainPage::ClickChallenge() {
    const int32_t need = Parameter(GameCore::ParameterDefine::Join_Crusade_Need_Material);
    const IGuildManager* guild = Guild();
    const auto self = guild ? guild->Self() : nullptr;
    if (!self || !NowOpenData) return;
    // The stored counts hold only until the refresh time. From that moment both are taken as 0,
    // whatever the member data still says.
    const bool fresh = GData::ServerTime() < self->CrusadeMaterialRefreshTime;
    const int32_t held = fresh ? self->CrusadeMaterial : 0;
    const int32_t today = fresh ? self->CrusadeDailyMaterial : 0;
    const int32_t limit = Parameter(GameCore::ParameterDefine::Crusade_Daily_Material_Limit);
    // The daily limit matters only to a player who is short. Needing 3 and holding 1, with 10 of
    // 10 gained today, gives the limit message; with 4 of 10 it gives the shortage message.
    // Holding 3 passes in both cases.
    if (held < need && today >= limit) {
        AlertWnd::Create(DailyLimitReachedTextId, 0);
        return;
    }
    if (held < need) {
        AlertWnd::Create(MaterialShortTextId, 0);
        return;
    }
    const int32_t week = CurrentWeek();
    if (!CrusadeStageSetting::GetCrusadeStage(NowOpenData->CrusadeGroupId, week)) {
        AlertWnd::Create(NoWeekStageTextId, 0);
        return;
    }
    // A second tap while the window is opening or open makes no second one.
    if (m_SallyWnd || !GData::WorldParent) return;
    // The load callback captures this shared pointer by value, so the info outlives this method
    // and is there when the window arrives.
    auto info = std::make_shared<SallyInfo>(SallyInfo::BattleKind::GUILD_CRUSADE, NowOpenData->CrusadeGroupId, week,
                                            Kit::Bound(*this, &GuildCrusadeMainPage::BackCrusadeAction), 0);
    auto created = Kit::Bound(*this, [](GuildCrusadeMainPage& page, SallyWnd& wnd) { page.m_SallyWnd = &wnd; });
    // Not on the page: the host hides the guild window, page included, while the sortie is open.
    UIHost* host = UIHost::Current();
    if (!host) return;
    host->StartCoroutine(WindowLoader::Load<SallyWnd>(
        SallyWnd::Path, GData::WorldParent.get(), [info](SallyWnd& w) { w.Info = info; }, created));
    if (OpenSallyAction) OpenSallyAction(false);
}

// Handed to the sortie through SallyInfo as its way back. It passes true where ClickChallenge
// passed false.
void GuildCrusadeMainPage::BackCrusadeAction() {
    if (OpenSallyAction) OpenSallyAction(true);
}

void GuildCrusadeMainPage::ClickShopWnd() {
    if (OpenCrusadeShopAction) OpenCrusadeShopAction();
}

// The pictures are reset at each opening, so the help starts on the first one.
void GuildCrusadeMainPage::OpenHelpPart() {
    Show(HelpPart, true);
    Show(Help1Pic, true);
    Show(Help2Pic, false);
}

void GuildCrusadeMainPage::CloseHelpPart() { Show(HelpPart, false); }

// Every tap makes a fresh popup from the template, and the popup destroys itself on closing.
// NowCrusade may be null here, in which case SetData shows the boss at full health.
void GuildCrusadeMainPage::OpenBossDetail() {
    if (!BossDetailTemplate || !NowOpenData) return;
    auto& detail = sceneObject().scene()->instantiate(*BossDetailTemplate, &sceneObject());
    detail.sceneObject().setActive(true);
    detail.SetData(NowCrusade, NowOpenData->CrusadeGroupId);
}

// This and the next three handlers only pass the page to a callback set from outside; with none
// set, the tap does nothing.
void GuildCrusadeMainPage::OpenRankRewardCheck() {
    if (OpenRankRewardCheckAction) OpenRankRewardCheckAction(*this);
}

void GuildCrusadeMainPage::OpenCrusadgeInfo() {
    if (OpenCrusadgeInfoAction) OpenCrusadgeInfoAction(*this);
}

void GuildCrusadeMainPage::ClickRankArrow() {
    if (ClickRankArrowAction) ClickRankArrowAction(*this);
}

void GuildCrusadeMainPage::ClickTreasure() {
    if (ClickTreasureAction) ClickTreasureAction(*this);
}

void GuildCrusadeMainPage::LongPressItem(const GameCore::ItemSystem::ItemSetting* item) { ItemInfoPopup::Open(item); }

// Closing can interrupt a fill, so the mask is lowered here as well. The back-key entry is removed
// before the object it is bound to is destroyed, and a load still waiting finds its ref empty and
// stops.
void GuildCrusadeMainPage::CloseWnd() {
    m_Mask.Lower();
    for (const std::string& path : LoadPaths) UIHost::ReleaseAsset(path);
    LoadPaths.clear();
    m_Escape.Remove();
    destroy(&sceneObject());
}

void GuildCrusadeMainPage::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    // The report entries and the sortie window come into being at run time; the refs after them
    // are bound by the builder.
    for (auto& entry : GuildCrusadeReportObjs) v(entry);
    v(m_SallyWnd);
    v(NowWeek);
    v(BossName);
    v(BossHP);
    v(BossLevel);
    v(NowRank);
    v(RemainingTime);
    v(Element);
    v(BossBackground);
    v(BossHPBar);
    v(Treasure);
    v(HelpPart);
    v(Help1Pic);
    v(Help2Pic);
    v(ChallengeBtn);
    v(RamainTimePart);
    v(ReportArea);
    for (auto& cell : GetItems) v(cell);
    v(ReportPart);
    v(ReportPartTweenP);
    v(ReportArrow);
    v(m_MaterialInfo);
    v(BossSD);
    v(MainCanvasGroup);
    v(ReportObjTemplate);
    v(BossDetailTemplate);
}

// Creates the widget tree and binds it to the page's fields. It fills in no raid data and leaves
// the root inactive; SetData activates it.
void BuildGuildCrusadeMainPage(SceneObject& root) {
    using W = GuildCrusadeMainPage;
    WindowBuilder<W> b(root);
    W& page = b.window();
    b.bind(&W::MainCanvasGroup, root.addComponent<CanvasGroup>());
    b.bindTemplate("Templates/ReportObj", BuildGuildCrusadeReportObj, &W::ReportObjTemplate);
    b.bindTemplate("Templates/BossDetail", BuildGuildCrusadeBossDetail, &W::BossDetailTemplate);
    // The templates stay hidden as a group, which is why the copies made from them are activated
    // one by one after instantiation.
    b.part("Templates").setActive(false);
    b.image("Boss/BossBackground", &W::BossBackground);
    HeroSD& figure = b.add<HeroSD>("Boss/BossSD", &W::BossSD);
    // The figure draws into an Image that has to be added and assigned by hand, on the same object
    // that SetCrusadeInfo's caller moves into place.
    figure.m_HeroSDPic = &figure.sceneObject().addComponent<Image>();
    b.image("Boss/BossBtn", nullptr, "guild_crusade_boss_frame");
    b.button("Boss/BossBtn", &W::OpenBossDetail);
    b.label("Boss/BossName", &W::BossName);
    b.label("Boss/BossHP", &W::BossHP);
    b.label("Boss/BossLevel", &W::BossLevel);
    b.image("Boss/Element", &W::Element);
    b.image("Boss/BossHPBar", &W::BossHPBar);
    b.label("Info/NowWeek", &W::NowWeek);
    b.label("Info/NowRank", &W::NowRank);
    b.image("Info/RankArrow", nullptr, "common_arrow_right");
    b.button("Info/RankArrow", &W::ClickRankArrow);
    b.object("Info/RamainTimePart", &W::RamainTimePart);
    b.label("Info/RamainTimePart/RemainingTime", &W::RemainingTime);
    // Cells are appended in index order, because SetBossAndReward matches cell i with entry i of
    // the reward's item lists.
    for (size_t i = 0; i < W::RewardCells; ++i) {
        SceneObject& cell = b.object("Reward/GetItems/Item" + std::to_string(i));
        BuildGetItemObj(cell);
        b.append(&W::GetItems, *cell.getComponent<GetItemObj>());
    }
    b.image("Reward/Treasure", nullptr, "guild_crusade_treasure");
    b.button("Reward/Treasure", &W::ClickTreasure);
    // The path is bound once more as an object so that the whole treasure can be switched on and
    // off. It stays hidden until SetCrusadeInfo finds an earlier week that qualifies.
    b.object("Reward/Treasure", &W::Treasure).setActive(false);
    b.bind(&W::m_MaterialInfo, BuildMaterialInfo(b.object("Material"), true));
    b.object("ReportArea", &W::ReportArea).setActive(false);
    b.object("ReportArea/ReportPart", &W::ReportPart);
    // Disabled at first, so the list does not slide before the arrow is tapped.
    b.add<Velmo::UI::TweenPosition>("ReportArea/ReportPart", &W::ReportPartTweenP).setEnabled(false);
    b.image("ReportArea/ReportArrow", &W::ReportArrow);
    b.button("ReportArea/ReportArrow", &W::ClickReportArrow);
    Kit::CaptionButton(b, "Buttons/ChallengeBtn", &W::ClickChallenge, W::ChallengeText, "btn_orange_n");
    b.object("Buttons/ChallengeBtn", &W::ChallengeBtn);
    Kit::CaptionButton(b, "Buttons/ShopBtn", &W::ClickShopWnd, W::ShopText, "btn_orange_n");
    b.image("Buttons/HelpBtn", nullptr, "common_btn_help");
    b.button("Buttons/HelpBtn", &W::OpenHelpPart);
    Kit::CaptionButton(b, "Buttons/RankRewardBtn", &W::OpenRankRewardCheck, W::RankRewardText, "btn_orange_n");
    Kit::CaptionButton(b, "Buttons/RecordBtn", &W::OpenCrusadgeInfo, W::RecordText, "btn_orange_n");
    b.object("HelpPart", &W::HelpPart).setActive(false);
    b.image("HelpPart/Help1Pic", nullptr, "guild_crusade_help_1");
    b.object("HelpPart/Help1Pic", &W::Help1Pic);
    b.image("HelpPart/Help2Pic", nullptr, "guild_crusade_help_2");
    b.object("HelpPart/Help2Pic", &W::Help2Pic).setActive(false);
    b.image("HelpPart/CloseBtn", nullptr, "common_btn_close");
    b.button("HelpPart/CloseBtn", &W::CloseHelpPart);
    page.UpArrow = std::make_shared<Sprite>("UpArrow");
    page.DownArrow = std::make_shared<Sprite>("DownArrow");
    page.ElementAtlas = Atlases::Elements("ElementAtlas");
    // The boss's backdrop is named by its stage's background.
    page.BossPicAtlas = Atlases::StageBackgrounds("BossPicAtlas");
    root.setActive(false);
}

namespace {
// Registers the builder during static initialisation. It must stay below the definition of Path:
// within one source file such objects are initialised in order, and Path would otherwise still be
// empty here.
const AssetRegistration g_Registration(GuildCrusadeMainPage::Path, BuildGuildCrusadeMainPage);
}  // namespace
