/*
 * Runs the expedition window from load to teardown. Initialize subscribes to the protocol replies,
 * then picks one of three states from the team's record: collect a finished run, show the running
 * one, or build the card list. Cards call back into the window through bound actions, and requests
 * go out through two separate trackers whose replies come back as events that rebuild the view.
 * The list, the running view, the departure animation and the result share a few member
 * references, so whichever step removes one of them also clears its reference. Animated changes
 * run as routines that wait out a tween and then recheck what they touch.
 */
#include "stages/ExploreWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "heroes/HeroExtensions.h"
#include "stages/ExploreItem.h"
#include "stages/ExploreManager.h"
#include "stages/ExploreObj.h"
#include "stages/ExploreProtocolHandle.h"
#include "stages/ExploreResult.h"
#include "stages/ExploringWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/UIHost.h"
#include "ui/Widgets/HostCharacter.h"

using namespace Velmo::Engine;
using namespace GameCore::ExploreSystem::Protocols;
using GameCore::GameSettingContextExtensions;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenPosition;

// The same string loads the window, registers its builder and is handed to ReleaseAsset when the
// window goes home, so these uses have to stay in step.
const std::string ExploreWnd::Path = WindowPath::InBundles("GUI/Explore/ExploreWnd");

namespace {

constexpr float ContentWidth = 790.0f;
// Text ids for the host's lines; ClickHero passes both as the bounds of its random pick.
constexpr uint32_t FirstDialogText = 2971;
constexpr uint32_t LastDialogText = 2975;

// A reference that is not set is skipped, so callers can switch optional parts without checking
// them first.
void Shown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// The blur behind the result; the engine keeps no profiles, only the switch.
void SetPostProcessing(bool on) {
    if (PostProcessing* post = GData::PostProcessing.get()) post->setEnabled(on);
}

// Gives null when the hero book table is not loaded, so callers must test the result before using
// it.
const GameCore::HeroSystem::HeroBookSetting* Book(uint32_t id) {
    const auto& table = GData::Settings().HeroBook;
    return table ? table->Find(id) : nullptr;
}

}  // namespace

// The book given here is only a starting value, because Initialize overwrites HeroBook with the
// HostBookId row.
Routine ExploreWnd::Create(SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* heroBook) {
    Routine load = WindowLoader::Load<ExploreWnd>(
        Path, &parent, [heroBook](ExploreWnd& w) { w.HeroBook = heroBook; },
        [](ExploreWnd& w) {
            // The guide hook is optional and is tested before the call; it runs ahead of
            // Initialize, so no card exists yet at that point.
            if (WindowCreators::RunDispersionGuide)
                WindowCreators::RunDispersionGuide(GameCore::GuideSystem::DispersionGroup::Explore, nullptr);
            w.Initialize();
        });
    co_await std::move(load);
}

float ExploreWnd::ContentHeight(size_t cards) {
    // The test keeps the unsigned subtraction from wrapping below five cards. Three cards give
    // 565, and seven give 565 + 112 * 2 = 789.
    return 565.0f + CardStep * static_cast<float>(cards > 5 ? cards - 5 : 0);
}

// ---- list ----

void ExploreWnd::Initialize() {
    // The host is always the same character, whoever opened the window.
    HeroBook = Book(HostBookId);
    // Subscribing comes before anything is sent, since GetResult below may send a collect whose
    // reply arrives through these listeners.
    Listen();
    SetExploreInfo();
    UpdateHero();
    const ExplorePtr data = TeamExplore();
    // The finish moment itself counts as finished: with FinishTime 1000, server time 1000 collects
    // and 999 opens the running view.
    if (data && GData::ServerTime() >= data->FinishTime) {
        // No cards and no running view are built on this path. A successful reply leads to the
        // result, whose closing builds the list; a failed one makes FinishFailed open the running
        // view instead.
        GetResult(data);
    } else if (data) {
        // Dropping an older view makes OpenExploringWnd instantiate a new one, because it reuses
        // the view whenever the reference is set.
        if (m_ExploringWnd) destroy(&m_ExploringWnd->sceneObject());
        m_ExploringWnd = nullptr;
        Routine open = OpenExploringWnd(data);
        startRoutine(std::move(open));
    } else {
        SetExploreObj();
    }
}

