/*
 * Runs the picker that lets a player choose a hero for a team slot or a support slot. An opener
 * makes or reuses the window, fills a sorted list, waits for the chosen hero's figure frames, then
 * reveals the list beside a detail panel. Clicks change m_Hero, which the list, panel, skill strip
 * and confirm step all read, so it must be set before they refresh. Confirming hands m_Hero to the
 * opener's callback, while closing hands over nothing. The last part assembles the window's object
 * tree and registers it under the path that the openers load.
 */
#include "team/EditTeamSelectWnd.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <tuple>

#include "app/Preferences/PlayerPrefsManager.h"
#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "core/Loggers/Logger.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/battle/Model/FavorabilityBuffAttribute.h"
#include "heroes/ExceedInfo.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroLinkOverlay.h"
#include "heroes/HeroSkillObj.h"
#include "heroes/SkillInfoWnd.h"
#include "heroes/StyleInfoWnd.h"
#include "team/EditSupportWnd.h"
#include "team/SupportManager.h"
#include "team/Team.h"
#include "team/TeamHeroes.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;
using GameCore::BattleSystem::SkillSetting;
using GameCore::BattleSystem::SkillTypeEnum;
using GameCore::HeroSystem::HeroBookSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using GameCore::HeroSystem::Protocols::Structure::NowBattleStyle;
using Velmo::Loggers::Logger;

namespace {

// First of a run of consecutive text ids, one for each sort option: Initialize adds 0 to 4, giving
// 3116 to 3120.
constexpr uint32_t FirstSortText = 3116;
// Sets both how many option names are read and which sort indices SortHeroList treats as keyed, so
// a new option needs a text id and a case there too.
constexpr int32_t SortOptionCount = 5;
constexpr uint32_t SortTitleText = 4853;
constexpr uint32_t ReleaseTitleText = 3003;
constexpr uint32_t LastHeroText = 3143;
constexpr uint32_t ReleaseButtonText = 207;
constexpr uint32_t CooldownText = 4;
constexpr uint32_t MaxLevelText = 5261;
constexpr float StripHeight = 117.0f;
// Shared by StripWidth and the cell positions in SetSkillObj. The two must use the same step, or
// the last cells fall outside the content that can be scrolled.
constexpr float SkillCellStep = 102.0f;
constexpr float SkillCellX = 5.0f;
constexpr float SkillCellScale = 0.75f;
// How many skills fit without scrolling. StripWidth grows the strip beyond this count and
// SetSkillArrow lights arrows beyond it, so both follow from this one value.
constexpr size_t StripShownSkills = 5;
const Vector3 ExceedInfoPosition{41.0f, 228.0f, 0.0f};
const Vector3 HeroLinkPosition{349.0f, -48.0f, 0.0f};

// The selected cell's place in the strip; -1 when none is selected or it is not in the strip.
int32_t SkillPlace(const std::vector<Ref<EditSkillObj>>& cells, const Ref<EditSkillObj>& selected) {
    // The test for a set selection matters because a null selection would otherwise match a null
    // cell and give a place that nobody chose.
    int32_t at = -1;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == selected && selected) at = static_cast<int32_t>(i);
    return at;
}

// Accepts a null hero and a settings table that has not been loaded, giving null for both. Callers
// can therefore pass m_Hero.get() directly and need to test only the result.
const HeroSetting* Row(const HeroData* hero) {
    const auto& table = GData::Settings().Hero;
    return hero && table ? table->Find(hero->HeroId) : nullptr;
}
// Goes from the hero to its row and from there to the book entry through SubGroupID. Null comes
// back if either step fails, and the loading code takes that as having no figure.
const HeroBookSetting* BookOf(const HeroData* hero) {
    const HeroSetting* row = Row(hero);
    const auto& books = GData::Settings().HeroBook;
    return row && books ? books->Find(row->SubGroupID) : nullptr;
}

// Copies the pointers into a new vector, so sorting and filtering never reorder the manager's own
// collection. Without an installed manager the list is simply empty.
std::vector<EditTeamSelectWnd::HeroPtr> AllHeroes() {
    std::vector<EditTeamSelectWnd::HeroPtr> out;
    if (!GData::IsInstalled(StoreSlot::HeroManager)) return out;
    for (const auto& hero : GData::Get<HeroManager>().Datas()) out.push_back(hero);
    return out;
}

EditTeamSelectWnd::HeroPtr FindHero(const Velmo::Guid& id) {
    return GData::IsInstalled(StoreSlot::HeroManager) ? GData::Get<HeroManager>().GetHero(id) : nullptr;
}

Velmo::Platform::IPreferences& Prefs() { return PlatformServices::RequirePreferences(); }

// A made or reused picker, hidden, under `parent`; none without the template or a parent, and then
// the caller's loading mask is lifted, since no picker will.
EditTeamSelectWnd* Make(Ref<EditTeamSelectWnd>& held, SceneObject* parent, int32_t sortingOrder) {
    // A picker that is closing still exists until the frame ends, so it is dropped here and a new
    // one made. Reusing it would open a window that is about to vanish.
    if (held && held->Closing()) held = nullptr;
    if (!held) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(EditTeamSelectWnd::Path);
        const EditTeamSelectWnd* source = prefab ? prefab->component<EditTeamSelectWnd>() : nullptr;
        if (!source || !parent || !parent->scene()) {
            MainScreen::OutChangeMask();
            return nullptr;
        }
        EditTeamSelectWnd& made = parent->scene()->instantiate(*source, parent);
        made.SetSortingOrder(sortingOrder);
        // The page keeps this reference, so its next opening finds the same window instead of
        // making a second.
        held = &made;
    }
    // New and reused pickers both leave here inactive. The Initial methods switch the object on
    // once callbacks, list and transparency are set, and that in turn runs onEnable.
    held->sceneObject().setActive(false);
    return held.get();
}

}  // namespace

// Prefers the page's own parent for the picker and falls back to the main canvas. If Make gives
// nothing, the action is dropped and never called.
void EditTeamSelectWnd::OpenForTeam(Team& page, EditTeamPtr team, Velmo::Guid hero, std::function<void(HeroPtr)> action) {
    SceneObject* parent = page.SelectHeroParent ? page.SelectHeroParent.get() : GData::MainCanvas.get();
    if (EditTeamSelectWnd* wnd = Make(page.m_EditTeamSelectWnd, parent, page.SortingOrder))
        wnd->InitialSelfTeam(std::move(team), hero, std::move(action));
}

void EditTeamSelectWnd::OpenForSupport(EditSupportWnd& page, Element element, Velmo::Guid hero,
                                       std::function<void(HeroPtr)> action) {
    if (EditTeamSelectWnd* wnd = Make(page.m_EditTeamSelectWnd, GData::MainCanvas.get(), 0))
        wnd->InitialSupportTeam(hero, std::move(action), element);
}

// Builds rich text rather than plain text: level 12 with a cap of 60 reads as Lv 12/60, with the
// level at its own size and the cap in grey.
std::string EditTeamSelectWnd::LevelText(int32_t level, int32_t cap) {
    return "<size=25>Lv " + std::to_string(level) + "</size><color=#9d9d9d>/" + std::to_string(cap) + "</color>";
}

float EditTeamSelectWnd::StripWidth(size_t count) {
    // The comparison comes first because the counts are unsigned, and 3 - 5 would wrap to a huge
    // number. Five skills or fewer give 496, and seven give 496 + 2 * 102 = 700.
    const size_t extra = count > StripShownSkills ? count - StripShownSkills : 0;
    return 496.0f + SkillCellStep * static_cast<float>(extra);
}

