// One guild of the lobby's list: its figurehead picture, name, president, member count, pace
// policy and join requirement, and the buttons its recruit rule allows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"

enum class GuildListMode : uint8_t { None = 0, InApplying = 1, Join = 2 };

class GuildJoinUnit : public Velmo::Engine::Component {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using SummaryPtr = std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildSummaryData>;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    // The buttons' captions.
    static constexpr uint32_t ApplyButtonText = 9666;
    static constexpr uint32_t JoinButtonText = 9667;
    static constexpr uint32_t CancelButtonText = 9668;
    static constexpr uint32_t RefuseButtonText = 9669;
    static constexpr uint32_t SlowPaceText = 4611;
    static constexpr uint32_t GeneralText = 4612;
    static constexpr uint32_t QuickPaceText = 4613;
    static constexpr uint32_t FreeJoinText = 4614;
    static constexpr uint32_t ApplicationText = 4615;
    static constexpr uint32_t NonPublicText = 4616;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GuildJoinUnit.HeroAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ClassAtlas{"GuildJoinUnit.ClassAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"GuildJoinUnit.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildName{"GuildJoinUnit.GuildName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PresidentName{"GuildJoinUnit.PresidentName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MemberCount{"GuildJoinUnit.MemberCount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DescriptionPic{"GuildJoinUnit.DescriptionPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DescriptionText{"GuildJoinUnit.DescriptionText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RequirementPic{"GuildJoinUnit.RequirementPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RequirementText{"GuildJoinUnit.RequirementText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ApplicationBtn{"GuildJoinUnit.ApplicationBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> JoinBtn{"GuildJoinUnit.JoinBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CancelBtn{"GuildJoinUnit.CancelBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RefuseBtn{"GuildJoinUnit.RefuseBtn"};

    // The lobby's handlers for the row's buttons, given the row's guild.
    std::function<void(const SummaryPtr&)> JoinAction, CancelAction, RefuseAction;

    const SummaryPtr& Data() const { return m_Data; }
    GuildListMode ListMode() const { return m_ListMode; }
    bool Started() const { return m_Started; }

    // Fills (or refills, as the list recycles the row) the row. A missing summary or mode None is
    // the caller's fault: an argument error.
    void SetData(GuildListMode mode, SummaryPtr data, bool isInvite);
    void OnClickJoinButton();
    void OnClickCancelButton();
    void OnClickRefuseInviteButton();

    // "{0}/{1}" with the members and the guild size limit (0 when its parameter row is missing).
    static std::string MemberCountText(uint32_t members);
    // The policy's badge and text; `General`, `None` and unknown values read as `General`.
    static std::string_view PolicyPicture(GameCore::Guilds::PolicyType policy);
    static uint32_t PolicyText(GameCore::Guilds::PolicyType policy);

private:
    // The figurehead's hero book row id: the guild's hero, or the player's own initial hero.
    bool ShowFigurehead();
    void ShowRequirement();

    SummaryPtr m_Data;
    GuildListMode m_ListMode = GuildListMode::None;
    bool m_Started = false;
};

void BuildGuildJoinUnit(Velmo::Engine::SceneObject& root);
