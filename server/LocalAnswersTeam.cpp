// The local server's team and support answers. Each reply is the account's record with the asked
// change made, or the refusal a server gives for a team, slot or hero the account lacks; the
// account keeps the changed record in place of the old one, so a reply already handed out keeps
// what it said.
#include <algorithm>

#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::EditTeamSystem::Protocols;
using namespace GameCore::SupportSystem::Protocols;
using GameCore::EditTeamSystem::Protocols::Structure::EditData;
using GameCore::EditTeamSystem::Protocols::Structure::EditTeamData;
using GameCore::HeroSystem::Element;
using GameCore::SupportSystem::Protocols::Structure::SupportData;
using TeamPtr = std::shared_ptr<EditTeamData>;
using SupportPtr = std::shared_ptr<SupportData>;

namespace {

// Positions run from 0 to 5. One more than the hero limit, so a full set of heroes still leaves a
// position for the support slot.
constexpr int32_t SlotCount = 6;
constexpr size_t HeroLimit = 5;

// Returns the address of the account's pointer, not the record, so that a handler can swap in a
// changed team. Null records are skipped, and null means the account has no team of that number.
TeamPtr* FindTeam(LocalAccount& account, int32_t team) {
    for (TeamPtr& record : account.Teams)
        if (record && record->Team == team) return &record;
    return nullptr;
}

// The ownership test of the handlers below. They let the empty id through before asking, where it
// stands for the support slot or for clearing a support hero.
bool KnownHero(const LocalAccount& account, const Guid& id) {
    return std::any_of(account.Heroes.begin(), account.Heroes.end(),
                       [&](const auto& hero) { return hero && hero->UniqueId == id; });
}

// The team with its slots ordered by position, replacing the held record.
TeamPtr Store(TeamPtr& held, std::vector<std::shared_ptr<EditData>> slots) {
    // The comparison reads both slots without a test, so callers must pass no null slot; they drop
    // nulls while gathering. Slots of equal position keep the order they were gathered in.
    std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a->Pos < b->Pos; });
    auto team = held->Clone();
    team->EditDatas = Array<std::shared_ptr<EditData>>(std::move(slots));
    held = team;
    // The account keeps one clone and the reply gets another, so a later change to either record
    // does not show in the other.
    return team->Clone();
}

// The slot's field of the support record, or none for an element without a slot.
Guid* SupportSlot(SupportData& data, uint8_t element) {
    // The element is a raw byte from the request, so any value may arrive; those without a case
    // give null, which the callers answer with a data error. The result points into data and lives
    // only as long as it does.
    switch (static_cast<Element>(element)) {
    case Element::NONE: return &data.SupportHeroUid_Any;
    case Element::LAND: return &data.SupportHeroUid_Land;
    case Element::WATER: return &data.SupportHeroUid_Water;
    case Element::FIRE: return &data.SupportHeroUid_Fire;
    case Element::WIND: return &data.SupportHeroUid_Wind;
    case Element::LIGHT: return &data.SupportHeroUid_Light;
    case Element::DARK: return &data.SupportHeroUid_Dark;
    default: return nullptr;
    }
}

using FriendPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendInfo>;

// Another player lending a copy of a hero in the any-element slot, and in the fire slot when asked.
FriendPtr Lender(const std::string& name, const std::string& inviteId,
                 const GameCore::HeroSystem::Protocols::Structure::HeroData& source, bool fire, int n) {
    // The last group of the id has ten zeros, the kind and the number, so the kind must be a hex
    // digit and n a single digit for the text to parse. For n = 1 the lender's account id ends in
    // a1 and its hero's in b1.
    const auto id = [n](char kind) {
        return *Guid::TryParse(std::string("00000000-0000-4000-8000-0000000000") + kind + std::to_string(n));
    };
    auto info = std::make_shared<GameCore::FriendSystem::Protocols::Structure::FriendInfo>();
    info->AccountData = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountInfo>();
    info->AccountData->UniqueId = id('a');
    info->AccountData->Name = name;
    info->AccountData->Level = 20;
    // The copy keeps the source's level and other values but gets its own id and owner, so it
    // cannot be taken for the hero it was copied from.
    auto hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(source);
    hero->UniqueId = id('b');
    hero->AccountId = info->AccountData->UniqueId;
    auto support = std::make_shared<SupportData>();
    support->AccountId = hero->AccountId;
    support->InviteId = inviteId;
    support->SupportHeroUid_Any = hero->UniqueId;
    if (fire) support->SupportHeroUid_Fire = hero->UniqueId;
    info->SupportData = support;
    // The two empty arrays mean the lent hero comes with no items.
    info->SupportHeros = {std::make_shared<GameCore::FriendSystem::Protocols::Structure::SupportHero>(
        hero, Array<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>>{},
        Array<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>>{})};
    return info;
}

}  // namespace

