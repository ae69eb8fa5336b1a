// The home window's feature buttons: one row each of what a press hides, which animation it copies
// over the button and how long it waits, and the screen it opens once the mask covers the screen;
// the sortie cloud, the guild's raid load, the gift-box hero display and the hero switch.
#include <utility>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/CloudAni.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "app/Stores/IGuildManager.h"
#include "equipment/BadgeWnd.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/StageSystem/StageEnums.h"
#include "heroes/HeroWnd.h"
#include "home/JiugonggeWnd.h"
#include "home/MainHeroWnd.h"
#include "home/MainWnd.h"
#include "home/PresidentWnd.h"
#include "stages/OpenMapInfo.h"
#include "team/EditTeamWnd.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::Guilds::Protocols::C2M_LoadCrusadeData;
using GameCore::Guilds::Protocols::M2C_LoadCrusadeData;

namespace {

// Null without a hero picture or before a hero was chosen, so whoever receives the book has to
// accept null.
const GameCore::HeroSystem::HeroBookSetting* Book(const MainWnd& wnd) {
    return wnd.HeroPicWnd ? wnd.HeroPicWnd->HeroBook() : nullptr;
}

// Unset references are skipped, so a layout that lacks a button or prompt needs no checks at the
// call sites. The overload below does the same for images, switching the object that carries the
// image.
void Show(const MainWnd::ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}

void Show(const MainWnd::ImageRef& image, bool shown) {
    if (image) image->sceneObject().setActive(shown);
}

// The friend window's tabs the home menu opens on.
constexpr int32_t FriendListTab = 0;

}  // namespace

// Describes one feature button for Press and PressAnimation. Parts of the window are named by
// member pointers rather than by objects, so one row serves any MainWnd instance. Rows are filled
// by position, so a field added or moved here changes the meaning of every row below.
struct MainWnd::PressRow {
    // Null means the feature has no lock; LockedText is then unused.
    bool (MainWnd::*Unlocked)() const = nullptr;
    uint32_t LockedText = 0;
    // Must be set, since PressAnimation follows it unchecked; the image reference it leads to may
    // be empty. Prompt, in contrast, may be null for a button without one.
    ImageRef MainWnd::*Button = nullptr;
    ObjectRef MainWnd::*Prompt = nullptr;
    ObjectRef MainWnd::*Template = nullptr;
    // Local position of the animation copy under the button's parent; PressAnimation uses x and y
    // and sets z to 0.
    Vector3 At{};
    // 0 keeps the template's scale.
    float Scale = 0.0f;
    // Name of the animator state that the copy plays.
    const char* State = "";
    // Seconds between the start of the press animation and the mask, or the cloud for a row
    // without a target.
    float Wait = 0.5f;
    // Runs once the loading mask covers the screen, with the copy of the press animation.
    void (*Target)(MainWnd&, SceneObject* copy) = nullptr;
};

// Shared start of the row-driven buttons. ButtonIsAni lets one press through at a time, and the
// back key is held until the new screen takes over.
void MainWnd::Press(const PressRow& row) {
    if (ButtonIsAni) return;
    ButtonIsAni = true;
    m_EscapeLock.Hold();
    // A locked feature has hidden nothing so far, so undoing the press takes only the flag and the
    // back-key hold.
    if (row.Unlocked && !(this->*row.Unlocked)()) {
        AlertWnd::Create(row.LockedText, 0u);
        ButtonIsAni = false;
        m_EscapeLock.Release();
        return;
    }
    // From here on the row's target has to clear ButtonIsAni if the window lives on; targets that
    // delete the window need not.
    startRoutine(PressAnimation(row));
}

