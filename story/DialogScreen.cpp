/*
 * Runs the story screen: it types a line of dialogue into the text frame with its voice, fades and
 * moves the frame, and handles the skip, menu, auto, log and full-screen buttons. OpenDialog takes
 * a row and starts Typing, which waits between characters, and the end of a line is passed on by
 * raising FinishDialogAction. A set of flags (ShowDilogTalk, IsWaitNext, IsCheckSkip, IsOpenLog,
 * FullScreenAni) is shared by the routines and the buttons and decides whether a click or auto
 * play may move on. BuildDialogScreen makes the object tree those methods work on, and Initialize
 * must run on the screen before its log can collect lines.
 */
#include "story/DialogScreen.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Sound/SoundManager.h"
#include "core/Text/Format.h"
#include "core/Utilities/Probability.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "story/DialogLoadInfo.h"
#include "story/DialogSceneEffects.h"
#include "story/StoryTweens.h"
#include "story/TalkLogWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using namespace GameCore;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenPosition;

namespace {

// Both ends belong to the range: row 30001025 still hides the buttons, row 30001026 does not.
constexpr uint32_t GuideHideFirst = 30001001;
constexpr uint32_t GuideHideLast = 30001025;
const Vector3 MenuBtnPos{-592.0f, 312.0f, 0.0f};
const Vector3 MenuBtnOutPos{-592.0f, 410.0f, 0.0f};
const Vector3 SkipBtnPos{594.0f, 312.0f, 0.0f};
const Vector3 SkipBtnOutPos{594.0f, 410.0f, 0.0f};
// The full-screen routine waits for this same time, so the tweens and the wait stay in step.
constexpr float FrameMoveSecs = 0.4f;

// An unbound part is passed over, so callers need no check of their own.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

// Switches the whole object that carries the component, not just the component.
template <class C>
void SetActive(const Ref<C>& component, bool active) {
    if (component) component->sceneObject().setActive(active);
}

// The byte length of the code point at `pos`.
size_t CharLength(const std::string& text, size_t pos) {
    // The lead byte of UTF-8 tells the length: 0xE4 shifted right by 4 is 0xE, so three bytes. A
    // stray byte counts as one, so the typing loop still moves forward.
    const auto lead = static_cast<unsigned char>(text[pos]);
    const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A character cut off at the end of the text must not reach past it.
    return std::min(n, text.size() - pos);
}

// The end (one past) of the colour run that starts at `pos`, or `pos` when none starts there. The
// run is its 15-character opening tag, at least one coloured character and the 8-character closing
// tag; without a closing tag it takes the rest of the line.
size_t ColourRunEnd(const std::string& line, size_t pos) {
    // Only the first two characters are tested, so other text starting with "<c" is also taken as
    // a colour run.
    if (line[pos] != '<' || pos + 1 >= line.size() || line[pos + 1] != 'c') return pos;
    // The earliest closing slash is 17 on: 15 for the opening tag, one coloured character and the
    // closing "<". For "<color=#FF0000>A</color>" at 0 the slash is at 17 and the run ends at 17 +
    // 7 = 24.
    const size_t slash = line.find('/', pos + 17);
    if (slash == std::string::npos) return line.size();
    return std::min(slash + 7, line.size());
}

}  // namespace

// --- names and text ---------------------------------------------------------------------------

std::string DialogScreen::PlayerName() {
    // Without account data the name is "Player"; an account with no name gives an empty string.
    const auto& account = GData::Character().Data();
    return account ? Velmo::StrOrEmpty(account->Name) : std::string("Player");
}

