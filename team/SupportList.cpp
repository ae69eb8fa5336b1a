/*
 * Runs a ring of cards over a circular list of candidates. Open builds the cards on first use,
 * UpdateUnit filters the candidates by element slot and deals them outwards from the centre, and
 * FlipShow turns the cards face up. Drags, and the slides that follow drags and taps, go through
 * UnitMove, which carries a card leaving one end round to the other and deals it the next
 * candidate there. Units is kept sorted by x, since its front and back are taken as the row's
 * ends. Moving marks a running flip, change or slide and holds off drags and taps meanwhile.
 */
#include "team/SupportList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"

using namespace Velmo::Engine;

// With 11 cards spaced 250 apart, the half is 5, the end slots lie at 1250 either side, the spares
// at 1500 and the outer limit at 1750. RingLength is then 2750, which equals UnitCount * XSpace
// for an odd count. The other methods rely on these values, so this must run before cards are
// placed.
void SupportList::ComputeGeometry() {
    const int32_t half = UnitCount / 2;
    Half_X = XSpace / 2;
    Unit_Half_Amount = half;
    Unit_Half_Amount_X = static_cast<float>(half) * XSpace;
    Unit_Half_Amount_Add_One_X = static_cast<float>(half + 1) * XSpace;
    Unit_Half_Amount_Add_Two_X = static_cast<float>(half + 2) * XSpace;
}

// Builds a card with its parts and pointer handlers but sets none of the card's actions.
// Initialize adds those to the row's cards alone, so a tap or drag on a spare does nothing.
SupportHeroUnit& SupportList::MakeCard(const char* name, float x) {
    SceneObject* parent = CardParent ? CardParent.get() : &sceneObject();
    SceneObject& card = scene()->createObject(name, parent);
    auto& unit = card.addComponent<SupportHeroUnit>();
    auto part = [&](const char* partName, SceneObject& under) {
        return Ref<SceneObject>(&scene()->createObject(partName, &under));
    };
    // The card's back, its frame and its blank face are pictures.
    auto picture = [&](const char* partName, SceneObject& under, const char* sprite) {
        SceneObject& o = scene()->createObject(partName, &under);
        o.addComponent<Image>().sprite = WindowBuilder<SupportList>::spriteNamed(sprite);
        return Ref<SceneObject>(&o);
    };
    unit.CoverBackground = picture("CoverBackground", card, "support_card_back");
    unit.HidePart = part("HidePart", card);
    unit.SelectFrame = picture("SelectFrame", card, "support_card_select");
    // The face, blank or a hero's, lies inside HidePart, which the card's back hides.
    SceneObject& face = *unit.HidePart;
    auto label = [&](const char* partName) {
        return Ref<Label>(&scene()->createObject(partName, &face).addComponent<Label>());
    };
    auto image = [&](const char* partName) {
        return Ref<Image>(&scene()->createObject(partName, &face).addComponent<Image>());
    };
    unit.NoneBakground = picture("NoneBakground", face, "support_card_none");
    unit.RankBackground = image("RankBackground");
    unit.HeroPic = image("HeroPic");
    unit.HeroElement = image("HeroElement");
    unit.HeroRank = image("HeroRank");
    unit.Relation = image("Relation");
    unit.SupportHeroUnitAtlas = SupportHeroUnitAtlas;
    unit.RankAtlas = RankAtlas;
    unit.ElementAtlas = ElementAtlas;
    unit.HeroAtlas = HeroAtlas;
    unit.HeroName = label("HeroName");
    unit.HeroLevel = label("HeroLevel");
    unit.RelationWord = label("RelationWord");
    unit.CoverBackground->setActive(false);
    unit.SelectFrame->setActive(false);
    // The card takes the finger: a tap selects it, a drag turns the row.
    card.transform().setSize({XSpace - 20.0f, 320.0f});
    auto& pointer = card.addComponent<PointerEvents>();
    pointer.click.bind(unit, [](SupportHeroUnit& u, const PointerEventData&) { u.OnClick(); });
    pointer.beginDrag.bind(unit, &SupportHeroUnit::BeginDrag);
    pointer.drag.bind(unit, &SupportHeroUnit::OnDrag);
    pointer.endDrag.bind(unit, &SupportHeroUnit::EndDrag);
    Place(unit, x);
    return unit;
}

