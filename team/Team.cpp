/*
 * Shows an edited team as a row of hero slots and turns picks and drags into update requests.
 * start creates the slots and SetData fills them from a clone of the team; a pick goes from
 * ResetEditHero through the picker to SelectHero, a drag from OnBeginDrag to OnDrop, and both end
 * in Send. A slot's Target is its position in the team, and an entry with an empty hero id marks
 * the support's place. With CanDrag off, drags are handed to the owner's actions instead.
 */
#include "team/Team.h"

#include <string>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "heroes/HeroManager.h"
#include "team/EditTeamSelectWnd.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using namespace GameCore::EditTeamSystem::Protocols;
using Structure::EditData;

namespace {

constexpr uint32_t OverCostText = 3160;

// Null while the hero store isn't installed, so callers must expect no hero.
TeamHeroes::HeroPtr FindHero(const Velmo::Guid& id) {
    return GData::IsInstalled(StoreSlot::HeroManager) ? GData::Get<HeroManager>().GetHero(id) : nullptr;
}

}  // namespace

void Team::start() {
    auto prefab = AssetCatalogue::instance().load<Prefab>(TeamHero::Path);
    const TeamHero* source = prefab ? prefab->component<TeamHero>() : nullptr;
    // Without the prefab no slots are made, and the later loops simply have nothing to visit.
    for (int32_t i = 0; i < static_cast<int32_t>(HeroPositions.size()) && source; ++i) {
        TeamHero& slot = sceneObject().scene()->instantiate(*source, &sceneObject());
        slot.sceneObject().setName("TeamHero" + std::to_string(i));
        slot.transform().setLocalPosition(HeroPositions[static_cast<size_t>(i)]);
        slot.CanDrag = CanDrag;
        slot.OpenPosPic = true;
        // Ties the slot to the EditData entry whose Pos is the same number.
        slot.Target = i;
        slot.ClickAction = [this](TeamHero& s) { ResetEditHero(s); };
        slot.LongPressAction = [this](TeamHero& s) { LongPressHero(s); };
        slot.BeginDragAction = [this](const PointerEventData& d, TeamHero& s) { OnBeginDrag(d, s); };
        slot.DragAction = [this](const PointerEventData& d) { OnDrag(d); };
        slot.EndDragAction = [this](const PointerEventData& d) { OnEndDrag(d); };
        slot.DropAction = [this](TeamHero& s) { OnDrop(s); };
        slot.sceneObject().setActive(true);
        slot.SetInitializePos();
        TeamHeros.emplace_back(&slot);
    }
    // Set before the call, because SetData fills no slots until it is true; data given earlier was
    // only kept and is applied now.
    Started = true;
    SetData(Data, Support);
}

void Team::SetData(EditTeamPtr editTeam, TeamHeroes::BattleHeroPtr supportHero) {
    Data = std::move(editTeam);
    Support = std::move(supportHero);
    if (!Data || !Started) return;
    // Editing reads the clone, so the owner's Data isn't touched.
    EditingTeam = Data->Clone();
    for (size_t i = 0; i < TeamHeros.size(); ++i) {
        TeamHero* slot = TeamHeros[i].get();
        if (!slot) continue;
        EditDataPtr entry;
        // Should two entries share a position, the later one wins.
        for (const auto& e : EditingTeam->EditDatas)
            if (e && e->Pos == static_cast<int32_t>(i)) entry = e;
        // An entry without a hero id is the support's place, while no entry at all is an empty
        // slot; the two must not be confused.
        slot->IsSupport = entry && entry->HeroUid.IsEmpty();
        if (!entry) {
            slot->SetData(nullptr);
        } else if (slot->IsSupport) {
            slot->SetData(Support);
        } else {
            const auto hero = FindHero(entry->HeroUid);
            slot->SetData(hero ? TeamHeroes::Build(hero, hero->NowStyle) : nullptr);
        }
    }
}

