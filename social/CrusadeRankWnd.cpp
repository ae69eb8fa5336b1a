/*
 * Shows the guild ranking and the member ranking of one raid group, and builds the asset the
 * window is copied from. Open makes a visible copy; SetData then stores the group and goes through
 * SetRankData to refill AllRankDatas or AllMemberDatas, as m_RankType says. The list reads that
 * vector back through cellCount and fillCell, so the group, the tab and the sorted vector must be
 * in place before a reload. CrusadeGroup also decides which of the store's two guild lists is read
 * and which damage records count.
 */
#include "social/CrusadeRankWnd.h"

#include <algorithm>
#include <cmath>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "ui/Kit/Caption.h"
#include "social/CrusadeRankReward.h"
#include "social/CrusadeRanking.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"
#include "ui/UIHost.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;
using GameCore::ParameterDefine;
using GameCore::Guilds::GuildMemberPermission;
using GameCore::Guilds::Protocols::C2M_GetCrusadeRankData;
using GameCore::Guilds::Protocols::M2C_GetCrusadeRankData;
using GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData;

const std::string GuildCrusadeRankWnd::Path = WindowPath::InBundles("GUI/GuildWnd/GuildCrusadeRankWnd");

namespace {

// Null when the slot is empty or holds another type, since the cast is to a pointer; callers test
// the result before using it.
const IGuildManager* Store() { return dynamic_cast<const IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

int32_t MemberLimit() {
    return GameSettingContextExtensions::GetIntParameter(GData::Settings(), ParameterDefine::Guild_Member_Limit_Amount,
                                                         0);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// ---- the lines ------------------------------------------------------------------------------------

void GuildCrusadeRankObj::SetData(RankDataPtr rankData) {
    // The parameter is empty after the move, so everything below reads the RankData member. The
    // line shares ownership of the row, which stays valid when the window rebuilds AllRankDatas.
    RankData = std::move(rankData);
    sceneObject().setActive(RankData != nullptr);
    if (!RankData) return;
    SetText(GuildName, Velmo::StrOrEmpty(RankData->GuildName));
    SetText(Rank, std::to_string(RankData->Rank));
    SetText(TotalPoint, std::to_string(RankData->Point));
    SetText(GuildAmount, ItemKit::Format(GuildCrusadeRankWnd::AmountTextId, RankData->MemberAmount, MemberLimit()));
    CrusadeRanking::DrawBadge(RankBackground.get(), RankAtlas, RankOutline.get(), RankData->Rank);
}

void GuildCrusadeRankObj::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(GuildName);
    v(Rank);
    v(TotalPoint);
    v(GuildAmount);
    v(RankOutline);
    v(RankBackground);
}

void GuildCrusadeMemberRankObj::SetData(const CrusadeMemberData* data) {
    // Keeps a copy, because `data` points into the window's AllMemberDatas, which is cleared and
    // refilled on each rebuild.
    MemberData = data ? std::optional<CrusadeMemberData>(*data) : std::nullopt;
    sceneObject().setActive(data != nullptr);
    if (!data) return;
    SetText(Rank, std::to_string(data->Rank));
    SetText(PlayerName, data->Name);
    SetText(PlayerLevel, ItemKit::Format(GuildCrusadeRankWnd::LevelTextId, data->Level));
    SetText(TotalPoint, std::to_string(data->TotalPoint));
    CrusadeRanking::DrawBadge(RankBackground.get(), RankAtlas, RankOutline.get(), data->Rank);
    CrusadeRanking::DrawPortrait(HeroPic.get(), HeroAtlas, data->HeroXID);
}

void GuildCrusadeMemberRankObj::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Rank);
    v(PlayerName);
    v(PlayerLevel);
    v(TotalPoint);
    v(RankOutline);
    v(RankBackground);
    v(HeroPic);
}

// ---- the window -----------------------------------------------------------------------------------

