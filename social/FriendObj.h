// One entry of the friend list, the request page and the recommendations: a player's summary with
// the support hero of the chosen slot, and the buttons its relation allows (delete or reject or
// cancel, accept, apply).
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
#include "gamecore/FriendSystem/Protocols/Structure/FriendData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendSimpleInfo.h"
#include "ui/Kit/Request.h"

class FriendObj : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using FriendPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendData>;
    using SimpleInfoPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendSimpleInfo>;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankBgAtlas{"FriendObj.RankBgAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"FriendObj.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"FriendObj.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"FriendObj.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerLevel{"FriendObj.PlayerLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerName{"FriendObj.PlayerName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LoginTime{"FriendObj.LoginTime"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"FriendObj.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Introduce{"FriendObj.Introduce"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Designation{"FriendObj.Designation"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DeleteWord{"FriendObj.DeleteWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NoHeroWord{"FriendObj.NoHeroWord"};
    // The fixed words of the entry: the no-hero note and the buttons' captions.
    static constexpr uint32_t NoHeroText = 9656;
    static constexpr uint32_t AgreeText = 9657;
    static constexpr uint32_t ApplyText = 9658;
    static constexpr uint32_t SupportText = 9659;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"FriendObj.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RankBackground{"FriendObj.RankBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Rank{"FriendObj.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Element{"FriendObj.Element"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ElementObj{"FriendObj.ElementObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DeleteBtn{"FriendObj.DeleteBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AgreeBtn{"FriendObj.AgreeBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ApplyBtn{"FriendObj.ApplyBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SupportBtn{"FriendObj.SupportBtn"};

    FriendPtr Data;
    SimpleInfoPtr Info;
    int32_t NowElement = 0;
    std::function<void(FriendObj&)> ClickDeleteAction;
    std::function<void(const SimpleInfoPtr&)> ClickApplyAction;
    std::function<void(const SimpleInfoPtr&)> ClickSupportAction;
    bool ShowBecomeTime = false;

    const FriendPtr& Friend() const { return Data; }
    const SimpleInfoPtr& FriendInfo() const { return Info; }

    // A relation (friend list, request page): its buttons by state, the other side's summary.
    void SetDataByFriendData(FriendPtr data, int32_t slot, bool showBecomeTime);
    // A recommended player: only the apply button, while no relation exists with the player.
    void SetDataByFriendInfo(SimpleInfoPtr info, int32_t slot);
    void ResetAttribute(int32_t slot);
    void RecommendFriendCallBack();
    void SetHeroData();

    void ClickApplyBtn();
    void ClickArgeeBtn();
    void DeleteFriend();
    void ClickSupport();

private:
    void SetData();
    void EmptyHero();
    bool NoRelationWithPlayer() const;

    Kit::Request m_Agree;
};

void BuildFriendObj(Velmo::Engine::SceneObject& root);
// The atlases every entry draws from, as the interface asset names their sprites.
void FillFriendObjAtlases(FriendObj& obj);