void ExploreWnd::SetExploreInfo() {
    // Rebuilt from nothing on each call, so repeated calls add no duplicates. The pointers refer
    // to rows owned by the settings table and must not outlive it.
    ExploreInfos.clear();
    const auto& table = GData::Settings().Explore;
    if (!table) return;
    for (const auto& row : *table)
        if (row && row->IsOpen == GameCore::Solution::YES) ExploreInfos.push_back(row.get());
}

void ExploreWnd::SetExploreObj() {
    // The list and the running view take each other's place, so the view goes before the cards
    // return.
    if (m_ExploringWnd) destroy(&m_ExploringWnd->sceneObject());
    m_ExploringWnd = nullptr;
    // The references are dropped before the card objects are destroyed, so no later step can reach
    // an old card through them.
    ExploreObjs.clear();
    NowExploreObj = nullptr;
    if (!ExploreObjPart) return;
    for (size_t i = 0; i < ExploreObjPart->childCount(); ++i) destroy(&ExploreObjPart->child(i));
    // OpenExploringWnd fades the list to 0 and deactivates it; both must be undone here or the new
    // cards would stay invisible.
    if (ExploreObjPartTweenA) ExploreObjPartTweenA->setValue(1.0f);
    ExploreObjPart->setActive(true);
    // Setting the full size also discards any PanelHeight that an open card had added to the old
    // content.
    ExploreObjPart->transform().setSize({ContentWidth, ContentHeight(ExploreInfos.size())});
    if (!ExploreObjPrefab) return;
    for (size_t i = 0; i < ExploreInfos.size(); ++i) {
        ExploreObj& card = scene()->instantiate(*ExploreObjPrefab, ExploreObjPart.get());
        card.sceneObject().setName("ExploreObj" + std::to_string(i));
        // Cards stack downwards from a 7 unit offset: card 0 sits at y -7, card 1 at -119 and card
        // 2 at -231.
        card.transform().setLocalPosition({1.0f, -CardStep * static_cast<float>(i) - 7.0f, 0.0f});
        card.sceneObject().setActive(true);
        card.OpenExploreingAction = Kit::Bound(*this, &ExploreWnd::OpenExporingWnd);
        card.OpenExploreInfoAction = Kit::Bound(*this, &ExploreWnd::OpenExploreInfo);
        card.CloseExploreInfoAction = Kit::Bound(*this, &ExploreWnd::CloseInfo);
        // The action captures a reference that can be tested, not a bare pointer to the card.
        Ref<ExploreObj> cardRef(&card);
        card.StartExploreAction = Kit::Bound(*this, [cardRef](ExploreWnd& w, StartRequest send) {
            // One start at a time: this card's is refused while another's is out.
            if (w.m_Start.Pending()) {
                // This request is never sent, so no reply or timeout would clear the card's
                // ClickDelay; it has to be cleared here.
                if (cardRef) cardRef->ClickDelay = false;
                return;
            }
            // Recorded before StartExplore, which may call StartFailed at once, and that method
            // finds the card through this member.
            w.m_StartingObj = cardRef;
            w.StartExplore(std::move(send));
        });
        card.OpenItemInfoAction = Kit::Bound(*this, &ExploreWnd::OpenItemInfo);
        card.SetData(ExploreInfos[i], SelectHeroPart.get(), NowTeamTarget);
        ExploreObjs.emplace_back(&card);
    }
}

// A card that is not in the list yields the list size, which MoveCardsAfter turns into a loop with
// no steps.
size_t ExploreWnd::IndexOf(const ExploreObj& card) const {
    for (size_t i = 0; i < ExploreObjs.size(); ++i)
        if (ExploreObjs[i].get() == &card) return i;
    return ExploreObjs.size();
}

// The card at the index stays put. With four cards and index 1, only cards 2 and 3 move. MoveObj
// takes the opposite sense of the flag, hence the negation.
void ExploreWnd::MoveCardsAfter(size_t index, bool down) {
    for (size_t i = index + 1; i < ExploreObjs.size(); ++i)
        if (ExploreObjs[i]) ExploreObjs[i]->MoveObj(!down);
}

