/*
 * Runs the event window as routines that share one Lock and one page slot, m_Page. Opening,
 * changing page and closing hold Lock until their last wait is over, and the tap handlers do
 * nothing while it is held. Page builds go through StartPage, which stops a build still running
 * before it starts the next, so two builds never fill the lists together. Taps on banners and rows
 * come back through actions bound to the window, which either change the page here or go on to the
 * owner.
 */
#include "stages/EventWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::StageSystem::StageType;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenPosition;
using Velmo::UI::UITweener;

const std::string EventWnd::Path = WindowPath::InBundles("GUI/EventWnd/EventWnd");

namespace {

StageManager& StageStore() { return GData::Get<StageManager>(); }

// Rewinds the tween and switches it off, so its object waits at the start position until something
// plays it.
void ToStart(UITweener* tween) {
    if (!tween) return;
    tween->ResetToBeginning(true);
    tween->setEnabled(false);
}

// A tween on a hidden object never advances, so it does not count as playing.
bool Playing(const UITweener* tween) { return tween && tween->isActiveAndEnabled(); }

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

template <class T>
void SetActive(const Ref<T>& component, bool active) {
    // Acts on the whole object the component sits on: hiding BillBoardTweenP also takes away the
    // title, the back button and whatever else hangs under BillBoard.
    if (component) component->sceneObject().setActive(active);
}

void ScrollToTop(const Ref<Slider>& bar) {
    if (bar) bar->setValue(1.0f);
}

}  // namespace

Routine EventWnd::Create(SceneObject& parent, std::function<void(EventWnd&)> created) {
    Routine load = WindowLoader::Load<EventWnd>(Path, &parent, std::move(created));
    co_await std::move(load);
}

void EventWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    for (auto& entry : EventEntries) v(entry);
    for (auto& row : Stages) v(row);
    v(DropItemWnd);
}

void EventWnd::start() { startRoutine(StartUp()); }

Routine EventWnd::StartUp() {
    transform().setLocalScale(Vector3::one());
    if (DropItemWndPrefab) {
        ::DropItemWnd& list = ComponentExtension::Duplicate(*DropItemWndPrefab, &sceneObject(), false);
        // Brings back Chicken, which OpenDropItem hides while the list is up.
        list.BackAction = Kit::Bound(*this, [](EventWnd& wnd) { SetActive(wnd.Chicken, true); });
        // The list has to be active for its own start() to run while StartUp waits; it is hidden
        // again after the wait, before m_Started lets taps in.
        list.sceneObject().setActive(true);
        DropItemWnd = &list;
    }
    Initialize();
    if (auto waiter = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(sceneObject(), this))
        while (!waiter->condition()) co_await NextFrame{};
    SetActive(DropItemWnd, false);
    m_Started = true;
}

// Puts the window in its closed state, both after loading and at the end of a close. OtherTweenA
// is just hidden here; ShowFrame rewinds it before the next opening.
void EventWnd::Initialize() {
    SetActive(Mask, false);
    SetActive(BillBoardTweenP, false);
    SetActive(OtherTweenA, false);
    ToStart(BillBoardTweenP.get());
    ToStart(EventWordTweenP.get());
    ToStart(EventTitleTweenP.get());
    SetActive(EventEntryPart, false);
    SetActive(StagePart, false);
    SetActive(NoStageTip, false);
}

void EventWnd::PushBack() { m_Escape.Push(Kit::Bound(*this, &EventWnd::ClickBack)); }

void EventWnd::ShowFrame() {
    SetActive(Mask, true);
    // Rewinding comes before the objects are shown, so the first visible frame has them at their
    // start and not where the last opening left them.
    ToStart(BillBoardTweenP.get());
    ToStart(OtherTweenA.get());
    ToStart(EventWordTweenP.get());
    ToStart(EventTitleTweenP.get());
    SetActive(BillBoardTweenP, true);
    SetActive(OtherTweenA, true);
    for (UITweener* tween : std::initializer_list<UITweener*>{BillBoardTweenP.get(), OtherTweenA.get(),
                                                              EventWordTweenP.get(), EventTitleTweenP.get()})
        if (tween) tween->PlayForward();
}

// The word and the title are children of BillBoard and travel with it, so hiding and returning
// need these two tweens alone.
void EventWnd::PlayFrame(bool forward) {
    if (BillBoardTweenP) BillBoardTweenP->Play(forward);
    if (OtherTweenA) OtherTweenA->Play(forward);
}