std::string DialogScreen::LineText(const DialogSetting& row) {
    const std::string& talk = Velmo::StrOrEmpty(row.Talk);
    if (talk.find("{0}") == std::string::npos) return talk;
    // The line is data, not a format: only the name token is replaced.
    std::string out;
    // The search resumes after the token in the source text, so a player name that itself holds
    // "{0}" is not replaced again. In "Hi {0}!" the token is at 3, the name follows "Hi ", and
    // copying goes on from 6 with "!".
    size_t from = 0;
    for (size_t at = talk.find("{0}"); at != std::string::npos; at = talk.find("{0}", from)) {
        out.append(talk, from, at - from);
        out += PlayerName();
        from = at + 3;
    }
    out.append(talk, from, std::string::npos);
    return out;
}

// The text a row continues from when it shares the frame with the one before. It reads the label
// as it stands, so it must be called before the label is written for the new row.
std::string DialogScreen::BaseText(const DialogSetting& row) const {
    if (row.NextAtSameFrame != Solution::YES || !DialogTalk) return {};
    return DialogTalk->text() + "\n";
}

void DialogScreen::SetTalkName() {
    if (!NowDialog) return;
    // A row with any other name type hides the name plate and empties its label, so the last
    // speaker's name does not linger.
    const bool named = NowDialog->NameType == NameType::HERO || NowDialog->NameType == NameType::PLAYER;
    SetActive(NameObj, named);
    if (!TalkName) return;
    if (NowDialog->NameType == NameType::HERO)
        TalkName->setText(Velmo::StrOrEmpty(NowDialog->Name));
    else if (NowDialog->NameType == NameType::PLAYER)
        TalkName->setText(PlayerName());
    else
        TalkName->setText({});
}

// Sets size, place and font for each row afresh, because the label keeps the values of the row
// before. A big-word row gets 38, and the next plain row must bring it back to 30.
void DialogScreen::ApplyFrameLayout(const DialogSetting& row) {
    if (!DialogTalk) return;
    Transform& t = DialogTalk->transform();
    const bool centre = row.FrameEffect == FrameEffect::CENTER_TEXT;
    const bool big = row.FrameEffect == FrameEffect::BIG_WORD || row.FrameEffect == FrameEffect::BIG_WORD_AND_FRAME_SHAKE;
    t.setSize(Vector2(925.0f, centre ? 174.0f : 130.0f));
    t.setLocalPosition(centre ? Vector3(0.0f, 7.0f, 0.0f) : Vector3(0.0f, -15.0f, 0.0f));
    DialogTalkAlignment = centre ? TextAlignment::MiddleCenter : TextAlignment::UpperLeft;
    DialogTalk->fontSize = big ? 38 : 30;
}

// A screen without the canvas group counts as hidden, so DialogFrameMove then does nothing.
float DialogScreen::FrameAlpha() const { return DialogFrameCanvasGroup ? DialogFrameCanvasGroup->alpha() : 0.0f; }

// --- set-up -------------------------------------------------------------------------------------

void DialogScreen::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(DialogLogWnd);
}

void DialogScreen::Initialize(std::shared_ptr<::DialogLoadInfo> info) {
    DialogLoadInfo = std::move(info);
    transform().setLocalScale(Vector3::one());
    if (TalkLogWndTemplate) {
        // The log is a copy of the template, placed under MainParent or, if that is unbound, under
        // the screen itself. It stays inactive until ClickShowLog.
        TalkLogWnd& log =
            ComponentExtension::Duplicate(*TalkLogWndTemplate, MainParent ? MainParent.get() : &sceneObject(), false);
        log.transform().setLocalPosition(Vector3::zero());
        log.OnClose = Kit::Bound(*this, &DialogScreen::CloseShowLog);
        log.Initialize(DialogLoadInfo);
        log.sceneObject().setActive(false);
        DialogLogWnd = &log;
    }
    if (DialogFrameCanvasGroup) DialogFrameCanvasGroup->setAlpha(0.0f);
    SetActive(SkipBtn, CanCkip);
    SetActive(Mask, false);
    // This is the picture's own alpha; the canvas group that SceneTweenA animates on the same
    // object is left as it is.
    if (SceneBackground) SceneBackground->color.a = 0.0f;
    if (GlintBackground) GlintBackground->setAlpha(0.0f);
    if (AutoPic) AutoPic->sprite = Auto ? PauseBtnSprite : AutoBtnSprite;
    // Hides the button groups as well; they come back through OpenCloseBtn.
    SetAllAlpha();
}

