/*
 * Fills and opens the two raid history windows from the guild store. HookRaidPage installs the
 * page's entry actions; from there a static Open checks that there is something to show, reuses
 * the window or copies it from its prefab, switches it on and calls SetData, which rebuilds the
 * lines from a template. A chosen record line travels back through ClickObj, ClickRecordObj and
 * OpenHurtRecordAction to the report's Open. The report hides the record window, and its
 * CloseAction shows it again. The Build functions at the end bind the prefabs' children to the
 * fields SetData fills.
 */
#include "social/CrusadeRecordWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Stores/IGuildManager.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "social/CrusadeRanking.h"
#include "social/CrusadeStageSettingExtensions.h"
#include "social/GuildCrusadeMainPage.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using GameCore::Guilds::CrusadeStageSetting;
using GameCore::Guilds::Protocols::Structure::GuildCharacterData;
using GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData;
using GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord;
using GameCore::Guilds::Protocols::Structure::GuildCrusadeRecord;

const std::string GuildCrusadeRecordWnd::Path = WindowPath::InBundles("GUI/GuildWnd/GuildCrusadeRecordWnd");
const std::string GuildCrusadeWeekHurtReport::Path = WindowPath::InBundles("GUI/GuildWnd/GuildCrusadeWeekHurtReport");

namespace {

// Null when the slot is empty or holds a store of another type, so callers test the result before
// reading the guild.
const IGuildManager* Store() { return dynamic_cast<const IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

// The week is passed on as a present value, so the lookup's no-week default is not used here. Null
// means the group or a week below its last has no usable boss row.
const GameCore::HeroSystem::MonsterSetting* BossOf(uint32_t group, int32_t week) {
    return CrusadeStageSettingExtensions::FindLastBoss(CrusadeStageSetting::CrusadeStageGroups(), group, week);
}

// A missing label is skipped, so the rest of the window still fills.
void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

// The member's first record of the group and week.
const GuildCrusadePersonalRecord* WeekRecord(const GuildCharacterData& member, uint32_t group, int32_t week) {
    for (const auto& record : member.GuildCrusadeRecords)
        if (record && record->CrusadeGroup == group && record->Week == week) return record.get();
    return nullptr;
}

template <class W>
W* Copy(const std::string& path, SceneObject& parent) {
    // The source points into the prefab, so the prefab stays in scope until the copy is made. Null
    // when the asset is missing or its prefab lacks the component.
    auto prefab = AssetCatalogue::instance().load<Prefab>(path);
    const W* source = prefab ? prefab->component<W>() : nullptr;
    return source ? &ComponentExtension::Duplicate(*source, &parent, false) : nullptr;
}

}  // namespace

// ---- the record window ----------------------------------------------------------------------------

void GuildCrusadeRecordObj::SetData(std::shared_ptr<const GuildCrusadeRecord> record) {
    if (!record) return;
    // Kept before the boss lookup, so ClickObj still has a week to report when the boss is missing
    // and the texts are not filled.
    CrusadeRecord = std::move(record);
    const auto* boss = BossOf(CrusadeRecord->CrusadeGroup, CrusadeRecord->Week);
    if (!boss) return;
    SetText(Week, ItemKit::Format(WeekTextId, CrusadeRecord->Week));
    SetText(FinishTime, Velmo::Text::Format("{0:yyyy/MM/dd HH:mm:ss}", CrusadeRecord->FinishTime.ToLocalTime()));
    SetText(BossName, Velmo::StrOrEmpty(boss->Name));
    // The sprite is looked up by the boss's SubGroupId as decimal text: 12 asks for "12". Without
    // an atlas the picture is cleared.
    if (BossPic) BossPic->sprite = BossAtlas ? BossAtlas->getSprite(std::to_string(boss->SubGroupId)) : nullptr;
}

void GuildCrusadeRecordObj::ClickObj() {
    if (CrusadeRecord && ClickAction) ClickAction(CrusadeRecord->Week);
}

void GuildCrusadeRecordObj::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(BossPic);
    v(BossName);
    v(FinishTime);
    v(Week);
}

