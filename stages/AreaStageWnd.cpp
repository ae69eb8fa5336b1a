/*
 * Lists the stages of one map area in a window that opens with a flying banner and closes with a
 * fade. OpenShow stores the area in AreaStageXml, plays the tweens and starts a list build.
 * BuildRows then makes the rows one after another and wires their callbacks to the window, which
 * hands taps on through its action members. Opening, closing, rebuilding and fading share Lock,
 * and a stage, fast-pass, restore or drop-list tap is dropped while it is set. m_Generation lets a
 * rebuild stop an older one that is still waiting.
 */
#include "stages/AreaStageWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Canvas.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "stages/StageAreaRules.h"
#include "stages/StageManager.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/UIHost.h"
#include "ui/Widgets/StringSettingToText.h"
#include "stages/StageAtlases.h"

using namespace Velmo::Engine;
using GameCore::StageSystem::AreaStageType;
using Velmo::UI::UITweener;

const std::string AreaStageWnd::Path = WindowPath::InBundles("GUI/Map/AreaStageWnd");

namespace {

// Puts the tween at its first pose and disables it, so the pose holds until something plays it.
void ToStart(UITweener* tween) {
    if (!tween) return;
    tween->ResetToBeginning(true);
    tween->setEnabled(false);
}

// Applies the last pose at once, without playing: factor 1 is sampled, then the tween is disabled
// so that it does not run on from there.
void ToEnd(UITweener* tween) {
    if (!tween) return;
    tween->setTweenFactor(1.0f);
    tween->Sample(1.0f, true);
    tween->setEnabled(false);
}

void PlayFromStart(UITweener* tween) {
    if (!tween) return;
    tween->ResetToBeginning(true);
    tween->PlayForward();
}

// A missing tween counts as finished, so the wait loops in OpenShow and Fade end even when a part
// of the layout is absent.
bool Playing(const Ref<UITweener>& tween) { return tween && tween->enabled(); }

// Turns a reference to a concrete tween into one to the base type that Playing takes; a null stays
// null.
template <class T>
Ref<UITweener> AsTween(const Ref<T>& tween) {
    return Ref<UITweener>(tween.get());
}

// Takes every stage row of the area straight from the settings, while UpdateStageInternal asks
// StageManager for the open ones. An area without rows gives an empty list.
std::vector<std::shared_ptr<const GameCore::StageSystem::StageSetting>> AllStagesOf(uint32_t areaStageId) {
    const auto* rows = GameCore::StageSystem::StageSetting::GetAreaStages(areaStageId);
    if (!rows) return {};
    std::vector<std::shared_ptr<const GameCore::StageSystem::StageSetting>> stages;
    for (const auto& row : *rows)
        if (row) stages.push_back(row);
    // Type ascending, then Id descending. Stages (type 1, id 5), (type 1, id 9) and (type 2, id 3)
    // come out as ids 9, 5, 3.
    std::stable_sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) {
        if (a->Type != b->Type) return a->Type < b->Type;
        return a->Id > b->Id;
    });
    return stages;
}

}  // namespace

Routine AreaStageWnd::Create(SceneObject& parent, std::function<void(AreaStageWnd&)> created) {
    Routine load = WindowLoader::Load<AreaStageWnd>(Path, &parent, nullptr, std::move(created));
    co_await std::move(load);
}

void AreaStageWeekTab::Click() {
    if (Owner) Owner->ClickWeekTab(Target);
}

void AreaStageWnd::start() { startRoutine(StartRoutine()); }

// Runs once from start(). m_Started is set last, so ClickBack and the taps that pass RowTapAllowed
// do nothing until the children have started.
Routine AreaStageWnd::StartRoutine() {
    transform().setLocalScale(Vector3::one());
    if (DropItemWndPrefab) {
        // The drop list is copied and activated here so that it can start along with the other
        // children; it is hidden again only after the wait below.
        auto& list = ComponentExtension::Duplicate(*DropItemWndPrefab, &sceneObject(), false);
        list.sceneObject().setActive(true);
        DropItemWnd = &list;
    }
    Initialize();
    auto waiter = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(sceneObject(), nullptr);
    if (waiter) co_await *waiter;
    if (DropItemWnd) DropItemWnd->sceneObject().setActive(false);
    if (GuideWnd* guide = GuideWnd::Instance.get()) guide->AreaStageWnd = this;
    m_Started = true;
}