void SupportList::Initialize() {
    // The view widens in proportion to the missing aspect: at 1.3333, a field of view of 60
    // becomes about 80. It scales the current value, so running it twice could widen the view
    // twice; Open's check of Initialized prevents that.
    if (MainCamera && MainCamera->aspect < WideAspect)
        MainCamera->fieldOfView = MainCamera->fieldOfView * WideAspect / MainCamera->aspect;
    ComputeGeometry();
    Units.clear();
    for (int32_t i = 0; i < UnitCount; ++i) {
        const std::string name = "Unit" + std::to_string(i);
        // For 11 cards, x runs from -1250 for the first to 1250 for the last, so Units starts out
        // sorted.
        SupportHeroUnit& unit = MakeCard(name.c_str(), static_cast<float>(i - Unit_Half_Amount) * XSpace);
        unit.ClickAction = [this](SupportHeroUnit& tapped) { ClickUnit(tapped); };
        unit.BeginDragAction = [this](const PointerEventData& e) { BeginDrag(e); };
        unit.DragAction = [this](const PointerEventData& e) { OnDrag(e); };
        unit.EndDragAction = [this](const PointerEventData& e) { EndDrag(e); };
        unit.SelectAction = [this](const SupportInfoPtr& info) { SelectSupport(info); };
        Units.emplace_back(&unit);
    }
    RightUnit = Ref<SupportHeroUnit>(&MakeCard("RightUnit", Unit_Half_Amount_Add_One_X));
    LeftUnit = Ref<SupportHeroUnit>(&MakeCard("LeftUnit", -Unit_Half_Amount_Add_One_X));
    RightUnit->SelectFrame->setActive(false);
    LeftUnit->SelectFrame->setActive(false);
    Initialized = true;
}

void SupportList::Place(SupportHeroUnit& unit, float x) const { unit.SetPositionX(x, YSpace, ZSpace, XSpace); }

// An index outside the list deals a blank card, so callers may pass -1 or count on an empty list
// without checking.
void SupportList::Deal(SupportHeroUnit& unit, int32_t index) const {
    const bool valid = index >= 0 && index < static_cast<int32_t>(SupportInfos.size());
    unit.SetData(valid ? index : -1, valid ? SupportInfos[static_cast<size_t>(index)] : nullptr);
}

void SupportList::UpdateUnit() {
    SupportInfos.clear();
    for (const auto& info : AllSupportInfos) {
        if (!info) continue;
        // The hero must be rebuilt for the current slot before the test below, which drops
        // candidates with none to offer.
        info->SelectElement(SupportElement);
        if (info->Hero) SupportInfos.push_back(info);
    }
    const int32_t n = static_cast<int32_t>(Units.size());
    int32_t centre = -1;
    for (int32_t i = 0; i < n && centre < 0; ++i)
        if (Units[static_cast<size_t>(i)] && std::fabs(Units[static_cast<size_t>(i)]->PositionX()) < Half_X) centre = i;
    const int32_t count = static_cast<int32_t>(SupportInfos.size());
    // With nothing to show, the frame is switched off directly and SelectAction does not fire.
    if (centre < 0 || count == 0) {
        for (auto& unit : Units) {
            if (!unit) continue;
            unit->SetData(-1, nullptr);
            if (unit->SelectFrame) unit->SelectFrame->setActive(false);
        }
        return;
    }
    // Wraps an index round the row in both directions: with 11 cards, -2 becomes 9. Neighbours in
    // Units are neighbours on screen only because the row is sorted.
    auto at = [&](int32_t i) -> SupportHeroUnit* { return Units[static_cast<size_t>(((i % n) + n) % n)].get(); };
    at(centre)->SetData(0, SupportInfos[0]);
    // Each new deal puts the first candidate in the centre and reports it as the selection.
    at(centre)->Select(true);
    for (int32_t i = 1; i <= Unit_Half_Amount; ++i) {
        if (SupportHeroUnit* right = at(centre + i)) {
            Deal(*right, i % count);
            right->Select(false);
        }
        if (SupportHeroUnit* left = at(centre - i)) {
            // Counts backwards round the list. With 3 candidates, the cards left of the centre get
            // 2, 1, 0, 2, 1 and those on the right 1, 2, 0, 1, 2, so a short list repeats along
            // the row.
            Deal(*left, (count - (i % count)) % count);
            left->Select(false);
        }
    }
}

