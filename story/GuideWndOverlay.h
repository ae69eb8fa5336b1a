// The tutorial overlay: one at most, on the alert canvas above every window. It blocks the screen
// except where the current step allows a tap, shows the step's message, highlight and arrow,
// plays a step's story, runs the step's method (GuideSteps.cpp, found by name in a fixed table),
// walks the steps and groups of the guide table and asks the server to record a finished group.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/GuideSystem/GuideSetting.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenScale.h"

class GuideWndOverlay : public GuideWnd {
public:
    using Obj = Velmo::Engine::Ref<Velmo::Engine::SceneObject>;
    static const std::string Path;
    static constexpr uint32_t Battle1StageId = 30001;
    static constexpr uint32_t Battle2StageId = 30002;
    static constexpr uint32_t GuideHeroGroupId = 10098;
    static constexpr uint32_t DataErrorText = 1003;
    static constexpr uint32_t DrawAlreadyFinishText = 4604;
    static constexpr uint32_t TimeoutText = 4714;
    static constexpr float ArrowZ = -15.0f;

    // Opens the overlay at a tutorial group; nothing while one exists (tested before and after the
    // load). A missing asset opens nothing.
    static Velmo::Engine::Routine Create(uint32_t group);

    // Objects of the interface asset.
    Obj TransparentMask;
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> FrameTweenS{"GuideWndOverlay.FrameTweenS"};
    Obj SelectFrame;
    Obj SelectFrameMask;
    Obj MessageObj;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MessageText{"GuideWndOverlay.MessageText"};
    Obj Arrow;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> EvenetMask{"GuideWndOverlay.EvenetMask"};
    Obj BattleOperationGuide, ElementGuide, ChangeStyleGuide, ChangeHeroGuide, ChangeHeroFrame, UpanishadsSkillGuide,
        HeroInfoGuide, HeroStyleGuide, HeroAddExpGuide, HeroAddExpFrame, HeroRankUpGuide, SkillLevelUpGuide, ShopGuide,
        QuestGuide, BadgeStrengthenGuide;

    // The current step row, none before the first step; held, as a game-data reload empties the
    // table the row came from (once the groups are rebuilt the step reads the new table's row).
    std::shared_ptr<const GameCore::GuideSystem::GuideSetting> GuideXml;
    // The current step's action has started.
    bool SetEvent = false;
    // A request of the overlay is in flight.
    bool Lock = false;
    // Taken just before the last main-group save; the tutorial battles' ends report them.
    int32_t OldPlayerLevel = 1;
    int64_t OldPlayerExp = 0;
    uint32_t m_NowGroupId = 0;

    uint32_t GuideId() const override { return GuideXml ? GuideXml->Id : 0; }
    uint32_t NowGroupId() const override { return m_NowGroupId; }
    void SetGuideMask(bool isOpen) override;
    void NextGuide() override;
    void SaveStep() override;
    void ClickEvent() override;

    void SetData(uint32_t guideId);
    void SendDispersionGuide();
    void SendSaveStepTimeout();
    void SendDrawCardTimeout();
    void SetMainGuideCallBack(GameCore::GuideSystem::Protocols::M2C_SetMainGuide::ResultType result);
    void GuidDrawCardCallBack(const GameCore::GuideSystem::Protocols::M2C_GuideDrawCard& message);
    void DestroyWnd();
    // A tap on the blocker: a step without a highlight to tap starts on it; otherwise nothing.
    void ClickMask();
    // A tap on an explanation panel closes it and goes on.
    void ClosePanels();

    // The feature group a feature tutorial's save records: 101, 103 ... 109 give 10 ... 14; 0 for
    // any other group.
    static uint32_t SavedDispersionGroup(uint32_t nowGroupId);
    // The step method of that name; none for a name the tutorial does not have.
    using StepMethod = void (GuideWndOverlay::*)();
    static StepMethod FindStep(std::string_view name);

    // Step methods (GuideSteps.cpp); the guide table names them.
    void CreateBattle1();
    void CreateBattle2();
    void ClickNormalATK();
    void UseSkill();
    void UseAddHPSkill();
    void GuideStartPlay();
    void GuideSelectHero();
    void GuideSelectMonster();
    void SelectSkill1();
    void SelectSkill2();
    void SelectSkill3();
    void SelectSkill4();
    void CloseColdTimeMessage();
    void GuideChangeStyle();
    void OpenHeroChange();
    void ClickChangeHeroOK();
    void OpenUpanishadsSkillGuide();
    void SetBlackEventMask();
    void BattleUnlock();
    void Battle1End();
    void Battle2End();
    void BattleBackToAreaStageWnd();
    void OpenDrawWnd();
    void ClickOneDrawBtn() override;
    void ClickDrawBackToMain() override;
    void OpenMainWnd();
    void OpenEditTeamWnd();
    void OpenEditTeamSelectWnd();
    void ClickTeamHero();
    void SelectTeamHero();
    void ClickTeamBackToMain();
    void OpenMapWnd();
    void ClickAreaStage();
    void ClickStage();
    void SupportSelect();
    void AreaStageWndBackToMapWnd();
    void MapWndBackToMainWnd();
    void OpenHeroWnd();
    void SelectFirstHero();
    void ChangeToStyle();
    void ChangeToAddExp();
    void ChangeToHeroRankUp();
    void ChangeToSkillLevelUp();
    void OpenHeroWndToBadge();
    void OpenHeroWndToAddExp();
    void EquipBadge();
    void SelectBadge();
    void ClickChangeBadgeBtn();
    void SetEventMask();
    void CloseEquipGetSkillWnd();
    void ClickCrystal();
    void SelectCrystal();
    void ClickCrystalBtn();
    void ClickStyleB();
    void StyleEndAndSaveStep();
    void SelectAddExpItem();
    void ShowAddExpFrame();
    void CloseAddExpFrame();
    void BackToSelectHeroWnd();
    void HeroWndBackToMainWnd();
    void OpenBadgeWnd();
    void OpenBadgeStrengthenWnd();
    void OpenCrystalWnd();
    void OpenCrystalCombineWnd();
    void ClickJiugongge();
    void OpenBattleOperationGuide();
    void OpenElementGuide();
    void OpenChangeStyleGuide();
    void OpenChangeHeroGuide();
    void OpenHeroInfoGuide();
    void OpenHeroStyleGuide();
    void OpenHeroAddExpGuide();
    void OpenHeroRankUpGuide();
    void OpenSkillLevelUpGuide();
    void OpenShopGuide();
    void OpenQuestGuide();
    void OpenBadgeStrengthenGuide();
    void OpenChangeHeroFrame();
    void CloseChangeHeroFrame();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void HideFrame();
    void HideMessage();
    void ShowPanel(const Obj& panel);
    void CreateBattle(uint32_t stageId, bool withSupport);
    void OpenHeroWndAt(int32_t tab);
    // A failed road of a request: the step stays and the next touch tries it again.
    void RetryStep();
    // The groups were rebuilt from reloaded game data: the step's row of the new table, or the
    // overlay ends when the new table lacks the step.
    void ReadStepAgain();
    void SendMainSave(bool second);
    void SendDispersionSave(uint32_t group);

    Kit::Request m_Save;
    Kit::Request m_Draw;
    Kit::Subscriptions m_Events;
    EscapeLock m_EscapeLock;
};
