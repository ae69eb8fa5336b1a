/*
 * Plays a scenario as a loop over story rows, with one window object holding the state. Create
 * loads the window and Initialize saves the old music, holds the rows and starts the preload,
 * whose end begins the loop. NextTalk picks a row and hands it to the staging, which comes back
 * through ShowTalk; FinishShowTalk ends the row, and CheckNext chooses the following one. The busy
 * flags decide whether a tap or an end of row is accepted. An opened window goes out through
 * CloseWnd, and m_Closed turns callbacks that arrive later into no-ops.
 */
#include "story/DialogWnd.h"

#include <set>

#include "app/GData.h"
#include "app/Loading/SettingLoadScreen.h"
#include "app/Platform/PlatformServices.h"
#include "app/Sound/SoundManager.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "platform/Device/IDevice.h"
#include "story/DialogExtensions.h"
#include "story/DialogScreen.h"
#include "story/DialogStage.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Request.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using namespace GameCore;
using GameCore::QuestSystem::Protocols::C2M_FinsihIntactDialog;

const std::string DialogWnd::Path = WindowPath::InBundles("GUI/DialogWnd/DialogWnd");

namespace {

// The timeout set when the window closes; while a story plays the screen is kept awake.
constexpr int AwakeSleepSecs = 60;

void SetSleepTimeout(int seconds) {
    if (const auto& device = PlatformServices::Current().Device) device->SetSleepTimeout(seconds);
}

// Particles of these kinds last into the following rows.
bool Lasting(SceneParticle p) {
    switch (p) {
    case SceneParticle::RUN:
    case SceneParticle::RAIN:
    case SceneParticle::BIG_RAIN:
    case SceneParticle::SNOW:
    case SceneParticle::SNOW_STORM:
    case SceneParticle::BLACK_FOG:
    case SceneParticle::CENTER_SPRINT:
    case SceneParticle::LEFT_SPRINT:
    case SceneParticle::RIGHT_SPRINT:
    case SceneParticle::UP_SPRINT:
    case SceneParticle::DOWN_SPRINT:
    case SceneParticle::SKY_SHINE:
    case SceneParticle::FLOOR_SHINE:
    case SceneParticle::FULL_SCENE_SWORD_ATTACK:
    case SceneParticle::GREEN_BADGE_ABSORB_BLACKFOG: return true;
    default: return false;
    }
}

}  // namespace

// --- opening ------------------------------------------------------------------------------------

Routine DialogWnd::Create(DialogWndCreateArgs args) {
    SceneObject* parent = args.Parent.get();
    // Copied before the load, because the callback below moves args into the window and leaves
    // BackAction there unspecified.
    const std::function<void()> back = args.BackAction;
    // Tells a window that never came from one that did. Once Initialize has run, CloseWnd is
    // responsible for BackAction, so calling it here too would run the caller's flow twice.
    bool shown = false;
    // The callback holds references to args and shown. Both live in this coroutine's frame, which
    // stays alive while the load is awaited below.
    Routine load = WindowLoader::Load<DialogWnd>(Path, parent, nullptr, [&args, &shown](DialogWnd& wnd) {
        shown = true;
        wnd.transform().setLocalPosition(Vector3::zero());
        wnd.transform().setLocalRotation(Quaternion::identity());
        wnd.Initialize(std::move(args));
    });
    co_await std::move(load);
    // Without its window the story cannot play; the caller's flow still goes on.
    if (!shown && back) back();
}

void DialogWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(m_DialogScreen);
    v(m_PreLoadWnd);
    for (auto& p : Particles) v(p);
}

// Hold and Release are paired on enable and disable, so a window that is switched off does not
// keep the escape lock.
void DialogWnd::onEnable() { m_EscapeLock.Hold(); }
void DialogWnd::onDisable() { m_EscapeLock.Release(); }