GuildCrusadeRankWnd* GuildCrusadeRankWnd::Open(SceneObject& parent, std::function<void()> backAction) {
    // The builder leaves the root inactive, so the copy has to be switched on here. BackAction is
    // stored before that, and the window has no ranking to show until SetData is called.
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const GuildCrusadeRankWnd* source = prefab ? prefab->component<GuildCrusadeRankWnd>() : nullptr;
    if (!source) return nullptr;
    GuildCrusadeRankWnd& wnd = ComponentExtension::Duplicate(*source, &parent, false);
    wnd.BackAction = std::move(backAction);
    wnd.sceneObject().setActive(true);
    return &wnd;
}

void GuildCrusadeRankWnd::SetData(uint32_t crusadeGroup) {
    const IGuildManager* store = Store();
    // Without guild data the window keeps its former group, labels and rows.
    if (!store || !store->Data()) return;
    // Set before anything else reads it: the search for another period below, the choice of guild
    // list in SetGuildRank and the record filter in SetMemberRank all compare against this member.
    CrusadeGroup = crusadeGroup;
    if (Scroller) {
        // The source is attached before SetRankData reloads the list at the end. Only the cell
        // height is replaced; the width stays the asset's.
        Scroller->setDataSource(*this);
        Scroller->cellSize = {Scroller->cellSize.x, CellViewSize};
    }
    SetText(GuildName, Velmo::StrOrEmpty(store->Data()->Name));
    // Whether the button starts shown is the asset's choice; the window only ever hides it: on the
    // open period's ranking when no known period has another group, and on any other ranking.
    const auto open = store->NowOpenCrusade();
    const auto& periods = store->GuildCrusadeOpenDatas();
    const bool another = std::any_of(periods.begin(), periods.end(), [this](const auto& period) {
        return period && period->CrusadeGroupId != CrusadeGroup;
    });
    // With group 7 open and periods 7 and 6 known, showing 7 leaves the button alone. With only 7
    // known, or while showing 6, it is hidden.
    if (!open || open->CrusadeGroupId != CrusadeGroup || !another) Show(PerviousBtn, false);
    // m_RankType is not reset, so a second SetData on a living window refreshes whichever tab the
    // player is on.
    SetTab();
    SetRankData();
}

void GuildCrusadeRankWnd::SetTab() {
    // The current tab is the one that can't be pressed. This relies on Tabs being in the order of
    // the RankType values.
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->SetInteractable(i != static_cast<size_t>(m_RankType));
}

void GuildCrusadeRankWnd::ClickTab(int target) {
    // The range is tested on the int, before the cast: RankType is stored in a uint8_t, so 256
    // would otherwise turn into 0 and pass as the guild tab.
    if (target < 0 || target > static_cast<int>(RankType::GuildMemberRank)) return;
    if (static_cast<RankType>(target) == m_RankType) return;
    // Has to change before the two calls, as both read it, and so do cellCount and fillCell when
    // the list reloads.
    m_RankType = static_cast<RankType>(target);
    SetTab();
    SetRankData();
}

void GuildCrusadeRankWnd::SetRankData() {
    if (m_RankType == RankType::GuildRank)
        SetGuildRank();
    else
        SetMemberRank();
}

