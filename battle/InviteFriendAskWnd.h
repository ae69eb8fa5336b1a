// The add-friend question after a battle with another player's support hero: OK sends a friend
// request to that player, cancel and the back key only close; every close runs CloseAction.
#pragma once

#include <functional>
#include <memory>

#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/Protocols/Structure/InviteFriendInfo.h"
#include "ui/Escape/EscapeEntry.h"

class InviteFriendAskWnd : public Velmo::Engine::Component {
public:
    std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::InviteFriendInfo> Friend;
    std::function<void()> CloseAction;
    Velmo::Engine::Ref<Velmo::Engine::Label> Name;
    Velmo::Engine::Ref<Velmo::Engine::Label> Level;

    void ClickOK();
    void ClickCancel();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    void Close();
    EscapeEntry m_Escape;
    bool m_Closed = false;
};

void BuildInviteFriendAskWnd(Velmo::Engine::SceneObject& root);
