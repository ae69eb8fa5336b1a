#include "ui/Dialogs/AlertTip.h"

#include "engine/Scene/Scene.h"
#include "ui/Dialogs/DialogLayout.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

void AlertTip::start() {
    transform().setLocalScale(Vector3::one());
    transform().setLocalRotation(Quaternion::identity());
    if (MessagePart) MessagePart->setLocalPosition(Position);
    if (MessageText) MessageText->setText(Message);
    FitHeight(MessageRectTransform, MessageText);
}

void AlertTip::CloseTip() { destroy(&sceneObject()); }

void AlertTip::onEnable() {
    if (EscapeManager* escape = UIHost::EscapeStack()) {
        escape->SetEvent([self = Ref<AlertTip>(this)] {
            if (self) self->CloseTip();
        });
        m_Pushed = true;
    }
}

void AlertTip::onDisable() {
    if (!m_Pushed) return;
    m_Pushed = false;
    if (EscapeManager* escape = UIHost::EscapeStack()) escape->RemoveEvent();
}

