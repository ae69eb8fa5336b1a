// The add-friend question after a battle with another player's support hero: it shows that player
// (name, level, last login, title, message and the lent hero); OK sends a friend request to that
// player, cancel and the back key only close; every close runs CloseAction.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "core/System/DateTime.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/Protocols/Structure/InviteFriendInfo.h"
#include "ui/Escape/EscapeEntry.h"

class InviteFriendAskWnd : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    static constexpr uint32_t MessageTextId = 113;
    static constexpr uint32_t NoDesignationTextId = 3260;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroPicAtlas{"InviteFriendAskWnd.HeroPicAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"InviteFriendAskWnd.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankBackgroundAtlas{"InviteFriendAskWnd.RankBackgroundAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"InviteFriendAskWnd.RankAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Message{"InviteFriendAskWnd.Message"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RankBackground{"InviteFriendAskWnd.RankBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"InviteFriendAskWnd.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Element{"InviteFriendAskWnd.Element"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"InviteFriendAskWnd.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"InviteFriendAskWnd.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Designation{"InviteFriendAskWnd.Designation"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerName{"InviteFriendAskWnd.PlayerName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerLevel{"InviteFriendAskWnd.PlayerLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LoginTime{"InviteFriendAskWnd.LoginTime"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Introduction{"InviteFriendAskWnd.Introduction"};
    std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::InviteFriendInfo> Friend;
    std::function<void()> CloseAction;

    // Whole days (3231), else hours (3206), else minutes (3207), else seconds (3230, 0 below one)
    // since `loginTime` by the server time.
    static std::string LoginTimeText(Velmo::DateTime loginTime);

    void ClickOK();
    void ClickCancel();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    void SetHero();
    void Close();
    EscapeEntry m_Escape;
    bool m_Closed = false;
};

void BuildInviteFriendAskWnd(Velmo::Engine::SceneObject& root);
