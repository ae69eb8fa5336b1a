/*
 * Fills the two story lists and passes a touch on to whoever opened them. Each SetData stores its
 * rows and callback and then reloads the scroller, which asks cellCount and fillCell for the
 * entries. A touch travels from the cell's ClickObj to the menu's click method and from there to
 * the stored callback. ChapterMenu reads the caller's map in place, while SubchapterMenu keeps its
 * own filtered list of rows.
 */
#include "home/ChapterMenu.h"

#include <iterator>

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::QuestSystem::Protocols::Structure::QuestData;
using Text = GameCore::GameSettingContextExtensions;

// ---- chapters -------------------------------------------------------------------------------

void ChapterObj::SetData(std::function<void(uint32_t)> action, uint32_t xid) {
    m_ClickAction = std::move(action);
    m_TargetXid = xid;
    // The chapter's key doubles as the text id of its title.
    if (m_ChapterTitle) m_ChapterTitle->setText(Text::GetString(GData::Settings(), xid));
}

void ChapterObj::ClickObj() {
    if (m_ClickAction) m_ClickAction(m_TargetXid);
}

void ChapterMenu::SetData(ChapterType type, const Chapters& quests, std::function<void(uint32_t)> action) {
    if (Scroller) Scroller->setDataSource(*this);
    // Only the address is kept, so the map must outlive its use by this menu; a temporary would
    // leave fillCell reading a dead object. After a change to the map the list needs another
    // reload.
    Quests = &quests;
    m_ClickAction = std::move(action);
    if (TitleImage) TitleImage->sprite = type == ChapterType::ACTIVITY ? ActivitySprite : MainSprite;
    if (Scroller) Scroller->reload();
}

void ChapterMenu::ClickChapterObj(uint32_t xid) {
    if (m_ClickAction) m_ClickAction(xid);
}

// Before the first SetData there is no map, and the list counts as empty.
int ChapterMenu::cellCount() const { return Quests ? static_cast<int>(Quests->size()) : 0; }

void ChapterMenu::fillCell(SceneObject& cell, int index) {
    auto* obj = cell.getComponent<ChapterObj>();
    if (!obj || !Quests || index < 0 || index >= cellCount()) return;
    auto it = Quests->begin();
    // The index is a position, not a key: index 2 steps to the third entry, whose key becomes the
    // cell's target.
    std::advance(it, index);
    obj->SetData(Kit::Bound(*this, &ChapterMenu::ClickChapterObj), it->first);
}

// ---- sub-chapters ---------------------------------------------------------------------------

void HeroStoryObj::SetData(std::function<void(HeroStoryObj&)> action, std::shared_ptr<const QuestSetting> setting) {
    QuestXml = std::move(setting);
    m_ClickAction = std::move(action);
    // Cleared first because the stage lookup below may find nothing, and a recycled cell would
    // then keep the chapter text of its former row.
    if (m_StoryTitle) m_StoryTitle->setText("");
    if (m_StoryName) m_StoryName->setText(QuestXml ? Velmo::StrOrEmpty(QuestXml->Name) : std::string());
    const auto& stages = GData::Settings().Stage;
    if (QuestXml && QuestXml->FinishTarget != 0 && stages)
        if (const auto* stage = stages->Find(QuestXml->FinishTarget); stage && m_StoryTitle)
            m_StoryTitle->setText(Velmo::StrOrEmpty(stage->Chapter));
    if (m_StoryBG) GUIExtensions::SetAlpha(*m_StoryBG, 1.0f);
}

void HeroStoryObj::ClickObj() {
    if (m_ClickAction) m_ClickAction(*this);
}

// No row, no quest manager of the expected type or no record of the quest all mean that the story
// cannot be played.
bool SubchapterMenu::ChackCanStoryPlay(const QuestSetting* xml) {
    if (!xml) return false;
    auto* quests =
        dynamic_cast<GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase*>(GData::Find(StoreSlot::QuestManager));
    auto record = quests ? quests->GetQuestData(xml->Id) : nullptr;
    return record && !record->CheckStatus(QuestData::Status::RECEIVE);
}