// The row is kept by reference across the wait, so it must outlive the routine; the callers' rows
// are static for that reason.
Routine MainWnd::PressAnimation(const PressRow& row) {
    Ref<SceneObject> copy;
    const ImageRef& button = this->*row.Button;
    Show(button, false);
    if (row.Prompt) Show(this->*row.Prompt, false);
    // Without a template or a button no copy is made and the target later gets null. The wait
    // still runs, so the timing stays the same.
    if (const ObjectRef& source = this->*row.Template; source && button) {
        // Placed under the button's parent, not under the button, because the button was just
        // deactivated and would hide its children too.
        copy = &SceneObjectExtension::Duplicate(*source, button->sceneObject().parent(),
                                                Vector3{row.At.x, row.At.y, 0.0f}, false);
        // For example, the sortie's row gives 1.2 and enlarges its copy by a fifth in x and y if
        // the template is at scale 1; the other rows give 0 and skip this.
        if (row.Scale != 0.0f) copy->transform().setLocalScale({row.Scale, row.Scale, 0.0f});
        copy->setActive(true);
        if (auto* animator = copy->getComponent<Animator>()) animator->play(row.State);
    }
    co_await WaitForSeconds{row.Wait};
    // ButtonIsAni stays set on this path, so further presses are ignored while the cloud moves in,
    // until CloudIntoEnd deletes the window.
    if (!row.Target) {
        // The sortie: the cloud covers the screen instead of the mask.
        SallyCloud(GData::MainCanvas.get());
        co_return;
    }
    // The target and the reference to the copy are captured by value, since this routine ends
    // right after the call while the callback runs later.
    IntoMask(Kit::Bound(*this,
                        [target = row.Target, copy](MainWnd& w) {
                            // The opened screen holds the back key itself while it sets up.
                            w.m_EscapeLock.Release();
                            target(w, copy.get());
                        }),
             true, true);
}

namespace {

// For targets that keep the home window and so must remove the press animation themselves. The
// copy is null when the row's template or button was not set.
void DestroyCopy(SceneObject* copy) {
    if (copy) destroy(copy);
}

}  // namespace

// The pattern of most buttons below: hide the button and its prompt, play a copy at (-17, 50),
// wait 0.5 seconds, cover the screen, then delete home and open the next window.
void MainWnd::ClickEditTeam() {
    // Static so that the reference handed on by Press stays valid while the animation runs. The
    // lambda captures nothing, which lets it convert to the plain function pointer Target; it gets
    // the window as an argument instead.
    static const PressRow row{nullptr,
                              0,
                              &MainWnd::EditTemmBtn,
                              &MainWnd::EditTeamPrompt,
                              &MainWnd::ClickEditTemmBtnAni,
                              {-17, 50, 0},
                              0.0f,
                              "main_icon_editteam",
                              0.5f,
                              [](MainWnd& w, SceneObject*) {
                                  w.Delete();
                                  MainScreen::OpenEditTeamWnd(EditTeamWnd::EditType::EditTeam);
                              }};
    Press(row);
}

// The one row without a target, which sends PressAnimation to SallyCloud, and the one with a scale
// of its own.
void MainWnd::ClickSally() {
    static const PressRow row{nullptr,    0,    &MainWnd::SallyBtn, nullptr, &MainWnd::ClickSallyAni,
                              {2, 15, 0}, 1.2f, "main_icon_battle", 0.8f,    nullptr};
    Press(row);
}

// The target opens the draw window before it deletes home, the reverse of the order in
// ClickEditTeam. The opener is a hook that may be unset, hence the test before the call.
void MainWnd::ClickDrawCard() {
    static const PressRow row{nullptr,
                              0,
                              &MainWnd::DrawCardBtn,
                              nullptr,
                              &MainWnd::ClickDrawCardBtnAni,
                              {-20, 55, 0},
                              0.0f,
                              "main_icon_DrawCard",
                              0.5f,
                              [](MainWnd& w, SceneObject*) {
                                  // The tutorial's pool; 0 opens the window at its first pool.
                                  if (Screen.OpenDrawCardWnd) Screen.OpenDrawCardWnd(GuideWnd::Instance ? -1 : 0);
                                  w.Delete();
                              }};
    Press(row);
}

