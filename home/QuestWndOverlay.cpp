/*
 * Builds the quest screen's template, switches between its pages and carries claim replies through
 * to the closed popup. m_PageTab, together with whether a page's window is active, decides which
 * page a reply or a closed popup goes to. A quest reward runs from GetQuestRewardCallBack, through
 * the hero screen when it brings heroes, to ShowItems, whose close action refreshes the page and
 * drops m_QuestRewardInfo. Trips to the hero screen or the file room raise the change mask first,
 * hide the overlay under it and lift the mask on return. CreateSingleton has to run Initialize,
 * because the subscriptions to the replies are made there.
 */
#include "home/QuestWndOverlay.h"

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "heroes/ShowCardHeroInfo.h"
#include "home/QuestManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/MultiGetItem.h"
#include "ui/Rewards/SingleGetItem.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using namespace GameCore::QuestSystem;
using QuestData = Protocols::Structure::QuestData;

// Has to stay above g_Registration: statics of one source file are initialised from top to bottom,
// and the registration reads this path.
const std::string QuestWndOverlay::Path = WindowPath::InBundles("GUI/Quest/QuestWndOverlay");
Ref<QuestWndOverlay> QuestWndOverlay::Instance;

namespace {

// Null when the slot is empty or holds another type, so callers check it before use.
const QuestManager* Store() { return dynamic_cast<const QuestManager*>(GData::Find(StoreSlot::QuestManager)); }

// A missing store gives the same null as a missing record, so the row filters below need no store
// check of their own.
std::shared_ptr<QuestData> RecordOf(uint32_t id) {
    const QuestManager* store = Store();
    return store ? store->GetQuestData(id) : nullptr;
}

bool Shown(const Component* c) { return c && c->sceneObject().activeSelf(); }

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

// Child paths and field pointers are paired here, so renaming a child means changing each path
// that mentions it.
void BuildOverlay(SceneObject& root) {
    using W = QuestWndOverlay;
    WindowBuilder<W> b(root);
    b.image("Background", &W::Background, "QuestNormalBackground");
    b.fill("Background");
    b.object("ButtonPart", &W::ButtonPart);
    // Crash has no button in this menu, although ClickQuestTab accepts its number.
    const std::pair<const char*, QuestWnd::TabType> tabs[] = {{"ButtonPart/NormalBtn", QuestWnd::TabType::Normal},
                                                              {"ButtonPart/CircleBtn", QuestWnd::TabType::Circle},
                                                              {"ButtonPart/ActivityBtn", QuestWnd::TabType::Activity}};
    for (const auto& [path, tab] : tabs) {
        b.image(path, nullptr, "quest_side_btn");
        // The tab is captured by value, so each button keeps its own number after the loop has
        // ended: CircleBtn, for instance, passes 1.
        b.button(path, nullptr).onClick.bind(b.window(), [tab](W& w) { w.ClickQuestTab(static_cast<int>(tab)); });
    }
    b.image("ButtonPart/PerformanceBtn", nullptr, "quest_side_btn");
    b.button("ButtonPart/PerformanceBtn", &W::ClickPeformanceBtn);
    for (auto [path, field] : {std::pair{"ButtonPart/NormalBtn/Mark", &W::NormalMark},
                               std::pair{"ButtonPart/CircleBtn/Mark", &W::CircleMark},
                               std::pair{"ButtonPart/ActivityBtn/Mark", &W::ActivityMark},
                               std::pair{"ButtonPart/PerformanceBtn/Mark", &W::PerformanceMark}}) {
        // The dot lies on top of its button; as a raycast target it could take the press meant for
        // the button.
        b.image(path, nullptr, "common_red_dot").raycastTarget = false;
        // Dots start hidden. UpdateMark leaves a dot untouched when its place has no rows, so this
        // is the state such a dot keeps.
        b.part(path, field).setActive(false);
    }
    b.fill("WndPart");
    b.part("WndPart", &W::WndPart);
    b.image("HomeBtn", nullptr, "common_home_btn");
    b.button("HomeBtn", &W::ClickHomeBtn);
    b.fill("GetItemPart");
    b.part("GetItemPart", &W::GetItemPart).setActive(false);
    b.bindTemplate("Templates/QuestWnd", BuildQuestWnd, &W::QuestWndPrefab);
    W& w = b.window();
    // Both sprites are kept on the window because opening a page puts the blurred one into
    // Background and closing it puts the normal one back.
    w.NormalBackground = b.spriteNamed("QuestNormalBackground");
    w.BlurBackground = b.spriteNamed("QuestBlurBackground");
    root.setActive(false);
}

const AssetRegistration g_Registration(QuestWndOverlay::Path, BuildOverlay);

}  // namespace