void DialogWnd::Initialize(DialogWndCreateArgs args) {
    m_DialogWndCreateArgs = std::move(args);
    SecondDialog = m_DialogWndCreateArgs.SecondDialog;
    BackAction = m_DialogWndCreateArgs.BackAction;
    RestoreOriginBgm = m_DialogWndCreateArgs.RestoreOriginBgm;
    CheckInpactDialog = m_DialogWndCreateArgs.CheckInpactDialog;
    // Mute state and clip are read before DefaultBgm is played further down; read later, the
    // story's own music would be taken for the one to restore.
    OriginBgmMute = SoundManager::BgmMute();
    if (SoundManager* sound = GData::Sound.get()) OriginBgm = sound->GetBgmClip();
    if (m_DialogWndCreateArgs.NoBg && BackgroundCanvasGroup) BackgroundCanvasGroup->setAlpha(0.0f);
    if (BlackBg) BlackBg->setActive(m_DialogWndCreateArgs.NoBg);
    KeepRows();
    // KeepRows must have run before this lookup. With no first row the window closes at once,
    // before the load info, staging, cards and screen exist, which is why CloseWnd checks each of
    // them for null.
    if (!FindRow(m_DialogWndCreateArgs.DialogId)) {
        CloseWnd();
        return;
    }
    SetGuideMask(false);
    SetSleepTimeout(Velmo::Platform::SleepTimeout::NeverSleep);
    if (SoundManager* sound = GData::Sound.get()) sound->PlayBgm(DefaultBgm, true);

    // The leading :: names the type; inside this class the plain name means the member.
    DialogLoadInfo = std::make_shared<::DialogLoadInfo>();
    Staging = DialogStaging::Make();
    Cards = DialogCards::Make();
    Staging->Initialize(*this);

    if (DialogScreenTemplate) {
        // The actions, the skip setting and the active state are all in place before the screen's
        // Initialize runs, so it can already report back to this window. Without a template the
        // story plays with no text box, and later uses of m_DialogScreen check for that.
        DialogScreen& screen = ComponentExtension::Duplicate(*DialogScreenTemplate, GData::WorldParent.get(), false);
        screen.ClickSkipAction = Kit::Bound(*this, &DialogWnd::ClickSkip);
        screen.FinishDialogAction = Kit::Bound(*this, &DialogWnd::FinishShowTalk);
        screen.ResetClickAction = Kit::Bound(*this, &DialogWnd::ResetClick);
        screen.AutoChangeAction = Kit::Bound(*this, &DialogWnd::ResetAuto);
        screen.SetSentencesAction = Kit::Bound(*this, &DialogWnd::SetSentences);
        screen.SetSkip(m_DialogWndCreateArgs.CanSkip);
        screen.sceneObject().setActive(true);
        screen.Initialize(DialogLoadInfo);
        m_DialogScreen = &screen;
    }
    NextDialogId = m_DialogWndCreateArgs.DialogId;
    StartPreLoad();
}

// A chain that leads back to a row already walked ends there.
void DialogWnd::KeepRows() {
    const auto& table = GData::Settings().Dialog;
    if (!table) return;
    std::set<const DialogSetting*> walked;
    for (uint32_t first : {m_DialogWndCreateArgs.DialogId, SecondDialog}) {
        std::set<uint32_t> ids;
        for (const DialogSetting* row = first != 0 ? table->Find(first) : nullptr; row && ids.insert(row->Id).second;
             row = row->NextId != 0 ? table->Find(row->NextId) : nullptr)
            walked.insert(row);
    }
    // Find gives a plain pointer, which owns nothing. This second pass over the table finds the
    // shared pointers that belong to the collected rows.
    for (const auto& row : *table)
        if (walked.contains(row.get())) m_Rows.emplace(row->Id, row);
}

const DialogSetting* DialogWnd::FindRow(uint32_t id) {
    if (id == 0) return nullptr;
    // Held rows come before the table, so a reload of the game data does not change or remove a
    // row in the middle of a story. Entries are not erased while the window lives, so the returned
    // pointer stays good as long as the window does.
    if (auto it = m_Rows.find(id); it != m_Rows.end()) return it->second.get();
    const auto& table = GData::Settings().Dialog;
    const DialogSetting* row = table ? table->Find(id) : nullptr;
    if (!row) return nullptr;
    // Searches by address for the shared pointer behind the found row, so that holding it keeps
    // this very object alive.
    for (const auto& held : *table)
        if (held.get() == row) m_Rows.emplace(id, held);
    return row;
}

// --- preload ------------------------------------------------------------------------------------