// Glides from the current position to the target and returns the duration, so the caller can time
// what follows. The tween is added on first use.
float Team::SetDragTweenPos(const Vector3& target) {
    if (!m_DragTweenPos) {
        m_DragTweenPos = &sceneObject().addComponent<Velmo::UI::TweenPosition>();
        m_DragTweenPos->setEnabled(false);
    }
    m_DragTweenPos->duration = GlideSeconds;
    m_DragTweenPos->from = transform().localPosition();
    m_DragTweenPos->to = target;
    m_DragTweenPos->ResetToPlay(true);
    return m_DragTweenPos->duration;
}

void Team::StopDragTween() {
    if (m_DragTweenPos) m_DragTweenPos->setEnabled(false);
}

void Team::ShowDetail(bool show) {
    for (auto& slot : TeamHeros)
        if (slot) slot->SeDetail(show);
}

void Team::UpdateCanDrag(bool canDrag) {
    CanDrag = canDrag;
    for (auto& slot : TeamHeros)
        if (slot) slot->CanDrag = canDrag;
}

void Team::SetActionLcok(bool isLock) {
    for (auto& slot : TeamHeros)
        if (slot) slot->SetActionLock(isLock);
}

void Team::OpenEditTeamSelectWnd() {
    // Opens the picker for the third slot; a team with fewer slots ignores the call.
    if (TeamHeros.size() > 2 && TeamHeros[2]) ResetEditHero(*TeamHeros[2]);
}

void Team::ReleaseEditTeamCallBack() {
    if (m_EditTeamSelectWnd) m_EditTeamSelectWnd->ReleaseEditTeamCallBack();
}

void Team::ResetEditHero(TeamHero& slot) {
    // The support's place isn't filled from the player's heroes, and no picker opens while the
    // team moves.
    if (slot.IsSupport || IsTeamMove || !OpenHeroPicker) return;
    // Remembered because the picker answers later, through SelectHero.
    TargetHero = &slot;
    if (GData::Sound) GData::Sound->CloseVoice();
    const Velmo::Guid current = slot.SelectHeroUid;
    // The callback holds a Ref instead of relying on this, as the page may be gone by the time it
    // runs.
    MainScreen::IntoChangeMask(
        [self = Ref<Team>(this), current] {
            // The picker lifts the loading mask once it shows; without this page nothing will.
            if (!self || !OpenHeroPicker) {
                MainScreen::OutChangeMask();
                return;
            }
            OpenHeroPicker(*self, self->EditingTeam, current, Kit::Bound(*self, &Team::SelectHero));
        },
        ChangeMask::MaskType::LOADING, true);
}

void Team::LongPressHero(TeamHero& slot) {
    if (slot.IsSupport || !slot.Hero || !OpenHeroWndAction || !EditingTeam) return;
    EditOpenHeroInfo info;
    info.SelectHero = slot.Hero->DBHero;
    // Going by position first gives the heroes in slot order: entries stored as 2, 0, 1 are listed
    // as 0, 1, 2.
    for (int32_t pos = 0; pos < static_cast<int32_t>(HeroPositions.size()); ++pos)
        for (const auto& e : EditingTeam->EditDatas)
            if (e && e->Pos == pos)
                if (auto hero = FindHero(e->HeroUid)) info.EditHeros.push_back(std::move(hero));
    OpenHeroWndAction(info);
}

