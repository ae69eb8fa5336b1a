// The team editor window as the screen router opens it, on the tab its type names: the team editor
// panel and the own-support page. It forwards the team and support events to them, plays the
// picked hero's voice line after a confirmed change, marks the support tab when a support slot
// could be filled, and goes back to the home window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "platform/EventSource.h"
#include "team/EditSupportWnd.h"
#include "team/EditTeam.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Subscriptions.h"

enum class EditTeamWndEditType : uint8_t { EditTeam = 0, SupportEdit = 1 };

class EditTeamWnd : public Velmo::Engine::Component {
public:
    using EditType = EditTeamWndEditType;
    static const std::string Path;

    EditType NowEditType = EditType::EditTeam;
    Velmo::Engine::Ref<EditTeam> m_EditTeam;
    Velmo::Engine::Ref<EditSupportWnd> m_SupportEditWnd;
    TeamHeroes::HeroPtr TargetHero;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> WndParent{"EditTeamWnd.WndParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Mark{"EditTeamWnd.Mark"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> Tabs{"EditTeamWnd.Tabs"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> SupportBtnImage{"EditTeamWnd.SupportBtnImage"};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, EditType type);

    void ClickTabBtn(int32_t target);
    void ClickHomeBtn();
    void OpenEditTeamSelectWnd();
    void UpdatePrompt();

    void UpdateEditTeamCallBack();
    void UpdateEditTeamInfoCallBack();
    void ReleaseEditTeamCallBack();
    void AutoEditTeamCallBack(const GameCore::EditTeamSystem::Protocols::M2C_AutoEditTeam& reply);
    void UpdateSupportCallBack();

    void SelectHero(TeamHeroes::HeroPtr hero) { TargetHero = std::move(hero); }
    void OpenHeroWnd(const EditOpenHeroInfo& info);
    void CloseHeroWnd();
    void SourceStartBattle();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool TeamTabDragging() const;
    void SetTabButtons();
    void ShowTab();
    void PlayVoice();
    void DestoryWnd();

    Kit::Subscriptions m_Events;
    EscapeEntry m_Escape;
    // Held from the home button until the home window is open.
    EscapeLock m_HomeLock;
};
