/*
 * Fills the report from a sweep reply and the stores, shows it, and holds its own handlers back
 * while a level-up popup is up. Open sets Lock, fills the labels and cells, and then either hands
 * Unlock to the popup or calls it directly. Until Unlock runs, the click handlers and a further
 * Open return early. The reply must already be in the stores, since the current level and the uses
 * left are read from there.
 */
#include "stages/FastPassReport.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Screens/WindowCreators.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "stages/FatigueManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Items/ItemObj.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

// The cells are held in plain vectors, so the visitor is led to them here, as well as to the
// popups' references.
void FastPassReport::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    for (auto& cell : DropItems) v(cell);
    for (auto& cell : BonusItems) v(cell);
    Popups.visitRefs(v);
}

void FastPassReport::start() {
    m_Started = true;
    sceneObject().setActive(false);
}

// An enable before start has run adds no escape entry, and the Pushed test prevents a second one.
void FastPassReport::onEnable() {
    if (!m_Started || m_Escape.Pushed()) return;
    m_Escape.Push(Kit::Bound(*this, &FastPassReport::ClickEnd));
}

void FastPassReport::onDisable() { m_Escape.Remove(); }

std::vector<ItemObj*> FastPassReport::Cells(std::vector<Ref<ItemObj>>& cells, SceneObject* parent, size_t count) {
    // Cells destroyed since the last report go first, as the loops below dereference what remains.
    // With 3 left and a count of 5, two are made; with a count of 1, two are hidden.
    std::erase_if(cells, [](const Ref<ItemObj>& cell) { return !cell; });
    std::vector<ItemObj*> shown;
    for (size_t i = 0; i < count; ++i) {
        if (i == cells.size()) {
            // Without a prefab or parent the list can come back shorter than the count, which is
            // why Open loops over its size.
            if (!ItemObjPrefab || !parent) break;
            ItemObj& cell = ComponentExtension::Duplicate(*ItemObjPrefab, parent, false);
            cell.transform().setLocalScale({0.8f, 0.8f, 1.0f});
            cell.LongPressAction = Kit::Bound(*this, &FastPassReport::ClickItem);
            cells.emplace_back(&cell);
        }
        cells[i]->sceneObject().setActive(true);
        shown.push_back(cells[i].get());
    }
    for (size_t i = shown.size(); i < cells.size(); ++i) cells[i]->sceneObject().setActive(false);
    return shown;
}

void FastPassReport::Open(std::shared_ptr<const Reply> data) {
    if (!m_Started || Lock) return;
    if (!data) {
        ClickEnd();
        return;
    }
    Data = std::move(data);
    Lock = true;
    NowLevel = GData::Character().Level();
    if (Money) Money->setText("+" + std::to_string(Data->TotalMoney));
    if (ExpValue) ExpValue->setText("+" + std::to_string(Data->AddCharacterExp));
    if (ExpBar) ExpBar->setFillAmount(GData::Character().ExpRate());

    // Stage money takes the first cell and moves the items one along: with money and two items
    // there are 3 cells, and cell 1 shows DropItems[0].
    const size_t moneyCells = Data->StageMoney != 0 ? 1 : 0;
    std::vector<ItemObj*> drops = Cells(DropItems, DropItemParent.get(), moneyCells + Data->DropItems.size());
    for (size_t i = 0; i < drops.size(); ++i) {
        if (i < moneyCells)
            drops[i]->SetStageMoney(Data->StageMoney);
        else
            drops[i]->SetData(Data->DropItems[i - moneyCells]);
    }
    std::vector<ItemObj*> bonus = Cells(BonusItems, BonusItemParent.get(), Data->BonusItems.size());
    for (size_t i = 0; i < bonus.size(); ++i) bonus[i]->SetData(Data->BonusItems[i]);

    const auto& settings = GData::Settings();
    const auto maxTimes =
        GameSettingContextExtensions::GetParameter<uint32_t>(settings, GameCore::ParameterDefine::Max_Fast_Pass_Times);
    const auto* fatigue = dynamic_cast<const FatigueManager*>(GData::Find(StoreSlot::FatigueManager));
    const uint32_t left = fatigue ? fatigue->GetFastPassTimes(GData::ServerTime(), maxTimes) : 0;
    if (AgainBtnWord)
        AgainBtnWord->setText(GameSettingContextExtensions::Format(settings, AgainTextId, left, maxTimes));

    sceneObject().setActive(true);
    // Both rows count their delays from zero: with a base of 0.25, the third cell of either row
    // gets a delay of 0.5.
    for (size_t i = 0; i < drops.size(); ++i) drops[i]->PlayAlpha(static_cast<float>(i) * ItemShowDelayBase);
    for (size_t i = 0; i < bonus.size(); ++i) bonus[i]->PlayAlpha(static_cast<float>(i) * ItemShowDelayBase);

    // Lock stays set until the popup calls Unlock. With no popup creator set, or no level gained,
    // the report unlocks at once.
    if (Data->OldLevel < NowLevel && WindowCreators::PlayerLvUp) {
        WindowCreators::PlayerLvUp(sceneObject(), Data->OldLevel, NowLevel, Kit::Bound(*this, &FastPassReport::Unlock));
        return;
    }
    Unlock();
}

void FastPassReport::Unlock() {
    Lock = false;
    // Asked here rather than in Open, so the guild hint comes after the level-up popup.
    if (Data && Data->GuildCharacter && AskJumpToCrusadeAction && NeedShowGuildCrusadeBattleTip &&
        NeedShowGuildCrusadeBattleTip(*Data->GuildCharacter))
        AskJumpToCrusadeAction();
}

void FastPassReport::ClickEnd() {
    if (!m_Started || Lock) return;
    if (EndAction) EndAction();
    sceneObject().setActive(false);
}

void FastPassReport::ClickAgain() {
    if (!m_Started || Lock) return;
    // The report stays visible here; the overlay's AgainFastPass hides it.
    if (AgainAction && Data) AgainAction(Data->StageId);
}

void FastPassReport::ClickItem(ItemObj* item) {
    if (!m_Started || Lock) return;
    Popups.Open(item);
}

void BuildFastPassReport(SceneObject& root) {
    using W = FastPassReport;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.bindTemplate("Templates/ItemObj", BuildItemObj, &W::ItemObjPrefab);
    b.label("Panel/Money", &W::Money);
    b.label("Panel/ExpValue", &W::ExpValue);
    b.image("Panel/ExpBar", &W::ExpBar);
    b.object("Panel/DropItems", &W::DropItemParent);
    b.object("Panel/BonusItems", &W::BonusItemParent);
    b.image("Panel/EndBtn", nullptr, "common_ok_btn");
    // The escape entry pushed in onEnable runs the same ClickEnd as this button.
    b.button("Panel/EndBtn", &W::ClickEnd);
    b.image("Panel/AgainBtn", nullptr, "stage_fast_pass_again_btn");
    b.button("Panel/AgainBtn", &W::ClickAgain);
    b.label("Panel/AgainBtn/AgainBtnWord", &W::AgainBtnWord);
}
