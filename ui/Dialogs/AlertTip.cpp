/*
 * Shows a tip whose text and place are applied once, in start, so Position and Message must be set
 * before start runs. Enabling puts CloseTip on the back-key stack and disabling takes it off.
 */
#include "ui/Dialogs/AlertTip.h"

#include "engine/Scene/Scene.h"
#include "ui/Dialogs/DialogLayout.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Kit/Bound.h"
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

void AlertTip::onEnable() { m_Escape.Push(Kit::Bound(*this, &AlertTip::CloseTip)); }

void AlertTip::onDisable() { m_Escape.Remove(); }
