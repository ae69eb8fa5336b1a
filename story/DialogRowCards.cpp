/*
 * Runs title cards and narration pages in place of the story window's normal text. An Open method
 * sets the window's flag, hides the portraits and copies the card from its asset; the card's
 * CloseAction then starts the matching close routine, which plays the scene-out, clears the flag
 * and calls CheckNext. The title card is made anew for each title row, while the narration page is
 * kept in m_DialogNarratingStory between consecutive narration rows.
 */
#include "story/DialogRowCards.h"

#include "app/GData.h"
#include "core/Loggers/Logger.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "gamecore/GameSettingContext.h"
#include "story/DialogSceneEffects.h"
#include "story/DialogScreen.h"
#include "story/DialogWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::DialogSetting;
using GameCore::NameType;
using GameCore::SceneOut;

namespace {

// The eight portrait slots live under the window's slot parents.
void ShowPortraits(DialogWnd& wnd, bool show) {
    for (const auto* part : {&wnd.LeftHeroPart, &wnd.RightHeroPart, &wnd.CenterHeroPart, &wnd.CustomPart})
        if (*part) (*part)->setActive(show);
}

// The part a card is placed under, made on first use above the window's other layers.
SceneObject& Part(DialogWnd& wnd, const char* name) {
    if (SceneObject* part = wnd.sceneObject().find(name)) return *part;
    SceneObject& part = wnd.sceneObject().createChild(name);
    part.transform().setRectMode(Transform::RectMode::Fill);
    return part;
}

template <class Card>
Card* Copy(DialogWnd& wnd, const char* part) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Card::Path);
    // The template keyword is needed because the type of prefab depends on Card.
    const Card* source = prefab ? prefab->template component<Card>() : nullptr;
    if (!source) {
        Velmo::Loggers::Logger::Instance().Warning("Story card asset {0} is missing; the row goes on without it.",
                                                   Card::Path);
        return nullptr;
    }
    Card& card = wnd.sceneObject().scene()->instantiate(*source, &Part(wnd, part));
    card.sceneObject().setActive(true);
    return &card;
}

// The row's scene-out cover on the screen; without a screen only the wait is kept.
void StartSceneOut(DialogWnd& wnd, SceneOut type) {
    // The effect is started and not awaited; the callers wait for SceneOutWait on their own.
    if (DialogScreen* screen = wnd.m_DialogScreen.get()) SceneEffectsOf(*screen).SetSceneOut(type);
}

// Takes the whole scene object away, not just the component, and empties the reference so that the
// next narration row makes a new page.
void Destroy(Ref<DialogNarratingStory>& page) {
    if (page) destroy(&page->sceneObject());
    page = nullptr;
}

}  // namespace

// The slow fades get their full 1.3 s and the short ones their 0.3 s. Wipes, bubbles and the dream
// fall under the default too, so the close goes on after 0.3 s whether or not they have finished.
float DialogRowCards::SceneOutWait(SceneOut type) {
    switch (type) {
    case SceneOut::NONE: return 0.0f;
    case SceneOut::BLACK_ALPHA_IN_SLOW:
    case SceneOut::WHITE_ALPHA_IN_SLOW: return 1.3f;
    default: return 0.3f;
    }
}

void DialogRowCards::OpenTitle(DialogWnd& wnd, const DialogSetting& row) {
    wnd.PlayBgm(row);
    wnd.IsTitleAni = true;
    ShowPortraits(wnd, false);
    if (DialogScreen* screen = wnd.m_DialogScreen.get()) screen->SetAllAlpha();
    DialogTitle* card = Copy<DialogTitle>(wnd, "DialogTitlePart");
    if (!card) {
        // Without a card nothing would call CloseAction, so the close is started directly;
        // otherwise IsTitleAni would stay set and the story would stop here.
        wnd.startRoutine(StartCloseDialogTitle(wnd, &row));
        return;
    }
    m_DialogTitle = card;
    const DialogSetting* shown = &row;
    // The action keeps this object and the row as plain pointers, so both must outlive the card.
    card->CloseAction = Kit::Bound(wnd, [this, shown](DialogWnd& w) { w.startRoutine(StartCloseDialogTitle(w, shown)); });
    card->IsAuto = wnd.m_DialogScreen && wnd.m_DialogScreen->IsAuto();
    card->startRoutine(card->StartShow(&row));
}

