/*
 * Lets the player rearrange the party by dragging one hero onto another, then reports the result
 * or a cancellation. start makes a figure and a card per slot, Open lays heroes out in them, and
 * DropHero swaps two. Two orders are kept side by side: ChangeHeros by slot and AllHeros by party
 * position, with each figure holding its index into both. Lock covers the fades and Running a
 * figure's travel. Cards stay with their slots; figures move between them.
 */
#include "battle/ChangeHeroWnd.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "battle/BattleLoadInfo.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/PictureButton.h"

using namespace Velmo::Engine;

// The copies exist only after this has run, so Open depends on it to have figures and cards to
// fill. The window hides itself at the end until it is opened.
void ChangeHeroWnd::start() {
    Scene* s = scene();
    for (std::size_t i = 0; i < SlotCount; ++i) {
        if (ChangeHeroTemplate && HeroParent) {
            ChangeHero& hero = s->instantiate(*ChangeHeroTemplate, HeroParent.get());
            hero.transform().setLocalPosition(HeroPosition[i]);
            hero.ChangeHeroIndex = static_cast<int32_t>(i);
            // A question with an answer, so not a bound step: a gone window lets no drag begin.
            hero.CanDragFunc = [wnd = Ref<ChangeHeroWnd>(this)] { return wnd && !wnd->Busy(); };
            hero.BeginDragAction = Kit::Bound(*this, &ChangeHeroWnd::BeginDragHero);
            hero.EndDragAction = Kit::Bound(*this, &ChangeHeroWnd::EndDragHero);
            hero.DropAction = Kit::Bound(*this, &ChangeHeroWnd::DropHero);
            hero.PointerEnterAction = Kit::Bound(*this, &ChangeHeroWnd::PointerEnterHero);
            hero.PointerExitAction = Kit::Bound(*this, &ChangeHeroWnd::PointerExitHero);
            ChangeHeros[i] = &hero;
        }
        if (ChangeHeroInfoTemplate && InfoParent) {
            ChangeHeroInfo& info = s->instantiate(*ChangeHeroInfoTemplate, InfoParent.get());
            info.transform().setLocalPosition(InfoPosition[i]);
            info.ChangeHeroIndex = static_cast<int32_t>(i);
            ChangeHeroInfos[i] = &info;
        }
    }
    if (AlphaGroup) AlphaGroup->setAlpha(1.0f);
    sceneObject().setActive(false);
    _Started = true;
}

void ChangeHeroWnd::SetInfo(std::size_t slot, BattleHero* hero) {
    if (slot < SlotCount && ChangeHeroInfos[slot]) ChangeHeroInfos[slot]->SetData(hero);
}

void ChangeHeroWnd::Open(const Velmo::Guid& nowHero, std::span<BattleHero* const> activityHeros,
                         std::vector<BattleHero*> allHeros) {
    AllHeros = std::move(allHeros);
    sceneObject().setActive(true);
    // Closing hides the window and so stops a figure's travel; what it left behind goes here.
    NowDrageHero = nullptr;
    Droping = false;
    Running = false;
    // Every figure and card is emptied first, so slots that receive no hero below stay hidden.
    for (auto& hero : ChangeHeros)
        if (hero) hero->SetData(nullptr, -1, nullptr);
    for (auto& info : ChangeHeroInfos)
        if (info) info->sceneObject().setActive(false);

    std::size_t reserves = 0;
    for (std::size_t p = 0; p < AllHeros.size(); ++p) {
        BattleHero* hero = AllHeros[p];
        // Fallen heroes are skipped before a reserve slot is counted, so they leave no gap.
        if (!hero || !hero->IsAlive()) continue;
        const auto onField = std::find(activityHeros.begin(), activityHeros.end(), hero);
        const bool isField = onField != activityHeros.end();
        // Field heroes take the slot of their place in activityHeros; the rest follow in party
        // order. With three on the field, they get slots 0 to 2 and the first two living reserves
        // get 3 and 4. The counter advances only for reserves.
        const std::size_t slot =
            isField ? static_cast<std::size_t>(onField - activityHeros.begin()) : activityHeros.size() + reserves++;
        if (slot >= SlotCount) continue;
        ChangeHero* figure = ChangeHeros[slot].get();
        if (figure) {
            // Swaps from an earlier opening may have left a different figure in this slot, so its
            // position and index are set again.
            figure->transform().setLocalPosition(HeroPosition[slot]);
            figure->ChangeHeroIndex = static_cast<int32_t>(slot);
            figure->SetData(hero, static_cast<int32_t>(p), LoadInfo ? LoadInfo->GetSDAtlas(hero->UniqueId()) : nullptr);
        }
        SetInfo(slot, hero);
        // Field heroes other than nowHero are hidden, not cleared: the figure keeps its hero, so
        // CloseRoutine still reports that hero as being on the field.
        if (isField && hero->UniqueId() != nowHero) {
            if (figure) figure->sceneObject().setActive(false);
            if (ChangeHeroInfos[slot]) ChangeHeroInfos[slot]->sceneObject().setActive(false);
        }
    }

    // If a fade already holds the lock, the contents are refreshed but no second fade starts.
    if (Lock) return;
    Lock = true;
    Routine open = OpenRoutine();
    startRoutine(std::move(open));
}