void SubchapterMenu::SetData(const std::string& title, const Rows& xmls, std::function<void(HeroStoryObj&)> action) {
    // Leaves before the callback and title are touched, so the former list stays usable. Rows that
    // are present but all unplayable do go through: the title changes and the list turns empty.
    if (xmls.empty()) return;
    if (Scroller) Scroller->setDataSource(*this);
    if (TitleName) TitleName->setText(title);
    // The rows passed in must not be this menu's own Quests, which is emptied here before they are
    // read.
    Quests.clear();
    for (const auto& row : xmls)
        if (ChackCanStoryPlay(row.get())) Quests.push_back(row);
    ClickStoryAction = std::move(action);
    if (Scroller) Scroller->reload();
}

void SubchapterMenu::ClickStoryObj(HeroStoryObj& obj) {
    if (ClickStoryAction) ClickStoryAction(obj);
}

int SubchapterMenu::cellCount() const { return static_cast<int>(Quests.size()); }

void SubchapterMenu::fillCell(SceneObject& cell, int index) {
    auto* obj = cell.getComponent<HeroStoryObj>();
    // The index is checked against the filtered Quests, not against the rows SetData received, so
    // it is valid for the access below.
    if (!obj || index < 0 || index >= cellCount()) return;
    obj->SetData(Kit::Bound(*this, &SubchapterMenu::ClickStoryObj), Quests[static_cast<size_t>(index)]);
}

// ---- assets ---------------------------------------------------------------------------------

void BuildChapterMenu(SceneObject& root) {
    WindowBuilder<ChapterMenu> b(root);
    b.image("TitleImage", &ChapterMenu::TitleImage);
    // Both title pictures are kept on the window, since SetData picks one each time the list is
    // filled.
    b.window().MainSprite = WindowBuilder<ChapterMenu>::spriteNamed("fileroom_main_story");
    b.window().ActivitySprite = WindowBuilder<ChapterMenu>::spriteNamed("fileroom_event_story");
    RecyclingList& scroller = b.add<RecyclingList>("Scroller", &ChapterMenu::Scroller);
    scroller.cellSize = {420.0f, ChapterMenu::CellSize};
    // The visible area is four cells high: 4 x 100 = 400.
    scroller.transform().setSize({420.0f, 4.0f * ChapterMenu::CellSize});
    SceneObject& cell = b.object("CellTemplate/ChapterObj");
    {
        // The cell needs a builder of its own type, so that its button and label bind to
        // ChapterObj and not to the menu.
        WindowBuilder<ChapterObj> c(cell);
        c.button("", &ChapterObj::ClickObj);
        c.label("ChapterTitle", &ChapterObj::m_ChapterTitle);
    }
    cell.setActive(false);
    scroller.cellTemplate = &cell;
}

void BuildSubchapterMenu(SceneObject& root) {
    WindowBuilder<SubchapterMenu> b(root);
    b.label("TitleName", &SubchapterMenu::TitleName);
    RecyclingList& scroller = b.add<RecyclingList>("Scroller", &SubchapterMenu::Scroller);
    scroller.cellSize = {420.0f, SubchapterMenu::CellSize};
    scroller.transform().setSize({420.0f, 4.0f * SubchapterMenu::CellSize});
    SceneObject& cell = b.object("CellTemplate/HeroStoryObj");
    {
        WindowBuilder<HeroStoryObj> c(cell);
        c.image("StoryBG", &HeroStoryObj::m_StoryBG, "fileroom_story_bg");
        // The button sits on the background picture, one level below the cell, while its click
        // still goes to the cell's HeroStoryObj.
        c.button("StoryBG", &HeroStoryObj::ClickObj);
        c.label("StoryTitle", &HeroStoryObj::m_StoryTitle);
        c.label("StoryName", &HeroStoryObj::m_StoryName);
    }
    // The template stays inactive so that it does not show up as an entry itself.
    cell.setActive(false);
    scroller.cellTemplate = &cell;
}