// Works out a key once for each hero, sorts on the keys, then applies the guide's order and the
// blank lead cell. It returns a new vector and leaves its input alone, which lets BuildList pass
// in m_HeroLists and assign the result back to it.
std::vector<EditTeamSelectWnd::HeroPtr> EditTeamSelectWnd::SortHeroList(const std::vector<HeroPtr>& heroes,
                                                                        int32_t sortIndex, bool isReverse,
                                                                        bool teamMode, bool guide) {
    struct Entry {
        HeroPtr hero;
        int64_t key = 0;
    };
    std::vector<Entry> entries;
    for (const HeroPtr& hero : heroes) {
        // Entries with HeroId 0 are dropped, which includes the blank lead cell added at the end.
        // Re-sorting an already built list therefore does not pile up blanks.
        if (!hero || hero->HeroId == 0) continue;
        const HeroSetting* row = Row(hero.get());
        int64_t key = 0;
        switch (sortIndex) {
        case static_cast<int32_t>(SortType::LEVEL): key = hero->Level; break;
        case static_cast<int32_t>(SortType::RANK): key = row ? static_cast<int64_t>(row->Rank) : 0; break;
        case static_cast<int32_t>(SortType::ELEMENT): key = row ? static_cast<int64_t>(row->Element) : 0; break;
        case static_cast<int32_t>(SortType::HP):
        case static_cast<int32_t>(SortType::ATTACK): {
            // HP and attack come from a battle model built for the hero, not from the stored data.
            // Style A is used for every hero whatever style the panel shows, so switching style
            // does not reorder the list. A failed build leaves the key at 0.
            const auto battle = TeamHeroes::Build(hero, NowBattleStyle::StyleA);
            if (battle) key = sortIndex == static_cast<int32_t>(SortType::HP) ? battle->MaxHP() : battle->Atk();
            break;
        }
        default: break;
        }
        entries.push_back({hero, key});
    }
    // An index outside the options, such as an unexpected stored preference, has no key to sort
    // on, so the other branch orders by HeroId alone.
    if (sortIndex >= 0 && sortIndex < SortOptionCount) {
        std::stable_sort(entries.begin(), entries.end(), [isReverse](const Entry& a, const Entry& b) {
            // Reversing turns only the key around. Heroes with equal keys stay in ascending HeroId
            // order both ways: levels 5, 5 and 9 with ids 2, 1 and 3 give ids 1, 2, 3 normally and
            // 3, 1, 2 reversed.
            if (a.key != b.key) return isReverse ? a.key > b.key : a.key < b.key;
            return a.hero->HeroId < b.hero->HeroId;
        });
    } else {
        std::stable_sort(entries.begin(), entries.end(), [isReverse](const Entry& a, const Entry& b) {
            return isReverse ? a.hero->HeroId > b.hero->HeroId : a.hero->HeroId < b.hero->HeroId;
        });
    }
    std::vector<HeroPtr> out;
    for (auto& e : entries) out.push_back(std::move(e.hero));
    if (guide) {
        // Moves the first hero of a subgroup to a fixed place and leaves the list unchanged if
        // there is none. The pointer is copied before the erase, which would otherwise destroy it.
        auto moveTo = [&out](uint32_t subGroup, size_t at) {
            auto it = std::find_if(out.begin(), out.end(), [subGroup](const HeroPtr& h) {
                return HeroExtensions::SubGroupId(h.get()) == subGroup;
            });
            if (it == out.end()) return;
            HeroPtr hero = *it;
            out.erase(it);
            // The place is limited to the size after the erase. With a single hero the list is
            // empty at this point, so place 1 becomes 0 instead of pointing past the end.
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(std::min(at, out.size())), std::move(hero));
        };
        // The order of the two moves matters. From A, B, second, first, this one gives first, A,
        // B, second, and the next gives first, second, A, B.
        moveTo(GuideFirstSubGroup, 0);
        moveTo(GuideSecondSubGroup, 1);
    }
    // Added last so that neither sorting nor the guide's moves can shift it. In team mode the
    // guide's two heroes therefore stand at places 1 and 2, after the blank.
    if (teamMode) out.insert(out.begin(), std::make_shared<HeroData>());
    return out;
}

// Shared by both ways of opening. The option names must be loaded before SetSortText looks one up,
// and the stored sort choice must be read before the caller builds its list.
void EditTeamSelectWnd::Initialize() {
    const auto& settings = GData::Settings();
    // A reused picker runs this again, and without the clear the filter popup would list the
    // options twice.
    Options.clear();
    for (int32_t i = 0; i < SortOptionCount; ++i)
        Options.push_back(GameSettingContextExtensions::GetString(settings, FirstSortText + static_cast<uint32_t>(i)));
    auto bindStyle = [this](const Ref<LongPressEvent>& press, bool isStyleA) {
        if (!press) return;
        press->ClickAction = Kit::Bound(*this, [isStyleA](EditTeamSelectWnd& w) { w.ClickStyle(isStyleA); });
        press->LongPressAction = Kit::Bound(*this, [isStyleA](EditTeamSelectWnd& w) { w.LongPressStyle(isStyleA); });
    };
    bindStyle(LongPressStyleAEvent, true);
    bindStyle(LongPressStyleBEvent, false);
    // With nothing stored, the sort falls back to the first option in ascending order.
    SortIndex = Prefs().GetInt(SortKey, 0);
    IsReverse = Prefs().GetInt(IsReverseKey, 0) == 1;
    SetSortText();
    TurnReversePic();
    if (Scroller) Scroller->setDataSource(*this);
}

void EditTeamSelectWnd::SetSortText() {
    // The index comes from stored preferences, so it is checked against the loaded names. One out
    // of range shows an empty label instead of reading past the vector.
    const bool known = SortIndex >= 0 && SortIndex < static_cast<int32_t>(Options.size());
    GUIExtensions::SetText(SortText.get(), known ? Options[static_cast<size_t>(SortIndex)] : std::string());
}

void EditTeamSelectWnd::TurnReversePic() {
    if (ReversePic) ReversePic->transform().setLocalEulerAngles({0.0f, 0.0f, IsReverse ? 180.0f : 0.0f});
}

// Reads the sort choice, edit type and guide state from the window, so those must be up to date
// before the call. In particular, m_EditType decides whether the blank lead cell appears.
void EditTeamSelectWnd::BuildList(const std::vector<HeroPtr>& heroes) {
    m_HeroLists = SortHeroList(heroes, SortIndex, IsReverse, m_EditType == EditType::EDITHERO,
                               static_cast<bool>(GuideWnd::Instance));
}

void EditTeamSelectWnd::SetSortingOrder(int32_t order) {
    if (WndCanvas) WndCanvas->sortingOrder = order;
}

// Prepares the team picker while it is still invisible, then leaves the rest to a routine. The
// list built here supplies a default hero whose figure can be loaded first. SetData builds it
// again once the edit type is set.
void EditTeamSelectWnd::InitialSelfTeam(EditTeamPtr editData, Velmo::Guid selectHero,
                                        std::function<void(HeroPtr)> action) {
    if (GuideWnd* guide = GuideWnd::Instance.get()) guide->EditTeamSelectWnd = this;
    Initialize();
    m_EditTeamData = editData;
    m_ClickAction = std::move(action);
    BuildList(AllHeroes());
    // The lookup can fail for an id that the manager does not hold. In that case m_Hero may be
    // null, and the first real hero in sorted order takes over below.
    if (!selectHero.IsEmpty()) m_Hero = FindHero(selectHero);
    if (m_Hero) {
        // OldHero is the hero the picker was opened on. It is handed to the list rows, and
        // ReleaseTeam refuses to release any hero but this one.
        OldHero = m_Hero;
    } else {
        for (const auto& hero : m_HeroLists)
            if (hero && hero->HeroId != 0) {
                m_Hero = hero;
                break;
            }
    }
    std::vector<EditDataPtr> slots;
    if (editData)
        for (const auto& e : editData->EditDatas) slots.push_back(e);
    // The window is active but fully transparent while the figure loads. WaitHeroLoad sets the
    // alpha back to 1 on each path that runs to its end, so an unloaded panel is not seen.
    if (Group) Group->setAlpha(0.0f);
    // Takes over the loading mask that the caller raised, so that WaitHeroLoad or onDestroy can
    // lower it from here on.
    m_Mask.Adopt();
    sceneObject().setActive(true);
    startRoutine(SelfTeamRoutine(std::move(slots)));
}