// Takes the row without typing it. With IsDialogShow down, ClickAuto will not raise the finish
// action for it.
void DialogScreen::SetDialog(const DialogSetting* row) {
    NowDialog = row;
    IsDialogShow = false;
}

// --- a line -------------------------------------------------------------------------------------

void DialogScreen::OpenDialog(const DialogSetting* row) {
    // A null row clears the current one and leaves the rest of the state untouched.
    NowDialog = row;
    if (!row) return;
    SetActive(Arrow, false);
    IsAutoNext = false;
    IsDialogShow = true;
    SetTalkName();
    // A row without text has nothing to type: the frame fades out and the line counts as finished
    // at once. IsAutoNext goes up before the raise, so ClickNext ignores clicks on such a row.
    if (Velmo::StrOrEmpty(row->Talk).empty()) {
        IsAutoNext = true;
        SetFrameAlpha(true, 0.1f);
        Raise(FinishDialogAction);
        return;
    }
    // The old routine has to stop before the label is read, and m_Base has to be taken before
    // Typing overwrites the label. CompleteLine needs the same m_Base later.
    StopTyping();
    m_Base = BaseText(*row);
    m_Typing = startRoutine(Typing(row));
}

void DialogScreen::StopTyping() {
    if (m_Typing.isRunning()) stopRoutine(m_Typing);
    m_Typing = {};
}

// Tells one line, a character or colour run per step. The row is held by pointer across the waits,
// so it must outlive the routine.
Routine DialogScreen::Typing(const DialogSetting* row) {
    ShowDilogTalk = true;
    // A hidden frame gets a 0.3 second fade and then 0.4 seconds of rest before the first
    // character. A frame already in view starts typing at once.
    if (FrameAlpha() == 0.0f) {
        StoryTweens::Play(DialogFrameAlpha.get(), 0.0f, 1.0f, 0.3f);
        co_await WaitForSeconds{0.7f};
    }
    if (DialogTalk) DialogTalk->setText(m_Base);
    ApplyFrameLayout(*row);
    float voiceLeft = 0.0f;
    SoundManager* sound = GData::Sound.get();
    auto clip = DialogLoadInfo
                    ? DialogLoadInfo->GetVoice(Velmo::StrOrEmpty(row->VoicePack), Velmo::StrOrEmpty(row->Voice))
                    : nullptr;
    if (clip && sound) {
        // The voice of the line before is cut, so two lines do not speak over each other.
        sound->CloseVoice();
        sound->PlayVoice(clip, false, true, 1.0f);
        voiceLeft = clip->length();
    }
    const std::string line = LineText(*row);
    // The shake is a routine of its own and runs beside the typing; StopTyping does not end it.
    if (row->FrameEffect == FrameEffect::FRAME_SHAKE || row->FrameEffect == FrameEffect::BIG_WORD_AND_FRAME_SHAKE)
        startRoutine(FrameShake());
    size_t pos = 0;
    while (pos < line.size()) {
        size_t next = ColourRunEnd(line, pos);
        // A colour run is added whole, in one step, so its tags are not spelled out on screen;
        // plain text goes by whole code points, so no character is split.
        if (next == pos) next = pos + CharLength(line, pos);
        if (DialogTalk) DialogTalk->setText(DialogTalk->text() + line.substr(pos, next - pos));
        pos = next;
        voiceLeft -= CharSecs;
        co_await WaitForSeconds{CharSecs};
    }
    if (voiceLeft > 0.0f) co_await WaitForSeconds{voiceLeft};
    AddDialog(row);
    SetActive(Arrow, true);
    ShowDilogTalk = false;
    // The routine drops its own handle, since it is about to end.
    m_Typing = {};
    // AutoNextDialogID remembers the row that auto play has already moved on from, so the same row
    // is not advanced a second time by ClickAuto. An open log or skip question holds auto play
    // back; CloseShowLog and CancelSkip pick it up again.
    if (Auto && !IsOpenLog && !IsCheckSkip && AutoNextDialogID != row->Id) {
        AutoNextDialogID = row->Id;
        startRoutine(AutoNext());
    }
}

