// The battle window's hero change: its HUD button, the scene in which every unit jumps off the
// stage before the change-hero window opens and back on when it closes, and the change itself,
// recorded and applied only when the model says it changes something.
#include <utility>
#include <vector>

#include "battle/BattleWnd.h"
#include "battle/ChangeHeroBtn.h"
#include "battle/ChangeHeroWnd.h"
#include "engine/Console.h"
#include "ui/Guide/GuideWnd.h"

using namespace Velmo::Engine;
using OrderType = GameCore::BattleSystem::Protocols::Structure::BattleOrder::OrderType;

// Both overlay callbacks and the button's click hold a plain this, so the window must outlive
// their use. The button ends up hidden here; HeroActive shows it when a hero's turn is played by
// hand.
void BattleWnd::ChangeHeroInitialize() {
    if (ChangeHeroWnd* overlay = ChangeHeroOverlay ? ChangeHeroOverlay->getComponent<ChangeHeroWnd>() : nullptr) {
        overlay->LoadInfo = LoadInfo.get();
        overlay->BackAction = [this](std::vector<Velmo::Guid> activeIds, std::vector<Velmo::Guid> allIds) {
            ChangeHeroBack(std::move(activeIds), std::move(allIds));
        };
        overlay->CancelAction = [this] { CancelChangeHero(); };
    }
    if (!ChangeHeroBtn) return;
    if (auto* button = ChangeHeroBtn->getComponent<::ChangeHeroBtn>()) {
        button->UpdateData(Model ? Model->ChangeHeroCooldownTime() : 0);
        button->ClickAction = [this] { OpenChangeHero(); };
    }
    ChangeHeroBtn->setActive(false);
}

void BattleWnd::OpenChangeHero() {
    // ChangeHeroRoutine covers the way out as well as the way back, so a second tap during either
    // is dropped. BattleStarted means the turn's command is already given, IsSelectMode that an
    // ally pick has the field.
    if (ChangeHeroRoutine.isRunning() || BattleStarted || IsSelectMode) return;
    Routine show = OpenChangeHeroShow();
    ChangeHeroRoutine = startRoutine(std::move(show));
}