// The slots are taken by value because the routine is suspended across frames. A reference to the
// caller's vector would dangle by the time it resumes.
Routine EditTeamSelectWnd::SelfTeamRoutine(std::vector<EditDataPtr> editDatas) {
    Routine load = WaitHeroLoad(m_Hero);
    co_await std::move(load);
    SetData(std::move(editDatas));
}

// Second half of opening for a team, run once the figure is ready. With no slots it stops at once,
// so the list and panel are not filled and the guide does not advance.
void EditTeamSelectWnd::SetData(std::vector<EditDataPtr> editDatas) {
    if (editDatas.empty()) return;
    m_EditDatas.clear();
    // Copies each slot's data rather than sharing the pointer, so the picker works on the team as
    // it stood at opening. Null slots are left out here, which is why ReleaseTeam can read every
    // entry without a check.
    for (const auto& e : editDatas)
        if (e) m_EditDatas.push_back(std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditData>(*e));
    // Must come before BuildList, which adds the blank lead cell only for this type.
    m_EditType = EditType::EDITHERO;
    for (const auto& e : m_EditDatas)
        if (!e->HeroUid.IsEmpty()) m_SelectHero.push_back(e->HeroUid);
    BuildList(AllHeroes());
    // Remembers the hero id at opening. ReleaseTeam and ClickOKBtn compare against it to tell
    // whether the player is still on the hero that held the slot.
    OldPosHero = m_Hero ? m_Hero->HeroId : 0;
    Reload(false);
    SetElement(m_Hero);
    SetSkillObj(m_Hero);
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

std::vector<EditTeamSelectWnd::HeroPtr> EditTeamSelectWnd::SupportCandidates(Element attribute) const {
    // Counts as an element only inside the range from LAND to DARK. Any other value, NONE
    // included, means no restriction, so all heroes qualify.
    const bool element = attribute >= Element::LAND && attribute <= Element::DARK;
    std::vector<HeroPtr> out;
    for (const HeroPtr& hero : AllHeroes()) {
        if (!element) {
            out.push_back(hero);
            continue;
        }
        const HeroSetting* row = Row(hero.get());
        // Under an element restriction, a hero without a settings row has no known element and is
        // left out.
        if (row && row->Element == attribute) out.push_back(hero);
    }
    return out;
}

// Support counterpart of InitialSelfTeam. The requested hero is not looked up yet: the routine
// carries its id to SetData, while the first real hero in the list stands in if m_Hero is not set.
void EditTeamSelectWnd::InitialSupportTeam(Velmo::Guid selectHero, std::function<void(HeroPtr)> action,
                                           Element attribute) {
    Initialize();
    m_ClickAction = std::move(action);
    BuildList(SupportCandidates(attribute));
    if (!m_Hero)
        for (const auto& hero : m_HeroLists)
            if (hero && hero->HeroId != 0) {
                m_Hero = hero;
                break;
            }
    if (Group) Group->setAlpha(0.0f);
    m_Mask.Adopt();
    sceneObject().setActive(true);
    startRoutine(SupportTeamRoutine(selectHero, attribute));
}

Routine EditTeamSelectWnd::SupportTeamRoutine(Velmo::Guid selectHero, Element attribute) {
    Routine load = WaitHeroLoad(m_Hero);
    co_await std::move(load);
    SetData(selectHero, attribute);
}

// Second half of opening for support. It collects the heroes already lent, rebuilds the list for
// this edit type, settles on a hero and then fills the panel from it.
void EditTeamSelectWnd::SetData(Velmo::Guid selectHero, Element attribute) {
    m_Attribute = attribute;
    m_EditType = EditType::EDITSUPPORTHERO;
    if (GData::IsInstalled(StoreSlot::SupportManager))
        if (const auto& support = GData::Get<SupportManager>().SupportData()) {
            std::vector<Velmo::Guid> lent;
            // Marks heroes lent on the other side: when picking for one element, the hero in the
            // Any slot, and when picking without an element, the heroes in the six element slots.
            if (attribute != Element::NONE) {
                lent = {support->SupportHeroUid_Any};
            } else {
                lent = {support->SupportHeroUid_Land, support->SupportHeroUid_Water, support->SupportHeroUid_Fire,
                        support->SupportHeroUid_Wind, support->SupportHeroUid_Light, support->SupportHeroUid_Dark};
            }
            for (const auto& id : lent)
                if (!id.IsEmpty()) m_SelectHero.push_back(id);
        }
    BuildList(SupportCandidates(attribute));
    if (!selectHero.IsEmpty()) m_Hero = FindHero(selectHero);
    // An unknown id makes FindHero return null, so the front of the list is used. Only an empty
    // list leaves m_Hero null, and the two refresh calls below accept that.
    if (!m_Hero && !m_HeroLists.empty()) m_Hero = m_HeroLists.front();
    Reload(false);
    SetElement(m_Hero);
    SetSkillObj(m_Hero);
}

// Counts rows, not heroes, rounding up so that a partly filled last row is kept. Seven heroes at
// three per row give (7 + 2) / 3 = 3. The minimum of 1 avoids dividing by zero.
int EditTeamSelectWnd::cellCount() const {
    const int per = std::max(1, NumberOfCellsPerRow);
    const int n = static_cast<int>(m_HeroLists.size());
    return (n + per - 1) / per;
}

// Gives a recycled row the whole list and the place where its share begins: row 2 at three per row
// starts at hero 6. The selection and sort state go along too, so rows scrolled into view later
// match the current choice.
void EditTeamSelectWnd::fillCell(SceneObject& cell, int index) {
    auto* row = cell.getComponent<MultiHeroUnits>();
    if (!row || index < 0) return;
    const size_t start = static_cast<size_t>(index) * static_cast<size_t>(std::max(1, NumberOfCellsPerRow));
    row->SetData(m_HeroLists, start, Kit::Bound(*this, &EditTeamSelectWnd::ClickHeroCallBack),
                 Kit::Bound(*this, [](EditTeamSelectWnd& w, EditHeroUnit& c) { w.ReleaseTeam(&c); }),
                 Kit::Bound(*this, &EditTeamSelectWnd::RefreshHero), m_Hero, m_SelectHero, OldHero,
                 m_EditType == EditType::EDITHERO, SortIndex, m_EditType);
}

void EditTeamSelectWnd::Reload(bool keepScroll) {
    if (Scroller) ListReload::Reload(*Scroller, keepScroll);
}

// Searches only the rows on screen, because the list recycles its cells. A row scrolled out of
// view gives null even though its data exists.
MultiHeroUnits* EditTeamSelectWnd::RowAt(int32_t dataIndex) const {
    if (!Scroller) return nullptr;
    for (const auto& v : Scroller->visibleCells())
        if (v.index == dataIndex && v.cell) return v.cell->getComponent<MultiHeroUnits>();
    return nullptr;
}

// Handles a click on a list cell. Cells without a unique id, such as the blank lead cell, are
// ignored. Otherwise the hero becomes current, its figure starts loading, and the change button
// becomes usable again.
void EditTeamSelectWnd::ClickHeroCallBack(EditHeroUnit& cell) {
    const HeroPtr hero = cell.m_HeroData;
    if (!hero || hero->UniqueId.IsEmpty()) return;
    m_Hero = hero;
    StartHeroSwitch(hero);
    if (ChangeButton) ChangeButton->setInteractable(true);
    if (ChangeWord) ChangeWord->setEnabled(true);
    // Clears the grey material that RefreshHero puts on, so the button returns to its normal look.
    if (ChangePic) ChangePic->material = nullptr;
}

// Also makes a hero current, but with the change button disabled and greyed. The skill strip is
// rebuilt at once and then again when the figure has loaded.
void EditTeamSelectWnd::RefreshHero(const HeroPtr& hero) {
    if (!hero) return;
    m_Hero = hero;
    StartHeroSwitch(hero);
    SetSkillObj(hero);
    if (ChangeButton) ChangeButton->setInteractable(false);
    if (ChangeWord) ChangeWord->setEnabled(false);
    if (ChangePic) ChangePic->material = std::make_shared<Material>(GrayShader);
}

void EditTeamSelectWnd::StartHeroSwitch(HeroPtr hero) {
    // Stops a load still in progress, so quick clicks on two heroes cannot end with the slower
    // first one overwriting the panel of the second.
    if (m_HeroLoad.isRunning()) stopRoutine(m_HeroLoad);
    m_HeroLoad = startRoutine(WaitClickHero(std::move(hero)));
}

// Loads the figure first and then refreshes selection marks, panel and skills together. The hero
// must not be null, which both callers of StartHeroSwitch check.
Routine EditTeamSelectWnd::WaitClickHero(HeroPtr hero) {
    const HeroBookSetting* book = BookOf(hero.get());
    // A cached figure needs no wait, so no mask is raised for it. The check for a mask already up
    // covers a load that was stopped midway: its mask stays and is lowered by the load that
    // replaces it.
    if ((!book || !LoadHeroSDs.contains(book->Id)) && !m_Mask.Up()) m_Mask.Raise(nullptr, true, false);
    Routine load = WaitHeroLoad(hero);
    co_await std::move(load);
    // Only visible cells are updated here, and rows outside the view take the selection from
    // m_Hero when fillCell runs. Comparing unique ids tells apart two copies of the same kind of
    // hero.
    if (Scroller)
        for (const auto& v : Scroller->visibleCells())
            if (auto* row = v.cell ? v.cell->getComponent<MultiHeroUnits>() : nullptr)
                for (const auto& cell : row->RowHeroUnits)
                    if (cell) cell->SetSelect(cell->m_HeroData && cell->m_HeroData->UniqueId == hero->UniqueId);
    SetElement(hero);
    SetSkillObj(hero);
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
    // Clears the handle so that the next click does not try to stop a routine that has already run
    // out.
    m_HeroLoad = {};
}

void EditTeamSelectWnd::CloseOwnMask() { m_Mask.Lower(); }

// Gets the figure's frames from the cache or loads them one by one, then lowers the mask and
// reveals the window. All three ways out do both, since the opening and clicking routines rely on
// it.
Routine EditTeamSelectWnd::WaitHeroLoad(HeroPtr hero) {
    const HeroBookSetting* book = BookOf(hero.get());
    if (!hero || !book) {
        // Without a figure to load, the mask still has to go and the window to show.
        CloseOwnMask();
        if (Group) Group->setAlpha(1.0f);
        co_return;
    }
    const uint32_t id = book->Id;
    if (const auto it = LoadHeroSDs.find(id); it != LoadHeroSDs.end()) {
        if (m_HeroSD) m_HeroSD->SetSprites(it->second);
        if (Group) Group->setAlpha(1.0f);
        CloseOwnMask();
        co_return;
    }
    std::vector<SpritePtr> sprites;
    const std::string folder = HeroExtensions::GetSDPath(id);
    // Asks for up to eight files, alternating between the two styles: wa-1, wb-1, wa-2, wb-2 and
    // so on. Both styles are loaded together, so ClickStyle can switch without waiting.
    for (int32_t i = 1; i <= 4; ++i)
        for (const char* action : {"/wa-", "/wb-"}) {
            const std::string path = folder + action + std::to_string(i) + ".png";
            SpriteLoad load;
            try {
                load = Loader ? Loader(path) : nullptr;
            } catch (const std::exception& e) {
                // A frame that cannot be asked for is skipped like one that is missing.
                Logger::Instance().Warning("EditTeamSelectWnd: {0}: {1}", path, e.what());
            }
            // Waits for one file at a time and gives the frame back to the engine between checks.
            // Missing frames are skipped, so the vector has no null entries but may hold fewer
            // than eight.
            if (!load) continue;
            while (!load->isDone()) co_await NextFrame{};
            SpritePtr sprite = load->GetAsset();
            if (!sprite) continue;
            sprites.push_back(std::move(sprite));
            // Recorded as each sprite arrives rather than at the end, so a load stopped halfway
            // still leaves its finished frames listed for DestroyWnd to release. The map keeps a
            // path once even if it is loaded again.
            LoadPaths.emplace(path, path);
        }
    // Stored only after the last frame, so a stopped load is not mistaken for a complete one. An
    // empty result is stored as well, which keeps a hero without frames from being asked for again
    // on each click.
    LoadHeroSDs[id] = sprites;
    if (m_HeroSD) {
        m_HeroSD->SetSprites(sprites);
        if (!m_HeroSD->IsLoad()) {
            m_HeroSD->sceneObject().setActive(true);
            m_HeroSD->LoadSprite(id);
        }
        PlayFigure();
    }
    m_Mask.Lower();
    if (Group) Group->setAlpha(1.0f);
}

void EditTeamSelectWnd::PlayFigure() {
    if (m_HeroSD) m_HeroSD->SetSprite(m_IsStyleA ? "wa" : "wb", 0, -1, FigureFrameRate);
}

// Fills the detail panel for the hero in the current style. It does nothing without a settings
// row, a book entry and a battle model, so the previous texts stay when any of these is missing.
void EditTeamSelectWnd::SetElement(const HeroPtr& hero) {
    const HeroSetting* row = Row(hero.get());
    if (!row || !BookOf(hero.get())) return;
    const auto battle = TeamHeroes::Build(hero, NowBattleStyle::StyleA);
    if (!battle) return;
    // The model is built in style A and then switched, so the HP and attack read below belong to
    // the style on show.
    battle->ChangeStyle(m_IsStyleA ? row->StyleA : row->StyleB);
    const auto& settings = GData::Settings();
    // A table name is shown as it is, never used as a format.
    GUIExtensions::SetText(m_HeroName.get(), Velmo::StrOrEmpty(row->Name));
    GUIExtensions::SetText(HeroHP.get(), std::to_string(battle->MaxHP()));
    GUIExtensions::SetText(HeroATK.get(), std::to_string(battle->Atk()));
    GUIExtensions::SetText(HeroSPEED.get(), std::to_string(row->Speed));
    const int32_t cap = GameCore::HeroSystem::GameSettingContextExtensions::GetMaxLevel(*row, settings);
    GUIExtensions::SetText(HeroLevel.get(), LevelText(hero->Level, cap));
    GUIExtensions::SetText(HeroCost.get(), std::to_string(row->Cost));
    GUIExtensions::SetText(HeroFavorabilityLevel.get(), std::to_string(hero->FavorabilityLevel));
    HeroExtensions::SetStylePic(battle->StyleA(), m_StyleA.get(), StyleAtlas, "{0}");
    HeroExtensions::SetStylePic(battle->StyleB(), m_StyleB.get(), StyleAtlas, "{0}");
    HeroExtensions::SetRankPic(row->Rank, m_Rank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(row->Element, m_AttributeBall.get(), ElementAtlas, "{0}");
    if (m_HeroSD) {
        if (!m_HeroSD->IsLoad()) {
            m_HeroSD->sceneObject().setActive(true);
            m_HeroSD->LoadSprite(row->SubGroupID);
        }
        PlayFigure();
    }
    SetExceedPic();
    // Below the cap, progress is measured against the row for the next level. With 50 points held
    // and 200 needed, the bar fills to 0.25 and the label shows 150. If that row is missing, both
    // stay as they were.
    if (hero->Level < cap) {
        const GameCore::ExpSetting* next =
            settings.Exp ? settings.Exp->Find(static_cast<uint32_t>(hero->Level + 1)) : nullptr;
        if (next) {
            if (ExpBar) ExpBar->setFillAmount(static_cast<float>(hero->Exp) / static_cast<float>(next->HeroExp));
            GUIExtensions::SetText(NextLevelNeedExp.get(), std::to_string(next->HeroExp - hero->Exp));
        }
    } else {
        // At the cap there is no next level to measure against, so the bar is full and a fixed
        // text replaces the number.
        if (ExpBar) ExpBar->setFillAmount(1.0f);
        GUIExtensions::SetText(NextLevelNeedExp.get(), GameSettingContextExtensions::GetString(settings, MaxLevelText));
    }
    SetExceedPic();
    // Index 0 is the frame for style A and index 1 the one for style B, an order set where the
    // frames are appended during building.
    for (size_t i = 0; i < m_SelectStyles.size(); ++i)
        GUIExtensions::SetShown(m_SelectStyles[i].get(), (i == 0) == m_IsStyleA);
}

// Lights as many stars as the hero has exceed times: 3 shows indices 0, 1 and 2 and hides the
// rest. It reads m_Hero rather than a parameter, so m_Hero must be current first.
void EditTeamSelectWnd::SetExceedPic() {
    const int32_t times = m_Hero ? m_Hero->ExceedTimes : 0;
    for (size_t i = 0; i < ExceedPics.size(); ++i)
        GUIExtensions::SetShown(ExceedPics[i].get(), static_cast<int32_t>(i) < times);
}

// Rebuilds the skill strip from nothing: clears labels and cells, sorts skills into groups, joins
// the groups into one list and makes a cell for each entry. Afterwards StrengthSkillInfos and
// m_SkillObjs run in the same order.
void EditTeamSelectWnd::SetSkillObj(const HeroPtr& hero) {
    GUIExtensions::SetText(SkillComment.get(), {});
    GUIExtensions::SetText(SkillName.get(), {});
    GUIExtensions::SetText(SkillLevel.get(), {});
    GUIExtensions::SetText(SkillCD.get(), {});
    // Destroyed objects stay in place until the frame ends, so the child indices do not shift
    // during this loop.
    if (m_SkillObjTrans)
        for (size_t i = 0; i < m_SkillObjTrans->childCount(); ++i) destroy(&m_SkillObjTrans->child(i));
    // Dropping the references now keeps the stepping and arrow code from reaching cells that are
    // about to go.
    m_SkillObjs.clear();
    m_TargetSkill = nullptr;
    const HeroSetting* row = Row(hero.get());
    if (!hero || !row) {
        SetSkillArrow();
        return;
    }
    StrengthSkillInfos.clear();
    NormalSkillInfos.clear();
    InitativeSkillInfos.clear();
    PassiveSkillInfos.clear();
    BadgeSkillInfos.clear();
    // Sorts the current style's skills by type. Both BUFF and TRIGGET count as passive, and types
    // not named here count as normal. Ids without a settings entry are skipped, so they get no
    // cell.
    for (const StrengthSkillInfo& info : StyleSkillInfos(*hero, m_IsStyleA)) {
        const SkillSetting* skill = FindSkill(info.SkillId);
        if (!skill) continue;
        switch (skill->SkillType) {
        case SkillTypeEnum::INITIATIVE: InitativeSkillInfos.push_back(info); break;
        case SkillTypeEnum::BUFF:
        case SkillTypeEnum::TRIGGET: PassiveSkillInfos.push_back(info); break;
        default: NormalSkillInfos.push_back(info); break;
        }
    }
    // Favorability and badges are read from m_Hero when it is set, with the argument as the
    // fallback.
    const HeroPtr& owner = m_Hero ? m_Hero : hero;
    GameCore::BattleSystem::Model::FavorabilityBuffAttribute favorability;
    favorability.Initialize(GData::Settings(), row->SubGroupID, owner->FavorabilityLevel);
    for (const auto& [group, skill] : favorability.Skills)
        if (skill && skill->SkillXml) PassiveSkillInfos.push_back({skill->SkillXml->Id, false});
    const auto& badges = GData::Settings().Badge;
    // The slot may be empty or hold a manager of another kind. The cast gives null in both cases
    // and the badge skills are then left out.
    if (auto* items =
            dynamic_cast<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(GData::Find(StoreSlot::ItemManager)))
        for (const auto& item : items->GetHeroEquipBadge(owner->UniqueId)) {
            const auto* badge = item && badges ? badges->Find(item->ItemId) : nullptr;
            if (!badge) continue;
            for (uint32_t id : badge->Skills())
                if (FindSkill(id)) BadgeSkillInfos.push_back({id, false});
        }
    // Collects the first skill of each non-empty group so that a divider can be drawn before it.
    // Badge skills are not included, so they follow the passive ones without a head of their own.
    std::vector<uint32_t> heads;
    for (const auto* list : {&NormalSkillInfos, &InitativeSkillInfos, &PassiveSkillInfos})
        if (!list->empty()) heads.push_back(list->front().SkillId);
    // The list is reused here for the joined result, in the order normal, initiative, passive,
    // badge.
    StrengthSkillInfos.clear();
    for (const auto* list : {&NormalSkillInfos, &InitativeSkillInfos, &PassiveSkillInfos, &BadgeSkillInfos})
        StrengthSkillInfos.insert(StrengthSkillInfos.end(), list->begin(), list->end());
    if (m_SkillObjTrans) {
        m_SkillObjTrans->transform().setSize({StripWidth(StrengthSkillInfos.size()), StripHeight});
        m_SkillObjTrans->transform().setLocalPosition(Vector3::zero());
    }
    // Returns to the left end, so a new hero's strip does not open at the scroll position of the
    // last one.
    if (m_SkillScrollRect) m_SkillScrollRect->setHorizontalNormalizedPosition(0.0f);
    for (size_t i = 0; i < StrengthSkillInfos.size() && EditSkillObjPrefab && m_SkillObjTrans; ++i) {
        EditSkillObj& cell = sceneObject().scene()->instantiate(*EditSkillObjPrefab, m_SkillObjTrans.get());
        cell.sceneObject().setName("EditSkillObj" + std::to_string(i));
        // Cells stand one step apart after a small margin: cell 2 is at 102 * 2 + 5 = 209.
        cell.transform().setLocalPosition({SkillCellStep * static_cast<float>(i) + SkillCellX, 0.0f, 0.0f});
        cell.transform().setLocalScale({SkillCellScale, SkillCellScale, 1.0f});
        cell.ClickAction = Kit::Bound(*this, &EditTeamSelectWnd::ClickSkillObj);
        cell.LongPressAction = Kit::Bound(*this, &EditTeamSelectWnd::LongPressSkillObj);
        const uint32_t id = StrengthSkillInfos[i].SkillId;
        cell.SetData(FindSkill(id));
        cell.SetLock(false);
        // Normal {11}, initiative {21, 22} and passive {31} give heads 11, 21 and 31, so lines
        // appear at cells 1 and 3. Cell 0 is a head too, but has nothing before it to be divided
        // from.
        cell.ShowLine(i > 0 && std::find(heads.begin(), heads.end(), id) != heads.end());
        m_SkillObjs.emplace_back(&cell);
    }
    // Selects the first skill through the same path as a click, so the texts cleared at the top
    // are filled again.
    if (!m_SkillObjs.empty() && m_SkillObjs.front()) ClickSkillObj(*m_SkillObjs.front());
    SetSkillArrow();
}

void EditTeamSelectWnd::ClickSkillObj(EditSkillObj& cell) {
    // The old cell is unmarked before the new one is marked. In the other order, clicking the cell
    // already selected would leave it unmarked.
    if (m_TargetSkill) m_TargetSkill->SetSelct(false);
    m_TargetSkill = &cell;
    cell.SetSelct(true);
    SetSkillText();
}

void EditTeamSelectWnd::SetSkillText() {
    const SkillSetting* skill = m_TargetSkill ? m_TargetSkill->m_SkillSetting : nullptr;
    if (!skill) {
        for (const auto* label : {&SkillComment, &SkillName, &SkillLevel, &SkillCD})
            GUIExtensions::SetText(label->get(), {});
        return;
    }
    GUIExtensions::SetText(SkillComment.get(), Velmo::StrOrEmpty(skill->Comment));
    GUIExtensions::SetText(SkillName.get(), Velmo::StrOrEmpty(skill->Name));
    GUIExtensions::SetText(SkillLevel.get(), "Lv" + std::to_string(skill->Level));
    // A cooldown below one round gives an empty label, so skills without a wait show no cooldown
    // text.
    GUIExtensions::SetText(
        SkillCD.get(), skill->CooldownRound >= 1
                           ? GameSettingContextExtensions::Format(GData::Settings(), CooldownText, skill->CooldownRound)
                           : std::string());
}

// Common end of both stepping buttons. The old selection is cleared first, so an index out of
// range or a cell that is gone leaves nothing selected and the texts empty.
void EditTeamSelectWnd::SelectSkill(int32_t index) {
    if (m_TargetSkill) m_TargetSkill->SetSelct(false);
    m_TargetSkill = nullptr;
    if (index >= 0 && index < static_cast<int32_t>(m_SkillObjs.size()) && m_SkillObjs[static_cast<size_t>(index)])
        ClickSkillObj(*m_SkillObjs[static_cast<size_t>(index)]);
    else
        SetSkillText();
}

void EditTeamSelectWnd::ClickNextSkill() {
    const auto n = static_cast<int32_t>(m_SkillObjs.size());
    if (n == 0) return;
    const int32_t at = SkillPlace(m_SkillObjs, m_TargetSkill);
    // Steps forward and wraps: with 4 skills, place 3 leads to (3 + 1) % 4 = 0. Without a
    // selection it begins at the first.
    SelectSkill(at < 0 ? 0 : (at + 1) % n);
}

void EditTeamSelectWnd::ClickLastSkill() {
    const auto n = static_cast<int32_t>(m_SkillObjs.size());
    if (n == 0) return;
    const int32_t at = SkillPlace(m_SkillObjs, m_TargetSkill);
    // Adding n before taking the remainder keeps the value from going negative: with 4 skills,
    // place 0 leads to (0 + 3) % 4 = 3. Without a selection it begins at the last.
    SelectSkill(at < 0 ? n - 1 : (at + n - 1) % n);
}

void EditTeamSelectWnd::LongPressSkillObj(EditSkillObj& cell) {
    if (cell.m_SkillSetting) SkillInfoWnd::Open(GData::AlertCanvas.get(), cell.m_SkillSetting);
}

void EditTeamSelectWnd::SetSkillArrow() {
    // Cells are checked as well as infos, because SetSkillObj returns early for a hero without a
    // settings row and leaves the infos of the hero before it.
    if (StrengthSkillInfos.size() > StripShownSkills && !m_SkillObjs.empty()) {
        const float p = m_SkillScrollRect ? m_SkillScrollRect->horizontalNormalizedPosition() : 0.0f;
        // The ends have some tolerance, since a scroll position seldom lands exactly on 0 or 1. At
        // 0.5 both arrows are yellow, while at 0.99 the left is yellow and the right is black.
        GUIExtensions::SetShown(LeftBlack.get(), p <= 0.01f);
        GUIExtensions::SetShown(LeftYellow.get(), p > 0.01f);
        GUIExtensions::SetShown(RightBlack.get(), p >= 0.98f);
        GUIExtensions::SetShown(RightYellow.get(), p < 0.98f);
        return;
    }
    GUIExtensions::SetShown(LeftBlack.get(), true);
    GUIExtensions::SetShown(RightBlack.get(), true);
    GUIExtensions::SetShown(LeftYellow.get(), false);
    GUIExtensions::SetShown(RightYellow.get(), false);
}

// Switches the panel between the two styles. The choice belongs to the window and not to the hero,
// so it carries over to the next hero clicked.
void EditTeamSelectWnd::ClickStyle(bool isStyleA) {
    // Played before the comparison, so pressing the style already on show still gives a sound.
    if (ClickStyleSound && GData::Sound) GData::Sound->PlaySound(ClickStyleSound, false, 1.0f);
    if (isStyleA == m_IsStyleA) return;
    m_IsStyleA = isStyleA;
    for (size_t i = 0; i < m_SelectStyles.size(); ++i)
        GUIExtensions::SetShown(m_SelectStyles[i].get(), (i == 0) == m_IsStyleA);
    if (!Row(m_Hero.get())) return;
    if (m_HeroSD) {
        m_HeroSD->sceneObject().setActive(true);
        PlayFigure();
    }
    // Skills differ by style, so the strip is rebuilt along with the figures in the panel.
    SetSkillObj(m_Hero);
    SetElement(m_Hero);
}

void EditTeamSelectWnd::LongPressStyle(bool isStyleA) {
    const HeroSetting* row = Row(m_Hero.get());
    const auto& styles = GData::Settings().BattleStyle;
    // Row, table, template, style and canvas are all checked before the popup is made, so none
    // appears without content.
    if (!row || !styles || !StyleInfoWndPrefab) return;
    const auto* style = styles->Find(isStyleA ? row->StyleA : row->StyleB);
    SceneObject* canvas = GData::AlertCanvas.get();
    if (!style || !canvas) return;
    StyleInfoWnd& popup = sceneObject().scene()->instantiate(*StyleInfoWndPrefab, canvas);
    popup.sceneObject().setActive(true);
    popup.SetData(style);
}

void EditTeamSelectWnd::ClickExceed() {
    if (!m_Hero || !ExceedInfoPrefab) return;
    ExceedInfo& popup = sceneObject().scene()->instantiate(*ExceedInfoPrefab, &sceneObject());
    popup.SetData(m_Hero, m_Hero->ExceedTimes, ExceedInfoPosition);
}

void EditTeamSelectWnd::OpenHeroLink() {
    if (!m_Hero) return;
    // The overlay is made on first use and kept. Later presses reopen the same one for whichever
    // hero is current.
    if (m_HeroLinkOverlay)
        m_HeroLinkOverlay->Open(m_Hero);
    else
        m_HeroLinkOverlay = HeroLinkOverlay::Create(&sceneObject(), m_Hero, HeroLinkPosition);
}

void EditTeamSelectWnd::ClickOKBtn() {
    // The window lives on until the frame ends, so a second press could arrive in that time. This
    // check stops the callback from running twice.
    if (m_Closed) return;
    // True when the player released the hero that held the slot and is still on it. Opened on hero
    // 7 and released, confirming 7 reports nothing, while picking 9 and confirming still reports
    // 9.
    const bool released = m_Hero && OldPosHero == m_Hero->HeroId && ReleasePosHero;
    if (m_ClickAction && !released) m_ClickAction(m_Hero);
    DestroyWnd();
}

// Leaves without running m_ClickAction, so the opener gets no choice. The escape handler pushed in
// onEnable ends up here too.
void EditTeamSelectWnd::ClickCloseWnd() { DestroyWnd(); }

void EditTeamSelectWnd::ReleaseEditTeamCallBack() { DestroyWnd(); }

void EditTeamSelectWnd::DestroyWnd() {
    if (m_Closed) return;
    // Set before anything is released, so a repeated call cannot release the same paths a second
    // time.
    m_Closed = true;
    for (const auto& [path, same] : LoadPaths) UIHost::ReleaseAsset(path);
    LoadPaths.clear();
    LoadHeroSDs.clear();
    // A closing picker is no step's target, though it stands until the frame ends.
    if (GuideWnd* guide = GuideWnd::Instance.get(); guide && guide->EditTeamSelectWnd == this)
        guide->EditTeamSelectWnd = nullptr;
    destroy(&sceneObject());
}

void EditTeamSelectWnd::ClickSelectSort() {
    // Removes an earlier popup first, so repeated presses do not stack several of them.
    if (m_FilterWnd) destroy(&m_FilterWnd->sceneObject());
    m_FilterWnd = nullptr;
    if (!FilterWndPrefab) return;
    FilterWnd& popup = sceneObject().scene()->instantiate(*FilterWndPrefab, &sceneObject());
    popup.sceneObject().setActive(true);
    popup.SetData(GameSettingContextExtensions::GetString(GData::Settings(), SortTitleText), Options, SortIndex,
                  Kit::Bound(*this, &EditTeamSelectWnd::SortSelectChange));
    m_FilterWnd = &popup;
}

void EditTeamSelectWnd::SortSelectChange(int index) {
    // Choosing the current option again changes nothing, so the write, the sort and the reload are
    // skipped.
    if (index == SortIndex) return;
    SortIndex = index;
    Prefs().SetInt(SortKey, SortIndex);
    PlayerPrefsManager::Commit();
    // Sorts the list already held instead of fetching heroes again, so an element restriction from
    // the support picker stays in force. The reload keeps the scroll position.
    BuildList(m_HeroLists);
    SetSortText();
    Reload(true);
}

void EditTeamSelectWnd::ClickReverseBtn() {
    IsReverse = !IsReverse;
    Prefs().SetInt(IsReverseKey, IsReverse ? 1 : 0);
    PlayerPrefsManager::Commit();
    TurnReversePic();
    BuildList(m_HeroLists);
    Reload(true);
}

// Asks the server to take the current hero out of the team. The cell is only checked for null,
// because the hero acted on is m_Hero. Nothing is sent unless that hero is in the team, is not its
// last one, and is the one the picker was opened on.
void EditTeamSelectWnd::ReleaseTeam(EditHeroUnit* cell) {
    if (!cell || !m_Hero) return;
    const Velmo::Guid id = m_Hero->UniqueId;
    const bool inTeam =
        std::any_of(m_EditDatas.begin(), m_EditDatas.end(), [&id](const EditDataPtr& e) { return e->HeroUid == id; });
    if (!inTeam) return;
    const auto heroes = std::count_if(m_EditDatas.begin(), m_EditDatas.end(),
                                      [](const EditDataPtr& e) { return !e->HeroUid.IsEmpty(); });
    // Counts filled slots, not slots: one hero and two empty slots give 1, so the alert appears
    // and the team keeps its last hero.
    if (heroes < 2) {
        AlertWnd::Create(ReleaseTitleText, LastHeroText, ReleaseButtonText);
        return;
    }
    if (!OldHero || OldHero->UniqueId != id || !m_EditTeamData) return;
    // Noted as the request goes out, so that ClickOKBtn can hold back its callback for a hero that
    // has just been released.
    ReleasePosHero = OldPosHero == m_Hero->HeroId;
    auto request = std::make_shared<GameCore::EditTeamSystem::Protocols::C2M_ReleaseEditTeam>();
    request->Team = m_EditTeamData->Team;
    request->HeroUID = id;
    m_Release.Send<GameCore::EditTeamSystem::Protocols::M2C_ReleaseEditTeam>(request);
}

void EditTeamSelectWnd::GuideClickHero() {
    if (!GuideWnd::Instance) return;
    // The index counts from 0, so this is the second row. If it is not on screen, RowAt gives null
    // and no click happens.
    if (MultiHeroUnits* row = RowAt(1))
        if (EditHeroUnit* cell = row->GetEditHeroUnitAtIndex(1)) ClickHeroCallBack(*cell);
}

// The handler is tied to the object being active, so a picker that Make hides does not go on
// taking the escape action.
void EditTeamSelectWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &EditTeamSelectWnd::ClickCloseWnd)); }

