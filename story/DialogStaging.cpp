/*
 * Carries a scenario from row to row with no staging, each default going straight to the window
 * call that moves the row on. StartTransitions hands over through ShowTalk, StartSceneIn through
 * the text or narration page, and EndDialog through CheckNext. The classes here hold no row state;
 * what they read and set lives on the window.
 */
#include "story/DialogStaging.h"

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/GameSettingContext.h"
#include "story/DialogExtensions.h"
#include "story/DialogScreen.h"
#include "story/DialogWnd.h"

using namespace Velmo::Engine;
using GameCore::DialogSetting;
using GameCore::NameType;

std::unique_ptr<DialogStaging> DialogStaging::Make() {
    // An unset factory and one that returns null both fall through to the default, so the caller
    // gets an object either way.
    if (Factory)
        if (auto made = Factory()) return made;
    return std::make_unique<DialogStaging>();
}

std::unique_ptr<DialogCards> DialogCards::Make() {
    if (Factory)
        if (auto made = Factory()) return made;
    return std::make_unique<DialogCards>();
}

void DialogStaging::Initialize(DialogWnd& wnd) { (void)wnd; }

Routine DialogStaging::StartTransitions(DialogWnd& wnd, const DialogSetting* next) {
    // With no next row the music is skipped, but ShowTalk still runs and receives the null.
    if (next) wnd.PlayBgm(*next);
    wnd.ShowTalk(next);
    co_return;
}

Routine DialogStaging::StartSceneIn(DialogWnd& wnd) {
    const DialogSetting* row = wnd.NowDialog;
    if (!row) co_return;
    if (SoundManager* sound = GData::Sound.get(); sound && wnd.DialogLoadInfo)
        sound->PlaySound(wnd.DialogLoadInfo->GetSound(Velmo::StrOrEmpty(row->SceneInSound)), false, 1.0f);
    wnd.DestroyPreLoad();
    if (DialogExtensions::HasBackground(*row) && wnd.Background) {
        // Awaited, so the text or narration page opens only once the placement has finished.
        Routine place = wnd.PlaceBackground(*wnd.Background, *row);
        co_await std::move(place);
    }
    if (row->NameType == NameType::NARRATING_STORY) {
        wnd.OpenNarratingStory(*row);
        co_return;
    }
    if (wnd.m_DialogScreen) wnd.m_DialogScreen->OpenDialog(row);
}

Routine DialogStaging::SetBGAlign(DialogWnd& wnd, Image& layer, const DialogSetting& row) {
    (void)wnd;
    (void)layer;
    (void)row;
    co_return;
}

Routine DialogStaging::EndDialog(DialogWnd& wnd) {
    // Held through the delay and cleared before CheckNext, which therefore runs with the flag
    // down.
    wnd.IsExit = true;
    const float delay = wnd.NowDialog ? wnd.NowDialog->DialogTalkDelayTime : 0.0f;
    co_await WaitForSeconds{delay};
    wnd.IsExit = false;
    wnd.CheckNext();
}

void DialogStaging::Close(DialogWnd& wnd) { (void)wnd; }

namespace {

// The screen's buttons come back for a next row of the text box.
void ShowButtonsBefore(DialogWnd& wnd, const DialogSetting& row) {
    // Looks one row ahead: between two cards in succession, or with no next row, the buttons are
    // left as they are.
    const DialogSetting* next = wnd.FindRow(row.NextId);
    if (wnd.m_DialogScreen && next && next->NameType != NameType::TITLE && next->NameType != NameType::NARRATING_STORY)
        wnd.m_DialogScreen->OpenCloseBtn();
}

}  // namespace

void DialogCards::OpenTitle(DialogWnd& wnd, const DialogSetting& row) {
    ShowButtonsBefore(wnd, row);
    wnd.FinishShowTalk();
}

void DialogCards::OpenNarratingStory(DialogWnd& wnd, const DialogSetting& row) {
    if (wnd.m_DialogScreen) wnd.m_DialogScreen->AddDialog(&row);
    ShowButtonsBefore(wnd, row);
    wnd.FinishShowTalk();
}
