/*
 * Turns three reused pages over a sorted list of teams. SetData makes the pages once and ResetData
 * fills them from EditTeamManager; Teams[0], Teams[1] and Teams[2] hold the previous, centre and
 * next team, and SelectIndex names the centre one in EditTeamDatas. The pages hand their drag
 * events back here: onDrag moves them, onEndDrag lets CheckTurn carry the far page round to the
 * other side, and DragAni glides them to their rest places. Page order, page positions and
 * SelectIndex have to change together.
 */
#include "team/TeamDrag.h"

#include <algorithm>
#include <string>

#include "app/GData.h"
#include "engine/Scene/SceneObject.h"
#include "team/EditTeamManager.h"
#include "ui/Guide/GuideWnd.h"

using namespace Velmo::Engine;

namespace {

constexpr int32_t TeamCount = 8;

bool ByTeam(const Team::EditTeamPtr& a, const Team::EditTeamPtr& b) { return a->Team < b->Team; }

}  // namespace

void TeamDrag::SetData(TeamHeroes::BattleHeroPtr supportHero, int32_t selectIndex) {
    SelectSupportHero = std::move(supportHero);
    SelectIndex = selectIndex;
    // The pages are made on the first call only; later calls just refill them. SelectHeroParent,
    // SortingOrder and GlideSeconds are handed over here alone, so they must be set before that
    // first call.
    if (Teams.empty()) {
        for (size_t i = 0; i < EventTitlePosition.size(); ++i) {
            SceneObject& page = sceneObject().createChild("Team" + std::to_string(i));
            page.transform().setLocalPosition(EventTitlePosition[i]);
            Team& team = page.addComponent<Team>();
            team.CanDrag = CanDrag;
            team.SelectHeroParent = SelectHeroParent;
            team.SortingOrder = SortingOrder;
            team.GlideSeconds = GlideSeconds;
            team.BeginDragAction = [this](const PointerEventData& d) { onBeginDrag(d); };
            team.DragAction = [this](const PointerEventData& d) { onDrag(d); };
            team.EndDragAction = [this](const PointerEventData& d) { onEndDrag(d); };
            team.SelectHeroAction = [this](TeamHeroes::HeroPtr hero) {
                if (SelectHeroAction) SelectHeroAction(std::move(hero));
            };
            team.OpenHeroWndAction = [this](const EditOpenHeroInfo& info) {
                // A hold that ends up as a swipe must not open the hero window, so the request is
                // dropped while the pages move.
                if (OpenHeroWndAction && !IsDrag && !IsGliding()) OpenHeroWndAction(info);
            };
            Teams.emplace_back(&team);
        }
    }
    ResetData();
}

void TeamDrag::ReleaseEditTeamCallBack() {
    if (Teams.size() > 1 && Teams[1]) Teams[1]->ReleaseEditTeamCallBack();
}

void TeamDrag::ResetData() {
    std::vector<EditTeamPtr> teams;
    for (const auto& team : GData::Get<EditTeamManager>().Datas())
        if (team) teams.push_back(team);
    std::stable_sort(teams.begin(), teams.end(), ByTeam);
    // With fewer than eight teams in the store the pager keeps the list and pages it already has.
    if (teams.size() < static_cast<size_t>(TeamCount)) return;
    EditTeamDatas.clear();
    // The pager holds clones, not the store's own records, so a new ResetData is needed to pick up
    // changes in the store.
    for (const auto& team : teams) EditTeamDatas.push_back(team->Clone());
    ResetData(SelectIndex);
}

// Steps over one end of the list only: with 8 teams, -1 gives 7 and 8 gives 0. The callers make
// sure the list is not empty, as an empty one has no valid index to return.
int32_t TeamDrag::Wrap(int32_t index) const {
    const auto n = static_cast<int32_t>(EditTeamDatas.size());
    if (index < 0) return n - 1;
    if (index >= n) return 0;
    return index;
}

// Fills the pages around center and reports that team through UpdateAction. SelectIndex is not
// changed here, and a center outside the list does nothing.
void TeamDrag::ResetData(int32_t center) {
    if (EditTeamDatas.empty() || Teams.size() < 3 || center < 0 || center >= static_cast<int32_t>(EditTeamDatas.size()))
        return;
    const int32_t shown[3] = {Wrap(center - 1), center, Wrap(center + 1)};
    for (size_t i = 0; i < 3; ++i)
        if (Teams[i]) Teams[i]->SetData(EditTeamDatas[static_cast<size_t>(shown[i])], SelectSupportHero);
    if (UpdateAction) UpdateAction(EditTeamDatas[static_cast<size_t>(center)]);
}

// Swaps the held record with the same Team number and leaves the list alone when none matches. The
// pages keep showing what they were given until ResetData or UpdateCenter fills them again.
void TeamDrag::UpdateEditTeamData(const EditTeamPtr& editTeam) {
    if (!editTeam) return;
    for (auto& held : EditTeamDatas)
        if (held->Team == editTeam->Team) {
            held = editTeam;
            std::stable_sort(EditTeamDatas.begin(), EditTeamDatas.end(), ByTeam);
            return;
        }
}

// Finds the team by its number, since its pointer may differ from the held one. Unlike ResetData
// this moves SelectIndex and does not call UpdateAction.
void TeamDrag::UpdateCenter(const EditTeamPtr& data) {
    if (!data || Teams.size() < 3) return;
    for (size_t i = 0; i < EditTeamDatas.size(); ++i)
        if (EditTeamDatas[i]->Team == data->Team) {
            SelectIndex = static_cast<int32_t>(i);
            const int32_t shown[3] = {Wrap(SelectIndex - 1), SelectIndex, Wrap(SelectIndex + 1)};
            for (size_t p = 0; p < 3; ++p)
                if (Teams[p]) Teams[p]->SetData(EditTeamDatas[static_cast<size_t>(shown[p])], SelectSupportHero);
            return;
        }
}