// Home is hidden, not deleted, since the warehouse calls back ShowWnd and UpdateCoin.
void MainWnd::ClickWareHouse() {
    static const PressRow row{nullptr,
                              0,
                              &MainWnd::WarehouseBtn,
                              nullptr,
                              &MainWnd::ClickWarehouseAni,
                              {4, 8, 0},
                              0.0f,
                              "main_icon_Warehouse",
                              0.8f,
                              [](MainWnd& w, SceneObject* copy) {
                                  // Everything the press changed is put back before hiding, or
                                  // home would return with a stray animation, no warehouse button
                                  // and every press ignored.
                                  DestroyCopy(copy);
                                  Show(w.WarehouseBtn, true);
                                  w.ButtonIsAni = false;
                                  w.HideWnd();
                                  MainScreen::OpenWarehouse(&w.sceneObject(), Kit::Bound(w, &MainWnd::ShowWnd),
                                                            Kit::Bound(w, &MainWnd::UpdateCoin), Book(w));
                              }};
    Press(row);
}

// Waits 1.1 seconds, the longest of the rows, before the mask starts.
void MainWnd::ClickShop() {
    static const PressRow row{nullptr,
                              0,
                              &MainWnd::ShopBtn,
                              &MainWnd::ShopNew,
                              &MainWnd::ClickShopBtnAni,
                              {-20, 55, 0},
                              0.0f,
                              "main_icon_shop",
                              1.1f,
                              [](MainWnd& w, SceneObject*) {
                                  w.Delete();
                                  // 0 opens the shop list.
                                  MainScreen::OpenShop(0, nullptr);
                              }};
    Press(row);
}

// Keeps the home window, so like ClickWareHouse it removes the copy, shows the button and clears
// the busy flag. The prompt hidden by the press is not shown again here; OpenFriendWnd ends with
// UpdateFriendPrompt.
void MainWnd::ClickFriend() {
    static const PressRow row{nullptr,
                              0,
                              &MainWnd::FriendBtn,
                              &MainWnd::NewFriendObj,
                              &MainWnd::ClickFriendBtnAni,
                              {-22, 56, 0},
                              0.0f,
                              "main_icon_friend",
                              0.5f,
                              [](MainWnd& w, SceneObject* copy) {
                                  DestroyCopy(copy);
                                  w.OpenFriendWnd(FriendListTab);
                                  Show(w.FriendBtn, true);
                                  w.ButtonIsAni = false;
                              }};
    Press(row);
}

// The tab number is cast to FriendWndTab without a range check, so callers must pass a valid tab.
// When called from a press, the mask already covers the screen, which is why the branch without a
// friend window has to lift it.
void MainWnd::OpenFriendWnd(int32_t startTab) {
    // Tested before HideWnd, because once hidden, home relies on the friend window's CloseAction
    // to come back.
    if (WindowCreators::FriendWnd) {
        HideWnd();
        FriendWndInfo info;
        info.CloseAction = Kit::Bound(*this, &MainWnd::ShowWnd);
        info.UpdateFriendAmount = Kit::Bound(*this, &MainWnd::UpdateFriendPrompt);
        info.HeroBook = Book(*this);
        info.StartTabType = static_cast<FriendWndTab>(startTab);
        MainScreen::OpenFriend(sceneObject(), info);
    } else {
        // No friend window in this program: home stays as it was.
        OutMask(nullptr);
    }
    // Runs on both branches, so the prompt is brought up to date even when no window opened.
    UpdateFriendPrompt();
}

// While BadgeIsOpen() is false, Press shows BadgeLockedText and stops before the animation.
void MainWnd::ClickBadge() {
    static const PressRow row{&MainWnd::BadgeIsOpen,
                              BadgeLockedText,
                              &MainWnd::BadgeBtn,
                              &MainWnd::BadgePrompt,
                              &MainWnd::ClickBadgeBtnAni,
                              {-15, 53, 0},
                              0.0f,
                              "main_icon_badge",
                              0.5f,
                              [](MainWnd& w, SceneObject*) {
                                  // Read before Delete, because the book comes from the window's
                                  // own hero picture.
                                  const auto* book = Book(w);
                                  w.Delete();
                                  MainScreen::OpenBadgeWnd(BadgeWndInfo{}, book);
                              }};
    Press(row);
}

