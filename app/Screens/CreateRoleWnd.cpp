#include "app/Screens/CreateRoleWnd.h"

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Managers/Character.h"
#include "app/Network/Network.h"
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
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::CharacterSystem::Protocols::C2M_CreateRole;
using GameCore::CharacterSystem::Protocols::M2C_CreateRole;
using Velmo::Loggers::Logger;

namespace {

void BuildCreateRoleWnd(SceneObject& root) {
    WindowBuilder<CreateRoleWnd> b(root);
    b.input("Panel/NameInput", &CreateRoleWnd::NameInput);
    b.button("Panel/EnterBtn", &CreateRoleWnd::ClickEnter);
    b.object("BackgroundParticle", &CreateRoleWnd::BackgroundParticle).setActive(false);
    root.setActive(false);
}

const AssetRegistration g_Registration(CreateRoleWnd::Path, BuildCreateRoleWnd);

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
    const Ref<CreateRoleWnd> self(this);
    m_CreateRoleId = CharacterProtocolHandle::CreateRoleAction().Subscribe([self](const M2C_CreateRole& message) {
        if (self) self->CreateRoleCallBack(message);
    });
    m_Subscribed = true;
}

void CreateRoleWnd::onDestroy() {
    if (m_Subscribed) CharacterProtocolHandle::CreateRoleAction().Unsubscribe(m_CreateRoleId);
    m_Subscribed = false;
}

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
    if (Velmo::Text::Utf16Length(name) > MaxNameLength) {
        AlertWnd::Create(2453, 0);
        return;
    }
    if (Lock) return;
    Lock = true;
    auto request = std::make_shared<C2M_CreateRole>();
    request->Name = name;
    const Ref<CreateRoleWnd> self(this);
    Network::SendProtocol<M2C_CreateRole>(
        std::move(request),
        [self] {
            if (self) self->Timeout();
        },
        CreateRoleTimeoutSecs);
}

void CreateRoleWnd::Timeout() {
    Lock = false;
    const Ref<CreateRoleWnd> self(this);
    AlertYesNoWnd::Create(
        1015,
        [self] {
            if (self) self->ClickEnter();
        },
        nullptr, 0.0f);
}

void CreateRoleWnd::CreateRoleCallBack(const M2C_CreateRole& message) {
    using R = M2C_CreateRole::ResultType;
    switch (message.Result) {
    case R::Success: break;
    case R::DataError:
        // Lock stays set: this window sends nothing more.
        AlertWnd::Create(2456, 0);
        return;
    case R::NameIsNull:
        AlertWnd::Create(2461, 0);
        Lock = false;
        return;
    case R::BannedWord:
        AlertWnd::Create(2455, 0);
        Lock = false;
        return;
    case R::NameLengthError:
        AlertWnd::Create(2453, 0);
        Lock = false;
        return;
    default:
        Logger::Instance().Debug("CreateRole Fail Result : " + ResultName(message.Result));
        Lock = false;
        return;
    }

    ::Character& character = GData::Character();
    character.SetName(message.Name);
    PlayerPrefsManager::SetPlayerName(character.Name());
    character.SetCreateRoleTime(message.CreateRoleTime);
    const Ref<CreateRoleWnd> self(this);
    if (GData::GuideEnable() && GData::Get<IGuideStore>().NeedGuide()) {
        const auto openGuide = [self] {
            MainScreen::OpenGuideWnd(1);
            if (self) self->Close();
        };
        if (GameMainObject* root = GData::gameMainObject.get()) root->IntoSoliderMask(Color::black(), openGuide);
        else openGuide();
        return;
    }
    MainScreen::IntoChangeMask(
        [self] {
            MainScreen::OpenMainWnd();
            if (self) self->Close();
        },
        ChangeMask::MaskType::LOADING, false);
}

void CreateRoleWnd::Close() {
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}
