#include "stages/RefillCounter.h"

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "equipment/UseItemWnd.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Items/SelectItemWnd.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

void RefillCounter::StartListening(std::function<void()> refilled) {
    m_Started = true;
    if (m_Refill.Refilled) m_RefilledId = m_Refill.Refilled->Subscribe(std::move(refilled));
}

float RefillCounter::Now() const { return scene() ? static_cast<float>(scene()->time().time) : 0.0f; }

void RefillCounter::onDestroy() {
    stopAllRoutines();
    if (m_RefilledId && m_Refill.Refilled) m_Refill.Refilled->Unsubscribe(m_RefilledId);
    m_RefilledId = 0;
}

void RefillCounter::AddRefill() {
    if (!m_Started) return;
    if (m_Refill.Full && m_Refill.Full()) {
        AlertWnd::Create(m_Refill.FullText, 0);
        return;
    }
    auto items = m_Refill.Choices();
    if (items.empty()) {
        AlertWnd::Create(m_Refill.NoRefillText, 0);
        return;
    }
    OpenSelectItemWnd(std::move(items));
}

void RefillCounter::OpenSelectItemWnd(std::vector<ItemPtr> items) {
    if (!m_Started || !sceneObject().activeInHierarchy()) return;
    const auto& settings = GData::Settings();
    Ref<RefillCounter> self(this);
    startRoutine(SelectItemWnd::Create(GameSettingContextExtensions::GetString(settings, m_Refill.SelectTitleText),
                                       GameSettingContextExtensions::GetString(settings, m_Refill.SelectMessageText),
                                       std::move(items), [self](ItemPtr item) {
                                           if (self) self->OpenUseItemWnd(std::move(item));
                                       }));
}

void RefillCounter::OpenSelectItemWnd() { OpenSelectItemWnd(m_Refill.Choices()); }

void RefillCounter::OpenUseItemWnd(ItemPtr item) {
    if (!item || !sceneObject().activeInHierarchy()) return;
    auto info = std::make_shared<UseItemInfo>(m_Refill.Feature, std::move(item));
    Ref<RefillCounter> self(this);
    auto send = m_Refill.Send;
    startRoutine(UseItemWnd::Create(
        info, [send](UseItemInfo& use) { send(&use); },
        [self] {
            if (self) self->OpenSelectItemWnd();
        }));
}

void RefillCounter::SendTimeount() { MainScreen::OutChangeMask(); }

void RefillCounter::Delete() {
    if (Scene* s = scene()) s->destroy(sceneObject());
}
