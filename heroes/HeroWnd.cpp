#include "heroes/HeroWnd.h"

#include "app/GData.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "heroes/HeroSelectList.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

const std::string HeroWnd::Path = WindowPath::InBundles("GUI/HeroWnd/HeroWnd");

namespace {

void BuildHeroWnd(SceneObject& root) {
    WindowBuilder<HeroWnd> b(root);
    b.object("Panel");
    b.object("Panel/SelectAdventurerPart", &HeroWnd::SelectAdventurerPart);
    b.object("Panel/AdventurerDataPart", &HeroWnd::AdventurerDataPart).setActive(false);
    SceneObject& list = b.object("HeroSelectList");
    BuildHeroSelectList(list);
    b.bind(&HeroWnd::HeroSelectListPrefab, *list.getComponent<HeroSelectList>());
    list.setActive(false);
    root.setActive(false);
}

const AssetRegistration g_Registration(HeroWnd::Path, BuildHeroWnd);

EscapeManager* Escape() { return UIHost::EscapeStack(); }

}  // namespace

Routine HeroWnd::Create(SceneObject& parent, HeroWndInfo info) {
    Routine load = WindowLoader::Load<HeroWnd>(Path, &parent, nullptr, [info = std::move(info)](HeroWnd& w) mutable { w.SetData(std::move(info)); });
    co_await std::move(load);
}

void HeroWnd::SetData(HeroWndInfo info) {
    HeroWndOpenInfo = std::move(info);
    NowHero = nullptr;
    if (const auto& hero = HeroWndOpenInfo.SelectHeroData)
        NowHero = std::const_pointer_cast<GameCore::HeroSystem::Protocols::Structure::HeroData>(hero);
    if (NowHero) {
        Ref<HeroWnd> self(this);
        PushEscape([self] { if (self) self->ClickBackBtn(); });
        ShowDetail();
        return;
    }
    OpenSelectWnd();
}

void HeroWnd::OpenSelectWnd() {
    if (EscapeManager* escape = Escape(); escape && !HeroWndOpenInfo.BackAction) {
        escape->ClearEvent();
        m_EscapeBase = 0;
        m_EscapeBaseSet = true;
    }
    Ref<HeroWnd> self(this);
    PushEscape([self] { if (self) self->ClickHomeBtn(); });
    if (SelectAdventurerPart) SelectAdventurerPart->setActive(true);
    if (AdventurerDataPart) AdventurerDataPart->setActive(false);
    if (!SelectList && HeroSelectListPrefab && SelectAdventurerPart) {
        Scene* scene = sceneObject().scene();
        HeroSelectList& list = scene->instantiate(*HeroSelectListPrefab, SelectAdventurerPart.get());
        list.sceneObject().setName("HeroSelectList");
        list.sceneObject().setActive(true);
        Ref<HeroWnd> self(this);
        list.SelectHeroAction = [self](const HeroPtr& hero) { if (self) self->SelectHeroBack(hero); };
        list.ClickHomeAction = [self] { if (self) self->ClickHomeBtn(); };
        list.SetHomeBtn(static_cast<bool>(HeroWndOpenInfo.BackAction));
        SelectList = &list;
    }
    if (SelectList) SelectList->SetData();
}

void HeroWnd::SelectHeroBack(const HeroPtr& hero) {
    if (!hero) return;
    NowHero = hero;
    ShowDetail();
    Ref<HeroWnd> self(this);
    PushEscape([self] { if (self) self->OpenSelectWnd(); });
}

void HeroWnd::ShowDetail() {
    if (SelectAdventurerPart) SelectAdventurerPart->setActive(false);
    if (AdventurerDataPart) AdventurerDataPart->setActive(true);
}

void HeroWnd::ClickBackBtn() {
    OpenSelectWnd();
}

void HeroWnd::ClickHomeBtn() {
    if (EscapeManager* escape = Escape()) escape->RemoveEvent();
    Ref<HeroWnd> self(this);
    auto back = HeroWndOpenInfo.BackAction;
    MainScreen::IntoChangeMask(
        [self, back] {
            if (self) self->CloseWnd();
            if (back) back();
            else MainScreen::OpenMainWnd();
        },
        ChangeMask::MaskType::LOADING, true);
}

void HeroWnd::CloseWnd() { destroy(&sceneObject()); }

void HeroWnd::PushEscape(std::function<void()> action) {
    EscapeManager* escape = Escape();
    if (!escape) return;
    if (!m_EscapeBaseSet) {
        m_EscapeBase = escape->ActionStack.size();
        m_EscapeBaseSet = true;
    }
    escape->SetEvent(std::move(action));
}

void HeroWnd::onDestroy() {
    EscapeManager* escape = Escape();
    if (escape && m_EscapeBaseSet && escape->ActionStack.size() > m_EscapeBase) escape->ActionStack.resize(m_EscapeBase);
}
