/*
 * Lets the player replay the dialogues of finished quests and look at earned titles. SetChapter
 * fills two maps of quest groups, main and activity; the chapter menu shows one of them, a picked
 * group opens the subchapter page, and a story picked there opens its dialogue. m_FileRoomType
 * holds the current section and must be set before ReSetFileRoom or SetTabs reads it. Story pages
 * change by chained routines: Turn slides and fades one page out, then its closing callback shows
 * the next page and starts that page's turn. The titles section switches at once, without a turn.
 */
#include "home/PresidentFileRoom.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/DialogWndCreateArgs.h"
#include "app/Screens/MainScreen.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "home/QuestManager.h"
#include "home/ShowAchievement.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Caption.h"
#include "ui/Kit/PictureButton.h"

using namespace Velmo::Engine;
using GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation;
using GameCore::QuestSystem::QuestPlace;
using GameCore::QuestSystem::Protocols::Structure::QuestData;
using Text = GameCore::GameSettingContextExtensions;

namespace {

// The cast gives null when the stored object is not a QuestManager, so callers must test the
// result or pass it to Done, which takes null.
QuestManager* Quests() { return dynamic_cast<QuestManager*>(GData::Find(StoreSlot::QuestManager)); }

// A dialogue id of 0 means there is none, so one non-zero id is enough to make the row replayable.
bool HasReview(const GameCore::QuestSystem::QuestSetting& row) {
    return row.ReviewBeforeDialogId != 0 || row.ReviewAfterDialogId != 0;
}

// The player's record of the row is past RECEIVE.
bool Done(const QuestManager* quests, uint32_t id) {
    // A missing manager or record counts as not done, so nothing is offered for replay on missing
    // data.
    auto record = quests ? quests->GetQuestData(id) : nullptr;
    return record && !record->CheckStatus(QuestData::Status::RECEIVE);
}

void Show(const Ref<SceneObject>& page, bool shown) {
    if (page) page->setActive(shown);
}

// Gives each Image found under the page the same alpha in place of its own. Other graphics, such
// as labels, are not touched here.
void SetPageAlpha(SceneObject& page, float alpha) {
    for (Image* image : page.getComponentsInChildren<Image>(true)) GUIExtensions::SetAlpha(*image, alpha);
}

}  // namespace

// The achievement section can open before SetChapter runs because that branch reads neither quest
// map. SetData then turns the story page back on, but the achievement area is drawn later and
// covers it.
void PresidentFileRoom::Initialize(bool openAchievement) {
    if (openAchievement) {
        m_FileRoomType = FileRoomType::Achievement;
        ReSetFileRoom();
    }
    SetChapter();
    SetData();
}

void PresidentFileRoom::SetData() {
    RestStoryPage();
    Show(m_ChapterArea, false);
    Show(m_SubchapterArea, false);
    SetTabs();
}

// A story page that was turned away is left at -PageShift with alpha 0, so activating it alone
// would show nothing in place; position and alpha must be put back as well.
void PresidentFileRoom::RestStoryPage() {
    if (!m_StoryArea) return;
    m_StoryArea->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    SetPageAlpha(*m_StoryArea, 1.0f);
    m_StoryArea->setActive(true);
}

// The current section's tab is the one that can't be pressed. Both Story and ActivityStory count
// as the story section, so during either only the achievement tab answers. The indexes rely on the
// order in which BuildPresidentFileRoom appends the tabs.
void PresidentFileRoom::SetTabs() {
    const bool achievement = m_FileRoomType == FileRoomType::Achievement;
    if (Tabs.size() > 0 && Tabs[0]) Tabs[0]->setInteractable(achievement);
    if (Tabs.size() > 1 && Tabs[1]) Tabs[1]->setInteractable(!achievement);
}

