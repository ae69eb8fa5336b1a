/*
 * Runs the team editor panel: which team is shown, its name and cost, and the requests that
 * rename, clear or fill it. SelectTeam is the shown index and NowTeam its record; a change made
 * here sets SelectTeam first, reads NowTeam from the EditTeamManager store, redraws the texts and
 * then updates TeamDragObj. Changes made on the page come back through UpdateAction with a record
 * instead. Edits go out as requests, and the callback methods read the store again once the
 * replies have changed it. The filling dialog keeps its own filters, which ClickAutoEdit turns
 * into a list of hero ids.
 */
#include "team/EditTeam.h"

#include <algorithm>
#include <string>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Sound/SoundManager.h"
#include "core/Loggers/Logger.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroManager.h"
#include "team/EditTeamManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/InputWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using namespace GameCore::EditTeamSystem::Protocols;
using GameCore::GameSettingContextExtensions;

namespace {

constexpr uint32_t CostFormatText = 3161;
// Base of a run of texts, one per team: teams 0 to 7 use 3015 to 3022.
constexpr uint32_t DefaultNameText = 3015;
constexpr uint32_t RenameTitleText = 3006;
constexpr uint32_t RenameMessageText = 3005;
constexpr uint32_t NoHeroText = 3054;

EditTeamManager& Store() { return GData::Get<EditTeamManager>(); }

void CloseVoice() {
    if (GData::Sound) GData::Sound->CloseVoice();
}

}  // namespace

// A total equal to the limit still counts as within it: 50 of 50 stays "FFFFFF", 51 of 50 turns
// "FF0000".
std::string EditTeam::CostText(int32_t total, int32_t limit) {
    return GameSettingContextExtensions::Format(GData::Settings(), CostFormatText,
                                                std::string(total > limit ? "FF0000" : "FFFFFF"), total, limit);
}

// InputNameBack compares new input with this result, so a nameless team's default text counts as
// its current name.
std::string EditTeam::TeamName(const Structure::EditTeamData& team) {
    const std::string name = Velmo::StrOrEmpty(team.TeamName);
    if (!name.empty()) return name;
    return GameSettingContextExtensions::GetString(GData::Settings(), DefaultNameText + static_cast<uint32_t>(team.Team));
}

// Takes heroes greedily in list order. One that would pass the limit is skipped rather than ending
// the search, so a cheaper one further down can still fit. With costs 10, 20, none, 5 and limit 16
// it takes index 0, skips 1 (10 + 20 = 30) and 2, then takes 3 (total 15), giving {0, 3}.
std::vector<size_t> EditTeam::ChooseWithin(std::span<const std::optional<int32_t>> costs, int32_t limit) {
    std::vector<size_t> chosen;
    // Summed in 64 bits so that adding a large table cost cannot overflow before the comparison.
    int64_t total = 0;
    for (size_t i = 0; i < costs.size() && chosen.size() < AutoTeamSize; ++i) {
        if (!costs[i]) continue;
        if (total + *costs[i] <= limit) {
            chosen.push_back(i);
            total += *costs[i];
        }
    }
    return chosen;
}

// The page's callbacks are set before SetEditTeam hands it data, so a report it makes from then on
// finds its receiver.
void EditTeam::start() {
    if (TeamDragObj) {
        TeamDragObj->UpdateAction = [this](const EditTeamPtr& record) { SetEditTeam(record); };
        TeamDragObj->SelectHeroAction = [this](TeamHeroes::HeroPtr hero) {
            if (SelectEditHeroAction) SelectEditHeroAction(std::move(hero));
        };
        TeamDragObj->OpenHeroWndAction = [this](const EditOpenHeroInfo& info) {
            if (OpenHeroWndAction && !IsDraging()) OpenHeroWndAction(info);
        };
        TeamDragObj->UpdateCanDrag(CanDrag);
    }
    // The saved index may lie outside the teams, so it is clamped to 0 to 7 before being used as
    // one.
    SelectTeam = std::clamp(PlayerPrefsManager::SallyTeam(), 0, TeamCount - 1);
    SetEditTeam();
}

// An open dialog hangs under the alert canvas, not under this panel, so it is taken back and its
// escape entry removed before the panel goes.
void EditTeam::onDestroy() {
    if (m_AutoAreaOpen) CloseAutoArea();
}

