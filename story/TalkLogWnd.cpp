/*
 * Keeps a log of story lines and shows it in a recycling list. AddDialog stores rows by id, the
 * list asks fillCell for the cells it needs, and each cell hands a voice tap back to the window.
 * The window looks the clip up in the shared DialogLoadInfo, so Initialize has to run before a
 * voice can play.
 */
#include "story/TalkLogWnd.h"

#include <iterator>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/DialogSetting.h"
#include "story/DialogLoadInfo.h"
#include "story/DialogScreen.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::DialogSetting;
using GameCore::NameType;

// Cells are reused for other rows, so each branch sets the name plate's visibility again; a
// narration row would otherwise leave it hidden for the speaker that follows.
void DialogLogUnit::SetData(const DialogSetting* dialog) {
    if (!dialog) return;
    Dialog = dialog;
    switch (dialog->NameType) {
    case NameType::BACKGROUND:
    case NameType::NARRATING_STORY:
        if (NameObj) NameObj->setActive(false);
        break;
    case NameType::PLAYER:
        if (NameObj) NameObj->setActive(true);
        if (TalkName) TalkName->setText(DialogScreen::PlayerName());
        break;
    default:
        if (NameObj) NameObj->setActive(true);
        if (TalkName) TalkName->setText(Velmo::StrOrEmpty(dialog->Name));
        break;
    }
    if (Background) Background->setActive(true);
    if (Talk) Talk->setText(DialogScreen::LineText(*dialog));
    // Both the pack and the voice name are needed to find a clip, so a row with just one of them
    // gets no button.
    if (VoiceBtn)
        VoiceBtn->setActive(!Velmo::StrOrEmpty(dialog->VoicePack).empty() && !Velmo::StrOrEmpty(dialog->Voice).empty());
}

void DialogLogUnit::ClickVoiceBtn() {
    if (PlayVoiceAction && Dialog) PlayVoiceAction(Dialog);
}

void TalkLogWnd::Initialize(std::shared_ptr<::DialogLoadInfo> dialogLoadInfo) {
    DialogLoadInfo = std::move(dialogLoadInfo);
    if (Scroller) Scroller->setDataSource(*this);
}

void TalkLogWnd::AddDialog(const DialogSetting* dialog) {
    // A line shown again keeps its first place in the log and causes no reload.
    if (!dialog || DialogXmls.ContainsKey(dialog->Id)) return;
    DialogXmls.Set(dialog->Id, dialog);
    if (Scroller) ListReload::Reload(*Scroller, true);
}

void TalkLogWnd::Open() {
    if (!Scroller) return;
    Scroller->reload();
    // Scrolls to the end after the reload, so that the length includes the newest rows.
    Scroller->setScrollOffset(Scroller->contentLength());
}

void TalkLogWnd::fillCell(SceneObject& cell, int index) {
    DialogLogUnit* unit = cell.getComponent<DialogLogUnit>();
    if (!unit || index < 0 || index >= cellCount()) return;
    auto it = DialogXmls.begin();
    // The cell index is a position in the dictionary's iteration order, not a dialog id, so the
    // iterator is walked to it.
    std::advance(it, index);
    unit->SetData(it->second);
    unit->PlayVoiceAction = Kit::Bound(*this, &TalkLogWnd::PlayVoice);
}

void TalkLogWnd::PlayVoice(const DialogSetting* dialog) {
    if (!dialog || !DialogLoadInfo) return;
    auto clip = DialogLoadInfo->GetVoice(Velmo::StrOrEmpty(dialog->VoicePack), Velmo::StrOrEmpty(dialog->Voice));
    SoundManager* sound = GData::Sound.get();
    // Leaves before CloseVoice when there is no clip, so a voice already playing is not cut off
    // for nothing.
    if (!clip || !sound) return;
    sound->CloseVoice();
    sound->PlayVoice(clip, false, true, 1.0f);
}

void TalkLogWnd::CloseWnd() {
    // Stops a replayed voice before the owner is told, so it does not go on after the log closes.
    if (SoundManager* sound = GData::Sound.get()) sound->CloseVoice();
    if (OnClose) OnClose();
}

namespace {

void BuildDialogLogUnit(SceneObject& root) {
    WindowBuilder<DialogLogUnit> b(root);
    root.transform().setSize(Vector2(1000.0f, TalkLogWnd::CellHeight));
    b.image("Background").sceneObject();
    b.bind(&DialogLogUnit::Background, b.part("Background"));
    b.object("NameObj", &DialogLogUnit::NameObj);
    b.label("NameObj/TalkName", &DialogLogUnit::TalkName);
    b.label("Talk", &DialogLogUnit::Talk);
    b.button("VoiceBtn", &DialogLogUnit::ClickVoiceBtn);
    b.bind(&DialogLogUnit::VoiceBtn, b.part("VoiceBtn"));
}

}  // namespace

void BuildTalkLogWnd(SceneObject& root) {
    WindowBuilder<TalkLogWnd> b(root);
    Kit::Blocker(root);
    b.button("CloseBtn", &TalkLogWnd::CloseWnd);
    auto& list = b.add<RecyclingList>("Scroll", &TalkLogWnd::Scroller);
    list.transform().setSize(Vector2(1000.0f, 600.0f));
    list.cellSize = Vector2(1000.0f, TalkLogWnd::CellHeight);
    SceneObject& cell = b.object("Scroll/Cell");
    BuildDialogLogUnit(cell);
    // The template is kept hidden; it serves as the pattern for the list's cells and is not a row
    // itself.
    cell.setActive(false);
    list.cellTemplate = &cell;
    b.object("Scroll/Content");
    list.content = &b.part("Scroll/Content");
}
