/*
 * Builds the title popup and runs it from opening to the server request. Create copies the
 * registered asset, and start fills Quests and hands the list its data source; from then on the
 * list asks cellCount and fillCell for rows, and each row passes two neighbouring entries to its
 * cells. A touched cell calls back into ClickDesignationObj, which stores the choice in
 * NowSelectQuest, and ClickButton sends that choice. Quests, NowSelectQuest and the pending
 * request are the state these steps share, so Quests has to be rebuilt before each reload.
 */
#include "home/ChangeDesignation.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "home/QuestManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::CharacterSystem::Protocols::C2M_ChangeDesignation;
using GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation;
using GameCore::QuestSystem::QuestPlace;
using QuestData = GameCore::QuestSystem::Protocols::Structure::QuestData;

const std::string ChangeDesignation::Path = WindowPath::InBundles("GUI/PresidentWnd/ChangeDesignation");

namespace {

constexpr uint32_t NoTitleTextId = 3260;
constexpr uint32_t NoTitleContentTextId = 3261;
const Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

// Without an installed quest manager, or without a record for the quest, nothing counts as owned.
// The no-title entry has id 0 and is no quest, so callers test for 0 before relying on this.
bool Owned(uint32_t questId) {
    if (!GData::IsInstalled(StoreSlot::QuestManager)) return false;
    const auto record = GData::Get<QuestManager>().GetQuestData(questId);
    return record && record->CheckStatus(QuestData::Status::FINISH);
}

// An achievement quest counts as a title only if its row carries title text; other achievements
// stay out of the list.
bool IsTitle(const GameCore::QuestSystem::QuestSetting& row) {
    return row.QuestPlace == QuestPlace::Achievement && !Velmo::StrOrEmpty(row.GetTitle).empty();
}

std::string Text(uint32_t id) { return GameCore::GameSettingContextExtensions::GetString(GData::Settings(), id); }

void BuildDesignationObj(SceneObject& root) {
    WindowBuilder<DesignationObj> b(root);
    b.image("", nullptr, "designation_cell_bg");
    b.button("", &DesignationObj::OnClickObj);
    b.image("SelectFrame", &DesignationObj::SelectFrame, "designation_select_frame").sceneObject().setActive(false);
    b.label("DesignationName", &DesignationObj::DesignationName);
}

void BuildChangeDesignation(SceneObject& root) {
    using W = ChangeDesignation;
    WindowBuilder<W> b(root);
    b.fill("Mask");
    b.image("Mask", nullptr, "common_mask");
    b.image("Panel/CloseBtn", nullptr, "common_close_btn").transform().setSize({80.0f, 80.0f});
    b.button("Panel/CloseBtn", &W::CloseChangeDesignation);
    b.image("Panel/HaveBtn", nullptr, "common_check_box").transform().setSize({60.0f, 60.0f});
    b.button("Panel/HaveBtn", &W::ClickHaveBtn);
    b.image("Panel/HaveBtn/OnFlag", &W::OnFlag, "common_check_flag").sceneObject().setActive(false);
    b.label("Panel/DesignationText", &W::DesignationText);
    b.image("Panel/SetBnt", nullptr, "common_btn_blue").transform().setSize({200.0f, 70.0f});
    Button& set = b.button("Panel/SetBnt", &W::ClickButton, &W::SetBnt);
    // ClickDesignationObj tints this graphic together with the caption, so both are bound to the
    // window here.
    b.bind(&W::ButtonImage, *set.targetGraphic);
    Label& caption = Kit::Text(b, "Panel/SetBnt/Word", W::SetButtonText);
    b.bind(&W::ButtonText, caption);
    ButtonText& skin = b.add<ButtonText>("Panel/SetBnt", &W::SetBntText);
    b.bind(skin, &ButtonText::Btn, set);
    b.bind(skin, &ButtonText::Word, caption);
    RecyclingList& list = b.add<RecyclingList>("Panel/Scroller", &W::Scroller);
    list.transform().setSize({800.0f, 420.0f});
    list.cellSize = {800.0f, W::CellViewSize};
    SceneObject& row = b.object("Templates/MultiDesignation");
    SceneObject& cell = row.createChild("DesignationObj");
    BuildDesignationObj(cell);
    // The row holds its own inactive cell as the pattern MultiDesignation::Init copies. The
    // pattern itself is never filled; the copies become visible through SetData.
    cell.setActive(false);
    MultiDesignation& multi = row.addComponent<MultiDesignation>();
    WindowBuilder<W>::bind(multi, &MultiDesignation::DesignationObjPrefab, *cell.getComponent<DesignationObj>());
    row.setActive(false);
    list.cellTemplate = &row;
    root.setActive(false);
}

// Has to stay below the definition of Path: statics in one source file are initialised from top to
// bottom, and this one reads the string.
const AssetRegistration g_Registration(ChangeDesignation::Path, BuildChangeDesignation);

}  // namespace