void BuildQuestWndOverlay(SceneObject& root) { BuildOverlay(root); }

Routine QuestWndOverlay::CreateSingleton(SceneObject& parent) {
    Routine load = WindowLoader::Load<QuestWndOverlay>(Path, &parent, nullptr, [](QuestWndOverlay& w) {
        // Instance is set before Initialize, so whatever runs from there already finds the overlay
        // through it.
        Instance = &w;
        w.Initialize();
    });
    co_await std::move(load);
}

// The subscriptions last from here to CloseWnd or onDestroy and don't follow onEnable and
// onDisable, so hiding the overlay for the hero screen or the file room doesn't end them.
void QuestWndOverlay::Initialize() {
    m_Events.Listen(QuestProtocolHandle::GetQuestRewardCallBack, *this, &QuestWndOverlay::GetQuestRewardCallBack);
    m_Events.Listen(QuestProtocolHandle::SendProtocolCallBack, *this, &QuestWndOverlay::RefreshSendPorotocol);
    m_Events.Listen(QuestProtocolHandle::GetDailyActiveRewardCallBack, *this,
                    &QuestWndOverlay::GetDailyActiveRewardCallBack);
    UpdateMark();
}

// Escape does what the home button does while the overlay is active. Hiding the overlay for
// another screen takes the entry away, and showing it again pushes a new one.
void QuestWndOverlay::onEnable() { m_Escape.Push(Kit::Bound(*this, &QuestWndOverlay::ClickHomeBtn)); }

void QuestWndOverlay::onDisable() { m_Escape.Remove(); }

// Repeats part of CloseWnd, so an overlay destroyed by another route also lets go of its listeners
// and escape entry. Instance is cleared only if it still points here; otherwise the late end of an
// old overlay would wipe out a newer one.
void QuestWndOverlay::onDestroy() {
    m_Events.Clear();
    m_Escape.Remove();
    if (Instance.get() == this) Instance = nullptr;
}

// --- red dots

void QuestWndOverlay::UpdateMark() {
    const std::pair<QuestPlace, SceneObject*> marks[] = {{QuestPlace::Normal, NormalMark.get()},
                                                         {QuestPlace::Cycle, CircleMark.get()},
                                                         {QuestPlace::Activity, ActivityMark.get()}};
    // PlaceHasClaim has three outcomes: true lights the dot, false hides it, and no value, for a
    // place without rows, leaves it as it was.
    for (const auto& [place, mark] : marks)
        if (const auto claim = QuestWnd::PlaceHasClaim(place); claim && mark) mark->setActive(*claim);
    const QuestManager* store = Store();
    // Unlike the tab dots, this one is written on each call: without a store it goes dark. One
    // finished row in either list is enough to light it.
    bool performance = false;
    if (store) {
        for (const QuestSetting* row : GetAchievementQuestSettingList()) performance |= store->CheckQuestFinish(row);
        for (const QuestSetting* row : GetHeroStoryQuests()) performance |= store->CheckQuestFinish(row);
    }
    SetActive(PerformanceMark, performance);
}

// Collects the open achievement rows whose own record is not in FINISH and whose previous quest,
// if there is one, lets them through. The pointers don't own their rows, so use them at once, as
// UpdateMark does, and don't store them.
std::vector<const QuestSetting*> QuestWndOverlay::GetAchievementQuestSettingList() {
    std::vector<const QuestSetting*> rows;
    const QuestManager* store = Store();
    if (!store) return rows;
    // Read once, so that all rows are judged against the same moment.
    const Velmo::DateTime now = GData::ServerTime();
    for (const auto& [group, list] : store->m_AchievementDatas)
        for (const auto& row : list) {
            if (!row || !row->IsOpen(now)) continue;
            const auto own = RecordOf(row->Id);
            if (own && own->CheckStatus(QuestData::Status::FINISH)) continue;
            // PreQuest 0 means there is no previous quest. With PreQuest 12, the row is skipped if
            // quest 12 has no record or its record is in RECEIVE; with a record in another status
            // the row goes on the list.
            if (row->PreQuest != 0) {
                const auto previous = RecordOf(row->PreQuest);
                if (!previous || previous->CheckStatus(QuestData::Status::RECEIVE)) continue;
            }
            rows.push_back(row.get());
        }
    return rows;
}

