// What the expedition screens need around them in a test: the hero panels' shell (hero, item and
// coin stores, a network component over a scripted client, back-key stack, alert canvas) with the
// expedition store, a server time, destination rows and the account's running expeditions. The
// windows' requests go out through the network component, as the shell sends them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AudioClip.h"
#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "stages/ExploreManager.h"
#include "tests/heroes/HeroPanelFixture.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Kit/Request.h"

namespace Velmo::Testing {

// The panels' host with the shell's road for requests.
class ExploreHost final : public UIHost {
public:
    explicit ExploreHost(UIHost& panel) : m_Panel(panel) {}

    Engine::SceneObject* AlertCanvas() const override { return m_Panel.AlertCanvas(); }
    const GameCore::GameSettingContext* Settings() const override { return m_Panel.Settings(); }
    EscapeManager* Escape() const override { return m_Panel.Escape(); }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return m_Panel.StartCoroutine(std::move(routine));
    }
    Engine::Camera* MainCamera() const override { return m_Panel.MainCamera(); }
    void QuitApplication() override { m_Panel.QuitApplication(); }
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, bool isLoop, float pitch) override {
        m_Panel.PlaySound(std::move(clip), isLoop, pitch);
    }
    const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() const override { return m_Panel.Items(); }
    void SendMessage(std::shared_ptr<const Network::Protocols::ProtocolBase> message,
                     const Serialization::TypeInfo* replyType, std::function<void()> onTimeout,
                     float timeoutSecs) override {
        // Without a network component the message is dropped and no time-out comes.
        if (::Network::Instance())
            ::Network::SendRequest(std::move(message), replyType, std::move(onTimeout), timeoutSecs);
    }

private:
    UIHost& m_Panel;
};

class ExploreScreenTest : public HeroPanelTest {
protected:
    using ExploreData = ExploreManager::ExploreData;
    using ExplorePtr = std::shared_ptr<ExploreData>;

    static inline const DateTime Now{2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc};

    ExploreScreenTest() {
        GData::Install<ExploreManager>();
        GData::SetServerTime(Now);
        UIHost::Install(&m_Requests);
    }
    ~ExploreScreenTest() override { UIHost::Install(&m_Host); }

    static void ExploreRow(uint32_t id, std::vector<std::pair<uint32_t, uint32_t>> rewards = {}) {
        auto row = std::make_shared<GameCore::ExploreSystem::ExploreSetting>();
        row->Id = id;
        row->IsOpen = GameCore::Solution::YES;
        row->Name = "Explore" + std::to_string(id);
        row->Background = "Bg" + std::to_string(id);
        row->FinishNeedTime = 1.0f;
        rewards.resize(4);
        row->Item1 = rewards[0].first;
        row->ItemAmount1 = rewards[0].second;
        row->Item2 = rewards[1].first;
        row->ItemAmount2 = rewards[1].second;
        row->Item3 = rewards[2].first;
        row->ItemAmount3 = rewards[2].second;
        row->Item4 = rewards[3].first;
        row->ItemAmount4 = rewards[3].second;
        AddRow(GData::Settings().Explore, row);
    }
    // A running expedition of the team with these heroes, held by the store.
    static ExplorePtr Running(uint32_t exploreId, TimeSpan left, std::vector<Guid> heros = {}, int32_t team = 1) {
        auto data = std::make_shared<ExploreData>();
        data->UniqueId = Guid::NewGuid();
        data->Team = team;
        data->ExploreId = exploreId;
        data->FinishTime = Now + left;
        heros.resize(3);
        data->ExploreHero_1 = heros[0];
        data->ExploreHero_2 = heros[1];
        data->ExploreHero_3 = heros[2];
        GData::Get<ExploreManager>().UpdateExplore(data);
        return data;
    }
    static void SetPoints(uint32_t point, uint32_t freePoint) {
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coin->Point = point;
        coin->FreePoint = freePoint;
        GData::CoinManager().UpdateCoinData(coin);
    }
    static AlertYesNoWnd* YesNo() { return GData::AlertCanvas->getComponentInChildren<AlertYesNoWnd>(); }
    static std::string YesNoText() {
        AlertYesNoWnd* box = YesNo();
        return box && box->CommentText ? box->CommentText->text() : std::string();
    }
    // The server clock moved on by this much, the scene by as much.
    void Advance(TimeSpan span) { m_Clock.advance(static_cast<float>(span.TotalSeconds())); }
    bool Locked() const { return m_Host.Stack->Locked(); }
    // A reply as the network component hands it over: the requests waiting for it end first.
    template <class Handle, class Reply>
    static void Deliver(Handle& handle, const Reply& reply) {
        Kit::Request::Arrived(Reply::StaticType());
        handle.Handle(reply);
    }

    ExploreHost m_Requests{m_Host};
};

}  // namespace Velmo::Testing
