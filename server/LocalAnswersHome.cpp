// The local server's answers to the home window's requests: a reported nine-grid action adds the
// record of the first open task of that type the account has not done yet; with none left, it is
// refused with NoQuest.
#include "gamecore/GameSettingContext.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

void AddLocalAnswersHome(LocalAnswers& answers) {
    using GameCore::JiugonggeSystem::Protocols::C2M_UpdateJiugonggeQuest;
    using GameCore::JiugonggeSystem::Protocols::M2C_UpdateJiugonggeQuest;
    using GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeQuest;
    answers.Answer<C2M_UpdateJiugonggeQuest>([](const C2M_UpdateJiugonggeQuest& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_UpdateJiugonggeQuest>();
        reply->QuestType = request.QuestType;
        reply->Result = M2C_UpdateJiugonggeQuest::ResultType::NoQuest;
        const auto& table = LocalTablesOf(account).JiugonggeQuest;
        if (!table) return LocalAnswers::Reply(reply);
        const DateTime now = DateTime::UtcNow();
        auto done = [&](uint32_t id) {
            for (const auto& quest : account.JiugonggeQuests)
                if (quest && quest->JiugonggeQuestId == id) return true;
            return false;
        };
        for (const auto& row : *table) {
            if (!row || static_cast<uint8_t>(row->QuestType) != request.QuestType || !row->IsOpen(now) || done(row->Id))
                continue;
            auto quest = std::make_shared<JiugonggeQuest>();
            quest->AccountId = FixtureHeroes().front()->AccountId;
            quest->JiugonggeQuestId = row->Id;
            account.JiugonggeQuests.push_back(quest);
            reply->UpdateJiugonggeQuests.push_back(std::make_shared<JiugonggeQuest>(*quest));
            reply->Result = M2C_UpdateJiugonggeQuest::ResultType::Success;
            break;
        }
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