void GuildCrusadeRankWnd::SetGuildRank() {
    // The parts are switched before the guild is looked up, so the right half shows even without
    // one. In that case the rows and labels keep their former contents.
    Show(GuildRankPart, true);
    Show(MemberRankPart, false);
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    if (!guild) return;
    const auto open = store->NowOpenCrusade();
    // The open group has its own list in the store; any other group is read from the previous one,
    // which holds a single fetch. The rows are not checked against CrusadeGroup here, so the
    // previous list must already be that group's when SetData is called for it, which
    // ClickPerviousBtn makes sure of.
    const auto& source = open && open->CrusadeGroupId == CrusadeGroup ? store->CrusadeGuildRankDatas()
                                                                      : store->PreviousCrusadeGuildRankDatas();
    AllRankDatas.clear();
    // Empty entries are dropped here because the sort, the search for the own guild and the jump
    // button dereference each row untested.
    for (const auto& entry : source)
        if (entry) AllRankDatas.push_back(entry);
    // Ranks are taken as the store gives them, not worked out here; guilds of equal rank stay in
    // the store's order.
    std::stable_sort(AllRankDatas.begin(), AllRankDatas.end(),
                     [](const RankDataPtr& a, const RankDataPtr& b) { return a->Rank < b->Rank; });

    const auto own = std::find_if(AllRankDatas.begin(), AllRankDatas.end(),
                                  [&](const RankDataPtr& entry) { return entry->GuildId == guild->Id; });
    const RankDataPtr ownRow = own == AllRankDatas.end() ? nullptr : *own;
    const auto president = std::find_if(guild->Members.begin(), guild->Members.end(), [](const auto& member) {
        return member && member->Permission == GuildMemberPermission::President;
    });
    SetText(GuildPoint, ownRow ? std::to_string(ownRow->Point) : "0");
    SetText(GuildPresident, president != guild->Members.end() ? Velmo::StrOrEmpty((*president)->Name) : "-");
    SetText(MemberAmount, ItemKit::Format(AmountTextId, static_cast<int32_t>(guild->Members.size()), MemberLimit()));
    // Being in the list is not enough for a rank: a guild at rank 12 with 0 points gets the
    // not-ranked text, while with 1 point it shows 12.
    SetText(GuildRank, ownRow && ownRow->Point >= 1 ? std::to_string(ownRow->Rank) : UIHost::GetString(NotRankedTextId));
    if (Scroller) ListReload::Reload(*Scroller, false);
}

void GuildCrusadeRankWnd::SetMemberRank() {
    Show(GuildRankPart, false);
    Show(MemberRankPart, true);
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    const auto self = store ? store->Self() : nullptr;
    // 0 stands for no member data or no usable lent hero, and DrawPortrait hides the picture for
    // it.
    const uint32_t selfHero = self ? CrusadeRanking::PortraitHeroId(*self) : 0;
    CrusadeRanking::DrawPortrait(HeroPic.get(), HeroAtlas, selfHero);

    // Cleared even without a guild, so that the tab then shows an empty list, 0 points and the
    // not-ranked text, where the guild tab would keep its old rows.
    AllMemberDatas.clear();
    if (guild) {
        for (const auto& member : guild->Members) {
            if (!member) continue;
            bool any = false;
            int64_t total = 0;
            for (const auto& record : member->GuildCrusadeRecords) {
                // A member may have several records in one group, and they are added up: 300 and
                // 200 for this group and 50 for another make 500.
                if (!record || record->CrusadeGroup != CrusadeGroup) continue;
                any = true;
                total += record->Hurt;
            }
            // Tests for a record, not for damage: a member whose records add up to 0 is still
            // listed, one with no record in this group is left out.
            if (!any) continue;
            AllMemberDatas.push_back({.AccountId = member->Id,
                                      .Level = static_cast<int32_t>(member->Level),
                                      .TotalPoint = total,
                                      .Name = Velmo::StrOrEmpty(member->Name),
                                      .Rank = 0,
                                      .HeroXID = CrusadeRanking::PortraitHeroId(*member)});
        }
    }
    // CompetitionRanks compares neighbours only, so equal totals must stand side by side, highest
    // first. Ties keep the order of the guild's member list.
    std::stable_sort(AllMemberDatas.begin(), AllMemberDatas.end(),
                     [](const CrusadeMemberData& a, const CrusadeMemberData& b) { return a.TotalPoint > b.TotalPoint; });
    std::vector<int64_t> totals;
    for (const auto& line : AllMemberDatas) totals.push_back(line.TotalPoint);
    // One rank comes back per total in the same order, which is what lets the loop below match
    // them by index. Totals 500, 300, 300, 100 give 1, 2, 2, 4.
    const std::vector<int32_t> ranks = CrusadeRanking::CompetitionRanks(totals);
    for (size_t i = 0; i < AllMemberDatas.size(); ++i) AllMemberDatas[i].Rank = ranks[i];

    const Velmo::Guid me = GData::Character().AccountId();
    const auto own = std::find_if(AllMemberDatas.begin(), AllMemberDatas.end(),
                                  [&](const CrusadeMemberData& line) { return line.AccountId == me; });
    const auto& account = GData::Character().Data();
    SetText(PlayerName, account ? Velmo::StrOrEmpty(account->Name) : std::string());
    SetText(PersonalPoint, own != AllMemberDatas.end() ? std::to_string(own->TotalPoint) : "0");
    // Not ranked covers two cases: no record in this group, and rank 0, which CompetitionRanks
    // gives when the list starts with zeros, so when nobody has done damage.
    SetText(PersonalRank, own != AllMemberDatas.end() && own->Rank != 0 ? std::to_string(own->Rank)
                                                                        : UIHost::GetString(NotRankedTextId));
    if (Scroller) ListReload::Reload(*Scroller, false);
}

