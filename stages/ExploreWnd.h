// The expedition screen: a host character with a speech bubble and the list of open destinations;
// while team 1 is away the running expedition takes the list's place. It sends the start and
// collect requests, plays the departure, and shows the result over the world.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

// Forward declarations are enough here, as the window holds these types only through references.
class ExploreAni;
class ExploreComment;
class ExploreObj;
class ExploreResult;
class ExploringWnd;
class HostCharacter;
namespace Velmo::UI {
class TweenAlpha;
class TweenPosition;
}  // namespace Velmo::UI

// Public members are mostly references filled by BuildExploreWnd and state shared with the
// callbacks. Initialize must run before the list or the running view appears, and it can be run
// again to rebuild them.
class ExploreWnd : public Velmo::Engine::Component {
public:
    using ExplorePtr = std::shared_ptr<GameCore::ExploreSystem::Protocols::Structure::ExploreData>;
    using StartRequest = std::shared_ptr<GameCore::ExploreSystem::Protocols::C2M_StartExplore>;
    using M2C_StartExplore = GameCore::ExploreSystem::Protocols::M2C_StartExplore;
    using M2C_CancelExplore = GameCore::ExploreSystem::Protocols::M2C_CancelExplore;
    using M2C_FinishExplore = GameCore::ExploreSystem::Protocols::M2C_FinishExplore;

    static const std::string Path;
    // Row used for the host whenever the table has it; FallbackBookId is tried only when this
    // lookup fails.
    static constexpr uint32_t HostBookId = 10001;
    static constexpr uint32_t FallbackBookId = 10099;
    // Serves both as the distance between cards and as the content growth for each card past the
    // fifth, so spacing and height change together.
    static constexpr float CardStep = 112.0f;
    // Added to the content when a card opens and taken off when it closes. Both sides must use the
    // same value or the list height drifts with each click.
    static constexpr float PanelHeight = 361.0f;
    // Time a spoken line stays up, and so also the time during which further clicks on the host
    // are ignored.
    static constexpr float DialogSeconds = 3.0f;

    // The host and its bubble.
    Velmo::Engine::AssetRef<HostCharacter> Host{"ExploreWnd.Host"};
    // Emptied when the bubble closes, separately from the Host reference that shows and hides the
    // bubble.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroDialogText{"ExploreWnd.HeroDialogText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> HeroAnimator{"ExploreWnd.HeroAnimator"};
    // Where things open.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectHeroPart{"ExploreWnd.SelectHeroPart"};
    // Parent of the cards. Its size and position are changed to make room for an open panel, and
    // it is inactive while the running view is up.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExploreObjPart{"ExploreWnd.ExploreObjPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExploreingPart{"ExploreWnd.ExploreingPart"};
    // Shared by the departure animation and the result: shown when either begins and hidden when
    // the running view opens or the result is removed.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExploreAniPart{"ExploreWnd.ExploreAniPart"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> ExploreObjPartTweenA{"ExploreWnd.ExploreObjPartTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> ExploreObjTweenP{"ExploreWnd.ExploreObjTweenP"};
    // Templates.
    Velmo::Engine::AssetRef<ExploreObj> ExploreObjPrefab{"ExploreWnd.ExploreObjPrefab"};
    Velmo::Engine::AssetRef<ExploringWnd> ExploringWndPrefab{"ExploreWnd.ExploringWndPrefab"};
    Velmo::Engine::AssetRef<ExploreAni> ExploreAniPrefab{"ExploreWnd.ExploreAniPrefab"};
    Velmo::Engine::AssetRef<ExploreResult> ExploreResultPrefab{"ExploreWnd.ExploreResultPrefab"};
    Velmo::Engine::AssetRef<ExploreComment> ExploreCommentPrefab{"ExploreWnd.ExploreCommentPrefab"};

