// The local game server's answers to feature requests: each feature adds its own in one file,
// tests/support/LocalAnswers<Feature>.cpp, which defines
//
//     void AddLocalAnswers<Feature>(LocalAnswers& answers) {
//         answers.Answer<C2M_AddHeroExp>([](const C2M_AddHeroExp& request, LocalAccount& account) {
//             auto reply = std::make_shared<M2C_AddHeroExp>();
//             ...                                   // a fixed, plausible reply from the account
//             return LocalAnswers::Reply(reply);
//         });
//     }
//
// The build finds these files by name and calls every one of them once (tests/CMakeLists.txt),
// so adding a feature's answers touches no other file. Answers run on the server's thread, one
// at a time; they may change the account (a new role's name), never apply game rules of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/SupportSystem/Protocols/Structure/SupportData.h"
#include "tests/support/LoopbackGameServer.h"

namespace Velmo::Testing {

// The fixture account's heroes, from the fixture hero rows (tests/support/LocalAnswersHeroes.cpp).
std::vector<std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>> FixtureHeroes();
// The fixture account's eight teams, each made as a new account's with the initial hero, the first
// holding the other two heroes as well (tests/support/LocalAnswersTeam.cpp).
std::vector<std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>> FixtureTeams();
// The fixture account's support settings: no hero lent yet.
std::shared_ptr<GameCore::SupportSystem::Protocols::Structure::SupportData> FixtureSupport();
// The fixture account's item stacks, from the fixture item rows: experience items, rank-up and
// skill materials, an AP item, a sellable one, an unworn badge and three unworn crystals
// (tests/support/LocalGameServer.cpp).
std::vector<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>> FixtureItems();
// The fixture account's money, enough for a few rank-ups and skill level-ups.
std::shared_ptr<GameCore::CoinSystem::Protocols::Structure::CoinData> FixtureCoin();

// The fixture account the local server keeps in memory for its session.
struct LocalAccount {
    std::string Account = "local-account-1";
    // Empty: an account without a role yet.
    std::string Name = "Tester";
    int32_t Level = 1;
    uint32_t MainGuideStep = 1;
    // The feature tutorials that come due (10, 11, 13 and 14) are done.
    bool FeatureTutorialsDone = true;
    // The load pushes report a battle the server still holds.
    bool UnfinishedBattle = false;
    // Its load sends them; answers replace a changed record rather than change one in place, so
    // a reply already handed out keeps what it said.
    std::vector<std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>> Heroes = FixtureHeroes();
    // Kept like the heroes: a changed team or support record is replaced.
    std::vector<std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>> Teams = FixtureTeams();
    std::shared_ptr<GameCore::SupportSystem::Protocols::Structure::SupportData> Support = FixtureSupport();
    // Kept like the heroes: an answer that spends replaces the changed stack or coin record.
    std::vector<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>> Items = FixtureItems();
    std::shared_ptr<GameCore::CoinSystem::Protocols::Structure::CoinData> Coin = FixtureCoin();
};

class LocalAnswers {
public:
    using Step = LoopbackGameServer::Step;
    using ProtocolBase = Network::Protocols::ProtocolBase;
    using AnswerFn = std::function<std::vector<Step>(const ProtocolBase&, LocalAccount&)>;

    // The answer to requests of type Request; adding one again replaces it.
    template <class Request, class F>
    void Answer(F answer) {
        m_Answers[&Request::StaticType()] = [answer = std::move(answer)](const ProtocolBase& request, LocalAccount& account) {
            return answer(static_cast<const Request&>(request), account);
        };
    }

    // The answer for the request's type, or none.
    const AnswerFn* Find(const ProtocolBase& request) const {
        const auto it = m_Answers.find(&request.GetType());
        return it == m_Answers.end() ? nullptr : &it->second;
    }

    static std::vector<Step> Reply(std::shared_ptr<const ProtocolBase> message) { return {Step::Reply(std::move(message))}; }

    // Every feature's answers.
    static const LocalAnswers& All();

private:
    std::unordered_map<const Serialization::TypeInfo*, AnswerFn> m_Answers;
};

}  // namespace Velmo::Testing
