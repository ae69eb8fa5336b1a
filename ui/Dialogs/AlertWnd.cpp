/*
 * Registers a builder for the box's template and shows one shared copy of it. The id overloads of
 * Create turn ids into texts and end in the string overload, which copies the template when
 * Instance is empty, fills the box through SetData and then activates it. Activation puts CloseWnd
 * on the back-key stack. Both buttons leave through Detach, which retires the box before the
 * caller's action runs.
 */
#include "ui/Dialogs/AlertWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Dialogs/DialogLayout.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

Ref<AlertWnd> AlertWnd::Instance;

namespace {

void BuildAlertWnd(SceneObject& root) {
    WindowBuilder<AlertWnd> b(root);
    Kit::Blocker(root);
    b.image("Panel/Bg", nullptr, "common_alert_bg");
    b.label("Panel/Title", &AlertWnd::TitleText);
    b.label("Panel/Comment", &AlertWnd::CommentText).wrap = true;
    // The height of 0 is a start value: FitHeight keeps the width and sets the height the text
    // needs, so a comment needing 90 gives 560 by 90.
    b.object("Panel/Comment").transform().setSize({560.0f, 0.0f});
    b.bind(&AlertWnd::CommentRectTransform, b.object("Panel/Comment").transform());
    b.image("Panel/OkBtn", nullptr, "common_btn_yellow");
    b.button("Panel/OkBtn", &AlertWnd::ClickOkBtn);
    b.label("Panel/OkBtn/Text", &AlertWnd::OkBtnText);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &AlertWnd::CloseWnd);
    // The template is left inactive; Create turns its copy on after filling it.
    root.setActive(false);
}

const AssetRegistration g_Registration(AlertWnd::Path, BuildAlertWnd);

// An id of 0 selects the fallback: (0, 1013) gives text 1013, (7, 1013) gives text 7.
std::string IdText(uint32_t id, uint32_t fallback) { return UIHost::GetString(id == 0 ? fallback : id); }

}  // namespace

AlertWnd* AlertWnd::Create(const std::string& title, const std::string& comment, const std::string& okBtnString,
                           Action okAction, Action closeAction) {
    // A box that still exists is reused: SetData overwrites its texts and actions, and the
    // replaced actions are not run.
    if (!Instance) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
        const AlertWnd* source = prefab ? prefab->component<AlertWnd>() : nullptr;
        Scene* scene = Scene::current();
        if (!source || !scene) return nullptr;
        Instance = &scene->instantiate(*source, UIHost::AlertParent());
    }
    Instance->SetData(title, comment, okBtnString, std::move(okAction), std::move(closeAction));
    Instance->sceneObject().setActive(true);
    return Instance.get();
}

AlertWnd* AlertWnd::Create(uint32_t commentStringId, uint32_t okBtnStringId, Action okAction, Action closeAction) {
    // The empty title makes SetData use the default title.
    return Create(std::string(), UIHost::GetString(commentStringId), IdText(okBtnStringId, DefaultButtonId),
                  std::move(okAction), std::move(closeAction));
}

AlertWnd* AlertWnd::Create(uint32_t titleStringId, uint32_t commentStringId, uint32_t okBtnStringId, Action okAction,
                           Action closeAction) {
    return Create(IdText(titleStringId, DefaultTitleId), UIHost::GetString(commentStringId),
                  IdText(okBtnStringId, DefaultButtonId), std::move(okAction), std::move(closeAction));
}

void AlertWnd::SetData(const std::string& title, const std::string& comment, const std::string& okBtnString,
                       Action okFunc, Action closeAction) {
    if (TitleText) TitleText->setText(title.empty() ? UIHost::GetString(DefaultTitleId) : title);
    if (CommentText) CommentText->setText(comment);
    if (OkBtnText) OkBtnText->setText(okBtnString.empty() ? UIHost::GetString(DefaultButtonId) : okBtnString);
    OkAction = std::move(okFunc);
    CloseAction = std::move(closeAction);
    // Must follow setText, since the height is measured from the new comment.
    Relayout();
}

// `action` is passed by value, so the caller gets a copy that does not depend on the destroyed
// box. Instance is cleared first, or a Create inside the action would refill the closing box; the
// comparison keeps a box from clearing a reference to another one.
AlertWnd::Action AlertWnd::Detach(Action action) {
    if (Instance.get() == this) Instance = nullptr;
    sceneObject().setActive(false);
    destroy(&sceneObject());
    return action;
}

void AlertWnd::ClickOkBtn() {
    if (Action action = Detach(OkAction)) action();
}

void AlertWnd::CloseWnd() {
    if (Action action = Detach(CloseAction)) action();
}

// Closes the box without running OkAction or CloseAction.
void AlertWnd::Delete() {
    if (AlertWnd* wnd = Instance.get()) {
        Instance = nullptr;
        destroy(&wnd->sceneObject());
    }
}

void AlertWnd::Relayout() { FitHeight(CommentRectTransform, CommentText); }

void AlertWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &AlertWnd::CloseWnd)); }

void AlertWnd::onDisable() { m_Escape.Remove(); }

void AlertWnd::start() {
    transform().setLocalScale(Vector3::one());
    transform().setLocalPosition(Vector3::zero());
}
