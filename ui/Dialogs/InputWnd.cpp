/*
 * Registers a template for the input box and copies it for each Create, which stores the argument
 * and then activates the box. The argument reaches the labels and the two action members in start,
 * so it must be stored before start runs. Either button runs its action, if there is one, and then
 * destroys the box.
 */
#include "ui/Dialogs/InputWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/Blocker.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

namespace {

void BuildInputWnd(SceneObject& root) {
    WindowBuilder<InputWnd> b(root);
    Kit::Blocker(root);
    b.image("Panel/Bg", nullptr, "common_alert_bg");
    b.label("Panel/Title", &InputWnd::Title);
    b.label("Panel/Message", &InputWnd::Message);
    b.input("Panel/Input", &InputWnd::Input);
    b.label("Panel/Input/Placeholder", &InputWnd::Placeholder);
    b.image("Panel/EnterBtn", nullptr, "common_btn_yellow");
    b.button("Panel/EnterBtn", &InputWnd::ClickEnter);
    b.label("Panel/EnterBtn/Text", &InputWnd::EnterWord);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &InputWnd::ClickClose);
    root.setActive(false);
}

const AssetRegistration g_Registration(InputWnd::Path, BuildInputWnd);

void SetLabel(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

}  // namespace

InputWnd* InputWnd::Create(SceneObject* parent, Argument argument) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const InputWnd* source = prefab ? prefab->component<InputWnd>() : nullptr;
    // The parent's own scene is preferred, so the box lands beside its parent even when another
    // scene is current.
    Scene* scene = parent && parent->scene() ? parent->scene() : Scene::current();
    if (!source || !scene) return nullptr;
    InputWnd& wnd = scene->instantiate(*source, parent);
    wnd.Arg = std::move(argument);
    wnd.sceneObject().setActive(true);
    return &wnd;
}

// Without an Arg the labels are emptied, the enter button shows text 1002 and both actions are
// unset. An Arg with an empty EnterWord also gets text 1002.
void InputWnd::start() {
    transform().setLocalScale(Vector3::one());
    SetLabel(Title, Arg ? Arg->Title : std::string());
    SetLabel(Placeholder, Arg ? Arg->PlaceholderWord : std::string());
    SetLabel(Message, Arg ? Arg->Message : std::string());
    SetLabel(EnterWord, Arg && !Arg->EnterWord.empty() ? Arg->EnterWord : UIHost::GetString(DefaultEnterId));
    EnterAction = Arg ? Arg->EnterAction : nullptr;
    CloseAction = Arg ? Arg->CloseAction : nullptr;
}

void InputWnd::ClickEnter() {
    // Runs before CloseWnd, so the box still exists during the action; without an input field the
    // action receives an empty string.
    if (EnterAction) EnterAction(Input ? Input->text() : std::string());
    CloseWnd();
}

void InputWnd::ClickClose() {
    if (CloseAction) CloseAction();
    CloseWnd();
}

// Runs no action itself, so calling it directly closes the box silently.
void InputWnd::CloseWnd() { destroy(&sceneObject()); }