bool EditTeam::IsDraging() const { return TeamDragObj && TeamDragObj->IsHeroDrag(); }

// The shown team's button is disabled, which both marks it and stops a second tap on it. Call this
// after SelectTeam changes.
void EditTeam::SetTeamButtons() {
    for (size_t i = 0; i < Teams.size(); ++i)
        if (Teams[i]) Teams[i]->setInteractable(static_cast<int32_t>(i) != SelectTeam);
}

// Empty slots, and heroes the HeroManager does not return, add nothing to the total. An unknown
// limit is shown as 0, so a positive total is then red.
void EditTeam::SetCostText() {
    if (!NowTeam) return;
    int32_t total = 0;
    for (const auto& entry : NowTeam->EditDatas) {
        if (!entry || entry->HeroUid.IsEmpty()) continue;
        if (auto hero = GData::Get<HeroManager>().GetHero(entry->HeroUid)) total += TeamHeroes::Cost(hero);
    }
    if (TotalCost) TotalCost->setText(CostText(total, TeamHeroes::CostLimit().value_or(0)));
}

void EditTeam::SetNameText() {
    if (!NowTeam) {
        Velmo::Loggers::Logger::Instance().Warning("NowTeam is null");
        return;
    }
    // The player's own text, shown as typed.
    if (m_InputField) m_InputField->setText(TeamName(*NowTeam));
}

// Shows the selected team from the store and hands the page its data. The arrows are for paging,
// so they are hidden while heroes can be dragged.
void EditTeam::SetEditTeam() {
    if (RightArrow) RightArrow->setActive(!CanDrag);
    if (LeftArrow) LeftArrow->setActive(!CanDrag);
    SetTeamButtons();
    NowTeam = Store().GetEditTeam(SelectTeam);
    SetCostText();
    if (TeamDragObj) {
        TeamDragObj->SetData(SelectSupportHero, SelectTeam);
        TeamDragObj->sceneObject().setActive(true);
    }
}

// Takes the record the page reports. It does not call back into TeamDragObj, so the page's report
// cannot loop between the two.
void EditTeam::SetEditTeam(const EditTeamPtr& record) {
    if (!record) return;
    SelectTeam = record->Team;
    SetTeamButtons();
    NowTeam = record;
    SetNameText();
    SetCostText();
}

// Common path of the team buttons and the arrows; the callers guarantee an index from 0 to 7 and
// that no hero is being dragged.
void EditTeam::ShowTeam(int32_t index) {
    SelectTeam = index;
    SetTeamButtons();
    NowTeam = Store().GetEditTeam(SelectTeam);
    SetNameText();
    SetCostText();
    if (TeamDragObj && NowTeam) {
        // The page gets a clone, keeping its working copy apart from the record NowTeam shares
        // with the store.
        TeamDragObj->UpdateEditTeamData(NowTeam->Clone());
        TeamDragObj->UpdateCenter(NowTeam);
    }
}

// The voice stops even when the tap is then refused because of a drag or a bad index.
void EditTeam::ClickTeamObj(int32_t index) {
    CloseVoice();
    if (IsDraging() || index < 0 || index >= TeamCount) return;
    ShowTeam(index);
}

// Wraps at both ends: forward from 7 gives 8, which becomes 0; back from 0 gives -1, which becomes
// 7.
void EditTeam::ClickNextTeam(bool add) {
    if (IsDraging()) return;
    int32_t next = SelectTeam + (add ? 1 : -1);
    if (next >= TeamCount) next = 0;
    if (next < 0) next = TeamCount - 1;
    ShowTeam(next);
}

void EditTeam::ClickDetailBtn() {
    if (IsDraging()) return;
    ShowDetail = !ShowDetail;
    TeamHeroes::SetSwitchLook(DetailBtn.get(), ShowDetail, OrangeBtns, BlueBtns);
    if (TeamDragObj) TeamDragObj->ShowDetail(ShowDetail);
}

// The arrows follow the same rule as in SetEditTeam, so both places must change together.
void EditTeam::ClickCanDrag() {
    if (IsDraging()) return;
    CanDrag = !CanDrag;
    if (TeamDragObj) TeamDragObj->UpdateCanDrag(CanDrag);
    if (RightArrow) RightArrow->setActive(!CanDrag);
    if (LeftArrow) LeftArrow->setActive(!CanDrag);
    TeamHeroes::SetSwitchLook(SwitchPosBtn.get(), CanDrag, OrangeBtns, BlueBtns);
}