// Returns the window to its closed look. It serves both the first start and the end of
// ClickBackInternal, so what OpenShow turns on for the mask, the banner and the content has to be
// turned off here.
void AreaStageWnd::Initialize() {
    if (Mask) Mask->setActive(false);
    if (AreaStagePic) AreaStagePic->sceneObject().setActive(false);
    ToStart(AreaStagePicTweenS.get());
    ToStart(AreaStagePicTweenA.get());
    ToStart(ChapterTweenP.get());
    ToStart(AreaStageNameTweenP.get());
    // The chapter title, the stage list and the buttons sit under this object, so hiding it hides
    // them together.
    if (OtherTweenA) OtherTweenA->sceneObject().setActive(false);
    if (AreaStageName) AreaStageName->setText("");
}

// Order matters here: the banner is placed and the tweens are put at their start while the parts
// are still hidden, then the parts are shown and played. A call made while Lock is set returns
// before it changes anything. A null area still opens the window, with an empty name and no rows.
Routine AreaStageWnd::OpenShow(const AreaStageSetting* areaStageXml, Vector3 areaStagePosition) {
    if (Lock) co_return;
    Lock = true;
    m_Escape.Push([this] { ClickBack(); });

    AreaStageXml = areaStageXml;
    if (Mask) Mask->setActive(true);
    const std::string pic = areaStageXml ? Velmo::StrOrEmpty(areaStageXml->Pic) : std::string();
    if (AreaStagePic) {
        if (auto sprite = AreaStagePicAtlas ? AreaStagePicAtlas->getSprite(pic) : nullptr) {
            AreaStagePic->sprite = sprite;
            AreaStagePic->setNativeSize();
        }
        Transform& banner = AreaStagePic->transform();
        // The marker's position is in world space, while the tween's fixed end is local. The
        // banner is therefore moved in world space, keeping its own z, and its local position is
        // read back as the start of the flight. This must come before ToStart on
        // AreaStagePicTweenP, which applies that start.
        banner.setPosition({areaStagePosition.x, areaStagePosition.y, banner.position().z});
        if (AreaStagePicTweenP) AreaStagePicTweenP->from = banner.localPosition();
    }
    if (AreaStageName) AreaStageName->setText(areaStageXml ? Velmo::StrOrEmpty(areaStageXml->Name) : std::string());
    // Initialize left the banner's alpha tween at its start, which is 0, and opening only moves
    // and scales the banner. Without this jump to the end it would fly in unseen.
    ToEnd(AreaStagePicTweenA.get());
    ToStart(AreaStagePicTweenP.get());
    ToStart(AreaStagePicTweenS.get());
    ToStart(OtherTweenA.get());
    ToStart(ChapterTweenP.get());
    ToStart(AreaStageNameTweenP.get());

    const bool week = areaStageXml && areaStageXml->Type == AreaStageType::WEEK;
    if (WeekBtn) WeekBtn->setActive(week);
    if (week) {
        // The selector starts on the server's weekday, not the device's. The word's text id is the
        // base plus the day, so day 3 reads 6504 + 3 = 6507.
        NowWeek = static_cast<int32_t>(GData::ServerTime().GetDayOfWeek());
        if (WeekWord) WeekWord->setText(UIHost::GetString(WeekWordTextId + static_cast<uint32_t>(NowWeek)));
    }

    if (AreaStagePic) AreaStagePic->sceneObject().setActive(true);
    if (OtherTweenA) OtherTweenA->sceneObject().setActive(true);
    PlayFromStart(AreaStagePicTweenP.get());
    PlayFromStart(AreaStagePicTweenS.get());
    PlayFromStart(OtherTweenA.get());
    PlayFromStart(ChapterTweenP.get());
    PlayFromStart(AreaStageNameTweenP.get());

    // Started on its own, not awaited, so the rows fill in while the banner flies. Lock can thus
    // be released below while rows are still being added; a rebuild begun then is told apart by
    // m_Generation.
    startRoutine(UpdateStageInternal());

    // Input stays locked until the banner's flight and zoom and the content's fade are over. The
    // guide moves on only after Lock is released.
    while (Playing(AsTween(AreaStagePicTweenP)) || Playing(AsTween(AreaStagePicTweenS)) || Playing(AsTween(OtherTweenA)))
        co_await NextFrame{};
    Lock = false;
    if (GuideWnd* guide = GuideWnd::Instance.get()) guide->NextGuide();
}

