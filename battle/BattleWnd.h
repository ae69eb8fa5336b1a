// The battle window: it owns one battle from its set-up to the way out. It builds the model from
// the server's set-up, preloads the battle's assets behind the loading screen, lays out the field,
// the unit views and their slot records, wires the HUD parts' callbacks, replays a saved battle
// record, runs the opening, and hands the turns to the sequencer. The turn and ruling flow, the
// presentation routines and the end of battle work on the fields below.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "battle/ActionFrameControl.h"
#include "battle/BattleLoadInfo.h"
#include "battle/BattleLoadScreen.h"
#include "battle/BattleUnitInfo.h"
#include "battle/CycleBackground.h"
#include "battle/ElementLineControl.h"
#include "battle/HeroControl.h"
#include "battle/HeroInfoObj.h"
#include "battle/ITimeLineEditor.h"
#include "battle/MonsterInfoObj.h"
#include "battle/RoundShow.h"
#include "battle/ShowDamageControl.h"
#include "battle/SkillSetIn.h"
#include "battle/UnitInfo.h"
#include "battle/WaveObj.h"
#include "engine/Assets/AssetField.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

class SoundPlayer;
class AlertYesNoWnd;
namespace GameCore::BattleSystem::Protocols {
class M2C_BattleEnd;
}

class BattleWnd : public Velmo::Engine::Component {
public:
    using Vector3 = Velmo::Engine::Vector3;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using ObjectRef = Ref<Velmo::Engine::SceneObject>;
    using BattleModel = GameCore::BattleSystem::Model::BattleModel;
    using BattleHero = GameCore::BattleSystem::Model::BattleHero;
    using BattleUnit = GameCore::BattleSystem::Model::BattleUnit;
    using SkillInfoPtr = GameCore::BattleSystem::Model::SkillInfoPtr;
    using CreateBattleDataPtr = std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::CreateBattleData>;

    // Where the battle report sends the player when the battle is left.
    enum class ReportEndActionType : int32_t {
        GoToMainWnd = 0,
        RetreateBattle = 1,
        GoToGuildCrusade = 2,
        OpenMap = 3,
        OpenStage = 4,
        OpenSally = 5,
        OpenSourceWnd = 6,
        SourceReBattle = 7,
        GoToHeroWnd = 8,
    };
    // The screen the report's action leads to, opened through the screen router.
    static void OpenScreen(ReportEndActionType endActionType, int32_t parameter);
    // The screen that asked for a material's sources, reopened on the remembered context, which is
    // then forgotten; a re-battle also reopens the sortie of the stage fought.
    static void ReturnToSource(bool reBattle, int32_t parameter);

    static const std::string Path;
    // A battle window is open or about to be; a second create or restore reply is ignored meanwhile.
    // Cleared when the window goes, or when its load opens none.
    static inline bool IsBattleOpen = false;
    static constexpr const char* Back01Path = BattleLoadInfo::Back01Path;
    static constexpr const char* Back02Path = BattleLoadInfo::Back02Path;
    static constexpr const char* MidPath = BattleLoadInfo::MidPath;
    static constexpr const char* FloorPath = BattleLoadInfo::FloorPath;
    static constexpr const char* FrontRightPath = BattleLoadInfo::FrontRightPath;
    static constexpr const char* FrontLeftPath = BattleLoadInfo::FrontLeftPath;
    static constexpr const char* BATTLE_RECORD = "BattleRecord";
    static constexpr float BACKGROUND_WIDTH = 6144.0f;
    static constexpr uint32_t ResendText = 1015;
    // Offered when the resend is declined: send again, or leave the battle and lose its result.
    static constexpr uint32_t LeaveOrResendText = 9001;
    static inline const Vector3 ReportPosition{1800.0f, 0.0f, 0.0f};
    static inline const std::array<Vector3, 3> RightPosition{
        Vector3(230.0f, 30.0f, 450.0f), Vector3(300.0f, -55.0f, 225.0f), Vector3(500.0f, 20.0f, 420.0f)};
    static inline const std::array<Vector3, 3> LeftPosition{
        Vector3(-230.0f, 30.0f, 450.0f), Vector3(-300.0f, -55.0f, 225.0f), Vector3(-500.0f, 20.0f, 420.0f)};

