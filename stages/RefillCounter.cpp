/*
 * Drives the refill flow of a counter from the texts and function pointers in m_Refill, so a
 * derived counter supplies data and no flow of its own. AddRefill leads to the item chooser, the
 * chosen item to the use dialog, and that dialog either to Send or back to the chooser. Each step
 * runs as a routine on this component, and onDestroy stops them.
 */
#include "stages/RefillCounter.h"

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "equipment/UseItemWnd.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Items/SelectItemWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

void RefillCounter::StartListening(std::function<void()> refilled) {
    m_Started = true;
    // Refilled may be null; the counter then still counts as started but hears no replies.
    if (m_Refill.Refilled) m_Events.Listen(*m_Refill.Refilled, std::move(refilled));
}

float RefillCounter::Now() const { return scene() ? static_cast<float>(scene()->time().time) : 0.0f; }

void RefillCounter::onDestroy() {
    stopAllRoutines();
    m_Events.Clear();
}

void RefillCounter::AddRefill() {
    if (!m_Started) return;
    if (m_Refill.Full && m_Refill.Full()) {
        AlertWnd::Create(m_Refill.FullText, 0);
        return;
    }
    // Choices is called without a null test, unlike Full and Send, so a Refill must supply it.
    auto items = m_Refill.Choices();
    if (items.empty()) {
        AlertWnd::Create(m_Refill.NoRefillText, 0);
        return;
    }
    OpenSelectItemWnd(std::move(items));
}

void RefillCounter::OpenSelectItemWnd(std::vector<ItemPtr> items) {
    // Tested again here because the use dialog's way back enters without passing AddRefill.
    if (!m_Started || !sceneObject().activeInHierarchy()) return;
    const auto& settings = GData::Settings();
    startRoutine(SelectItemWnd::Create(GameSettingContextExtensions::GetString(settings, m_Refill.SelectTitleText),
                                       GameSettingContextExtensions::GetString(settings, m_Refill.SelectMessageText),
                                       std::move(items), Kit::Bound(*this, &RefillCounter::OpenUseItemWnd)));
}

// Asks for the choices afresh, so a return from the use dialog does not show the earlier list.
void RefillCounter::OpenSelectItemWnd() { OpenSelectItemWnd(m_Refill.Choices()); }

void RefillCounter::OpenUseItemWnd(ItemPtr item) {
    if (!item || !sceneObject().activeInHierarchy()) return;
    auto info = std::make_shared<UseItemInfo>(m_Refill.Feature, std::move(item));
    startRoutine(UseItemWnd::Create(info,
                                    Kit::Bound(*this,
                                               [](RefillCounter& counter, UseItemInfo& use) {
                                                   if (counter.m_Refill.Send)
                                                       counter.m_Refill.Send(counter.m_Request, &use);
                                               }),
                                    Kit::Bound(*this, [](RefillCounter& counter) { counter.OpenSelectItemWnd(); })));
}

void RefillCounter::Delete() {
    if (Scene* s = scene()) s->destroy(sceneObject());
}
