/*
 * Shows the heroes in question and reports OK or cancel through one of two callbacks, then
 * destroys itself. Create loads the prefab, stores the callbacks and calls SetData, which adds one
 * entry per hero and registers the back key as cancel. Both buttons end in Close, which clears the
 * callbacks before the window goes.
 */
#include "stages/ConfirmHeroWnd.h"

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;

const std::string ConfirmHeroWnd::Path = WindowPath::InBundles("GUI/Explore/ConfirmHeroWnd");

// The picture is looked up by the hero's BaseGroupID, so a hero whose row has group 12 uses the
// sprite named "12". An entry without a hero or a settings row hides itself.
void ConfirmHero::SetData(const HeroPtr& hero) {
    Hero = hero;
    const auto& rows = GData::Settings().Hero;
    const auto* row = hero && rows ? rows->Find(hero->HeroId) : nullptr;
    if (!row) {
        sceneObject().setActive(false);
        return;
    }
    if (!HeroPic) return;
    HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
    if (HeroAtlas) {
        HeroPic->sprite = HeroAtlas->getSprite(std::to_string(row->BaseGroupID));
        HeroPic->setNativeSize();
    }
}

Routine ConfirmHeroWnd::Create(SceneObject& parent, std::vector<HeroPtr> heros, std::function<void()> okAction,
                               std::function<void()> cancelAction, std::function<void(ConfirmHeroWnd&)> created) {
    // The parent may be destroyed while the asset loads, so it is held by a reference that is
    // tested again after the wait.
    Ref<SceneObject> owner(&parent);
    auto request = AssetCatalogue::instance().loadAsync(Path);
    co_await request;
    auto prefab = request->asset<Prefab>();
    if (!prefab || !owner) co_return;
    auto* source = prefab->component<ConfirmHeroWnd>();
    if (!source) co_return;
    ConfirmHeroWnd& wnd = owner->scene()->instantiate(*source, owner.get());
    wnd.OKAction = std::move(okAction);
    wnd.CancelAction = std::move(cancelAction);
    wnd.sceneObject().setActive(true);
    wnd.SetData(heros);
    if (created) created(wnd);
}

void ConfirmHeroWnd::SetData(const std::vector<HeroPtr>& heros) {
    if (HeroParent && ConfirmHeroPrefab) {
        for (const HeroPtr& hero : heros) {
            ConfirmHero& entry = sceneObject().scene()->instantiate(*ConfirmHeroPrefab, HeroParent.get());
            // Activation comes before SetData, which may hide the entry again; in the other order
            // an unknown hero would show as an empty entry.
            entry.sceneObject().setActive(true);
            entry.SetData(hero);
        }
    }
    // The back key answers as cancel, so the card that waits on it is freed either way.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &ConfirmHeroWnd::ClickCancelBtn));
}

void ConfirmHeroWnd::ClickOKBtn() {
    // Copied first because Close clears the member and destroys the window; the action then runs
    // from the local copy.
    std::function<void()> action = OKAction;
    Close();
    if (action) action();
}

void ConfirmHeroWnd::ClickCancelBtn() {
    std::function<void()> action = CancelAction;
    Close();
    if (action) action();
}

// Removing the escape entry keeps the back key from calling into the destroyed window.
void ConfirmHeroWnd::Close() {
    OKAction = nullptr;
    CancelAction = nullptr;
    m_Escape.Remove();
    destroy(&sceneObject());
}

void BuildConfirmHeroWnd(SceneObject& root) {
    WindowBuilder<ConfirmHeroWnd> b(root);
    Kit::Blocker(root);
    b.object("Panel/HeroParent", &ConfirmHeroWnd::HeroParent);
    // Its parent is hidden too; copies are shown one by one.
    b.bindTemplate(
         "Templates/ConfirmHero",
         [](SceneObject& entry) {
             WindowBuilder<ConfirmHero> e(entry);
             e.image("HeroPic", &ConfirmHero::HeroPic);
             e.window().HeroAtlas = Atlases::HeroPictures("HeroAtlas");
         },
         &ConfirmHeroWnd::ConfirmHeroPrefab)
        .sceneObject()
        .setActive(true);
    // Hides the active entry template along with its parent.
    b.part("Templates").setActive(false);
    b.image("Panel/OKBtn", nullptr, "common_ok_btn");
    b.button("Panel/OKBtn", &ConfirmHeroWnd::ClickOKBtn);
    b.image("Panel/CancelBtn", nullptr, "common_cancel_btn");
    b.button("Panel/CancelBtn", &ConfirmHeroWnd::ClickCancelBtn);
    root.setActive(false);
}

namespace {
const AssetRegistration g_Registration(ConfirmHeroWnd::Path, BuildConfirmHeroWnd);
}  // namespace