Routine DialogScreen::AutoNext() {
    // ClickNext ignores clicks while this is up, so a click during the pause cannot finish the
    // line as well.
    IsWaitNext = true;
    co_await WaitForSeconds{1.0f};
    Raise(FinishDialogAction);
    IsWaitNext = false;
}

// Shows the whole line at once, as Typing would have left it, but does not start auto play's move
// to the next line.
void DialogScreen::CompleteLine() {
    if (!NowDialog) return;
    // Must come before the text is set, or the next typing step would append to the finished line.
    StopTyping();
    ShowDilogTalk = false;
    SetTalkName();
    ApplyFrameLayout(*NowDialog);
    // The typing may have been stopped during the frame's fade or shake, so opacity and place are
    // put at their end values here.
    if (DialogFrameCanvasGroup) DialogFrameCanvasGroup->setAlpha(1.0f);
    if (DialogFrame) DialogFrame->transform().setLocalPosition(FramePos);
    // Built from m_Base, not from the label, which may hold half the line. With m_Base "A\n" and
    // the label at "A\nHel", the result is "A\nHello".
    if (DialogTalk) DialogTalk->setText(m_Base + LineText(*NowDialog));
    SetActive(Arrow, true);
    if (SoundManager* sound = GData::Sound.get()) sound->CloseVoice();
    // Typing logs a line at its end, which a stopped routine does not reach.
    AddDialog(NowDialog);
}

Routine DialogScreen::FrameShake() {
    // One second in steps of 0.05, so about twenty moves.
    float budget = 1.0f;
    while (budget > 0.0f) {
        const float x = Velmo::Utilities::Probability::GetRandomFloat(-6.0f, 6.0f);
        const float y = Velmo::Utilities::Probability::GetRandomFloat(-3.0f, 3.0f);
        // Each target is an offset from FramePos, not from the current place, so the jolts do not
        // add up and carry the frame away.
        if (DialogFrame)
            StoryTweens::Play(DialogFrameTweenP.get(), DialogFrame->transform().localPosition(),
                              Vector3(FramePos.x + x, FramePos.y + y, 0.0f), 0.05f);
        co_await WaitForSeconds{0.05f};
        budget -= 0.05f;
    }
    // The last tween is switched off first, so it cannot write over the resting place set next.
    if (DialogFrameTweenP) DialogFrameTweenP->setEnabled(false);
    if (DialogFrame) DialogFrame->transform().setLocalPosition(FramePos);
}

void DialogScreen::AddDialog(const DialogSetting* row) {
    NowDialog = row;
    if (row && DialogLogWnd && !Velmo::StrOrEmpty(row->Talk).empty()) DialogLogWnd->AddDialog(row);
}

// A click during typing completes the line; a click on a finished line asks for the next one.
void DialogScreen::ClickNext() {
    // A click inside another click or during a frame fade does nothing but raise the reset action.
    if (IsClickNext || IsSetFrameAlpha) {
        Raise(ResetClickAction);
        return;
    }
    // These states refuse the click without raising anything. Auto play is among them, so a click
    // does not hurry it.
    if (IsWaitNext || FullScreenAni || IsAutoNext || Auto || IsCheckSkip) return;
    if (!ShowDilogTalk) {
        Raise(FinishDialogAction);
        IsClickNext = false;
        return;
    }
    IsClickNext = true;
    CompleteLine();
    IsClickNext = false;
    Raise(ResetClickAction);
}