// --- a title cell

void DesignationObj::SetData(const QuestSetting* xml, std::function<void(DesignationObj*)> action,
                             const QuestSetting* selectDesignation) {
    if (!xml) {
        sceneObject().setActive(false);
        return;
    }
    m_Xml = xml;
    ClickAction = std::move(action);
    if (DesignationName) {
        if (xml->Id == 0)
            DesignationName->setText(Text(NoTitleTextId));
        else
            DesignationName->setText(Owned(xml->Id) ? Velmo::StrOrEmpty(xml->GetTitle) : std::string("????"));
    }
    sceneObject().setActive(true);
    // Set on every fill, because a recycled cell may still show the frame of its former row.
    // Comparing ids lets the frame follow the title and not the cell.
    if (SelectFrame) SelectFrame->sceneObject().setActive(selectDesignation && selectDesignation->Id == xml->Id);
}

void DesignationObj::OnClickObj() {
    if (ClickAction) ClickAction(this);
}

// --- a row of two cells

void MultiDesignation::Init() {
    // Both awake and SetData call this, so the cells exist whichever runs first and are made once.
    // The flag is set only when the prefab is there, so a call without it leaves a later one free
    // to try again.
    if (DesignationObjInit || !DesignationObjPrefab) return;
    DesignationObjInit = true;
    for (float x : {LeftX, RightX}) {
        DesignationObj& cell = ComponentExtension::Duplicate(*DesignationObjPrefab, &sceneObject(), x, 0.0f, false);
        DesignationObjs.emplace_back(&cell);
    }
}

void MultiDesignation::SetData(const std::vector<Row>& datas, size_t startingIndex,
                               std::function<void(DesignationObj*)> clickAction, const QuestSetting* selectDesignation) {
    Init();
    for (size_t i = 0; i < DesignationObjs.size(); ++i) {
        const size_t at = startingIndex + i;
        // Past the end the cell gets null and hides. With 5 entries, the row starting at 4 shows
        // entry 4 on the left, and index 5 hides the right cell.
        const QuestSetting* row = at < datas.size() ? datas[at].get() : nullptr;
        if (DesignationObjs[i]) DesignationObjs[i]->SetData(row, clickAction, selectDesignation);
    }
}

// --- the title popup

ChangeDesignation* ChangeDesignation::Create(SceneObject& parent) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const ChangeDesignation* source = prefab ? prefab->component<ChangeDesignation>() : nullptr;
    if (!source) return nullptr;
    ChangeDesignation& popup = ComponentExtension::Duplicate(*source, &parent, false);
    popup.sceneObject().setActive(true);
    return &popup;
}

// The filter is reset before LoadQuests, which reads it, and the list reloads only after Quests is
// filled and the data source is set.
void ChangeDesignation::start() {
    HaveDesignation = false;
    LoadQuests();
    if (OnFlag) OnFlag->sceneObject().setActive(false);
    if (Scroller) {
        Scroller->setDataSource(*this);
        Scroller->reload();
    }
}

void ChangeDesignation::onEnable() { m_Escape.Push(Kit::Bound(*this, &ChangeDesignation::CloseChangeDesignation)); }

void ChangeDesignation::onDisable() { m_Escape.Remove(); }

