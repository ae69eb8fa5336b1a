// The story player: a window laid over the current screen that plays one scenario, a chain of
// story rows from the row its caller names (then, optionally, a second chain) to the end, and
// closes. It prepares, preloads the scenario's assets, walks the chain row by row and decides when
// the next row may start; the text box is its story screen, and what happens on screen within a
// row is handed to its staging (DialogStaging, DialogCards). Each Create makes a new window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Screens/DialogWndCreateArgs.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "story/DialogLoadInfo.h"
#include "story/DialogStaging.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

namespace GameCore {
class DialogSetting;
}
class DialogScreen;
class PreLoadingWnd;
class SoundPlayer;

class DialogWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    // Ends once the window is shown. A missing window asset opens nothing and runs the caller's
    // BackAction, so the caller's flow goes on.
    static Velmo::Engine::Routine Create(DialogWndCreateArgs args);

    // Objects of the window asset.
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"DialogWnd.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AlphaInBackground{"DialogWnd.AlphaInBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> AlphaInBackgroundCanvasGroup{
        "DialogWnd.AlphaInBackgroundCanvasGroup"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> AlphaInBackgroundTweenA{"DialogWnd.AlphaInBackgroundTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> MirrorBackground{"DialogWnd.MirrorBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> MirrorBackgroundCanvasGroup{
        "DialogWnd.MirrorBackgroundCanvasGroup"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> MirrorTweenP{"DialogWnd.MirrorTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> BackgroundCanvasGroup{"DialogWnd.BackgroundCanvasGroup"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BlackBg{"DialogWnd.BlackBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LeftHeroPart{"DialogWnd.LeftHeroPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CenterHeroPart{"DialogWnd.CenterHeroPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RightHeroPart{"DialogWnd.RightHeroPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CustomPart{"DialogWnd.CustomPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemPart{"DialogWnd.ItemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ParticlePart{"DialogWnd.ParticlePart"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> WndTweenP{"DialogWnd.WndTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LiKeDebutArea{"DialogWnd.LiKeDebutArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> ClickArea{"DialogWnd.ClickArea"};
    // The music while the scenario loads; none in the headless asset.
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> DefaultBgm{"DialogWnd.DefaultBgm"};
    Velmo::Engine::AssetRef<DialogScreen> DialogScreenTemplate{"DialogWnd.DialogScreenTemplate"};
    Velmo::Engine::AssetRef<PreLoadingWnd> PreLoadingWndTemplate{"DialogWnd.PreLoadingWndTemplate"};

    DialogWndCreateArgs m_DialogWndCreateArgs{};
    uint32_t SecondDialog = 0;
    std::function<void()> BackAction;
    bool RestoreOriginBgm = false;
    bool CheckInpactDialog = true;

    const GameCore::DialogSetting* NowDialog = nullptr;
    const GameCore::DialogSetting* LastDialog = nullptr;
    uint32_t NextDialogId = 0;
    uint32_t FinishDialogId = 0;
    int32_t NowSentences = 0;
    int32_t TotalSentences = 0;
    bool IsStart = false;
    bool IsClickSkip = false;

    // The music playing when the story opened, played again when it closes.
    std::shared_ptr<Velmo::Engine::AudioClip> OriginBgm;
    bool OriginBgmMute = false;

    // Runtime parts; a copy of the asset starts without them.
    std::shared_ptr<::DialogLoadInfo> DialogLoadInfo;
    Velmo::Engine::Ref<DialogScreen> m_DialogScreen;
    Velmo::Engine::Ref<PreLoadingWnd> m_PreLoadWnd;
    std::shared_ptr<SoundPlayer> LoopSoundPlayer;
    // The scene effects shown now, copies of the stage's templates.
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> Particles;

    // Busy flags, each held by one routine while it runs; they gate taps and the end of a row.
    bool IsDialogDelay = false;
    bool IsTransitions = false;
    bool IsSceneIn = false;
    bool IsSceneMirror = false;
    bool IsHeroDebut = false;
    bool IsHeroOnesDebut = false;
    bool IsExit = false;
    bool IsTitleAni = false;
    bool IsNarratingStory = false;
    bool IsLiKeDebut = false;
    bool IsCheckNext = false;
    bool IsClickDelay = false;
    bool IsClick = false;

    std::shared_ptr<DialogStaging> Staging;
    std::shared_ptr<DialogCards> Cards;

    void Initialize(DialogWndCreateArgs args);
    void CloseWnd();
    void ClickSkip();
    void ClickNext();
    void FinishShowTalk();
    void ResetClick() { IsClick = false; }
    void ResetAuto();
    void SetSentences();
    static void SetGuideMask(bool isOpen);
    // The preload panel's text for a fraction loaded.
    static std::string ProgressText(float value);

    // The steps the staging calls back.
    void ShowTalk(const GameCore::DialogSetting* dialog);
    void CheckNext();
    void OpenTitle(const GameCore::DialogSetting& row);
    void OpenNarratingStory(const GameCore::DialogSetting& row);
    void DestroyPreLoad();
    void PlayBgm(const GameCore::DialogSetting& row);
    // The row's picture from the asset set on the layer, at its native size and shown, then the
    // staging's placement.
    Velmo::Engine::Routine PlaceBackground(Velmo::Engine::Image& layer, const GameCore::DialogSetting& row);
    // The window is closed (or closing); nothing of it runs any more.
    bool Closed() const { return m_Closed; }
    // A row of the story table, as it stood when the window opened for the rows of its chains
    // (these are held from the start); a row found later is held from then on. None for 0.
    const GameCore::DialogSetting* FindRow(uint32_t id);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void StartPreLoad();
    void LoadEnd();
    void NextTalk();
    Velmo::Engine::Routine NextTalkDelay(const GameCore::DialogSetting* next, float delay);
    Velmo::Engine::Routine ClickDelay();
    void ClearParticles(const GameCore::DialogSetting& ending);

    void KeepRows();

    EscapeLock m_EscapeLock;
    bool m_Closed = false;
    // The rows the window has met, held: a game-data reload empties the table while the window, its
    // screen, cards and their routines still point at them.
    std::map<uint32_t, std::shared_ptr<const GameCore::DialogSetting>> m_Rows;
};

// Builds the window's asset on `root` (registered under DialogWnd::Path).
void BuildDialogWnd(Velmo::Engine::SceneObject& root);