// Gives each spare the candidate that follows on from its end of the row, wrapping at the ends of
// the list. It reads the front and back of Units, so it must run after dealing and sorting.
void SupportList::UpdateLeftAndRightUnit() {
    if (Units.empty() || !LeftUnit || !RightUnit) return;
    const int32_t count = static_cast<int32_t>(SupportInfos.size());
    const int32_t first = Units.front() ? Units.front()->Index : -1;
    const int32_t last = Units.back() ? Units.back()->Index : -1;
    Deal(*LeftUnit, first < 0 ? -1 : (first == 0 ? count - 1 : first - 1));
    Deal(*RightUnit, last < 0 ? -1 : (last + 1 >= count ? 0 : last + 1));
}

void SupportList::SortUnits() {
    std::stable_sort(Units.begin(), Units.end(), [](const Ref<SupportHeroUnit>& a, const Ref<SupportHeroUnit>& b) {
        return (a ? a->PositionX() : 0.0f) < (b ? b->PositionX() : 0.0f);
    });
}

// A flip or change hides the spares while it runs, so they are shown again here along with
// clearing Moving. Otherwise later drags, taps and openings would find the row still busy.
void SupportList::onDisable() {
    if (!Moving) return;
    ShowSpares(true);
    Moving = false;
}

void SupportList::ShowSpares(bool show) {
    if (LeftUnit) LeftUnit->sceneObject().setActive(show);
    if (RightUnit) RightUnit->sceneObject().setActive(show);
}

bool SupportList::AnyPlaying() const {
    return std::any_of(Units.begin(), Units.end(), [](const Ref<SupportHeroUnit>& u) { return u && u->Playing(); });
}

// The row is made active first because FlopUnit ignores cards that are not active in the
// hierarchy. If a flip, change or slide is already running, the new candidates are dealt at once
// and no second flip starts.
void SupportList::Open(std::vector<SupportInfoPtr> infos) {
    sceneObject().setActive(true);
    AllSupportInfos = std::move(infos);
    if (!Initialized) Initialize();
    UpdateUnit();
    UpdateLeftAndRightUnit();
    if (!Moving) startRoutine(FlipShow());
}

// Reopens with the same candidates and card positions. Heroes are rebuilt before the selected one
// is reported again, so the listener gets the hero in the current style.
void SupportList::Open() {
    sceneObject().setActive(true);
    for (const auto& info : AllSupportInfos)
        if (info) info->ResetStyle();
    for (const auto& unit : Units)
        if (unit && unit->IsSelect() && unit->Info && SelectSupportAction) SelectSupportAction(unit->Info);
    if (!Moving) startRoutine(FlipShow());
}

// A row that is hidden or not yet built ignores the new list altogether.
void SupportList::RefreshSupport(std::vector<SupportInfoPtr> infos) {
    if (!Initialized || !sceneObject().activeInHierarchy()) return;
    AllSupportInfos = std::move(infos);
    startRoutine(Change());
}

void SupportList::SelectSupportElement(int32_t element) {
    if (element == SupportElement) return;
    SupportElement = element;
    // A hidden row just remembers the slot, and the next UpdateUnit applies it.
    if (Initialized && sceneObject().activeInHierarchy()) startRoutine(Change());
}

Routine SupportList::FlipShow() {
    Moving = true;
    // The spares take no part in the flip, so they are hidden until the row's own cards are done.
    ShowSpares(false);
    for (auto& unit : Units)
        if (unit) unit->CoverUnit();
    for (auto& unit : Units)
        if (unit) unit->FlopUnit();
    while (AnyPlaying()) co_await NextFrame{};
    ShowSpares(true);
    Moving = false;
}

// Waits for a running movement to end. Several changes may wait at once: the first to go on raises
// Moving with no pause after its check, so the others keep waiting. The candidates and the slot
// are read only at the deal, so it uses the latest ones.
Routine SupportList::Change() {
    while (Moving) co_await NextFrame{};
    Moving = true;
    ShowSpares(false);
    for (auto& unit : Units)
        if (unit) unit->CoverUnit();
    // Dealt after the cards are covered, so the new faces do not appear before the flip reveals
    // them.
    UpdateUnit();
    UpdateLeftAndRightUnit();
    for (auto& unit : Units)
        if (unit) unit->FlopUnit();
    while (AnyPlaying()) co_await NextFrame{};
    ShowSpares(true);
    Moving = false;
}

