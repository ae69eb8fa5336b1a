// The two player cards: the search result of the add-friend page (OK sends a friend request) and
// the friend list's delete confirmation (OK deletes); both show the player's summary and one
// support hero and close on OK, cancel or the back key.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendSimpleInfo.h"
#include "ui/Escape/EscapeEntry.h"

class PlayerCard : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using SimpleInfoPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendSimpleInfo>;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    // The card's fixed words: the no-hero note and the buttons' captions.
    static constexpr uint32_t NoHeroText = 9656;
    static constexpr uint32_t SupportText = 9659;
    static constexpr uint32_t OkText = 1002;
    static constexpr uint32_t CancelText = 1001;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerLevel{"PlayerCard.PlayerLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerName{"PlayerCard.PlayerName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LastLoginTime{"PlayerCard.LastLoginTime"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"PlayerCard.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Introduce{"PlayerCard.Introduce"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Designation{"PlayerCard.Designation"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NoHeroWord{"PlayerCard.NoHeroWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"PlayerCard.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBg{"PlayerCard.HeroBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"PlayerCard.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementPic{"PlayerCard.ElementPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ElementObj{"PlayerCard.ElementObj"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankBgAtlas{"PlayerCard.RankBgAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroElementBallAtlas{"PlayerCard.HeroElementBallAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"PlayerCard.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"PlayerCard.HeroAtlas"};
    SimpleInfoPtr m_FriendInfo;
    std::function<void(const SimpleInfoPtr&)> ClickOKAction;
    std::function<void(const SimpleInfoPtr&)> ClickSupportAction;

    void ClickOkBtn();
    void ClickCancelBtn();
    void ClickSupport();
    void CloseWnd();

    // The rank frame's sprite name: "NoHeroBg" for a rank outside N to UR.
    static std::string_view RankBgName(GameCore::HeroSystem::RankType rank);

protected:
    void Fill(SimpleInfoPtr info, int32_t slot);

private:
    void SetHero(uint32_t heroId, int32_t level);
    EscapeEntry m_Escape;
    bool m_Closed = false;
};

class SelectFriendResult : public PlayerCard {
public:
    // The any-element slot's hero.
    void SetData(SimpleInfoPtr info) { Fill(std::move(info), 0); }
};

class DeleteFriendWnd : public PlayerCard {
public:
    void SetData(SimpleInfoPtr info, int32_t slot) { Fill(std::move(info), slot); }
};

void BuildSelectFriendResult(Velmo::Engine::SceneObject& root);
void BuildDeleteFriendWnd(Velmo::Engine::SceneObject& root);