void PresidentFileRoom::SetChapter() {
    QuestManager* quests = Quests();
    if (quests) {
        for (const auto& [group, rows] : quests->m_ChapterDatas) {
            const bool replayable = std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
                return row && HasReview(*row) && Done(quests, row->Id);
            });
            // One finished row with a dialogue brings in the whole group, unfinished rows
            // included. That is why ClickStoryObj tests Done again before it plays anything.
            if (replayable) MainQuests.Set(group, rows);
        }
    }
    const auto& table = GData::Settings().Quest;
    // Without the settings table only the activity chapters are lost; the main ones are already
    // stored.
    if (!table) return;
    // Activity rows are first gathered by group in table order and filtered afterwards. Rows of
    // group 0 belong to no chapter and are left out.
    Chapters events;
    for (const auto& row : *table)
        if (row->QuestGroupId != 0 && row->QuestPlace == QuestPlace::Activity) {
            Rows* rows = events.Find(row->QuestGroupId);
            if (!rows) rows = &events.Set(row->QuestGroupId, {});
            rows->push_back(row);
        }
    for (const auto& [group, rows] : events)
        for (const auto& row : rows) {
            // Unlike main chapters, an activity group keeps only its replayable rows. With three
            // rows of which the first and third are done and have a dialogue, two are listed. A
            // group with no such row gets no entry, so ActivityQuests.empty() can decide whether
            // the no-chapter notice shows.
            if (!Done(quests, row->Id) || !HasReview(*row)) continue;
            Rows* shown = ActivityQuests.Find(group);
            if (!shown) shown = &ActivityQuests.Set(group, {});
            shown->push_back(row);
        }
}

// ---- sections -------------------------------------------------------------------------------

void PresidentFileRoom::ReSetFileRoom() {
    Show(m_ChapterArea, true);
    switch (m_FileRoomType) {
    case FileRoomType::Story:
    case FileRoomType::ActivityStory:
        Show(m_AchievementArea, false);
        // The menu gets its data before the turn starts, so the page slides in with the right
        // list.
        SetChapterMenu(m_FileRoomType == FileRoomType::Story ? ChapterMenu::ChapterType::MAIN
                                                             : ChapterMenu::ChapterType::ACTIVITY);
        // The page comes in from PageShift, and the notice for an empty list is set only once it
        // has arrived.
        startRoutine(ChapterPageTurningAnimation(PageShift, true, Kit::Bound(*this, &PresidentFileRoom::SetNoChapter)));
        break;
    case FileRoomType::Achievement:
        Show(m_AchievementArea, true);
        Show(m_StoryArea, false);
        Show(m_ChapterArea, false);
        Show(m_SubchapterArea, false);
        SetAchievementArea();
        Show(NoChapterWord, false);
        break;
    }
    SetTabs();
}

// One menu serves both kinds of chapter. It is made on first use, and later calls only swap its
// data and click callback. If the template or the chapter area is missing, nothing is shown.
void PresidentFileRoom::SetChapterMenu(ChapterMenu::ChapterType type) {
    if (!m_ChapterMenu && m_ChapterMenuPrefab && m_ChapterArea) {
        ChapterMenu& menu = sceneObject().scene()->instantiate(*m_ChapterMenuPrefab, m_ChapterArea.get());
        menu.transform().setLocalPosition(ListPosition);
        menu.sceneObject().setActive(true);
        m_ChapterMenu = &menu;
    }
    if (!m_ChapterMenu) return;
    if (type == ChapterMenu::ChapterType::ACTIVITY)
        m_ChapterMenu->SetData(type, ActivityQuests, Kit::Bound(*this, &PresidentFileRoom::ClickActivityChapterObj));
    else
        m_ChapterMenu->SetData(type, MainQuests, Kit::Bound(*this, &PresidentFileRoom::ClickMainChapterObj));
}

void PresidentFileRoom::SetNoChapter() {
    const bool none = (m_FileRoomType == FileRoomType::ActivityStory && ActivityQuests.empty()) ||
                      (m_FileRoomType == FileRoomType::Story && MainQuests.empty());
    Show(NoChapterWord, none);
}

void PresidentFileRoom::ClickMainChapterObj(uint32_t xid) {
    m_TargetMainStory = xid;
    SetMainStoryArea();
}

