// The president room's fixture account: the home one with five main chapters, an ended event and
// the host hero's story done, and a claimed titled achievement, so the file room has chapters to
// page through and scenes to replay, and the room's opening quest done, so the profile leads there too.
// The rooms send nothing of their own.
#include <memory>

#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using GameCore::QuestSystem::Protocols::Structure::QuestData;

std::shared_ptr<QuestData> Done(uint32_t id, QuestData::Status step) {
    auto record = std::make_shared<QuestData>();
    record->AccountId = LocalAccountId();
    record->QuestId = id;
    record->SetStep(step);
    record->FinCount = 1;
    return record;
}

}  // namespace

LocalAccount FixtureOfficeAccount() {
    LocalAccount account;
    for (uint32_t id : {5101u, 5102u, 5103u, 5104u, 5105u, 5201u, 1000101u, 30001u})
        account.Quests.push_back(Done(id, QuestData::Status::FINISH));
    for (auto& record : account.Quests)
        if (record && record->QuestId == 4003) record->SetStep(QuestData::Status::FINISH);
    return account;
}

void AddLocalAnswersOffice(LocalAnswers&) {}

}  // namespace Velmo::Testing
