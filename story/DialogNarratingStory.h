// The full-screen narration of story rows: each line is typed a character (or a colour run) every
// 0.05 s, then shows its arrow; a tap completes a line being typed and ends a complete one, auto
// mode ends it 1 s after it is complete. One page serves consecutive narration rows; the story
// window gives it each row and decides, at each line's end, whether it stays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"

namespace GameCore {
class DialogSetting;
}

class DialogNarratingStory : public Velmo::Engine::Component {
public:
    static const std::string Path;
    static constexpr float StepSeconds = 0.05f;
    static constexpr float AutoCloseSeconds = 1.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> StoryTalk{"DialogNarratingStory.StoryTalk"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Arrow{"DialogNarratingStory.Arrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> Narration{"DialogNarratingStory.Narration"};

    std::function<void()> CloseAction;
    const GameCore::DialogSetting* NowDialog = nullptr;
    bool ShowDilogTalk = false;
    bool IsClickNext = false;
    bool IsAuto = false;
    bool IsClose = false;

    // The template's tree and fields, for the story window's template line.
    static void Build(Velmo::Engine::SceneObject& root);

    // Shows a narration row: a row with text is typed, one without keeps what the page showed and
    // waits for a tap.
    void SetData(const GameCore::DialogSetting* aDialog, bool isAuto);
    // The auto button: switched on with a line shown on this page, the line ends 1 s later.
    void ResetAuto(bool isAuto);
    void ClickEvent();
    Velmo::Engine::Routine DialogShow();
    Velmo::Engine::Routine AutoClickEvent();

private:
    // The row's whole line as the typing leaves it.
    std::string LineText() const;
    void ShowWholeLine();
    void StopTyping();
    void Close();

    Velmo::Engine::RoutineHandle m_Typing;
    bool m_LineShown = false;
    // Counts the rows given, so an auto close knows the line it was asked for.
    uint32_t m_Line = 0;
};