// Lends the second fixture hero, in the any-element slot only. The lookup throws if the fixture
// has fewer heroes.
std::vector<FriendPtr> FixtureSupportFriends() { return {Lender("Rin", "FRIEND01", *FixtureHeroes().at(1), false, 1)}; }
// Lends the third fixture hero, also in the fire slot. Its number differs from the friend's, which
// keeps the ids of the two lenders apart.
std::vector<FriendPtr> FixtureSupportPassers() { return {Lender("Tao", "PASSER01", *FixtureHeroes().at(2), true, 2)}; }

LocalAccount FixtureSortieAccount() {
    LocalAccount account = FixtureStageAccount();
    // The lenders lend heroes of these tables: the friend hero 2, the passer-by hero 3.
    if (account.Heroes.size() >= 3) {
        // The copies are made from this account's own heroes instead of the fixture list. An
        // account with fewer than three heroes keeps the lenders it came with.
        account.SupportFriends = {Lender("Rin", "FRIEND01", *account.Heroes[1], false, 1)};
        account.SupportPassers = {Lender("Tao", "PASSER01", *account.Heroes[2], true, 2)};
    }
    // AP full only in 105 minutes: 18 short of the bar, at 6 minutes an AP, for three minutes; the
    // one AP potion held makes up for it.
    account.Fatigue = std::make_shared<GameCore::FatigueSystem::Protocols::Structure::FatigueData>(*account.Fatigue);
    // The half AP is the margin: 105 minutes at 6 each is 17.5, which rounds up to 18 and stays
    // there until 102 minutes remain, three minutes later.
    account.Fatigue->APTime = DateTime::UtcNow().AddMinutes(17.5 * 6);
    // Replaces the whole item list, so the potion is all this account holds.
    account.Items = {std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(
        *Guid::TryParse("2b3c4d5e-0006-4000-8000-000000005201"), LocalAccountId(), 5201, 1)};
    return account;
}

// Teams are numbered 0 to 7 and all start with the same first hero, which is read without a test:
// the hero fixture must not be empty.
std::vector<TeamPtr> FixtureTeams() {
    const auto heroes = FixtureHeroes();
    std::vector<TeamPtr> teams;
    for (int32_t team = 0; team < 8; ++team)
        teams.push_back(std::make_shared<EditTeamData>(LocalAccountId(), team, heroes[0]->UniqueId));
    return teams;
}

// No hero is set in any slot, so each one starts empty until a support request fills it.
SupportPtr FixtureSupport() {
    auto support = std::make_shared<SupportData>();
    support->AccountId = LocalAccountId();
    support->InviteId = std::string("LOCAL01");
    return support;
}

