// A scene for the friend pages: the friend, invitation and support stores (own invite id Own), a
// kit host that records the messages sent and shows alerts on its canvas, the server time, a
// level row with a limit of 30 friends, and the preference store.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/ExpSetting.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "social/FriendManager.h"
#include "social/InviteRewardManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/social/FriendRecords.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// Stands in for the game's UI host and keeps each message in a list instead of sending it, so no
// answer ever comes back by itself. The fixture below installs it together with fresh stores, a
// fixed server time and one level row. Tests then fill the stores with Add, open a page with Open,
// and read the results from SentOf and AlertBody. The host, the stores and the services are
// global, so the constructor and the destructor have to set up and take down the same things.
class RecordingHost final : public UIHost {
public:
    Engine::SceneObject* Canvas = nullptr;
    EscapeManager* Stack = nullptr;
    Engine::Component* RoutineHost = nullptr;
    std::vector<std::shared_ptr<const Network::Protocols::ProtocolBase>> Sent;

    Engine::SceneObject* AlertCanvas() const override { return Canvas; }
    const GameCore::GameSettingContext* Settings() const override { return &GData::Settings(); }
    EscapeManager* Escape() const override { return Stack; }
    // Without a RoutineHost the routine is dropped and an empty handle is returned.
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return RoutineHost ? RoutineHost->startRoutine(std::move(routine)) : Engine::RoutineHandle{};
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    void SendMessage(std::shared_ptr<const Network::Protocols::ProtocolBase> message, const Serialization::TypeInfo*,
                     std::function<void()>, float) override {
        // The completion callback and the time-out are ignored. A test that needs a request to
        // count as answered calls Kit::Request::Arrived itself.
        Sent.push_back(std::move(message));
    }
};

class FriendPagesFixture : public testing::Test {
protected:
    // A fixed time lets the tests state ages exactly, such as Now.AddMinutes(-90) for a login an
    // hour and a half ago.
    inline static const DateTime Now{2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc};

    FriendPagesFixture() {
        // Starts from no stores at all, so nothing that an earlier test installed or loaded can
        // show up in this one.
        GData::UninstallAll();
        GData::Install<FriendManager>();
        GData::Install<InviteRewardManager>();
        GData::Install<Friends::OwnSupport>();
        GData::Reset();
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        m_Host.Stack = &root.addComponent<EscapeManager>();
        // The escape manager is used here simply as a live component on which routines can run.
        m_Host.RoutineHost = m_Host.Stack;
        m_Host.Canvas = &m_Scene.createObject("AlertCanvas");
        UIHost::Install(&m_Host);
        PlatformServices services;
        services.Preferences = m_Prefs;
        PlatformServices::Install(services);
        GData::SetServerTime(Now);
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->Level = 1;
        GData::Character().LoadAccountData(account);
        // The row's level equals the account's level 1; this match gives the limit of 30 seen in
        // texts such as "string#3217 0,30".
        auto level = std::make_shared<GameCore::ExpSetting>();
        level->Level = 1;
        level->FriendAmount = 30;
        AddRow(GData::Settings().Exp, level);
    }
    ~FriendPagesFixture() override {
        AlertWnd::Delete();
        // Steps the scene once with no time passing, so that objects marked for removal go while
        // the host is still installed.
        m_Scene.step(0.0f);
        // m_Host is a member and dies right after this body, so the global pointer to it has to be
        // cleared first.
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::UninstallAll();
        GData::Reset();
    }

    static FriendManager& Store() { return GData::Get<FriendManager>(); }
    // A relation in the store with the other player's summary.
    static std::shared_ptr<Friends::FriendData> Add(const std::string& other, Friends::State state, int32_t level = 10,
                                                    DateTime login = {}, DateTime created = {}, DateTime since = {}) {
        // The same pointer goes to the store and back to the test, which can then compare its
        // UniqueId with the one in a sent message.
        auto data = Friends::Relation(other, state, created, since);
        Store().UpdateFriend(data);
        Store().UpdateFriendInfo(Friends::Player(other, level, login));
        return data;
    }
    template <class T>
    std::vector<std::shared_ptr<const T>> SentOf() const {
        // Picks the messages of type T by a dynamic cast and keeps the order in which they were
        // sent.
        std::vector<std::shared_ptr<const T>> out;
        for (const auto& m : m_Host.Sent)
            if (auto t = std::dynamic_pointer_cast<const T>(m)) out.push_back(t);
        return out;
    }
    // Builds a page on a new root object and switches it on. The builder must put a W on the root
    // itself: the result of getComponent is dereferenced without a null check.
    template <class W>
    W& Open(void (*build)(Engine::SceneObject&), const char* name) {
        Engine::SceneObject& root = m_Scene.createObject(name);
        build(root);
        root.setActive(true);
        return *root.getComponent<W>();
    }
    // An empty string means that no alert is open, which is how the tables in the tests express
    // "not refused".
    static std::string AlertBody() {
        return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string();
    }

    // Declared before the clock, which keeps a reference to it. Members are built in this order
    // and destroyed in reverse, so the scene outlives the clock.
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    RecordingHost m_Host;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
};

}  // namespace Velmo::Testing
