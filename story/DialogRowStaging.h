// The story window's staging as this feature builds it: each step the window hands off is played
// by the stage component its asset carries (transitions, background placement, scene-in with the
// portraits' entrance, end of row). Installed as the staging's factory with the feature.
#pragma once

#include "story/DialogStaging.h"

class DialogStage;

class DialogRowStaging : public DialogStaging {
public:
    void Initialize(DialogWnd& wnd) override;
    Velmo::Engine::Routine StartTransitions(DialogWnd& wnd, const GameCore::DialogSetting* next) override;
    Velmo::Engine::Routine StartSceneIn(DialogWnd& wnd) override;
    Velmo::Engine::Routine EndDialog(DialogWnd& wnd) override;
    Velmo::Engine::Routine SetBGAlign(DialogWnd& wnd, Velmo::Engine::Image& layer,
                                      const GameCore::DialogSetting& row) override;
    void Close(DialogWnd& wnd) override;

private:
    // None for a window asset without the stage's parts: the plain staging plays then.
    static DialogStage* StageOf(DialogWnd& wnd);
};