// Drops what the page shows in favour of the store's record. SelectTeam stays, and the name is not
// redrawn.
void EditTeam::ResetEditTeam() {
    NowTeam = Store().GetEditTeam(SelectTeam);
    SetCostText();
    if (TeamDragObj) {
        TeamDragObj->ResetData();
        TeamDragObj->sceneObject().setActive(true);
    }
}

void EditTeam::ReleaseEditTeamCallBack() {
    ResetEditTeam();
    if (TeamDragObj) TeamDragObj->ReleaseEditTeamCallBack();
}

// On failure the page keeps its contents; the alert has already come from EditTeamProtocolHandle.
void EditTeam::AutoEditTeamCallBack(const M2C_AutoEditTeam& reply) {
    if (reply.Result == M2C_AutoEditTeam::ResultType::Success) ResetEditTeam();
}

// Reads the record again first, since the update may have put another object in the store than the
// one NowTeam holds.
void EditTeam::UpdateEditTeamInfoCallBack() {
    NowTeam = Store().GetEditTeam(SelectTeam);
    SetNameText();
}

void EditTeam::UpdateEditTeamInfo() { SetNameText(); }

void EditTeam::SetActionLock(bool isLock) {
    if (TeamDragObj) TeamDragObj->SetActionLock(isLock);
}

void EditTeam::ClickEditBtn() {
    if (IsDraging() || !NowTeam) return;
    const auto& settings = GData::Settings();
    InputWnd::Argument argument;
    argument.Title = GameSettingContextExtensions::GetString(settings, RenameTitleText);
    argument.Message = GameSettingContextExtensions::GetString(settings, RenameMessageText);
    argument.PlaceholderWord = TeamName(*NowTeam);
    argument.EnterAction = Kit::Bound(*this, &EditTeam::InputNameBack);
    InputWnd::Create(GData::AlertCanvas.get(), std::move(argument));
}

// An unchanged name sends nothing. The new name is not shown here; it appears once the store has
// it and UpdateEditTeamInfoCallBack runs.
void EditTeam::InputNameBack(const std::string& newName) {
    if (!NowTeam || newName == TeamName(*NowTeam)) return;
    auto request = std::make_shared<C2M_UpdateTeamInfo>();
    request->Team = NowTeam->Team;
    request->NewName = newName;
    // The panel never chooses a colour.
    request->Color = 0;
    m_Rename.Send<M2C_UpdateTeamInfo>(request, {.WhenCovered = true});
}

// Reads NowTeam without a check, so callers must make sure it is set.
void EditTeam::SendAuto(std::vector<Velmo::Guid> heroIds) {
    auto request = std::make_shared<C2M_AutoEditTeam>();
    request->Team = NowTeam->Team;
    request->HeroUIDs = Velmo::Array<Velmo::Guid>(std::move(heroIds));
    m_Auto.Send<M2C_AutoEditTeam>(request, {.WhenCovered = true});
}

// Clearing is an automatic fill whose list holds one hero, the one GetInitHero returns.
void EditTeam::ClickClearBtn() {
    const auto initHero = GData::Get<HeroManager>().GetInitHero();
    if (!initHero || !NowTeam) return;
    SendAuto({initHero->UniqueId});
}

// Disables the chosen button and enables the rest of the row, like SetTeamButtons does for the
// teams.
void EditTeam::SelectRow(const std::vector<Ref<Button>>& row, int32_t selected) {
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i]) row[i]->setInteractable(static_cast<int32_t>(i) != selected);
}

// Each opening starts with all three choices back at 0, whatever was chosen last time.
void EditTeam::OpenAutoArea() {
    SelectAutoElement(0);
    SelectAutoRank(0);
    SelectAutoEffectt(0);
    if (!AutoParent) return;
    // Moved to the alert canvas while open, or kept under this panel when there is no canvas. The
    // local position and scale are then reset for the new parent.
    AutoParent->setParent(GData::AlertCanvas ? GData::AlertCanvas.get() : &sceneObject());
    AutoParent->transform().setLocalPosition(Vector3::zero());
    AutoParent->transform().setLocalScale(Vector3::one());
    AutoParent->setActive(true);
    // Opening twice must not push a second escape entry, hence the flag.
    if (!m_AutoAreaOpen) m_AutoEscape.Push(Kit::Bound(*this, &EditTeam::CloseAutoArea));
    m_AutoAreaOpen = true;
}