// Rebuilds the list from the settings table, always with the no-title entry first, even when the
// table is missing or the owned-only filter is on.
void ChangeDesignation::LoadQuests() {
    Quests.clear();
    Quests.push_back(m_NoTitle);
    const auto& table = GData::Settings().Quest;
    if (!table) return;
    for (const auto& row : *table)
        if (row && IsTitle(*row) && (!HaveDesignation || Owned(row->Id))) Quests.push_back(row);
}

int ChangeDesignation::cellCount() const {
    // Rounds up so that an odd last entry still gets a row: 5 entries give (5 + 1) / 2 = 3 rows, 4
    // give 5 / 2 = 2.
    return static_cast<int>((Quests.size() + NumberOfCellsPerRow - 1) / NumberOfCellsPerRow);
}

void ChangeDesignation::fillCell(SceneObject& cell, int index) {
    auto* row = cell.getComponent<MultiDesignation>();
    if (!row || index < 0) return;
    // Turns the row index into an entry index: row 2 starts at entry 4. The current selection goes
    // along so that the row can restore its frame.
    row->SetData(Quests, static_cast<size_t>(index) * NumberOfCellsPerRow,
                 Kit::Bound(*this, &ChangeDesignation::ClickDesignationObj), NowSelectQuest);
}

// Flips the filter before rebuilding, since LoadQuests reads it. The selection and its description
// stay as they are, even if the selected title drops out of the list.
void ChangeDesignation::ClickHaveBtn() {
    HaveDesignation = !HaveDesignation;
    if (OnFlag) OnFlag->sceneObject().setActive(HaveDesignation);
    LoadQuests();
    if (Scroller) Scroller->reload();
}

void ChangeDesignation::ClickDesignationObj(DesignationObj* obj) {
    if (!obj || !obj->QuestXml()) return;
    // Clears the frames of the visible cells only; a cell that scrolls in later gets its frame set
    // by fillCell from NowSelectQuest.
    if (Scroller)
        for (const auto& shown : Scroller->visibleCells())
            for (auto* cell : shown.cell->getComponentsInChildren<DesignationObj>())
                if (cell->SelectFrame) cell->SelectFrame->sceneObject().setActive(false);
    if (obj->SelectFrame) obj->SelectFrame->sceneObject().setActive(true);
    SelectObj = obj;
    NowSelectQuest = obj->QuestXml();
    const bool noTitle = NowSelectQuest->Id == 0;
    // Removing the title is always allowed. A title not owned can still be selected to read its
    // description, but the button is greyed and disabled.
    const bool canEquip = noTitle || Owned(NowSelectQuest->Id);
    if (DesignationText)
        DesignationText->setText(noTitle ? Text(NoTitleContentTextId) : Velmo::StrOrEmpty(NowSelectQuest->Content));
    const Color tint = canEquip ? Color::white() : Grey;
    if (ButtonImage) ButtonImage->color = tint;
    if (ButtonText) ButtonText->color = tint;
    if (SetBnt) SetBnt->setInteractable(canEquip);
    if (SetBntText) SetBntText->setEnabled(canEquip);
}

void ChangeDesignation::ClickButton() {
    // One request at a time, and none before a cell has been touched, as NowSelectQuest starts out
    // null.
    if (IsSendProtocol() || !NowSelectQuest) return;
    // Choosing the title already worn closes the popup without asking the server.
    if (NowSelectQuest->Id == GData::Character().DesignationId()) {
        CloseChangeDesignation();
        return;
    }
    auto request = std::make_shared<C2M_ChangeDesignation>();
    request->NewDesignationId = NowSelectQuest->Id;
    m_Change.Send<M2C_ChangeDesignation>(std::move(request));
}

void ChangeDesignation::CloseChangeDesignation() {
    // The pending request and the back key entry are given up before the popup they belong to is
    // destroyed.
    m_Change.Finish();
    m_Escape.Remove();
    Velmo::Engine::destroy(&sceneObject());
}

void ChangeDesignation::ClearSendProtocol() { m_Change.Finish(); }