void DialogScreen::SetTopFrame(bool open) { SetActive(TopFrame, open); }

void DialogScreen::SetPlaySecondDialog() {
    // The effects component may not be on the screen, since it is attached when a step first needs
    // it; then there is nothing to do.
    if (auto* fx = getComponent<DialogSceneEffects>()) fx->SetPlaySecondDialog();
}

// --- frame fade and move ------------------------------------------------------------------------

void DialogScreen::SetFrameAlpha(bool isOut, float seconds) {
    // The texts are emptied even when the frame is already hidden, so old words do not return with
    // the next fade in.
    if (isOut) {
        if (DialogTalk) DialogTalk->setText({});
        if (TalkName) TalkName->setText({});
    }
    const float target = isOut ? 0.0f : 1.0f;
    if (FrameAlpha() == target) return;
    startRoutine(FrameAlphaRoutine(isOut, seconds));
}

Routine DialogScreen::FrameAlphaRoutine(bool isOut, float seconds) {
    // Up for the length of the tween, so that ClickNext turns clicks away while the frame is
    // fading.
    IsSetFrameAlpha = true;
    StoryTweens::Play(DialogFrameAlpha.get(), isOut ? 1.0f : 0.0f, isOut ? 0.0f : 1.0f, seconds);
    co_await WaitForSeconds{seconds};
    IsSetFrameAlpha = false;
}

void DialogScreen::DialogFrameMove(bool moveOut, bool moveBtn) {
    // A hidden frame is not moved, and the buttons stay where they are too.
    if (FrameAlpha() == 0.0f) return;
    StoryTweens::Play(DialogFrameTweenP.get(), moveOut ? FramePos : FrameOutPos, moveOut ? FrameOutPos : FramePos,
                      FrameMoveSecs);
    if (!moveBtn) return;
    SetActive(BtnArea, false);
    StoryTweens::Play(MenuBtnTweenP.get(), moveOut ? MenuBtnPos : MenuBtnOutPos, moveOut ? MenuBtnOutPos : MenuBtnPos,
                      FrameMoveSecs);
    StoryTweens::Play(SkipBtnTweenP.get(), moveOut ? SkipBtnPos : SkipBtnOutPos, moveOut ? SkipBtnOutPos : SkipBtnPos,
                      FrameMoveSecs);
}

void DialogScreen::ClickFullScreen() {
    if (FullScreenAni) return;
    startRoutine(FullScreenRoutine(true));
}

void DialogScreen::CloseFull() {
    if (FullScreenAni) return;
    startRoutine(FullScreenRoutine(false));
}

// Moves the frame and buttons out or back. FullArea, whose click brings them back, appears after
// the way out has ended, and is removed after the way back; clicks on it in between fall to the
// FullScreenAni check.
Routine DialogScreen::FullScreenRoutine(bool out) {
    FullScreenAni = true;
    DialogFrameMove(out, true);
    co_await WaitForSeconds{FrameMoveSecs};
    FullScreenAni = false;
    SetActive(FullArea, out);
    if (out) Raise(ResetClickAction);
}

// --- buttons ------------------------------------------------------------------------------------

void DialogScreen::ShowGroup(CanvasGroup* group, TweenAlpha* fade, bool show) {
    if (!group) return;
    group->sceneObject().setActive(show);
    // The fade plays for a group that was fully transparent. Hiding leaves the alpha alone, so a
    // group hidden here at alpha 1 comes back without a fade.
    if (show && group->alpha() == 0.0f) StoryTweens::Play(fade, 0.0f, 1.0f, 0.3f);
}

void DialogScreen::OpenCloseBtn() {
    // Rows in the guide range keep both groups hidden, whatever asks for them.
    if (GuideHide) return;
    ShowGroup(SkipBtnGroup.get(), SkipBtnTweenA.get(), CanCkip);
    ShowGroup(MenuBtnGroup.get(), MenuBtnTweenA.get(), true);
}