Routine BattleWnd::OpenChangeHeroShow() {
    CloseOtherOverlay();
    // The flag goes first: ShowElementLine reads it and hides the lines when it is false.
    NeedShowElementLine = false;
    ShowElementLine();
    if (UpTweenP) UpTweenP->ResetToPlay(false);
    if (ActionFrameControl) ActionFrameControl->SlideOut();
    if (HeroInfoObj) {
        HeroInfoObj->SlideOut();
        HeroInfoObj->FadeOut();
        // The turn waits for the change: no skill goes off while the units are off stage.
        HeroInfoObj->CanClickSkill = false;
    }
    if (AutoBattleControl) AutoBattleControl->OpenChangeHero();

    // Both jumps start before the first wait, so they run side by side and the waits last as long
    // as the longer one.
    Routine heroesOut = HeroJumpOut();
    RoutineHandle heroes = startRoutine(std::move(heroesOut));
    Routine monstersOut = MonsterJumpOut();
    RoutineHandle monsters = startRoutine(std::move(monstersOut));
    while (heroes.isRunning()) co_await NextFrame{};
    while (monsters.isRunning()) co_await NextFrame{};
    while (UIPlaying()) co_await NextFrame{};

    ChangeHeroWnd* overlay = ChangeHeroOverlay ? ChangeHeroOverlay->getComponent<ChangeHeroWnd>() : nullptr;
    if (!overlay || !Model) {
        // Without the window nothing would ever bring the units back.
        Console::warning("Change-hero window missing: the units return to the field");
        Routine back = ChangeHeroBackAnimation();
        co_await std::move(back);
        co_return;
    }
    std::vector<BattleHero*> active;
    // One entry for each of the slots 0 to 2 in order; a null from the model stays in the list, so
    // an index remains a slot number.
    for (int i = 0; i < 3; ++i) active.push_back(Model->GetActivityHero(i));
    overlay->Open(HeroInfoObj ? HeroInfoObj->UniqueId() : Velmo::Guid(), active, Model->AllHeros());
    // The handle is cleared by hand before the guide moves on, because ChangeHeroBack and
    // CancelChangeHero return at once while it still counts as running.
    ChangeHeroRoutine = {};
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

void BattleWnd::ChangeHeroBack(std::vector<Velmo::Guid> activeIds, std::vector<Velmo::Guid> allIds) {
    if (ChangeHeroRoutine.isRunning()) return;
    if (Model && Model->NeedChangeHero(activeIds, allIds)) {
        // The order is recorded before the change is applied and the cooldown is set after it, so
        // the button update at the end of this block reads the new value.
        Model->RecordBattleOrder(OrderType::CHANGE_HERO, activeIds, allIds);
        const auto infos = Model->ChangeHero(activeIds, allIds);
        Model->SetChangeHeroCooldownTime();
        for (const auto& info : infos) {
            // Only positions 0 to 2 have a field record to refill. An info with position 3, for
            // instance, is skipped here but still reaches ActionFrameControl in the full list.
            if (info.Position < 0 || info.Position >= 3) continue;
            BattleHeroInfo& record = BattleHeroInfos[static_cast<std::size_t>(info.Position)];
            record.SetUnit(info.Hero);
            record.SetColor(Color::white(), true);
            record.SetWait(true);
        }
        if (ActionFrameControl) ActionFrameControl->ChangeHero(infos);
        if (!infos.empty() && infos.front().Hero)
            SetSelectUnit(Model->CheckHeroTarget(infos.front().Hero->UniqueId()), false);
        Model->CalculateStyleBuff();
        UpdateAllUnit();
        if (auto* button = ChangeHeroBtn ? ChangeHeroBtn->getComponent<::ChangeHeroBtn>() : nullptr)
            button->UpdateData(Model->ChangeHeroCooldownTime());
    }
    // The way back runs even when the model saw no change, since the units are off stage in both
    // cases.
    Routine back = ChangeHeroBackAnimation();
    ChangeHeroRoutine = startRoutine(std::move(back));
}

void BattleWnd::CancelChangeHero() {
    if (ChangeHeroRoutine.isRunning()) return;
    Routine back = ChangeHeroBackAnimation();
    ChangeHeroRoutine = startRoutine(std::move(back));
}

Routine BattleWnd::ChangeHeroBackAnimation() {
    // Read once before the waits so that both uses agree: with a trigger skill the hero panel
    // stays out and NextAction takes over at the end, without one the panel returns and the player
    // goes on with the turn.
    const bool triggers = Model && Model->HaveTriggerSkill();
    if (UpTweenP) UpTweenP->ResetToPlay(true);
    if (ActionFrameControl) ActionFrameControl->SlideIn();
    if (!triggers && HeroInfoObj) {
        HeroInfoObj->SlideIn();
        HeroInfoObj->FadeIn();
        HeroInfoObj->CanClickSkill = true;
    }
    if (AutoBattleControl) AutoBattleControl->CloseChangeHero();

    Routine heroesIn = HeroJumpIn();
    RoutineHandle heroes = startRoutine(std::move(heroesIn));
    Routine monstersIn = MonsterJumpIn();
    RoutineHandle monsters = startRoutine(std::move(monstersIn));
    while (heroes.isRunning()) co_await NextFrame{};
    while (monsters.isRunning()) co_await NextFrame{};
    while (UIPlaying()) co_await NextFrame{};

    NeedShowElementLine = true;
    ShowElementLine();
    // Cleared before NextAction, so that whatever it starts does not find a hero change still
    // running.
    ChangeHeroRoutine = {};
    if (triggers && ActionFrameControl) ActionFrameControl->NextAction();
}