// Holds Lock over the whole build, unlike the build started by OpenShow, so taps on rows already
// shown wait until the last one stands.
Routine AreaStageWnd::UpdateStage() {
    if (Lock) co_return;
    Lock = true;
    Routine build = UpdateStageInternal();
    co_await std::move(build);
    Lock = false;
}

// Raising the generation before deleting the rows tells a build that is suspended in BuildRows to
// give up when it resumes.
void AreaStageWnd::ClearRows() {
    ++m_Generation;
    for (const auto& row : Stages)
        if (row) row->Delete();
    Stages.clear();
}

// The old rows go first, so a missing area or one without open stages leaves the list empty. It
// does not touch Lock; UpdateStage does that around it.
Routine AreaStageWnd::UpdateStageInternal() {
    ClearRows();
    if (!AreaStageXml) co_return;
    const auto stages = GData::Get<StageManager>().GetOpenStages(AreaStageXml->Id, false);
    if (!stages || stages->empty()) co_return;
    Routine build = BuildRows(*stages, false);
    co_await std::move(build);
}

// The stages are taken by value because the routine suspends between rows; its own shared pointers
// keep the settings alive until it ends.
Routine AreaStageWnd::BuildRows(std::vector<std::shared_ptr<const StageSetting>> stages, bool weekList) {
    if (!StagePrefab || !AreaStageXml) co_return;
    // The generation this build belongs to. If it is 4 and ClearRows raises the member to 5 during
    // a wait, the comparisons below fail and the build returns without adding another row.
    const uint64_t generation = m_Generation;
    if (ScrollBar) ScrollBar->setVerticalNormalizedPosition(1.0f);
    const StageSetting* last = GData::Get<StageManager>().GetLastOpenMainStage(AreaStageXml->Degree);
    // 0 stands for no last open main stage, and the test at the end of the loop keeps it from
    // matching a row.
    const uint32_t lastId = last ? last->Id : 0;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        SceneObject* parent = StageParent ? StageParent.get() : &sceneObject();
        Ref<::Stage> row = &ComponentExtension::Duplicate(*StagePrefab, parent, false);
        // The callbacks and the setting are in place before the row is activated, so its start
        // already finds them.
        row->ClickAction = [this](const StageSetting* xml) { ClickStage(xml); };
        row->FastPassAction = [this](const StageSetting* xml) { ClickFastPass(xml); };
        row->DropItemAction = [this](::Stage* stage) { OpenDropItem(stage); };
        row->RestoreDailyTimesAction = [this](const StageSetting* xml) { RestoreStageTimes(xml); };
        // Only the weekday list, which also holds stages that are not open, gives its rows the
        // callback that leads to the unlock dialogs.
        if (weekList) row->WeekStageOpenAction = [this](const StageSetting* xml) { ClickWeekStageLock(xml); };
        row->Setting = stages[i];
        row->sceneObject().setActive(true);
        Stages.push_back(row);
        while (row && !row->Started() && generation == m_Generation) co_await NextFrame{};
        // The row may have been deleted during a wait, so the reference and the generation are
        // tested after each one before the row is used again.
        if (!row || generation != m_Generation) co_return;
        // Rows 0 to 5 get true and slide in; from row 6 on they get false.
        Routine show = row->StartShow(i < SlideRows);
        co_await std::move(show);
        if (!row || generation != m_Generation) co_return;
        row->ShowNext(lastId != 0 && lastId == stages[i]->Id);
    }
}

// The index of a tab is its weekday, which holds because BuildAreaStageWnd appends tabs and words
// in day order. The selected tab turns black and cannot be pressed again.
void AreaStageWnd::StyleWeekTabs() {
    for (std::size_t i = 0; i < WeekTabBtns.size(); ++i) {
        const bool selected = static_cast<int32_t>(i) == NowWeek;
        if (WeekTabBtns[i]) WeekTabBtns[i]->SetInteractable(!selected);
        if (i < WeekTabWords.size() && WeekTabWords[i])
            WeekTabWords[i]->color = selected ? Color::black() : Color::white();
    }
}

