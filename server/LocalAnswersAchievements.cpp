// The local server's title answer: a change to a title the fixture account owns (its achievement
// claimed) or to none. It refuses what a real server refuses: a row that is no title, a title not
// yet earned, and the title already shown.
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using GameCore::CharacterSystem::Protocols::C2M_ChangeDesignation;
using GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation;
using GameCore::QuestSystem::Protocols::Structure::QuestData;

bool Earned(const LocalAccount& account, uint32_t questId) {
    for (const auto& quest : account.Quests)
        if (quest && quest->QuestId == questId) return quest->CheckStatus(QuestData::Status::FINISH);
    return false;
}

}  // namespace

void AddLocalAnswersAchievements(LocalAnswers& answers) {
    answers.Answer<C2M_ChangeDesignation>([](const C2M_ChangeDesignation& request, LocalAccount& account) {
        using Result = M2C_ChangeDesignation::ResultType;
        auto reply = std::make_shared<M2C_ChangeDesignation>();
        reply->OldDesignationId = account.DesignationId;
        const auto& table = LocalTablesOf(account).Quest;
        const auto* row = request.NewDesignationId != 0 && table ? table->Find(request.NewDesignationId) : nullptr;
        if (request.NewDesignationId == account.DesignationId) {
            reply->Result = Result::DesignationNotChange;
        } else if (request.NewDesignationId != 0 &&
                   (!row || row->QuestPlace != GameCore::QuestSystem::QuestPlace::Achievement ||
                    StrOrEmpty(row->GetTitle).empty())) {
            reply->Result = Result::QuestXmlError;
        } else if (request.NewDesignationId != 0 && !Earned(account, request.NewDesignationId)) {
            reply->Result = Result::QuestNotFinish;
        } else {
            account.DesignationId = request.NewDesignationId;
            reply->Result = Result::Success;
        }
        reply->AccountData = AccountRecord(account);
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