void SupportList::AlphaResetToPlay(bool forward) {
    if (ListTweenAlpha) ListTweenAlpha->ResetToPlay(forward);
}
void SupportList::AlphaResetToBeginning(bool forward) {
    if (ListTweenAlpha) ListTweenAlpha->ResetToBeginning(forward);
}
bool SupportList::TweenAlphaEnabled() const { return ListTweenAlpha && ListTweenAlpha->enabled(); }

// Shifts the row by addX. With the default sizes, a card pushed to 1510 comes back at -1240 with
// the candidate before the current leftmost; one pushed past -1500 gets the candidate after the
// rightmost.
void SupportList::UnitMove(float addX) {
    if (Units.empty()) return;
    const int32_t count = static_cast<int32_t>(SupportInfos.size());
    int32_t leftIndex = Units.front() ? Units.front()->Index : -1;
    int32_t rightIndex = Units.back() ? Units.back()->Index : -1;
    bool wrapped = false;
    auto visit = [&](SupportHeroUnit& unit) {
        float b = unit.PositionX() + addX;
        if (b > Unit_Half_Amount_Add_One_X) {
            leftIndex = leftIndex - 1 < 0 ? count - 1 : leftIndex - 1;
            b -= RingLength();
            Deal(unit, leftIndex);
            wrapped = true;
        } else if (b < -Unit_Half_Amount_Add_One_X) {
            rightIndex = rightIndex + 1 >= count ? 0 : rightIndex + 1;
            b += RingLength();
            Deal(unit, rightIndex);
            wrapped = true;
        }
        Place(unit, b);
        // The test is strict, so two cards exactly halfway, at 125 and -125, are both left
        // unselected.
        unit.Select(std::fabs(b) < Half_X);
    };
    // The leading end goes first, so that several cards wrapping in one step get candidates in the
    // right order. Moving right by 600, the card at 1250 lands at -900, beside the old leftmost at
    // -650, and the one at 1000 lands beyond it at -1150.
    if (addX > 0) {
        for (auto it = Units.rbegin(); it != Units.rend(); ++it)
            if (*it) visit(**it);
    } else {
        for (auto& unit : Units)
            if (unit) visit(*unit);
    }
    // Keeps the right spare between 1250 and 1750 by shifting it whole spacings, so it stays just
    // beyond the last card. A position of 1760 becomes 1510, and 1240 becomes 1490. std::fmod
    // keeps the sign of its first argument, so -30 gives 1470.
    if (XSpace != 0.0f && RightUnit) {
        float b = RightUnit->PositionX() + addX;
        if (b > Unit_Half_Amount_Add_Two_X)
            b = Unit_Half_Amount_Add_One_X + std::fmod(b, XSpace);
        else if (b < Unit_Half_Amount_X)
            b = b >= 0 ? Unit_Half_Amount_Add_One_X - (std::ceil(b / XSpace) * XSpace - b)
                       : Unit_Half_Amount_Add_One_X + std::fmod(b, XSpace);
        Place(*RightUnit, b);
    }
    // The mirror image of the right spare: -1760 becomes -1510, and -1240 becomes -1490.
    if (XSpace != 0.0f && LeftUnit) {
        float f = LeftUnit->PositionX() + addX;
        if (f < -Unit_Half_Amount_Add_Two_X)
            f = std::fmod(f, XSpace) - Unit_Half_Amount_Add_One_X;
        else if (f > -Unit_Half_Amount_X)
            f = f > 0 ? std::fmod(f, XSpace) - Unit_Half_Amount_Add_One_X
                      : -Unit_Half_Amount_Add_One_X - (std::floor(f / XSpace) * XSpace - f);
        Place(*LeftUnit, f);
    }
    // Sorting waits until the loops are over, because it would reorder Units while they walk it.
    // The ends have changed, so the spares then need new candidates.
    if (wrapped) {
        SortUnits();
        UpdateLeftAndRightUnit();
    }
}

void SupportList::BeginDrag(const PointerEventData&) { Draging = true; }

void SupportList::OnDrag(const PointerEventData& e) {
    if (Moving) return;
    // One event moves the row by 1500 at most, so a single ring length is enough to bring a card
    // back within the row.
    const float addX = std::clamp(e.delta.x * DragFactor, -Unit_Half_Amount_Add_One_X, Unit_Half_Amount_Add_One_X);
    UnitMove(addX);
}