int GuildCrusadeRankWnd::cellCount() const {
    // Follows the tab, so the vector of the other tab may hold stale rows without their being
    // counted.
    return static_cast<int>(m_RankType == RankType::GuildMemberRank ? AllMemberDatas.size() : AllRankDatas.size());
}

void GuildCrusadeRankWnd::fillCell(SceneObject& cell, int index) {
    // Cells are reused across both tabs and hold both kinds of line, so each fill hides the line
    // of the other tab as well as setting its own. An index out of range passes null, which hides
    // the own line too.
    const bool members = m_RankType == RankType::GuildMemberRank;
    auto* guildLine = cell.getComponentInChildren<GuildCrusadeRankObj>(true);
    auto* memberLine = cell.getComponentInChildren<GuildCrusadeMemberRankObj>(true);
    const bool inRange = index >= 0 && index < cellCount();
    if (members) {
        if (guildLine) guildLine->sceneObject().setActive(false);
        if (memberLine) memberLine->SetData(inRange ? &AllMemberDatas[static_cast<size_t>(index)] : nullptr);
    } else {
        if (memberLine) memberLine->sceneObject().setActive(false);
        if (guildLine) guildLine->SetData(inRange ? AllRankDatas[static_cast<size_t>(index)] : nullptr);
    }
}

// Works on AllRankDatas whichever tab is on; its button sits in GuildRankPart, which the member
// tab hides, so the rows on screen are the guilds when it is pressed.
void GuildCrusadeRankWnd::ClickJumpGuildRankBtn() {
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    if (!guild || !Scroller) return;
    const auto own = std::find_if(AllRankDatas.begin(), AllRankDatas.end(),
                                  [&](const RankDataPtr& entry) { return entry->GuildId == guild->Id; });
    // A guild that is absent or in the first row leaves the list where it is.
    if (own == AllRankDatas.end() || own == AllRankDatas.begin()) return;
    // The share of rows above the own one, turned into a distance below: index 5 of 20 rows gives
    // 0.25, so the list scrolls a quarter of its content length.
    const float position = static_cast<float>(own - AllRankDatas.begin()) / static_cast<float>(AllRankDatas.size());
    Scroller->reload();
    Scroller->setScrollOffset(std::isnan(position) ? 0.0f : position * Scroller->contentLength());
}