void DialogWnd::StartPreLoad() {
    if (PreLoadingWndTemplate && GData::MainCanvas) {
        PreLoadingWnd& panel = ComponentExtension::Duplicate(*PreLoadingWndTemplate, GData::MainCanvas.get(), false);
        panel.sceneObject().setActive(true);
        m_PreLoadWnd = &panel;
    }
    // Counts and queues the rows of both chains for loading. A row that is in both chains counts
    // twice, as it is also played twice: 10 → 11 followed by 20 → 11 gives a total of 4. A
    // SecondDialog of 0 adds nothing, since FindRow returns null for it.
    TotalSentences = 0;
    // A chain that leads back to a row already walked ends there.
    for (uint32_t first : {NextDialogId, SecondDialog}) {
        std::set<uint32_t> walked;
        for (const DialogSetting* row = FindRow(first); row && walked.insert(row->Id).second; row = FindRow(row->NextId)) {
            ++TotalSentences;
            DialogLoadInfo->AddDialog(*row);
        }
    }
    auto progress = Kit::Bound(*this, [](DialogWnd& wnd, float value) {
        // The panel may already be gone when a progress report arrives, hence the check.
        if (wnd.m_PreLoadWnd) wnd.m_PreLoadWnd->SetProgressDescription(ProgressText(value));
    });
    LoadResourceManager* loader = GData::LoadResource();
    // With no loader the story still plays: progress is shown as complete and the end of loading
    // is called directly.
    if (!loader) {
        progress(1.0f);
        LoadEnd();
        return;
    }
    loader->Load(DialogLoadInfo->GetLoadResourceInfos(), Kit::Bound(*this, &DialogWnd::LoadEnd), progress);
}

std::string DialogWnd::ProgressText(float value) { return Velmo::Text::Format("({0:P2})", value); }

void DialogWnd::LoadEnd() {
    // Loading can end after the window was closed, and by then its resources have been released.
    if (m_Closed) return;
    // ResourceLink comes before the first row is started, since the rows take their backgrounds
    // and music from the load info.
    DialogLoadInfo->ResourceLink();
    const DialogSetting* first = FindRow(NextDialogId);
    // A story that opens on a title or a narrated row does not get the close button at this point.
    if (first && m_DialogScreen && first->NameType != NameType::TITLE && first->NameType != NameType::NARRATING_STORY)
        m_DialogScreen->OpenCloseBtn();
    NextTalk();
}

void DialogWnd::DestroyPreLoad() {
    // Clearing the reference makes a second call harmless; both a title row and CloseWnd call
    // this.
    if (m_PreLoadWnd) destroy(&m_PreLoadWnd->sceneObject());
    m_PreLoadWnd = nullptr;
}

// --- the row loop -------------------------------------------------------------------------------

void DialogWnd::ClearParticles(const DialogSetting& ending) {
    // The row being left decides, and it decides for all particles. If row 1 shows RAIN and row 2
    // has NONE, the rain goes on into row 3; if row 3 has a kind that is not lasting, leaving row
    // 3 removes everything, the rain included.
    if (ending.SceneParticle == SceneParticle::NONE || Lasting(ending.SceneParticle)) return;
    for (auto& particle : Particles)
        if (particle) destroy(particle.get());
}

void DialogWnd::NextTalk() {
    if (m_Closed) return;
    if (NextDialogId == 0) {
        CloseWnd();
        return;
    }
    // NowDialog is still the row being left here; it changes only in ShowTalk.
    if (NowDialog) ClearParticles(*NowDialog);
    const DialogSetting* next = FindRow(NextDialogId);
    if (!next) {
        CloseWnd();
        return;
    }
    // Raised only once the row is known to exist, so it stays in step with TotalSentences, which
    // also counts found rows.
    ++NowSentences;
    if (GuideWnd::Instance && m_DialogScreen) m_DialogScreen->SetGuideHideBtn(*next);
    IsCheckNext = false;
    // The first row has no predecessor whose delay could apply, so its transition starts straight
    // away.
    if (!NowDialog) {
        startRoutine(Staging->StartTransitions(*this, next));
        return;
    }
    float delay = NowDialog->NextDialogDelayTime;
    // A delay of 0 in the table means the default: 0.1 s after a row with text, none after a row
    // without. A row with 1.5 waits 1.5 s either way.
    if (delay == 0.0f) delay = Velmo::StrOrEmpty(NowDialog->Talk).empty() ? 0.0f : 0.1f;
    startRoutine(NextTalkDelay(next, delay));
}

Routine DialogWnd::NextTalkDelay(const DialogSetting* next, float delay) {
    // ClickNext ignores taps while this is set, so a tap in the pause between rows is dropped and
    // not kept for the next row.
    IsDialogDelay = true;
    co_await WaitForSeconds{delay};
    IsDialogDelay = false;
    Routine transitions = Staging->StartTransitions(*this, next);
    co_await std::move(transitions);
}