bool EventWnd::FramePlaying() const { return Playing(BillBoardTweenP.get()) || Playing(OtherTweenA.get()); }

Routine EventWnd::OpenShow() {
    if (Lock) co_return;
    Lock = true;
    NowPage = PageType::Event;
    PushBack();
    ShowFrame();
    SetActive(NoStageTip, false);
    // The page build is started but not awaited. Lock covers just the frame's movement, so the
    // player can tap a banner while later ones are still coming in.
    StartPage(false);
    while (FramePlaying()) co_await NextFrame{};
    Lock = false;
}

Routine EventWnd::OpenShow(uint32_t areaStageId) {
    if (Lock) co_return;
    Lock = true;
    PushBack();
    const std::vector<EventInfo> events = StageStore().GetOpenEvents();
    // With no event open there is nothing to show, so the window closes itself. ClickBackInternal
    // tells the owner through BackAction, removes the escape entry pushed above and releases Lock,
    // which is why this branch does neither.
    if (events.empty()) {
        Routine close = ClickBackInternal();
        co_await std::move(close);
        co_return;
    }
    const auto found = std::find_if(events.begin(), events.end(),
                                    [areaStageId](const EventInfo& e) { return e.AreaStageId == areaStageId; });
    // An id that matches no open event leaves SelectEvent empty, and the window falls back to the
    // page of banners.
    SelectEvent = found != events.end() ? std::optional<EventInfo>(*found) : std::nullopt;
    NowPage = SelectEvent ? PageType::Stage : PageType::Event;
    ShowFrame();
    StartPage(SelectEvent.has_value());
    while (FramePlaying()) co_await NextFrame{};
    Lock = false;
}

void EventWnd::StopPage() {
    if (m_Page.isRunning()) stopRoutine(m_Page);
    m_Page = {};
}

// A page still sliding in when the player leaves it must not go on adding to the next page.
void EventWnd::StartPage(bool stagePage) {
    StopPage();
    m_Page = startRoutine(stagePage ? UpdateStageInternal() : UpdateEventEntry());
}

// Waits on m_Page itself and not on a handle of its own, so if StartPage replaces the build in the
// meantime, this goes on waiting for the newer one.
Routine EventWnd::BuildPage(bool stagePage) {
    StartPage(stagePage);
    while (m_Page.isRunning()) co_await NextFrame{};
}

void EventWnd::ClearEventEntry() {
    for (auto& entry : EventEntries)
        if (entry) entry->Delete();
    EventEntries.clear();
}

Routine EventWnd::UpdateEventEntry() {
    ClearEventEntry();
    SetActive(EventEntryPart, true);
    const std::vector<EventInfo> events = StageStore().GetOpenEvents();
    if (events.empty() || !EventEntryPrefab) co_return;
    ScrollToTop(EventEntryScrollBar);
    for (size_t i = 0; i < events.size(); ++i) {
        EventEntry& made = ComponentExtension::Duplicate(
            *EventEntryPrefab, EventEntryParent ? EventEntryParent.get() : &sceneObject(), false);
        made.ClickAction = Kit::Bound(*this, &EventWnd::ClickEventEntry);
        // Info and the action are set while the copy is still inactive, since start() fills the
        // banner from Info once it becomes active.
        made.Info = events[i];
        made.sceneObject().setActive(true);
        // The banner can be destroyed during any of the waits below, so from here on the loop uses
        // a reference it can test and not the plain one.
        Ref<EventEntry> entry(&made);
        EventEntries.push_back(entry);
        while (entry && !entry->Started()) co_await NextFrame{};
        // A closed area's banner hides itself and cannot run its slide.
        if (!entry || !entry->sceneObject().activeInHierarchy()) continue;
        // Each slide is awaited before the next banner is made, so they come in one after another.
        // With six events, indexes 0 to 3 slide for about 0.2 seconds each, and 4 and 5 appear in
        // place. The slide runs on the banner, not on the window.
        RoutineHandle slide = entry->startRoutine(entry->StartShow(i < SlidingEntries));
        while (slide.isRunning()) co_await NextFrame{};
    }
}

void EventWnd::ClickEventEntry(const EventInfo& info) {
    if (Lock) return;
    Lock = true;
    NowPage = PageType::Stage;
    // The event handed in is the banner's own Info, and ChooseEvent destroys the banner, so it is
    // copied here before that routine starts.
    SelectEvent = info;
    startRoutine(ChooseEvent());
}