void ExploreWnd::OpenExploreInfo(ExploreObj& card) {
    // Another card is open, so the switch goes through CloseExploreInfo, which closes the old
    // panel, waits, and then opens this one. NowExploreObj must still name the old card when that
    // routine starts.
    if (NowExploreObj && NowExploreObj.get() != &card) {
        Routine close = CloseExploreInfo(Ref<ExploreObj>(&card));
        startRoutine(std::move(close));
        return;
    }
    NowExploreObj = &card;
    Routine open = StartOpenExploreInfo(Ref<ExploreObj>(&card));
    startRoutine(std::move(open));
}

// Takes the card as a reference by value because the routine outlives the click that started it,
// and a card lost in the meantime ends it at the first check.
Routine ExploreWnd::StartOpenExploreInfo(Ref<ExploreObj> card) {
    if (!card || !ExploreObjPart) co_return;
    card->OpenExploreInfo();
    const size_t index = IndexOf(*card);
    MoveCardsAfter(index, true);
    Transform& content = ExploreObjPart->transform();
    // Makes room for the panel. A three card list grows from 565 to 926, and each close must take
    // the same amount off again.
    content.setSize({content.size().x, content.size().y + PanelHeight});
    // Moves the content up so that the opened card comes near the top: index 0 gives 0, and index
    // 3 gives 113 * 3 = 339.
    const Vector3 target{0.0f, 113.0f * static_cast<float>(index), 0.0f};
    // Already in place (the first card): nothing to slide.
    if (ExploreObjTweenP && content.localPosition() != target) {
        ExploreObjTweenP->from = content.localPosition();
        ExploreObjTweenP->to = target;
        ExploreObjTweenP->duration = 0.1f;
        ExploreObjTweenP->ResetToPlay(true);
    }
    // Matches the slide's duration and is waited out even when nothing slides.
    co_await WaitForSeconds{0.1f};
    // The tween is stopped before the exact position is written, so it cannot move the content off
    // the target afterwards. The part is tested again because it may have gone during the wait.
    if (ExploreObjTweenP) ExploreObjTweenP->setEnabled(false);
    if (ExploreObjPart) ExploreObjPart->transform().setLocalPosition(target);
}

// Closes the card that is open now and then opens the one passed in; the parameter is the next
// card, not the one being closed.
Routine ExploreWnd::CloseExploreInfo(Ref<ExploreObj> card) {
    if (ExploreObj* open = NowExploreObj.get()) {
        open->CloseExploreInfo();
        MoveCardsAfter(IndexOf(*open), false);
    }
    // The content shrinks only after this wait, which leaves the closing cards time to move before
    // their space goes.
    co_await WaitForSeconds{0.2f};
    if (ExploreObjPart) {
        Transform& content = ExploreObjPart->transform();
        content.setSize({content.size().x, content.size().y - PanelHeight});
    }
    // The new card becomes current only here, so until then NowExploreObj still names the old one.
    NowExploreObj = card;
    Routine open = StartOpenExploreInfo(card);
    co_await std::move(open);
}

void ExploreWnd::CloseInfo(ExploreObj& card) {
    // A close from a card that is not the open one is ignored; otherwise the content would lose a
    // PanelHeight it never gained.
    if (NowExploreObj.get() != &card) return;
    card.CloseExploreInfo();
    MoveCardsAfter(IndexOf(card), false);
    if (ExploreObjPart) {
        Transform& content = ExploreObjPart->transform();
        // Takes off what StartOpenExploreInfo added, for example from 926 back to 565. Unlike the
        // switch between cards, this happens without a wait.
        content.setSize({content.size().x, content.size().y - PanelHeight});
    }
    NowExploreObj = nullptr;
}

// Returns the first record of the selected team, or null when the manager is not installed or the
// team is not away.
ExploreWnd::ExplorePtr ExploreWnd::TeamExplore() const {
    if (!GData::IsInstalled(StoreSlot::ExploreManager)) return nullptr;
    // Records number teams from one while NowTeamTarget counts from zero, so target 0 looks for
    // team 1.
    for (const auto& data : GData::Get<ExploreManager>().Datas())
        if (data && data->Team == NowTeamTarget + 1) return data;
    return nullptr;
}

// ---- starting ----