void DialogWnd::ShowTalk(const DialogSetting* dialog) {
    if (m_Closed) return;
    if (!dialog) {
        CloseWnd();
        return;
    }
    IsStart = true;
    // LastDialog has to take the old row before NowDialog is overwritten.
    LastDialog = NowDialog;
    NowDialog = dialog;
    if (m_DialogScreen) m_DialogScreen->SetDialog(dialog);
    // All other kinds of row enter through the staging. A title row is handled here: background,
    // end of the preload panel, music, then the card.
    if (dialog->NameType != NameType::TITLE) {
        startRoutine(Staging->StartSceneIn(*this));
        return;
    }
    if (DialogExtensions::HasBackground(*dialog) && Background) startRoutine(PlaceBackground(*Background, *dialog));
    DestroyPreLoad();
    PlayBgm(*dialog);
    if (IsLiKeDebut) {
        if (LiKeDebutArea) LiKeDebutArea->setActive(false);
        IsLiKeDebut = false;
    }
    OpenTitle(*dialog);
}

Routine DialogWnd::PlaceBackground(Image& layer, const DialogSetting& row) {
    layer.sprite = DialogLoadInfo ? DialogLoadInfo->GetBackground(DialogExtensions::BGPath(row)) : nullptr;
    // The size is set before the staging aligns the layer. A missing picture leaves the old size,
    // and the layer is shown all the same.
    if (layer.sprite) layer.transform().setSize(layer.sprite->nativeSize());
    layer.sceneObject().setActive(true);
    Routine align = Staging->SetBGAlign(*this, layer, row);
    co_await std::move(align);
}

void DialogWnd::PlayBgm(const DialogSetting& row) {
    const std::string& name = Velmo::StrOrEmpty(row.BGM);
    SoundManager* sound = GData::Sound.get();
    // A row without a music name leaves the current music playing.
    if (name.empty() || !sound || !DialogLoadInfo) return;
    sound->PlayBgm(DialogLoadInfo->GetBgm(name), true);
}

void DialogWnd::OpenTitle(const DialogSetting& row) { Cards->OpenTitle(*this, row); }
void DialogWnd::OpenNarratingStory(const DialogSetting& row) { Cards->OpenNarratingStory(*this, row); }

void DialogWnd::ClickNext() {
    if (m_Closed || !IsStart) return;
    if (IsSceneIn || IsSceneMirror || IsDialogDelay || IsHeroDebut || IsHeroOnesDebut || IsExit || IsTransitions ||
        IsTitleAni || IsNarratingStory || IsCheckNext || IsClickDelay || IsClick)
        return;
    if (m_DialogScreen && m_DialogScreen->IsAuto()) return;
    // Two flags guard a tap. IsClickDelay drops further taps for 0.2 s, while IsClick lasts until
    // FinishShowTalk accepts the end of the row or the screen calls ResetClick.
    IsClickDelay = true;
    IsClick = true;
    startRoutine(ClickDelay());
    if (m_DialogScreen) {
        m_DialogScreen->ClickNext();
        return;
    }
    // Without a screen nobody would call ResetClick, and FinishShowTalk may return early, so the
    // flag is dropped before the call.
    IsClick = false;
    FinishShowTalk();
}

Routine DialogWnd::ClickDelay() {
    co_await WaitForSeconds{0.2f};
    IsClickDelay = false;
}

void DialogWnd::FinishShowTalk() {
    if (m_Closed || !NowDialog) return;
    // An open card or a running stage animation refuses the end of the row; the call is not
    // remembered, so it has to come again later.
    if ((Cards && (Cards->TitleOpen() || Cards->NarratingStoryOpen())) || IsSceneIn || IsHeroDebut || IsHeroOnesDebut ||
        IsExit || IsTransitions || IsTitleAni || IsNarratingStory)
        return;
    // A row can be reported finished more than once. After the first report for row 42,
    // FinishDialogId is 42 and a repeat returns here, so EndDialog is not started twice for it.
    if (FinishDialogId == NowDialog->Id) return;
    FinishDialogId = NowDialog->Id;
    IsClick = false;
    startRoutine(Staging->EndDialog(*this));
}