void SupportList::EndDrag(const PointerEventData&) {
    // Cleared before the early return, so a drag that ends during a movement does not leave taps
    // blocked.
    Draging = false;
    if (Moving || XSpace == 0.0f) return;
    float snap = 0.0f;
    for (auto& unit : Units) {
        if (!unit) continue;
        const float a = unit->PositionX();
        const float b = std::fabs(a);
        const float r = std::fmod(b, XSpace);
        float d = std::floor(b / XSpace);
        // A card in the outer half beyond an end slot belongs at the opposite end: one at 1400
        // gets the target -1250.
        if (r >= Half_X && b >= Unit_Half_Amount_X) {
            unit->TargetX = a > 0 ? -Unit_Half_Amount_X : Unit_Half_Amount_X;
            continue;
        }
        // Rounds to the nearest slot: a card at -380 has d = 1 and a remainder of 130, so it goes
        // to -500. The card that rounds to slot 0 sets the slide for the whole row; at 60, snap is
        // -60.
        if (r >= Half_X) d += 1;
        unit->TargetX = a > 0 ? d * XSpace : -d * XSpace;
        if (d == 0) snap = -a;
    }
    if (snap != 0.0f) startRoutine(EndDragShow(snap));
}

void SupportList::ClickUnit(SupportHeroUnit& tapped) {
    if (Draging || Moving) return;
    const float x = tapped.PositionX();
    // The centre card is already in place, so tapping it starts no slide.
    if (x == 0.0f) return;
    const float snap = -x;
    for (auto& unit : Units) {
        if (!unit) continue;
        // Tapping the card at 500 gives a snap of -500. The card at -1250 would then reach -1750,
        // so its target becomes 1000, on the other side of the ring.
        float target = unit->PositionX() + snap;
        if (target >= Unit_Half_Amount_Add_One_X)
            target -= RingLength();
        else if (target <= -Unit_Half_Amount_Add_One_X)
            target += RingLength();
        unit->TargetX = target;
    }
    startRoutine(EndDragShow(snap));
}

// May be called many times for the same candidate, as UnitMove selects the centre card on each
// step of a drag or slide. The info is null when that card is blank.
void SupportList::SelectSupport(const SupportInfoPtr& info) {
    if (SelectSupportAction) SelectSupportAction(info);
}

Routine SupportList::EndDragShow(float distance) {
    if (Moving) co_return;
    Moving = true;
    const double start = scene()->time().time;
    float moved = 0.0f;
    for (;;) {
        const float elapsed = static_cast<float>(scene()->time().time - start);
        if (elapsed >= SnapSecs) break;
        const float p = distance * (elapsed / SnapSecs);
        // UnitMove takes a step, not a position, so just the part not yet covered is passed. For a
        // distance of -60, halfway through the time p is -30.
        UnitMove(p - moved);
        moved = p;
        co_await NextFrame{};
    }
    // Covers what is left after the last frame, so the total comes to the full distance whatever
    // the frame rate.
    UnitMove(distance - moved);
    for (auto& unit : Units) {
        if (!unit) continue;
        const float x = unit->PositionX();
        // UnitMove wraps a card only once it is past 1500, so one bound for the opposite end may
        // still be on its old side, for example at exactly 1500. It takes over the candidate of
        // the spare at the end where it is about to be placed.
        if (x > Unit_Half_Amount_X && unit->TargetX == -Unit_Half_Amount_X && LeftUnit)
            unit->SetData(LeftUnit->Index, LeftUnit->Info);
        else if (x < -Unit_Half_Amount_X && unit->TargetX == Unit_Half_Amount_X && RightUnit)
            unit->SetData(RightUnit->Index, RightUnit->Info);
        // Setting the exact target removes the rounding error of the many small steps, so the
        // centre card sits at 0, which ClickUnit compares against exactly.
        Place(*unit, unit->TargetX);
    }
    if (RightUnit) Place(*RightUnit, Unit_Half_Amount_Add_One_X);
    if (LeftUnit) Place(*LeftUnit, -Unit_Half_Amount_Add_One_X);
    // Cards may have changed ends just above, so the order is restored before the spares are dealt
    // from the front and back.
    SortUnits();
    UpdateLeftAndRightUnit();
    Moving = false;
}