// The selector has its own escape entry, so closing it leaves the window's entry in place.
void AreaStageWnd::ClickWeekBtn() {
    StyleWeekTabs();
    if (SelectWeekParent) SelectWeekParent->setActive(true);
    m_WeekEscape.Push([this] { CloseSelectWeek(); });
}

// Days run from 0 to 6 and other values are ignored. The word and the tab colours follow the tap
// even when the day has no area; the list then stays as it is, and the selector closes either way.
void AreaStageWnd::ClickWeekTab(int target) {
    if (target < 0 || target > 6) return;
    NowWeek = target;
    StyleWeekTabs();
    if (WeekWord) WeekWord->setText(UIHost::GetString(WeekWordTextId + static_cast<uint32_t>(NowWeek)));
    if (const AreaStageSetting* area = StageAreaRules::WeekdayArea(target)) {
        AreaStageXml = area;
        startRoutine(SelectWeekUpdateStage());
    }
    CloseSelectWeek();
}

void AreaStageWnd::CloseSelectWeek() {
    m_WeekEscape.Remove();
    if (SelectWeekParent) SelectWeekParent->setActive(false);
}

// The weekday counterpart of UpdateStage: it builds from the area's full stage list and marks the
// rows as a week list.
Routine AreaStageWnd::SelectWeekUpdateStage() {
    if (Lock) co_return;
    Lock = true;
    ClearRows();
    auto stages = AreaStageXml ? AllStagesOf(AreaStageXml->Id) : decltype(AllStagesOf(0)){};
    if (!stages.empty()) {
        Routine build = BuildRows(std::move(stages), true);
        co_await std::move(build);
    }
    Lock = false;
}

void AreaStageWnd::ClickStage(const StageSetting* xml) {
    if (RowTapAllowed(xml) && ClickStageAction) ClickStageAction(xml);
}

void AreaStageWnd::ClickFastPass(const StageSetting* xml) {
    if (RowTapAllowed(xml) && ClickFastPassAction) ClickFastPassAction(xml);
}

void AreaStageWnd::RestoreStageTimes(const StageSetting* xml) {
    if (RowTapAllowed(xml) && RestoreDailyTimesAction) RestoreDailyTimesAction(xml);
}

void AreaStageWnd::OpenDropItem(::Stage* stage) {
    if (!stage || !RowTapAllowed(stage->Setting.get()) || !DropItemWnd) return;
    DropItemWnd->Open(stage);
}

// A dialog left from an earlier tap is closed first, so OpenWeekStageWnd refers to one dialog at
// most.
void AreaStageWnd::ClickWeekStageLock(const StageSetting* xml) {
    if (OpenWeekStageWnd) OpenWeekStageWnd->CloseWnd();
    OpenWeekStageWnd = nullptr;
    if (!OpenWeekStageWndPrefab) return;
    auto& wnd = ComponentExtension::Duplicate(*OpenWeekStageWndPrefab, &sceneObject(), false);
    wnd.sceneObject().setActive(true);
    wnd.SelectItemAction = [this](const StageSetting* stage, const ItemSetting* item) {
        OpenWeekStageSelectItem(stage, item);
    };
    OpenWeekStageWnd = &wnd;
    wnd.SetData(xml);
}

// The item dialog is only hidden while the check is open, so that going back can show it again
// with its state.
void AreaStageWnd::OpenWeekStageSelectItem(const StageSetting* stage, const ItemSetting* item) {
    if (OpenWeekStageWnd) OpenWeekStageWnd->sceneObject().setActive(false);
    if (!OpenWeekStageCheckPrefab) return;
    auto& check = ComponentExtension::Duplicate(*OpenWeekStageCheckPrefab, &sceneObject(), false);
    check.sceneObject().setActive(true);
    check.ClickOKAction = [this](const StageSetting* s, const ItemSetting* i) { OpenWeekStageCheckClickOK(s, i); };
    check.BackAction = [this] { OpenWeekStageCheckClickBack(); };
    check.SetData(stage, item);
}

void AreaStageWnd::OpenWeekStageCheckClickBack() {
    if (OpenWeekStageWnd) OpenWeekStageWnd->sceneObject().setActive(true);
}