void DialogWnd::CheckNext() {
    if (m_Closed) return;
    // Blocks taps until NextTalk has found the next row and clears it.
    IsCheckNext = true;
    NextDialogId = NowDialog ? NowDialog->NextId : 0;
    if (NextDialogId != 0 && FindRow(NextDialogId)) {
        NextTalk();
        return;
    }
    // The second chain starts when the first has no further row. With 10 → 11 and SecondDialog 20,
    // the end of 11 sets NextDialogId to 20 and SecondDialog to 0, so the end of the second chain
    // falls through to CloseWnd.
    if (SecondDialog != 0) {
        NextDialogId = SecondDialog;
        if (m_DialogScreen) m_DialogScreen->SetPlaySecondDialog();
        NextTalk();
        SecondDialog = 0;
        return;
    }
    CloseWnd();
}

void DialogWnd::ResetAuto() {
    if (!m_DialogScreen || !Cards) return;
    // Passes the screen's auto state on to the cards, so an open card follows a switch made while
    // it is up.
    Cards->ResetAuto(m_DialogScreen->IsAuto());
}

void DialogWnd::SetSentences() {
    if (m_DialogScreen) m_DialogScreen->SetSentences(NowSentences, TotalSentences);
}

void DialogWnd::SetGuideMask(bool isOpen) {
    if (GuideWnd* guide = GuideWnd::Instance.get()) guide->SetGuideMask(isOpen);
}

// --- closing ------------------------------------------------------------------------------------

void DialogWnd::ClickSkip() {
    // Must be set before CloseWnd, which reads it to leave out the finished request.
    IsClickSkip = true;
    CloseWnd();
}

void DialogWnd::CloseWnd() {
    if (m_Closed) return;
    // Set before anything else, so a call that comes back here from BackAction or the staging
    // returns at once and nothing is undone twice.
    m_Closed = true;
    stopAllRoutines();
    SetSleepTimeout(AwakeSleepSecs);
    SoundManager* sound = GData::Sound.get();
    if (sound) sound->CloseVoice();
    if (LoopSoundPlayer) LoopSoundPlayer->Stop();
    LoopSoundPlayer = nullptr;
    // OriginBgm is null when no music was playing at the start; then nothing is put back.
    if (RestoreOriginBgm && OriginBgm && sound) sound->PlayBgm(OriginBgm, true);
    if (Staging) Staging->Close(*this);
    if (m_DialogScreen) destroy(&m_DialogScreen->sceneObject());
    m_DialogScreen = nullptr;
    SoundManager::SetBgmMute(OriginBgmMute);
    if (GData::PostProcessing) GData::PostProcessing->setEnabled(false);
    // A panel still up would cover the screen for good.
    DestroyPreLoad();
    // The caller goes on before the window's assets are released and its object destroyed, while
    // BackAction, a member, still exists.
    if (BackAction) BackAction();
    if (CheckInpactDialog && !IsClickSkip) {
        auto request = std::make_shared<C2M_FinsihIntactDialog>();
        // The ids come from the stored arguments because the SecondDialog member is already 0 once
        // the second chain has begun.
        request->DialogIds = {m_DialogWndCreateArgs.DialogId, m_DialogWndCreateArgs.SecondDialog};
        Kit::Request::Post(std::move(request));
    }
    // Resources are let go only after the staging has closed and the screen has been handed to
    // destroy, as both work with the load info's assets.
    if (DialogLoadInfo) DialogLoadInfo->ReleaseResource();
    UIHost::ReleaseAsset(Path);
    UIHost::FreeUnusedAssets();
    destroy(&sceneObject());
}

// --- the asset ----------------------------------------------------------------------------------

namespace {

// The preload panel's jumping word, one picture per letter.
constexpr std::string_view PreLoadingWord = "Loading";

void BuildPreLoadingWnd(SceneObject& root) {
    // A template wakes only as a copy, filled.
    root.setActive(false);
    WindowBuilder<PreLoadingWnd> b(root);
    b.fill("Mask");
    b.image("Mask", nullptr, "common_mask");
    b.label("ProgressText", &PreLoadingWnd::ProgressText);
    // Each letter gets its place and start from its index. For i = 3 the object is Word/d3 at x =
    // 90, rising from y 0 to 20 in 0.2 s after a delay of 0.3 s, so the jump runs through the word
    // from left to right. The index in the name keeps objects apart should a word repeat a letter.
    for (size_t i = 0; i < PreLoadingWord.size(); ++i) {
        const std::string letter(1, PreLoadingWord[i]);
        const std::string name = "Word/" + letter + std::to_string(i);
        b.image(name, nullptr, "preloading_word_" + letter).raycastTarget = false;
        auto& tween = b.add<Velmo::UI::TweenPosition>(name);
        const float x = static_cast<float>(i) * 30.0f;
        tween.from = Vector3(x, 0.0f, 0.0f);
        tween.to = Vector3(x, 20.0f, 0.0f);
        tween.duration = 0.2f;
        tween.delay = static_cast<float>(i) * 0.1f;
        b.append(&PreLoadingWnd::JumpTextTweens, tween);
    }
}

SceneObject& Picture(WindowBuilder<DialogWnd>& b, std::string_view path, AssetRef<Image> DialogWnd::*field) {
    Image& image = b.image(path, field);
    // Stage pictures take no touches, so taps reach the click area.
    image.raycastTarget = false;
    return image.sceneObject();
}

}  // namespace