// Undoes OpenAutoArea. The escape entry and the flag are cleared even without AutoParent, so the
// two stay in step.
void EditTeam::CloseAutoArea() {
    if (AutoParent) {
        AutoParent->setParent(&sceneObject());
        AutoParent->transform().setLocalPosition(Vector3::zero());
        AutoParent->transform().setLocalScale(Vector3::one());
        AutoParent->setActive(false);
    }
    m_AutoEscape.Remove();
    m_AutoAreaOpen = false;
}

// The index is compared with the element's numeric value in ClickAutoEdit, and 0 means no filter;
// ranks work the same way.
void EditTeam::SelectAutoElement(int32_t index) {
    SelectElement = index;
    SelectRow(ElementBtns, index);
}
void EditTeam::SelectAutoRank(int32_t index) {
    SelectRank = index;
    SelectRow(RankBtns, index);
}
void EditTeam::SelectAutoEffectt(int32_t index) {
    SelectAutoEffect = index;
    SelectRow(AutoEffectBtns, index);
}

// Filters the player's heroes, sorts them by the chosen value, takes the best that fit the cost
// limit and sends their ids. The dialog closes just before sending; after an alert it stays open,
// so the filters can be changed.
void EditTeam::ClickAutoEdit() {
    const auto& settings = GData::Settings();
    struct Candidate {
        TeamHeroes::HeroPtr Hero;
        const GameCore::HeroSystem::HeroSetting* Row;
        int64_t Key = 0;
    };
    std::vector<Candidate> candidates;
    for (const auto& hero : GData::Get<HeroManager>().Datas()) {
        // A hero with a non-zero ExploreId takes part only if IsExplore() holds.
        if (!hero || !(hero->IsExplore() || hero->ExploreId == 0)) continue;
        const auto* row = settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
        // Heroes without a settings row are dropped here, so Row is never null further down.
        if (!row) continue;
        if (SelectElement != 0 && static_cast<int32_t>(row->Element) != SelectElement) continue;
        if (SelectRank != 0 && static_cast<int32_t>(row->Rank) != SelectRank) continue;
        candidates.push_back({hero, row});
    }
    if (candidates.empty()) {
        AlertWnd::Create(NoHeroText, 0);
        return;
    }
    if (SelectAutoEffect < 0 || SelectAutoEffect > 3) {
        // An unknown order leaves nothing to choose from, which leads to the no-hero alert below.
        candidates.clear();
    } else {
        for (Candidate& c : candidates) {
            TeamHeroes::BattleHeroPtr battle;
            // Speed comes from the table row, so order 2 skips building battle heroes. When a
            // build gives nothing, attack and health count as 0.
            if (SelectAutoEffect != 2) battle = TeamHeroes::Build(c.Hero, TeamHeroes::NowBattleStyle::StyleA);
            const int64_t atk = battle ? battle->Atk() : 0;
            const int64_t hp = battle ? battle->MaxHP() : 0;
            const int64_t speed = c.Row->Speed;
            // Order 3 adds all three: attack 300, speed 100 and health 2000 give 2400.
            c.Key = SelectAutoEffect == 0   ? atk
                    : SelectAutoEffect == 1 ? hp
                    : SelectAutoEffect == 2 ? speed
                                            : atk + speed + hp;
        }
        // Highest value first. The sort is stable, so equal heroes keep the order of the
        // HeroManager's list.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.Key > b.Key; });
    }
    const auto limit = TeamHeroes::CostLimit();
    if (!limit) return;
    std::vector<std::optional<int32_t>> costs;
    for (const Candidate& c : candidates) costs.emplace_back(c.Row->Cost);
    const std::vector<size_t> chosen = ChooseWithin(costs, *limit);
    if (chosen.empty() || !NowTeam) {
        AlertWnd::Create(NoHeroText, 0);
        return;
    }
    std::vector<Velmo::Guid> ids;
    // The chosen indices refer to the sorted candidates, so the list must not change order between
    // ChooseWithin and here.
    for (size_t i : chosen) ids.push_back(candidates[i].Hero->UniqueId);
    CloseAutoArea();
    SendAuto(std::move(ids));
}