// The item dialog, hidden until now, is closed for good before the owner's action runs.
void AreaStageWnd::OpenWeekStageCheckClickOK(const StageSetting* stage, const ItemSetting* item) {
    if (OpenWeekStageWnd) OpenWeekStageWnd->CloseWnd();
    OpenWeekStageWnd = nullptr;
    if (OpenWeekStageAction) OpenWeekStageAction(stage, item);
}

// Takes Lock before the fade starts, so a second press during the fade is ignored.
void AreaStageWnd::ClickBack() {
    if (!m_Started || Lock) return;
    Lock = true;
    startRoutine(ClickBackInternal());
}

// Plays the banner and the content together, forward to show or backward to hide, and ends when
// both have stopped.
Routine AreaStageWnd::Fade(bool forward) {
    if (AreaStagePicTweenA) AreaStagePicTweenA->Play(forward);
    if (OtherTweenA) OtherTweenA->Play(forward);
    while (Playing(AsTween(AreaStagePicTweenA)) || Playing(AsTween(OtherTweenA))) co_await NextFrame{};
}

// Lock stays set through BackAction and is cleared last. The rows are not deleted here; the next
// rebuild clears them.
Routine AreaStageWnd::ClickBackInternal() {
    Routine fade = Fade(false);
    co_await std::move(fade);
    Initialize();
    if (BackAction) BackAction();
    m_Escape.Remove();
    Lock = false;
}

// Only fades the window out: the area, the rows and the escape entry stay, so SallyWndBackShow can
// bring the same list back.
Routine AreaStageWnd::OpenSallyWndHide() {
    Lock = true;
    Routine fade = Fade(false);
    co_await std::move(fade);
    Lock = false;
}

Routine AreaStageWnd::SallyWndBackShow() {
    Lock = true;
    Routine fade = Fade(true);
    co_await std::move(fade);
    Lock = false;
}

// Passes the result to the rows whose stage has the same Id; the setting pointers themselves may
// differ.
void AreaStageWnd::RestoreStageTimesBack(const StageSetting* xml) {
    if (!xml) return;
    for (const auto& row : Stages)
        if (row && row->Setting && row->Setting->Id == xml->Id) row->RestoreTimesback();
}

void AreaStageWnd::RestoreErrorUnlock() {
    for (const auto& row : Stages)
        if (row) row->RestoreErrorUnlock();
}

void AreaStageWnd::Delete() { destroy(&sceneObject()); }

// Both escape entries hold callbacks that capture this window, so they have to go when it does.
void AreaStageWnd::onDestroy() {
    m_Escape.Remove();
    m_WeekEscape.Remove();
}

