/*
 * Shows the use-item dialog and keeps its slider, number field and plus and minus buttons in step.
 * Create hands over the model and the two callbacks, and start fills the widgets from that model.
 * Each control writes the choice to Info->SelectNumber, then refreshes the other views and the
 * resulting amounts. Confirming passes the model to UseItemAction, going back runs BackAction, and
 * both end in Close.
 */
#include "equipment/UseItemWnd.h"

#include <charconv>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

const std::string UseItemWnd::Path = WindowPath::InBundles("GUI/UseItemWnd/UseItemWnd");

namespace {

// Builds the widget tree and ties its events to the window's handlers. The plus and minus buttons
// listen for press and release instead of a click, because update repeats the step while one is
// held.
void BuildAsset(SceneObject& root) {
    using W = UseItemWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    W& w = b.window();
    b.object("Panel/ItemParent", &W::ItemObjParent);
    b.bindTemplate("Templates/ItemObj", BuildItemObj, &W::ItemObjPrefab);
    b.label("Panel/ItemName", &W::ItemName);
    b.label("Panel/ItemComment", &W::ItemComment);
    b.label("Panel/ValueTitle", &W::ValueTitle);
    b.label("Panel/OldValue", &W::OldValue);
    b.label("Panel/NewValue", &W::NewValue);
    b.label("Panel/OldAmount", &W::OldAmount);
    b.label("Panel/NewAmount", &W::NewAmount);
    InputField& input = b.input("Panel/SelectNumberInput", &W::SelectNumberInput);
    input.onEndEdit.bind(w, &W::InputChange);
    Slider& slider = b.add<Slider>("Panel/SelectNumberSlider", &W::SelectNumberSlider);
    slider.wholeNumbers = true;
    slider.onValueChanged.bind(w, &W::SliderChange);
    b.image("Panel/DecBtn", nullptr, "common_minus_btn");
    PointerEvents& dec = b.add<PointerEvents>("Panel/DecBtn");
    dec.down.bind(w, [](W& d, const PointerEventData&) { d.DecDown(); });
    dec.up.bind(w, [](W& d, const PointerEventData&) { d.DecUp(); });
    b.image("Panel/AddBtn", nullptr, "common_plus_btn");
    PointerEvents& add = b.add<PointerEvents>("Panel/AddBtn");
    add.down.bind(w, [](W& d, const PointerEventData&) { d.AddDown(); });
    add.up.bind(w, [](W& d, const PointerEventData&) { d.AddUp(); });
    b.image("Panel/EnterBtn", nullptr, "common_ok_btn");
    b.button("Panel/EnterBtn", &W::ClickEnter);
    b.image("Panel/BackBtn", nullptr, "common_back_btn");
    b.button("Panel/BackBtn", &W::ClickBack);
    root.setActive(false);
}

// Registers the builder during static initialisation. Path must stay defined above it in this
// file, since statics of one source file are initialised in order and this one reads Path.
const AssetRegistration g_Registration(UseItemWnd::Path, BuildAsset);

}  // namespace

void BuildUseItemWnd(SceneObject& root) { BuildAsset(root); }

// The arguments are taken by value so that they live in the coroutine across its suspension. The
// callback moves them into the window, so it can fill one window only.
Routine UseItemWnd::Create(std::shared_ptr<UseItemInfo> info, std::function<void(UseItemInfo&)> useItemAction,
                           std::function<void()> backAction) {
    Routine load = WindowLoader::Load<UseItemWnd>(Path, UIHost::AlertParent(),
                                                  [info = std::move(info), useItemAction = std::move(useItemAction),
                                                   backAction = std::move(backAction)](UseItemWnd& w) mutable {
                                                      w.Info = std::move(info);
                                                      w.UseItemAction = std::move(useItemAction);
                                                      w.BackAction = std::move(backAction);
                                                  });
    co_await std::move(load);
}

float UseItemWnd::Now() const { return scene() ? static_cast<float>(scene()->time().time) : 0.0f; }

void UseItemWnd::onEnable() {
    // The check keeps a repeated enable from pushing a second entry. Escape takes the same path as
    // the back button.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &UseItemWnd::ClickBack));
}

void UseItemWnd::onDisable() { m_Escape.Remove(); }

void UseItemWnd::start() {
    if (!Info) return;
    NextUpdateTime = Now();
    if (ItemObjPrefab && ItemObjParent && scene()) {
        ItemObj& icon = scene()->instantiate(*ItemObjPrefab, ItemObjParent.get());
        icon.sceneObject().setActive(true);
        icon.SetData(Info->ItemXml, true);
    }
    if (ItemName) ItemName->setText(Info->ItemName);
    if (ItemComment) ItemComment->setText(Info->Comment);
    if (ValueTitle) ValueTitle->setText(Info->ValueTitle);
    if (OldValue) OldValue->setText(std::to_string(Info->OldValue));
    if (OldAmount) OldAmount->setText(std::to_string(Info->OldItemAmount));
    // The new range moves the slider's value; that is no choice of the player's.
    m_Filling = true;
    // A maximum of 5 gives the range 1 to 5, a maximum of 1 gives 0 to 1, and 0 gives 0 to 0. The
    // ends therefore coincide only when nothing can be chosen.
    if (SelectNumberSlider)
        SelectNumberSlider->setRange(Info->MaxNumber > 1 ? 1.0f : 0.0f, static_cast<float>(Info->MaxNumber));
    m_Filling = false;
    // Follows the range change, which may have moved the slider away from the chosen number.
    RefreshSlider();
    RefreshInput();
    RefreshValues();
}

