/*
 * Fills the achievement section from a list of quest settings and builds its widgets.
 * ShowAchievement is the data source of its own recycling list: SetData stores the rows and asks
 * for a reload, and fillCell then hands the row at an index to the cell's AchievementObj. That
 * object joins the setting with the player's record, found by the setting's Id.
 */
#include "home/ShowAchievement.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"

using namespace Velmo::Engine;
using Text = GameCore::GameSettingContextExtensions;

void AchievementObj::SetData(std::shared_ptr<const QuestSetting> setting) {
    if (!setting) return;
    auto* quests =
        dynamic_cast<GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase*>(GData::Find(StoreSlot::QuestManager));
    m_QuestData = quests ? quests->GetQuestData(setting->Id) : nullptr;
    if (!m_QuestData) return;
    if (m_QuestName) m_QuestName->setText(Velmo::StrOrEmpty(setting->Name));
    if (m_CondText) m_CondText->setText(Velmo::StrOrEmpty(setting->Content));
    // Moved last, because the lines above still read Name and Content through it.
    m_QuestSetting = std::move(setting);
}

void ShowAchievement::SetData(Rows xmls, std::function<void()> action) {
    if (Scroller) Scroller->setDataSource(*this);
    Quests = std::move(xmls);
    OpenChangeDesignation = std::move(action);
    SetDesignationName();
    // Tests Quests and not xmls, which has been moved from by now.
    if (!Quests.empty() && Scroller) Scroller->reload();
}

void ShowAchievement::SetDesignationName() {
    if (!DesignationName) return;
    const auto& settings = GData::Settings();
    const uint32_t id = GData::Character().DesignationId();
    // Id 0 is not looked up in the Quest table; the label gets a fixed text from the settings
    // instead.
    if (id == 0) {
        DesignationName->setText(Text::GetString(settings, 3260));
        return;
    }
    if (const auto* row = settings.Quest ? settings.Quest->Find(id) : nullptr)
        DesignationName->setText(Velmo::StrOrEmpty(row->GetTitle));
}

void ShowAchievement::ClickOpenBtn() {
    if (OpenChangeDesignation) OpenChangeDesignation();
}

void ShowAchievement::fillCell(SceneObject& cell, int index) {
    auto* obj = cell.getComponent<AchievementObj>();
    if (!obj) return;
    // An index outside the rows becomes a null setting, on which SetData returns at once. With 3
    // rows, index 3 leaves the cell unchanged.
    obj->SetData(index >= 0 && index < cellCount() ? Quests[static_cast<size_t>(index)] : nullptr);
}

void BuildShowAchievement(SceneObject& root) {
    WindowBuilder<ShowAchievement> b(root);
    b.label("DesignationName", &ShowAchievement::DesignationName);
    b.image("OpenBtn", nullptr, "fileroom_change_designation_btn");
    b.button("OpenBtn", &ShowAchievement::ClickOpenBtn);
    RecyclingList& scroller = b.add<RecyclingList>("Scroller", &ShowAchievement::Scroller);
    scroller.cellSize = {420.0f, ShowAchievement::CellSize};
    // Four rows are visible at a time: 4 * 100 = 400 units high.
    scroller.transform().setSize({420.0f, 4.0f * ShowAchievement::CellSize});
    SceneObject& cell = b.object("CellTemplate/AchievementObj");
    {
        WindowBuilder<AchievementObj> c(cell);
        c.label("QuestName", &AchievementObj::m_QuestName);
        c.label("CondText", &AchievementObj::m_CondText);
    }
    cell.setActive(false);
    scroller.cellTemplate = &cell;
}
