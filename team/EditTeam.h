// The team editor panel around the team pages: eight team buttons with arrows, the team's name
// with renaming, its cost against the player's limit, the page and hero-drag modes, the detail
// view, clearing and the automatic-filling dialog with its filters.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"
#include "team/TeamDrag.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"

class EditTeam : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/EditTeam/EditTeam";
    using EditTeamPtr = Team::EditTeamPtr;
    static constexpr int32_t TeamCount = 8;
    static constexpr size_t AutoTeamSize = 5;

    int32_t SelectTeam = 0;
    EditTeamPtr NowTeam;
    TeamHeroes::BattleHeroPtr SelectSupportHero;
    bool CanDrag = false;
    bool ShowDetail = false;
    int32_t SelectElement = 0;
    int32_t SelectRank = 0;
    int32_t SelectAutoEffect = 0;

    std::function<void(TeamHeroes::HeroPtr)> SelectEditHeroAction;
    std::function<void(const EditOpenHeroInfo&)> OpenHeroWndAction;

    Velmo::Engine::AssetRef<TeamDrag> TeamDragObj{"EditTeam.TeamDragObj"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> Teams{"EditTeam.Teams"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RightArrow{"EditTeam.RightArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LeftArrow{"EditTeam.LeftArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AutoParent{"EditTeam.AutoParent"};
    Velmo::Engine::Ref<Velmo::Engine::Label> m_InputField, TotalCost;
    std::vector<Velmo::Engine::Ref<Velmo::Engine::Button>> ElementBtns, RankBtns, AutoEffectBtns;
    Velmo::Engine::AssetRef<Velmo::Engine::Button> DetailBtn{"EditTeam.DetailBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> SwitchPosBtn{"EditTeam.SwitchPosBtn"};
    TeamHeroes::SwitchSprites BlueBtns = TeamHeroes::SwitchLooks("EditTeam.BlueBtns");
    TeamHeroes::SwitchSprites OrangeBtns = TeamHeroes::SwitchLooks("EditTeam.OrangeBtns");

    // The text 3161 with the colour ("FF0000" only above the limit), the total and the limit.
    static std::string CostText(int32_t total, int32_t limit);
    // The team's name as shown: its own name, or text 3015 + team number without one.
    static std::string TeamName(const GameCore::EditTeamSystem::Protocols::Structure::EditTeamData& team);
    // Indices of the heroes automatic filling takes from a sorted list of table costs (none for a
    // hero without a row): at most five, each while the chosen cost stays within the limit.
    static std::vector<size_t> ChooseWithin(std::span<const std::optional<int32_t>> costs, int32_t limit);

    void SetEditTeam();
    void SetEditTeam(const EditTeamPtr& record);
    void ResetEditTeam();
    void ReleaseEditTeamCallBack();
    void AutoEditTeamCallBack(const GameCore::EditTeamSystem::Protocols::M2C_AutoEditTeam& reply);
    void UpdateEditTeamInfoCallBack();
    void UpdateEditTeamInfo();
    void SetActionLock(bool isLock);
    bool IsDraging() const;

    void ClickTeamObj(int32_t index);
    void ClickNextTeam(bool add);
    void ClickDetailBtn();
    void ClickCanDrag();
    void ClickClearBtn();
    void ClickEditBtn();
    void InputNameBack(const std::string& newName);
    void OpenAutoArea();
    void CloseAutoArea();
    void SelectAutoElement(int32_t index);
    void SelectAutoRank(int32_t index);
    void SelectAutoEffectt(int32_t index);
    void ClickAutoEdit();

protected:
    void start() override;
    void onDestroy() override;

private:
    void SetTeamButtons();
    void SetCostText();
    void SetNameText();
    void ShowTeam(int32_t index);
    void SendAuto(std::vector<Velmo::Guid> heroIds);
    static void SelectRow(const std::vector<Velmo::Engine::Ref<Velmo::Engine::Button>>& row, int32_t selected);

    bool m_AutoAreaOpen = false;
    EscapeEntry m_AutoEscape;
    Kit::Request m_Rename, m_Auto;
};

void BuildEditTeam(Velmo::Engine::SceneObject& root);
