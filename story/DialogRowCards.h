// What the story window does around a title row's card and a narration row's page: the card or
// page replaces the text box, the portraits and the screen's buttons or frame go while it shows,
// and when it ends the row's scene-out cover runs and the next row is chosen at once (no end-of-row
// phase). One narration page serves a run of narration rows.
#pragma once

#include "engine/Routines/Routine.h"
#include "engine/Scene/Object.h"
#include "gamecore/DialogSetting.h"
#include "story/DialogNarratingStory.h"
#include "story/DialogStaging.h"
#include "story/DialogTitle.h"

class DialogRowCards : public DialogCards {
public:
    // How long a card's close waits for its scene-out cover.
    static float SceneOutWait(GameCore::SceneOut type);

    void OpenTitle(DialogWnd& wnd, const GameCore::DialogSetting& row) override;
    void OpenNarratingStory(DialogWnd& wnd, const GameCore::DialogSetting& row) override;
    bool TitleOpen() const override { return static_cast<bool>(m_DialogTitle); }
    bool NarratingStoryOpen() const override { return static_cast<bool>(m_DialogNarratingStory); }
    void ResetAuto(bool isAuto) override;

    Velmo::Engine::Ref<DialogTitle> m_DialogTitle;
    Velmo::Engine::Ref<DialogNarratingStory> m_DialogNarratingStory;

private:
    Velmo::Engine::Routine StartCloseDialogTitle(DialogWnd& wnd, const GameCore::DialogSetting* row);
    Velmo::Engine::Routine StartCloseDialogNarratingStory(DialogWnd& wnd, const GameCore::DialogSetting* row);
};