void EditTeamSelectWnd::onDisable() { m_Escape.Remove(); }

void EditTeamSelectWnd::onDestroy() {
    // A picker that goes while its figure loads must not leave the loading mask up.
    CloseOwnMask();
}

// Builds the template that Make copies. Names and order matter here: parts are bound to fields by
// path, and the style frames and stars are later addressed by their index.
void BuildEditTeamSelectWnd(SceneObject& root) {
    WindowBuilder<EditTeamSelectWnd> b(root);
    EditTeamSelectWnd& wnd = b.window();
    wnd.RankAtlas = Atlases::Named("HeroRankAtlas", Atlases::RankWords());
    wnd.ElementAtlas = Atlases::Named("HeroElementAtlas", Atlases::ElementWords());
    // The style emblems take a press.
    wnd.StyleAtlas = TeamHeroes::StyleAtlas();
    wnd.ClickStyleSound = std::make_shared<AudioClip>("ClickStyle", 0.2f);
    // Its own canvas draws in its parent's order: the order its opener sets counts only where the
    // canvas overrides it, and this one does not, so the picker lies over the page that opens it.
    b.add<Canvas>("", &EditTeamSelectWnd::WndCanvas);
    b.add<CanvasGroup>("", &EditTeamSelectWnd::Group);
    // The templates lie under one hidden part, each shown in itself, so that their copies show.
    b.object("Templates").setActive(false);
    // The hero cell's template is the row's, not the window's, so it is bound to the row below.
    SceneObject& unitTemplate = b.object("Templates/EditHeroUnit");
    // The component is added by this call, so it must run before the unit is fetched and
    // dereferenced on the next line.
    BuildEditHeroUnit(unitTemplate);
    EditHeroUnit& unit = *unitTemplate.getComponent<EditHeroUnit>();
    b.bindTemplate("Templates/EditSkillObj", BuildEditSkillObj, &EditTeamSelectWnd::EditSkillObjPrefab)
        .sceneObject()
        .setActive(true);
    b.bindTemplate("Templates/FilterWnd", BuildFilterWnd, &EditTeamSelectWnd::FilterWndPrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/StyleInfoWnd", BuildStyleInfoWnd, &EditTeamSelectWnd::StyleInfoWndPrefab)
        .sceneObject()
        .setActive(true);
    b.bindTemplate("Templates/ExceedInfo", BuildExceedInfo, &EditTeamSelectWnd::ExceedInfoPrefab).sceneObject().setActive(true);

    // The list.
    b.image("List/SortBtn", nullptr, "team_sort_btn");
    b.button("List/SortBtn", &EditTeamSelectWnd::ClickSelectSort);
    b.label("List/SortBtn/SortText", &EditTeamSelectWnd::SortText);
    b.image("List/ReverseBtn", nullptr, "team_reverse_btn");
    b.button("List/ReverseBtn", &EditTeamSelectWnd::ClickReverseBtn);
    b.object("List/ReverseBtn/ReversePic", &EditTeamSelectWnd::ReversePic);
    RecyclingList& scroller = b.add<RecyclingList>("List/Scroller", &EditTeamSelectWnd::Scroller);
    scroller.cellSize = {478.0f, EditTeamSelectWnd::RowHeight};
    // Tall enough to show five whole rows at once.
    scroller.transform().setSize({478.0f, 5.0f * EditTeamSelectWnd::RowHeight});
    SceneObject& row = b.object("List/Scroller/HeroObj");
    MultiHeroUnits& rowUnits = row.addComponent<MultiHeroUnits>();
    WindowBuilder<MultiHeroUnits>::bind(rowUnits, &MultiHeroUnits::EditHeroUnitPrefab, unit);
    // This row serves only as the pattern for the list's cells, so it is hidden itself.
    row.setActive(false);
    scroller.cellTemplate = &row;
    b.image("List/ChangeButton", nullptr, "team_change_btn");
    Button& change = b.button("List/ChangeButton", &EditTeamSelectWnd::ClickOKBtn, &EditTeamSelectWnd::ChangeButton);
    // The picture to grey out is the button's own image, which exists because the image call above
    // comes first.
    b.bind(&EditTeamSelectWnd::ChangePic, *change.sceneObject().getComponent<Image>());
    b.label("List/ChangeButton/ChangeWord", &EditTeamSelectWnd::ChangeWord);
    b.image("CloseBtn", nullptr, "common_close_btn");
    b.button("CloseBtn", &EditTeamSelectWnd::ClickCloseWnd);

    // The detail panel.
    const std::string d = "Detail/";
    b.label(d + "HeroName", &EditTeamSelectWnd::m_HeroName);
    b.label(d + "HeroLevel", &EditTeamSelectWnd::HeroLevel);
    b.label(d + "HeroHP", &EditTeamSelectWnd::HeroHP);
    b.label(d + "HeroATK", &EditTeamSelectWnd::HeroATK);
    b.label(d + "HeroSPEED", &EditTeamSelectWnd::HeroSPEED);
    b.label(d + "HeroCost", &EditTeamSelectWnd::HeroCost);
    b.label(d + "HeroFavorabilityLevel", &EditTeamSelectWnd::HeroFavorabilityLevel);
    b.label(d + "NextLevelNeedExp", &EditTeamSelectWnd::NextLevelNeedExp);
    b.image(d + "ExpBar", &EditTeamSelectWnd::ExpBar);
    b.image(d + "Rank", &EditTeamSelectWnd::m_Rank);
    b.image(d + "AttributeBall", &EditTeamSelectWnd::m_AttributeBall);
    b.image(d + "StyleA", &EditTeamSelectWnd::m_StyleA);
    b.bind(&EditTeamSelectWnd::LongPressStyleAEvent, b.part(d + "StyleA").addComponent<LongPressEvent>());
    b.image(d + "StyleB", &EditTeamSelectWnd::m_StyleB);
    b.bind(&EditTeamSelectWnd::LongPressStyleBEvent, b.part(d + "StyleB").addComponent<LongPressEvent>());
    // Appended before the frame for B, because SetElement and ClickStyle take index 0 as style A.
    b.append(&EditTeamSelectWnd::m_SelectStyles, b.image(d + "SelectStyleA", nullptr, "hero_style_select").sceneObject());
    SceneObject& frameB = b.image(d + "SelectStyleB", nullptr, "hero_style_select").sceneObject();
    frameB.setActive(false);
    b.append(&EditTeamSelectWnd::m_SelectStyles, frameB);
    // Stars are added in ascending order and hidden. SetExceedPic compares each index with the
    // exceed times, so the order decides which ones light first.
    for (int32_t i = 0; i < 5; ++i) {
        SceneObject& pic = b.image(d + "Exceed/" + std::to_string(i), nullptr, "hero_exceed_star").sceneObject();
        pic.setActive(false);
        b.append(&EditTeamSelectWnd::ExceedPics, pic);
    }
    b.image(d + "ExceedBtn", nullptr, "hero_exceed_btn");
    b.button(d + "ExceedBtn", &EditTeamSelectWnd::ClickExceed);
    b.image(d + "LinkBtn", nullptr, "hero_link_btn");
    b.button(d + "LinkBtn", &EditTeamSelectWnd::OpenHeroLink);
    HeroSD& figure = b.add<HeroSD>(d + "HeroSD", &EditTeamSelectWnd::m_HeroSD);
    WindowBuilder<HeroSD>::bind(figure, &HeroSD::m_HeroSDPic, b.image(d + "HeroSD/Pic"));
    ScrollRect& skills = b.add<ScrollRect>(d + "Skills", &EditTeamSelectWnd::m_SkillScrollRect);
    skills.horizontal = true;
    skills.vertical = false;
    SceneObject& content = b.object(d + "Skills/Content", &EditTeamSelectWnd::m_SkillObjTrans);
    skills.content = &content.transform();
    // Dragging the strip moves no selection but does change which ends are reached, so the arrows
    // are worked out again on each scroll change.
    skills.onValueChanged.bind(wnd, [](EditTeamSelectWnd& w, Vector2) { w.SetSkillArrow(); });
    // The skill strip's arrows: yellow where there are more skills that way, black where not.
    const std::tuple<const char*, Ref<SceneObject> EditTeamSelectWnd::*, const char*, bool> arrows[] = {
        {"LeftBlack", &EditTeamSelectWnd::LeftBlack, "team_arrow_left_black", true},
        {"LeftYellow", &EditTeamSelectWnd::LeftYellow, "team_arrow_left_yellow", false},
        {"RightBlack", &EditTeamSelectWnd::RightBlack, "team_arrow_right_black", true},
        {"RightYellow", &EditTeamSelectWnd::RightYellow, "team_arrow_right_yellow", false}};
    for (const auto& [name, field, sprite, shown] : arrows) {
        SceneObject& arrow = b.image(d + name, nullptr, sprite).sceneObject();
        b.bind(field, arrow);
        arrow.setActive(shown);
    }
    b.image(d + "NextSkillBtn", nullptr, "common_arrow_right");
    b.button(d + "NextSkillBtn", &EditTeamSelectWnd::ClickNextSkill);
    b.image(d + "LastSkillBtn", nullptr, "common_arrow_left");
    b.button(d + "LastSkillBtn", &EditTeamSelectWnd::ClickLastSkill);
    b.label(d + "SkillName", &EditTeamSelectWnd::SkillName);
    b.label(d + "SkillLevel", &EditTeamSelectWnd::SkillLevel);
    b.label(d + "SkillCD", &EditTeamSelectWnd::SkillCD);
    b.label(d + "SkillComment", &EditTeamSelectWnd::SkillComment);
    // The template itself stays inactive, as a picker is shown only by the Initial methods.
    root.setActive(false);
}

namespace {
// Ties the builder to the path during static initialisation, so that loading the prefab by
// EditTeamSelectWnd::Path in Make can find it.
const AssetRegistration g_Registration(EditTeamSelectWnd::Path, BuildEditTeamSelectWnd);
}  // namespace
