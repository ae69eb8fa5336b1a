/*
 * Runs the sortie window from its registered build to its teardown. Create loads the asset and
 * hands over the shared SallyInfo; start makes the two pages and wires their callbacks to this
 * window, and Starting, a frame later, opens the support page with the team page hidden. Choosing
 * a support stores it in the SallyInfo that both pages hold, then opens the team page. The hero
 * window is a detour that hides this window and shows it again. Close runs on backing out of the
 * support page or when the create-battle action fires.
 */
#include "team/SallyWnd.h"

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "heroes/HeroWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

const std::string SallyWnd::Path = WindowPath::InBundles("GUI/Sally/SallyWnd");

namespace {

// Null when the asset does not load or carries no T. The page's Ref then stays empty, which is why
// the methods below test each page before using it.
template <class T>
T* MakePage(SceneObject& parent, const char* path, const char* name) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(path);
    const T* source = prefab ? prefab->component<T>() : nullptr;
    if (!source) return nullptr;
    T& made = parent.scene()->instantiate(*source, &parent);
    made.sceneObject().setName(name);
    return &made;
}

void BuildSallyWnd(SceneObject& root) {
    WindowBuilder<SallyWnd> b(root);
    // The sortie screen covers the whole screen and is drawn over the windows of the main canvas,
    // the one that opened it among them (the material-source window takes every touch over its
    // own opener); dialogs and the transition mask stay over it.
    root.addComponent<Canvas>().sortingOrder = SallyWnd::SortingOrder;
    b.object("Pages");
    root.setActive(false);
}

// Path is defined higher up in this same file, and statics of one file are initialised in order,
// so it is ready when this line uses it.
const AssetRegistration g_Registration(SallyWnd::Path, BuildSallyWnd);

}  // namespace

Routine SallyWnd::Create(SceneObject& parent, std::shared_ptr<SallyInfo> info) {
    // start copies Info into the pages, so the callback has to set it before start runs.
    Routine load = WindowLoader::Load<SallyWnd>(
        Path, &parent, [info](SallyWnd& w) { w.Info = info; }, nullptr);
    co_await std::move(load);
}

void SallyWnd::start() {
    transform().setLocalScale(Vector3::one());
    // Without a "Pages" child the pages go straight under the window's own object.
    SceneObject* pages = sceneObject().find("Pages");
    SceneObject& parent = pages ? *pages : sceneObject();
    if (!SupportSelectPage) SupportSelectPage = MakePage<SupportSelect>(parent, SupportSelect::Path, "SupportSelect");
    if (!TeamSelectPage) TeamSelectPage = MakePage<TeamSelect>(parent, TeamSelect::Path, "TeamSelect");
    if (SupportSelectPage) {
        SupportSelectPage->Info = Info;
        SupportSelectPage->SelectSupportAction = Kit::Bound(*this, &SallyWnd::SelectSupport);
        SupportSelectPage->BackAction = Kit::Bound(*this, &SallyWnd::SupportSelectBack);
    }
    if (TeamSelectPage) {
        TeamSelectPage->Info = Info;
        TeamSelectPage->BackAction = Kit::Bound(*this, &SallyWnd::TeamSelectBack);
        TeamSelectPage->OpenHeroWndAction = Kit::Bound(*this, &SallyWnd::OpenHeroWnd);
    }
    startRoutine(Starting());
}

Routine SallyWnd::Starting() {
    // Every part of the window has run its start by the next frame.
    co_await NextFrame{};
    if (TeamSelectPage) TeamSelectPage->sceneObject().setActive(false);
    if (SupportSelectPage) SupportSelectPage->Open();
    if (GuideWnd* guide = GuideWnd::Instance.get()) {
        guide->SallyWnd = this;
        guide->NextGuide();
    }
    m_CreateBattleSubscription = MainScreen::AddCreateBattleAction(Kit::Bound(*this, &SallyWnd::Close));
}

void SallyWnd::SelectSupport(const SupportInfoPtr& info) {
    // Written before Open, so the team page opens on the new choice.
    if (Info) Info->SelectHero = info;
    if (TeamSelectPage) {
        TeamSelectPage->Info = Info;
        TeamSelectPage->Open();
    }
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

void SallyWnd::SupportSelectBack() {
    // The opener's action runs while this window still exists; Close then destroys it.
    if (Info && Info->BackAction) Info->BackAction();
    Close();
}

void SallyWnd::TeamSelectBack() {
    if (SupportSelectPage) SupportSelectPage->TeamSelectBack();
}

void SallyWnd::GuideSupportSelect() {
    if (SupportSelectPage) SupportSelectPage->ClickEnter();
}

void SallyWnd::OpenHeroWnd(const EditOpenHeroInfo& info) {
    MainScreen::IntoChangeMask(
        [self = Ref<SallyWnd>(this), info] {
            // The window may be gone by the time the mask calls back, so the lambda holds a Ref
            // and its own copy of `info`.
            if (!self) {
                // Nothing opens under the loading mask, so it goes.
                MainScreen::OutChangeMask();
                return;
            }
            self->sceneObject().setActive(false);
            HeroWndInfo open;
            open.StartTabType = HeroWndInfo::TabType::STYLE;
            open.SelectHeroData = info.SelectHero;
            open.EditHeros = info.EditHeros;
            open.BackAction = Kit::Bound(*self, &SallyWnd::CloseHeroWnd);
            open.CanOpenSourceWnd = false;
            MainScreen::OpenHeroWnd(open);
        },
        ChangeMask::MaskType::LOADING, true);
}

void SallyWnd::CloseHeroWnd() {
    // The mask goes last, once the window is back and the team page has been reset.
    sceneObject().setActive(true);
    if (TeamSelectPage) TeamSelectPage->ResetEditTeam();
    MainScreen::OutChangeMask();
}

void SallyWnd::Close() {
    // Both the back button and the create-battle action lead here; the flag makes a second call do
    // nothing, so the asset is released once.
    if (m_Closed) return;
    m_Closed = true;
    destroy(&sceneObject());
    UIHost::ReleaseAsset(Path);
    UIHost::FreeUnusedAssets();
}

void SallyWnd::onDestroy() {
    // Still zero when the window goes before Starting has subscribed; there is nothing to remove
    // then.
    if (m_CreateBattleSubscription) MainScreen::RemoveCreateBattleAction(m_CreateBattleSubscription);
    m_CreateBattleSubscription = 0;
    if (GData::PostProcessing) GData::PostProcessing->setEnabled(false);
}
