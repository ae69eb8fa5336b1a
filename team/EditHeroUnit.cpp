/*
 * Fills the two-column hero list and marks its cells. MultiHeroUnits makes its two cells on the
 * first fill, gives each its entry and callbacks, then runs SetSelect for the marks. The order
 * matters: EditHeroUnit::SetData stores the hero and edit type that SetEditInfo reads afterwards.
 * Taps travel the other way, from the cell's buttons through the stored callbacks to whoever
 * filled the row.
 */
#include "team/EditHeroUnit.h"

#include <string>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "engine/Assets/Sprite.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::RankType;
using HeroFlag = GameCore::HeroSystem::Protocols::Structure::HeroData::HeroFlag;

namespace {

constexpr uint32_t LevelText = 3024;
constexpr uint32_t SelectText = 3125;

void Show(const Ref<SceneObject>& part, bool show) {
    if (part) part->setActive(show);
}

// Gives null for a missing hero, a missing table or an unknown id alike, so callers need a single
// check.
const HeroSetting* Row(const EditHeroUnit::HeroPtr& hero) {
    const auto& table = GData::Settings().Hero;
    return hero && table ? table->Find(hero->HeroId) : nullptr;
}

// Without an atlas the sprite carries just its name, so the image still has something assigned.
std::shared_ptr<Sprite> Named(const EditHeroUnit::AtlasPtr& atlas, const std::string& name) {
    return atlas ? atlas->getSprite(name) : std::make_shared<Sprite>(name);
}

}  // namespace

std::string_view EditHeroUnit::BgName(RankType rank) { return Atlases::RankWord(rank, "NoHeroBg"); }

