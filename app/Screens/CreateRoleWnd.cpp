/*
 * Builds the role creation window, checks the typed name, sends it and applies the server's reply.
 * ClickEnter checks and sends through m_Create, while the reply comes back to CreateRoleCallBack
 * through the subscription made in start(). A success fills in the character, then opens the guide
 * or the main window and closes this one. Finished stops further sends after a success or a data
 * error.
 */
#include "app/Screens/CreateRoleWnd.h"

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Managers/Character.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "app/Stores/IGuideStore.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Utf16.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/ParticleEffect.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::CharacterSystem::Protocols::C2M_CreateRole;
using GameCore::CharacterSystem::Protocols::M2C_CreateRole;
using Velmo::Loggers::Logger;

namespace {

void BuildCreateRoleWnd(SceneObject& root) {
    WindowBuilder<CreateRoleWnd> b(root);
    b.window().BgmAudio = std::make_shared<AudioClip>("CreateRoleBgm", 120.0f);
    b.image("Panel/Bg", nullptr, "create_role_bg");
    b.input("Panel/NameInput", &CreateRoleWnd::NameInput);
    b.image("Panel/EnterBtn", nullptr, "create_role_enter_btn");
    b.button("Panel/EnterBtn", &CreateRoleWnd::ClickEnter);
    // Copied under the window when it starts.
    b.object("BackgroundParticle", &CreateRoleWnd::BackgroundParticle).setActive(false);
    Kit::ParticleEffect(b.part("BackgroundParticle"), "Particles/CreateRoleBackground").loop = true;
    root.setActive(false);
}

const AssetRegistration g_Registration(CreateRoleWnd::Path, BuildCreateRoleWnd);

// A value the switch does not list comes out as its number, so the log line still tells which
// result arrived.
std::string ResultName(M2C_CreateRole::ResultType result) {
    using R = M2C_CreateRole::ResultType;
    switch (result) {
    case R::Success: return "Success";
    case R::DataError: return "DataError";
    case R::NameIsNull: return "NameIsNull";
    case R::BannedWord: return "BannedWord";
    case R::NameLengthError: return "NameLengthError";
    }
    return std::to_string(static_cast<int>(result));
}

}  // namespace

CreateRoleWnd* CreateRoleWnd::Create(SceneObject* parent, Vector3 position) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const CreateRoleWnd* source = prefab ? prefab->component<CreateRoleWnd>() : nullptr;
    // The parent's scene comes first; the current scene serves when there is no parent or the
    // parent is in no scene.
    Scene* scene = parent && parent->scene() ? parent->scene() : Scene::current();
    if (!source || !scene) return nullptr;
    CreateRoleWnd& wnd = scene->instantiate(*source, parent);
    wnd.transform().setLocalPosition(position);
    wnd.transform().setLocalScale(Vector3::one());
    wnd.sceneObject().setActive(true);
    return &wnd;
}

void CreateRoleWnd::start() {
    if (BgmAudio && GData::Sound) GData::Sound->PlayBgm(BgmAudio, true);
    if (BackgroundParticle) {
        SceneObject& copy = scene()->instantiate(*BackgroundParticle, &sceneObject());
        copy.transform().setLocalPosition(Vector3::zero());
        copy.setActive(true);
    }
    if (GameMainObject* root = GData::gameMainObject.get()) root->OutSoliderMask();
    m_Events.Listen(CharacterProtocolHandle::CreateRoleAction(), *this, &CreateRoleWnd::CreateRoleCallBack);
}

// The order of the checks decides which alert a name with several faults gets: an overlong name
// that also holds a banned word gives 2455, not 2453.
void CreateRoleWnd::ClickEnter() {
    const std::string name = NameInput ? NameInput->text() : std::string();
    const auto& settings = GData::Settings();
    if (name.empty()) {
        AlertWnd::Create(2461, 0);
        return;
    }
    if (GameCore::GameSettingContextExtensions::HaveSpecialWord(settings, name, true) ||
        GameCore::GameSettingContextExtensions::HaveReservedWord(settings, name)) {
        AlertWnd::Create(2455, 0);
        return;
    }
    // Counts UTF-16 units, not bytes: ten common Chinese characters are 30 bytes in UTF-8 but
    // count as 10 and pass, while an emoji outside the basic plane counts as 2, so five of them
    // fill the limit.
    if (Velmo::Text::Utf16Length(name) > MaxNameLength) {
        AlertWnd::Create(2453, 0);
        return;
    }
    // Comes after the name checks, so a finished window still answers a bad name with its alert
    // but sends nothing.
    if (Finished) return;
    auto request = std::make_shared<C2M_CreateRole>();
    request->Name = name;
    m_Create.Send<M2C_CreateRole>(
        std::move(request), {.Mask = Kit::MaskPicture::None, .OnTimeout = Kit::Bound(*this, &CreateRoleWnd::Timeout)});
}

void CreateRoleWnd::Timeout() {
    // The retry is ClickEnter itself, so the name is read and checked afresh, and a success that
    // arrived while the dialog stood open has set Finished and stops a second send.
    AlertYesNoWnd::Create(1015, Kit::Bound(*this, &CreateRoleWnd::ClickEnter), nullptr, 0.0f);
}

void CreateRoleWnd::CreateRoleCallBack(const M2C_CreateRole& message) {
    using R = M2C_CreateRole::ResultType;
    // Only Success leaves the switch by break; each other result returns, so the code below runs
    // for a created role alone.
    switch (message.Result) {
    case R::Success: Finished = true; break;
    case R::DataError:
        Finished = true;
        AlertWnd::Create(2456, 0);
        return;
    case R::NameIsNull: AlertWnd::Create(2461, 0); return;
    case R::BannedWord: AlertWnd::Create(2455, 0); return;
    case R::NameLengthError: AlertWnd::Create(2453, 0); return;
    default: Logger::Instance().Debug("CreateRole Fail Result : " + ResultName(message.Result)); return;
    }

    ::Character& character = GData::Character();
    // The name comes from the reply, not from the input field, which may have been edited since
    // the request went out.
    character.SetName(message.Name);
    PlayerPrefsManager::SetPlayerName(character.Name());
    character.SetCreateRoleTime(message.CreateRoleTime);
    auto close = Kit::Bound(*this, &CreateRoleWnd::Close);
    if (GData::GuideEnable() && GData::Get<IGuideStore>().NeedGuide()) {
        auto openGuide = [close]() mutable {
            MainScreen::OpenGuideWnd(1);
            close();
        };
        // The guide opens and this window closes as the mask's continuation; with no root object
        // there is no mask to wait for, so both happen at once.
        if (GameMainObject* root = GData::gameMainObject.get())
            root->IntoSoliderMask(Color::black(), openGuide);
        else
            openGuide();
        return;
    }
    // Needs a live MainScreen, since without one IntoChangeMask does not run its action.
    // OpenMainWnd comes before close, so the main window is already being created when this one
    // goes.
    MainScreen::IntoChangeMask(
        [close]() mutable {
            MainScreen::OpenMainWnd();
            close();
        },
        ChangeMask::MaskType::LOADING, false);
}

void CreateRoleWnd::Close() {
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}
