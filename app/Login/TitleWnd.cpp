/*
 * Registers the window's builder under its path, then fills, opens and closes the window made from
 * it. The account read at start is the one Login compares against, so start must run before a
 * login.
 */
#include "app/Login/TitleWnd.h"

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Login/LoginWnd.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "core/Loggers/Logger.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"

using namespace Velmo::Engine;

namespace {

void BuildTitleWnd(SceneObject& root) {
    WindowBuilder<TitleWnd> b(root);
    b.input("AccountInput", &TitleWnd::AccountInput);
    b.input("InviterIdInput", &TitleWnd::InviterIdInput);
    b.image("LoginBtn", nullptr, "title_login_btn");
    b.button("LoginBtn", &TitleWnd::Login);
    // The built window stays inactive; Create shows its copy only once position and scale are set.
    root.setActive(false);
}

const AssetRegistration g_Registration(TitleWnd::Path, BuildTitleWnd);

}  // namespace

TitleWnd* TitleWnd::Create(SceneObject* parent) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const TitleWnd* source = prefab ? prefab->component<TitleWnd>() : nullptr;
    // The parent's own scene wins; without one the current scene takes the window.
    Scene* scene = parent && parent->scene() ? parent->scene() : Scene::current();
    if (!source || !scene) return nullptr;
    TitleWnd& wnd = scene->instantiate(*source, parent);
    wnd.transform().setLocalPosition(Vector3::zero());
    wnd.transform().setLocalScale(Vector3::one());
    wnd.sceneObject().setActive(true);
    Velmo::Loggers::Logger::Instance().Debug("Open TitleWnd");
    return &wnd;
}

void TitleWnd::start() {
    RecordAccount = PlayerPrefsManager::PlayerAccount();
    if (AccountInput) {
        AccountInput->setText(RecordAccount);
        AccountInput->select();
        AccountInput->activate();
    }
    if (GameMainObject* root = GData::gameMainObject.get()) root->OutSoliderMask(nullptr);
}

void TitleWnd::Login() {
    const std::string account = AccountInput ? AccountInput->text() : std::string();
    if (account.empty()) return;
    if (account != RecordAccount) PlayerPrefsManager::SetPlayerAccount(account);
    // Set before the login window is created; without an inviter input the id is cleared to empty,
    // and without a root component it is dropped while the login still goes on.
    if (GameMainObject* root = GData::gameMainObject.get())
        root->RecommendInviteId = InviterIdInput ? InviterIdInput->text() : std::string();
    LoginWnd::Create(GData::MainCanvas.get());
    // Last, because the steps above still read this window's inputs.
    destroy(&sceneObject());
}