void ExploreWnd::StartExplore(StartRequest send) {
    // A start is refused while a departure still plays, or when no hero was chosen. StartFailed
    // then frees the card, since no reply will come to do it.
    if (m_ExploreAni || !send || send->HeroUIDs.empty()) {
        StartFailed();
        return;
    }
    m_Start.Send<M2C_StartExplore>(std::move(send),
                                   {.Blur = false, .OnTimeout = Kit::Bound(*this, &ExploreWnd::StartFailed)});
}

// Frees the card that asked for the start. It serves refusal, timeout and error, and the success
// path uses it for the same clean-up.
void ExploreWnd::StartFailed() {
    if (ExploreObj* card = m_StartingObj.get()) card->ClickDelay = false;
    m_StartingObj = nullptr;
}

void ExploreWnd::StartExploreCallBack(const M2C_StartExplore& reply) {
    // Despite the name this is the success path: the call only releases the waiting card and
    // forgets it.
    StartFailed();
    // Comes before the part is shown below, because RemoveResult hides that same part when a
    // result is open.
    RemoveResult();
    std::vector<uint32_t> ids;
    for (const auto& hero : reply.UpdateHeros) ids.push_back(HeroExtensions::SubGroupId(hero.get()));
    if (m_ExploreAni) destroy(&m_ExploreAni->sceneObject());
    m_ExploreAni = nullptr;
    Shown(ExploreAniPart, true);
    // Without an animation to play, its callback is called directly so that the running view still
    // opens.
    if (!ExploreAniPrefab || !ExploreAniPart) {
        StartExploreAniCallback();
        return;
    }
    ExploreAni& ani = scene()->instantiate(*ExploreAniPrefab, ExploreAniPart.get());
    ani.m_CallBackAction = Kit::Bound(*this, &ExploreWnd::StartExploreAniCallback);
    m_ExploreAni = &ani;
    ani.SetData(ids, true);
}

void ExploreWnd::StartExploreAniCallback() {
    // While this reference is set, StartExplore and OpenExporingWnd turn requests away, so it must
    // be cleared when the animation ends.
    m_ExploreAni = nullptr;
    Routine open = OpenExploringWnd(TeamExplore());
    startRoutine(std::move(open));
}

// Swaps the list for the running view. It fades the cards if there are any, hides the list,
// creates or refreshes the view, and hides the animation part last so that it covers the swap.
Routine ExploreWnd::OpenExploringWnd(ExplorePtr data, bool collected) {
    // Without its record there is nothing to show in the list's place.
    if (!data) {
        SetExploreObj();
        co_return;
    }
    // With no cards or an already transparent list there is nothing to fade, and the view opens
    // without the 0.2 second wait.
    if (!ExploreObjs.empty() && ExploreObjPartTweenA && ExploreObjPartTweenA->value() > 0.0f) {
        ExploreObjPartTweenA->from = 1.0f;
        ExploreObjPartTweenA->to = 0.0f;
        ExploreObjPartTweenA->duration = 0.2f;
        ExploreObjPartTweenA->ResetToPlay(true);
        co_await WaitForSeconds{0.2f};
    }
    Shown(ExploreObjPart, false);
    // Tested after the wait, so a view that already exists by now is given the new data instead of
    // being doubled.
    if (!m_ExploringWnd && ExploringWndPrefab && ExploreingPart) {
        ExploringWnd& view = scene()->instantiate(*ExploringWndPrefab, ExploreingPart.get());
        view.sceneObject().setActive(true);
        m_ExploringWnd = &view;
    }
    if (m_ExploringWnd) {
        m_ExploringWnd->SetData(data);
        // Only a run that is over is marked this way; a refused collect of an unfinished run keeps
        // the ordinary view.
        if (collected && GData::ServerTime() >= data->FinishTime) m_ExploringWnd->ShowCollected();
    }
    Shown(ExploreAniPart, false);
}

void ExploreWnd::OpenExporingWnd(ExploreObj& card) {
    if (m_ExploreAni) return;
    NowExploreObj = &card;
    Routine open = OpenExploringWnd(TeamExplore());
    startRoutine(std::move(open));
}

// ---- collecting ----