// Blends linearly over FadeSeconds: halfway from 0 to 1 the alpha is 0.5. The last frame usually
// oversteps the duration, so the final value is set after the loop.
Routine ChangeHeroWnd::Fade(float from, float to) {
    float elapsed = 0.0f;
    while (elapsed < FadeSeconds) {
        if (AlphaGroup) AlphaGroup->setAlpha(from + (to - from) * (elapsed / FadeSeconds));
        co_await NextFrame{};
        elapsed += scene()->time().deltaTime;
    }
    if (AlphaGroup) AlphaGroup->setAlpha(to);
}

Routine ChangeHeroWnd::OpenRoutine() {
    Routine fade = Fade(0.0f, 1.0f);
    co_await std::move(fade);
    // Held until the fade has finished, so OK and Cancel do nothing while the window appears.
    Lock = false;
}

void ChangeHeroWnd::ClickOK() {
    if (Lock) return;
    Lock = true;
    Routine close = CloseRoutine(true);
    startRoutine(std::move(close));
}

void ChangeHeroWnd::ClickCancel() {
    if (Lock) return;
    Lock = true;
    Routine close = CloseRoutine(false);
    startRoutine(std::move(close));
}

// The callbacks run after the fade but before the window is hidden. The lock is released before
// hiding, because hiding the window stops its routines.
Routine ChangeHeroWnd::CloseRoutine(bool ok) {
    Routine fade = Fade(1.0f, 0.0f);
    co_await std::move(fade);
    if (ok) {
        std::vector<Velmo::Guid> activity;
        // The field is read from the figures in slot order, while the full list below follows
        // AllHeros. Empty places become empty ids, so positions in both lists are preserved.
        for (std::size_t i = 0; i < FieldSlots; ++i)
            activity.push_back(ChangeHeros[i] ? ChangeHeros[i]->UniqueId() : Velmo::Guid());
        std::vector<Velmo::Guid> all;
        for (BattleHero* hero : AllHeros) all.push_back(hero ? hero->UniqueId() : Velmo::Guid());
        if (BackAction) BackAction(std::move(activity), std::move(all));
    } else if (CancelAction) {
        CancelAction();
    }
    Lock = false;
    sceneObject().setActive(false);
}

void ChangeHeroWnd::BeginDragHero(ChangeHero& hero) {
    if (!Busy()) NowDrageHero = &hero;
}

void ChangeHeroWnd::EndDragHero(ChangeHero& hero) {
    if (Busy()) return;
    NowDrageHero = nullptr;
    // Snaps the figure to the slot its index names: the old one if nothing was swapped, the new
    // one if a drop has already changed the index.
    if (hero.ChangeHeroIndex >= 0 && hero.ChangeHeroIndex < static_cast<int32_t>(SlotCount))
        hero.transform().setLocalPosition(HeroPosition[static_cast<std::size_t>(hero.ChangeHeroIndex)]);
}

void ChangeHeroWnd::PointerEnterHero(ChangeHero&) {}

void ChangeHeroWnd::PointerExitHero(ChangeHero& hero) {
    // While another figure is being dragged, one the pointer leaves returns to its standing
    // animation.
    if (NowDrageHero && NowDrageHero.get() != &hero && !Busy()) hero.SetWait();
}