void UseItemWnd::RefreshSlider() {
    // Set without notification, so a change from the field or the buttons does not come back
    // through SliderChange.
    if (Info && SelectNumberSlider) SelectNumberSlider->setValueWithoutNotify(static_cast<float>(Info->SelectNumber));
}

void UseItemWnd::RefreshInput() {
    if (Info && SelectNumberInput) SelectNumberInput->setText(std::to_string(Info->SelectNumber));
}

void UseItemWnd::RefreshValues() {
    if (!Info) return;
    if (NewAmount) NewAmount->setText(std::to_string(Info->NewItemAmount()));
    if (NewValue) NewValue->setText(std::to_string(Info->NewValue()));
}

void UseItemWnd::SliderChange(float value) {
    if (!Info || m_Filling || value == static_cast<float>(Info->SelectNumber)) return;
    // Negative values are caught before the cast, as converting a negative float to an unsigned
    // integer is undefined in C++.
    Info->SelectNumber = Info->Clamp(value < 0.0f ? 0u : static_cast<uint32_t>(value));
    RefreshInput();
    RefreshValues();
}

void UseItemWnd::InputChange(const std::string& text) {
    if (!Info) return;
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one unsigned number: an empty text, "12a", "-3" or a value beyond 32
    // bits leaves the choice as it was.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return;
    const uint32_t clamped = Info->Clamp(number);
    // Comes before the equality test below: with a maximum of 5 already chosen, typing 99 changes
    // no choice, yet the field must go back to 5.
    if (clamped != number && SelectNumberInput) SelectNumberInput->setText(std::to_string(clamped));
    if (clamped == Info->SelectNumber) return;
    Info->SelectNumber = clamped;
    RefreshSlider();
    RefreshValues();
}

void UseItemWnd::DecDown() {
    NowArrowType = ArrowChangeValueType::DEC;
    // Makes the first step due at the next update instead of after the rest of the current
    // interval.
    NextUpdateTime = Now();
}
void UseItemWnd::AddDown() {
    NowArrowType = ArrowChangeValueType::ADD;
    NextUpdateTime = Now();
}
void UseItemWnd::DecUp() {
    // Only the button that is still active stops the repeat. If plus was pressed while minus was
    // held, releasing minus leaves plus running.
    if (NowArrowType != ArrowChangeValueType::DEC) return;
    NowArrowType = ArrowChangeValueType::NONE;
    NextUpdateTime = Now();
}
void UseItemWnd::AddUp() {
    if (NowArrowType != ArrowChangeValueType::ADD) return;
    NowArrowType = ArrowChangeValueType::NONE;
    NextUpdateTime = Now();
}

// Makes at most one step per call and then waits RepeatTime, for as long as NowArrowType names a
// held button.
void UseItemWnd::update() {
    const float now = Now();
    if (now < NextUpdateTime) return;
    if (Info) {
        bool changed = false;
        // Stepping down ends at 1, from 2 at the lowest. With a MaxNumber of 0 the choice is 0 and
        // neither branch applies.
        if (NowArrowType == ArrowChangeValueType::DEC && Info->SelectNumber >= 2) {
            --Info->SelectNumber;
            changed = true;
        } else if (NowArrowType == ArrowChangeValueType::ADD && Info->SelectNumber < Info->MaxNumber) {
            ++Info->SelectNumber;
            changed = true;
        }
        if (changed) {
            RefreshSlider();
            RefreshInput();
            RefreshValues();
        }
    }
    // Counted from now and not from the missed deadline, so a long frame yields one step and no
    // burst of late ones.
    NextUpdateTime = now + RepeatTime;
}

void UseItemWnd::ClickEnter() {
    // With nothing to choose, SelectNumber is 0 and the press is ignored, leaving the window open.
    // Without a model the window just closes and no action runs.
    if (Info && (Info->SelectNumber < 1 || Info->SelectNumber > Info->MaxNumber)) return;
    // The action receives the window's own model, so it runs before Close destroys the window.
    if (Info && UseItemAction) UseItemAction(*Info);
    Close();
}

void UseItemWnd::ClickBack() {
    // Tested here as well as in Close, because BackAction would otherwise run again on a press
    // that arrives after closing has begun.
    if (m_Closing) return;
    if (BackAction) BackAction();
    Close();
}

// Takes effect once, whichever button led here. The escape entry is removed at once through
// onDisable, before the window object is given up, and the asset is released under the same Path
// that Create loaded.
void UseItemWnd::Close() {
    if (m_Closing) return;
    m_Closing = true;
    onDisable();
    UIHost::ReleaseAsset(Path);
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}
