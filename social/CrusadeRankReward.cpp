/*
 * Shows a raid group's rank rewards as a popup with one row per rank band. Open copies the window
 * from its prefab and passes on the raid data; SetData then looks up the group's reward settings,
 * sorts them by rank and builds a row from each, handing over its neighbours so that the row can
 * word its band. The raid page reaches Open through the action that HookRaidPage installs, so the
 * hook has to be in place before the page uses it.
 */
#include "social/CrusadeRankReward.h"

#include <algorithm>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "social/GuildCrusadeMainPage.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/GetItemObj.h"

using namespace Velmo::Engine;
using GameCore::Guilds::CrusadeRewardSetting;
using GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData;

const std::string GuildCrusadeRankRewardCheckWnd::Path =
    WindowPath::InBundles("GUI/GuildWnd/GuildCrusadeRankRewardCheckWnd");

// A setting holds only the last rank of its band; the first is one past the previous row's rank.
// With ranks 1, 3 and 10, the first row shows 1, the second is formatted with 2 and 3, and the
// last gets its own text with 4 alone. A single row counts as the first.
void GuildCrusadeRankRewardObj::SetData(const RewardRow& rewardXml, const RewardRow* perviousXml,
                                        const RewardRow* nextXml) {
    if (Rank) {
        if (!perviousXml)
            Rank->setText(std::to_string(rewardXml.Rank));
        else if (nextXml)
            Rank->setText(ItemKit::Format(BandTextId, perviousXml->Rank + 1, rewardXml.Rank));
        else
            Rank->setText(ItemKit::Format(LastBandTextId, perviousXml->Rank + 1));
    }
    const auto ids = rewardXml.ItemIds();
    const auto amounts = rewardXml.ItemAmounts();
    for (size_t i = 0; i < GetItems.size() && i < ItemCount; ++i) {
        GetItemObj* cell = GetItems[i].get();
        if (!cell) continue;
        cell->LongPressAction = Kit::Bound(*this, &GuildCrusadeRankRewardObj::LongPressItem);
        // An id or amount of 0 marks an empty slot; its cell is hidden and not filled.
        const bool shown = ids[i] != 0 && amounts[i] != 0;
        cell->sceneObject().setActive(shown);
        if (shown) cell->SetData(ids[i], amounts[i]);
    }
}

void GuildCrusadeRankRewardObj::LongPressItem(const GameCore::ItemSystem::ItemSetting* row) {
    ItemInfoPopup::Open(row);
}

void GuildCrusadeRankRewardObj::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Rank);
    v(GetItems);
}

GuildCrusadeRankRewardCheckWnd* GuildCrusadeRankRewardCheckWnd::Open(SceneObject& parent,
                                                                     const GuildCrusadeOpenData& openData) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const GuildCrusadeRankRewardCheckWnd* source = prefab ? prefab->component<GuildCrusadeRankRewardCheckWnd>() : nullptr;
    // Returns null when the prefab cannot be loaded or lacks the window component, so callers must
    // allow for no window.
    if (!source) return nullptr;
    GuildCrusadeRankRewardCheckWnd& wnd = ComponentExtension::Duplicate(*source, &parent, false);
    // The builder leaves the prefab's root inactive, so the copy is switched on explicitly.
    wnd.sceneObject().setActive(true);
    wnd.SetData(openData);
    return &wnd;
}

void GuildCrusadeRankRewardCheckWnd::SetData(const GuildCrusadeOpenData& openData) {
    // The window keeps its own copy, so the caller's data need not outlive this call.
    NowOpenData = std::make_shared<GuildCrusadeOpenData>(openData);
    // The back key closes the window even when the group has no rows to show.
    m_Escape.Push(Kit::Bound(*this, &GuildCrusadeRankRewardCheckWnd::CloseWnd));
    const auto& groups = CrusadeRewardSetting::CrusadeRewardGroups();
    const auto found = groups.find(openData.CrusadeGroupId);
    if (found == groups.end() || found->second.empty()) return;

    for (auto& row : GuildCrusadeRankRewardObjs)
        if (row) destroy(&row->sceneObject());
    // Drops the references to the rows just destroyed before new ones are added.
    GuildCrusadeRankRewardObjs.clear();
    std::vector<const CrusadeRewardSetting*> rows;
    for (const auto& row : found->second)
        if (row) rows.push_back(row.get());
    // Ascending order is what makes the previous row's rank the lower bound of a band. Sorting a
    // list of pointers leaves the shared settings untouched, and equal ranks keep their order
    // there.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Rank < b->Rank; });
    if (!RewardObjTemplate || !RewardObjPart) return;
    for (size_t k = 0; k < rows.size(); ++k) {
        GuildCrusadeRankRewardObj& cell = ComponentExtension::Duplicate(*RewardObjTemplate, RewardObjPart.get(), false);
        cell.sceneObject().setActive(true);
        cell.SetData(*rows[k], k > 0 ? rows[k - 1] : nullptr, k + 1 < rows.size() ? rows[k + 1] : nullptr);
        GuildCrusadeRankRewardObjs.emplace_back(&cell);
    }
}

void GuildCrusadeRankRewardCheckWnd::HookRaidPage() {
    GuildCrusadeMainPage::OpenRankRewardCheckAction = [](GuildCrusadeMainPage& page) {
        // A page that has no raid data yet opens nothing.
        if (page.NowOpenData) Open(page.sceneObject(), *page.NowOpenData);
    };
}

void GuildCrusadeRankRewardCheckWnd::CloseWnd() {
    // The back-key handler is bound to this object, so it is removed before the object is
    // destroyed.
    m_Escape.Remove();
    destroy(&sceneObject());
}

void GuildCrusadeRankRewardCheckWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(RewardObjPart);
    v(RewardObjTemplate);
    v(GuildCrusadeRankRewardObjs);
}

namespace {

void BuildRewardRow(SceneObject& root) {
    using R = GuildCrusadeRankRewardObj;
    WindowBuilder<R> b(root);
    b.label("Rank", &R::Rank);
    for (size_t i = 0; i < R::ItemCount; ++i) {
        SceneObject& icon = b.object("GetItems/" + std::to_string(i));
        // Has to precede the append below, which dereferences the GetItemObj component found on
        // this object. Cells are appended in index order because SetData pairs cell i with item i.
        BuildGetItemObj(icon);
        b.append(&R::GetItems, *icon.getComponent<GetItemObj>());
    }
}

// Path is defined earlier in this same file, so it is already constructed when this initializer
// reads it. Across separate files that order would not be guaranteed.
const AssetRegistration g_Registration(GuildCrusadeRankRewardCheckWnd::Path, BuildGuildCrusadeRankRewardCheckWnd);

}  // namespace

void BuildGuildCrusadeRankRewardCheckWnd(SceneObject& root) {
    using W = GuildCrusadeRankRewardCheckWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.image("Panel/Bg", nullptr, "common_popup_bg");
    b.holder("Panel/RewardObjPart");
    b.object("Panel/RewardObjPart", &W::RewardObjPart);
    b.bindTemplate("Templates/GuildCrusadeRankRewardObj", BuildRewardRow, &W::RewardObjTemplate);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    root.setActive(false);
}