void GuildCrusadeRankWnd::ClickPerviousBtn() {
    const IGuildManager* store = Store();
    if (!store) return;
    std::vector<std::shared_ptr<GuildCrusadeOpenData>> others;
    // Gathers pointers in a vector of its own, so the sort below leaves the store's order
    // untouched.
    for (const auto& open : store->GuildCrusadeOpenDatas())
        if (open && open->CrusadeGroupId != CrusadeGroup) others.push_back(open);
    if (others.empty()) return;
    // Latest end first, so the front is the most recent of the other raids: with 7 shown, 6 ending
    // after 5 means 6 is taken.
    std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a->EndTime > b->EndTime; });
    const uint32_t group = others.front()->CrusadeGroupId;
    // The stored list may be of any group fetched earlier: only that group's list is shown as it is.
    const auto& stored = store->PreviousCrusadeGuildRankDatas();
    // The test for empty is needed because all_of is true for an empty list, which would show a
    // blank ranking instead of fetching one.
    const bool storedIsOfGroup = !stored.empty() && std::all_of(stored.begin(), stored.end(), [group](const auto& e) {
        return e && e->CrusadeGroup == group;
    });
    if (storedIsOfGroup) {
        SetData(group);
        return;
    }
    // The window stays on its present group while the request runs; the new ranking appears once
    // SetData is called with the fetched group.
    auto request = std::make_shared<C2M_GetCrusadeRankData>();
    request->CrusadeGroup = group;
    m_RankRequest.Send<M2C_GetCrusadeRankData>(std::move(request));
}

void GuildCrusadeRankWnd::OpenRankRewardCheck() {
    const IGuildManager* store = Store();
    if (!store) return;
    // The rewards belong to the group on show, not to the open one. The first period of that group
    // is used, and without one nothing opens.
    for (const auto& open : store->GuildCrusadeOpenDatas()) {
        if (!open || open->CrusadeGroupId != CrusadeGroup) continue;
        GuildCrusadeRankRewardCheckWnd::Open(sceneObject(), *open);
        return;
    }
}

void GuildCrusadeRankWnd::ClickBack() {
    // Runs first, while the window and the function stored in it still exist.
    if (BackAction) BackAction();
    destroy(&sceneObject());
}

void GuildCrusadeRankWnd::visitRefs(RefVisitor& v) {
    // Covers each AssetRef and AssetRefs field of the window, so a new one belongs here too; the
    // atlas, an AssetField, and the ranking vectors are not visited.
    Component::visitRefs(v);
    v(Scroller);
    v(Tabs);
    v(GuildRankPart);
    v(MemberRankPart);
    v(PerviousBtn);
    v(GuildName);
    v(GuildPoint);
    v(GuildPresident);
    v(MemberAmount);
    v(GuildRank);
    v(PlayerName);
    v(PersonalPoint);
    v(PersonalRank);
    v(HeroPic);
}

// ---- the asset ------------------------------------------------------------------------------------

namespace {

// The tabs' captions: guild ranking, member ranking.
constexpr uint32_t TabTexts[] = {9609, 9610};

// The four names are the sprite names BadgeOf returns, so the two have to change together.
CrusadeRanking::AtlasPtr BadgeAtlas() { return Atlases::Named("RankAtlas", {"1", "2", "3", "4"}); }

CrusadeRanking::AtlasPtr PortraitAtlas() { return Atlases::HeroPictures("HeroAtlas"); }

// The text and its outline are two components on the same "Rank" object, which is why that path
// appears twice.
void BuildGuildLine(SceneObject& root) {
    using L = GuildCrusadeRankObj;
    WindowBuilder<L> b(root);
    b.image("RankBackground", &L::RankBackground);
    b.label("Rank", &L::Rank);
    b.add<Outline>("Rank", &L::RankOutline);
    b.label("GuildName", &L::GuildName);
    b.label("TotalPoint", &L::TotalPoint);
    b.label("GuildAmount", &L::GuildAmount);
    b.window().RankAtlas = BadgeAtlas();
}

void BuildMemberLine(SceneObject& root) {
    using L = GuildCrusadeMemberRankObj;
    WindowBuilder<L> b(root);
    b.image("RankBackground", &L::RankBackground);
    b.label("Rank", &L::Rank);
    b.add<Outline>("Rank", &L::RankOutline);
    b.image("HeroPic", &L::HeroPic);
    b.label("PlayerName", &L::PlayerName);
    b.label("PlayerLevel", &L::PlayerLevel);
    b.label("TotalPoint", &L::TotalPoint);
    b.window().RankAtlas = BadgeAtlas();
    b.window().HeroAtlas = PortraitAtlas();
}

// Ties Path to the builder so that Open can load the asset by it. It must stay below the
// definition of Path: globals of one source file are initialised in order of definition, and this
// one reads Path.
const AssetRegistration g_Registration(GuildCrusadeRankWnd::Path, BuildGuildCrusadeRankWnd);

}  // namespace

