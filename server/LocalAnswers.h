// The local game server's answers to feature requests: each feature adds its own in one file,
// server/LocalAnswers<Feature>.cpp, which defines
//
//     void AddLocalAnswers<Feature>(LocalAnswers& answers) {
//         answers.Answer<C2M_AddHeroExp>([](const C2M_AddHeroExp& request, LocalAccount& account) {
//             auto reply = std::make_shared<M2C_AddHeroExp>();
//             ...                                   // a fixed, plausible reply from the account
//             return LocalAnswers::Reply(reply);
//         });
//     }
//
// The build finds these files by name and calls every one of them once (server/CMakeLists.txt),
// so adding a feature's answers touches no other file. Answers run on the server's thread, one
// at a time; they read game data rows from LocalTablesOf(account) only, and may change the account
// (a new role's name), never apply game rules of their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Network/Protocols/ProtocolBase.h"
#include "core/System/DateTime.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"
#include "gamecore/ExploreSystem/Protocols/Structure/ExploreData.h"
#include "gamecore/FatigueSystem/Protocols/Structure/FatigueData.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/FriendSystem/Protocols/Structure/InviteRewardData.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "gamecore/GuideSystem/Protocols/Structure/GuideData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeQuest.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeReward.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"
#include "gamecore/ShopSystem/Protocols/Structure/ShopData.h"
#include "gamecore/SupportSystem/Protocols/Structure/SupportData.h"
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"
#include "gamecore/BannerSystem/BannerProtocols.h"
#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"
#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"
#include "server/LocalTables.h"
#include "server/LoopbackGameServer.h"

namespace GameCore {
class GameSettingContext;
}