void PresidentFileRoom::ClickActivityChapterObj(uint32_t xid) {
    m_TargetActivityGroup = xid;
    SetActivityStoryArea();
}

void PresidentFileRoom::SetMainStoryArea() {
    if (MainQuests.empty()) return;
    // A target of 0 means no chapter was picked, so the first group is taken. A target not in the
    // map still opens the page here, with an empty list; the activity version stays where it is
    // instead.
    if (m_TargetMainStory == 0) m_TargetMainStory = MainQuests.begin()->first;
    const Rows* rows = MainQuests.Find(m_TargetMainStory);
    OpenSubchapter(m_TargetMainStory, rows ? *rows : Rows{});
}

void PresidentFileRoom::SetActivityStoryArea() {
    if (ActivityQuests.empty()) return;
    if (m_TargetActivityGroup == 0) m_TargetActivityGroup = ActivityQuests.begin()->first;
    const Rows* rows = ActivityQuests.Find(m_TargetActivityGroup);
    if (!rows || rows->empty()) return;
    OpenSubchapter(m_TargetActivityGroup, *rows);
}

void PresidentFileRoom::OpenSubchapter(uint32_t target, const Rows& rows) {
    Show(m_StoryArea, false);
    // Runs after the chapter page has left, long after this call returned, so the lambda captures
    // target and its own copy of the rows; a reference could dangle by then.
    auto opened = Kit::Bound(*this, [target, rows](PresidentFileRoom& w) {
        Show(w.m_SubchapterArea, true);
        if (!w.m_SubchapterMenu && w.m_SubchapterMenuPrefab && w.m_SubchapterArea) {
            SubchapterMenu& menu =
                w.sceneObject().scene()->instantiate(*w.m_SubchapterMenuPrefab, w.m_SubchapterArea.get());
            menu.transform().setLocalPosition(ListPosition);
            menu.sceneObject().setActive(true);
            w.m_SubchapterMenu = &menu;
        }
        // The group id doubles as the text id of the subchapter page's title.
        if (w.m_SubchapterMenu)
            w.m_SubchapterMenu->SetData(Text::GetString(GData::Settings(), target), rows,
                                        Kit::Bound(w, &PresidentFileRoom::ClickStoryObj));
        // The chapter page is switched off only when the subchapter page has fully come in; by
        // then it is already clear and shifted aside.
        w.startRoutine(w.SubChapterPageTurningAnimation(
            true, Kit::Bound(w, [](PresidentFileRoom& room) { Show(room.m_ChapterArea, false); })));
    });
    // Going deeper moves left: the chapter page leaves towards -PageShift and the subchapter page
    // enters from PageShift. OpenChapterArea plays the same moves backwards.
    startRoutine(ChapterPageTurningAnimation(-PageShift, false, std::move(opened)));
}

void PresidentFileRoom::OpenChapterArea() {
    startRoutine(SubChapterPageTurningAnimation(false, Kit::Bound(*this, [](PresidentFileRoom& w) {
                                                    Show(w.m_SubchapterArea, false);
                                                    Show(w.m_ChapterArea, true);
                                                    w.startRoutine(
                                                        w.ChapterPageTurningAnimation(-PageShift, true, nullptr));
                                                })));
}

void PresidentFileRoom::OpenSelectStoryArea() {
    // The notice goes first because Turn fades only images, so the word would otherwise stay solid
    // while its page leaves.
    Show(NoChapterWord, false);
    startRoutine(ChapterPageTurningAnimation(PageShift, false, Kit::Bound(*this, [](PresidentFileRoom& w) {
                                                 Show(w.m_ChapterArea, false);
                                                 Show(w.m_SubchapterArea, false);
                                                 w.startRoutine(w.StoryPageTurningAnimation(false, nullptr));
                                             })));
}