void TeamDrag::UpdateCanDrag(bool canDrag) {
    CanDrag = canDrag;
    for (auto& team : Teams)
        if (team) team->UpdateCanDrag(canDrag);
}

void TeamDrag::ShowDetail(bool show) {
    for (auto& team : Teams)
        if (team) team->ShowDetail(show);
}

void TeamDrag::SetActionLock(bool isLock) {
    for (auto& team : Teams)
        if (team) team->SetActionLcok(isLock);
}

void TeamDrag::OpenEditTeamSelectWnd() {
    if (Teams.size() > 1 && Teams[1]) Teams[1]->OpenEditTeamSelectWnd();
}

bool TeamDrag::IsHeroDrag() const {
    if (Teams.size() < 2 || !Teams[1]) return false;
    return CanDrag ? Teams[1]->IsHeroDrag() : Teams[1]->IsTeamDrag;
}

void TeamDrag::onBeginDrag(const PointerEventData&) {
    // The running glide is stopped before the pages' tweens; otherwise it would wake later and
    // snap the pages to their rest places under the finger.
    if (m_DragAni) stopRoutine(m_DragAni);
    m_DragAni = {};
    // A glide cut short leaves the pages where the finger takes them.
    for (auto& team : Teams)
        if (team) {
            team->StopDragTween();
            team->IsTeamMove = true;
        }
}

void TeamDrag::onDrag(const PointerEventData& data) {
    // In hero-drag mode, or while a guide window is up, the pages stay put. The end of the drag
    // still starts the glide, which brings home pages that an interrupted one left midway.
    if (CanDrag || GuideWnd::Instance) return;
    IsDrag = true;
    for (auto& team : Teams) {
        if (!team) continue;
        team->IsTeamMove = true;
        Vector3 at = team->transform().localPosition();
        at.x += data.delta.x;
        team->transform().setLocalPosition(at);
    }
}

void TeamDrag::onEndDrag(const PointerEventData&) {
    if (Teams.size() >= 3 && Teams[1]) {
        const float x = Teams[1]->transform().localPosition().x;
        // The centre page rests at x 0, so its x is the distance swiped; to the right means the
        // previous team.
        if (x > TurnCheckDistance || x < -TurnCheckDistance) CheckTurn(x > 0.0f);
        if (sceneObject().activeInHierarchy()) m_DragAni = startRoutine(DragAni());
    }
    // DragAni has been started by now, so IsGliding takes over from IsDrag without a gap.
    IsDrag = false;
    for (auto& team : Teams)
        if (team) team->IsTeamMove = false;
}

void TeamDrag::CheckTurn(bool toPrevious) {
    if (EditTeamDatas.empty()) return;
    if (toPrevious) {
        // The right page rests at 1280, so it passes 1493.33 only after a swipe of about 213.
        // After one of 300 the pages stand at -980, 300 and 1580; the right one becomes Teams[0]
        // at -980 - 1280 = -2260, and just this page needs new data.
        if (Teams[2]->transform().localPosition().x < TEAM_MAX_RIGHT_POS_X) return;
        std::rotate(Teams.begin(), Teams.begin() + 2, Teams.end());
        Vector3 at = Teams[0]->transform().localPosition();
        at.x = Teams[1]->transform().localPosition().x - TITLE_INTEVAL;
        Teams[0]->transform().setLocalPosition(at);
        SelectIndex = Wrap(SelectIndex - 1);
        Teams[0]->SetData(EditTeamDatas[static_cast<size_t>(Wrap(SelectIndex - 1))], SelectSupportHero);
    } else {
        if (Teams[0]->transform().localPosition().x > -TEAM_MAX_RIGHT_POS_X) return;
        // Read before the rotation, while Teams[2] is still the rightmost page. After a swipe of
        // -300 it stands at 980, so the page carried round goes to 2260.
        const float lastX = Teams[2]->transform().localPosition().x;
        std::rotate(Teams.begin(), Teams.begin() + 1, Teams.end());
        Vector3 at = Teams[2]->transform().localPosition();
        at.x = lastX + TITLE_INTEVAL;
        Teams[2]->transform().setLocalPosition(at);
        SelectIndex = Wrap(SelectIndex + 1);
        Teams[2]->SetData(EditTeamDatas[static_cast<size_t>(Wrap(SelectIndex + 1))], SelectSupportHero);
    }
    if (UpdateAction) UpdateAction(EditTeamDatas[static_cast<size_t>(SelectIndex)]);
}

Routine TeamDrag::DragAni() {
    float glide = 0.0f;
    for (size_t i = 0; i < Teams.size() && i < EventTitlePosition.size(); ++i)
        if (Teams[i]) glide = std::max(glide, Teams[i]->SetDragTweenPos(EventTitlePosition[i]));
    // Waits for the longest of the three glides, then sets the exact rest places, so rounding in
    // the tweens cannot add up over many swipes.
    co_await WaitForSeconds{glide};
    co_await EndOfFrame{};
    for (size_t i = 0; i < Teams.size() && i < EventTitlePosition.size(); ++i) {
        if (!Teams[i]) continue;
        Teams[i]->StopDragTween();
        Teams[i]->transform().setLocalPosition(EventTitlePosition[i]);
        // A slot remembers its home as a world position, so it is taken again once the page is at
        // rest.
        for (auto& slot : Teams[i]->TeamHeros)
            if (slot) slot->SetInitializePos();
    }
    m_DragAni = {};
}