// Applies the same filter as the achievement list to the Adventurer place, with one more condition
// for the first quest of a chain.
std::vector<const QuestSetting*> QuestWndOverlay::GetHeroStoryQuests() {
    std::vector<const QuestSetting*> rows;
    const auto* place = QuestSetting::QuestPlaceGroups().Find(QuestPlace::Adventurer);
    if (!place) return rows;
    using Heros = GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase;
    const auto* heroes = dynamic_cast<const Heros*>(GData::Find(StoreSlotOf<Heros>::value));
    const Velmo::DateTime now = GData::ServerTime();
    for (const auto& row : *place) {
        if (!row || !row->IsOpen(now)) continue;
        const auto own = RecordOf(row->Id);
        if (own && own->CheckStatus(QuestData::Status::FINISH)) continue;
        if (row->PreQuest != 0) {
            const auto previous = RecordOf(row->PreQuest);
            if (!previous || previous->CheckStatus(QuestData::Status::RECEIVE)) continue;
        } else if (!heroes || !heroes->HaveBaseGroupHero(row->FinishTarget)) {
            continue;
        }
        rows.push_back(row.get());
    }
    return rows;
}

// --- pages

bool QuestWndOverlay::QuestPageShown() const { return Shown(m_QuestWnd.get()); }

bool QuestWndOverlay::PerformancePageShown() const { return Shown(m_PerformanceWnd.Window.get()); }

// Makes the quest page at the first click and reuses it afterwards, so BackAction is set once
// while SetData runs on each click.
void QuestWndOverlay::ClickQuestTab(int tab) {
    // Tabs 0 to 3 pass; -1 or 4 returns before the menu, the background or m_PageTab has changed.
    if (tab < 0 || tab > static_cast<int>(QuestWnd::TabType::Crash)) return;
    m_PageTab = PageTab::QUEST;
    if (m_PerformanceWnd.Window) m_PerformanceWnd.Window->sceneObject().setActive(false);
    SetActive(ButtonPart, false);
    if (Background) Background->sprite = BlurBackground;
    if (!m_QuestWnd && QuestWndPrefab && WndPart) {
        QuestWnd& page = ComponentExtension::Duplicate(*QuestWndPrefab, WndPart.get(), true);
        page.BackAction = Kit::Bound(*this, &QuestWndOverlay::CloseQuestWnd);
        m_QuestWnd = &page;
    }
    if (!m_QuestWnd) return;
    m_QuestWnd->sceneObject().setActive(true);
    // The page is activated before it gets its tab, so SetData works on a page that is already
    // active.
    m_QuestWnd->SetData(static_cast<QuestWnd::TabType>(tab));
}

void QuestWndOverlay::ClickPeformanceBtn() {
    // Works as a toggle: a call while the achievements page is the current one closes it.
    if (m_PageTab == PageTab::PERFORMANCE) {
        ClosePeformanceWnd();
        return;
    }
    // The page is made before m_PageTab, the menu or the background changes, so if it can't be
    // made the player stays on the menu as it was.
    if (!m_PerformanceWnd.Window) {
        if (!CreatePerformanceWnd || !WndPart) {
            Console::log("QuestWndOverlay: the achievements page is not installed.");
            return;
        }
        m_PerformanceWnd = CreatePerformanceWnd(*WndPart, Kit::Bound(*this, &QuestWndOverlay::ClosePeformanceWnd));
        if (!m_PerformanceWnd.Window) return;
    }
    m_PageTab = PageTab::PERFORMANCE;
    if (m_QuestWnd) m_QuestWnd->sceneObject().setActive(false);
    SetActive(ButtonPart, false);
    if (Background) Background->sprite = BlurBackground;
    m_PerformanceWnd.Window->sceneObject().setActive(true);
    if (m_PerformanceWnd.SetData) m_PerformanceWnd.SetData();
}

void QuestWndOverlay::CloseQuestWnd() {
    m_PageTab = PageTab::NONE;
    SetActive(ButtonPart, true);
    if (Background) Background->sprite = NormalBackground;
    if (m_QuestWnd) m_QuestWnd->sceneObject().setActive(false);
}