    // Templates of the interface asset.
    Velmo::Engine::AssetRef<SkillDescription> SkillDescriptionTemplate{"BattleWnd.SkillDescriptionTemplate"};
    ObjectRef BattleReportTemplate;
    Velmo::Engine::AssetRef<HeroControl> HeroControlTemplate{"BattleWnd.HeroControlTemplate"};
    Velmo::Engine::AssetRef<MonsterInfoObj> MonsterInfoObjTemplate{"BattleWnd.MonsterInfoObjTemplate"};
    Velmo::Engine::AssetRef<MonsterInfoObj> BossInfoObjTemplate{"BattleWnd.BossInfoObjTemplate"};
    ObjectRef DamageValueTemplate;
    ObjectRef SetInTemplate;
    ObjectRef SetInReverseTemplate;
    ObjectRef UnitInfoTemplate;
    ObjectRef BattleMenuTemplate;
    ObjectRef OpenBattleParticle;
    ObjectRef NextAnimator;
    ObjectRef MissonCompleteAnimator;
    ObjectRef ChangeHeroWndTemplate;
    // Scene parts of the interface asset.
    Velmo::Engine::AssetRef<Velmo::Engine::Camera> MainCamera{"BattleWnd.MainCamera"};
    ObjectRef Monochrome;
    ObjectRef NoFollowCameraMonochrome;
    ObjectRef SpriteBackground;
    ObjectRef NoFollowCameraSpriteBackground;
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Back01{"BattleWnd.Back01"};
    ObjectRef Back01Parent;
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Back02{"BattleWnd.Back02"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Mid{"BattleWnd.Mid"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Floor{"BattleWnd.Floor"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> FrontRight{"BattleWnd.FrontRight"};
    ObjectRef FrontRightParent;
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> FrontLeft{"BattleWnd.FrontLeft"};
    ObjectRef FrontLeftParent;
    Velmo::Engine::AssetRef<CycleBackground> CycleBackgroundControl{"BattleWnd.CycleBackgroundControl"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> GrayMask{"BattleWnd.GrayMask"};
    ObjectRef InterfaceParent;
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> ShadyTweenP{"BattleWnd.ShadyTweenP"};
    Velmo::Engine::AssetRef<::UpanishadsControl> UpanishadsControl{"BattleWnd.UpanishadsControl"};
    Velmo::Engine::AssetRef<SkillSetIn> SkillSetInObj{"BattleWnd.SkillSetInObj"};
    Velmo::Engine::AssetRef<LinkSkillSetIn> LinkSkillSetInObj{"BattleWnd.LinkSkillSetInObj"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> UpTweenP{"BattleWnd.UpTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> UpTweenA{"BattleWnd.UpTweenA"};
    Velmo::Engine::AssetRef<::WaveObj> WaveObj{"BattleWnd.WaveObj"};
    ObjectRef MenuBtn;
    Velmo::Engine::AssetRef<::SpeedControl> SpeedControl{"BattleWnd.SpeedControl"};
    Velmo::Engine::AssetRef<::AutoBattleControl> AutoBattleControl{"BattleWnd.AutoBattleControl"};
    Velmo::Engine::AssetRef<::ActionFrameControl> ActionFrameControl{"BattleWnd.ActionFrameControl"};
    Velmo::Engine::AssetRef<::ShowDamageControl> ShowDamageControl{"BattleWnd.ShowDamageControl"};
    ObjectRef ChangeHeroBtn;
    Velmo::Engine::AssetRef<::HeroInfoObj> HeroInfoObj{"BattleWnd.HeroInfoObj"};
    ObjectRef SelectTargetTip;
    ObjectRef HeroControlParent;
    Velmo::Engine::AssetRef<::RoundShow> RoundShow{"BattleWnd.RoundShow"};
    ObjectRef ElementLinePart;
    Velmo::Engine::AssetRefs<ElementLineControl> ElementLines{"BattleWnd.ElementLines"};
    ObjectRef LoadingParent;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> WhiteMask{"BattleWnd.WhiteMask"};
    ObjectRef Order6;
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> HeroClickSound{"BattleWnd.HeroClickSound"};
    ObjectRef SpotlightBackground;
    ObjectRef SpotlightCircle;
    ObjectRef SpotlightCircleMask;
    ObjectRef SpotlightSide;
    ObjectRef SpotlightSideMask;

    // Made at start.
    Velmo::Engine::AssetRef<SkillDescription> SkillDescriptionWnd{"BattleWnd.SkillDescriptionWnd"};
    Velmo::Engine::AssetRef<UnitInfo> UnitInfoOverlay{"BattleWnd.UnitInfoOverlay"};
    ObjectRef MenuWnd;
    ObjectRef ChangeHeroOverlay;
    Velmo::Engine::AssetRef<BattleLoadScreen> LoadScreen{"BattleWnd.LoadScreen"};
    // Slot records stay in place once initialised: their views call back into them.
    std::array<BattleHeroInfo, 3> BattleHeroInfos{};
    std::array<BattleMonsterInfo, 3> BattleMonsterInfos{};
    Vector3 LookAt{};
    float Distance = 1000.0f;
    Vector3 NowLookAt{};
    float NowDistance = 0.0f;
    CreateBattleDataPtr BattleData{};
    std::shared_ptr<BattleModel> Model;
    bool BattleStarted = false;
    bool InitailIsFinished = false;
    Vector3 RunStartPosition{750.0f, 0.0f, 0.0f};
    Vector3 JumpOutPosition{900.0f, 0.0f, 0.0f};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> Next{"BattleWnd.Next"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> MissonComplete{"BattleWnd.MissonComplete"};
    std::shared_ptr<BattleLoadInfo> LoadInfo;
    std::function<void(const Velmo::Guid&)> SelectTargetAction;
    bool IsSelectMode = false;
    bool ClickLock = false;
    Velmo::Engine::RoutineHandle CameraMoveRoutine;
    bool NeedShowElementLine = true;
    Velmo::Engine::RoutineHandle SelectHeroMoveRoutine;
    Velmo::Engine::RoutineHandle SelectHeroShowWait;
    Velmo::Engine::RoutineHandle ChangeHeroRoutine;
    std::shared_ptr<SoundPlayer> BattleStartSound;
    Velmo::Engine::RoutineHandle CancelSelectTargetRoutine;
    std::vector<Velmo::Guid> HeroActiveVoiceRecord;

    GameCore::BattleSystem::Protocols::Structure::BattleKind Kind() const;
    bool UIPlaying() const;
    // The preload list of the model: background, music, heroes, then every wave's monsters.
    std::shared_ptr<BattleLoadInfo> GetPreLoadInfo() const;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, CreateBattleDataPtr battleData);

    void ExitBattle(ReportEndActionType endActionType, int32_t parameter);
    void SetCamera(float distance, Vector3 lookAt);
    void PlayBGM();
    void WaveInitialize();
    void ReleaseResource();

    // The HUD's bookkeeping.
    void UpdateAllUnit();
    HeroControl* GetHeroControl(const Velmo::Guid& uniqueId) const;
    void ShowHeroHP();
    void HeroSelectSkill();
    void LookSkillInfo(bool isOpen, BattleHero* hero, SkillInfoPtr skill);
    void Menu();
    void CloseOtherOverlay();

    // The turn flow: a hero's turn, skill uses and their after-use step, deaths, rulings, round and
    // wave ends, the result show, style changes and the auto switch.
    void HeroActive(BattleHero* hero);
    SkillInfoPtr GetHeroAutoBattleSkill(BattleHero* hero) const;
    void UseSkill(BattleHero* hero, SkillInfoPtr skill);
    Velmo::Engine::Routine BeforeSkillAnimation(Velmo::Guid attacker, SkillInfoPtr skill, Velmo::Guid target);
    void SkillAnimation(const Velmo::Guid& attacker, SkillInfoPtr skill, const Velmo::Guid& target);
    void StageCutIn(BattleUnit& attacker, const SkillInfoPtr& skill, Velmo::Engine::SceneObject& cutScene);
    // `timeLineEditor` is none when the skill had no cut-scene. `damages` are all of the use's
    // records, also those on units without a view; `defenderInfos` only the viewed ones.
    Velmo::Engine::Routine TimeLineEnd(ITimeLineEditor* timeLineEditor, Velmo::Guid attacker, SkillInfoPtr skill,
                                       std::vector<std::shared_ptr<DefenderInfo>> defenderInfos,
                                       std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> damages);
    // `attacker` is the empty id after a round end.
    Velmo::Engine::Routine CheckDead(Velmo::Guid attacker);
    void AfterActiveRuling();
    void RoundEnd();
    void AfterRoundEndRuling();
    void RulingShow(GameCore::BattleSystem::Model::BattleModel::RulingResult result);
    // Writes the model's whole order list as the battle record.
    void SaveBattleRecord();
    void SendBattleEnd();
    // The end request is in flight; the reply was applied (no end is sent again).
    bool EndPending() const { return m_EndRequest.Pending(); }
    bool EndApplied() const { return m_EndApplied; }

    // The end of the battle: the reply's time-out, the reply applied, the report, and the way out
    // after a retreat.
    void SendBattleEndTimeout();
    void BattleEnd(const GameCore::BattleSystem::Protocols::M2C_BattleEnd& protocol);
    Velmo::Engine::Routine OpenReport(std::shared_ptr<const GameCore::BattleSystem::Protocols::M2C_BattleEnd> protocol);
    void RetreateBattle();
    void ChangeStyle(BattleHero* hero, const GameCore::BattleSystem::BattleStyleSetting* style);
    void ChangeStyleEnd(ITimeLineEditor* timeLineEditor);
    void ClickAuto(bool isAuto);

    // Target selection: the turn's lighting of the acting hero and its target, and the ally
    // selection mode a one-ally skill opens, left by a pick or by the tip's cancel.
    Velmo::Engine::Routine SelectMaskShow(bool isMask);
    void SetSelectUnit(BattleHero* hero, bool showElementLine);
    void OpenSelectMyTargetMode();
    Velmo::Engine::Routine AfterSelectTarget(Velmo::Guid attacker, SkillInfoPtr skill, Velmo::Guid target);
    void ClickCancelSelectMyTarget();
    Velmo::Engine::Routine CancelSelectMyTarget();
    void ClickUnit(BattleUnit* unit);
    void ShowInfo(BattleUnit* unit);
    void ShowElementLine();
    void LeaveCommand();
    void SetGrayBackground(Velmo::Engine::Color color);

    // The scenes between turns: wave change, run-in, hero change and style change. Unit positions
    // here are offsets from the views' home points.
    Velmo::Engine::Routine NextWaveAnimation();
    Velmo::Engine::Routine ChangeStyleAnimation(BattleHero* hero, std::string effectPath);
    void OpenChangeHero();
    void ChangeHeroBack(std::vector<Velmo::Guid> activeIds, std::vector<Velmo::Guid> allIds);
    void CancelChangeHero();
    // The tutorial's hooks: the overlay's steps call them to act in the battle.
    static constexpr uint32_t GuideHeroGroupId = 10098;
    static constexpr uint32_t GuideZOLHeroGroupId = 10003;
    static constexpr uint32_t GuideMonsterId = 3000102;
    // The tutorial step that waits for the ally pick to be shown.
    static constexpr uint32_t SelectHeroGuideStep = 109;
    void CheckGuide();
    void NextGuide();
    void GuideClickNormalATK();
    void GuideUseSkill();
    void GuideUseSkill(uint32_t groupId);
    void GuideStartPlay();
    void GuideSelectHero();
    void GuideSelectMonster();
    void GuideSelectSkill(uint32_t groupId);
    void GuideChangeStyle();
    void GuideHeroChange();
    void GuideClickChangeHeroOK();
    void GuideSetHeroZOL();
    void GuideBattleEnd1(int32_t oldPlayerLevel, int64_t oldPlayerExp);
    void GuideBattleEnd2(int32_t oldPlayerLevel, int64_t oldPlayerExp);
    // The reply a tutorial battle gives itself: a first-clear win with the model's rewards, the
    // experience for the account's own heroes only, and with `withDrops` the tutorial's three drops.
    static std::shared_ptr<GameCore::BattleSystem::Protocols::M2C_BattleEnd> GuideBattleEndData(
        BattleModel& model, const GameCore::BattleSystem::Protocols::Structure::CreateBattleData& battleData,
        const Velmo::Guid& accountId, Velmo::DateTime now, int32_t oldPlayerLevel, int64_t oldPlayerExp, bool withDrops);
    Velmo::Engine::Routine HeroRunIn();
    Velmo::Engine::Routine HeroJumpOut();
    Velmo::Engine::Routine HeroJumpIn();
    Velmo::Engine::Routine MonsterJumpOut();
    Velmo::Engine::Routine MonsterJumpIn();
    Velmo::Engine::Routine OpenChangeHeroShow();
    Velmo::Engine::Routine ChangeHeroBackAnimation();

    // A skill's presentation around its cut-scene: the field and HUD before it, the monsters' HP
    // bars while it hits, and after it the final totals and the numbers it does not show.
    void CloseInterface(const Velmo::Guid& attacker, std::span<const std::shared_ptr<DefenderInfo>> defenderInfos);
    void MonsterJumpHP(const Velmo::Guid& uniqueId, int64_t costHP);
    // `timeLineEditor` is none when the skill had no cut-scene.
    Velmo::Engine::Routine ShadyAndTotalDamageAnimation(ITimeLineEditor* timeLineEditor,
                                                        GameCore::BattleSystem::SkillTypeEnum skillType);
    Velmo::Engine::Routine SkillAndBuffAnimation(std::vector<std::shared_ptr<DefenderInfo>> defenderInfos,
                                                 SkillInfoPtr skill);
    void ShowInterface();

    // The model's death and round-end reports shown one unit after another.
    Velmo::Engine::Routine DeadAnimation(std::vector<GameCore::BattleSystem::Model::DeadUnit> units);
    Velmo::Engine::Routine DeathExemptionAnimation(std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> infos);
    Velmo::Engine::Routine FillInAnimation(std::vector<GameCore::BattleSystem::Model::FillInInfo> infos);
    Velmo::Engine::Routine RoundBuffAnimation(std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> infos);
    Velmo::Engine::Routine DeathDeclarationAnimation(std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> infos);
    // From the camera's current placement to the target, in a straight line.
    Velmo::Engine::Routine CameraMoveAnimation(float targetDistance, Vector3 targetLookAt, float moveTime);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine StartSequence();
    Velmo::Engine::Routine FocusSequence(std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> infos,
                                         bool declaration);
    Velmo::Engine::Routine EndLoad(bool isContinue);
    Velmo::Engine::Routine OpenSelectMyTargetModeCotrolMove();
    Velmo::Engine::Routine WaitSelectHeroShowEnd();
    Velmo::Engine::Routine CancelSelectMyTargetControlMove();
    Velmo::Engine::Routine MoveHeroOffsets(std::array<Vector3, 3> to);
    Velmo::Engine::Routine LeaveSelectMyTargetMode();
    // One side's views along the jump arc, from the field to `jumpPoint` or back.
    Velmo::Engine::Routine JumpAnimation(bool heroes, Vector3 jumpPoint, bool out);
    void PlayHeroClickSound();
    void SetBackground();
    void CreateObj();
    void ObjInitialize();
    void ChangeHeroInitialize();
    bool RecoverBattleOrderAndCheckRulingResut();
    void DataInitialize();
    static std::string BattleRecordKey();
    void SubscribeBattleEvents();
    void CloseEndDialog();

    Velmo::Engine::RoutineHandle m_StartRoutine;
    // The turn step in progress: at most one runs, started from the end of the previous one.
    Velmo::Engine::RoutineHandle m_TurnRoutine;
    std::shared_ptr<BattleLoadInfo> m_ReleasedLoadInfo;
    ObjectRef m_OpenParticle;
    Kit::Subscriptions m_Events;
    Kit::Request m_EndRequest;
    // The time-out's question, while it waits for an answer.
    Ref<AlertYesNoWnd> m_EndDialog;
    bool m_EndApplied = false;
};

// Builds the window's interface asset (battle/BattleWndAsset.cpp).
void BuildBattleWnd(Velmo::Engine::SceneObject& root);