void DialogScreen::SetAllAlpha() {
    if (DialogFrameCanvasGroup) DialogFrameCanvasGroup->setAlpha(0.0f);
    for (auto [group, fade] :
         {std::pair{SkipBtnGroup.get(), SkipBtnTweenA.get()}, std::pair{MenuBtnGroup.get(), MenuBtnTweenA.get()}}) {
        if (!group || group->alpha() == 0.0f) continue;
        // A fade still running would write its own alpha over the zero, so it is switched off
        // first.
        if (fade) fade->setEnabled(false);
        group->setAlpha(0.0f);
        group->sceneObject().setActive(false);
    }
}

void DialogScreen::SetGuideHideBtn(const DialogSetting& row) {
    // Worked out anew for each row. Leaving the range does not show the buttons again; it lets the
    // next OpenCloseBtn do so.
    GuideHide = row.Id >= GuideHideFirst && row.Id <= GuideHideLast;
    if (!GuideHide) return;
    for (auto [group, fade] :
         {std::pair{SkipBtnGroup.get(), SkipBtnTweenA.get()}, std::pair{MenuBtnGroup.get(), MenuBtnTweenA.get()}}) {
        if (!group) continue;
        if (fade) fade->setEnabled(false);
        group->setAlpha(0.0f);
        group->sceneObject().setActive(false);
    }
}

void DialogScreen::SetSentences(int32_t now, int32_t total) {
    if (Sentences)
        Sentences->setText(GameSettingContextExtensions::Format(GData::Settings(), SentencesTextId, now, total));
    // Opens the menu panel too, so the counts are fresh when it appears.
    SetActive(BtnArea, true);
}

// Raises nothing; a caller that wants AutoChangeAction raises it, as ClickPlayingBtn does.
void DialogScreen::SwitchAutoOff() {
    Auto = false;
    if (AutoPic) AutoPic->sprite = AutoBtnSprite;
    SetActive(PlayingBtn, false);
}

void DialogScreen::ClickAuto() {
    Auto = !Auto;
    if (AutoPic) AutoPic->sprite = Auto ? PauseBtnSprite : AutoBtnSprite;
    Raise(AutoChangeAction);
    SetActive(BtnArea, false);
    SetActive(PlayingBtn, true);
    // A line already told has passed the auto check at the end of Typing, so it is finished from
    // here. A line still being typed is left to Typing, which reads Auto when it ends.
    if (!IsSceneIn && IsDialogShow && !ShowDilogTalk && NowDialog && AutoNextDialogID != NowDialog->Id) {
        AutoNextDialogID = NowDialog->Id;
        Raise(FinishDialogAction);
    }
}

void DialogScreen::ClickPlayingBtn() {
    SwitchAutoOff();
    Raise(AutoChangeAction);
}

void DialogScreen::ClickMenu() {
    // The panel is not opened here: SetSentences does that, with the counts.
    if (Auto) SwitchAutoOff();
    Raise(SetSentencesAction);
}

void DialogScreen::CloseBtnArea() { SetActive(BtnArea, false); }

void DialogScreen::ClickSkip() {
    if (!CanCkip) return;
    // Set before the line is completed, so that clicks and auto play stand still behind the
    // question.
    IsCheckSkip = true;
    CompleteLine();
    AlertYesNoWnd::Create(SkipTextId, Kit::Bound(*this, &DialogScreen::StartSkip),
                          Kit::Bound(*this, &DialogScreen::CancelSkip), 0.0f);
}

// IsCheckSkip stays up, so ClickNext goes on ignoring clicks after the skip is confirmed.
void DialogScreen::StartSkip() { Raise(ClickSkipAction); }

void DialogScreen::CancelSkip() {
    IsCheckSkip = false;
    // ClickSkip stopped the typing without starting the auto pause, so auto play needs this push
    // to go on.
    if (Auto) Raise(FinishDialogAction);
}

