/*
 * Shows one narration row at a time: SetData stores the row, DialogShow types it into the label,
 * and a tap or the auto timer ends it through Close. The typing and both ways of ending share
 * ShowDilogTalk, true while a line is being typed, and IsClose, which marks the row as ended.
 * CloseAction then hands control back and may lead to the next SetData on this same page.
 */
#include "story/DialogNarratingStory.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/DialogSetting.h"
#include "story/DialogScreen.h"
#include "story/StoryTalkText.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string DialogNarratingStory::Path = WindowPath::InBundles("GUI/DialogWnd/DialogNarratingStory");

void DialogNarratingStory::Build(SceneObject& root) {
    WindowBuilder<DialogNarratingStory> b(root);
    b.bind(&DialogNarratingStory::Narration, b.add<CanvasGroup>(""));
    b.image("Background", nullptr, "story_narrating_bg");
    b.fill("Background");
    b.label("StoryTalk", &DialogNarratingStory::StoryTalk);
    b.image("Arrow", nullptr, "story_arrow");
    b.object("Arrow", &DialogNarratingStory::Arrow);
    // A clear picture: the tap that goes on.
    b.image("ClickArea", nullptr, "common_touch_area").color = Color::clear();
    b.button("ClickArea", &DialogNarratingStory::ClickEvent);
    b.fill("ClickArea");
}

namespace {
// Must stay below Path: statics of one source file are initialised in the order of their
// definitions, and this one reads Path.
const AssetRegistration g_Registration(DialogNarratingStory::Path, DialogNarratingStory::Build);
}

void DialogNarratingStory::SetData(const GameCore::DialogSetting* aDialog, bool isAuto) {
    NowDialog = aDialog;
    ++m_Line;
    IsAuto = isAuto;
    if (Arrow) Arrow->setActive(false);
    IsClose = false;
    if (aDialog && !Velmo::StrOrEmpty(aDialog->Talk).empty()) {
        StopTyping();
        m_Typing = startRoutine(DialogShow());
        m_LineShown = true;
    }
}

std::string DialogNarratingStory::LineText() const {
    return NowDialog ? DialogScreen::LineText(*NowDialog) : std::string();
}

Routine DialogNarratingStory::DialogShow() {
    if (Narration && Narration->alpha() == 0) Narration->setAlpha(1);
    ShowDilogTalk = true;
    const std::string line = LineText();
    const std::vector<size_t> offsets = StoryTalkText::CharacterOffsets(line);
    for (size_t shown : StoryTalkText::TypingSteps(line)) {
        // Each step indexes offsets for the byte length to show, and the label gets that whole
        // prefix afresh.
        if (StoryTalk) StoryTalk->setText(line.substr(0, offsets[shown]));
        co_await WaitForSeconds{StepSeconds};
    }
    if (Arrow) Arrow->setActive(true);
    ShowDilogTalk = false;
    if (IsAuto) startRoutine(AutoClickEvent());
}

void DialogNarratingStory::ClickEvent() {
    if (IsClickNext || IsAuto || IsClose) return;
    if (ShowDilogTalk) {
        // Typing stops before the whole line is set, or a later step would cut the text back to a
        // prefix.
        StopTyping();
        ShowWholeLine();
        ShowDilogTalk = false;
        if (Arrow) Arrow->setActive(true);
        return;
    }
    Close();
}

void DialogNarratingStory::ResetAuto(bool isAuto) {
    IsAuto = isAuto;
    if (isAuto && m_LineShown) startRoutine(AutoClickEvent());
}

Routine DialogNarratingStory::AutoClickEvent() {
    // A wait asked for on an earlier line must not end the line shown since.
    const uint32_t line = m_Line;
    co_await WaitForSeconds{AutoCloseSeconds};
    if (IsClose || line != m_Line) co_return;
    ShowDilogTalk = false;
    ShowWholeLine();
    StopTyping();
    Close();
}

void DialogNarratingStory::ShowWholeLine() {
    if (StoryTalk) StoryTalk->setText(LineText());
}

void DialogNarratingStory::StopTyping() {
    if (m_Typing) stopRoutine(m_Typing);
    m_Typing = {};
}

// The end action runs at most once per line: a tap, the end of typing in auto mode and the auto
// button may all ask for it.
void DialogNarratingStory::Close() {
    if (IsClose) return;
    // Set before the action runs: the action may give this page its next row, whose SetData clears
    // the flag, and setting it afterwards would mark that new row as ended.
    IsClose = true;
    if (CloseAction) CloseAction();
}
