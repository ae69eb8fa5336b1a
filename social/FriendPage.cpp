/*
 * Holds what the friend pages share: the sort choice, its direction, the hero slot and the entries
 * on show. A new sort or direction calls the page's SetFriendObj, which rebuilds the list through
 * DestroyEntries, SizeContent and AddEntry. A new slot is saved to the preferences and passed to
 * the existing entries, without a rebuild. PrepareSortAndSlot has to run before the first fill,
 * since it loads the slot and the option texts.
 */
#include "social/FriendPage.h"

#include <algorithm>

#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Scene/Scene.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Kit/Bound.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

namespace {

Velmo::Platform::IPreferences* Preferences() { return PlatformServices::Current().Preferences.get(); }

}  // namespace

void FriendPage::PrepareSortAndSlot(std::vector<uint32_t> optionTexts) {
    const auto* prefs = Preferences();
    // The stored slot is forced into 0 to SlotCount - 1, so a saved -1 becomes 0; without
    // preferences it is 0 as well.
    m_AttributeTarget = std::clamp(prefs ? prefs->GetInt(m_AttribteKey, 0) : 0, 0, SlotCount - 1);
    LightBall();
    Options.clear();
    for (uint32_t id : optionTexts) Options.push_back(UIHost::GetString(id));
    // The sort returns to the first option, but IsReverse keeps its value, so the arrow is redrawn
    // from it.
    SortIndex = 0;
    ShowSortText();
    TurnReversePic();
}

void FriendPage::ShowSortText() {
    if (!SortText) return;
    // An index outside the options gives an empty caption instead of reading past the vector.
    const bool known = SortIndex >= 0 && SortIndex < static_cast<int32_t>(Options.size());
    SortText->setText(known ? Options[static_cast<size_t>(SortIndex)] : "");
}

void FriendPage::TurnReversePic() {
    if (ReversePic) ReversePic->transform().setLocalEulerAngles({0.0f, 0.0f, IsReverse ? 180.0f : 0.0f});
}

void FriendPage::LightBall() {
    for (size_t i = 0; i < m_SelectBalls.size(); ++i)
        if (m_SelectBalls[i]) m_SelectBalls[i]->setActive(static_cast<int32_t>(i) == m_AttributeTarget);
}

void FriendPage::ClickSelectSort() {
    // The old popup is removed and its pointer cleared before the template check, so a second
    // click never leaves two popups, nor an early return a stale pointer.
    if (m_FilterWnd) destroy(&m_FilterWnd->sceneObject());
    m_FilterWnd = nullptr;
    if (!FilterWndTemplate) return;
    FilterWnd& popup = sceneObject().scene()->instantiate(*FilterWndTemplate, &sceneObject());
    popup.sceneObject().setActive(true);
    popup.SetData(UIHost::GetString(SortTitleText()), Options, SortIndex, Kit::Bound(*this, &FriendPage::SortChange));
    m_FilterWnd = &popup;
}

void FriendPage::SortChange(int index) {
    // Picking the current option again changes nothing, which spares a rebuild of the list.
    if (index == SortIndex) return;
    SortIndex = index;
    SetFriendObj();
    ShowSortText();
}

void FriendPage::ClickReverseBtn() {
    IsReverse = !IsReverse;
    TurnReversePic();
    SetFriendObj();
}

void FriendPage::SetElement(int32_t slot) {
    if (slot < 0 || slot >= SlotCount) return;
    m_AttributeTarget = slot;
    if (auto* prefs = Preferences()) {
        prefs->SetInt(m_AttribteKey, slot);
        PlayerPrefsManager::Commit();
    }
    LightBall();
    for (const auto& entry : m_FriendObjLists)
        if (entry) entry->ResetAttribute(slot);
}

void FriendPage::OpenFriendSupport(const SimpleInfoPtr& info) {
    if (info && OpenFriendSupportAction) OpenFriendSupportAction(info);
}

// Both steps belong together: clearing alone would leave the old objects on screen, and destroying
// alone would leave their references in the list.
void FriendPage::DestroyEntries() {
    for (const auto& entry : m_FriendObjLists)
        if (entry) destroy(&entry->sceneObject());
    m_FriendObjLists.clear();
}

void FriendPage::SizeContent(size_t count, float baseHeight, size_t shownWithin) {
    if (!m_FriendObjTrans) return;
    // The comparison also guards the unsigned subtraction, which would wrap for a short list. With
    // room for 3, a count of 5 adds two steps and a count of 2 adds none.
    const float extra = count > shownWithin ? static_cast<float>(count - shownWithin) * EntryStep : 0.0f;
    m_FriendObjTrans->transform().setSize({770.0f, baseHeight + extra});
}

// Needs FriendObjTemplate to be bound, as it is dereferenced unchecked. Entry 0 sits at y -83 and
// each later one a further EntryStep down, the same step SizeContent grows by.
FriendObj& FriendPage::AddEntry(size_t index) {
    FriendObj& entry = ComponentExtension::Duplicate(*FriendObjTemplate, m_FriendObjTrans.get(), -5.0f,
                                                     -83.0f - EntryStep * static_cast<float>(index), false);
    entry.sceneObject().setActive(true);
    m_FriendObjLists.emplace_back(&entry);
    return entry;
}

void BuildFriendPagePartsOf(SceneObject& root, FriendPage& page) {
    WindowBuilder<FriendPage> b(root);
    b.bindTemplate("Templates/FriendObj", BuildFriendObj, &FriendPage::FriendObjTemplate);
    // Its parent is hidden; a copy is shown when the sort is picked.
    b.bindTemplate("Templates/FilterWnd", BuildFilterWnd, &FriendPage::FilterWndTemplate).sceneObject().setActive(true);
    b.part("Templates").setActive(false);
    SceneObject& content = b.object("Scroll/Content", &FriendPage::m_FriendObjTrans);
    content.transform().setSize({770.0f, 470.0f});
    for (int32_t i = 0; i < FriendPage::SlotCount; ++i) {
        const std::string ball = "Elements/Ball" + std::to_string(i);
        b.image(ball, nullptr, "friend_element_ball_" + std::to_string(i));
        Button& button = b.button(ball, nullptr);
        // The slot number is captured by value, because the loop variable is gone by the time a
        // ball is clicked.
        button.onClick.bind(page, [i](FriendPage& p) { p.SetElement(i); });
        b.image(ball + "/Select", nullptr, "friend_element_ball_select");
        // The highlights are appended in slot order, since LightBall compares their position in
        // the list with the chosen slot.
        b.append(&FriendPage::m_SelectBalls, b.part(ball + "/Select"));
    }
    b.button("SortBtn", &FriendPage::ClickSelectSort);
    b.label("SortBtn/SortText", &FriendPage::SortText);
    b.button("ReverseBtn", &FriendPage::ClickReverseBtn);
    b.image("ReverseBtn/ReversePic", nullptr, "friend_sort_arrow");
    b.object("ReverseBtn/ReversePic", &FriendPage::ReversePic);
}