void DialogScreen::ClickShowLog() {
    // While this is up, a line that finishes typing does not start the auto pause.
    IsOpenLog = true;
    SetActive(BtnArea, false);
    if (!DialogLogWnd) return;
    DialogLogWnd->sceneObject().setActive(true);
    DialogLogWnd->Open();
}

void DialogScreen::CloseShowLog() {
    IsOpenLog = false;
    SetActive(DialogLogWnd, false);
    // A line that ended behind the open log did not advance, so auto play is set going again here.
    if (Auto) Raise(FinishDialogAction);
}

// --- the template -------------------------------------------------------------------------------

namespace {

// Gives the object back, so that a part can be placed and switched off in one statement.
SceneObject& Place(SceneObject& o, Vector2 size, Vector3 pos) {
    o.transform().setSize(size);
    o.transform().setLocalPosition(pos);
    return o;
}

// A picture that lets touches through to the story window's click area below.
Image& Picture(WindowBuilder<DialogScreen>& b, std::string_view path) {
    Image& image = b.image(path);
    image.raycastTarget = false;
    return image;
}

}  // namespace

// Builds the screen's tree and binds its parts to the fields. Tweens are added disabled, so
// nothing moves until a method plays them.
void BuildDialogScreen(SceneObject& root) {
    using W = DialogScreen;
    WindowBuilder<W> b(root);
    // Over the windows, under the alert canvas (the skip question).
    Canvas& canvas = b.add<Canvas>("");
    canvas.sortingOrder = 5;

    Picture(b, "SceneBackground");
    b.bind(&W::SceneBackground, *b.part("SceneBackground").getComponent<Image>());
    b.fill("SceneBackground");
    b.add<CanvasGroup>("SceneBackground");
    b.add<TweenAlpha>("SceneBackground", &W::SceneTweenA).setEnabled(false);
    b.fill("Mask");
    Picture(b, "Mask");
    b.part("Mask", &W::Mask).setActive(false);
    b.fill("GlintBackground");
    Picture(b, "GlintBackground");
    b.add<CanvasGroup>("GlintBackground", &W::GlintBackground);
    b.add<TweenAlpha>("GlintBackground", &W::GlintTweenA).setEnabled(false);
    b.object("CircleTransitions", &W::CircleTransitions).setActive(false);

    // Name plate, text, arrow and top strip are children of Frame, so one canvas group fades them
    // and one position tween moves them together.
    Place(b.object("Frame", &W::DialogFrame), Vector2(1100.0f, 220.0f), DialogScreen::FramePos);
    Picture(b, "Frame").sprite = WindowBuilder<W>::spriteNamed("story_dialog_frame");
    b.add<CanvasGroup>("Frame", &W::DialogFrameCanvasGroup);
    b.add<TweenAlpha>("Frame", &W::DialogFrameAlpha).setEnabled(false);
    b.add<TweenPosition>("Frame", &W::DialogFrameTweenP).setEnabled(false);
    Place(b.object("Frame/TopFrame", &W::TopFrame), Vector2(1100.0f, 20.0f), Vector3(0.0f, 100.0f, 0.0f));
    Place(b.object("Frame/NameObj", &W::NameObj), Vector2(300.0f, 50.0f), Vector3(-380.0f, 110.0f, 0.0f));
    b.label("Frame/NameObj/TalkName", &W::TalkName);
    Label& talk = b.label("Frame/DialogTalk", &W::DialogTalk);
    // The same size and place that ApplyFrameLayout gives a row without centred text.
    Place(talk.sceneObject(), Vector2(925.0f, 130.0f), Vector3(0.0f, -15.0f, 0.0f));
    talk.fontSize = 30;
    talk.wrap = true;
    // The mark that the line has been told in full.
    Picture(b, "Frame/Arrow").sprite = WindowBuilder<W>::spriteNamed("story_arrow");
    Place(b.object("Frame/Arrow", &W::Arrow), Vector2(30.0f, 30.0f), Vector3(500.0f, -80.0f, 0.0f)).setActive(false);

    // Must match SkipBtnPos, where the move out starts and the move back ends; otherwise the
    // button would jump.
    Place(b.object("SkipBtnGroup"), Vector2(140.0f, 60.0f), Vector3(594.0f, 312.0f, 0.0f));
    b.add<CanvasGroup>("SkipBtnGroup", &W::SkipBtnGroup);
    b.add<TweenAlpha>("SkipBtnGroup", &W::SkipBtnTweenA).setEnabled(false);
    b.add<TweenPosition>("SkipBtnGroup", &W::SkipBtnTweenP).setEnabled(false);
    b.image("SkipBtnGroup/SkipBtn", nullptr, "story_skip_btn");
    b.button("SkipBtnGroup/SkipBtn", &W::ClickSkip);
    b.part("SkipBtnGroup/SkipBtn", &W::SkipBtn);

    // Must match MenuBtnPos for the same reason.
    Place(b.object("MenuBtnGroup"), Vector2(140.0f, 60.0f), Vector3(-592.0f, 312.0f, 0.0f));
    b.add<CanvasGroup>("MenuBtnGroup", &W::MenuBtnGroup);
    b.add<TweenAlpha>("MenuBtnGroup", &W::MenuBtnTweenA).setEnabled(false);
    b.add<TweenPosition>("MenuBtnGroup", &W::MenuBtnTweenP).setEnabled(false);
    b.image("MenuBtnGroup/MenuBtn", nullptr, "story_menu_btn");
    b.button("MenuBtnGroup/MenuBtn", &W::ClickMenu);

    Place(b.object("BtnArea", &W::BtnArea), Vector2(360.0f, 320.0f), Vector3(-450.0f, 110.0f, 0.0f)).setActive(false);
    b.image("BtnArea", nullptr, "story_menu_bg");
    b.label("BtnArea/Sentences", &W::Sentences);
    b.image("BtnArea/AutoBtn", &W::AutoPic, "AutoBtn");
    b.button("BtnArea/AutoBtn", &W::ClickAuto);
    b.image("BtnArea/LogBtn", nullptr, "story_log_btn");
    b.button("BtnArea/LogBtn", &W::ClickShowLog);
    b.image("BtnArea/FullScreenBtn", nullptr, "story_full_screen_btn");
    b.button("BtnArea/FullScreenBtn", &W::ClickFullScreen);
    b.image("BtnArea/CloseBtn", nullptr, "common_close_btn");
    b.button("BtnArea/CloseBtn", &W::CloseBtnArea);
    // Kept on the window because Initialize, ClickAuto and SwitchAutoOff swap the AutoPic sprite
    // between these two.
    b.window().AutoBtnSprite = WindowBuilder<W>::spriteNamed("AutoBtn");
    b.window().PauseBtnSprite = WindowBuilder<W>::spriteNamed("PauseBtn");

    Place(b.object("PlayingBtn", &W::PlayingBtn), Vector2(140.0f, 60.0f), Vector3(0.0f, 312.0f, 0.0f)).setActive(false);
    b.image("PlayingBtn", nullptr, "story_playing_btn");
    b.button("PlayingBtn", &W::ClickPlayingBtn);
    b.fill("FullArea");
    // A fully transparent picture over the whole screen: it shows nothing but gives the button an
    // area to touch.
    b.image("FullArea", nullptr, "common_touch_area").color = Color::clear();
    b.button("FullArea", &W::CloseFull);
    b.part("FullArea", &W::FullArea).setActive(false);

    b.fill("MainParent");
    b.part("MainParent", &W::MainParent);
    // Initialize copies the log window from this template.
    b.bindTemplate("Templates/TalkLogWnd", BuildTalkLogWnd, &W::TalkLogWndTemplate);
}