GuildCrusadeRecordWnd* GuildCrusadeRecordWnd::Open(SceneObject& page, Ref<GuildCrusadeRecordWnd>& reuse,
                                                   const GuildCrusadeOpenData& open, int32_t week,
                                                   std::function<void(int32_t)> openHurtRecordAction) {
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    // The same filter as in SetData, run before the prefab is loaded, so a guild with no record of
    // the group gets the alert and no window is created.
    const bool any = guild && std::any_of(guild->GuildCrusadeRecords.begin(), guild->GuildCrusadeRecords.end(),
                                          [&](const auto& r) { return r && r->CrusadeGroup == open.CrusadeGroupId; });
    if (!any) {
        AlertWnd::Create(NoRecordTextId, 0);
        return nullptr;
    }
    if (!reuse) reuse = Copy<GuildCrusadeRecordWnd>(Path, page);
    GuildCrusadeRecordWnd* wnd = reuse.get();
    if (!wnd) return nullptr;
    // Replaced on a reused window too, so a click runs the action of the latest Open.
    wnd->OpenHurtRecordAction = std::move(openHurtRecordAction);
    // The builder leaves the window inactive, and the report may have hidden a reused one, so it
    // is switched on each time.
    wnd->sceneObject().setActive(true);
    wnd->SetData(open, week);
    return wnd;
}

void GuildCrusadeRecordWnd::SetData(const GuildCrusadeOpenData& open, int32_t week) {
    // The back key closes the window even when it has no line to show.
    m_Escape.Push(Kit::Bound(*this, &GuildCrusadeRecordWnd::CloseWnd));
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    if (!guild) return;
    std::vector<std::shared_ptr<GuildCrusadeRecord>> lines;
    for (const auto& record : guild->GuildCrusadeRecords)
        if (record && record->CrusadeGroup == open.CrusadeGroupId) lines.push_back(record);
    if (lines.empty()) return;
    SetText(Week, ItemKit::Format(WeekTextId, week));
    // Lines are rebuilt, not updated, so a reused window does not repeat its old ones. A reference
    // whose line is already gone is skipped.
    for (auto& line : GuildCrusadeRecordObjs)
        if (line) destroy(&line->sceneObject());
    GuildCrusadeRecordObjs.clear();
    // Tested after the clear, so without a template the list is empty rather than full of
    // references to destroyed lines.
    if (!RecordObjTemplate || !RecordObjPart) return;
    for (const auto& record : lines) {
        GuildCrusadeRecordObj& line = ComponentExtension::Duplicate(*RecordObjTemplate, RecordObjPart.get(), false);
        line.sceneObject().setActive(true);
        // Set here rather than in SetData, which can return early; the line then still answers a
        // click.
        line.ClickAction = Kit::Bound(*this, &GuildCrusadeRecordWnd::ClickRecordObj);
        line.SetData(record);
        GuildCrusadeRecordObjs.emplace_back(&line);
    }
}

namespace {

// The page's report of a week; the record window and the report it made are reused while they live.
void OpenPageReport(GuildCrusadeMainPage& page, int32_t week) {
    if (!page.NowOpenData) return;
    // Both windows are looked up under the page at every call, so no reference is stored between
    // calls. A report created by Open lands in this local reference, and the next call finds it by
    // searching again.
    Ref<GuildCrusadeWeekHurtReport> report(page.sceneObject().getComponentInChildren<GuildCrusadeWeekHurtReport>(true));
    Ref<GuildCrusadeRecordWnd> records(page.sceneObject().getComponentInChildren<GuildCrusadeRecordWnd>(true));
    GuildCrusadeWeekHurtReport::Open(page.sceneObject(), report, records, page.NowOpenData->CrusadeGroupId, week);
}

}  // namespace

// The actions are static and capture nothing: the page comes in as the argument, so one hook
// serves whichever page calls it. A record line gives its own week to the report, while the rank
// arrow gives the page's current week.
void GuildCrusadeRecordWnd::HookRaidPage() {
    GuildCrusadeMainPage::OpenCrusadgeInfoAction = [](GuildCrusadeMainPage& page) {
        if (!page.NowOpenData) return;
        Ref<GuildCrusadeRecordWnd> reuse(page.sceneObject().getComponentInChildren<GuildCrusadeRecordWnd>(true));
        Open(page.sceneObject(), reuse, *page.NowOpenData, page.CurrentWeek(),
             Kit::Bound(page, [](GuildCrusadeMainPage& p, int32_t week) { OpenPageReport(p, week); }));
    };
    GuildCrusadeMainPage::ClickRankArrowAction = [](GuildCrusadeMainPage& page) {
        OpenPageReport(page, page.CurrentWeek());
    };
}

void GuildCrusadeRecordWnd::ClickRecordObj(int32_t week) {
    if (OpenHurtRecordAction) OpenHurtRecordAction(week);
}

void GuildCrusadeRecordWnd::CloseWnd() {
    // The back key entry is bound to this window, so it is removed before the object is destroyed.
    // The window is not kept for later: the next Open copies a fresh one.
    m_Escape.Remove();
    destroy(&sceneObject());
}

void GuildCrusadeRecordWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Week);
    v(RecordObjPart);
    v(RecordObjTemplate);
    v(GuildCrusadeRecordObjs);
}

// ---- the week damage report -----------------------------------------------------------------------

float GuildCrusadeWeekHurtObj::HurtFill(int64_t hurt, int64_t hp) {
    // Avoids dividing by zero. Both values become floats before the division, since whole-number
    // division would give 0 for damage below the health: 250 of 1000 gives 0.25. The result is not
    // capped here, so 1500 of 1000 gives 1.5.
    if (hp == 0) return 0.0f;
    return static_cast<float>(hurt) / static_cast<float>(hp);
}

void GuildCrusadeWeekHurtObj::SetData(const GuildCrusadePersonalRecord& record, const GuildCharacterData& character,
                                      int32_t rank) {
    const auto* boss = BossOf(record.CrusadeGroup, record.Week);
    // Leaves before the first field is written, so a line is never half filled for want of a boss.
    if (!boss) return;
    SetText(Rank, std::to_string(rank));
    SetText(PlayerName, Velmo::StrOrEmpty(character.Name));
    SetText(PlayerLevel, std::to_string(character.Level));
    SetText(Hurt, std::to_string(record.Hurt));
    if (HurtBar) HurtBar->setFillAmount(HurtFill(record.Hurt, boss->HP));
    CrusadeRanking::DrawBadge(RankBackground.get(), RankAtlas, RankOutline.get(), rank);
    CrusadeRanking::DrawPortrait(HeroPic.get(), HeroAtlas, CrusadeRanking::PortraitHeroId(character));
}

void GuildCrusadeWeekHurtObj::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Rank);
    v(PlayerName);
    v(PlayerLevel);
    v(Hurt);
    v(RankBackground);
    v(HeroPic);
    v(HurtBar);
    v(RankOutline);
}

GuildCrusadeWeekHurtReport* GuildCrusadeWeekHurtReport::Open(SceneObject& page, Ref<GuildCrusadeWeekHurtReport>& reuse,
                                                             Ref<GuildCrusadeRecordWnd> recordWnd,
                                                             uint32_t crusadeGroup, int32_t week) {
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    const bool any = guild && std::any_of(guild->Members.begin(), guild->Members.end(), [&](const auto& member) {
                         return member && WeekRecord(*member, crusadeGroup, week);
                     });
    if (!any) {
        AlertWnd::Create(NoRecordTextId, 0);
        return nullptr;
    }
    // Hidden only once the week is known to have a record; the alert above leaves the record
    // window in view.
    if (recordWnd) recordWnd->sceneObject().setActive(false);
    if (!reuse) reuse = Copy<GuildCrusadeWeekHurtReport>(Path, page);
    GuildCrusadeWeekHurtReport* report = reuse.get();
    if (!report) {
        // Undoes the hiding: with no report there would be no CloseAction to bring the record
        // window back.
        if (recordWnd) recordWnd->sceneObject().setActive(true);
        return nullptr;
    }
    // Holds its own copy of the reference, since the parameter ends with this call. It is tested
    // again on closing because the record window may have been destroyed by then.
    report->CloseAction = [recordWnd] {
        if (recordWnd) recordWnd->sceneObject().setActive(true);
    };
    report->sceneObject().setActive(true);
    report->SetData(crusadeGroup, week);
    return report;
}

void GuildCrusadeWeekHurtReport::SetData(uint32_t crusadeGroup, int32_t week) {
    // The back key closes the report even when the week's boss is missing from the game data.
    m_Escape.Push(Kit::Bound(*this, &GuildCrusadeWeekHurtReport::CloseWnd));
    const auto* boss = BossOf(crusadeGroup, week);
    if (!boss) return;
    SetText(BossName, Velmo::StrOrEmpty(boss->Name));
    SetText(NowWeek, ItemKit::Format(WeekTextId, week));
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    // Plain pointers into the guild's members, so the guild held above must outlive the loop that
    // fills the lines.
    std::vector<std::pair<const GuildCrusadePersonalRecord*, const GuildCharacterData*>> pairs;
    if (guild)
        for (const auto& member : guild->Members)
            if (member)
                if (const auto* record = WeekRecord(*member, crusadeGroup, week))
                    pairs.emplace_back(record, member.get());
    // Highest damage first; the stable sort keeps members with equal damage in guild order.
    // Damages 500, 900, 500 of members A, B, C give B, A, C.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first->Hurt > b.first->Hurt; });
    for (auto& line : GuildCrusadeWeekHurtObjs)
        if (line) destroy(&line->sceneObject());
    GuildCrusadeWeekHurtObjs.clear();
    std::vector<int64_t> hurts;
    for (const auto& pair : pairs) hurts.push_back(pair.first->Hurt);
    // Computed from the sorted damages, so ranks[i] belongs to pairs[i]. Sorting the pairs after
    // this point would put ranks on the wrong members.
    const std::vector<int32_t> ranks = CrusadeRanking::CompetitionRanks(hurts);
    if (!HurtObjTemplate || !HurtObjPart) return;
    for (size_t i = 0; i < pairs.size(); ++i) {
        GuildCrusadeWeekHurtObj& line = ComponentExtension::Duplicate(*HurtObjTemplate, HurtObjPart.get(), false);
        line.sceneObject().setActive(true);
        line.SetData(*pairs[i].first, *pairs[i].second, ranks[i]);
        GuildCrusadeWeekHurtObjs.emplace_back(&line);
    }
}

