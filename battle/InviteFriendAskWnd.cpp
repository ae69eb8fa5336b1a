#include "battle/InviteFriendAskWnd.h"

#include <string>

#include "app/Network/Network.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

void InviteFriendAskWnd::start() {
    // Another player's name is shown as data.
    if (Name) Name->setText(Friend ? Velmo::StrOrEmpty(Friend->Name) : std::string());
    if (Level) Level->setText(Friend ? "Lv" + std::to_string(Friend->Level) : std::string());
    if (EscapeManager* escape = UIHost::EscapeStack()) {
        Ref<InviteFriendAskWnd> self(this);
        escape->SetEvent([self] {
            if (self) self->ClickCancel();
        });
        m_EscapePushed = true;
    }
}

void InviteFriendAskWnd::ClickOK() {
    if (m_Closed) return;
    if (Friend) {
        auto request = std::make_shared<GameCore::FriendSystem::Protocols::C2M_ApplyFriend>();
        request->FriendInviteId = Friend->InviteId;
        request->FriendLevel = Friend->Level;
        request->NeedShowErrorMessage = false;
        ::Network::SendProtocol(request);
    }
    Close();
}

void InviteFriendAskWnd::ClickCancel() { Close(); }

void InviteFriendAskWnd::Close() {
    if (m_Closed) return;
    m_Closed = true;
    PopBackKey();
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

void InviteFriendAskWnd::PopBackKey() {
    if (!m_EscapePushed) return;
    m_EscapePushed = false;
    if (EscapeManager* escape = UIHost::EscapeStack()) escape->RemoveEvent();
}

void InviteFriendAskWnd::onDestroy() { PopBackKey(); }

void InviteFriendAskWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Name);
    v(Level);
}

void BuildInviteFriendAskWnd(SceneObject& root) {
    WindowBuilder<InviteFriendAskWnd> b(root);
    b.label("Panel/Name", &InviteFriendAskWnd::Name);
    b.label("Panel/Level", &InviteFriendAskWnd::Level);
    b.button("Panel/OKBtn", &InviteFriendAskWnd::ClickOK);
    b.button("Panel/CancelBtn", &InviteFriendAskWnd::ClickCancel);
    root.setActive(false);
}