// Puts the picked hero into the remembered slot, or swaps the two slots if the hero is already in
// the team. The slots themselves aren't changed here, only the request is sent.
void Team::SelectHero(TeamHeroes::HeroPtr hero) {
    TeamHero* target = TargetHero.get();
    if (!hero || !target || !EditingTeam) return;
    if (target->Hero && target->SelectHeroUid == hero->UniqueId) return;
    const auto limit = TeamHeroes::CostLimit();
    if (!TeamHeroes::HasRow(hero) || !limit) return;
    const int32_t pos = target->Target;
    TeamHero* other = nullptr;
    for (auto& slot : TeamHeros)
        if (slot && slot.get() != target && slot->Hero && slot->SelectHeroUid == hero->UniqueId) other = slot.get();
    std::vector<EditDataPtr> entries{std::make_shared<EditData>(pos, hero->UniqueId)};
    int32_t cost = 0;
    // Sums the present team. With costs 10, 12 and 8, replacing the 8 by an 11 gives 30 + 11 - 8 =
    // 33; a swap inside the team leaves the sum at 30.
    for (auto& slot : TeamHeros)
        if (slot) cost += slot->Cost();
    if (other) {
        // The hero being replaced moves to the other slot; an empty target has nothing to give
        // back.
        if (target->Hero && !target->IsSupport)
            entries.push_back(std::make_shared<EditData>(other->Target, target->SelectHeroUid));
    } else {
        cost += TeamHeroes::Cost(hero) - target->Cost();
    }
    if (cost > *limit) {
        AlertWnd::Create(OverCostText, 0);
        // TargetHero is kept, so another pick can still be made for the same slot.
        return;
    }
    TargetHero = nullptr;
    Send(std::move(entries));
    if (SelectHeroAction) SelectHeroAction(hero);
}

// Sends just the changed positions. EditingTeam is dereferenced unchecked, so callers test it
// first.
void Team::Send(std::vector<EditDataPtr> entries) {
    auto request = std::make_shared<C2M_UpdateTeamHero>();
    request->Team = EditingTeam->Team;
    request->EditDatas = Velmo::Array<EditDataPtr>(std::move(entries));
    m_Update.Send<M2C_UpdateTeamHero>(request, {.WhenCovered = true});
}

void Team::OnBeginDrag(const PointerEventData& data, TeamHero& slot) {
    // With CanDrag on a single hero is dragged; otherwise the drag moves the whole team and goes
    // to the owner.
    if (CanDrag) {
        DragHero = &slot;
        for (auto& s : TeamHeros)
            if (s && s.get() != &slot) s->SetHeroDrag(true);
        return;
    }
    IsTeamDrag = true;
    if (BeginDragAction) BeginDragAction(data);
}

void Team::OnDrag(const PointerEventData& data) {
    if (DragAction) DragAction(data);
}

void Team::OnEndDrag(const PointerEventData& data) {
    if (CanDrag) {
        DragHero = nullptr;
        for (auto& s : TeamHeros)
            if (s) s->SetHeroDrag(false);
        return;
    }
    if (EndDragAction) EndDragAction(data);
    IsTeamDrag = false;
}

// Exchanges two slots: dragging slot 0 onto slot 2 sends the first hero for position 2 and the
// third for position 0. If the target is empty, only the dragged entry is sent.
void Team::OnDrop(TeamHero& target) {
    TeamHero* dragged = DragHero.get();
    if (!dragged || dragged->IsHeroDrag() || !EditingTeam) return;
    const int32_t pos = dragged->Target;
    const int32_t other = target.Target;
    std::vector<EditDataPtr> entries;
    if (dragged->IsSupport)
        entries.push_back(std::make_shared<EditData>(other, Velmo::Guid()));
    else if (dragged->Hero)
        entries.push_back(std::make_shared<EditData>(other, dragged->SelectHeroUid));
    if (target.IsSupport)
        entries.push_back(std::make_shared<EditData>(pos, Velmo::Guid()));
    else if (target.Hero)
        entries.push_back(std::make_shared<EditData>(pos, target.SelectHeroUid));
    // Must follow the building of the entries, which read both flags.
    std::swap(dragged->IsSupport, target.IsSupport);
    Send(std::move(entries));
    // Cleared so that a further drop finds nothing to move.
    DragHero = nullptr;
    for (auto& s : TeamHeros)
        if (s) s->SetHeroDrag(false);
}
