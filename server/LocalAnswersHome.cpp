// The local server's answers to the home window's requests.
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

void AddLocalAnswersHome(LocalAnswers& answers) {
    using GameCore::JiugonggeSystem::Protocols::C2M_UpdateJiugonggeQuest;
    using GameCore::JiugonggeSystem::Protocols::M2C_UpdateJiugonggeQuest;
    // The fixture account has no nine-grid quests: nothing to update.
    answers.Answer<C2M_UpdateJiugonggeQuest>([](const C2M_UpdateJiugonggeQuest& request, LocalAccount&) {
        auto reply = std::make_shared<M2C_UpdateJiugonggeQuest>();
        reply->Result = M2C_UpdateJiugonggeQuest::ResultType::Success;
        reply->QuestType = request.QuestType;
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
