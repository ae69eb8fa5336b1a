/*
 * Builds a two-button alert window, registers it as a prefab and opens copies of it on request.
 * Create loads the prefab, fills a copy with texts and callbacks, and only then activates it. Both
 * buttons and the escape handler end in Answer, which closes the window and runs the chosen
 * callback at most once.
 */
#include "gacha/AlertDrawWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/Bound.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

// Must stay above g_Registration, which reads it during static initialization; within one file,
// such objects are initialized in order of definition.
const std::string AlertDrawWnd::Path = WindowPath::InBundles("GUI/DrawCardWnd/AlertDrawWnd");

namespace {

void BuildAlertDrawWnd(SceneObject& root) {
    WindowBuilder<AlertDrawWnd> b(root);
    // Black at half opacity, so the scene behind is dimmed but still visible.
    b.image("Mask", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    b.fill("Mask");
    b.label("Panel/Title", &AlertDrawWnd::TitleText);
    b.label("Panel/Comment", &AlertDrawWnd::CommentText).wrap = true;
    b.image("Panel/YesBtn", nullptr, "YesBtn");
    b.button("Panel/YesBtn", &AlertDrawWnd::ClickYesBtn);
    b.label("Panel/YesBtn/Text", &AlertDrawWnd::YesBtnText);
    b.image("Panel/NoBtn", nullptr, "NoBtn");
    b.button("Panel/NoBtn", &AlertDrawWnd::ClickNoBtn);
    b.label("Panel/NoBtn/Text", &AlertDrawWnd::NoBtnText);
    // The prefab stays inactive; Create switches its copy on once the data is set.
    root.setActive(false);
}

const AssetRegistration g_Registration(AlertDrawWnd::Path, BuildAlertDrawWnd);

}  // namespace

// Returns null without running either callback when the prefab, its component or the current scene
// is missing. The returned window is destroyed once answered, so callers must not keep the pointer
// beyond that.
AlertDrawWnd* AlertDrawWnd::Create(const std::string& title, const std::string& comment, const std::string& yes,
                                   const std::string& no, Action yesAction, Action noAction) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const AlertDrawWnd* source = prefab ? prefab->component<AlertDrawWnd>() : nullptr;
    Scene* scene = Scene::current();
    if (!source || !scene) return nullptr;
    AlertDrawWnd& wnd = scene->instantiate(*source, UIHost::AlertParent());
    wnd.SetData(title, comment, yes, no, std::move(yesAction), std::move(noAction));
    wnd.sceneObject().setActive(true);
    return &wnd;
}

void AlertDrawWnd::SetData(const std::string& title, const std::string& comment, const std::string& yes,
                           const std::string& no, Action yesAction, Action noAction) {
    if (TitleText) TitleText->setText(title);
    if (CommentText) CommentText->setText(comment);
    if (YesBtnText) YesBtnText->setText(yes);
    if (NoBtnText) NoBtnText->setText(no);
    YesAction = std::move(yesAction);
    NoAction = std::move(noAction);
}

// The action is taken by value, so it outlives the members of the window being destroyed. The
// window is closed before the action runs, which lets the action open another one. An empty action
// just closes.
void AlertDrawWnd::Answer(Action action) {
    // One answer per dialog: a second tap in the same frame finds it answered.
    if (m_Answered) return;
    m_Answered = true;
    sceneObject().setActive(false);
    destroy(&sceneObject());
    if (action) action();
}

void AlertDrawWnd::ClickYesBtn() { Answer(YesAction); }

void AlertDrawWnd::ClickNoBtn() { Answer(NoAction); }

void AlertDrawWnd::start() {
    transform().setLocalScale(Vector3::one());
    transform().setLocalPosition(Vector3(1.0f, 1.0f, 1.0f));
}

// Escape counts as a no and passes through the same single-answer check as the buttons. The
// handler is held only while the window is enabled.
void AlertDrawWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &AlertDrawWnd::ClickNoBtn)); }

void AlertDrawWnd::onDisable() { m_Escape.Remove(); }