void BuildGuildCrusadeRankWnd(SceneObject& root) {
    using W = GuildCrusadeRankWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    // The index serves as path, caption index and RankType value at once, and the append order
    // gives Tabs the order SetTab counts on. A third tab needs a caption, an enum value and a
    // wider range check in ClickTab.
    for (int tab = 0; tab < 2; ++tab) {
        const std::string path = "Panel/Tabs/" + std::to_string(tab);
        Button& button = b.button(path, nullptr);
        // `tab` is captured by value, as the loop variable is gone by the time a click arrives.
        button.onClick.bind(b.window(), [tab](W& w) { w.ClickTab(tab); });
        ButtonText& skin = b.add<ButtonText>(path);
        b.bind(skin, &ButtonText::Btn, button);
        b.bind(skin, &ButtonText::Word, Kit::Text(b, path + "/Word", TabTexts[tab]));
        skin.DisableColor = ButtonText::Color{1.0f, 0.85f, 0.3f};
        b.append(&W::Tabs, skin);
    }
    b.object("Panel/GuildRankPart", &W::GuildRankPart);
    b.label("Panel/GuildRankPart/GuildName", &W::GuildName);
    b.label("Panel/GuildRankPart/GuildPoint", &W::GuildPoint);
    b.label("Panel/GuildRankPart/GuildPresident", &W::GuildPresident);
    b.label("Panel/GuildRankPart/MemberAmount", &W::MemberAmount);
    b.label("Panel/GuildRankPart/GuildRank", &W::GuildRank);
    b.image("Panel/GuildRankPart/JumpGuildRankBtn", nullptr, "common_arrow_right");
    b.button("Panel/GuildRankPart/JumpGuildRankBtn", &W::ClickJumpGuildRankBtn);
    // Starts hidden to match m_RankType, which starts on the guild ranking.
    b.object("Panel/MemberRankPart", &W::MemberRankPart).setActive(false);
    b.image("Panel/MemberRankPart/HeroPic", &W::HeroPic);
    b.label("Panel/MemberRankPart/PlayerName", &W::PlayerName);
    b.label("Panel/MemberRankPart/PersonalPoint", &W::PersonalPoint);
    b.label("Panel/MemberRankPart/PersonalRank", &W::PersonalRank);
    b.image("Panel/PerviousBtn", nullptr, "btn_blue_n");
    b.button("Panel/PerviousBtn", &W::ClickPerviousBtn);
    Kit::Caption(b, "Panel/PerviousBtn", W::PerviousText);
    b.object("Panel/PerviousBtn", &W::PerviousBtn);
    b.image("Panel/RankRewardBtn", nullptr, "btn_orange_n");
    b.button("Panel/RankRewardBtn", &W::OpenRankRewardCheck);
    Kit::Caption(b, "Panel/RankRewardBtn", W::RankRewardText);
    b.image("Panel/BackBtn", nullptr, "common_back_btn");
    b.button("Panel/BackBtn", &W::ClickBack);
    RecyclingList& list = b.add<RecyclingList>("Panel/Scroller", &W::Scroller);
    list.transform().setSize({900.0f, 500.0f});
    list.cellSize = {900.0f, W::CellViewSize};
    // One cell holds both lines; the current tab's shows.
    SceneObject& cell = b.object("Templates/RankCell");
    BuildGuildLine(cell.createChild("GuildCrusadeRankObj"));
    BuildMemberLine(cell.createChild("GuildCrusadeMemberRankObj"));
    // The cell only serves as the list's template, so it is not shown itself.
    cell.setActive(false);
    list.cellTemplate = &cell;
    b.window().HeroAtlas = PortraitAtlas();
    root.setActive(false);
}
