/*
 * Registers a template for the question box and makes a separate copy for each Create, so several
 * questions can be open together. The shorter Create overloads add the standard texts and pass on
 * to the full one, which fills the copy, activates it and then tells the observer. Both buttons
 * and the back key end in Answer, which reports the choice, removes the box and runs the matching
 * action. The observer is static and so shared by all boxes.
 */
#include "ui/Dialogs/AlertYesNoWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Dialogs/DialogLayout.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

namespace {

void BuildAlertYesNoWnd(SceneObject& root) {
    WindowBuilder<AlertYesNoWnd> b(root);
    // The alpha of 0.5 belongs to the template; SetData replaces it with the caller's maskAlpha in
    // each box.
    b.image("Mask", &AlertYesNoWnd::Mask, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    b.fill("Mask");
    b.image("Panel/Bg", nullptr, "common_alert_bg");
    b.label("Panel/Title", &AlertYesNoWnd::TitleText);
    b.label("Panel/Comment", &AlertYesNoWnd::CommentText).wrap = true;
    // Only the width of 560 lasts: SetData fits the height to the text, so a comment needing 120
    // ends at 560 by 120.
    b.object("Panel/Comment").transform().setSize({560.0f, 0.0f});
    b.bind(&AlertYesNoWnd::CommentRectTransform, b.object("Panel/Comment").transform());
    b.image("Panel/YesBtn", nullptr, "common_btn_yellow");
    b.button("Panel/YesBtn", &AlertYesNoWnd::ClickYesBtn);
    b.label("Panel/YesBtn/Text", &AlertYesNoWnd::YesBtnText);
    b.image("Panel/NoBtn", nullptr, "common_btn_blue");
    b.button("Panel/NoBtn", &AlertYesNoWnd::ClickNoBtn);
    b.label("Panel/NoBtn/Text", &AlertYesNoWnd::NoBtnText);
    root.setActive(false);
}

const AssetRegistration g_Registration(AlertYesNoWnd::Path, BuildAlertYesNoWnd);

}  // namespace

AlertYesNoWnd* AlertYesNoWnd::Create(const std::string& title, const std::string& comment,
                                     const std::string& yesBtnString, const std::string& noBtnString,
                                     Action yesBtnAction, Action noBtnAction, float maskAlpha) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const AlertYesNoWnd* source = prefab ? prefab->component<AlertYesNoWnd>() : nullptr;
    Scene* scene = Scene::current();
    // Without a template or a current scene the caller gets null, the observer is not told and
    // neither action will run.
    if (!source || !scene) return nullptr;
    AlertYesNoWnd& wnd = scene->instantiate(*source, UIHost::AlertParent());
    wnd.SetData(title, comment, yesBtnString, noBtnString, std::move(yesBtnAction), std::move(noBtnAction), maskAlpha);
    wnd.sceneObject().setActive(true);
    // Comes after SetData and activation, so the observer sees a box that is already filled;
    // nullopt marks a question without an answer.
    if (s_Observer) s_Observer(wnd, std::nullopt);
    return &wnd;
}

AlertYesNoWnd* AlertYesNoWnd::Create(const std::string& comment, Action yesBtnAction, Action noBtnAction,
                                     float maskAlpha) {
    return Create(UIHost::GetString(TitleId), comment, UIHost::GetString(YesId), UIHost::GetString(NoId),
                  std::move(yesBtnAction), std::move(noBtnAction), maskAlpha);
}

AlertYesNoWnd* AlertYesNoWnd::Create(uint32_t commentStringId, Action yesBtnAction, Action noBtnAction, float maskAlpha) {
    return Create(UIHost::GetString(commentStringId), std::move(yesBtnAction), std::move(noBtnAction), maskAlpha);
}

void AlertYesNoWnd::SetData(const std::string& title, const std::string& comment, const std::string& yesBtnString,
                            const std::string& noBtnString, Action yesBtnAction, Action noBtnAction, float maskAlpha) {
    // Texts are shown as given: an empty title or button text stays empty here, because the
    // standard texts are put in by the shorter Create overloads.
    if (TitleText) TitleText->setText(title);
    if (CommentText) CommentText->setText(comment);
    if (YesBtnText) YesBtnText->setText(yesBtnString);
    if (NoBtnText) NoBtnText->setText(noBtnString);
    YesAction = std::move(yesBtnAction);
    NoAction = std::move(noBtnAction);
    if (Mask) Mask->color.a = maskAlpha;
    // Measures the comment set above, so it has to come after that setText.
    FitHeight(CommentRectTransform, CommentText);
}

void AlertYesNoWnd::SetObserver(Observer observer) { s_Observer = std::move(observer); }

// The observer is told first, while the box is still active and its texts can be read. The chosen
// action is copied to a local because the member belongs to the box being destroyed. Deactivating
// runs onDisable, which drops the back-key entry, so a box opened by the action does not find this
// one still on the stack.
void AlertYesNoWnd::Answer(bool yes) {
    if (s_Observer) s_Observer(*this, yes);
    Action action = yes ? YesAction : NoAction;
    sceneObject().setActive(false);
    destroy(&sceneObject());
    if (action) action();
}

void AlertYesNoWnd::ClickYesBtn() { Answer(true); }

void AlertYesNoWnd::ClickNoBtn() { Answer(false); }

// The back key takes the same path as the no button, so NoAction runs and the observer hears
// false.
void AlertYesNoWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &AlertYesNoWnd::ClickNoBtn)); }

void AlertYesNoWnd::onDisable() { m_Escape.Remove(); }

void AlertYesNoWnd::start() {
    transform().setLocalScale(Vector3::one());
    transform().setLocalPosition(Vector3::zero());
}
