/*
 * Forwards the story window's staging steps to the DialogStage component on the same object. The
 * routine steps look the stage up afresh, and when it is absent or has no Wnd they run the base
 * DialogStaging version instead, so the window can await them in either case.
 */
#include "story/DialogRowStaging.h"

#include "story/DialogStage.h"
#include "story/DialogWnd.h"

using namespace Velmo::Engine;
using GameCore::DialogSetting;

DialogStage* DialogRowStaging::StageOf(DialogWnd& wnd) {
    DialogStage* stage = wnd.getComponent<DialogStage>();
    return stage && stage->Wnd ? stage : nullptr;
}

void DialogRowStaging::Initialize(DialogWnd& wnd) {
    // Takes the component directly, since StageOf would refuse a stage whose Wnd is not set yet.
    if (DialogStage* stage = wnd.getComponent<DialogStage>()) stage->Initialize(wnd);
}

Routine DialogRowStaging::StartTransitions(DialogWnd& wnd, const DialogSetting* next) {
    DialogStage* stage = StageOf(wnd);
    Routine step = stage ? stage->StartTransitions(next) : DialogStaging::StartTransitions(wnd, next);
    co_await std::move(step);
}

Routine DialogRowStaging::StartSceneIn(DialogWnd& wnd) {
    DialogStage* stage = StageOf(wnd);
    Routine step = stage ? stage->StartSceneIn() : DialogStaging::StartSceneIn(wnd);
    co_await std::move(step);
}

Routine DialogRowStaging::EndDialog(DialogWnd& wnd) {
    DialogStage* stage = StageOf(wnd);
    Routine step = stage ? stage->EndDialog() : DialogStaging::EndDialog(wnd);
    co_await std::move(step);
}

Routine DialogRowStaging::SetBGAlign(DialogWnd& wnd, Image& layer, const DialogSetting& row) {
    DialogStage* stage = StageOf(wnd);
    Routine step = stage ? stage->SetBGAlign(layer, row) : DialogStaging::SetBGAlign(wnd, layer, row);
    co_await std::move(step);
}

void DialogRowStaging::Close(DialogWnd& wnd) {
    // Unlike the routine steps, this has no fallback: without a usable stage nothing happens.
    if (DialogStage* stage = StageOf(wnd)) stage->Close();
}
