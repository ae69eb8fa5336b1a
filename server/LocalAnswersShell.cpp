// The local server's answers to the shell's requests: role creation and the options window's
// account-transfer and gift codes.
#include "core/System/DateTime.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/ContinueSystem/ContinueProtocols.h"
#include "gamecore/VItemSystem/Protocols/VItemProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore;

// Registers one handler per request type. Role creation is the only one here that changes the
// account; the code handlers just fill a reply.
void AddLocalAnswersShell(LocalAnswers& answers) {
    using CharacterSystem::Protocols::C2M_CreateRole;
    using CharacterSystem::Protocols::M2C_CreateRole;
    answers.Answer<C2M_CreateRole>([](const C2M_CreateRole& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_CreateRole>();
        const std::string& name = StrOrEmpty(request.Name);
        // An absent name and an empty one are refused alike, and the account then stays as it was.
        reply->Result = name.empty() ? M2C_CreateRole::ResultType::NameIsNull : M2C_CreateRole::ResultType::Success;
        if (!name.empty()) {
            account.Name = name;
            // The clock is read once and the reply copies the stored value, so both hold the same
            // instant. A repeated creation overwrites the earlier name and time.
            account.CreateRoleTime = DateTime::UtcNow();
            reply->Name = name;
            reply->CreateRoleTime = account.CreateRoleTime;
        }
        return LocalAnswers::Reply(reply);
    });

    using ContinueSystem::C2M_CreateContinueCode;
    using ContinueSystem::M2C_CreateContinueCode;
    answers.Answer<C2M_CreateContinueCode>([](const C2M_CreateContinueCode& request, LocalAccount&) {
        auto reply = std::make_shared<M2C_CreateContinueCode>();
        // A missing password is judged as an empty one. Success sets nothing else in the reply.
        reply->Result = StrOrEmpty(request.Password).empty() ? M2C_CreateContinueCode::ResultType::InvalidPassword
                                                             : M2C_CreateContinueCode::ResultType::Success;
        return LocalAnswers::Reply(reply);
    });

    using ContinueSystem::C2M_UseContinueCode;
    using ContinueSystem::M2C_UseContinueCode;
    answers.Answer<C2M_UseContinueCode>([](const C2M_UseContinueCode& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_UseContinueCode>();
        // The request's code is not looked at: every use succeeds and names the requesting account
        // itself as the one transferred.
        reply->Result = M2C_UseContinueCode::ResultType::Success;
        reply->AccountName = account.Account;
        // For an account without a role name, PlayerName keeps its default instead of being set to
        // an empty string.
        if (!account.Name.empty()) reply->PlayerName = account.Name;
        reply->InviteId = request.InviteId;
        return LocalAnswers::Reply(reply);
    });

    using VItemSystem::Protocols::C2M_GetVitemForCode;
    using VItemSystem::Protocols::M2C_GetVitemForCode;
    // Any code is accepted, and nothing is added to the account, so the reply carries only the
    // result.
    answers.Answer<C2M_GetVitemForCode>([](const C2M_GetVitemForCode&, LocalAccount&) {
        auto reply = std::make_shared<M2C_GetVitemForCode>();
        reply->Result = M2C_GetVitemForCode::ResultType::Success;
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