// Three outcomes: hero id 0 shows the take-off face, a hero with a table row shows the full face,
// and anything else hides the whole cell. Each path sets the visibility it depends on, because the
// cell may still show its previous entry.
void EditHeroUnit::SetData(const HeroPtr& hero, int32_t, EditType type) {
    m_EditType = type;
    if (hero && hero->HeroId == 0) {
        // Keeps no stale hero of a recycled cell for the marks to match.
        m_HeroData = hero;
        Show(m_HeroInfo, false);
        Show(m_Dismount, true);
        // A recycled cell may have been hidden past the end of the list.
        sceneObject().setActive(true);
        return;
    }
    // Undoes the take-off face that a reused cell may have had before.
    Show(m_HeroInfo, true);
    Show(m_Dismount, false);
    m_HeroData = hero;
    const HeroSetting* row = Row(hero);
    if (!hero && m_Bg) m_Bg->sprite = Named(BgAtlas, "NoHeroBg");
    // Covers an empty entry and an id the hero table does not know. The later code reads both hero
    // and row without checks and relies on this return.
    if (!row) {
        if (m_Rank) m_Rank->sceneObject().setActive(false);
        Show(m_ElementObj, false);
        if (m_HeroPic) m_HeroPic->sceneObject().setActive(false);
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    const auto& settings = GData::Settings();
    if (m_HeroLevel) m_HeroLevel->setText(GameSettingContextExtensions::Format(settings, LevelText, hero->Level));
    if (m_SelectText) m_SelectText->setText(GameSettingContextExtensions::GetString(settings, SelectText));
    if (m_Rank) m_Rank->sceneObject().setActive(true);
    Show(m_ElementObj, true);
    HeroExtensions::SetRankPic(row->Rank, m_Rank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(row->Element, m_AttributeBall.get(), ElementAtlas, "{0}");
    if (m_Bg) {
        m_Bg->sprite = Named(BgAtlas, std::string(BgName(row->Rank)));
        m_Bg->setNativeSize();
    }
    if (m_HeroPic) {
        // Unlike the background, the portrait is hidden when its atlas is missing rather than
        // given a sprite by name.
        m_HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
        if (HeroAtlas) {
            m_HeroPic->sprite = HeroAtlas->getSprite(std::to_string(row->BaseGroupID));
            m_HeroPic->setNativeSize();
        }
    }
}

// Sets the in-use, expedition and cost marks for the hero that SetData stored. heroIDs are the
// heroes already picked, and oldHero is the one whose place would be taken.
void EditHeroUnit::SetEditInfo(const std::vector<Velmo::Guid>& heroIDs, const HeroPtr& oldHero, bool checkCost) {
    if (!m_HeroData) return;
    const Velmo::Guid& id = m_HeroData->UniqueId;
    bool inUse = false;
    // Empty ids are skipped, so a cell whose own id is empty does not count as in use.
    for (const auto& other : heroIDs) inUse = inUse || (!other.IsEmpty() && other == id);
    Show(m_EditArea, inUse);
    // Either sign of an expedition is enough. It takes precedence over the cost check, which is
    // skipped, and its mark appears in the EDITHERO type alone.
    if (m_HeroData->GetFlag(HeroFlag::EXPLORE) || m_HeroData->ExploreId != 0) {
        Show(CostError, false);
        Show(IsExploreingPart, m_EditType == EditType::EDITHERO);
        return;
    }
    Show(IsExploreingPart, false);
    Show(CostError, false);
    if (!checkCost) return;
    int32_t sum = 0;
    // Without a hero store the sum stays 0, and the hero's own cost alone is held against the
    // limit.
    if (GData::IsInstalled(StoreSlot::HeroManager))
        for (const auto& hero : GData::Get<HeroManager>().GetHeros(heroIDs)) {
            // The replaced hero leaves the team, so its cost must not count. This cell's hero is
            // left out too, since its cost is added in the final comparison and would otherwise
            // count twice.
            if (!hero || (oldHero && hero->UniqueId == oldHero->UniqueId) || hero->UniqueId == id) continue;
            if (const HeroSetting* row = Row(hero)) sum += row->Cost;
        }
    const auto& exp = GData::Settings().Exp;
    const int32_t level = GData::Character().Level();
    // A negative level is refused before the cast, which would turn it into a huge id. With no row
    // for the level there is no limit and no mark.
    const GameCore::ExpSetting* limit = exp && level >= 0 ? exp->Find(static_cast<uint32_t>(level)) : nullptr;
    if (!limit) return;
    // Reaching the limit exactly is allowed: with a limit of 50 and the others at 27, a hero
    // costing 23 passes and one costing 24 is marked.
    if (const HeroSetting* row = Row(m_HeroData); row && limit->PartyCostLimit < sum + row->Cost) Show(CostError, true);
}

void EditHeroUnit::SetSelect(bool on) { Show(m_SelectBg, on); }

void EditHeroUnit::ClickAction() {
    if (m_ClickAction) m_ClickAction(*this);
}

void EditHeroUnit::RefreshHero() {
    if (RefreshHeroAction) RefreshHeroAction(m_HeroData);
}

void MultiHeroUnits::SetData(const std::vector<HeroPtr>& list, size_t startingIndex, CellAction clickAction,
                             CellAction clickRelease, std::function<void(const HeroPtr&)> refreshAction,
                             const HeroPtr& hero, const std::vector<Velmo::Guid>& selectUIDs, const HeroPtr& oldHero,
                             bool checkCost, int32_t sortTarget, EditTeamSelectEditType type) {
    // The row hangs from its top left corner; its two cells share its width, side by side.
    const Velmo::Engine::Vector2 row = transform().size();
    // Runs until the row has two cells, so later calls reuse them and keep their references valid.
    // Without a prefab the row stays empty.
    while (RowHeroUnits.size() < 2 && EditHeroUnitPrefab) {
        const size_t i = RowHeroUnits.size();
        EditHeroUnit& cell = sceneObject().scene()->instantiate(*EditHeroUnitPrefab, &sceneObject());
        cell.sceneObject().setName("EditHeroUnit" + std::to_string(i));
        cell.transform().setSize({row.x * 0.5f, row.y});
        // Places each cell by its centre: a row 600 wide and 150 high gets cells 300 wide at x 150
        // and 450, both at y -75.
        cell.transform().setLocalPosition({row.x * (i == 0 ? 0.25f : 0.75f), -row.y * 0.5f, 0.0f});
        cell.sceneObject().setActive(true);
        RowHeroUnits.emplace_back(&cell);
    }
    for (size_t i = 0; i < RowHeroUnits.size(); ++i) {
        EditHeroUnit* cell = RowHeroUnits[i].get();
        if (!cell) continue;
        const size_t at = startingIndex + i;
        // An odd list leaves the last row half filled: with 5 entries and a start of 4, the second
        // cell asks for entry 5, gets null and hides.
        const HeroPtr entry = at < list.size() ? list[at] : nullptr;
        // The take-off entry gets its own action, chosen on every fill because a reused cell may
        // have held a hero before.
        cell->m_ClickAction = entry && entry->HeroId == 0 ? clickRelease : clickAction;
        cell->RefreshHeroAction = refreshAction;
        cell->SetData(entry, sortTarget, type);
    }
    // Comes after the cells are filled, since it compares the heroes they now hold.
    SetSelect(hero, selectUIDs, oldHero, checkCost);
}

// Works on the heroes the cells already hold, so the cursor can move without filling the row
// again.
void MultiHeroUnits::SetSelect(const HeroPtr& hero, const std::vector<Velmo::Guid>& selectUIDs, const HeroPtr& oldHero,
                               bool checkCost) {
    for (const auto& ref : RowHeroUnits) {
        EditHeroUnit* cell = ref.get();
        if (!cell) continue;
        if (!cell->m_HeroData || !hero) {
            cell->SetSelect(false);
            continue;
        }
        // Compares unique ids, not HeroId, so two copies of the same hero are told apart.
        cell->SetSelect(cell->m_HeroData->UniqueId == hero->UniqueId);
        cell->SetEditInfo(selectUIDs, oldHero, checkCost);
    }
}

EditHeroUnit* MultiHeroUnits::GetEditHeroUnitAtIndex(int32_t index) const {
    // Also returns null for any index before the first fill, when there are no cells yet.
    if (index < 0 || index >= static_cast<int32_t>(RowHeroUnits.size())) return nullptr;
    return RowHeroUnits[static_cast<size_t>(index)].get();
}

void BuildEditHeroUnit(SceneObject& root) {
    WindowBuilder<EditHeroUnit> b(root);
    EditHeroUnit& unit = b.window();
    unit.RankAtlas = Atlases::Named("HeroRankAtlas", Atlases::RankWords());
    unit.ElementAtlas = Atlases::Named("HeroElementAtlas", Atlases::ElementWords());
    unit.BgAtlas = Atlases::Named("HeroRankBackgroundAtlas", Atlases::Join({Atlases::RankWords(), {"NoHeroBg"}}));
    unit.HeroAtlas = Atlases::FromTables("HeroGroupAtlas", Atlases::Columns::HeroBaseGroups);
    b.button("", &EditHeroUnit::ClickAction);
    b.object("HeroInfo", &EditHeroUnit::m_HeroInfo);
    b.image("HeroInfo/Bg", &EditHeroUnit::m_Bg);
    b.image("HeroInfo/HeroPic", &EditHeroUnit::m_HeroPic);
    b.image("HeroInfo/Rank", &EditHeroUnit::m_Rank);
    b.object("HeroInfo/ElementObj", &EditHeroUnit::m_ElementObj);
    b.image("HeroInfo/ElementObj/AttributeBall", &EditHeroUnit::m_AttributeBall);
    b.label("HeroInfo/HeroLevel", &EditHeroUnit::m_HeroLevel);
    // Each mark gets its picture first, then is bound by the same path as a scene object and
    // hidden until the cell's data calls for it.
    b.image("HeroInfo/SelectBg", nullptr, "team_unit_select");
    b.object("HeroInfo/SelectBg", &EditHeroUnit::m_SelectBg).setActive(false);
    b.object("HeroInfo/EditArea", &EditHeroUnit::m_EditArea).setActive(false);
    b.label("HeroInfo/EditArea/SelectText", &EditHeroUnit::m_SelectText);
    b.image("HeroInfo/IsExploreing", nullptr, "team_unit_exploring");
    b.object("HeroInfo/IsExploreing", &EditHeroUnit::IsExploreingPart).setActive(false);
    b.image("HeroInfo/CostError", nullptr, "team_unit_cost_error");
    b.object("HeroInfo/CostError", &EditHeroUnit::CostError).setActive(false);
    // The preview button is a small mark in the cell's top left corner: a tap on the rest of the
    // cell picks the hero, whatever size the pictures take.
    b.image("HeroInfo/PreviewBtn", nullptr, "team_unit_preview");
    Button& preview = b.button("HeroInfo/PreviewBtn", &EditHeroUnit::RefreshHero);
    preview.transform().setSize({40.0f, 40.0f});
    preview.transform().setLocalPosition({-95.0f, 25.0f, 0.0f});
    b.image("Dismount", nullptr, "team_unit_dismount");
    b.object("Dismount", &EditHeroUnit::m_Dismount).setActive(false);
}