void ChangeHeroWnd::DropHero(ChangeHero& target) {
    if (Busy() || !NowDrageHero) return;
    ChangeHero& dragged = *NowDrageHero;
    if (&dragged == &target) return;
    const auto inRange = [](int32_t index, std::size_t count) {
        return index >= 0 && static_cast<std::size_t>(index) < count;
    };
    // All four indices are checked before anything changes, so a swap happens completely or not at
    // all.
    if (!inRange(dragged.PartyIndex, AllHeros.size()) || !inRange(target.PartyIndex, AllHeros.size()) ||
        !inRange(dragged.ChangeHeroIndex, SlotCount) || !inRange(target.ChangeHeroIndex, SlotCount))
        return;

    Droping = true;
    // Lists and indices change together, so each figure's indices still find its own hero and
    // itself. If the dragged figure has slot 0 and party 2 and the target slot 3 and party 4, the
    // dragged one ends with 3 and 4 and the target with 0 and 2.
    std::swap(AllHeros[static_cast<std::size_t>(dragged.PartyIndex)],
              AllHeros[static_cast<std::size_t>(target.PartyIndex)]);
    std::swap(ChangeHeros[static_cast<std::size_t>(dragged.ChangeHeroIndex)],
              ChangeHeros[static_cast<std::size_t>(target.ChangeHeroIndex)]);
    std::swap(dragged.PartyIndex, target.PartyIndex);
    std::swap(dragged.ChangeHeroIndex, target.ChangeHeroIndex);

    // The target's index now names the slot the dragged figure came from, so it travels there,
    // while the dragged figure is put straight into its new slot below.
    MoveToSlot(target);
    if (UIHost* host = UIHost::Current(); host && ChangeSound) host->PlaySound(ChangeSound, false, 1.0f);

    const auto slot = static_cast<std::size_t>(dragged.ChangeHeroIndex);
    dragged.transform().setLocalPosition(HeroPosition[slot]);
    SetInfo(slot, dragged.Hero);
    dragged.SetWait();

    NowDrageHero = nullptr;
    Droping = false;
    // A tutorial step may wait for the swap.
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

// Starts no travel when the figure is already in place, another one is travelling or a fade is
// running.
void ChangeHeroWnd::MoveToSlot(ChangeHero& hero) {
    const Vector3 start = hero.transform().localPosition();
    const Vector3 end = HeroPosition[static_cast<std::size_t>(hero.ChangeHeroIndex)];
    if (start == end || Running || Lock) return;
    Running = true;
    // The routine holds a Ref, not a plain reference, so it can notice that the figure has gone
    // while it waited.
    Routine move = MoveRoutine(Ref<ChangeHero>(&hero), start, end);
    startRoutine(std::move(move));
}

Routine ChangeHeroWnd::MoveRoutine(Ref<ChangeHero> hero, Vector3 start, Vector3 end) {
    // The figure is mirrored when it travels right, or straight down when x is equal.
    hero->SetFlip(end.x > start.x || (end.x == start.x && end.y < start.y));
    // Travel time grows with distance, keeping the speed constant: 500 units take half of
    // MovePerThousandPixelsTime.
    const float duration = (end - start).magnitude() * MovePerThousandPixelsTime / 1000.0f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float f = elapsed / duration;
        const Vector3 along = start + (end - start) * f;
        // The sine lifts the straight path into an arc: no lift at either end and the full
        // ArcHeight at f = 0.5.
        hero->transform().setLocalPosition(along +
                                           Vector3(0.0f, std::sin(f * std::numbers::pi_v<float>) * ArcHeight, 0.0f));
        co_await NextFrame{};
        elapsed += scene()->time().deltaTime;
        // The figure may vanish during the wait. Running has to be cleared here too, or MoveToSlot
        // would refuse later travels until the window is opened again.
        if (!hero) {
            Running = false;
            co_return;
        }
    }
    hero->transform().setLocalPosition(end);
    hero->SetWait();
    hero->SetFlip(false);
    // The card of the destination slot is refreshed on arrival, so it changes as the figure lands.
    SetInfo(static_cast<std::size_t>(hero->ChangeHeroIndex), hero->Hero);
    Running = false;
}

void ChangeHeroWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(ChangeHeroTemplate);
    v(ChangeHeroInfoTemplate);
    v(AlphaGroup);
    v(HeroParent);
    v(InfoParent);
    for (auto& hero : ChangeHeros) v(hero);
    for (auto& info : ChangeHeroInfos) v(info);
    v(NowDrageHero);
}

void BuildChangeHeroWnd(SceneObject& root) {
    WindowBuilder<ChangeHeroWnd> b(root);
    b.window().ChangeSound = std::make_shared<AudioClip>("ChangeHero", 0.5f);
    b.bind(&ChangeHeroWnd::AlphaGroup, root.addComponent<CanvasGroup>());
    b.object("Heros", &ChangeHeroWnd::HeroParent);
    b.object("Infos", &ChangeHeroWnd::InfoParent);
    Kit::PictureButton(b, "OKBtn", &ChangeHeroWnd::ClickOK, "common_ok_btn");
    Kit::PictureButton(b, "CancelBtn", &ChangeHeroWnd::ClickCancel, "common_cancel_btn");
    // Figures and cards are bound as templates, which start copies once per slot.
    b.bindTemplate("Templates/ChangeHero", BuildChangeHero, &ChangeHeroWnd::ChangeHeroTemplate);
    b.bindTemplate("Templates/ChangeHeroInfo", BuildChangeHeroInfo, &ChangeHeroWnd::ChangeHeroInfoTemplate);
}

// Ties the window's path to its builder during static initialization.
static const AssetRegistration kChangeHeroWndAsset(ChangeHeroWnd::Path, BuildChangeHeroWnd);
