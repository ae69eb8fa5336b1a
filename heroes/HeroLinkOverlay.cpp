/*
 * Runs the favorability layer from its template to its closing. A copy made by Create opens itself
 * in start, and Open then builds the panel once and refills it on later calls. A count-up started
 * from outside waits for that panel, and the panel's events are passed on to whatever callbacks
 * the owner has set.
 */
#include "heroes/HeroLinkOverlay.h"

#include "app/GData.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

namespace {

void BuildHeroLinkOverlay(SceneObject& root) {
    WindowBuilder<HeroLinkOverlay> b(root);
    // A tap anywhere around the panel closes the overlay; the screen behind stays in sight.
    b.image("Mask").color = Color::clear();
    b.button("Mask", &HeroLinkOverlay::Close);
    b.fill("Mask");
    b.bindTemplate("Templates/FavorabilityBuffWnd", BuildFavorabilityBuffWnd,
                   &HeroLinkOverlay::FavorabilityBuffWndPrefab);
    // The template stays inactive so that Create can fill a copy before its enable and start steps
    // run.
    root.setActive(false);
}

const AssetRegistration g_Registration(HeroLinkOverlay::Path, BuildHeroLinkOverlay);

}  // namespace

HeroLinkOverlay* HeroLinkOverlay::Create(SceneObject* parent, HeroPtr hero, Vector3 position) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    if (!prefab || !parent || !parent->scene()) return nullptr;
    SceneObject& copy = parent->scene()->instantiate(prefab->root(), parent);
    auto* overlay = copy.getComponent<HeroLinkOverlay>();
    if (!overlay) return nullptr;
    // Position and hero have to be set before activation, because start opens the overlay with
    // them and a null hero would close it at once.
    overlay->BuffWndPosition = position;
    overlay->Hero = std::move(hero);
    copy.setActive(true);
    return overlay;
}

void HeroLinkOverlay::start() {
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    Open(Hero);
}

void HeroLinkOverlay::Open(HeroPtr hero) {
    Hero = std::move(hero);
    if (!Hero) {
        Close();
        return;
    }
    // A closed overlay can be opened again; activating it runs onEnable, which puts the back-key
    // entry back.
    if (!sceneObject().activeSelf()) sceneObject().setActive(true);
    HeroLinkInfo info(&GData::Settings(), Hero);
    if (BuffWnd) {
        BuffWnd->SetData(info);
        return;
    }
    if (!FavorabilityBuffWndPrefab) return;
    FavorabilityBuffWnd& panel = sceneObject().scene()->instantiate(*FavorabilityBuffWndPrefab, &sceneObject());
    panel.transform().setLocalPosition(BuffWndPosition);
    panel.Info = info;
    panel.sceneObject().setActive(true);
    BuffWnd = &panel;
}

void HeroLinkOverlay::Close() {
    // A count-up cut short by the close ends as a skip does, so its back-key lock goes.
    if (BuffWnd && BuffWnd->IsLevelupAni) BuffWnd->SkipLevelup();
    if (SkipLevelupAction) SkipLevelupAction();
    sceneObject().setActive(false);
}

void HeroLinkOverlay::onEnable() {
    // At most one back-key entry is held at a time, and onDisable takes it away, so a hidden
    // overlay does not answer the key.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &HeroLinkOverlay::Close));
}

void HeroLinkOverlay::onDisable() { m_Escape.Remove(); }

void HeroLinkOverlay::PlayFavorabilityAni(HeroPtr hero, int32_t addExp) {
    // A newer request replaces one still waiting for the panel, so two count-ups are not started
    // by the same wait.
    if (m_PlayRoutine.isRunning()) stopRoutine(m_PlayRoutine);
    Routine r = WaitPanelThenCountUp(std::move(hero), addExp);
    m_PlayRoutine = startRoutine(std::move(r));
}

// The panel may not exist yet when a caller asks right after Create, since it is built in start;
// the routine therefore looks again each frame.
Routine HeroLinkOverlay::WaitPanelThenCountUp(HeroPtr hero, int32_t addExp) {
    while (!BuffWnd) co_await NextFrame{};
    BuffWnd->LevelupHeartShow = Kit::Bound(*this, &HeroLinkOverlay::PlayHeartParticle);
    BuffWnd->UpdateFavorabilityLevel = Kit::Bound(*this, &HeroLinkOverlay::UpdateFavorability);
    BuffWnd->SkipLevelupAction = Kit::Bound(*this, &HeroLinkOverlay::SkipLevelup);
    BuffWnd->StartLevelUpAni(hero, addExp);
    m_PlayRoutine = {};
}

// This relay and the two below read the owner's callback at the moment of the event, so an owner
// may set or change it after the count-up has begun.
void HeroLinkOverlay::PlayHeartParticle() {
    if (PlayHeartAni) PlayHeartAni();
}

void HeroLinkOverlay::UpdateFavorability(int32_t level) {
    if (UpdateFavorabilityLevel) UpdateFavorabilityLevel(level);
}

void HeroLinkOverlay::SkipLevelup() {
    if (SkipLevelupAction) SkipLevelupAction();
}
