// The local server's answer to a story played to its end: the fixture account holds no quest a
// story advances, so a known scenario is answered with no quests; an unknown first row is refused
// as a data error, as the game server refuses it.
#include <iostream>

#include "gamecore/GameSettingContext.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

void AddLocalAnswersStory(LocalAnswers& answers) {
    using GameCore::QuestSystem::Protocols::C2M_FinsihIntactDialog;
    using GameCore::QuestSystem::Protocols::M2C_FinsihIntactDialog;
    answers.Answer<C2M_FinsihIntactDialog>([](const C2M_FinsihIntactDialog& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_FinsihIntactDialog>();
        const auto& dialogs = LocalTablesOf(account).Dialog;
        const uint32_t first = request.DialogIds.empty() ? 0 : request.DialogIds[0];
        const bool known = first != 0 && dialogs && dialogs->Find(first);
        reply->Result =
            known ? M2C_FinsihIntactDialog::ResultType::NoQuests : M2C_FinsihIntactDialog::ResultType::DataError;
        std::cout << "local-game-server: story finished:";
        for (uint32_t id : request.DialogIds) std::cout << ' ' << id;
        std::cout << (known ? "" : " (unknown story)") << std::endl;
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