namespace Velmo::Testing {

// The fixture account's heroes, from the fixture hero rows (server/LocalAnswersHeroes.cpp).
std::vector<std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>> FixtureHeroes();
// The home account with two exceed items, whose item row only its tables hold, in place of its AP
// potions and keys; the item serves the base groups of all three heroes, the third of which has no
// exceed level to reach (server/LocalAnswersHeroes.cpp).
struct LocalAccount;
LocalAccount FixtureExceedAccount();
// The fixture account's eight teams, each made as a new account's with the initial hero, the first
// holding the other two heroes as well (server/LocalAnswersTeam.cpp).
std::vector<std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>> FixtureTeams();
// The fixture account's support settings: no hero lent yet.
std::shared_ptr<GameCore::SupportSystem::Protocols::Structure::SupportData> FixtureSupport();
// Other players who offer support heroes (server/LocalAnswersTeam.cpp): a friend, Rin, who
// lends a copy of the account's second hero in the any-element slot, and a passer-by, Tao, who
// lends a copy of its third hero there and in the fire slot.
std::vector<std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendInfo>> FixtureSupportFriends();
std::vector<std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendInfo>> FixtureSupportPassers();
// Invitation rewards (server/LocalAnswersInvite.cpp): the players the fixture account invited, two
// past the required stage.
std::vector<std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::InviteeData>> FixtureInvitees();
// The fixture account's item stacks, from the fixture item rows: experience items, rank-up and
// skill materials, an AP item, a sellable one, an unworn badge and three unworn crystals
// (server/LocalGameServer.cpp).
std::vector<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>> FixtureItems();
// The fixture account's money, enough for a few rank-ups and skill level-ups.
std::shared_ptr<GameCore::CoinSystem::Protocols::Structure::CoinData> FixtureCoin();

// AP and fast pass (server/LocalAnswersFatigue.cpp): the fixture account's stamina record,
// AP full and 3 fast-pass uses that do not refresh during a run.
std::shared_ptr<GameCore::FatigueSystem::Protocols::Structure::FatigueData> FixtureFatigue();

// Quests (server/LocalAnswersQuest.cpp): the fixture account's quest records: a claimable story
// quest and achievement, one in progress, and today's daily quests with two chests reached.
std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::QuestData>> FixtureQuests();
// The president room (server/LocalAnswersOffice.cpp): the home account with story chapters, an ended
// event and the host hero's story done and its achievement's title claimed.
struct LocalAccount;
LocalAccount FixtureOfficeAccount();

// The draw pools the server runs, over the fixture's draw rows and price entries
// (server/LocalAnswersGacha.cpp).
struct LocalAccount;
std::vector<std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::DrawCardData>> FixtureDrawCards();
// The pools an account is offered: those whose groups hold heroes of the account's tables.
std::vector<std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::DrawCardData>>
DrawCardsOf(const LocalAccount& account);
// Shop entries (server/LocalAnswersShop.cpp): the table files with the entries of a shop tab whose
// item the item table lacks taken out, as the server does not offer them (a tab's cell shows the
// item it sells); entries of no tab (draw prices, refills) stay. A file it cannot read is an error
// naming it.
void OfferHeldShopEntries(LocalTableFiles& files);

// Stages (area-stage window; server/LocalAnswersStages.cpp): the account's stage records
// (the first week stage cleared and used up today) and its schedule (the second week area closed).
std::vector<std::shared_ptr<GameCore::StageSystem::Protocols::Structure::StageData>> FixtureStages();
std::vector<std::shared_ptr<GameCore::TimeControlSystem::Protocols::Structure::TimeControlData>> FixtureTimeControls();

// A battle the server holds for the account (server/LocalAnswersBattle.cpp): the login
// reports it as unfinished and the restore question hands its set-up back; the battle-end request
// is answered by replaying its orders on that set-up.
struct LocalBattle {
    std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::CreateBattleData> Data;
    // "WIN", "LOSE" or "DATA_ERROR" once a battle-end request was replayed.
    std::string Verdict;
    // How often each stage was won here, for the stage records the end replies hand back.
    std::map<uint32_t, uint32_t> WinTimes{};
    // The account's stage records as they stood when the battle was created: the client builds its
    // model with them (a cleared stage can change a hero's ultimate), so the replay does too.
    std::vector<std::shared_ptr<GameCore::StageSystem::Protocols::Structure::StageData>> Stages{};
};

// Guilds (server/LocalAnswersGuild.cpp): the server's guilds, the players a guild may invite and
// the account's place among them; the fixture has a public guild the account may join.
struct LocalGuilds;
std::shared_ptr<LocalGuilds> FixtureGuilds();
// The guild raid (server/LocalAnswersCrusade.cpp): the periods, the other guilds' points and the
// account's guild's progress, made on the first raid request of an account in a guild.
struct LocalCrusade;

// The fixture account the local server keeps in memory for its session.
struct LocalAccount {
    // The game data the answers read (LocalTablesOf): the server's own set, on the battle fixture's
    // tables for an account with a battle record; none until a server sets it.
    std::shared_ptr<const GameCore::GameSettingContext> Tables{};
    // Game-data parameters (id to value) the server's tables hold for this account in place of the
    // fixture's (SetLocalParameters); none for most accounts.
    std::map<uint32_t, uint32_t> Parameters{};
    // Game-data rows the server's tables hold for this account beside the fixture's (AddLocalRows:
    // file name to the rows' XML); none for most accounts.
    std::map<std::string, std::string> Rows{};
    std::string Account = "local-account-1";
    // Empty: an account without a role yet.
    std::string Name = "Tester";
    // When the role was made (unset without one; the login dates a fixture role a month back) and
    // when the account last logged in.
    DateTime CreateRoleTime{};
    DateTime LoginTime{};
    int32_t Level = 1;
    // The fixture guide table's last main group: the main tutorial is over.
    uint32_t MainGuideStep = 4;
    // The feature tutorials that come due (10, 11, 13 and 14) are done.
    bool FeatureTutorialsDone = true;
    // Tutorials (server/LocalAnswersGuide.cpp): the feature tutorials recorded during the session
    // (bit 2^g for group g), the seed of the last tutorial draw handed out, and whether its draw
    // was confirmed.
    int64_t GuideDispersionFlag = 0;
    int32_t GuideDrawSeed = 0;
    bool GuideDrawConfirmed = false;
    // The load pushes report a battle the server still holds.
    bool UnfinishedBattle = false;
    // Its load sends them; answers replace a changed record rather than change one in place, so
    // a reply already handed out keeps what it said.
    std::vector<std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>> Heroes = FixtureHeroes();
    // Kept like the heroes: a changed team or support record is replaced.
    std::vector<std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>> Teams = FixtureTeams();
    std::shared_ptr<GameCore::SupportSystem::Protocols::Structure::SupportData> Support = FixtureSupport();
    // The support candidates a support request is answered with.
    std::vector<std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendInfo>> SupportFriends =
        FixtureSupportFriends();
    std::vector<std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendInfo>> SupportPassers =
        FixtureSupportPassers();
    // Kept like the heroes: an answer that spends replaces the changed stack or coin record.
    std::vector<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>> Items = FixtureItems();
    std::shared_ptr<GameCore::CoinSystem::Protocols::Structure::CoinData> Coin = FixtureCoin();
    // Stages (area-stage window): sent with the load; kept like the heroes.
    std::vector<std::shared_ptr<GameCore::StageSystem::Protocols::Structure::StageData>> Stages = FixtureStages();
    // None: no battle is held.
    std::shared_ptr<LocalBattle> Battle{};
    // Expeditions (server/LocalAnswersExplore.cpp): the running ones, replaced like the
    // heroes; none at first.
    std::vector<std::shared_ptr<GameCore::ExploreSystem::Protocols::Structure::ExploreData>> Explores{};
    // AP and fast pass: the stamina record the load sends and the refills and sweeps replace, and
    // the experience the sweeps have given.
    std::shared_ptr<GameCore::FatigueSystem::Protocols::Structure::FatigueData> Fatigue = FixtureFatigue();
    int64_t Exp = 0;

