/*
 * Builds a popup of options and reports the one that is tapped. FilterWnd::SetData copies the unit
 * template once per option, sizes the panel around the grid and marks the current choice. A tap
 * goes from FilterUnit::ClickButton through the unit's stored action to
 * FilterWnd::ClickFilterUnit, which updates Index, calls the owner's action and destroys the
 * popup. BuildFilterWnd makes the template these steps rely on.
 */
#include "ui/Pagers/FilterWnd.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/Blocker.h"

using namespace Velmo::Engine;

namespace {

// The panel's 62 units of height beside the grid: the title's band above it, a margin below.
constexpr float TitleBand = 46.0f;
constexpr float BottomMargin = 16.0f;

}  // namespace

void FilterUnit::SetData(int index, const std::string& str, std::function<void(FilterUnit*)> action) {
    IsOpen = false;
    if (BtnText) BtnText->setText(str);
    // The label is written directly only when the button skin does not already write to it as its
    // Word.
    if (_Text && (!BtnText || BtnText->Word.get() != _Text.get())) _Text->setText(str);
    Index = index;
    ClickAction = std::move(action);
    // The width is measured after the text is set, since it depends on the new string; without a
    // label it is 0.
    _Width = _Text ? GUIExtensions::GetTextRealWidth(*_Text) : 0.0f;
    if (BtnText) BtnText->SetInteractable(true);
}

void FilterUnit::SetOpenBtn() {
    IsOpen = true;
    if (BtnText) BtnText->SetInteractable(false);
}

void FilterUnit::SetCloseBtn() {
    IsOpen = false;
    if (BtnText) BtnText->SetInteractable(true);
}

// Marks itself as the choice first; the window's handler then closes only the other units.
void FilterUnit::ClickButton() {
    SetOpenBtn();
    if (ClickAction) ClickAction(this);
}

// May be called again: the old units are destroyed and the list is emptied before new ones are
// made. The index is stored as given, even when it matches no option.
void FilterWnd::SetData(const std::string& title, std::vector<std::string> options, int index,
                        std::function<void(int)> action) {
    if (TitleText) TitleText->setText(title);
    ClickAction = std::move(action);
    Options = std::move(options);
    Index = index;
    for (auto& unit : FilterUnits)
        if (unit) destroy(&unit->sceneObject());
    FilterUnits.clear();
    if (FilterUnitTemplate && Group)
        for (size_t k = 0; k < Options.size(); ++k) {
            FilterUnit& unit = scene()->instantiate(*FilterUnitTemplate, &Group->sceneObject());
            // Named by position, so that each option can be told from the others.
            unit.sceneObject().setName(std::to_string(k));
            // The template is inactive, so each copy has to be switched on.
            unit.sceneObject().setActive(true);
            unit.SetData(static_cast<int>(k), Options[k], [this](FilterUnit* u) { ClickFilterUnit(u); });
            FilterUnits.emplace_back(&unit);
        }
    const int count = static_cast<int>(Options.size());
    // Up to 5 options stand in one column; from 6 on there are two, with the rows rounded up. So 5
    // options take 5 rows and 7 options take 4.
    const int columns = count < 6 ? 1 : 2;
    const int lines = count < 6 ? count : (count + 1) / 2;
    if (Group) {
        Group->constraint = GridLayout::Constraint::FixedColumnCount;
        Group->constraintCount = columns;
        if (Interface) {
            const Vector2 cell = Group->cellSize;
            const Vector2 spacing = Group->spacing;
            // Gaps lie only between cells, hence one fewer than the columns or rows. With the
            // built cell sizes, 7 options give a grid of 410 by 255 and a panel of 495 by 317.
            const float gridWidth = cell.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1);
            const float gridHeight = static_cast<float>(lines) * cell.y + static_cast<float>(lines - 1) * spacing.y;
            Interface->transform().setSize({gridWidth + 85.0f, gridHeight + 62.0f});
            // The grid and the title lie inside the panel, the title in its top margin, so that a
            // finger finds each option where the panel shows it.
            const Vector3 centre = Interface->transform().localPosition();
            Group->transform().setSize({gridWidth, gridHeight});
            // The grid's centre sits 15 below the panel's, which turns an even split of the 62
            // spare units, 31 each, into 46 above and 16 below. The two constants must keep adding
            // up to the 62 used for the panel height.
            Group->transform().setLocalPosition(centre + Vector3(0.0f, -(TitleBand - BottomMargin) * 0.5f, 0.0f));
            if (TitleText) {
                TitleText->transform().setSize({gridWidth, TitleBand});
                // Puts the title's upper edge on the panel's upper edge: for a panel 317 high the
                // offset is 135.5, and half the band, 23, reaches 158.5.
                TitleText->transform().setLocalPosition(centre +
                                                        Vector3(0.0f, (gridHeight + 62.0f - TitleBand) * 0.5f, 0.0f));
            }
        }
    }
    // An index outside the list marks nothing, so every option can be tapped.
    if (index >= 0 && index < static_cast<int>(FilterUnits.size()) && FilterUnits[index])
        FilterUnits[index]->SetOpenBtn();
}

void FilterWnd::ClickFilterUnit(FilterUnit* unit) {
    if (!unit) return;
    for (auto& other : FilterUnits)
        if (other && other.get() != unit) other->SetCloseBtn();
    Index = unit->Index;
    // The owner's action runs before the popup is destroyed, so it can still read Index and
    // Options.
    if (ClickAction) ClickAction(Index);
    DestroyWnd();
}

void FilterWnd::DestroyWnd() { destroy(&sceneObject()); }

void BuildFilterWnd(SceneObject& root) {
    WindowBuilder<FilterWnd> b(root);
    Kit::Blocker(root);
    // The panel is drawn first, so that the title and the options lie over it.
    b.image("Panel", &FilterWnd::Interface);
    b.label("Title", &FilterWnd::TitleText);
    auto& grid = b.add<GridLayout>("Group", &FilterWnd::Group);
    grid.cellSize = {200.0f, 60.0f};
    grid.spacing = {10.0f, 5.0f};
    SceneObject& unit = b.object("Unit");
    {
        WindowBuilder<FilterUnit> u(unit);
        Button& button = u.button("", &FilterUnit::ClickButton);
        // Background refers to the button's own target graphic, not to a separate image.
        u.bind(&FilterUnit::Background, *button.targetGraphic);
        Label& text = u.label("Text", &FilterUnit::_Text);
        // The choice in use shows the skin's disabled look and takes no tap.
        ButtonText& skin = u.add<ButtonText>("", &FilterUnit::BtnText);
        u.bind(skin, &ButtonText::Btn, button);
        // Word and _Text are the same label here, the case in which FilterUnit::SetData skips its
        // second write.
        u.bind(skin, &ButtonText::Word, text);
        skin.HighlightColor = Color(1.0f, 0.85f, 0.55f);
        skin.PressColor = Color(1.0f, 0.7f, 0.35f);
        skin.DisableColor = Color(0.55f, 0.55f, 0.55f);
    }
    unit.setActive(false);
    b.bind(&FilterWnd::FilterUnitTemplate, *unit.getComponent<FilterUnit>());
}