// Locked like ClickBadge, but with no prompt to hide, so PressAnimation skips that step.
void MainWnd::ClickPresidentRoom() {
    static const PressRow row{&MainWnd::PresidentRoomIsOpen,
                              PresidentLockedText,
                              &MainWnd::PresidentRoomBtn,
                              nullptr,
                              &MainWnd::ClickPresidentRoomAni,
                              {-7, 16, 0},
                              0.0f,
                              "main_icon_PresidentRoom",
                              0.5f,
                              [](MainWnd& w, SceneObject*) {
                                  w.Delete();
                                  // Opens on the adventurer room, with no way back but home.
                                  MainScreen::OpenPresidentRoomWnd(PresidentWndInfo{});
                              }};
    Press(row);
}

// Has no lock, and the target deletes home, so neither the hidden button nor the copy is restored.
void MainWnd::ClickHeroBtn() {
    static const PressRow row{nullptr,
                              0,
                              &MainWnd::HeroBtn,
                              &MainWnd::HeroPrompt,
                              &MainWnd::ClickHeroBtnAni,
                              {-13, 53, 0},
                              0.0f,
                              "main_icon_hero",
                              0.5f,
                              [](MainWnd& w, SceneObject*) {
                                  w.Delete();
                                  MainScreen::OpenHeroWnd(HeroWndInfo{});
                              }};
    Press(row);
}

// Works like ClickHeroBtn: no lock, the prompt goes with the button, and home is deleted before
// the quest window opens.
void MainWnd::ClickQuestBtn() {
    static const PressRow row{nullptr,
                              0,
                              &MainWnd::QuestBtn,
                              &MainWnd::QuestPrompt,
                              &MainWnd::ClickQuestBtnAni,
                              {-23, 53, 0},
                              0.0f,
                              "main_icon_quest",
                              0.5f,
                              [](MainWnd& w, SceneObject*) {
                                  w.Delete();
                                  MainScreen::OpenQuestWnd();
                              }};
    Press(row);
}

// Locked by ExploreIsOpen(). The target takes the hero book first, since OpenExplore needs it
// after home is gone.
void MainWnd::ClickExplore() {
    static const PressRow row{&MainWnd::ExploreIsOpen,
                              ExploreLockedText,
                              &MainWnd::ExploreBtn,
                              &MainWnd::ExplorePrompt,
                              &MainWnd::ClicExploreAni,
                              {-1.5f, 11, 0},
                              0.0f,
                              "main_icon_explore",
                              0.5f,
                              [](MainWnd& w, SceneObject*) {
                                  const auto* book = Book(w);
                                  w.Delete();
                                  MainScreen::OpenExplore(book);
                              }};
    Press(row);
}

// --- the sortie cloud ---------------------------------------------------------------------------

void MainWnd::SallyCloud(SceneObject* parent) {
    // The store is tested first so that the map degree is not read without one; in that case the
    // day cloud is used.
    const bool hard =
        PlatformServices::Current().Preferences &&
        PlayerPrefsManager::MapDegree() == static_cast<int32_t>(GameCore::StageSystem::AreaStageDegree::HARD);
    // Night cloud for the hard degree, day cloud for every other value.
    const Ref<CloudAni>& source = hard ? NightCloudPrefab : DayCloudPrefab;
    if (!source || !parent) {
        // No curtain to wait for: straight on.
        CloudIntoEnd();
        return;
    }
    // Made under the given parent, which is the main canvas when PressAnimation calls, and not
    // under this window, because home is deleted in CloudIntoEnd while the cloud is still covering
    // the screen.
    CloudAni& cloud = ComponentExtension::Duplicate(*source, parent, false);
    cloud.sceneObject().setActive(true);
    // Set before the animation starts, so the callback is in place however soon the cloud has
    // moved in.
    cloud.IntoEndAction = Kit::Bound(*this, &MainWnd::CloudIntoEnd);
    if (cloud.Animator) cloud.Animator->play(CloudAni::IntoState);
    // Handed to MainScreen, since this window will be gone by the time the cloud has to leave
    // again.
    MainScreen::SetCloud(&cloud);
}