void BuildAreaStageWnd(SceneObject& root) {
    using W = AreaStageWnd;
    WindowBuilder<W> b(root);
    // Blocks the map's markers while an area is open.
    b.fill("Mask");
    b.image("Mask", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    b.object("Mask", &W::Mask).setActive(false);
    b.image("AreaStagePic", &W::AreaStagePic);
    b.window().AreaStagePicAtlas = StageAtlases::AreaPictures("AreaStagePicAtlas");
    auto& fly = b.add<Velmo::UI::TweenPosition>("AreaStagePic", &W::AreaStagePicTweenP);
    // Only the end of the flight is fixed here; OpenShow sets the start from the marker each time.
    fly.to = {0.0f, 520.0f, 0.0f};
    fly.duration = 0.3f;
    auto& zoom = b.add<Velmo::UI::TweenScale>("AreaStagePic", &W::AreaStagePicTweenS);
    zoom.from = {0.3f, 0.3f, 1.0f};
    zoom.duration = 0.3f;
    b.part("AreaStagePic").addComponent<CanvasGroup>();
    auto& bannerFade = b.add<Velmo::UI::TweenAlpha>("AreaStagePic", &W::AreaStagePicTweenA);
    bannerFade.from = 0.0f;
    bannerFade.duration = 0.2f;

    b.object("Other").addComponent<CanvasGroup>();
    auto& otherFade = b.add<Velmo::UI::TweenAlpha>("Other", &W::OtherTweenA);
    otherFade.from = 0.0f;
    otherFade.duration = 0.3f;
    auto& chapter = b.add<Velmo::UI::TweenPosition>("Other/Chapter", &W::ChapterTweenP);
    chapter.from = {-720.0f, 430.0f, 0.0f};
    chapter.to = {0.0f, 430.0f, 0.0f};
    chapter.duration = 0.3f;
    b.label("Other/Chapter/AreaStageName", &W::AreaStageName);
    auto& name = b.add<Velmo::UI::TweenPosition>("Other/Chapter/AreaStageName", &W::AreaStageNameTweenP);
    name.from = {-360.0f, 0.0f, 0.0f};
    name.duration = 0.3f;
    b.add<ScrollRect>("Other/Scroll", &W::ScrollBar);
    // The stage list: a band of the window whose rows stack from its top.
    b.part("Other/Scroll").transform().setSize({900.0f, 480.0f});
    b.part("Other/Scroll").transform().setLocalPosition({100.0f, -60.0f, 0.0f});
    b.holder("Other/Scroll/StageParent");
    b.object("Other/Scroll/StageParent", &W::StageParent);
    auto& rows = b.add<GridLayout>("Other/Scroll/StageParent");
    rows.cellSize = {900.0f, 130.0f};
    b.image("Other/BackBtn", nullptr, "common_back_btn");
    b.button("Other/BackBtn", &W::ClickBack);
    b.image("Other/WeekBtn", nullptr, "stage_week_btn");
    b.button("Other/WeekBtn", &W::ClickWeekBtn);
    b.object("Other/WeekBtn", &W::WeekBtn).setActive(false);
    b.label("Other/WeekBtn/WeekWord", &W::WeekWord);
    SceneObject& select = b.object("Other/SelectWeekParent", &W::SelectWeekParent);
    b.image("Other/SelectWeekParent/CloseBtn", nullptr, "common_close_btn");
    b.button("Other/SelectWeekParent/CloseBtn", &W::CloseSelectWeek);
    for (int day = 0; day < 7; ++day) {
        const std::string path = "Other/SelectWeekParent/Tabs/" + std::to_string(day);
        b.image(path, nullptr, "stage_week_tab");
        Button& button = b.button(path, nullptr);
        auto& target = b.add<AreaStageWeekTab>(path);
        // The click handler takes no argument, so each button carries a component that remembers
        // its day and hands it to ClickWeekTab.
        target.Target = day;
        WindowBuilder<W>::bind(target, &AreaStageWeekTab::Owner, b.window());
        button.onClick.bind(target, &AreaStageWeekTab::Click);
        auto& tab = b.add<ButtonText>(path);
        tab.Btn = &button;
        Label& word = b.label(path + "/Word");
        b.add<StringSettingToText>(path + "/Word").StringId = AreaStageWnd::WeekWordTextId + static_cast<uint32_t>(day);
        tab.Word = &word;
        b.append(&W::WeekTabBtns, tab);
        b.append(&W::WeekTabWords, word);
    }
    select.setActive(false);

    // The templates sit under an inactive object, so they stay hidden; the window activates the
    // copies it makes from them.
    SceneObject& templates = b.object("Templates");
    templates.setActive(false);
    SceneObject& row = templates.createChild("Stage");
    BuildStage(row);
    b.bind(&W::StagePrefab, *row.getComponent<::Stage>());
    SceneObject& drops = templates.createChild("DropItemWnd");
    BuildDropItemWnd(drops);
    b.bind(&W::DropItemWndPrefab, *drops.getComponent<::DropItemWnd>());
    SceneObject& unlock = templates.createChild("OpenWeekStageWnd");
    BuildOpenWeekStageWnd(unlock);
    b.bind(&W::OpenWeekStageWndPrefab, *unlock.getComponent<::OpenWeekStageWnd>());
    SceneObject& check = templates.createChild("OpenWeekStageCheck");
    BuildOpenWeekStageCheck(check);
    b.bind(&W::OpenWeekStageCheckPrefab, *check.getComponent<::OpenWeekStageCheck>());
    root.setActive(false);
}

namespace {
// Objects in one source file are initialised in order of definition, so Path, defined at the top,
// has its value when this uses it.
const AssetRegistration g_Registration(AreaStageWnd::Path, BuildAreaStageWnd);
}  // namespace
