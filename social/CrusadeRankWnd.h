// The guild raid ranking of one raid group: the guilds by points and the guild's members by their
// damage over the group's weeks, in one list of two tabs, with the own guild and the own line
// summarised above it; it can switch to an earlier raid's ranking and open the rank rewards.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Outline.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "social/CrusadeMemberData.h"
#include "ui/Kit/Request.h"
#include "ui/Widgets/ButtonText.h"

class GuildCrusadeRankRewardCheckWnd;

// A guild's line of the guild tab.
class GuildCrusadeRankObj : public Velmo::Engine::Component {
public:
    using RankDataPtr = std::shared_ptr<const GameCore::Guilds::Protocols::Structure::GuildCrusadeRankData>;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildName{"GuildCrusadeRankObj.GuildName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"GuildCrusadeRankObj.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TotalPoint{"GuildCrusadeRankObj.TotalPoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildAmount{"GuildCrusadeRankObj.GuildAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Outline> RankOutline{"GuildCrusadeRankObj.RankOutline"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RankBackground{"GuildCrusadeRankObj.RankBackground"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"GuildCrusadeRankObj.RankAtlas"};
    RankDataPtr RankData;

    // None hides the line.
    void SetData(RankDataPtr rankData);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

// A member's line of the member tab.
class GuildCrusadeMemberRankObj : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"GuildCrusadeMemberRankObj.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerName{"GuildCrusadeMemberRankObj.PlayerName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerLevel{"GuildCrusadeMemberRankObj.PlayerLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TotalPoint{"GuildCrusadeMemberRankObj.TotalPoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Outline> RankOutline{"GuildCrusadeMemberRankObj.RankOutline"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RankBackground{"GuildCrusadeMemberRankObj.RankBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"GuildCrusadeMemberRankObj.HeroPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"GuildCrusadeMemberRankObj.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GuildCrusadeMemberRankObj.HeroAtlas"};
    std::optional<CrusadeMemberData> MemberData;

    // None hides the line.
    void SetData(const CrusadeMemberData* data);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

class GuildCrusadeRankWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using RankDataPtr = GuildCrusadeRankObj::RankDataPtr;
    enum class RankType : uint8_t { GuildRank = 0, GuildMemberRank = 1 };

    static const std::string Path;
    static constexpr uint32_t NotRankedTextId = 5746;
    static constexpr uint32_t AmountTextId = 5707;
    static constexpr uint32_t LevelTextId = 5706;
    // The previous-ranking and rank-reward buttons' captions.
    static constexpr uint32_t PerviousText = 9683, RankRewardText = 9681;
    static constexpr float CellViewSize = 124.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"GuildCrusadeRankWnd.Scroller"};
    Velmo::Engine::AssetRefs<ButtonText> Tabs{"GuildCrusadeRankWnd.Tabs"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GuildRankPart{"GuildCrusadeRankWnd.GuildRankPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MemberRankPart{"GuildCrusadeRankWnd.MemberRankPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PerviousBtn{"GuildCrusadeRankWnd.PerviousBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildName{"GuildCrusadeRankWnd.GuildName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildPoint{"GuildCrusadeRankWnd.GuildPoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildPresident{"GuildCrusadeRankWnd.GuildPresident"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MemberAmount{"GuildCrusadeRankWnd.MemberAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildRank{"GuildCrusadeRankWnd.GuildRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerName{"GuildCrusadeRankWnd.PlayerName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PersonalPoint{"GuildCrusadeRankWnd.PersonalPoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PersonalRank{"GuildCrusadeRankWnd.PersonalRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"GuildCrusadeRankWnd.HeroPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GuildCrusadeRankWnd.HeroAtlas"};

    uint32_t CrusadeGroup = 0;
    std::vector<RankDataPtr> AllRankDatas;
    std::vector<CrusadeMemberData> AllMemberDatas;
    // Run when the window closes; the host shows its own parts again.
    std::function<void()> BackAction{};

    // Makes the window under `parent` (the guild window); nothing when the asset is missing.
    // The host then calls SetData after each ranking reply, reusing the window while it lives.
    static GuildCrusadeRankWnd* Open(Velmo::Engine::SceneObject& parent, std::function<void()> backAction);

    void SetData(uint32_t crusadeGroup);
    RankType CurrentTab() const { return m_RankType; }
    void ClickTab(int target);
    void ClickJumpGuildRankBtn();
    void ClickPerviousBtn();
    void OpenRankRewardCheck();
    void ClickBack();
    // The earlier raid's ranking is being fetched.
    bool Fetching() const { return m_RankRequest.Pending(); }

    float GetCellViewSize() const { return CellViewSize; }
    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void SetTab();
    void SetRankData();
    void SetGuildRank();
    void SetMemberRank();

    RankType m_RankType = RankType::GuildRank;
    Kit::Request m_RankRequest;
};

void BuildGuildCrusadeRankWnd(Velmo::Engine::SceneObject& root);