    // Shop purchases (server/LocalAnswersShop.cpp): one record per entry bought, sent with the
    // load and replaced by each purchase like the stacks.
    std::vector<std::shared_ptr<GameCore::ShopSystem::Protocols::Structure::ShopData>> Shops{};
    // Store purchases (server/LocalAnswersPurchase.cpp): the transactions credited, and
    // the purchase count of each paid product.
    std::set<std::string> CreditedTransactions{};
    std::map<uint32_t, uint32_t> IAPBought{};
    // Quests: sent with the load; a claim replaces the claimed record.
    std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::QuestData>> Quests = FixtureQuests();
    // Nine-grid (server/LocalAnswersHome.cpp): the done tasks, sent with the load; a report adds one.
    std::vector<std::shared_ptr<GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeQuest>> JiugonggeQuests{};
    // Nine-grid rewards granted (server/LocalAnswersHome.cpp), sent with the load; a claim that
    // reaches one adds it.
    std::vector<std::shared_ptr<GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeReward>> JiugonggeRewards{};

    // Login gifts, gift box and banners (server/LocalAnswersGifts.cpp): the login-gift calendars
    // that run (sent with the schedule), the account's record of each, the groups this login
    // granted, the gifts in the box, the system gifts and the records of those taken, and the
    // banners; kept like the heroes. None for the home account.
    std::vector<std::shared_ptr<GameCore::TimeControlSystem::Protocols::Structure::TimeControlData>> LoginGiftCalendars{};
    std::vector<std::shared_ptr<GameCore::LoginGiftSystem::Protocols::Structure::LoginGiftData>> LoginGifts{};
    std::vector<uint32_t> LoginGiftTargets{};
    std::vector<std::shared_ptr<GameCore::GiftBoxSystem::Protocols::Structure::GiftBoxData>> Gifts{};
    std::vector<std::shared_ptr<GameCore::GiftBoxSystem::Protocols::Structure::SystemGift>> SystemGifts{};
    std::vector<std::shared_ptr<GameCore::GiftBoxSystem::Protocols::Structure::SystemGiftRecord>> SystemGiftRecords{};
    std::vector<std::shared_ptr<GameCore::BannerSystem::Structure::BannerData>> Banners{};
    // Profile (server/LocalAnswersProfile.cpp): the next allowed rename (unset: at once) and the
    // self-introduction.
    DateTime NextReNameTime{};
    std::string Message{};
    // The days the account logged in on, and how many of the last ones in a row (CountLogin).
    int32_t LoginDays = 0;
    int32_t ContinuousLoginDays = 0;
    // Titles (server/LocalAnswersAchievements.cpp): the shown title's quest id, 0 for none.
    uint32_t DesignationId = 0;
    // Friends (server/LocalAnswersFriends.cpp): the relations (sent with the load), every other
    // player a search can find, and the recommended ones by invite id; an answer replaces a
    // relation it changes. None for the home account.
    std::vector<std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendData>> Friends{};
    std::vector<std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendSimpleInfo>> Players{};
    std::vector<std::string> Recommended{};
    // Invitation rewards (server/LocalAnswersInvite.cpp): the invitees the invitation screen is
    // sent, and the rewards claimed during the session.
    std::vector<std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::InviteeData>> Invitees = FixtureInvitees();
    std::vector<uint32_t> InviteRewardsClaimed{};
    // Guilds: kept for the session, changed by the guild answers.
    std::shared_ptr<LocalGuilds> Guilds = FixtureGuilds();
    // Guild raid: none until the first raid request.
    std::shared_ptr<LocalCrusade> Crusade{};
};

// Guilds: the home account as president of a guild with a vice president, two members, a join
// request and two board messages; and the login's guild load of an account.
LocalAccount FixtureGuildAccount();
// The home one without a guild, whose lobby also lists a public guild that reviews requests.
LocalAccount FixtureGuildApplyAccount();
std::shared_ptr<const Network::Protocols::ProtocolBase> GuildLoad(const LocalAccount& account);
// The account's guild as the server keeps it (not a copy); none without one.
std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildData> OwnGuildOf(const LocalAccount& account);
// Every guild of the server, the account's own included.
std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildData>> GuildsOf(const LocalAccount& account);

// Guild raid (server/LocalAnswersCrusade.cpp): the guild account on the battle fixture's tables,
// in week 1 of raid group 7 with material for two challenges, two members' attacks this week and
// a second guild ranked above it.
LocalAccount FixtureCrusadeAccount();
// The guild-raid one in week 2: week 1's boss fell yesterday, the player's week 1 reward unclaimed.
LocalAccount FixtureCrusadeWeekAccount();
// A raid battle's set-up from the account's guild: the week's stage, the damage the guild has
// dealt to its boss and the guild member's own record of the hero the request borrows (none when
// it borrows none); a refusal when the account cannot fight it now.
GameCore::BattleSystem::Protocols::CreateBattleResultType
CrusadeBattleSetUp(const GameCore::BattleSystem::Protocols::C2M_CreateBattle& request, LocalAccount& account,
                   uint32_t& stageId, int64_t& recordDamage,
                   std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterSupportHeroData>& lent);
// A replayed raid battle's damage recorded for the account and its guild, its material spent, and
// the reply's raid part and member record filled.
void RecordCrusadeBattle(LocalAccount& account,
                         const GameCore::BattleSystem::Protocols::Structure::CreateBattleData& data, int64_t damage,
                         GameCore::BattleSystem::Protocols::M2C_BattleEnd& reply);

// A copy of the account's own guild member record, as a battle's end carries it; none outside a guild.
std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData> OwnMemberRecord(const LocalAccount& account);

// The login's login-gift, gift box and banner pushes, from the account (server/LocalAnswersGifts.cpp).
std::shared_ptr<GameCore::LoginGiftSystem::Protocols::M2C_LoadLoginGift> LoginGiftLoad(const LocalAccount& account);
std::shared_ptr<GameCore::GiftBoxSystem::Protocols::M2C_LoadGiftBoxs> GiftBoxLoad(const LocalAccount& account);
std::shared_ptr<GameCore::GiftBoxSystem::Protocols::M2C_LoadSystemGift> SystemGiftLoad(const LocalAccount& account);
std::shared_ptr<GameCore::BannerSystem::M2C_LoadBanner> BannerLoad(const LocalAccount& account);
// Login gifts (server/LocalAnswersGifts.cpp): the home account with two running calendars, the
// daily one (group 0) granted by this login on its third day and the event one (group 12) on its
// first day with its second already due, so the next home start-up asks for a cross-day refresh;
// and two gifts in its box.
LocalAccount FixtureLoginGiftAccount();
// Gift box (server/LocalAnswersGifts.cpp): the home account with 25 unclaimed gifts, so that a
// claim-all takes 20 and leaves 5.
LocalAccount FixtureGiftBoxAccount();
// Nine-grid (server/LocalAnswersHome.cpp): the home account with two tasks done and not yet
// claimed, on a board whose entry is open.
LocalAccount FixtureJiugonggeAccount();
// Banners (server/LocalAnswersBanner.cpp): the home account with a notice, the home carousel's one
// banner, that opens the banner window, and in that window a pinned draw banner (pool 12) and an
// expedition banner.
LocalAccount FixtureBannerAccount();

// Expeditions (server/LocalAnswersExplore.cpp): the home account with premium points enough
// for a few speed-ups.
LocalAccount FixtureExploreAccount();
// Experience laid on a hero by the account's level table up to its row's level cap, as the hero
// answers do (server/LocalAnswersHeroes.cpp).
void GainHeroExperience(const LocalAccount& account, GameCore::HeroSystem::Protocols::Structure::HeroData& hero,
                        int64_t exp);
// The account's experience added, levelling the player by the level table's player column up to
// its last level (server/LocalAnswersHeroes.cpp).
void GainAccountExperience(LocalAccount& account, int64_t exp);
// Items laid on the account: the stack of that item grows, or a new one is made; the changed
// stack as the reply carries it (server/LocalAnswersExplore.cpp).
std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData> AddItem(LocalAccount& account, uint32_t itemId,
                                                                              uint32_t amount);
// AP spent now by the shared core's clock, first from the extra AP (server/LocalAnswersFatigue.cpp);
// the account's new stamina record.
std::shared_ptr<GameCore::FatigueSystem::Protocols::Structure::FatigueData> SpendAP(LocalAccount& account, int64_t ap);
// World map (server/LocalAnswersMap.cpp): an account on the battle fixture's tables that
// holds no battle, its three heroes in the first team, so that a sortie from the map is fought and
// replayed like the fixture battle, and has won the week stage 10004 once, so that it can be swept.
LocalAccount FixtureStageAccount();
// Fast pass bought with points (server/LocalAnswersFatigue.cpp): the world-map account with no
// fast-pass use left and 100 free premium points.
LocalAccount FixtureFastPassPointsAccount();
// Sorties (server/LocalAnswersTeam.cpp): the world-map account 18 AP short of its bar, with
// one AP potion, a friend lending hero 2 and a passer-by lending hero 3 of the battle tables.
LocalAccount FixtureSortieAccount();
// Material sources (server/LocalAnswersSource.cpp): the sortie account with hero 7 of the
// battle tables, one fang short of its rank-up, and the fangs' source stage 10001 cleared once.
LocalAccount FixtureSourceAccount();

// Badge and crystal workshop (server/LocalAnswersWorkshop.cpp): the home account, whose
// badge can be strengthened, with two crystals of a second kind besides its three, so that one
// combine of two and one resolve of three can be played.
LocalAccount FixtureWorkshopAccount();

// Profile (server/LocalAnswersProfile.cpp): the restore account 5 experience short of level 2,
// so that winning its held battle levels the player up.
LocalAccount FixtureLevelUpAccount();
// Friends (server/LocalAnswersFriends.cpp): the home account with invite id 1000000001, two
// friends, a request received from two players and one sent, three recommended players (one of
// whom has sent a request) and one more player a search finds.
LocalAccount FixtureFriendsAccount();
// The login's relations push, with the invitation rewards claimed so far (server/LocalAnswersFriends.cpp).
std::shared_ptr<GameCore::FriendSystem::Protocols::M2C_LoadFriend> FriendLoad(const LocalAccount& account);
// The records of the invitation rewards the account has claimed, as a claim's reply and the friend
// load carry them (server/LocalAnswersInvite.cpp).
std::vector<std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::InviteRewardData>>
ClaimedInviteRewards(const LocalAccount& account);

// An account that holds the fixture battle of the battle fixture data: its three heroes on stage
// 10001 against two waves of one monster each; the heroes are the account's own.
LocalAccount FixtureBattleAccount();
// The battle one with stages 10001 and 10002 cleared and hero 1 at level 10, whose ultimate that
// clear turns into Purgatory (1013); its held battle pits hero 1 alone against stage 10001's waves,
// a battle the ultimate decides (server/LocalAnswersBattle.cpp).
LocalAccount FixtureUltimateAccount();
// The battle one whose held battle's first wave is the Jester (monster 507), which holds a
// ridicule buff (Mockery) from the start, a status the unit view shows over it.
LocalAccount FixtureStatusAccount();
// The account's tutorial record, as its load and the tutorial replies carry it
// (server/LocalAnswersGuide.cpp).
std::shared_ptr<GameCore::GuideSystem::Protocols::Structure::GuideData> GuideOf(const LocalAccount& account);
// Feature tutorials (server/LocalAnswersGuide.cpp): the world-map account with only the group's
// tutorial still to come (quest, shop and nine-grid; badge strengthen; hero rank-up; skill
// level-up), unlocked by stage 10001, which is cleared already or not. The battle tables unlock the
// first at that stage for every account on them; the others only for this account, whose
// parameters name it.
LocalAccount FixtureFeatureTutorialAccount(GameCore::GuideSystem::DispersionGroup group, bool unlockCleared);

// The account record as the login and every reply that carries the account send it, built from
// the stored account (server/LocalGameServer.cpp): the client replaces its record with it.
std::shared_ptr<GameCore::CharacterSystem::Protocols::Structure::AccountData> AccountRecord(const LocalAccount& account);
// The id of the account the server keeps, which every record it owns names.
const Guid& LocalAccountId();
// A won battle's record of its stage: the account's record (or a new one) with `wins` wins and the
// win counted in the day's challenges, its restores kept (server/LocalAnswersBattleEnd.cpp).
std::shared_ptr<GameCore::StageSystem::Protocols::Structure::StageData>
RecordStageWin(LocalAccount& account, uint32_t stageId, uint32_t wins, DateTime now);
// A login at `now` (UTC) counted by the game's local day (the tables' TimeZone hours): a first
// login of the day adds a login day, and follows on the run of days when the last login was the
// day before, else starts a new run; the login time becomes `now` (server/LocalAnswersProfile.cpp).
void CountLogin(LocalAccount& account, DateTime now);

class LocalAnswers {
public:
    using Step = LoopbackGameServer::Step;
    using ProtocolBase = Network::Protocols::ProtocolBase;
    using AnswerFn = std::function<std::vector<Step>(const ProtocolBase&, LocalAccount&)>;

    // The answer to requests of type Request; adding one again replaces it.
    template <class Request, class F>
    void Answer(F answer) {
        m_Answers[&Request::StaticType()] = [answer = std::move(answer)](const ProtocolBase& request,
                                                                         LocalAccount& account) {
            return answer(static_cast<const Request&>(request), account);
        };
    }

    // The answer for the request's type, or none.
    const AnswerFn* Find(const ProtocolBase& request) const {
        const auto it = m_Answers.find(&request.GetType());
        return it == m_Answers.end() ? nullptr : &it->second;
    }

    static std::vector<Step> Reply(std::shared_ptr<const ProtocolBase> message) {
        return {Step::Reply(std::move(message))};
    }

    // Every feature's answers.
    static const LocalAnswers& All();

private:
    std::unordered_map<const Serialization::TypeInfo*, AnswerFn> m_Answers;
};

}  // namespace Velmo::Testing
