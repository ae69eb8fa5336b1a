// The profile's account requests: rename (with the server's cool-down, a fixture banned word and
// a length limit), the self-introduction, the account whose next stage win crosses a level (its
// own and one hero's), and the login-day counts the account record shows.
#include <array>
#include <string>
#include <string_view>

#include "core/System/DateTime.h"
#include "core/Text/Utf16.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using GameCore::CharacterSystem::Protocols::C2M_ReName;
using GameCore::CharacterSystem::Protocols::C2M_UpdateMessage;
using GameCore::CharacterSystem::Protocols::M2C_ReName;
using GameCore::CharacterSystem::Protocols::M2C_UpdateMessage;

// The words this server refuses in names and introductions.
constexpr std::array<std::string_view, 1> BannedWords = {"badword"};
constexpr size_t NameLengthLimit = 12;
constexpr size_t MessageLengthLimit = 60;
// How long after a rename the next one is allowed.
const TimeSpan ReNameCoolDown = TimeSpan::FromHours(24);

bool HasBannedWord(std::string_view text) {
    for (std::string_view word : BannedWords)
        if (text.find(word) != std::string_view::npos) return true;
    return false;
}

}  // namespace

void CountLogin(LocalAccount& account, DateTime now) {
    const GameCore::GameSettingContext& tables = LocalTablesOf(account);
    const bool loggedInBefore = account.LoginTime != DateTime();
    // Days compare by the local midnight that ends them. An unset last login has no day: the
    // minimum date shifted by a zone west of UTC would fall before it.
    const DateTime ends = NextLocalStart(tables, now);
    const DateTime lastEnded = loggedInBefore ? NextLocalStart(tables, account.LoginTime) : DateTime();
    account.LoginTime = now;
    if (loggedInBefore && lastEnded == ends) return;
    ++account.LoginDays;
    const bool dayAfter = loggedInBefore && lastEnded.AddDays(1) == ends;
    account.ContinuousLoginDays = dayAfter ? account.ContinuousLoginDays + 1 : 1;
}

LocalAccount FixtureLevelUpAccount() {
    LocalAccount account = FixtureBattleAccount();
    // 5 short of level 2 on the battle fixture's level table; the held stage win gives 10.
    account.Exp = 95;
    // The second hero's record is 50 short of level 5, which the win's 50 brings; the others stay
    // at 5. The held battle keeps the set-up it was begun with.
    using GameCore::HeroSystem::Protocols::Structure::HeroData;
    auto second = std::make_shared<HeroData>(*account.Heroes.at(1));
    second->Level = 4;
    second->Exp = 300;
    account.Heroes[1] = second;
    return account;
}

void AddLocalAnswersProfile(LocalAnswers& answers) {
    answers.Answer<C2M_ReName>([](const C2M_ReName& request, LocalAccount& account) {
        using R = M2C_ReName::ResultType;
        auto reply = std::make_shared<M2C_ReName>();
        const std::string& name = StrOrEmpty(request.UpdateName);
        const DateTime now = DateTime::UtcNow();
        if (name.empty())
            reply->Result = R::NameNull;
        else if (now < account.NextReNameTime)
            reply->Result = R::NotReNameTime;
        else if (Text::Utf16Length(name) > NameLengthLimit)
            reply->Result = R::NameLengthError;
        else if (HasBannedWord(name))
            reply->Result = R::BannedWord;
        else {
            account.Name = name;
            account.NextReNameTime = now + ReNameCoolDown;
            reply->Result = R::Success;
            reply->AccountData = AccountRecord(account);
        }
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_UpdateMessage>([](const C2M_UpdateMessage& request, LocalAccount& account) {
        using R = M2C_UpdateMessage::ResultType;
        auto reply = std::make_shared<M2C_UpdateMessage>();
        const std::string& message = StrOrEmpty(request.UpdateMessage);
        if (Text::Utf16Length(message) > MessageLengthLimit)
            reply->Result = R::LengthError;
        else if (HasBannedWord(message))
            reply->Result = R::BannedWord;
        else {
            account.Message = message;
            reply->Result = R::Success;
            reply->AccountData = AccountRecord(account);
        }
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