void QuestWndOverlay::ClosePeformanceWnd() {
    m_PageTab = PageTab::NONE;
    SetActive(ButtonPart, true);
    if (Background) Background->sprite = NormalBackground;
    if (m_PerformanceWnd.Window) m_PerformanceWnd.Window->sceneObject().setActive(false);
}

// m_Leaving is not set back, so a second press, or escape after the button, can't start a second
// leave while the mask is coming in.
void QuestWndOverlay::ClickHomeBtn() {
    if (m_Leaving) return;
    m_Leaving = true;
    m_LeaveLock.Hold();
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](QuestWndOverlay& w) {
                                              w.CloseWnd();
                                              MainScreen::OpenMainWnd();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// Listeners and the escape entry go first, so no reply or key press reaches the overlay once its
// asset is being released. The path is released before unused assets are freed, so that the sweep
// can include it.
void QuestWndOverlay::CloseWnd() {
    m_Events.Clear();
    m_Escape.Remove();
    UIHost::ReleaseAsset(Path);
    UIHost::FreeUnusedAssets();
    if (Instance.get() == this) Instance = nullptr;
    destroy(&sceneObject());
}

// --- replies and rewards

void QuestWndOverlay::RefreshSendPorotocol() {
    if (m_PageTab == PageTab::PERFORMANCE && PerformancePageShown()) {
        if (m_PerformanceWnd.RefreshSendPorotocol) m_PerformanceWnd.RefreshSendPorotocol();
    } else if (m_PageTab == PageTab::QUEST && QuestPageShown()) {
        m_QuestWnd->RefreshSendPorotocol();
    }
}

void QuestWndOverlay::GetQuestRewardCallBack(const QuestRewardInfo& info) {
    // Kept past this call because CloseGetItemWnd needs the quest's id later to look up a title.
    m_QuestRewardInfo = info;
    std::vector<std::shared_ptr<const ShowCardHeroInfo>> heroes;
    // Null results are skipped, so a reply holding nothing but nulls takes the short way without
    // the hero screen.
    for (const auto& result : info.ResultDatas)
        if (result) heroes.push_back(std::make_shared<ShowCardHeroInfo>(result));
    if (heroes.empty()) {
        ShowHeroRewardFinish(info.GetItems);
        return;
    }
    // Tells ShowHeroRewardFinish that a mask was raised and has to be lifted. On the short way the
    // flag stays false and the mask is left alone.
    m_HeroRoad = true;
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [heroes = std::move(heroes), items = info.GetItems](QuestWndOverlay& w) {
                                              SceneObject* canvas = GData::MainCanvas.get();
                                              if (!canvas) {
                                                  // Even without a canvas the finish step has to run,
                                                  // since it lifts the mask and shows the items.
                                                  w.ShowHeroRewardFinish(items);
                                                  return;
                                              }
                                              w.sceneObject().setActive(false);
                                              MainScreen::OpenItemGetHero(
                                                  *canvas, heroes, items,
                                                  Kit::Bound(w, &QuestWndOverlay::ShowHeroRewardFinish));
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// Shows one item in the single popup and two or more in the list popup. closeAction also runs at
// once when there is nothing to show or the popup's prefab is missing, so the caller's cleanup,
// which hides GetItemPart again, still happens.
void QuestWndOverlay::ShowItems(std::vector<GetItemPtr> items, std::function<void()> closeAction) {
    SetActive(GetItemPart, true);
    if (items.empty() || !GetItemPart) {
        closeAction();
        return;
    }
    if (items.size() == 1) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(SingleGetItem::Path);
        const SingleGetItem* source = prefab ? prefab->component<SingleGetItem>() : nullptr;
        if (!source) {
            closeAction();
            return;
        }
        SingleGetItem& popup = ComponentExtension::Duplicate(*source, GetItemPart.get(), false);
        // Moved only after the prefab check, because the failure branch above still has to call
        // it. It and the item are set before activation, so code that runs on activation finds
        // both.
        popup.CloseAction = std::move(closeAction);
        popup.Item = items.front();
        popup.sceneObject().setActive(true);
        return;
    }
    auto prefab = AssetCatalogue::instance().load<Prefab>(MultiGetItem::Path);
    const MultiGetItem* source = prefab ? prefab->component<MultiGetItem>() : nullptr;
    if (!source) {
        closeAction();
        return;
    }
    MultiGetItem& popup = ComponentExtension::Duplicate(*source, GetItemPart.get(), false);
    popup.CloseAction = std::move(closeAction);
    popup.sceneObject().setActive(true);
    popup.SetData(std::move(items), UIHost::GetString(RewardTitleText), RewardHeadingText);
}

void QuestWndOverlay::ShowHeroRewardFinish(std::vector<GetItemPtr> items) {
    // The hero way left the overlay inactive. It is shown again before the mask lifts, so the
    // player doesn't see the gap.
    sceneObject().setActive(true);
    if (m_HeroRoad) {
        m_HeroRoad = false;
        MainScreen::OutChangeMask();
    }
    ShowItems(std::move(items), Kit::Bound(*this, &QuestWndOverlay::CloseGetItemWnd));
}

// The shared end of an achievement's reward: the page refreshes first, then the stored reward is
// dropped, the popup layer hidden and the dots recomputed.
void QuestWndOverlay::EndPresentation() {
    if (PerformancePageShown() && m_PerformanceWnd.GetQuestRewardCallBack) m_PerformanceWnd.GetQuestRewardCallBack();
    m_QuestRewardInfo.reset();
    SetActive(GetItemPart, false);
    UpdateMark();
}

void QuestWndOverlay::CloseGetItemWnd() {
    if (m_PageTab == PageTab::PERFORMANCE) {
        const auto& table = GData::Settings().Quest;
        // Without a stored reward or a quest table the row is null, and the presentation ends
        // without the title popup.
        const QuestSetting* row = m_QuestRewardInfo && table ? table->Find(m_QuestRewardInfo->QuestId) : nullptr;
        if (row && !Velmo::StrOrEmpty(row->GetTitle).empty() && CreateGetDesignationWnd && GetItemPart) {
            CreateGetDesignationWnd(*GetItemPart, row->shared_from_this(),
                                    Kit::Bound(*this, &QuestWndOverlay::CloseDesignationWnd),
                                    Kit::Bound(*this, &QuestWndOverlay::ChangeDesignation));
            // Leaves the stored reward and GetItemPart as they are, because the title popup sits
            // under GetItemPart. CloseDesignationWnd or BackFromPresident does the cleanup later.
            return;
        }
        EndPresentation();
        return;
    }
    // The claim has changed the quest records, so the page's dots, list and chest row are all
    // rebuilt, provided the page is still showing.
    if (m_PageTab == PageTab::QUEST && QuestPageShown()) {
        m_QuestWnd->UpdateMark();
        m_QuestWnd->SetQuestObj();
        m_QuestWnd->SetActiveQuestInfo();
    }
    m_QuestRewardInfo.reset();
    SetActive(GetItemPart, false);
    UpdateMark();
}

void QuestWndOverlay::CloseDesignationWnd() {
    if (m_PageTab == PageTab::PERFORMANCE) {
        EndPresentation();
        return;
    }
    m_QuestRewardInfo.reset();
    SetActive(GetItemPart, false);
    UpdateMark();
}

void QuestWndOverlay::ChangeDesignation() {
    // Checked before the mask goes up: without a file room nothing would call BackFromPresident to
    // lift it. The choice then counts as closing the popup.
    if (!OpenFileRoom) {
        CloseDesignationWnd();
        return;
    }
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](QuestWndOverlay& w) {
                                              w.sceneObject().setActive(false);
                                              OpenFileRoom(Kit::Bound(w, &QuestWndOverlay::BackFromPresident));
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// Undoes ChangeDesignation in reverse. The overlay returns and refreshes under the mask, which is
// lifted last.
void QuestWndOverlay::BackFromPresident() {
    sceneObject().setActive(true);
    EndPresentation();
    MainScreen::OutChangeMask();
}

// Chest rewards go straight to the item popups and leave m_QuestRewardInfo alone, as they have no
// hero or title step.
void QuestWndOverlay::GetDailyActiveRewardCallBack(const Protocols::M2C_GetDailyActiveReward& reply) {
    ShowItems(reply.GetItems.Items(), Kit::Bound(*this, &QuestWndOverlay::CloseDailyActiveRewardGetItem));
}

void QuestWndOverlay::CloseDailyActiveRewardGetItem() {
    // The page's callback runs when the popup closes, not when the reply arrives, and is skipped
    // if the page has been hidden in the meantime.
    if (QuestPageShown()) m_QuestWnd->GetDailyActiveRewardCallBack();
    SetActive(GetItemPart, false);
}
