// The running expedition in place of the destination list: its countdown, the automatic collect,
// the speed-up for points and the cancel, with the heroes wandering over the destination's
// picture. Also the departure animation after a start and the expedition guide popup.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "gamecore/ExploreSystem/Protocols/Structure/ExploreData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/Request.h"

class HeroSD;
namespace Velmo::UI {
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace Velmo::UI

enum class DirectionType : uint8_t {
    RIGHT_DOWN = 0,
    RIGHT = 1,
    RIGHT_UP = 2,
    UP = 3,
    LEFT_UP = 4,
    LEFT = 5,
    LEFT_DOWN = 6,
    DOWN = 7,
};

struct ExploringHeroRunInfo {
    DirectionType Direction = DirectionType::RIGHT_DOWN;
    Velmo::Engine::Vector3 Position;
    int32_t ChangeDirectionTimes = 0;
};

// One hero walking about the destination's picture.
class ExploringHero : public Velmo::Engine::Component {
public:
    enum class ActionType : uint8_t { WAIT = 0, RUN = 1, JUMP = 2, FEELING = 3 };
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    using RunFunc = std::function<ExploringHeroRunInfo(ExploringHeroRunInfo)>;

    static constexpr float FramesPerSecond = 8.0f;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> FeelingAtlas{"ExploringHero.FeelingAtlas"};
    Velmo::Engine::Ref<HeroSD> m_HeroSD;
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> JumpTween{"ExploringHero.JumpTween"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> ShadowTween{"ExploringHero.ShadowTween"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FeelingObj{"ExploringHero.FeelingObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> FeelPic{"ExploringHero.FeelPic"};

    std::string HeroId;
    HeroPtr HeroData;
    RunFunc CalculationRunFunc;
    ActionType NowAction = ActionType::WAIT;
    bool Started = false;
    double NextTime = 0.0;
    ExploringHeroRunInfo RunInfo;

    // The action that follows WAIT for the draws r and b (each 0 to 99), and its direction.
    static ActionType NextFromWait(int32_t r, bool canRun);
    static DirectionType DirectionOf(int32_t b);

    void Delete();

protected:
    void start() override;
    void update() override;

private:
    void ChangeAction();
    void RunStep();
    void PlayWait();
    double Now() const;

    // The frames are drawn facing left; running right mirrors them.
    bool m_Mirrored = false;
};

class ExploringWnd : public Velmo::Engine::Component {
public:
    using ExplorePtr = std::shared_ptr<GameCore::ExploreSystem::Protocols::Structure::ExploreData>;

    static constexpr float LeftBorder = -90.0f;
    static constexpr float RightBorder = 450.0f;
    static constexpr float UpBorder = -115.0f;
    static constexpr float DownBorder = -195.0f;
    static constexpr float StartY = -150.0f;
    static constexpr float StepLength = 0.8f;

    static constexpr uint32_t NotEnoughPointText = 2960;
    static constexpr uint32_t SpeedupTitleText = 2934;
    static constexpr uint32_t SpeedupMessageText = 2959;
    static constexpr uint32_t CancelTitleText = 2962;
    static constexpr uint32_t CancelMessageText = 2961;

    Velmo::Engine::AssetRef<ExploringHero> ExploringHeroTemplate{"ExploringWnd.ExploringHeroTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroParent{"ExploringWnd.HeroParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"ExploringWnd.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExploreName{"ExploringWnd.ExploreName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ReciprocalHour{"ExploringWnd.ReciprocalHour"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ReciprocalMinute{"ExploringWnd.ReciprocalMinute"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ReciprocalSecond{"ExploringWnd.ReciprocalSecond"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> InterfaceTweenA{"ExploringWnd.InterfaceTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> CancelBtnTweenS{"ExploringWnd.CancelBtnTweenS"};

    ExplorePtr NowExplore;
    const GameCore::ExploreSystem::ExploreSetting* ExploreXml = nullptr;
    std::map<Velmo::Guid, Velmo::Engine::Ref<ExploringHero>> ExploringHeros;
    bool ShowResult = false;
    bool IsOpen = false;
    double NextUpdateTime = 0.0;

    // Points to finish at once with this much left: 5 up to an hour, 10 up to 3, 15 up to 8, else 20.
    static uint32_t SpeedupCost(int64_t remainingTicks);
    // Nearer the bottom of the walking area draws in front.
    static float CalculationPositionZ(float x, float y);
    static ExploringHeroRunInfo CalculationHeroRunInfo(ExploringHeroRunInfo info);

    void SetData(ExplorePtr data);
    void OpenHero(bool open);
    void ClickSpeedupBtn();
    void ClickCancelBtn();
    // A collect or a cancel is out and its reply not in.
    bool FinishPending() const { return m_Finish.Pending(); }
    bool CancelPending() const { return m_Cancel.Pending(); }
    // The countdown stops at zero: the collect has been asked.
    void ShowCollected();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        for (auto& [id, walker] : ExploringHeros) v(walker);
    }

protected:
    void update() override;

private:
    void UpdateExploringHero();
    void ShowCountdown(int64_t ticks);
    void SendFinish();
    void SendCancel();
    Velmo::Engine::Routine Opening();
    Velmo::Engine::Routine LoadBackground(std::string path);

    Kit::Request m_Finish, m_Cancel;
    // The backgrounds loaded, given back when the window goes.
    HeldPictures m_Pictures;
};

// The heroes setting off, played once after a start; it ends itself and then calls its action.
class ExploreAni : public Velmo::Engine::Component {
public:
    static constexpr size_t Slots = 6;
    static constexpr float ShowSeconds = 3.5f;

    Velmo::Engine::Ref<Velmo::Engine::Animator> m_Ani;
    std::vector<Velmo::Engine::Ref<HeroSD>> m_StartHeroSDs, m_EndHeroSDs;
    std::function<void()> m_CallBackAction;

    void SetData(const std::vector<uint32_t>& subGroupIds, bool bStart);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_StartHeroSDs);
        v(m_EndHeroSDs);
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Velmo::Engine::Routine EndAfterShow();
    EscapeLock m_Lock;
};

// The expedition guide; its content is the asset's.
// The guide popup of the expedition screen: its title and text are fixed in its asset.
class ExploreComment : public Velmo::Engine::Component {
public:
    static constexpr uint32_t TitleText = 2935, ContentText = 2936;
    std::function<void()> CloseAction;

    void SetData();
    void CloseWnd();

private:
    EscapeEntry m_Escape;
};

void BuildExploringHero(Velmo::Engine::SceneObject& root);
void BuildExploringWnd(Velmo::Engine::SceneObject& root);
void BuildExploreAni(Velmo::Engine::SceneObject& root);
void BuildExploreComment(Velmo::Engine::SceneObject& root);