    // Open destinations in table order. ExploreObjs is built from this list, so the same index
    // means the same destination in both.
    std::vector<const GameCore::ExploreSystem::ExploreSetting*> ExploreInfos;
    // The cards made at run time and the one chosen.
    std::vector<Velmo::Engine::Ref<ExploreObj>> ExploreObjs;
    // The card whose panel is open, or null. OpenExporingWnd also sets it, and rebuilding the list
    // clears it.
    Velmo::Engine::Ref<ExploreObj> NowExploreObj;
    // Zero based, while the records number teams from one; 0 therefore stands for team 1.
    int NowTeamTarget = 0;
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    // Set while the running view exists. FinishFailed also reads it to decide whether the view
    // must be brought back.
    Velmo::Engine::Ref<ExploringWnd> m_ExploringWnd;
    // An open result may live outside this window's tree, so this reference is what finds it for
    // removal. It also decides what the back key does.
    Velmo::Engine::Ref<ExploreResult> m_ExploreResult;
    // Set only while the departure plays, and blocks new starts for that time.
    Velmo::Engine::Ref<ExploreAni> m_ExploreAni;
    // Paths of the host pictures loaded so far, each stored under itself, so loading the same
    // picture twice leaves one entry to release.
    std::map<std::string, std::string> LoadPaths;
    std::map<std::string, std::shared_ptr<Velmo::Engine::Sprite>> LoadHeroPics;
    // True while a line is showing; set and cleared by OpenDialog alone.
    bool DialogOpen = false;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent,
                                         const GameCore::HeroSystem::HeroBookSetting* heroBook);

    // Content height of the list for this many cards: five fit without scrolling.
    static float ContentHeight(size_t cards);

    void Initialize();
    void SetExploreInfo();
    void SetExploreObj();
    void StartExplore(StartRequest send);
    void OpenItemInfo(const GameCore::ItemSystem::ItemSetting* row);
    void GetResult(const ExplorePtr& data);
    void CloseResult();

    void ClickHero();
    void ClickHomeBtn();
    void ClickHelpBtn();
    void OpenExploreComment();
    void UpdateHero();

    void StartExploreCallBack(const M2C_StartExplore& reply);
    void CancelExploreCallBack(const M2C_CancelExplore& reply);
    void FinishExploreCallBack(const M2C_FinishExplore& reply);

    // Reports each plain Ref member of the window to the visitor; a newly added one needs its own
    // line here.
    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(ExploreObjs);
        v(NowExploreObj);
        v(m_ExploringWnd);
        v(m_ExploreResult);
        v(m_ExploreAni);
        v(m_StartingObj);
    }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void OpenExploreInfo(ExploreObj& card);
    void CloseInfo(ExploreObj& card);
    void OpenExporingWnd(ExploreObj& card);
    void StartExploreAniCallback();
    void StartFailed();
    void FinishFailed();
    void RemoveResult();
    void Listen();
    ExplorePtr TeamExplore() const;
    // Moves every card after `index` by `dy`.
    void MoveCardsAfter(size_t index, bool down);
    // Gives the list size, not an error, when the card is not found.
    size_t IndexOf(const ExploreObj& card) const;

    Velmo::Engine::Routine StartOpenExploreInfo(Velmo::Engine::Ref<ExploreObj> card);
    Velmo::Engine::Routine CloseExploreInfo(Velmo::Engine::Ref<ExploreObj> card);
    // `collected`: a collect of it was just refused and is not asked again by itself.
    Velmo::Engine::Routine OpenExploringWnd(ExplorePtr data, bool collected = false);
    Velmo::Engine::Routine LoadHeroPic(const GameCore::HeroSystem::HeroBookSetting* book);
    Velmo::Engine::Routine OpenDialog();

    // The card whose start request is out, or null. StartFailed clears its ClickDelay on each
    // outcome.
    Velmo::Engine::Ref<ExploreObj> m_StartingObj;
    Velmo::Engine::RoutineHandle m_DialogRoutine;
    Kit::Subscriptions m_Events;
    // Starting and collecting are tracked apart, so a pending collect does not make a card's start
    // look busy.
    Kit::Request m_Start, m_Finish;
    EscapeEntry m_Escape;
    // Held from the press of the home button until the mask's callback runs.
    EscapeLock m_HomeLock;
};

void BuildExploreWnd(Velmo::Engine::SceneObject& root);
