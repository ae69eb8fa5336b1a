// The guild lobby shown to a player without a guild: the guilds applied to and suggested, and the
// guilds that invited the player, narrowed by pace policy and join requirement and ordered by
// member count; joining, withdrawing, refusing an invitation, and the form that founds a guild.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "social/GuildJoinUnit.h"
#include "ui/Kit/Subscriptions.h"

// Forward declarations are enough here: the lobby holds FilterWnd through references and names
// HelpWndInfo as a return type, so code that creates or reads either one has to include its full
// header.
class FilterWnd;
struct HelpWndInfo;

class GuildInitialization : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using SummaryPtr = GuildJoinUnit::SummaryPtr;
    using SummaryList = IGuildManager::GuildSummaryList;

    // The first three match the three cases GuildJoinUnit::ShowRequirement tells apart on a row.
    // All is the starting value of FilterRequirement.
    enum class RequirementType : uint8_t { Automatic = 0, Application = 1, NonPublic = 2, All = 3 };
    enum class TabType : uint8_t { Join = 0, Invite = 1 };
    enum class MembersType : uint8_t { Increment = 0, Decrement = 1 };

    static constexpr uint32_t AllText = 5194;
    static constexpr uint32_t IncrementText = 4618;
    static constexpr uint32_t DecrementText = 4619;
    static constexpr uint32_t DescriptionTitleText = 4621;
    static constexpr uint32_t RequirementTitleText = 4622;
    static constexpr uint32_t NoApplyGuildText = 4617;
    static constexpr uint32_t NoneInviteText = 4620;
    static constexpr uint32_t JoinTabText = 9663;
    static constexpr uint32_t InviteTabText = 9664;
    static constexpr uint32_t CreateGuildText = 9665;
    // Equal to the height BuildGuildJoinUnit gives its row (880 by 100). The two have to change
    // together, or rows overlap or leave gaps.
    static constexpr float RowHeight = 100.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"GuildInitialization.Scroller"};
    Velmo::Engine::AssetRef<GuildJoinUnit> GuildJoinUnitTemplate{"GuildInitialization.GuildJoinUnitTemplate"};
    Velmo::Engine::AssetRef<FilterWnd> FilterWndTemplate{"GuildInitialization.FilterWndTemplate"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> TabButtons{"GuildInitialization.TabButtons"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> InviteSign{"GuildInitialization.InviteSign"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoApplyGuild{"GuildInitialization.NoApplyGuild"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoneInvite{"GuildInitialization.NoneInvite"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DescriptionLabel{"GuildInitialization.DescriptionLabel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RequirementLabel{"GuildInitialization.RequirementLabel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MembersLabel{"GuildInitialization.MembersLabel"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CreateForm{"GuildInitialization.CreateForm"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> CreateNameInput{"GuildInitialization.CreateNameInput"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CreateDescriptionLabel{"GuildInitialization.CreateDescriptionLabel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CreateRequirementLabel{"GuildInitialization.CreateRequirementLabel"};

    // Guilds alone backs the visible list: cellCount returns its size. Changing Applyings,
    // Suggests or Invites therefore leaves the row count as it was until Guilds is rebuilt.
    SummaryList Applyings, Suggests, Invites, Guilds;
    std::vector<std::string> DescriptionOptions, RequirementOptions, MembersOptions, CreateDescriptionOptions,
        CreateRequirementOptions;
    // Positions in the option lists, not enum values. RequirementIndex starts at 0 while
    // FilterRequirement starts at All, which is 3, so casting one to the other would give the
    // wrong filter.
    int DescriptionIndex = 0, RequirementIndex = 0, MembersIndex = 0, CreateDescriptionIndex = 0,
        CreateRequirementIndex = 0;
    GameCore::Guilds::PolicyType FilterDescription = GameCore::Guilds::PolicyType::None;
    RequirementType FilterRequirement = RequirementType::All;
    MembersType FilterMembers = MembersType::Increment;
    TabType NowTabType = TabType::Join;
    // Empty until an owner sets it. Calling an empty std::function throws, so it has to be tested
    // before each call.
    std::function<void()> GuildCreated;
    Ref<FilterWnd> m_FilterWnd;

    // A summary's requirement; an absent one counts as free to join.
    static RequirementType GetRequirement(const SummaryPtr& summary);
    RequirementType SwitchRequirementType() const;
    // The help pages the lobby opens: the guild's group from its first page, without paging.
    static HelpWndInfo HelpInfo();

    void Initialize();
    // The parameters follow the order in which GuildManager raises ReceiveGuildSummary: applied
    // to, suggested, inviting. The three share one type, so swapped arguments would still compile.
    void OnReceiveGuildSummary(const SummaryList& inApplyings, const SummaryList& suggests, const SummaryList& invites);
    void UpdateFilterGuild();
    void OnClickJoinTab();
    void OnClickInviteTab();
    void ClickSelectFilterDescription();
    void ClickSelectFilterRequirement();
    void ClickSelectFilterMembers();
    void FilterMembersType(int index);
    void ClickHelpBtn();
    void ClickCreateGuildBtn();
    void ClickCreateFilterDescription();
    void ClickCreateFilterRequirement();
    void ClickSendCreateGuild();

    // The list interface counts in int, hence the cast. An empty Guilds gives 0 rows.
    int cellCount() const override { return static_cast<int>(Guilds.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    // The base visits its own references first, then the tab buttons are added to the same
    // visitor.
    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(TabButtons);
    }

protected:
    void start() override;

private:
    bool IsApplied(const SummaryPtr& summary) const;
    void SetCurrentTab(size_t tab);
    void UpdateInviteSign();
    void ShowLabels();
    // The handler receives the lobby as its first argument, so a lambda passed here need not
    // capture this. The int is the chosen position in the options.
    void OpenFilter(uint32_t titleText, const std::vector<std::string>& options, int index,
                    std::function<void(GuildInitialization&, int)> chosen);
    void OnReceiveCreateGuild();
    // Fits the store's ReceiveUpdateInviteSummary event, which GuildManager raises with the
    // guild's id once the server has confirmed that an invitation is cancelled.
    void OnReceiveUpdateInviteSummary(const Velmo::Guid& guildId);
    // These three have the signature of GuildJoinUnit's JoinAction, CancelAction and RefuseAction.
    // The row passes its own stored pointer by reference, so copy it before doing anything that
    // refills that row.
    void Join(const SummaryPtr& summary);
    void Cancel(const SummaryPtr& summary);
    void Refuse(const SummaryPtr& summary);

    // Declared last, so it is destroyed first, while the lists and labels its handlers may use
    // still exist.
    Kit::Subscriptions m_Events;
};

// The lobby's asset: tabs with the invite sign, the three filter buttons, the list with its row
// template and notes, the help button, and the founding form.
void BuildGuildInitialization(Velmo::Engine::SceneObject& root);
