// The team and support handlers: their registrations, the alert, store change and event of every
// result of every reply, and the mask each reply lifts (the hero update's alert only once the mask
// has gone).
#include "team/EditTeamProtocolHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "core/System/Errors.h"
#include "team/SupportProtocolHandle.h"
#include "tests/team/TeamFixture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::EditTeamSystem::Protocols;
using namespace GameCore::SupportSystem::Protocols;
using GameCore::EditTeamSystem::Protocols::Structure::EditData;
using GameCore::EditTeamSystem::Protocols::Structure::EditTeamData;
using SupportRecord = GameCore::SupportSystem::Protocols::Structure::SupportData;
using Message = std::shared_ptr<Network::Protocols::ProtocolBase>;

Guid HeroId(int n) { return *Guid::TryParse("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }

std::shared_ptr<EditTeamData> Team(int32_t team, int hero) {
    auto data = std::make_shared<EditTeamData>();
    data->Team = team;
    data->EditDatas = {std::make_shared<EditData>(0, HeroId(hero))};
    return data;
}
std::shared_ptr<SupportRecord> Support(int landHero) {
    auto data = std::make_shared<SupportRecord>();
    data->SupportHeroUid_Land = HeroId(landHero);
    data->InviteId = std::string("INV") + std::to_string(landHero);
    return data;
}

template <class T>
Message Reply(int result, std::shared_ptr<EditTeamData> team) {
    auto m = std::make_shared<T>();
    m->Result = static_cast<typename T::ResultType>(result);
    m->UpdateTeam = std::move(team);
    return m;
}
template <class T>
Message SupportReply(int result, std::shared_ptr<SupportRecord> support) {
    auto m = std::make_shared<T>();
    m->Result = static_cast<typename T::ResultType>(result);
    m->UpdateSupport = std::move(support);
    return m;
}

class TeamHandlersTest : public TeamFixture {
protected:
    TeamHandlersTest() {
        Teams().LoadEditTeam(std::vector{Team(0, 1), Team(1, 1)});
        Supports().LoadSupportData(Support(1));
    }
    static EditTeamManager& Teams() { return GData::Get<EditTeamManager>(); }
    static SupportManager& Supports() { return GData::Get<SupportManager>(); }
    static Guid Slot0(int32_t team) { return Teams().GetEditTeam(team)->EditDatas[0]->HeroUid; }

    EditTeamProtocolHandle m_Teams{m_Network->ProtocolRouter()};
    SupportProtocolHandle m_Supports{m_Network->ProtocolRouter()};
};

TEST_F(TeamHandlersTest, EveryResultOfEveryReplyShowsItsAlertChangesTheStoreOnSuccessAndRaisesItsEvent) {
    enum Event { Hero, Info, Release, Auto, SupportEvent, None };
    std::vector<Event> raised;
    Listening hero(EditTeamProtocolHandle::UpdateTeamHeroAction(), [&] { raised.push_back(Hero); });
    Listening info(EditTeamProtocolHandle::UpdateTeamInfoAction(), [&] { raised.push_back(Info); });
    Listening release(EditTeamProtocolHandle::ReleaseEditTeamAction(), [&] { raised.push_back(Release); });
    Listening autoEdit(EditTeamProtocolHandle::AutoEditTeamAction(), [&](const M2C_AutoEditTeam&) { raised.push_back(Auto); });
    Listening support(SupportProtocolHandle::UpdateSupportAction(), [&] { raised.push_back(SupportEvent); });

    using Make = std::function<Message(int)>;
    const Make heroReply = [](int r) { return Reply<M2C_UpdateTeamHero>(r, Team(1, 9)); };
    const Make infoReply = [](int r) { return Reply<M2C_UpdateTeamInfo>(r, Team(1, 9)); };
    const Make releaseReply = [](int r) { return Reply<M2C_ReleaseEditTeam>(r, Team(1, 9)); };
    const Make autoReply = [](int r) { return Reply<M2C_AutoEditTeam>(r, Team(1, 9)); };
    const Make supportReply = [](int r) { return SupportReply<M2C_UpdateSupportHero>(r, Support(9)); };
    const Make autoSupportReply = [](int r) { return SupportReply<M2C_AutoEditSupport>(r, Support(9)); };
    struct Case {
        const char* name;
        const Make* make;
        int result;
        const char* alert;  // "" for none
        Event event;
        bool liftsMask;
    };
    const Case cases[] = {
        {"hero", &heroReply, 0, "", Hero, true},
        {"hero", &heroReply, 1, "string#3067", None, true},
        {"hero", &heroReply, 2, "string#3068", None, true},
        {"hero", &heroReply, 3, "string#3138", None, true},
        {"hero", &heroReply, 4, "string#3160", None, true},
        {"hero", &heroReply, 5, "", None, true},
        {"info", &infoReply, 0, "", Info, true},
        {"info", &infoReply, 1, "string#3067", None, true},
        {"info", &infoReply, 2, "string#3138", None, true},
        {"info", &infoReply, 3, "string#3070", None, true},
        {"info", &infoReply, 4, "string#3069", None, true},
        {"info", &infoReply, 5, "string#3139", None, true},
        {"info", &infoReply, 6, "", None, true},
        {"release", &releaseReply, 0, "", Release, true},
        {"release", &releaseReply, 1, "string#3067", None, true},
        {"release", &releaseReply, 2, "string#3068", None, true},
        {"release", &releaseReply, 3, "string#3138", None, true},
        {"release", &releaseReply, 4, "string#3142", None, true},
        {"release", &releaseReply, 5, "string#3143", None, true},
        {"release", &releaseReply, 6, "", None, true},
        // The automatic formation leaves the mask to its listener and always raises its event.
        {"auto", &autoReply, 0, "", Auto, false},
        {"auto", &autoReply, 1, "string#3086", Auto, false},
        {"auto", &autoReply, 2, "string#3089", Auto, false},
        {"auto", &autoReply, 3, "string#3088", Auto, false},
        {"auto", &autoReply, 4, "string#3085", Auto, false},
        {"auto", &autoReply, 5, "string#3084", Auto, false},
        {"auto", &autoReply, 6, "string#3090", Auto, false},
        {"auto", &autoReply, 7, "string#3091", Auto, false},
        {"auto", &autoReply, 8, "string#3087", Auto, false},
        {"auto", &autoReply, 9, "", Auto, false},
        {"support", &supportReply, 0, "", SupportEvent, true},
        {"support", &supportReply, 1, "string#3080", None, true},
        {"support", &supportReply, 2, "string#1003", None, true},
        {"support", &supportReply, 3, "", None, true},
        {"auto support", &autoSupportReply, 0, "", SupportEvent, false},
        {"auto support", &autoSupportReply, 1, "string#1003", None, false},
        {"auto support", &autoSupportReply, 2, "", None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " result " + std::to_string(c.result));
        Teams().UpdateEditTeam(Team(1, 1));
        Supports().SetSupportData(Support(1));
        raised.clear();
        RaiseMask();
        m_Clock.frames(3);
        ASSERT_TRUE(MaskUp());
        Receive((*c.make)(c.result));
        m_Clock.frames(5);
        EXPECT_EQ(AlertBody(), c.alert);
        EXPECT_EQ(raised, c.event == None ? std::vector<Event>{} : std::vector<Event>{c.event});
        const bool success = c.result == 0;
        EXPECT_EQ(Slot0(1), HeroId(success && c.event != SupportEvent ? 9 : 1));
        EXPECT_EQ(Supports().SupportData()->SupportHeroUid_Land, HeroId(success && c.event == SupportEvent ? 9 : 1));
        EXPECT_EQ(MaskUp(), !c.liftsMask);
        CloseAlert();
        MainScreen::OutChangeMask();
        m_Clock.frames(5);
    }
}

TEST_F(TeamHandlersTest, TheHeroUpdatesAlertWaitsForTheMaskToGo) {
    int refreshed = 0;
    Listening hero(EditTeamProtocolHandle::UpdateTeamHeroAction(), [&] { ++refreshed; });
    RaiseMask(true);
    m_Clock.frames(3);
    m_Client->PushReceive(Reply<M2C_UpdateTeamHero>(4, Team(1, 9)));
    m_Clock.frames(1);
    EXPECT_EQ(AlertBody(), "") << "shown under the closing mask";
    m_Clock.frames(10);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(AlertBody(), "string#3160");
    EXPECT_EQ(refreshed, 0);
}

TEST_F(TeamHandlersTest, ASecondLoadReplacesTheTeamsItCarriesAndKeepsTheOthers) {
    auto load = std::make_shared<M2C_LoadEditTeam>();
    load->EditTeams = {Team(1, 7), Team(5, 7)};
    Receive(load);
    EXPECT_TRUE(Teams().IsLoad);
    EXPECT_EQ(Slot0(0), HeroId(1));
    EXPECT_EQ(Slot0(1), HeroId(7));
    EXPECT_EQ(Slot0(5), HeroId(7));
    EXPECT_EQ(m_Log.Count("Handle M2C_LoadEditTeam"), 1u);
}

TEST_F(TeamHandlersTest, ASuccessWithoutARecordKeepsTheStoreAndStillRaisesItsEvent) {
    int teams = 0, supports = 0;
    Listening info(EditTeamProtocolHandle::UpdateTeamInfoAction(), [&] { ++teams; });
    Listening support(SupportProtocolHandle::UpdateSupportAction(), [&] { ++supports; });
    Receive(Reply<M2C_UpdateTeamInfo>(0, nullptr));
    Receive(SupportReply<M2C_UpdateSupportHero>(0, nullptr));
    EXPECT_EQ(teams, 1);
    EXPECT_EQ(supports, 1);
    EXPECT_EQ(Slot0(1), HeroId(1));
    ASSERT_NE(Supports().SupportData(), nullptr);
    EXPECT_EQ(Supports().SupportData()->SupportHeroUid_Land, HeroId(1));
}

TEST_F(TeamHandlersTest, TheSupportLoadKeepsTheInviteIdAndAMissingRecordFailsNamingIt) {
    auto load = std::make_shared<M2C_LoadSupport>();
    load->SupportData = Support(4);
    Receive(load);
    EXPECT_TRUE(Supports().IsLoad);
    EXPECT_EQ(PlayerPrefsManager::InviteId(), "INV4");
    EXPECT_THROW(Supports().LoadSupportData(nullptr), ArgumentNullException);
    EXPECT_EQ(Supports().SupportData()->SupportHeroUid_Land, HeroId(4));
}

}  // namespace
}  // namespace Velmo::Testing
