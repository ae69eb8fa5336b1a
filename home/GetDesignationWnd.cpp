/*
 * Registers the popup's template at start-up, makes copies of it on request and runs their
 * appearance. Create fills an inactive copy and then activates it; start runs Appear, which plays
 * the sound, sets the text, waits for both tweens and adds the particle burst. Started is set at
 * the end of that routine and cleared by Click or ChangeDesignation, so a popup answers one press
 * and runs one of its two callbacks.
 */
#include "home/GetDesignationWnd.h"

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/ParticleEffect.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

// Defined above g_Registration, because globals of one source file are initialised from top to
// bottom and the registration reads this string.
const std::string GetDesignationWnd::Path = WindowPath::InBundles("GUI/QuestWnd/GetDesignationWnd");

namespace {

constexpr uint32_t NewTitleTextId = 3527;

void BuildGetDesignationWnd(SceneObject& root) {
    using W = GetDesignationWnd;
    WindowBuilder<W> b(root);
    b.fill("Mask");
    b.image("Mask", nullptr, "common_mask");
    SceneObject& panel = b.object("Panel");
    panel.addComponent<CanvasGroup>();
    auto& alpha = panel.addComponent<Velmo::UI::TweenAlpha>();
    alpha.from = 0.0f;
    alpha.to = 1.0f;
    alpha.duration = 0.3f;
    // Both tweens start disabled and wait for Appear to enable them, which keeps the fade and the
    // scaling in step.
    alpha.setEnabled(false);
    b.bind(&W::TweenA, alpha);
    auto& scale = panel.addComponent<Velmo::UI::TweenScale>();
    scale.from = Vector3{0.5f, 0.5f, 1.0f};
    scale.to = Vector3::one();
    scale.duration = 0.3f;
    scale.setEnabled(false);
    b.bind(&W::TweenS, scale);
    b.image("Panel/ItemIcon", &W::ItemIcon);
    b.label("Panel/Info", &W::Info);
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &W::Click);
    b.image("Panel/ChangeBtn", nullptr, "designation_change_btn");
    b.button("Panel/ChangeBtn", &W::ChangeDesignation);
    Kit::AdditiveEffect(b.object("Templates/BuliParticle", &W::BuliParticle));
    b.part("Templates/BuliParticle").setActive(false);
    b.window().GetItemSound = std::make_shared<AudioClip>("GetDesignation", 1.0f);
    // The template stays inactive so that Create can give a copy its row and callbacks before it
    // goes live.
    root.setActive(false);
}

const AssetRegistration g_Registration(GetDesignationWnd::Path, BuildGetDesignationWnd);

}  // namespace

GetDesignationWnd* GetDesignationWnd::Create(SceneObject& parent, const QuestSetting* questXml,
                                             std::function<void()> closeAction,
                                             std::function<void()> changeDesignationAction) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const GetDesignationWnd* source = prefab ? prefab->component<GetDesignationWnd>() : nullptr;
    if (!source) return nullptr;
    GetDesignationWnd& wnd = ComponentExtension::Duplicate(*source, &parent, false);
    wnd.QuestXml = questXml;
    wnd.CloseAction = std::move(closeAction);
    wnd.ChangeDesignationAction = std::move(changeDesignationAction);
    wnd.sceneObject().setActive(true);
    return &wnd;
}

void GetDesignationWnd::start() {
    Routine appear = Appear();
    (void)startRoutine(std::move(appear));
}

// The back key takes the same path as the close button, so Started holds it off during the
// appearance too.
void GetDesignationWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &GetDesignationWnd::Click)); }

void GetDesignationWnd::onDisable() { m_Escape.Remove(); }

Routine GetDesignationWnd::Appear() {
    // Without a row there is no title to announce; the popup goes before Started is set, and
    // neither callback runs.
    if (!QuestXml) {
        Velmo::Engine::destroy(&sceneObject());
        co_return;
    }
    if (GetItemSound)
        if (UIHost* host = UIHost::Current()) host->PlaySound(GetItemSound, false, 1.0f);
    if (Info)
        Info->setText(GameCore::GameSettingContextExtensions::Format(GData::Settings(), NewTitleTextId,
                                                                     Velmo::StrOrEmpty(QuestXml->GetTitle)));
    // The loop below looks at both tweens once per frame and ends when neither is enabled any
    // more; a missing tween counts as finished.
    if (TweenA) TweenA->setEnabled(true);
    if (TweenS) TweenS->setEnabled(true);
    while ((TweenA && TweenA->enabled()) || (TweenS && TweenS->enabled())) co_await NextFrame{};
    if (BuliParticle && ItemIcon) {
        SceneObject& burst =
            SceneObjectExtension::Duplicate(*BuliParticle, &sceneObject(), ItemIcon->transform().localPosition(), false);
        burst.setActive(true);
    }
    Started = true;
}

void GetDesignationWnd::Click() {
    if (!Started) return;
    // Cleared before the callback, so a second press, or one on the other button, finds the guard
    // shut.
    Started = false;
    if (CloseAction) CloseAction();
    Velmo::Engine::destroy(&sceneObject());
}

void GetDesignationWnd::ChangeDesignation() {
    if (!Started) return;
    Started = false;
    if (ChangeDesignationAction) ChangeDesignationAction();
    Velmo::Engine::destroy(&sceneObject());
}
