/*
 * Shows the two levels as "Lv" texts and closes once, by button or back key. The owner must fill
 * in the levels before start runs, since they are read only there.
 */
#include "ui/Rewards/PlayerLvUp.h"

#include <string>

#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

void PlayerLvUp::start() {
    if (OldLevelText) OldLevelText->setText("Lv" + std::to_string(OldLevel));
    if (NowLevelText) NowLevelText->setText("Lv" + std::to_string(NowLevel));
    m_Escape.Push(Kit::Bound(*this, &PlayerLvUp::Close));
}

void PlayerLvUp::Close() {
    if (m_Closed) return;
    // Set before CloseAction runs, so a close requested from inside that action returns at once
    // instead of running it again.
    m_Closed = true;
    PopBackKey();
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

void PlayerLvUp::PopBackKey() { m_Escape.Remove(); }

void PlayerLvUp::onDestroy() { PopBackKey(); }

void PlayerLvUp::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(OldLevelText);
    v(NowLevelText);
}

void BuildPlayerLvUp(SceneObject& root) {
    WindowBuilder<PlayerLvUp> b(root);
    b.label("Panel/OldLevel", &PlayerLvUp::OldLevelText);
    b.label("Panel/NowLevel", &PlayerLvUp::NowLevelText);
    b.button("Panel/CloseBtn", &PlayerLvUp::Close);
    root.setActive(false);
}