void ExploreWnd::GetResult(const ExplorePtr& data) {
    // Repeats the time check of Initialize because this method is public and may be called before
    // the run has ended.
    if (!data || GData::ServerTime() < data->FinishTime) return;
    auto request = std::make_shared<C2M_FinishExplore>();
    request->ExploreUID = data->UniqueId;
    m_Finish.Send<M2C_FinishExplore>(std::move(request),
                                     {.Blur = false, .OnTimeout = Kit::Bound(*this, &ExploreWnd::FinishFailed)});
}

void ExploreWnd::FinishFailed() {
    // A running view answers again by itself; without one it comes back in place of the missing
    // cards.
    if (m_ExploringWnd) return;
    Routine open = OpenExploringWnd(TeamExplore(), true);
    startRoutine(std::move(open));
}

void ExploreWnd::FinishExploreCallBack(const M2C_FinishExplore& reply) {
    RemoveResult();
    // Any other result leaves the running view as it is; only an earlier result window has been
    // removed by now.
    if (reply.Result != M2C_FinishExplore::ResultType::Success) return;
    if (m_ExploringWnd) destroy(&m_ExploringWnd->sceneObject());
    m_ExploringWnd = nullptr;
    SetPostProcessing(true);
    Shown(ExploreAniPart, true);
    // The result goes under the world parent when there is one, otherwise under this window. In
    // the first case it is not a child of the window, which is why onDestroy removes it
    // explicitly.
    SceneObject* world = GData::WorldParent ? GData::WorldParent.get() : &sceneObject();
    if (!ExploreResultPrefab) return;
    ExploreResult& result = scene()->instantiate(*ExploreResultPrefab, world);
    result.CloseAction = Kit::Bound(*this, &ExploreWnd::CloseResult);
    result.sceneObject().setActive(true);
    m_ExploreResult = &result;
    result.SetData(reply);
}

void ExploreWnd::RemoveResult() {
    // With no result open nothing is touched, so callers can run this without checking and a
    // playing departure keeps its part visible.
    if (!m_ExploreResult) return;
    SetPostProcessing(false);
    Shown(ExploreAniPart, false);
    destroy(&m_ExploreResult->sceneObject());
    m_ExploreResult = nullptr;
}

void ExploreWnd::CloseResult() {
    RemoveResult();
    Shown(ExploreAniPart, false);
    // The destinations are read again before the cards are built from them, so a change in the
    // open rows shows up in the new list.
    SetExploreInfo();
    SetExploreObj();
}

void ExploreWnd::CancelExploreCallBack(const M2C_CancelExplore& reply) {
    // A refused cancel changes nothing, and the running view stays.
    if (reply.Result == M2C_CancelExplore::ResultType::Success) {
        if (m_ExploringWnd) destroy(&m_ExploringWnd->sceneObject());
        m_ExploringWnd = nullptr;
        SetExploreInfo();
        SetExploreObj();
    }
}

// ---- host and other controls ----

void ExploreWnd::UpdateHero() {
    // Falls back to a second row when HostBookId is not in the table; if that is missing too, the
    // bubble is hidden and no picture is loaded.
    const GameCore::HeroSystem::HeroBookSetting* book = HeroBook ? HeroBook : Book(FallbackBookId);
    if (Host) Host->ShowBubble(false);
    if (!book) return;
    Routine load = LoadHeroPic(book);
    startRoutine(std::move(load));
}

Routine ExploreWnd::LoadHeroPic(const GameCore::HeroSystem::HeroBookSetting* book) {
    if (!Host) co_return;
    HeroExtensions::SetHeroPicPosition(*book, Host->Body.get(), Host->Face.get());
    Routine load = Host->LoadPictures(HeroExtensions::GetBodyPath(*book), HeroExtensions::GetFacePath(*book, "01"),
                                      [this](const std::string& path, const std::shared_ptr<Sprite>& sprite) {
                                          // The path is kept so that ClickHomeBtn can release the
                                          // asset, and the sprite is kept so that it stays alive
                                          // while the window uses it.
                                          LoadPaths[path] = path;
                                          LoadHeroPics[path] = sprite;
                                      });
    co_await std::move(load);
}