void PresidentFileRoom::ClickMainStoryBtn() {
    // Set before the turn starts, since ReSetFileRoom reads it when the turn ends to choose the
    // list.
    m_FileRoomType = FileRoomType::Story;
    startRoutine(StoryPageTurningAnimation(true, Kit::Bound(*this, &PresidentFileRoom::ReSetFileRoom)));
}

void PresidentFileRoom::ClickActivityStoryBtn() {
    m_FileRoomType = FileRoomType::ActivityStory;
    startRoutine(StoryPageTurningAnimation(true, Kit::Bound(*this, &PresidentFileRoom::ReSetFileRoom)));
}

// Jumps to the story page from whichever page is open, without a turn. RestStoryPage is needed
// because an earlier turn may have left that page shifted and clear.
void PresidentFileRoom::ClickMainStoryTopBtn() {
    m_FileRoomType = FileRoomType::Story;
    SetTabs();
    RestStoryPage();
    Show(m_ChapterArea, false);
    Show(m_SubchapterArea, false);
    Show(m_AchievementArea, false);
}

void PresidentFileRoom::ClickAchievementBtn() {
    m_FileRoomType = FileRoomType::Achievement;
    ReSetFileRoom();
}

// ---- page turns -----------------------------------------------------------------------------

Routine PresidentFileRoom::StoryPageTurningAnimation(bool flag, std::function<void()> action) {
    // This function is not a coroutine itself, it only returns one, so the page is shown during
    // the call and not when the routine first runs.
    Show(m_StoryArea, true);
    return Turn(m_StoryArea, flag ? 0.0f : -PageShift, flag ? -PageShift : 0.0f, flag ? 1.0f : 0.0f, flag ? 0.0f : 1.0f,
                false, std::move(action));
}

// mobileX is the page's place at the far end of the turn: the start when flag is true, the end
// when it is false. So (PageShift, true) enters from PageShift to 0 while alpha goes 0 to 1, and
// (-PageShift, false) leaves from 0 to -PageShift while alpha goes 1 to 0.
Routine PresidentFileRoom::ChapterPageTurningAnimation(float mobileX, bool flag, std::function<void()> action) {
    return Turn(m_ChapterArea, flag ? mobileX : 0.0f, flag ? 0.0f : mobileX, flag ? 0.0f : 1.0f, flag ? 1.0f : 0.0f,
                true, std::move(action));
}

Routine PresidentFileRoom::SubChapterPageTurningAnimation(bool flag, std::function<void()> action) {
    return Turn(m_SubchapterArea, flag ? PageShift : 0.0f, flag ? 0.0f : PageShift, flag ? 0.0f : 1.0f,
                flag ? 1.0f : 0.0f, true, std::move(action));
}

// Moves x and alpha in a straight line over TurnTime, then calls action. The page and action are
// taken by value so that they live in the coroutine's frame across the waits. With no page the
// time still passes and action still runs, so a chain of turns goes on.
Routine PresidentFileRoom::Turn(Ref<SceneObject> page, float fromX, float toX, float fromAlpha, float toAlpha,
                                bool collectEachFrame, std::function<void()> action) {
    std::vector<Ref<Image>> images;
    auto collect = [&] {
        images.clear();
        if (page)
            for (Image* image : page->getComponentsInChildren<Image>(true)) images.emplace_back(image);
    };
    auto apply = [&](float x, float alpha) {
        if (!page) return;
        page->transform().setLocalPosition({x, 0.0f, 0.0f});
        for (auto& image : images)
            if (image) GUIExtensions::SetAlpha(*image, alpha);
    };
    collect();
    const double start = sceneObject().scene()->time().time;
    while (true) {
        const float elapsed = static_cast<float>(sceneObject().scene()->time().time - start);
        if (elapsed >= TurnTime) break;
        // Fetching the images again lets ones added to the page during the turn fade with the
        // rest. The story page skips this and uses the images found at the start.
        if (collectEachFrame) collect();
        // Stays below 1 because the loop has already ended at TurnTime. Halfway, a page going from
        // -PageShift to 0 stands at half of -PageShift with alpha 0.5.
        const float f = elapsed / TurnTime;
        apply(fromX + (toX - fromX) * f, fromAlpha + (toAlpha - fromAlpha) * f);
        co_await NextFrame{};
    }
    if (collectEachFrame) collect();
    // The loop stops short of the end, so the exact final place and alpha are set here, before
    // action starts the next page.
    apply(toX, toAlpha);
    if (action) action();
}