// Reached from the cloud's IntoEndAction, or directly from SallyCloud when there is no cloud to
// play. The map opens with default information, unlike the stage banner, which names a stage.
void MainWnd::CloudIntoEnd() {
    IntoMask(Kit::Bound(*this,
                        [](MainWnd& w) {
                            // The handed-over nine-grid window closes with the home menu, letting
                            // go of its asset.
                            if (w.JiugonggeWnd) w.JiugonggeWnd->CloseWnd();
                            // Comes after the nine-grid window is closed, because that window is
                            // reached through a member of this one.
                            w.Delete();
                            MainScreen::OpenMapWnd(OpenMapInfo());
                        }),
             true, false);
}

// --- the guild ----------------------------------------------------------------------------------

void MainWnd::ClickGuild() {
    // The same guard, hold and lock check as in Press, written out because the guild button has to
    // play its own animator to the end and then wait for a server reply instead of a fixed time.
    if (ButtonIsAni) return;
    ButtonIsAni = true;
    m_EscapeLock.Hold();
    if (!GuildIsOpen()) {
        AlertWnd::Create(GuildLockedText, 0u);
        ButtonIsAni = false;
        m_EscapeLock.Release();
        return;
    }
    // The flag and the back key stay taken through the animation and the request;
    // SendLoadCrusadeTimeout gives them back if the load fails.
    startRoutine(GuildBtnAni());
}

Routine MainWnd::GuildBtnAni() {
    // Hidden for the length of the attempt; SendLoadCrusadeTimeout shows it again on failure.
    Show(GuildTag, false);
    if (Animator* animator = GuildBtnAnimator.get()) {
        // An animator that is already enabled is restarted from time 0, and the frame is waited
        // out before its progress is first read, so that the loop below measures the new play.
        if (animator->enabled()) {
            animator->play("GuildClick", 0.0f);
            co_await EndOfFrame{};
        } else {
            // Enabled, it plays its default state.
            animator->setEnabled(true);
            // The first state serves as the default; the test avoids calling front() on an empty
            // list.
            if (!animator->states.empty()) animator->play(animator->states.front().name);
        }
        while (GuildBtnAnimator && GuildBtnAnimator->normalizedTime() < 1.0f) co_await NextFrame{};
    }
    // Sent after one full pass of the animation, or at once when there is no animator.
    SendLoadCrusade();
}

void MainWnd::SendLoadCrusade() {
    // Set before sending, so that a reply or a refusal arriving during the call already finds the
    // request marked as home's own.
    m_WaitCrusade = true;
    (void)m_Crusade.Send<M2C_LoadCrusadeData>(
        std::make_shared<C2M_LoadCrusadeData>(),
        {.WhenCovered = true, .OnTimeout = Kit::Bound(*this, &MainWnd::SendLoadCrusadeTimeout)});
}

void MainWnd::LoadCrusadeCallBack() {
    // Home's own guild button or the profile's above it asked; the window subscribed before any
    // profile did, so the profile still waits when this runs.
    bool profileAsked = false;
    // The argument true includes inactive children, so a profile window that is hidden at the
    // moment still counts.
    for (const ::MainHeroWnd* profile : sceneObject().getComponentsInChildren<::MainHeroWnd>(true))
        profileAsked = profileAsked || profile->AwaitsCrusade();
    // A raid load that neither home nor a profile asked for must not close home and open the
    // guild.
    if (!m_WaitCrusade && !profileAsked) return;
    // Cleared first, so a timeout that still fires afterwards returns at its first test.
    m_WaitCrusade = false;
    Delete();
    MainScreen::OpenGuild(GuildWndOverlayOpenType{});
}

