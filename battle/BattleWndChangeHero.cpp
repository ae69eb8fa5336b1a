// The battle window's hold on the change-hero window and its HUD button.
#include "battle/BattleWnd.h"
#include "battle/ChangeHeroBtn.h"
#include "battle/ChangeHeroWnd.h"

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
