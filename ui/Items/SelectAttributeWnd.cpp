/*
 * Builds the attribute picker and turns its clicks into a single callback. A ball click only
 * stores its index in m_Target and moves the highlight; the caller hears of it when yes is
 * clicked. Yes, no and the back key all pass through Close, which lets just the first of them
 * continue.
 */
#include "ui/Items/SelectAttributeWnd.h"

#include <string>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;

namespace {

void BuildSelectAttributeWnd(SceneObject& root) {
    WindowBuilder<SelectAttributeWnd> b(root);
    b.image("Mask", nullptr, "common_mask");
    b.fill("Mask");
    b.image("Panel/Bg", nullptr, "common_popup_bg");
    for (int i = 0; i < SelectAttributeWnd::ChoiceCount; ++i) {
        const std::string ball = "Panel/Balls/Ball" + std::to_string(i);
        Image& selected = b.image(ball + "/SelectBg", nullptr, "attribute_select_bg");
        selected.sceneObject().setActive(false);
        // Appended in ball order, so position i in the list belongs to ball i, which Highlight
        // relies on.
        b.append(&SelectAttributeWnd::m_SeletBgs, selected);
        b.image(ball + "/Icon", nullptr, "attribute_" + std::to_string(i));
        b.button(ball, nullptr).onClick.bind(b.window(), [i](SelectAttributeWnd& wnd) { wnd.SelectAttributeBall(i); });
    }
    b.image("Panel/YesBtn", nullptr, "common_btn_yellow");
    b.button("Panel/YesBtn", &SelectAttributeWnd::ClickYesBtn);
    Kit::Text(b, "Panel/YesBtn/Text", SelectAttributeWnd::YesText);
    b.image("Panel/NoBtn", nullptr, "common_btn_blue");
    b.button("Panel/NoBtn", &SelectAttributeWnd::ClickNoBtn);
    Kit::Text(b, "Panel/NoBtn/Text", SelectAttributeWnd::NoText);
    root.setActive(false);
}

const AssetRegistration g_Registration(SelectAttributeWnd::Path, BuildSelectAttributeWnd);

}  // namespace

void SelectAttributeWnd::SetData(std::function<void(int)> yesBtnAction, std::function<void()> noBtnAction) {
    m_ClickYesBtn = std::move(yesBtnAction);
    m_ClickNoBtn = std::move(noBtnAction);
    // The template has all backgrounds off, so the current choice must be lit here. m_Target isn't
    // reset: a new popup starts on ball 0, a refilled one keeps its choice.
    Highlight();
    // Without an entry of its own the back key would close the window beneath the popup.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &SelectAttributeWnd::ClickNoBtn));
}

void SelectAttributeWnd::SelectAttributeBall(int target) {
    m_Target = target;
    Highlight();
}

void SelectAttributeWnd::Highlight() {
    for (size_t i = 0; i < m_SeletBgs.size(); ++i)
        if (m_SeletBgs[i]) m_SeletBgs[i]->sceneObject().setActive(static_cast<int>(i) == m_Target);
}

bool SelectAttributeWnd::Close() {
    if (m_Closed) return false;
    m_Closed = true;
    m_Escape.Remove();
    destroy(&sceneObject());
    return true;
}

void SelectAttributeWnd::ClickYesBtn() {
    // Closing comes first, so the back-key entry is already gone when the callback runs and
    // perhaps opens another window.
    if (!Close()) return;
    if (m_ClickYesBtn) m_ClickYesBtn(m_Target);
}

void SelectAttributeWnd::ClickNoBtn() {
    if (!Close()) return;
    if (m_ClickNoBtn) m_ClickNoBtn();
}

// Covers a popup destroyed without a click on yes or no.
void SelectAttributeWnd::onDestroy() { m_Escape.Remove(); }