void BuildEditTeam(SceneObject& root) {
    WindowBuilder<EditTeam> b(root);
    b.bind(&EditTeam::TeamDragObj, b.object("TeamDrag").addComponent<TeamDrag>());
    // The team pages are dragged anywhere over the window.
    b.fill("TeamDrag");
    // Buttons are appended in index order, because SetTeamButtons matches a button's position in
    // Teams with SelectTeam.
    for (int32_t i = 0; i < EditTeam::TeamCount; ++i) {
        b.image("Teams/Team" + std::to_string(i), nullptr, "team_page_dot");
        Button& team = b.button("Teams/Team" + std::to_string(i), nullptr);
        team.onClick.bind(b.window(), [i](EditTeam& w) { w.ClickTeamObj(i); });
        b.append(&EditTeam::Teams, team);
    }
    b.image("RightArrow", nullptr, "common_arrow_right");
    b.button("RightArrow", nullptr).onClick.bind(b.window(), [](EditTeam& w) { w.ClickNextTeam(true); });
    b.image("LeftArrow", nullptr, "common_arrow_left");
    b.button("LeftArrow", nullptr).onClick.bind(b.window(), [](EditTeam& w) { w.ClickNextTeam(false); });
    b.part("RightArrow", &EditTeam::RightArrow);
    b.part("LeftArrow", &EditTeam::LeftArrow);
    b.label("Name/NameText", &EditTeam::m_InputField, "");
    b.image("Name/EditBtn", nullptr, "team_name_edit");
    b.button("Name/EditBtn", &EditTeam::ClickEditBtn);
    b.label("TotalCost", &EditTeam::TotalCost, "");
    TeamHeroes::BuildSwitchLooks(b.window());
    // Both buttons start with the off look, matching ShowDetail and CanDrag, which start false.
    for (Button* mode : {&b.button("DetailBtn", &EditTeam::ClickDetailBtn, &EditTeam::DetailBtn),
                         &b.button("SwitchPosBtn", &EditTeam::ClickCanDrag, &EditTeam::SwitchPosBtn)})
        TeamHeroes::SetSwitchLook(mode, false, b.window().OrangeBtns, b.window().BlueBtns);
    b.image("ClearBtn", nullptr, "team_clear_btn");
    b.button("ClearBtn", &EditTeam::ClickClearBtn);
    b.image("AutoBtn", nullptr, "team_auto_btn");
    b.button("AutoBtn", &EditTeam::OpenAutoArea);
    b.object("AutoParent", &EditTeam::AutoParent).setActive(false);
    b.button("AutoParent/ConfirmBtn", &EditTeam::ClickAutoEdit);
    b.button("AutoParent/CloseBtn", &EditTeam::CloseAutoArea);
    // The counts of the three rows fix the values the filters can take: elements 0 to 6, ranks 0
    // to 5 and orders 0 to 3. A new order also needs a branch in ClickAutoEdit.
    for (int32_t i = 0; i < 7; ++i) {
        Button& btn = b.button("AutoParent/Elements/Element" + std::to_string(i), nullptr);
        btn.onClick.bind(b.window(), [i](EditTeam& w) { w.SelectAutoElement(i); });
        b.append(&EditTeam::ElementBtns, btn);
    }
    for (int32_t i = 0; i < 6; ++i) {
        Button& btn = b.button("AutoParent/Ranks/Rank" + std::to_string(i), nullptr);
        btn.onClick.bind(b.window(), [i](EditTeam& w) { w.SelectAutoRank(i); });
        b.append(&EditTeam::RankBtns, btn);
    }
    for (int32_t i = 0; i < 4; ++i) {
        Button& btn = b.button("AutoParent/Effects/Effect" + std::to_string(i), nullptr);
        btn.onClick.bind(b.window(), [i](EditTeam& w) { w.SelectAutoEffectt(i); });
        b.append(&EditTeam::AutoEffectBtns, btn);
    }
}

namespace {
const AssetRegistration g_Registration(EditTeam::Path, BuildEditTeam);
}  // namespace