Routine EventWnd::ChooseEvent() {
    StopPage();
    SetActive(EventEntryPart, false);
    ClearEventEntry();
    Routine build = BuildPage(true);
    co_await std::move(build);
    // Unlike the opening, a change of page keeps Lock until the last row is in place, so the rows
    // take no taps while they are still arriving.
    Lock = false;
}

void EventWnd::ClearStage() {
    for (auto& row : Stages)
        if (row) row->Delete();
    Stages.clear();
}

Routine EventWnd::UpdateStageInternal() {
    ClearStage();
    SetActive(StagePart, true);
    if (!SelectEvent) co_return;
    const auto stages = StageStore().GetOpenStages(SelectEvent->AreaStageId, false);
    // No result at all leaves NoStageTip as it was; a list, empty or filled, decides whether the
    // tip shows.
    if (!stages) co_return;
    SetActive(NoStageTip, stages->empty());
    if (stages->empty() || !StagePrefab) co_return;
    ScrollToTop(StageScrollBar);
    // Finds the first row of either event type, the one row that gets the next mark. For a list of
    // another type, then EVENT, then EVENT_STORY, index 1 is marked and the others are told false.
    // Without a match, no row is marked.
    const auto next = std::find_if(stages->begin(), stages->end(), [](const StageManager::StageRow& row) {
        return row->Type == StageType::EVENT || row->Type == StageType::EVENT_STORY;
    });
    for (size_t i = 0; i < stages->size(); ++i) {
        ::Stage& made =
            ComponentExtension::Duplicate(*StagePrefab, StageParent ? StageParent.get() : &sceneObject(), false);
        made.ClickAction = Kit::Bound(*this, &EventWnd::ClickStage);
        made.DropItemAction = Kit::Bound(*this, &EventWnd::OpenDropItem);
        made.FastPassAction = Kit::Bound(*this, &EventWnd::ClickFastPass);
        made.Setting = (*stages)[i];
        made.sceneObject().setActive(true);
        Ref<::Stage> row(&made);
        Stages.push_back(row);
        while (row && !row->Started()) co_await NextFrame{};
        if (!row || !row->sceneObject().activeInHierarchy()) continue;
        RoutineHandle slide = row->startRoutine(row->StartShow(i < SlidingStages));
        while (slide.isRunning()) co_await NextFrame{};
        // The mark is set after the slide, and the row is tested again because it may have gone
        // during the wait.
        if (row) row->ShowNext(next != stages->end() && (*stages)[i] == *next);
    }
}

Routine EventWnd::UpdateStage() {
    // A call made while Lock is held is dropped, not queued, so the rows stay as they were.
    if (Lock) co_return;
    Lock = true;
    Routine build = BuildPage(true);
    co_await std::move(build);
    Lock = false;
}

void EventWnd::ClickStage(const StageSetting* xml) {
    if (!m_Started || Lock || !xml) return;
    if (ClickStageAction) ClickStageAction(xml);
}

void EventWnd::ClickFastPass(const StageSetting* xml) {
    if (!m_Started || Lock || !xml) return;
    if (ClickFastPassAction) ClickFastPassAction(xml);
}

void EventWnd::OpenDropItem(::Stage* stage) {
    if (!m_Started || Lock || !stage || !DropItemWnd) return;
    SetActive(Chicken, false);
    DropItemWnd->Open(stage);
}

void EventWnd::ClickBack() {
    if (!m_Started || Lock) return;
    // Lock is taken before the routine starts and released at the end of whichever one is chosen,
    // so a second tap or escape press in between does nothing.
    Lock = true;
    startRoutine(NowPage == PageType::Stage ? BackToEventPage() : ClickBackInternal());
}

Routine EventWnd::BackToEventPage() {
    StopPage();
    SelectEvent.reset();
    NowPage = PageType::Event;
    SetActive(StagePart, false);
    SetActive(NoStageTip, false);
    ClearStage();
    Routine build = BuildPage(false);
    co_await std::move(build);
    Lock = false;
}

Routine EventWnd::ClickBackInternal() {
    StopPage();
    PlayFrame(false);
    while (FramePlaying()) co_await NextFrame{};
    // The pages stay filled until the frame has moved out, so the player sees a complete window
    // leave. BackAction then runs with Lock still held and the copies already deleted.
    Initialize();
    ClearEventEntry();
    ClearStage();
    if (BackAction) BackAction();
    m_Escape.Remove();
    Lock = false;
}