void MainWnd::SendLoadCrusadeTimeout() {
    // Also a raid load the guild store refused: home is idle again.
    if (!m_WaitCrusade) return;
    // Undoes what ClickGuild and GuildBtnAni did: the request flag, the busy flag, the back-key
    // hold and the hidden tag. Leaving one out would keep home blocked or its tag missing.
    m_WaitCrusade = false;
    OutMask(nullptr);
    ButtonIsAni = false;
    m_EscapeLock.Release();
    Show(GuildTag, true);
}

// --- the gift box, the hero switch, the invitation rewards --------------------------------------

void MainWnd::ClickGiftBox() {
    // Has no lock to check, so the routine starts as soon as the busy flag and the back key are
    // taken.
    if (ButtonIsAni) return;
    ButtonIsAni = true;
    m_EscapeLock.Hold();
    startRoutine(OpenGiftBox());
}

// The picture change is awaited, so the mask starts only after it has finished.
Routine MainWnd::OpenGiftBox() {
    Routine flash = SwitchPic(GiftPicN, GiftPicP);
    co_await std::move(flash);
    IntoMask(Kit::Bound(*this,
                        [](MainWnd& w) {
                            // The window lives on behind the gift box, so its busy flag must be
                            // cleared before it is hidden, or its buttons would stay dead on
                            // return.
                            w.ButtonIsAni = false;
                            w.m_EscapeLock.Release();
                            w.HideWnd();
                            MainScreen::OpenGiftBox(w.sceneObject(), Kit::Bound(w, &MainWnd::UpdateGiftBoxPrompt),
                                                    Kit::Bound(w, &MainWnd::ShowWnd),
                                                    Kit::Bound(w, &MainWnd::GiftBoxOpenHeroItemScreen), Book(w));
                        }),
             true, true);
}

// Inverted on purpose: true, for an open hero display, deactivates the home object, and false
// brings it back.
void MainWnd::GiftBoxOpenHeroItemScreen(bool open) { sceneObject().setActive(!open); }

void MainWnd::UpdateSwitchHeroBtn() {
    // Without a preferences store there is no pinned hero to read: the button stays as it is.
    if (!PlatformServices::Current().Preferences) return;
    // Hidden while a main hero is pinned, because the picture then stays with that hero and there
    // is nothing to switch to.
    Show(SwitchHeroBtn, !PlayerPrefsManager::PermanentMainHero());
}

void MainWnd::SwitchHero() {
    if (!HeroPicWnd) return;
    const auto* before = HeroPicWnd->HeroBook();
    // The id is copied before SetHero, so the comparison does not depend on a row pointer fetched
    // earlier. 0 stands in when there was no book.
    const uint32_t beforeId = before ? before->Id : 0;
    HeroPicWnd->SetHero();
    const auto* now = HeroPicWnd->HeroBook();
    // Redraws when no book was shown before or when the book changed: from id 5 to 7 it draws,
    // from 5 to 5 it leaves the picture alone. SetHero itself draws nothing, so without this call
    // the old picture would stay.
    if (!before || (now && now->Id != beforeId)) startRoutine(HeroPicWnd->UpdateHeroPic());
}

// Second half of the invite banner in ClickBanner. A reply that this window is not waiting for,
// including one after a timeout, is dropped.
void MainWnd::LoadInviteeDataCallBack() {
    if (!m_WaitInvitee) return;
    m_WaitInvitee = false;
    // The back key is held only from the reply on, not during the wait for it, and is released
    // once the mask covers the screen.
    m_EscapeLock.Hold();
    IntoMask(Kit::Bound(*this,
                        [](MainWnd& w) {
                            w.m_EscapeLock.Release();
                            // Hidden, not deleted, because the reward window brings home back
                            // through ShowWnd.
                            w.HideWnd();
                            MainScreen::OpenInviteReward(Book(w), Kit::Bound(w, &MainWnd::ShowWnd));
                        }),
             true, false);
}