Routine DialogRowCards::StartCloseDialogTitle(DialogWnd& wnd, const DialogSetting* row) {
    // The card destroys itself once its end action has run.
    m_DialogTitle = nullptr;
    ShowPortraits(wnd, true);
    const DialogSetting* next = row ? wnd.FindRow(row->NextId) : nullptr;
    // The buttons stay away when another title or narration follows, since that row replaces the
    // normal screen again.
    if (wnd.m_DialogScreen && next && next->NameType != NameType::TITLE && next->NameType != NameType::NARRATING_STORY)
        wnd.m_DialogScreen->OpenCloseBtn();
    if (row && row->SceneOut != SceneOut::NONE) {
        StartSceneOut(wnd, row->SceneOut);
        co_await WaitForSeconds{SceneOutWait(row->SceneOut)};
    }
    // Cleared before CheckNext: if that opens another title at once, OpenTitle sets the flag
    // again, and a later clear would undo it.
    wnd.IsTitleAni = false;
    wnd.CheckNext();
}

void DialogRowCards::OpenNarratingStory(DialogWnd& wnd, const DialogSetting& row) {
    wnd.IsNarratingStory = true;
    ShowPortraits(wnd, false);
    DialogScreen* screen = wnd.m_DialogScreen.get();
    if (screen) screen->SetFrameAlpha(true, 0);
    if (!m_DialogNarratingStory) {
        DialogNarratingStory* page = Copy<DialogNarratingStory>(wnd, "DialogNarratingStoryPart");
        if (!page) {
            wnd.startRoutine(StartCloseDialogNarratingStory(wnd, &row));
            return;
        }
        // Reads the window's current row at closing time instead of capturing this one, because
        // the page outlives the row it was made for.
        page->CloseAction =
            Kit::Bound(wnd, [this](DialogWnd& w) { w.startRoutine(StartCloseDialogNarratingStory(w, w.NowDialog)); });
        m_DialogNarratingStory = page;
    }
    // Reached for a new page and a kept one alike; this call is what starts the row.
    m_DialogNarratingStory->SetData(&row, screen && screen->IsAuto());
}

Routine DialogRowCards::StartCloseDialogNarratingStory(DialogWnd& wnd, const DialogSetting* row) {
    wnd.IsExit = true;
    if (wnd.m_DialogScreen && row) wnd.m_DialogScreen->AddDialog(row);
    const DialogSetting* next = row ? wnd.FindRow(row->NextId) : nullptr;
    // At the end of the first chain the row that follows is the second chain's first: a page kept
    // for a row that never comes would make the window refuse to finish every row after it.
    if (!next && row && wnd.SecondDialog != 0) next = wnd.FindRow(wnd.SecondDialog);
    // With narration rows 5 and 6 followed by a talk row 7, closing 5 skips this block and keeps
    // the page, and closing 6 enters it. With no next row the block is skipped as well.
    if (next && next->NameType != NameType::NARRATING_STORY) {
        ShowPortraits(wnd, true);
        if (wnd.m_DialogScreen) wnd.m_DialogScreen->OpenCloseBtn();
        // The row cannot be null here, because next is looked up only from a row that exists.
        if (row->SceneOut != SceneOut::NONE) {
            StartSceneOut(wnd, row->SceneOut);
            co_await WaitForSeconds{SceneOutWait(row->SceneOut)};
            if (wnd.IsLiKeDebut) {
                if (wnd.LiKeDebutArea) wnd.LiKeDebutArea->setActive(false);
                wnd.IsLiKeDebut = false;
            }
        }
        // Destroyed after the wait, so the page stays on screen while the cover comes up over it.
        Destroy(m_DialogNarratingStory);
    }
    wnd.IsNarratingStory = false;
    wnd.IsExit = false;
    wnd.CheckNext();
}

// A title card just takes the flag, whereas the page needs its own ResetAuto to start the timer
// for a line already shown. An open title goes first.
void DialogRowCards::ResetAuto(bool isAuto) {
    if (m_DialogTitle)
        m_DialogTitle->IsAuto = isAuto;
    else if (m_DialogNarratingStory)
        m_DialogNarratingStory->ResetAuto(isAuto);
}
