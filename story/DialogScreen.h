// The text layer of the story player: the frame with the speaker's name and the line typed out
// while its voice plays, the arrow of a finished line, the skip button with its question, the menu
// with the sentence counter, auto, the talk log and full screen, and the full-screen layers the
// scene effects use. The story window hands it one row at a time and hears through its callbacks
// when the player goes on, skips or switches auto. One per story window, destroyed with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/Sprite.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

namespace GameCore {
class DialogSetting;
}
class DialogLoadInfo;
class TalkLogWnd;

class DialogScreen : public Velmo::Engine::Component {
public:
    using Action = std::function<void()>;
    enum class TextAlignment : uint8_t { UpperLeft, MiddleCenter };

    static constexpr uint32_t SentencesTextId = 2610;
    static constexpr uint32_t SkipTextId = 2611;
    static constexpr float CharSecs = 0.03f;
    static inline const Velmo::Engine::Vector3 FramePos{3.0f, -257.0f, 0.0f};
    static inline const Velmo::Engine::Vector3 FrameOutPos{3.0f, -500.0f, 0.0f};

    // Text frame.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DialogFrame{"DialogScreen.DialogFrame"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> DialogFrameCanvasGroup{"DialogScreen.DialogFrameCanvasGroup"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> DialogFrameAlpha{"DialogScreen.DialogFrameAlpha"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> DialogFrameTweenP{"DialogScreen.DialogFrameTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NameObj{"DialogScreen.NameObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TalkName{"DialogScreen.TalkName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DialogTalk{"DialogScreen.DialogTalk"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Arrow{"DialogScreen.Arrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TopFrame{"DialogScreen.TopFrame"};
    // Skip and menu buttons, each in a group with its fade and slide.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkipBtn{"DialogScreen.SkipBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> SkipBtnGroup{"DialogScreen.SkipBtnGroup"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> SkipBtnTweenA{"DialogScreen.SkipBtnTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> SkipBtnTweenP{"DialogScreen.SkipBtnTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> MenuBtnGroup{"DialogScreen.MenuBtnGroup"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> MenuBtnTweenA{"DialogScreen.MenuBtnTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> MenuBtnTweenP{"DialogScreen.MenuBtnTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BtnArea{"DialogScreen.BtnArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Sentences{"DialogScreen.Sentences"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AutoPic{"DialogScreen.AutoPic"};
    std::shared_ptr<Velmo::Engine::Sprite> AutoBtnSprite, PauseBtnSprite;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PlayingBtn{"DialogScreen.PlayingBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FullArea{"DialogScreen.FullArea"};
    // Talk log.
    Velmo::Engine::AssetRef<TalkLogWnd> TalkLogWndTemplate{"DialogScreen.TalkLogWndTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MainParent{"DialogScreen.MainParent"};
    Velmo::Engine::AssetRef<TalkLogWnd> DialogLogWnd{"DialogScreen.DialogLogWnd"};
    // Full-screen layers of the scene effects.
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SceneBackground{"DialogScreen.SceneBackground"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> SceneTweenA{"DialogScreen.SceneTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Mask{"DialogScreen.Mask"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> GlintBackground{"DialogScreen.GlintBackground"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> GlintTweenA{"DialogScreen.GlintTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CircleTransitions{"DialogScreen.CircleTransitions"};

    // Set by the window before Initialize; an absent one is skipped.
    Action FinishDialogAction, ResetClickAction, ClickSkipAction, AutoChangeAction, SetSentencesAction;
    bool CanCkip = false;

    const GameCore::DialogSetting* NowDialog = nullptr;
    bool ShowDilogTalk = false;
    bool IsDialogShow = false;
    bool Auto = false;
    bool IsClickNext = false;
    bool IsSetFrameAlpha = false;
    bool IsOpenLog = false;
    bool IsWaitNext = false;
    bool FullScreenAni = false;
    bool IsAutoNext = false;
    bool IsCheckSkip = false;
    bool GuideHide = false;
    bool IsSceneIn = false;
    uint32_t AutoNextDialogID = 0;
    TextAlignment DialogTalkAlignment = TextAlignment::UpperLeft;
    // Shared with the window, which owns it.
    std::shared_ptr<::DialogLoadInfo> DialogLoadInfo;

    void Initialize(std::shared_ptr<::DialogLoadInfo> info);
    void SetSkip(bool canSkip) { CanCkip = canSkip; }
    void SetDialog(const GameCore::DialogSetting* row);
    void OpenDialog(const GameCore::DialogSetting* row);
    void SetFrameAlpha(bool isOut, float seconds);
    void DialogFrameMove(bool moveOut, bool moveBtn);
    void OpenCloseBtn();
    void SetAllAlpha();
    void SetGuideHideBtn(const GameCore::DialogSetting& row);
    void SetSentences(int32_t now, int32_t total);
    void AddDialog(const GameCore::DialogSetting* row);
    void ClickNext();
    void SetTopFrame(bool open);
    // The window was told a second chain starts.
    // Clears the scene for the second chain (the scene layers, once a row has used them).
    void SetPlaySecondDialog();
    bool IsAuto() const { return Auto; }
    float FrameAlpha() const;

    // Bound to the template's buttons.
    void ClickSkip();
    void ClickMenu();
    void ClickAuto();
    void ClickPlayingBtn();
    void ClickFullScreen();
    void CloseFull();
    void CloseBtnArea();
    void ClickShowLog();
    void CloseShowLog();
    void StartSkip();
    void CancelSkip();

    // The player's name for "{0}" and the player's name plate: "Player" without an account record.
    static std::string PlayerName();
    // The row's line with "{0}" replaced by the player's name.
    static std::string LineText(const GameCore::DialogSetting& row);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void SetTalkName();
    void ApplyFrameLayout(const GameCore::DialogSetting& row);
    std::string BaseText(const GameCore::DialogSetting& row) const;
    void CompleteLine();
    void StopTyping();
    void Raise(const Action& action) const {
        if (action) action();
    }
    void SwitchAutoOff();
    Velmo::Engine::Routine Typing(const GameCore::DialogSetting* row);
    Velmo::Engine::Routine AutoNext();
    Velmo::Engine::Routine FrameAlphaRoutine(bool isOut, float seconds);
    Velmo::Engine::Routine FrameShake();
    Velmo::Engine::Routine FullScreenRoutine(bool out);
    static void ShowGroup(Velmo::Engine::CanvasGroup* group, Velmo::UI::TweenAlpha* fade, bool show);

    Velmo::Engine::RoutineHandle m_Typing;
    std::string m_Base;
};

// Builds the story screen's template on `root`.
void BuildDialogScreen(Velmo::Engine::SceneObject& root);