void ExploreWnd::ClickHero() {
    // Clicks are ignored while a line is showing, so the host finishes one before the next is
    // picked.
    if (DialogOpen) return;
    if (HeroAnimator) HeroAnimator->play("touch 0");
    const GameCore::HeroSystem::HeroBookSetting* book = HeroBook ? HeroBook : Book(FallbackBookId);
    const auto id = static_cast<uint32_t>(Velmo::Utilities::Probability::GetRandomInt(
        static_cast<int32_t>(FirstDialogText), static_cast<int32_t>(LastDialogText)));
    const std::string text = UIHost::GetString(id);
    if (Host) Host->Say(book ? Velmo::StrOrEmpty(book->HeroName) : std::string(), text);
    // An empty text starts no timer, so DialogOpen stays false and the next click may try again.
    if (text.empty()) return;
    if (m_DialogRoutine.isRunning()) stopRoutine(m_DialogRoutine);
    Routine dialog = OpenDialog();
    m_DialogRoutine = startRoutine(std::move(dialog));
}

Routine ExploreWnd::OpenDialog() {
    DialogOpen = true;
    // DialogOpen stays set for the whole wait and is cleared last, after the bubble is hidden.
    co_await WaitForSeconds{DialogSeconds};
    if (HeroDialogText) HeroDialogText->setText("");
    if (Host) Host->ShowBubble(false);
    DialogOpen = false;
}

void ExploreWnd::OpenItemInfo(const GameCore::ItemSystem::ItemSetting* row) { OpenExploreItemInfo(row); }

void ExploreWnd::OpenExploreComment() {
    if (m_ExploringWnd) m_ExploringWnd->OpenHero(false);
    if (!ExploreCommentPrefab) return;
    ExploreComment& comment = scene()->instantiate(*ExploreCommentPrefab, &sceneObject());
    comment.CloseAction = Kit::Bound(*this, [](ExploreWnd& w) {
        // The view is looked up again at closing time, because it may have been replaced or
        // removed while the comments were open.
        if (w.m_ExploringWnd) w.m_ExploringWnd->OpenHero(true);
    });
    comment.sceneObject().setActive(true);
    comment.SetData();
}

void ExploreWnd::ClickHelpBtn() {
    HelpWndInfo info;
    info.DispersionGroup = GameCore::GuideSystem::DispersionGroup::Explore;
    info.CanChangePage = false;
    info.OpenLeftArrow = false;
    MainScreen::OpenHelpWnd(info);
}