// ---- stories --------------------------------------------------------------------------------

void PresidentFileRoom::ClickStoryObj(HeroStoryObj& obj) {
    const QuestSetting* row = obj.m_QuestSetting();
    if (IsOpenDialog || !row) return;
    uint32_t first = 0, second = 0;
    // The before dialogue plays first and the after dialogue follows. Ids 310 and 311 give first
    // 310, second 311; ids 0 and 311 give first 311 and second 0, so a lone after dialogue moves
    // up.
    if (row->ReviewBeforeDialogId != 0) {
        first = row->ReviewBeforeDialogId;
        second = row->ReviewAfterDialogId;
    } else if (row->ReviewAfterDialogId != 0) {
        first = row->ReviewAfterDialogId;
    } else {
        return;
    }
    if (!Done(Quests(), row->Id)) return;
    // Set only after the last early return; set sooner, a refused click would block later ones,
    // because just BackAction clears it.
    IsOpenDialog = true;
    DialogWndCreateArgs args;
    if (MainScreen* hub = MainScreen::Instance()) args.Parent = &hub->sceneObject();
    args.DialogId = first;
    args.SecondDialog = second;
    args.CanSkip = true;
    args.RestoreOriginBgm = true;
    args.NoBg = false;
    args.BackAction = Kit::Bound(*this, [](PresidentFileRoom& w) { w.IsOpenDialog = false; });
    // The lambda keeps its own copy of args, so it doesn't depend on this call's locals when the
    // mask runs it.
    MainScreen::IntoChangeMask([args] { MainScreen::OpenDialog(args); }, ChangeMask::MaskType::LOADING, true);
}

// ---- achievements ---------------------------------------------------------------------------

