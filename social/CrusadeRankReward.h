// The rank rewards of a guild raid group: one row per rank band, the band's label and its five
// reward icons, opened from the ranking window and the raid page.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Rewards/GetItemObj.h"

class GuildCrusadeRankRewardObj : public Velmo::Engine::Component {
public:
    using RewardRow = GameCore::Guilds::CrusadeRewardSetting;
    static constexpr uint32_t BandTextId = 5725;
    static constexpr uint32_t LastBandTextId = 5748;
    static constexpr size_t ItemCount = 5;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"GuildCrusadeRankRewardObj.Rank"};
    Velmo::Engine::AssetRefs<GetItemObj> GetItems{"GuildCrusadeRankRewardObj.GetItems"};

    // The band runs from the previous row's rank + 1 to this row's; the first row names its rank
    // alone, the last one its start only.
    void SetData(const RewardRow& rewardXml, const RewardRow* perviousXml, const RewardRow* nextXml);
    void LongPressItem(const GameCore::ItemSystem::ItemSetting* row);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

class GuildCrusadeRankRewardCheckWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    std::shared_ptr<const GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData> NowOpenData;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RewardObjPart{"GuildCrusadeRankRewardCheckWnd.RewardObjPart"};
    Velmo::Engine::AssetRef<GuildCrusadeRankRewardObj> RewardObjTemplate{
        "GuildCrusadeRankRewardCheckWnd.RewardObjTemplate"};
    // The rows made from the template for the rank table.
    std::vector<Velmo::Engine::Ref<GuildCrusadeRankRewardObj>> GuildCrusadeRankRewardObjs;

    // Makes the window under `parent` and fills it; nothing when the asset is missing. The ranking
    // window and the raid page open it so.
    static GuildCrusadeRankRewardCheckWnd*
    Open(Velmo::Engine::SceneObject& parent,
         const GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData& openData);

    void SetData(const GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData& openData);
    void CloseWnd();
    // Points the raid page's rank reward button here (the program does it once).
    static void HookRaidPage();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    EscapeEntry m_Escape;
};

void BuildGuildCrusadeRankRewardCheckWnd(Velmo::Engine::SceneObject& root);
