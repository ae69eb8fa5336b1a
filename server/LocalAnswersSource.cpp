// The local server's account for the material-source window: the sortie account with a fourth
// hero a rank-up material short, whose source stage it has cleared. The window's requests are
// answered by the stage, AP and battle answers.
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using GameCore::HeroSystem::Protocols::Structure::HeroData;
using GameCore::ItemSystem::Protocols::Structure::ItemData;
using GameCore::StageSystem::Protocols::Structure::StageData;

LocalAccount FixtureSourceAccount() {
    LocalAccount account = FixtureSortieAccount();
    const Guid& owner = LocalAccountId();
    // Hero 7 ranks up with three fangs and two herbs; it holds one fang, and stage 10001 drops them.
    auto hero = std::make_shared<HeroData>(Guid::Parse("2b3c4d5e-0007-4000-8000-000000000007"), owner, 7);
    hero->Level = 1;
    account.Heroes.push_back(hero);
    account.Items.push_back(
        std::make_shared<ItemData>(Guid::Parse("2b3c4d5e-0008-4000-8000-000000009002"), owner, 9002, 1));
    account.Items.push_back(
        std::make_shared<ItemData>(Guid::Parse("2b3c4d5e-0009-4000-8000-000000009001"), owner, 9001, 2));
    auto cleared = std::make_shared<StageData>(owner, 10001);
    cleared->WinTimes = 1;
    account.Stages.push_back(cleared);
    if (account.Battle) account.Battle->WinTimes[10001] = 1;
    return account;
}

void AddLocalAnswersSource(LocalAnswers&) {}

}  // namespace Velmo::Testing
