// The member's guild information: name, member count, pace policy, join requirement, bulletin and
// the guild's raid ranks with the ways into the raid and its ranking. Players whose rank may edit
// the bulletin edit it together with the recruit rule.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"
#include "ui/Kit/Subscriptions.h"

// A forward declaration is enough here, since the header only holds references to the popup; the
// source file includes the full type.
class FilterWnd;

// View and editor share one component: the edit mode is not a stored flag but shows in which parts
// are active, and the input being active is what tells `OnClickOkButton` that a bulletin is being
// edited.
class GuildBulletinInformation : public Velmo::Engine::Component {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    // The recruit form's buttons' captions.
    static constexpr uint32_t OkText = 1002, NoText = 1001;

    // The values equal the requirement indexes used by the form, so 2 means closed in both.
    enum class RequirementType : uint8_t { Automatic = 0, Application = 1, NonPublic = 2 };

    // The titles of the two option popups.
    static constexpr uint32_t DescriptionTitleText = 4621;
    static constexpr uint32_t RequirementTitleText = 4622;
    // Shown in an alert when the raid button has nothing to open.
    static constexpr uint32_t NoCrusadeText = 5745;
    // Stands in place of a number when a rank is below 1 or has no points behind it.
    static constexpr uint32_t UnrankedText = 5746;
    // Shown in an alert when the ranking is asked for and there is no period at all.
    static constexpr uint32_t NoRankingText = 5783;
    // Fills both rank labels when there is no period, so unlike the two alert texts it appears
    // inside the panel.
    static constexpr uint32_t NoCrusadeRankText = 5784;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildName{"GuildBulletinInformation.GuildName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MemberCount{"GuildBulletinInformation.MemberCount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PolicyText{"GuildBulletinInformation.PolicyText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RequirementText{"GuildBulletinInformation.RequirementText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Content{"GuildBulletinInformation.Content"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> Input{"GuildBulletinInformation.Input"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SetGuildRecruitInfo{
        "GuildBulletinInformation.SetGuildRecruitInfo"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SetRecruitMask{"GuildBulletinInformation.SetRecruitMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DescriptionLabel{"GuildBulletinInformation.DescriptionLabel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RequirementLabel{"GuildBulletinInformation.RequirementLabel"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EditBtn{"GuildBulletinInformation.EditBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CrusadeRankPart{"GuildBulletinInformation.CrusadeRankPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LastRankPart{"GuildBulletinInformation.LastRankPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LastRankText{"GuildBulletinInformation.LastRankText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NowRankPart{"GuildBulletinInformation.NowRankPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowRankText{"GuildBulletinInformation.NowRankText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CrusadeBtn{"GuildBulletinInformation.CrusadeBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Prompt{"GuildBulletinInformation.Prompt"};
    Velmo::Engine::AssetRef<FilterWnd> FilterWndTemplate{"GuildBulletinInformation.FilterWndTemplate"};
    // The shader name from which a new material is made each time the raid button turns grey.
    std::string GrayShader = "UI/Grayscale";

    bool IsCanEdit = false;
    // Parallel to the indexes below: an index is a position in its list, and `BuildOptions` fixes
    // the order.
    std::vector<std::string> DescriptionOptions, RequirementOptions;
    // Start as `General` and free joining. They stay so for a guild without a rule, and are then
    // what OK would send if nothing is picked.
    int DescriptionIndex = 1, RequirementIndex = 0;
    // Set by the owner and run only when a raid is open or the guild has a result in the last one.
    std::function<void()> OpenCrusadeAction;
    // Receives the raid group id of the chosen period, not the period's own id.
    std::function<void(uint32_t)> ClickCrusadeRankDetailAction;
    // The popup opened last; it is destroyed before another one opens.
    Ref<FilterWnd> m_FilterWnd;

    // The texts of a rule's policy (`None` and unknown values read as `General`) and requirement.
    static uint32_t PolicyTextOf(GameCore::Guilds::PolicyType policy);
    // Tests the closed state before the review flag, in the same order as `RequirementIndexOf`.
    static uint32_t RequirementTextOf(const GameCore::Guilds::Protocols::Structure::GuildRecruitRule& rule);
    // The rule's option indexes: policy 0 slow, 2 quick, else 1; requirement 2 closed, 1 reviewed, 0 free.
    static int PolicyIndexOf(GameCore::Guilds::PolicyType policy);
    static int RequirementIndexOf(const GameCore::Guilds::Protocols::Structure::GuildRecruitRule& rule);
    // Any index other than 0 and 2 gives `General`.
    static GameCore::Guilds::PolicyType PolicyOfIndex(int index);

    void SetGuildInformation();
    void OnClickEditButton();
    void ClickFilterDescription();
    void ClickFilterRequirement();
    void OnClickOkButton();
    void OnClickNoButton();
    void ClickCrusadeBtn();
    void ClickCrusadeRankDetail();
    // The shared answer to a bulletin update and a rule update.
    void OnReceiveUpdate();

protected:
    void start() override;

private:
    void BuildOptions();
    void SetDropdown();
    void ShowBulletinView();
    void LeaveEditMode();
    void SetCrusadeButtonGrey(bool grey);
    // `chosen` gets this panel and the picked index; it is responsible for storing the index and
    // updating the label.
    void OpenFilter(uint32_t titleText, const std::vector<std::string>& options, int index,
                    std::function<void(GuildBulletinInformation&, int)> chosen);
    std::string CurrentBulletin() const;

    Kit::Subscriptions m_Events;
};

// The bulletin alone with its edit toggle. `Bulletin` and `Editable` are set before it starts.
class GuildBulletin : public Velmo::Engine::Component {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;

    // Inside this class `Text` means this label and hides the alias of the same name that the
    // source file declares for the game settings.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Text{"GuildBulletin.Text"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> Input{"GuildBulletin.Input"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EditBtn{"GuildBulletin.EditBtn"};

    bool Started() const { return m_Started; }
    // Null until a bulletin is set. The pointer leads into this component, so it must not be kept
    // longer than the component lives. It returns the value set before the start, which later
    // updates do not change.
    const std::string* Bulletin() const { return m_Bulletin ? &*m_Bulletin : nullptr; }
    void SetBulletin(std::string bulletin);
    bool Editable() const { return m_Editable; }
    void SetEditable(bool editable);

    void OnClickEditButton();
    void OnReceiveUpdateBulletin();

protected:
    void start() override;

private:
    // Optional so that a bulletin never set can be told from an empty one; `start` throws for the
    // first and accepts the second.
    std::optional<std::string> m_Bulletin;
    bool m_Editable = false;
    // Turns true at the end of `start` and never goes back; from then on both setters throw.
    bool m_Started = false;
    Kit::Subscriptions m_Events;
};

void BuildGuildBulletinInformation(Velmo::Engine::SceneObject& root);
void BuildGuildBulletin(Velmo::Engine::SceneObject& root);