void GuildCrusadeWeekHurtReport::CloseWnd() {
    m_Escape.Remove();
    // Runs before the destroy, because the action is stored in the report itself. It is empty if
    // the report was filled without going through Open.
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

void GuildCrusadeWeekHurtReport::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(NowWeek);
    v(BossName);
    v(HurtObjPart);
    v(HurtObjTemplate);
    v(GuildCrusadeWeekHurtObjs);
}

// ---- the assets -----------------------------------------------------------------------------------

namespace {

// Given to bindTemplate for the line template. The child names must match the prefab's objects,
// and the fields bound are those that SetData fills for every copy.
void BuildRecordLine(SceneObject& root) {
    using L = GuildCrusadeRecordObj;
    WindowBuilder<L> b(root);
    b.button("", &L::ClickObj);
    b.image("BossPic", &L::BossPic);
    b.label("BossName", &L::BossName);
    b.label("FinishTime", &L::FinishTime);
    b.label("Week", &L::Week);
    b.window().BossAtlas = Atlases::MonsterIcons("BossAtlas");
}

void BuildHurtLine(SceneObject& root) {
    using L = GuildCrusadeWeekHurtObj;
    WindowBuilder<L> b(root);
    b.image("RankBackground", &L::RankBackground);
    b.label("Rank", &L::Rank);
    // Bound on the same child as the rank label, so DrawBadge can restyle the outline of the
    // number itself.
    b.add<Outline>("Rank", &L::RankOutline);
    b.image("HeroPic", &L::HeroPic);
    b.label("PlayerName", &L::PlayerName);
    b.label("PlayerLevel", &L::PlayerLevel);
    b.label("Hurt", &L::Hurt);
    b.image("HurtBar", &L::HurtBar);
    b.window().RankAtlas = Atlases::Named("RankAtlas", {"1", "2", "3", "4"});
    b.window().HeroAtlas = Atlases::HeroPictures("HeroAtlas");
}

// Must stay below the definitions of both Path strings: globals in one source file are initialised
// from top to bottom, so the paths are ready when the registrations read them.
const AssetRegistration g_RecordRegistration(GuildCrusadeRecordWnd::Path, BuildGuildCrusadeRecordWnd);
const AssetRegistration g_ReportRegistration(GuildCrusadeWeekHurtReport::Path, BuildGuildCrusadeWeekHurtReport);

}  // namespace

void BuildGuildCrusadeRecordWnd(SceneObject& root) {
    using W = GuildCrusadeRecordWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.image("Panel/Bg", nullptr, "common_popup_bg");
    b.label("Panel/Week", &W::Week);
    b.holder("Panel/RecordObjPart");
    b.object("Panel/RecordObjPart", &W::RecordObjPart);
    b.bindTemplate("Templates/GuildCrusadeRecordObj", BuildRecordLine, &W::RecordObjTemplate);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    // Built inactive, so the window does not show before Open has decided to switch it on.
    root.setActive(false);
}

void BuildGuildCrusadeWeekHurtReport(SceneObject& root) {
    using W = GuildCrusadeWeekHurtReport;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.image("Panel/Bg", nullptr, "common_popup_bg");
    b.label("Panel/NowWeek", &W::NowWeek);
    b.label("Panel/BossName", &W::BossName);
    b.holder("Panel/HurtObjPart");
    b.object("Panel/HurtObjPart", &W::HurtObjPart);
    b.bindTemplate("Templates/GuildCrusadeWeekHurtObj", BuildHurtLine, &W::HurtObjTemplate);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    // As with the record window, Open switches the report on just before filling it.
    root.setActive(false);
}