PresidentFileRoom::Rows PresidentFileRoom::EarnedTitles() {
    Rows list;
    QuestManager* quests = Quests();
    if (!quests) return list;
    const auto now = GData::ServerTime();
    for (const auto& [group, rows] : quests->m_AchievementDatas) {
        // Sorted as a copy, which leaves the manager's own order alone. Ascending ids matter
        // below, where a later row replaces an earlier one.
        Rows sorted(rows.begin(), rows.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
        for (const auto& row : sorted) {
            if (!row || !row->IsOpen(now) || Velmo::StrOrEmpty(row->GetTitle).empty()) continue;
            auto record = quests->GetQuestData(row->Id);
            if (!record || !record->CheckStatus(QuestData::Status::FINISH)) continue;
            // Each non-zero group shows one title, the finished one added last. If ids 11 and 12
            // of a group are finished and 13 is not, 11 is added, then removed when 12 comes, and
            // 13 is skipped. Rows of group 0 don't replace each other.
            if (row->QuestGroupId != 0)
                std::erase_if(list, [&](const auto& shown) { return shown->QuestGroupId == row->QuestGroupId; });
            list.push_back(row);
        }
    }
    return list;
}

void PresidentFileRoom::SetAchievementArea() {
    // The popup is made once. Coming back only shows it again and refreshes the designation name;
    // the title list stays the one passed when it was made.
    if (m_ShowAchievement) {
        m_ShowAchievement->sceneObject().setActive(true);
        m_ShowAchievement->SetDesignationName();
        return;
    }
    if (!m_ShowAchievementPrefab || !m_AchievementArea) return;
    ShowAchievement& popup = sceneObject().scene()->instantiate(*m_ShowAchievementPrefab, m_AchievementArea.get());
    popup.transform().setLocalPosition(ListPosition);
    popup.sceneObject().setActive(true);
    m_ShowAchievement = &popup;
    popup.SetData(EarnedTitles(), Kit::Bound(*this, &PresidentFileRoom::OpenChangeDesignation));
}

void PresidentFileRoom::OpenChangeDesignation() {
    // An open window is closed before another is opened, so the room holds one at a time. The
    // slots may be empty and are tested before each call; with no Open slot the pointer stays
    // null.
    if (m_ChangeDesignation && ChangeDesignationSlot::CloseChangeDesignation)
        ChangeDesignationSlot::CloseChangeDesignation(*m_ChangeDesignation);
    m_ChangeDesignation = nullptr;
    if (ChangeDesignationSlot::Open) m_ChangeDesignation = ChangeDesignationSlot::Open(sceneObject());
}

void PresidentFileRoom::ChangeDesignationCallBack(const M2C_ChangeDesignation& protocol) {
    if (protocol.Result == M2C_ChangeDesignation::ResultType::Success) {
        if (m_ChangeDesignation && ChangeDesignationSlot::CloseChangeDesignation)
            ChangeDesignationSlot::CloseChangeDesignation(*m_ChangeDesignation);
        // The popup already exists in the usual case, so this refreshes the designation name it
        // shows.
        SetAchievementArea();
        return;
    }
    // On any other result the window stays open and only its ClearSendProtocol slot is called.
    if (m_ChangeDesignation && ChangeDesignationSlot::ClearSendProtocol)
        ChangeDesignationSlot::ClearSendProtocol(*m_ChangeDesignation);
}

// ---- asset ----------------------------------------------------------------------------------

void BuildPresidentFileRoom(SceneObject& root) {
    using W = PresidentFileRoom;
    WindowBuilder<W> b(root);
    // The story tab must be appended first, as SetTabs takes index 0 for stories and index 1 for
    // achievements.
    b.append(&W::Tabs, Kit::PictureButton(b, "Tabs/StoryTab", &W::ClickMainStoryTopBtn, "president_tab"));
    b.append(&W::Tabs, Kit::PictureButton(b, "Tabs/AchievementTab", &W::ClickAchievementBtn, "president_tab"));
    b.object("StoryArea", &W::m_StoryArea);
    Kit::PictureButton(b, "StoryArea/MainStoryBtn", &W::ClickMainStoryBtn, "president_main_story_btn");
    Kit::PictureButton(b, "StoryArea/ActivityStoryBtn", &W::ClickActivityStoryBtn, "president_activity_story_btn");
    // Only the story page starts active; the other areas wait until a click or Initialize shows
    // them.
    b.object("ChapterArea", &W::m_ChapterArea).setActive(false);
    Kit::PictureButton(b, "ChapterArea/BackBtn", &W::OpenSelectStoryArea, "common_back_btn");
    // Below the chapter list, which would otherwise cover it wherever the president's picture
    // pushes the tiles.
    b.part("ChapterArea/BackBtn").transform().setSize({160.0f, 64.0f});
    b.part("ChapterArea/BackBtn").transform().setLocalPosition({W::ListPosition.x, 290.0f, 0.0f});
    Kit::Text(b, "ChapterArea/NoChapterWord", W::NoChapterText);
    b.part("ChapterArea/NoChapterWord", &W::NoChapterWord).setActive(false);
    b.object("SubchapterArea", &W::m_SubchapterArea).setActive(false);
    Kit::PictureButton(b, "SubchapterArea/BackBtn", &W::OpenChapterArea, "common_back_btn");
    // Drawn after the story page so that it covers it.
    b.object("AchievementArea", &W::m_AchievementArea).setActive(false);
    // The menus and the popup are bound as templates, and the room makes its copies the first time
    // a section needs them.
    b.bindTemplate("Templates/ChapterMenu", BuildChapterMenu, &W::m_ChapterMenuPrefab);
    b.bindTemplate("Templates/SubchapterMenu", BuildSubchapterMenu, &W::m_SubchapterMenuPrefab);
    b.bindTemplate("Templates/ShowAchievement", BuildShowAchievement, &W::m_ShowAchievementPrefab);
}