// Registers the handlers. Those that change something check the whole request first, or work on a
// clone, and put the new record into the account only when nothing can be refused any more. A
// refused request therefore changes nothing.
void AddLocalAnswersTeam(LocalAnswers& answers) {
    answers.Answer<GameCore::BattleSystem::Protocols::C2M_GetSupport>([](const auto&, LocalAccount& account) {
        auto reply = std::make_shared<GameCore::BattleSystem::Protocols::M2C_GetSupport>();
        // The lists are copied but the lenders' records in them are shared with the account; this
        // handler only reads.
        reply->SupportFriends = Array<FriendPtr>(account.SupportFriends);
        reply->SupportPassers = Array<FriendPtr>(account.SupportPassers);
        return LocalAnswers::Reply(reply);
    });
    // Each entry puts its hero (or the support slot, for the empty id) at its position; a hero
    // that moves leaves the position it held.
    answers.Answer<C2M_UpdateTeamHero>([](const C2M_UpdateTeamHero& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_UpdateTeamHero>();
        TeamPtr* held = FindTeam(account, request.Team);
        if (!held) {
            reply->Result = M2C_UpdateTeamHero::ResultType::EditTeamError;
            return LocalAnswers::Reply(reply);
        }
        if (request.EditDatas.empty()) {
            reply->Result = M2C_UpdateTeamHero::ResultType::DataError;
            return LocalAnswers::Reply(reply);
        }
        // All entries are checked before any is applied, so a bad third entry does not leave the
        // first two in the team. It also lets the loops below read entries without testing for
        // null.
        for (const auto& entry : request.EditDatas) {
            if (!entry || entry->Pos < 0 || entry->Pos >= SlotCount) {
                reply->Result = M2C_UpdateTeamHero::ResultType::DataError;
                return LocalAnswers::Reply(reply);
            }
            if (!entry->HeroUid.IsEmpty() && !KnownHero(account, entry->HeroUid)) {
                reply->Result = M2C_UpdateTeamHero::ResultType::HeroDataError;
                return LocalAnswers::Reply(reply);
            }
        }
        std::vector<std::shared_ptr<EditData>> slots;
        for (const auto& slot : (*held)->EditDatas) {
            if (!slot) continue;
            // An old slot goes when its position is taken or its hero is placed elsewhere. With A
            // at 0, B at 1 and the support slot at 2, a request for A at 1 drops both hero slots
            // and leaves A at 1 and the support slot at 2.
            const bool replaced = std::any_of(request.EditDatas.begin(), request.EditDatas.end(), [&](const auto& e) {
                return e->Pos == slot->Pos || (!slot->HeroUid.IsEmpty() && e->HeroUid == slot->HeroUid);
            });
            if (!replaced) slots.push_back(slot);
        }
        // New slot objects are built, so the team does not share the request's entries. They are
        // appended after the kept ones; Store puts them in order.
        for (const auto& entry : request.EditDatas)
            slots.push_back(std::make_shared<EditData>(entry->Pos, entry->HeroUid));
        reply->Result = M2C_UpdateTeamHero::ResultType::Success;
        reply->UpdateTeam = Store(*held, std::move(slots));
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_UpdateTeamInfo>([](const C2M_UpdateTeamInfo& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_UpdateTeamInfo>();
        TeamPtr* held = FindTeam(account, request.Team);
        if (!held)
            reply->Result = M2C_UpdateTeamInfo::ResultType::TeamError;
        else if (StrOrEmpty(request.NewName).empty())
            reply->Result = M2C_UpdateTeamInfo::ResultType::NameLengthError;
        else {
            // Cloned before the edit so that the record the account held until now stays as it
            // was, then cloned again for the reply.
            auto team = (*held)->Clone();
            team->TeamName = request.NewName;
            team->TeamColor = request.Color;
            *held = team;
            reply->Result = M2C_UpdateTeamInfo::ResultType::Success;
            reply->UpdateTeam = team->Clone();
        }
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_ReleaseEditTeam>([](const C2M_ReleaseEditTeam& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_ReleaseEditTeam>();
        TeamPtr* held = FindTeam(account, request.Team);
        if (!held) {
            reply->Result = M2C_ReleaseEditTeam::ResultType::EditTeamError;
            return LocalAnswers::Reply(reply);
        }
        if (!KnownHero(account, request.HeroUID)) {
            reply->Result = M2C_ReleaseEditTeam::ResultType::HeroError;
            return LocalAnswers::Reply(reply);
        }
        // Builds the team as it would be without the hero, and keeps it only if the checks after
        // the loop pass.
        std::vector<std::shared_ptr<EditData>> slots;
        size_t heroes = 0;
        bool found = false;
        for (const auto& slot : (*held)->EditDatas) {
            if (!slot) continue;
            if (!slot->HeroUid.IsEmpty() && slot->HeroUid == request.HeroUID) {
                found = true;
                continue;
            }
            // The support slot is kept but not counted as a hero. Releasing A from A, B and the
            // support slot leaves one hero and succeeds; releasing A from A and the support slot
            // leaves none and is refused.
            if (!slot->HeroUid.IsEmpty()) ++heroes;
            slots.push_back(slot);
        }
        // Tested before the count, so a hero that is known but not in this team gets its own
        // result even when the team holds no hero at all.
        if (!found)
            reply->Result = M2C_ReleaseEditTeam::ResultType::NoEditingHero;
        else if (heroes == 0)
            reply->Result = M2C_ReleaseEditTeam::ResultType::AtLeastOneHero;
        else {
            reply->Result = M2C_ReleaseEditTeam::ResultType::Success;
            reply->UpdateTeam = Store(*held, std::move(slots));
        }
        return LocalAnswers::Reply(reply);
    });
    // The heroes take the free positions in their order; the support slot keeps its position
    // while a position is left for every hero.
    answers.Answer<C2M_AutoEditTeam>([](const C2M_AutoEditTeam& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_AutoEditTeam>();
        TeamPtr* held = FindTeam(account, request.Team);
        const auto& ids = request.HeroUIDs;
        // The checks run in this order and the first that fails names the result. The size limit
        // comes before the search for duplicates, which compares every id with every other and so
        // handles five at most.
        if (!held)
            reply->Result = M2C_AutoEditTeam::ResultType::EditTeamError;
        else if (ids.empty())
            reply->Result = M2C_AutoEditTeam::ResultType::AtLeastOneHero;
        else if (ids.size() > HeroLimit)
            reply->Result = M2C_AutoEditTeam::ResultType::MoreThanHeroLimit;
        else if (!std::all_of(ids.begin(), ids.end(), [&](const Guid& id) { return KnownHero(account, id); }))
            reply->Result = M2C_AutoEditTeam::ResultType::HeroError;
        else if (std::any_of(ids.begin(), ids.end(),
                             [&](const Guid& id) { return std::count(ids.begin(), ids.end(), id) > 1; }))
            reply->Result = M2C_AutoEditTeam::ResultType::DataError;
        // The chain above sets a result only on failure; this test relies on a new reply starting
        // out as Success.
        if (reply->Result != M2C_AutoEditTeam::ResultType::Success) return LocalAnswers::Reply(reply);
        // Stays -1 when the team has no support slot, a value no hero position ever equals.
        int32_t supportPos = -1;
        for (const auto& slot : (*held)->EditDatas)
            if (slot && slot->HeroUid.IsEmpty()) supportPos = slot->Pos;
        std::vector<std::shared_ptr<EditData>> slots;
        int32_t pos = 0;
        for (const Guid& id : ids) {
            // There is one support position, so a single step past it is enough. With it at 2,
            // five heroes take 0, 1, 3, 4 and 5; without one they take 0 to 4.
            if (pos == supportPos) ++pos;
            slots.push_back(std::make_shared<EditData>(pos++, id));
        }
        // The empty id marks the support slot. It is appended last, and Store sorts it back to its
        // position.
        if (supportPos >= 0 && supportPos < SlotCount) slots.push_back(std::make_shared<EditData>(supportPos, Guid()));
        reply->UpdateTeam = Store(*held, std::move(slots));
        return LocalAnswers::Reply(reply);
    });
    // The empty id takes the element's hero out; a hero of another account is refused.
    answers.Answer<C2M_UpdateSupportHero>([](const C2M_UpdateSupportHero& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_UpdateSupportHero>();
        // The slot found next points into this clone, so writing it does not touch the account
        // until the clone replaces the held record.
        auto support = account.Support->Clone();
        Guid* slot = SupportSlot(*support, request.Element);
        if (!slot)
            reply->Result = M2C_UpdateSupportHero::ResultType::DataError;
        else if (!request.HeroUid.IsEmpty() && !KnownHero(account, request.HeroUid))
            reply->Result = M2C_UpdateSupportHero::ResultType::HeroDataError;
        else {
            *slot = request.HeroUid;
            account.Support = support;
            reply->Result = M2C_UpdateSupportHero::ResultType::Success;
            reply->UpdateSupport = support->Clone();
        }
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_AutoEditSupport>([](const C2M_AutoEditSupport& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_AutoEditSupport>();
        // All choices are written into one clone, so an error at any of them drops the earlier
        // ones too. Elements the request does not name keep their hero, and for an element named
        // twice the last choice stays.
        auto support = account.Support->Clone();
        for (const auto& choice : request.SupportHeros) {
            // A missing choice is treated like an element without a slot.
            Guid* slot = choice ? SupportSlot(*support, choice->Element) : nullptr;
            if (!slot) {
                reply->Result = M2C_AutoEditSupport::ResultType::DataError;
                return LocalAnswers::Reply(reply);
            }
            if (!choice->HeroUid.IsEmpty() && !KnownHero(account, choice->HeroUid)) {
                reply->Result = M2C_AutoEditSupport::ResultType::HeroDataError;
                return LocalAnswers::Reply(reply);
            }
            *slot = choice->HeroUid;
        }
        account.Support = support;
        reply->Result = M2C_AutoEditSupport::ResultType::Success;
        reply->UpdateSupport = support->Clone();
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
