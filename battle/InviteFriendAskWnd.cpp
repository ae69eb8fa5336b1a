#include "battle/InviteFriendAskWnd.h"

#include <string>

#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Request.h"

using namespace Velmo::Engine;

void InviteFriendAskWnd::start() {
    // Another player's name is shown as data.
    if (Name) Name->setText(Friend ? Velmo::StrOrEmpty(Friend->Name) : std::string());
    if (Level) Level->setText(Friend ? "Lv" + std::to_string(Friend->Level) : std::string());
    m_Escape.Push(Kit::Bound(*this, &InviteFriendAskWnd::ClickCancel));
}

void InviteFriendAskWnd::ClickOK() {
    if (m_Closed) return;
    if (Friend) {
        auto request = std::make_shared<GameCore::FriendSystem::Protocols::C2M_ApplyFriend>();
        request->FriendInviteId = Friend->InviteId;
        request->FriendLevel = Friend->Level;
        request->NeedShowErrorMessage = false;
        Kit::Request::Post(request);
    }
    Close();
}

void InviteFriendAskWnd::ClickCancel() { Close(); }

void InviteFriendAskWnd::Close() {
    if (m_Closed) return;
    m_Closed = true;
    m_Escape.Remove();
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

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
