/*
 * Shows the remaining cooldown on a button and lets clicks through once it is over. UpdateData
 * stores the rounds that Click later tests.
 */
#include "battle/ChangeHeroBtn.h"

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Kit/PictureButton.h"

// With 2 rounds left the mask shows, the text is formatted with 2 and clicks are ignored; with 0
// the mask hides, the text is emptied and Click runs its action.
void ChangeHeroBtn::UpdateData(int32_t cooldownRound) {
    Round = cooldownRound;
    if (Mask) Mask->setActive(cooldownRound > 0);
    if (CooldownRound)
        CooldownRound->setText(cooldownRound >= 1 ? GameCore::GameSettingContextExtensions::Format(
                                                        GData::Settings(), CooldownTextId, cooldownRound)
                                                  : std::string());
}

void ChangeHeroBtn::Click() {
    if (ClickAction && Round == 0) ClickAction();
}

void ChangeHeroBtn::visitRefs(Velmo::Engine::RefVisitor& v) {
    Component::visitRefs(v);
    v(CooldownRound);
    v(Mask);
}

void BuildChangeHeroBtn(Velmo::Engine::SceneObject& root) {
    Velmo::Engine::WindowBuilder<ChangeHeroBtn> b(root);
    Kit::PictureButton(b, "", &ChangeHeroBtn::Click, "Battle_ChangeHeroBtn");
    b.object("Mask", &ChangeHeroBtn::Mask).setActive(false);
    b.label("Mask/CooldownRound", &ChangeHeroBtn::CooldownRound);
}
