/*
 * Turns a released back key into one response per frame: nothing while locked, the quit question
 * while a guide window exists, otherwise the action at the back of ActionStack.
 */
#include "ui/Escape/EscapeManager.h"

#include "engine/Scene/Scene.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/UIHost.h"

void EscapeManager::update() {
    if (Locked()) return;
    if (!scene() || !scene()->input().backKeyReleased()) return;
    if (GuideWnd::Instance) {
        if (YesNoWnd) return;
        YesNoWnd = AlertYesNoWnd::Create(
            QuitTextId,
            [] {
                if (UIHost* host = UIHost::Current()) host->QuitApplication();
            },
            nullptr, 0.0f);
        // Returns even when ActionStack holds entries, so no window action runs while the guide is
        // up.
        return;
    }
    if (ActionStack.empty()) return;
    // A copy: the action may push or pop entries.
    const std::function<void()> top = ActionStack.back();
    if (top) top();
}