// Moves the frame out without calling Initialize, so the chosen event, its rows, the mask and the
// escape entry stay for SallyWndBackShow to return to.
Routine EventWnd::OpenSallyWndHide() {
    Lock = true;
    PlayFrame(false);
    while (FramePlaying()) co_await NextFrame{};
    SetActive(BillBoardTweenP, false);
    SetActive(OtherTweenA, false);
    Lock = false;
}

Routine EventWnd::SallyWndBackShow() {
    Lock = true;
    // The objects must be active before the tweens play; on hidden ones FramePlaying is false at
    // once and Lock would be released before the frame is back.
    SetActive(BillBoardTweenP, true);
    SetActive(OtherTweenA, true);
    PlayFrame(true);
    while (FramePlaying()) co_await NextFrame{};
    Lock = false;
}

void EventWnd::Delete() {
    m_Escape.Remove();
    destroy(&sceneObject());
}

void BuildEventWnd(SceneObject& root) {
    using W = EventWnd;
    WindowBuilder<W> b(root);
    // The backdrop catches the taps meant for the map below while the window is up.
    b.fill("Mask");
    b.image("Mask", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    b.object("Mask", &W::Mask).setActive(false);
    auto& billboard = b.add<TweenPosition>("BillBoard", &W::BillBoardTweenP);
    billboard.from = Vector3(0.0f, 900.0f, 0.0f);
    billboard.duration = 0.3f;
    billboard.setEnabled(false);
    billboard.sceneObject().setActive(false);
    auto& word = b.add<TweenPosition>("BillBoard/EventWord", &W::EventWordTweenP);
    word.from = Vector3(-600.0f, 0.0f, 0.0f);
    word.duration = 0.3f;
    word.setEnabled(false);
    auto& title = b.add<TweenPosition>("BillBoard/EventTitle", &W::EventTitleTweenP);
    title.from = Vector3(600.0f, 0.0f, 0.0f);
    title.duration = 0.3f;
    title.setEnabled(false);
    b.image("BillBoard/BackBtn", nullptr, "common_back_btn");
    b.button("BillBoard/BackBtn", &W::ClickBack);
    b.image("BillBoard/Chicken", nullptr, "event_chicken").raycastTarget = false;
    b.object("BillBoard/Chicken", &W::Chicken);

    b.add<CanvasGroup>("Other");
    // The pages' frame, under whichever page is shown.
    b.image("Other/Frame", nullptr, "event_page_frame").raycastTarget = false;
    // The fade sits on Other, the parent of both pages, so the same tween serves whichever page is
    // open.
    auto& fade = b.add<TweenAlpha>("Other", &W::OtherTweenA);
    fade.from = 0.0f;
    fade.to = 1.0f;
    fade.duration = 0.3f;
    fade.setEnabled(false);
    fade.sceneObject().setActive(false);
    b.object("Other/EventEntryPart", &W::EventEntryPart).setActive(false);
    b.holder("Other/EventEntryPart/List");
    b.object("Other/EventEntryPart/List", &W::EventEntryParent);
    b.add<Slider>("Other/EventEntryPart/ScrollBar", &W::EventEntryScrollBar);
    b.object("Other/StagePart", &W::StagePart).setActive(false);
    b.holder("Other/StagePart/List");
    b.object("Other/StagePart/List", &W::StageParent);
    b.add<Slider>("Other/StagePart/ScrollBar", &W::StageScrollBar);
    Kit::Text(b, "Other/StagePart/NoStageTip", W::NoStageText);
    b.object("Other/StagePart/NoStageTip", &W::NoStageTip).setActive(false);

    // These three are the sources that StartUp and the page builds duplicate; the window shows the
    // copies, not the templates.
    b.bindTemplate("Templates/EventEntry", BuildEventEntry, &W::EventEntryPrefab);
    b.bindTemplate("Templates/Stage", BuildStage, &W::StagePrefab);
    b.bindTemplate("Templates/DropItemWnd", BuildDropItemWnd, &W::DropItemWndPrefab);
    root.setActive(false);
}

namespace {
// Uses the same key that Create loads by. Path is defined earlier in this source, which guarantees
// it is constructed before this object reads it.
const AssetRegistration g_Registration(EventWnd::Path, BuildEventWnd);
}
