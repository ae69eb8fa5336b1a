// The team and support handlers: their registrations, the alert, store change and event of every
// result of every reply, and the request each reply ends, mask and all, before its handler runs.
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
#include "ui/Kit/Subscriptions.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::EditTeamSystem::Protocols;
using namespace GameCore::SupportSystem::Protocols;
using GameCore::EditTeamSystem::Protocols::Structure::EditData;
using GameCore::EditTeamSystem::Protocols::Structure::EditTeamData;
using SupportRecord = GameCore::SupportSystem::Protocols::Structure::SupportData;
using Message = std::shared_ptr<Network::Protocols::ProtocolBase>;

// Sends built replies to the team and support handlers and checks the alert, the store, the raised
// event and the end of the waiting request. HeroId makes a readable id from a small number by
// appending 10 + n, so HeroId(1) ends in 11 and HeroId(9) in 19; n must be 0 to 89 to keep the two
// digits the GUID text needs. The stores start with hero 1, and replies that carry a record use
// another number, so the hero read back tells whether a reply was applied.
Guid HeroId(int n) { return *Guid::TryParse("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }

// One entry, at index 0, which is the one Slot0 reads back.
std::shared_ptr<EditTeamData> Team(int32_t team, int hero) {
    auto data = std::make_shared<EditTeamData>();
    data->Team = team;
    data->EditDatas = {std::make_shared<EditData>(0, HeroId(hero))};
    return data;
}
// The invite id follows the hero number: Support(4) gives INV4, which the load test looks for in
// the preferences.
std::shared_ptr<SupportRecord> Support(int landHero) {
    auto data = std::make_shared<SupportRecord>();
    data->SupportHeroUid_Land = HeroId(landHero);
    data->InviteId = std::string("INV") + std::to_string(landHero);
    return data;
}

// The int is cast to the message's own ResultType, so one table can drive messages whose enums
// differ. A null team is passed on as a reply without a record.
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
    // Runs after the base class and both handler members are constructed. Teams 0 and 1 both hold
    // hero 1, so a load that carries team 1 can be checked to leave team 0 alone.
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

// Runs each table row as one round: reset the stores, wait for a reply, deliver it, then compare
// alert, events, both stores and mask.
TEST_F(TeamHandlersTest, EveryResultOfEveryReplyShowsItsAlertChangesTheStoreOnSuccessAndRaisesItsEvent) {
    enum Event { Hero, Info, Release, Auto, SupportEvent, None };
    std::vector<Event> raised;
    Kit::Subscriptions heard;
    heard.Listen(EditTeamProtocolHandle::UpdateTeamHeroAction(), [&] { raised.push_back(Hero); });
    heard.Listen(EditTeamProtocolHandle::UpdateTeamInfoAction(), [&] { raised.push_back(Info); });
    heard.Listen(EditTeamProtocolHandle::ReleaseEditTeamAction(), [&] { raised.push_back(Release); });
    heard.Listen(EditTeamProtocolHandle::AutoEditTeamAction(), [&](const M2C_AutoEditTeam&) { raised.push_back(Auto); });
    heard.Listen(SupportProtocolHandle::UpdateSupportAction(), [&] { raised.push_back(SupportEvent); });

    using Make = std::function<Message(int)>;
    // Hero 9 is in failed replies as well, so a handler that stored the record whatever the result
    // would be caught.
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
    };
    // The row for hero result 4 expects alert string#3160, no event, and hero 1 still in team 1.
    // The last row of each kind expects no alert, and only the auto kind raises an event there.
    const Case cases[] = {
        {"hero", &heroReply, 0, "", Hero},
        {"hero", &heroReply, 1, "string#3067", None},
        {"hero", &heroReply, 2, "string#3068", None},
        {"hero", &heroReply, 3, "string#3138", None},
        {"hero", &heroReply, 4, "string#3160", None},
        {"hero", &heroReply, 5, "", None},
        {"info", &infoReply, 0, "", Info},
        {"info", &infoReply, 1, "string#3067", None},
        {"info", &infoReply, 2, "string#3138", None},
        {"info", &infoReply, 3, "string#3070", None},
        {"info", &infoReply, 4, "string#3069", None},
        {"info", &infoReply, 5, "string#3139", None},
        {"info", &infoReply, 6, "", None},
        {"release", &releaseReply, 0, "", Release},
        {"release", &releaseReply, 1, "string#3067", None},
        {"release", &releaseReply, 2, "string#3068", None},
        {"release", &releaseReply, 3, "string#3138", None},
        {"release", &releaseReply, 4, "string#3142", None},
        {"release", &releaseReply, 5, "string#3143", None},
        {"release", &releaseReply, 6, "", None},
        // The automatic formation always raises its event.
        {"auto", &autoReply, 0, "", Auto},
        {"auto", &autoReply, 1, "string#3086", Auto},
        {"auto", &autoReply, 2, "string#3089", Auto},
        {"auto", &autoReply, 3, "string#3088", Auto},
        {"auto", &autoReply, 4, "string#3085", Auto},
        {"auto", &autoReply, 5, "string#3084", Auto},
        {"auto", &autoReply, 6, "string#3090", Auto},
        {"auto", &autoReply, 7, "string#3091", Auto},
        {"auto", &autoReply, 8, "string#3087", Auto},
        {"auto", &autoReply, 9, "", Auto},
        {"support", &supportReply, 0, "", SupportEvent},
        {"support", &supportReply, 1, "string#3080", None},
        {"support", &supportReply, 2, "string#1003", None},
        {"support", &supportReply, 3, "", None},
        {"auto support", &autoSupportReply, 0, "", SupportEvent},
        {"auto support", &autoSupportReply, 1, "string#1003", None},
        {"auto support", &autoSupportReply, 2, "", None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " result " + std::to_string(c.result));
        // A successful row leaves hero 9 behind, so each round puts hero 1 back first.
        Teams().UpdateEditTeam(Team(1, 1));
        Supports().SetSupportData(Support(1));
        raised.clear();
        const Message reply = (*c.make)(c.result);
        Kit::Request request;
        Await(request, reply);
        m_Clock.frames(3);
        // Without this, the check that the mask is gone at the end would also pass if it had never
        // come up.
        ASSERT_TRUE(MaskUp());
        Receive(reply);
        EXPECT_FALSE(request.Pending());
        m_Clock.frames(5);
        EXPECT_EQ(AlertBody(), c.alert);
        // Comparing the whole list also catches an event raised twice or an extra one of another
        // kind.
        EXPECT_EQ(raised, c.event == None ? std::vector<Event>{} : std::vector<Event>{c.event});
        const bool success = c.result == 0;
        // Success alone is not enough: support successes must leave the team at hero 1. Auto
        // result 1 raises Auto yet also expects hero 1, as its result is not 0.
        EXPECT_EQ(Slot0(1), HeroId(success && c.event != SupportEvent ? 9 : 1));
        EXPECT_EQ(Supports().SupportData()->SupportHeroUid_Land, HeroId(success && c.event == SupportEvent ? 9 : 1));
        EXPECT_FALSE(MaskUp());
        // An alert left open could be read by the next round's AlertBody.
        CloseAlert();
    }
}

TEST_F(TeamHandlersTest, TheHeroUpdatesAlertWaitsForTheMaskToGo) {
    int refreshed = 0;
    Kit::Subscriptions heard;
    heard.Listen(EditTeamProtocolHandle::UpdateTeamHeroAction(), [&] { ++refreshed; });
    const Message reply = Reply<M2C_UpdateTeamHero>(4, Team(1, 9));
    Kit::Request request;
    Await(request, reply, true);
    m_Clock.frames(8);
    ASSERT_TRUE(MaskUp());
    // Pushed by hand and followed by a single frame, to look at the moment when the request has
    // ended but the mask is still closing.
    m_Client->PushReceive(reply);
    m_Clock.frames(1);
    EXPECT_FALSE(request.Pending());
    EXPECT_EQ(AlertBody(), "") << "shown under the closing mask";
    m_Clock.frames(10);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(AlertBody(), "string#3160");
    EXPECT_EQ(refreshed, 0);
}

TEST_F(TeamHandlersTest, ASecondLoadReplacesTheTeamsItCarriesAndKeepsTheOthers) {
    auto load = std::make_shared<M2C_LoadEditTeam>();
    // Team 1 is replaced, team 5 is new, and team 0 is absent, so it must keep hero 1.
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
    Kit::Subscriptions heard;
    heard.Listen(EditTeamProtocolHandle::UpdateTeamInfoAction(), [&] { ++teams; });
    heard.Listen(SupportProtocolHandle::UpdateSupportAction(), [&] { ++supports; });
    // Null records with result 0: both events are expected once, while the stores keep hero 1.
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
    // Hero 4 is still there, so the null record must be refused before the stored one is touched.
    EXPECT_EQ(Supports().SupportData()->SupportHeroUid_Land, HeroId(4));
}

}  // namespace
}  // namespace Velmo::Testing