void ExploreWnd::ClickHomeBtn() {
    // The key stays dead until the mask covers the screen and the window goes.
    m_HomeLock.Hold();
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](ExploreWnd& wnd) {
                                              // Runs once the mask is up. Listeners are cleared
                                              // before the window is destroyed, so no reply can
                                              // reach it on the way out.
                                              wnd.m_HomeLock.Release();
                                              wnd.m_Events.Clear();
                                              UIHost::ReleaseAsset(Path);
                                              for (const auto& [path, loaded] : wnd.LoadPaths)
                                                  UIHost::ReleaseAsset(loaded);
                                              wnd.LoadPaths.clear();
                                              // The sprite references must go before
                                              // FreeUnusedAssets below, or the pictures would
                                              // still count as used.
                                              wnd.LoadHeroPics.clear();
                                              destroy(&wnd.sceneObject());
                                              UIHost::FreeUnusedAssets();
                                              MainScreen::OpenMainWnd();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// ---- listeners and the back key ----

void ExploreWnd::Listen() {
    // Initialize can run more than once; a second set of listeners would handle each reply twice.
    if (m_Events.Count() != 0) return;
    m_Events.Listen(ExploreProtocolHandle::CancelExploreAction, *this, &ExploreWnd::CancelExploreCallBack);
    m_Events.Listen(ExploreProtocolHandle::FinishExploreAction, *this, &ExploreWnd::FinishExploreCallBack);
    m_Events.Listen(ExploreProtocolHandle::StartExploreAction, *this, &ExploreWnd::StartExploreCallBack);
    // The error reply's content is not read, as a refusal needs the same clean-up as a timeout.
    m_Events.Listen(ExploreProtocolHandle::StartExploreErrorAction, [this](const M2C_StartExplore&) { StartFailed(); });
    m_Events.Listen(ExploreProtocolHandle::FinishExploreErrorAction,
                    [this](const M2C_FinishExplore&) { FinishFailed(); });
}

void ExploreWnd::onEnable() {
    if (m_Escape.Pushed()) return;
    // An open result takes the back key first, so one press returns to the list and the next one
    // leaves the window.
    m_Escape.Push(Kit::Bound(*this, [](ExploreWnd& w) {
        if (w.m_ExploreResult)
            w.CloseResult();
        else
            w.ClickHomeBtn();
    }));
}

// The entry leaves with the window's visibility, and onEnable pushes it again when the window
// returns.
void ExploreWnd::onDisable() { m_Escape.Remove(); }

void ExploreWnd::onDestroy() {
    if (m_ExploreResult) destroy(&m_ExploreResult->sceneObject());
}

// ---- layout ----

void BuildExploreWnd(SceneObject& root) {
    WindowBuilder<ExploreWnd> b(root);
    b.bind(&ExploreWnd::Host,
           BuildHostCharacter(b.object("Panel/Host"), {.Body = "HeroPic",
                                                       .Face = "FacePic",
                                                       .Bubble = "HeroDialogPart",
                                                       .BubbleBg = "HeroDialogPart/HeroDialogBg",
                                                       .Talk = "HeroDialogPart/Dialog",
                                                       .NameFrame = "HeroDialogPart/DialogHeroFrame",
                                                       .Name = "HeroDialogPart/DialogHeroFrame/DialogHeroName",
                                                       .PicturedFrames = true}));
    b.button("Panel/Host/HeroPic", &ExploreWnd::ClickHero);
    b.add<Animator>("Panel/Host", &ExploreWnd::HeroAnimator).addState({"touch 0", 1.0f, false, {}});
    b.label("Panel/Host/HeroDialogPart/HeroDialogText", &ExploreWnd::HeroDialogText);
    b.image("Panel/HomeBtn", nullptr, "common_home_btn");
    b.button("Panel/HomeBtn", &ExploreWnd::ClickHomeBtn);
    b.image("Panel/HelpBtn", nullptr, "common_help_btn");
    b.button("Panel/HelpBtn", &ExploreWnd::ClickHelpBtn);
    b.image("Panel/CommentBtn", nullptr, "explore_comment_btn");
    b.button("Panel/CommentBtn", &ExploreWnd::OpenExploreComment);
    SceneObject& list = b.object("Panel/ExploreList/ExploreObjPart", &ExploreWnd::ExploreObjPart);
    list.addComponent<CanvasGroup>();
    // Both tweens start disabled, since the routines set their range and duration before playing
    // them.
    b.add<TweenAlpha>("Panel/ExploreList/ExploreObjPart", &ExploreWnd::ExploreObjPartTweenA).setEnabled(false);
    b.add<TweenPosition>("Panel/ExploreList/ExploreObjPart", &ExploreWnd::ExploreObjTweenP).setEnabled(false);
    b.object("Panel/ExploreingPart", &ExploreWnd::ExploreingPart);
    b.object("Panel/ExploreAniPart", &ExploreWnd::ExploreAniPart).setActive(false);
    b.object("Panel/SelectHeroPart", &ExploreWnd::SelectHeroPart);

    // The templates sit under an inactive parent so that they never show themselves; the window
    // only instantiates copies of them.
    b.object("Templates").setActive(false);
    b.bindTemplate("Templates/ExploreObj", BuildExploreObj, &ExploreWnd::ExploreObjPrefab);
    b.bindTemplate("Templates/ExploringWnd", BuildExploringWnd, &ExploreWnd::ExploringWndPrefab);
    b.bindTemplate("Templates/ExploreAni", BuildExploreAni, &ExploreWnd::ExploreAniPrefab);
    b.bindTemplate("Templates/ExploreResult", BuildExploreResult, &ExploreWnd::ExploreResultPrefab);
    b.bindTemplate("Templates/ExploreComment", BuildExploreComment, &ExploreWnd::ExploreCommentPrefab);
    root.setActive(false);
}

namespace {
// Registers the builder during static initialization. Path is defined earlier in the same source,
// so it is already constructed when this object reads it.
const AssetRegistration g_Registration(ExploreWnd::Path, BuildExploreWnd);
}  // namespace