void BuildDialogWnd(SceneObject& root) {
    using W = DialogWnd;
    WindowBuilder<W> b(root);
    b.window().DefaultBgm = std::make_shared<AudioClip>("StoryBgm", 120.0f);
    b.fill("Bg");
    b.add<CanvasGroup>("Bg", &W::BackgroundCanvasGroup);
    Picture(b, "Bg/Background", &W::Background).setActive(false);
    Picture(b, "Bg/AlphaInBackground", &W::AlphaInBackground).setActive(false);
    // What the layer shows until the next background's picture has come.
    b.part("Bg/AlphaInBackground").getComponent<Image>()->sprite = WindowBuilder<W>::spriteNamed("story_bg_blank");
    b.add<CanvasGroup>("Bg/AlphaInBackground", &W::AlphaInBackgroundCanvasGroup);
    // The window's tweens are built switched off, so enabling the window does not set them going;
    // they wait until they are played.
    b.add<Velmo::UI::TweenAlpha>("Bg/AlphaInBackground", &W::AlphaInBackgroundTweenA).setEnabled(false);
    Picture(b, "Bg/MirrorBackground", &W::MirrorBackground).setActive(false);
    b.add<CanvasGroup>("Bg/MirrorBackground", &W::MirrorBackgroundCanvasGroup);
    b.add<Velmo::UI::TweenPosition>("Bg/MirrorBackground", &W::MirrorTweenP).setEnabled(false);
    b.fill("BlackBg");
    b.image("BlackBg").raycastTarget = false;
    b.part("BlackBg", &W::BlackBg).setActive(false);
    b.fill("Stage");
    b.add<Velmo::UI::TweenPosition>("Stage", &W::WndTweenP).setEnabled(false);
    b.fill("Stage/ParticlePart");
    b.part("Stage/ParticlePart", &W::ParticlePart);
    // Pairs each slot's path with the field it fills. The braced list needs one common type, so a
    // slot added here must also be an AssetRef to a SceneObject.
    for (auto [path, field] :
         {std::pair{"Stage/LeftHeroPart", &W::LeftHeroPart}, std::pair{"Stage/CenterHeroPart", &W::CenterHeroPart},
          std::pair{"Stage/RightHeroPart", &W::RightHeroPart}, std::pair{"Stage/CustomPart", &W::CustomPart},
          std::pair{"Stage/ItemPart", &W::ItemPart}}) {
        // The stage's slots hold the copies of the hero and prop templates.
        b.fill(path);
        b.holder(path);
        b.part(path, field);
    }
    b.fill("Stage/LiKeDebutArea");
    b.part("Stage/LiKeDebutArea", &W::LiKeDebutArea).setActive(false);
    // Taps anywhere on the story go on to the next line; above the stage, whose pictures take no touches.
    b.fill("ClickArea");
    b.image("ClickArea", nullptr, "common_touch_area").color = Color::clear();
    b.button("ClickArea", &W::ClickNext, &W::ClickArea);
    b.bindTemplate("Templates/DialogScreen", BuildDialogScreen, &W::DialogScreenTemplate);
    BuildDialogStage(root);
    b.bindTemplate("Templates/PreLoadingWnd", BuildPreLoadingWnd, &W::PreLoadingWndTemplate);
    // The asset is left inactive, so onEnable and its escape lock do not come into play on the
    // template itself.
    root.setActive(false);
}

namespace {

// Reads Path, which is defined earlier in this file and so is initialised first.
const AssetRegistration g_Registration(DialogWnd::Path, BuildDialogWnd);

}  // namespace
