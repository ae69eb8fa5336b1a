// The guild store, driven by its requests and the replies and pushes that answer them: the error
// texts; the create-guild name checks, its reply (a refusal, "already a member" taken as success)
// and its time-out's text after the fade; the one lock of the locked requests; the message,
// member and raid merges; the support and join checks; the pushes that arrive without a guild;
// and the routing of the 24 message types.
#include "social/GuildManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "engine/Scene/Scene.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/StringSettingBase.h"
#include "social/GuildRules.h"
#include "tests/app/GameDataRows.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::Guilds::GuildMemberPermission;
using GameCore::Guilds::PolicyType;
using ProtocolBase = Network::Protocols::ProtocolBase;

// The server time of every test here. Support and raid periods are placed before or after it, so
// no result depends on the real clock.
const DateTime Now(2026, 5, 4, 9, 0, 0);
const Guid Me = Guid::Parse("7b000000-0000-4000-8000-000000000001");

// A host that shows alerts, records masks and sends, keeps each send's time-out to fire by hand,
// and holds the steps that wait for a mask's fade until the test lets it fade.
class GuildHost final : public UIHost {
public:
    // One recorded send. Reply is the type the request waits for, or null if it waits for none,
    // and OnTimeout lets a test end the wait by hand.
    struct Sent {
        std::shared_ptr<const ProtocolBase> Message;
        const Serialization::TypeInfo* Reply = nullptr;
        std::function<void()> OnTimeout;
    };
    Engine::SceneObject* Canvas = nullptr;
    EscapeManager* Stack = nullptr;
    // Counts masks raised less masks lifted, so 0 at the end of a test means that every one was
    // taken down.
    int Masks = 0;
    std::vector<Sent> Sends;
    std::vector<std::function<void()>> Fading;

    Engine::SceneObject* AlertCanvas() const override { return Canvas; }
    const GameCore::GameSettingContext* Settings() const override { return nullptr; }
    EscapeManager* Escape() const override { return Stack; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        // Routines run on the escape stack, which lives in the scene. Without one nothing starts
        // and the handle is empty.
        return Stack ? Stack->startRoutine(std::move(routine)) : Engine::RoutineHandle{};
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    void IntoChangeMask(std::function<void()> covered, bool, bool) override {
        ++Masks;
        // Runs the covered step at once, so a request is sent before the call that raised the mask
        // returns.
        if (covered) covered();
    }
    void OutChangeMask() override { --Masks; }
    void AfterChangeMask(std::function<void()> then) override {
        // A step is held while a mask is still up or while a test has asked for a slow fade;
        // otherwise it runs on the spot.
        if (Masks > 0 || m_Fade)
            Fading.push_back(std::move(then));
        else
            then();
    }
    void SendMessage(std::shared_ptr<const ProtocolBase> message, const Serialization::TypeInfo* reply,
                     std::function<void()> onTimeout, float) override {
        // Nothing is answered on its own. The test delivers the reply or calls the stored
        // time-out, and the length of the wait is ignored.
        Sends.push_back({std::move(message), reply, std::move(onTimeout)});
    }
    // The next lifted mask fades over frames: what waits for it is held.
    void FadeNextMask() { m_Fade = true; }
    void FadeOut() {
        // Cleared before the steps run, so that a step that waits for the mask again is not held
        // for this fade.
        m_Fade = false;
        // Taking the list out first lets a running step queue another one without changing the
        // vector being walked.
        auto waiting = std::move(Fading);
        Fading.clear();
        for (auto& then : waiting) then();
    }

private:
    bool m_Fade = false;
};

// The AP store as far as the support reply uses it: AP is the extra AP of the record.
struct FakeFatigue final : ClientStore, GameCore::FatigueSystem::FatigueBase::ICharacterFatigueManagerBase {
    static constexpr StoreSlot Slot = StoreSlot::FatigueManager;
    std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> Record =
        std::make_shared<GameCore::FatigueSystem::FatigueBase::FatigueRecord>();
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    const std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord>& Data() const override { return Record; }
    Guid AccountId() const override { return Me; }
    void LoadFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> data) override {
        Record = std::move(data);
    }
    void UpdateFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> data) override {
        Record = std::move(data);
    }
    // Ignores time and level and returns the extra AP alone, so the gain a reply reports is a
    // plain difference: a record going from 3 to 8 gains 5.
    int32_t GetAP(DateTime, int32_t) const override { return Record->ExtraAP; }
    int32_t GetMaxAP(int32_t) const override { return 100; }
    // Never full, so no cap gets in the way of a gain.
    bool APIsFull(DateTime, int32_t) const override { return false; }
    uint32_t GetFastPassTimes(DateTime, uint32_t) const override { return 0; }
    bool FastPassTimesIsFull(DateTime) const override { return false; }
};

// A member record with only the fields the store's lists and rights are tested on. Each call makes
// a new object, so tests can compare pointers to see which record was kept.
std::shared_ptr<GuildCharacterData> Character(const Guid& id, const std::string& name = "m",
                                              GuildMemberPermission permission = GuildMemberPermission::GeneralMember) {
    auto member = std::make_shared<GuildCharacterData>();
    member->Id = id;
    member->Name = name;
    member->Permission = permission;
    return member;
}

// A board message without a time. The id decides whether the store takes it for a new one.
std::shared_ptr<GuildMessage> Note(const Guid& id, const std::string& text,
                                   GuildMessageType type = GuildMessageType::General) {
    auto message = std::make_shared<GuildMessage>();
    message->MessageId = id;
    message->Message = text;
    message->MessageType = type;
    return message;
}

// Sets up the store with a logged-in player, a scene for alerts and the recording host. Tests send
// through the store, answer with Deliver or a stored time-out, and then read the store, the alert
// and the event counters.
class GuildManagerTest : public testing::Test {
protected:
    GuildManagerTest() {
        // The stores and settings are global, so each test clears what an earlier one left before
        // installing its own.
        GData::Reset();
        GData::Install<GuildManager>();
        GData::SetServerTime(Now);
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Me;
        account->Name = "Me";
        account->Level = 10;
        GData::Character().LoadAccountData(account);
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        // The host needs its escape stack and alert canvas before it is installed, since it hands
        // both out on request.
        m_Host.Stack = &root.addComponent<EscapeManager>();
        m_Host.Canvas = &m_Scene.createObject("AlertCanvas");
        UIHost::Install(&m_Host);
    }
    ~GuildManagerTest() override {
        // The alert goes first, while its scene and host still exist. The host is then uninstalled
        // before the member it points to is destroyed.
        AlertWnd::Delete();
        UIHost::Install(nullptr);
        GData::Reset();
    }

    static GuildManager& Store() { return GData::Get<GuildManager>(); }
    // Returns an empty text when no alert is open, so a case that expects an empty text expects no
    // message.
    static std::string AlertText() {
        return AlertWnd::Instance && AlertWnd::Instance->CommentText ? AlertWnd::Instance->CommentText->text()
                                                                     : std::string();
    }
    void ClearAlert() {
        AlertWnd::Delete();
        // Steps the scene once without letting time pass, so the removed alert is dealt with
        // before the next case.
        m_Scene.step(0.0f);
    }
    // As the shell delivers a reply: the requests waiting for its type end first.
    template <class M>
    void Deliver(const M& message) {
        Kit::Request::Arrived(M::StaticType());
        Store().Handle(message);
    }
    template <class M>
    std::vector<std::shared_ptr<const M>> Sent() const {
        // Picks the sends of one type in the order they were made. Its indexes therefore differ
        // from those of m_Host.Sends, which holds every type.
        std::vector<std::shared_ptr<const M>> out;
        for (const auto& send : m_Host.Sends)
            if (auto m = std::dynamic_pointer_cast<const M>(send.Message)) out.push_back(m);
        return out;
    }
    // The player in a guild with these members (the player first).
    static std::shared_ptr<GuildData> Join(std::vector<std::shared_ptr<GuildCharacterData>> others = {}) {
        // Loads the guild as the login does and replaces any earlier one. The store keeps this
        // very object, so a test can change the returned guild and the store sees it.
        auto guild = std::make_shared<GuildData>();
        guild->Id = Guid::Parse("7b000000-0000-4000-8000-0000000000aa");
        guild->Name = "Guild";
        guild->Members.push_back(Character(Me, "Me", GuildMemberPermission::President));
        for (auto& other : others) guild->Members.push_back(other);
        M2C_LoadGuild load;
        load.Data = guild;
        // Handled directly and not through Deliver, because no request is waiting for a login's
        // load.
        Store().Handle(load);
        return guild;
    }
    // Starts counting an event and returns the counter's index, not a count; Heard reads the
    // number. The handler shares ownership of its counter, so growing the vector can't leave it
    // pointing at nothing.
    int Count(Platform::EventSource<>& event) {
        auto counter = std::make_shared<int>(0);
        m_Counters.push_back(counter);
        event.Subscribe([counter] { ++*counter; });
        return static_cast<int>(m_Counters.size() - 1);
    }
    int Heard(int counter) const { return *m_Counters[static_cast<size_t>(counter)]; }

    Engine::Scene m_Scene;
    GuildHost m_Host;
    std::vector<std::shared_ptr<int>> m_Counters;
};

TEST_F(GuildManagerTest, AnOperationErrorShowsItsTextOrItsDigitsAndNoneShowsNothing) {
    for (uint32_t n = 0; n <= 50; ++n) {
        SCOPED_TRACE(n);
        M2C_GuildOperateResponse reply;
        reply.Error = static_cast<GuildOperateError>(n);
        Deliver(reply);
        // Codes 0 to 24 and 45 to 47 have a text, numbered 4080 plus the code: 5 gives string#4085
        // and 45 gives string#4125. Any other code, such as 30, is shown as its digits.
        const bool member = n <= 24 || (n >= 45 && n <= 47);
        if (n == 0)
            EXPECT_FALSE(AlertWnd::Instance);
        else if (member)
            EXPECT_EQ(AlertText(), "string#" + std::to_string(4080 + n));
        else
            EXPECT_EQ(AlertText(), std::to_string(n));
        // Without this an error that shows nothing could pass on the alert of the code before it.
        ClearAlert();
    }
}

TEST_F(GuildManagerTest, TheCreateNameChecksRefuseBeforeSendingAndFreeTheLock) {
    auto reserved = std::make_shared<GameCore::ReservedSetting>();
    reserved->id = 1;
    // The reserved text is found anywhere in a name, which is why "theadmins" is refused below.
    reserved->text = "adm";
    AddRow(GData::Settings().Reserved, reserved);
    struct Case {
        std::string Name;
        std::string Alert;  // empty: sent
    };
    // The limit counts UTF-16 units and not bytes: ten Chinese characters take 30 bytes in UTF-8
    // and pass, while eleven Latin letters are refused.
    const Case cases[] = {
        {"一二三四五六七八九十", ""},  // ten UTF-16 units pass
        {"", "string#4091"},
        {"Red Fox", "string#4104"},  // the blank is a symbol
        {"O'Neil", "string#4104"},
        {"theadmins", "string#4103"},
        {"一二三四五六七八九十一", "string#4125"},
        {"abcdefghijk", "string#4125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptied for each name so that index 0 is this case's request.
        m_Host.Sends.clear();
        Store().SendCreateGuild(c.Name, PolicyType::General, true, false);
        if (c.Alert.empty()) {
            ASSERT_EQ(Sent<C2M_CreateGuild>().size(), 1u);
            EXPECT_EQ(StrOrEmpty(Sent<C2M_CreateGuild>()[0]->GuildName), c.Name);
            // The request waits for exactly this type; the lock and the mask stay up until it
            // arrives.
            EXPECT_EQ(m_Host.Sends[0].Reply, &M2C_CreateGuild::StaticType());
            EXPECT_TRUE(Store().Lock());
            EXPECT_EQ(m_Host.Masks, 1);
            // Ends the wait without giving the store a reply to handle, so no guild is created and
            // the next name starts from the same state.
            Kit::Request::Arrived(M2C_CreateGuild::StaticType());
        } else {
            // A refused name never reaches the host. The alert is the only trace, and the lock
            // must be open again for the next try.
            EXPECT_TRUE(m_Host.Sends.empty());
            EXPECT_EQ(AlertText(), c.Alert);
            ClearAlert();
        }
        // Holds on both paths, after a finished request as after a refusal.
        EXPECT_FALSE(Store().Lock());
        EXPECT_EQ(m_Host.Masks, 0);
    }
}

TEST_F(GuildManagerTest, ACreateReplyIsAppliedOnceTheMaskFadedAndAlreadyAMemberCountsAsSuccess) {
    const int created = Count(Store().ReceiveCreateGuild);
    struct Case {
        GuildOperateError Error;
        bool Applied;
        std::string Alert;
    };
    for (const Case& c : {Case{GuildOperateError::NameDuplicate, false, "string#4085"},
                          Case{GuildOperateError::AlreadyIsMember, true, ""}, Case{GuildOperateError::None, true, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.Error));
        // Each round begins without a guild, so that HasGuild tells what this reply did.
        Store().GuildData = nullptr;
        const int before = Heard(created);
        Store().SendCreateGuild("Fox", PolicyType::General, true, true);
        M2C_CreateGuild reply;
        reply.Error = c.Error;
        reply.Data = std::make_shared<GuildData>();
        reply.Data->Name = "Fox";
        reply.Data->GuildMessageDatas = {Note(Guid::NewGuid(), "hi")};
        // Has to be set before the reply arrives. The reply lifts the mask, and without this the
        // waiting step would run at once and leave no moment to look at.
        m_Host.FadeNextMask();
        Deliver(reply);
        // The lock opens with the reply itself. Only applying the result waits for the fade.
        EXPECT_FALSE(Store().Lock());
        EXPECT_FALSE(Store().HasGuild()) << "nothing before the fade";
        EXPECT_FALSE(AlertWnd::Instance);
        // Runs the held step, which stores the guild or shows the refusal.
        m_Host.FadeOut();
        EXPECT_EQ(Store().HasGuild(), c.Applied);
        // The event is raised once for an applied reply and not at all for a refusal.
        EXPECT_EQ(Heard(created) - before, c.Applied ? 1 : 0);
        EXPECT_EQ(AlertText(), c.Alert);
        if (c.Applied) {
            // The name comes from the reply's data, which is applied for "already a member" just
            // as for no error.
            EXPECT_EQ(Store().GuildName(), "Fox");
            EXPECT_EQ(Store().Messages().size(), 1u);
            EXPECT_FALSE(Store().IsLoad()) << "the load flag is the login's";
        }
        ClearAlert();
    }
}

TEST_F(GuildManagerTest, ACreateTimeOutShowsItsTextAfterTheFadeAndOtherTimeOutsShowNone) {
    Store().SendCreateGuild("Fox", PolicyType::General, true, true);
    ASSERT_EQ(m_Host.Sends.size(), 1u);
    m_Host.FadeNextMask();
    // Fires the time-out the store handed over with the request, as the host would when no reply
    // comes.
    m_Host.Sends[0].OnTimeout();
    // The mask and the lock are released at once; only the text waits.
    EXPECT_EQ(m_Host.Masks, 0);
    EXPECT_FALSE(Store().Lock());
    EXPECT_FALSE(AlertWnd::Instance) << "the fading mask would cover it";
    m_Host.FadeOut();
    EXPECT_EQ(AlertText(), "string#1014");
    ClearAlert();

    // This request carries the guild's id, so the player needs a guild first.
    Join();
    Store().SendInviteGuildMember();
    ASSERT_EQ(m_Host.Sends.size(), 2u);
    // Index 1, because the timed-out founding request is still on record at 0.
    m_Host.Sends[1].OnTimeout();
    m_Host.FadeOut();
    // Even after the fade there is no text: the wait ends silently for this request.
    EXPECT_FALSE(AlertWnd::Instance);
    EXPECT_FALSE(Store().Lock());
    EXPECT_EQ(m_Host.Masks, 0);
}

TEST_F(GuildManagerTest, ALockedRequestDropsASecondOneUntilItsReplyOrTimeOut) {
    Join();
    using Send = std::function<void()>;
    auto invited = Character(Guid::NewGuid());
    // The requests that share the one lock. A new request that takes the lock belongs in this
    // list.
    const std::vector<std::pair<std::string, Send>> locked = {
        {"in applying", [] { Store().SendQueryInApplyingCharacter(); }},
        {"candidates", [] { Store().SendInviteGuildMember(); }},
        {"invited", [] { Store().SendGetInviteCharacter(); }},
        {"add", [invited] { Store().SendAddInviteCharacter(invited); }},
        {"cancel", [invited] { Store().SendCancelInviteCharacter(Guid::NewGuid(), invited); }},
        {"find", [] { Store().SendFindInviteCharacter("0000000042"); }},
        {"create", [] { Store().SendCreateGuild("Fox", PolicyType::General, true, true); }},
    };
    for (const auto& [name, send] : locked) {
        SCOPED_TRACE(name);
        m_Host.Sends.clear();
        send();
        ASSERT_EQ(m_Host.Sends.size(), 1u);
        EXPECT_TRUE(Store().Lock());
        // Tries every request of the list while one is pending, the pending one included. The
        // single recorded send shows that the lock is common to them and not kept per request.
        for (const auto& [other, again] : locked) again();
        EXPECT_EQ(m_Host.Sends.size(), 1u) << "dropped without a message";
        EXPECT_FALSE(AlertWnd::Instance);
        // The time-out frees the lock just as a reply does, or the next round's request would be
        // dropped.
        m_Host.Sends[0].OnTimeout();
        EXPECT_FALSE(Store().Lock());
        EXPECT_EQ(m_Host.Masks, 0);
        // The founding request's time-out brings an alert, which must not reach the next check.
        ClearAlert();
    }
    // The candidate query copies the guild's id when it is sent.
    m_Host.Sends.clear();
    Store().SendInviteGuildMember();
    EXPECT_EQ(Sent<C2M_InviteGuildMember>()[0]->GuildId, Store().Data()->Id);
    M2C_InviteGuildMember reply;
    reply.InviteMembers = {invited};
    // A real reply opens the lock too and fills the list of candidates.
    Deliver(reply);
    EXPECT_FALSE(Store().Lock());
    EXPECT_EQ(Store().InviteCharacters().size(), 1u);
}

TEST_F(GuildManagerTest, FireAndForgetRequestsTakeNoLockAndCarryTheirFields) {
    Join();
    const Guid other = Guid::NewGuid();
    Store().SendQueryMemberCharacter();
    Store().SendApproveJoin(other);
    Store().SendRejectJoin(other);
    Store().SendAppoint(other, GuildMemberPermission::VicePresident);
    Store().SendAddGuildMessage("hello", GuildMessageType::Strategy);
    Store().SendGetGuildMessage(Store().Data()->Id, 1234);
    Store().SendEditRecruitRule(PolicyType::QuickPace, false, true);
    EXPECT_FALSE(Store().Lock());
    EXPECT_EQ(m_Host.Masks, 0);
    // A null reply type means the host waits for nothing, so these requests have no lock or mask
    // to release later.
    for (const auto& send : m_Host.Sends) EXPECT_EQ(send.Reply, nullptr);
    EXPECT_EQ(Sent<C2M_QueryGuildCharacter>()[0]->Options, QueryGuildCharacterOptions::Member);
    ASSERT_EQ(Sent<C2M_ConfirmJoin>().size(), 2u);
    // Approving and rejecting are the same message, told apart by this flag alone.
    EXPECT_TRUE(Sent<C2M_ConfirmJoin>()[0]->Approved);
    EXPECT_FALSE(Sent<C2M_ConfirmJoin>()[1]->Approved);
    EXPECT_EQ(Sent<C2M_AppointGuildMember>()[0]->Permission, GuildMemberPermission::VicePresident);
    // The message type travels as a plain number, and Strategy is 2.
    EXPECT_EQ(Sent<C2M_AddGuildMessage>()[0]->MessageType, 2);
    EXPECT_EQ(Sent<C2M_GetGuildMessage>()[0]->LastTime, 1234);
    EXPECT_FALSE(Sent<C2M_EditRecruitRule>()[0]->Public);
    EXPECT_TRUE(Sent<C2M_EditRecruitRule>()[0]->AutoApplying);
}

TEST_F(GuildManagerTest, AMessageStoredTwiceKeepsTheFirstAndTheTimeMarkFollowsTheRules) {
    const Guid a = Guid::NewGuid(), b = Guid::NewGuid();
    const int updates = Count(Store().UpdateMessage);
    M2C_GetGuildMessage batch;
    batch.GuildMessages = {Note(a, "first"), Note(b, "plan", GuildMessageType::Strategy)};
    batch.LastTime = 500;
    Deliver(batch);
    // Repeats the id of the first message with another text. The store keys its board by id and
    // keeps the text it already has.
    batch.GuildMessages = {Note(a, "second")};
    batch.LastTime = 400;
    Deliver(batch);
    // Each batch raises the event, even the second, which brought nothing new.
    EXPECT_EQ(Heard(updates), 2);
    ASSERT_EQ(Store().Messages().size(), 2u);
    EXPECT_EQ(StrOrEmpty((*Store().Messages().Find(a))->Message), "first");
    // The mark moves back from 500 to 400, since a batch's time is taken without comparing it.
    EXPECT_EQ(Store().LastMessageTime(), 400) << "a batch always takes its time";
    EXPECT_EQ(Store().GetMessages(GuildMessageType::Strategy).size(), 1u);
    // All is a filter value that lets each type through: the general message and the strategy one.
    EXPECT_EQ(Store().GetMessages(GuildMessageType::All).size(), 2u);

    Join();
    // The guild built by Join has no messages of its own, so the old board is gone.
    EXPECT_TRUE(Store().Messages().empty()) << "a load replaces the board";
    EXPECT_EQ(Store().LastMessageTime(), 400) << "a load without a time keeps it";
    M2C_UpdateGuildMembers members;
    members.Members = Store().Data()->Members;
    // The load emptied the board, so id a counts as new again and its time of 900 is taken.
    members.Message = Note(a, "joined", GuildMessageType::Informl);
    members.LastTime = 900;
    Deliver(members);
    EXPECT_EQ(Store().LastMessageTime(), 900);
    members.Message = Note(a, "again", GuildMessageType::Informl);
    // A member update takes the time only along with a new message. Here the id is known, so 950
    // is dropped and 900 stays, unlike with a batch.
    members.LastTime = 950;
    Deliver(members);
    EXPECT_EQ(Store().LastMessageTime(), 900) << "a known message brings no new time";
    EXPECT_EQ(StrOrEmpty((*Store().Messages().Find(a))->Message), "joined");
}

TEST_F(GuildManagerTest, UpdateGuildCharacterMovesTheRecordToTheEndOrAppendsIt) {
    const Guid a = Guid::NewGuid(), b = Guid::NewGuid();
    Store().UpdateGuildCharacter(Character(a));  // without a guild: nothing
    EXPECT_FALSE(Store().HasGuild());
    // The members stand in the order Me, A, B.
    Join({Character(a, "A"), Character(b, "B")});
    auto newer = Character(a, "A2");
    // The old record of A is removed and the new one appended, which gives Me, B, A2. Code that
    // remembers a member's position must look it up again afterwards.
    Store().UpdateGuildCharacter(newer);
    // A null record is ignored, and the count below stays at three.
    Store().UpdateGuildCharacter(nullptr);
    const auto& members = Store().Data()->Members;
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]->Id, Me);
    EXPECT_EQ(members[1]->Id, b);
    // Compares pointers: the store holds the object it was given.
    EXPECT_EQ(members[2], newer);
    Store().UpdateGuildCharacter(Character(Guid::NewGuid(), "C"));
    EXPECT_EQ(Store().Data()->Members.size(), 4u);
    // False leaves out the player's own record and gives 3 of the 4; true returns all of them.
    EXPECT_EQ(Store().GetGuildMembers(false).size(), 3u);
    EXPECT_EQ(Store().GetGuildMembers(true).size(), 4u);
}

TEST_F(GuildManagerTest, SupportIsPossibleWhileAnotherMemberIsUnsupportedAndFewerThanFiveWereGiven) {
    auto supported = [](int given, DateTime refresh) {
        auto support = std::make_shared<GuildSupportCharacter>();
        support->RefreshTime = refresh;
        // The record has five places, and a place not used holds an empty id. How many places are
        // filled tells how many members were supported.
        support->SupportChars = Array<Guid>(std::vector<Guid>(5));
        // These ids belong to no member of the guild, so the results below follow from the number
        // given and not from who received it.
        for (int i = 0; i < given; ++i) support->SupportChars[static_cast<size_t>(i)] = Guid::NewGuid();
        return support;
    };
    struct Case {
        const char* What;
        int Others;
        int Given;
        DateTime Refresh;
        bool Can;
    };
    const DateTime later = Now.AddHours(5);
    // Support is possible while fewer were given than there are others, up to five: none of one
    // passes, one of one doesn't, four of eight passes, five doesn't. A refresh time equal to the
    // server time counts as ended, and the five given before it no longer matter.
    const Case cases[] = {
        {"a guild of one", 0, 0, later, false},
        {"one other, none given", 1, 0, later, true},
        {"one other, already supported", 1, 1, later, false},
        {"five given before the refresh", 8, 5, later, false},
        {"four given", 8, 4, later, true},
        {"five given in an ended period", 8, 5, Now, true},
        {"a record never set", 8, 5, DateTime::MinValue(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<std::shared_ptr<GuildCharacterData>> others;
        for (int i = 0; i < c.Others; ++i) others.push_back(Character(Guid::NewGuid()));
        Join(others);
        // Set after Join, because each Join replaces the player's own record along with the guild.
        Store().Self()->GuildSupportChar = supported(c.Given, c.Refresh);
        EXPECT_EQ(Store().CheckCanSupportMember(), c.Can);
    }
    // Without a guild there is nobody to support, and the check answers no.
    Store().GuildData = nullptr;
    EXPECT_FALSE(Store().CheckCanSupportMember());
}

TEST_F(GuildManagerTest, JoinRequestsCountOnlyWithRoomBelowTheMemberLimit) {
    SetParameters({{GameCore::ParameterDefine::Guild_Member_Limit_Amount, 3}});
    // Two members under a limit of three leave one place.
    auto guild = Join({Character(Guid::NewGuid())});
    EXPECT_FALSE(Store().CheckCanApplicationMember()) << "no request";
    guild->JoinRequests = {Character(Guid::NewGuid())};
    EXPECT_TRUE(Store().CheckCanApplicationMember());
    // The third member fills the guild, so the waiting request no longer counts, though it is
    // still listed.
    guild->Members.push_back(Character(Guid::NewGuid()));
    EXPECT_FALSE(Store().CheckCanApplicationMember()) << "full";
    // Without the parameter row the limit can't be read, and the check treats the guild as full.
    SetParameters({});
    EXPECT_FALSE(Store().CheckCanApplicationMember()) << "no limit row: no room";
}

TEST_F(GuildManagerTest, PushesIntoTheGuildWithoutOneAreIgnoredAndALoadWithoutTheOwnRecordGivesNoRights) {
    const int member = Count(Store().ReceiveUpdateMember), bulletin = Count(Store().ReceiveUpdateBulletin),
              rule = Count(Store().ReceiveUpdateRecruitRule), join = Count(Store().ReceiveUpdateGuildJoinRequest);
    LogCapture log;
    Deliver(M2C_UpdateGuildBulletin{});
    Deliver(M2C_UpdateGuildJoinRequest{});
    Deliver(M2C_UpdateGuildMembers{});
    Deliver(M2C_UpdateGuildRecruitRule{});
    M2C_QueryGuildCharacter query;
    query.Options = QueryGuildCharacterOptions::Member;
    Deliver(query);
    EXPECT_FALSE(Store().HasGuild());
    // Counts can't be negative, so a sum of 0 proves that none of the four events was raised.
    EXPECT_EQ(Heard(member) + Heard(bulletin) + Heard(rule) + Heard(join), 0);
    EXPECT_TRUE(log.Contains("M2C_UpdateGuildRecruitRule ignored, the player has no guild"));

    // The AP that support brought still counts.
    GData::Install<FakeFatigue>();
    M2C_SupportGuildMember support;
    // Only the AP record is filled in. The reply is used here for a player whose guild is not
    // known to the store.
    support.UpdateFatigue->ExtraAP = 7;
    support.SupportMember = true;
    Deliver(support);
    // The AP is applied before any question of a guild, and the alert reports the difference from
    // the empty record, 7.
    EXPECT_EQ(GData::Get<FakeFatigue>().Record->ExtraAP, 7);
    EXPECT_EQ(AlertText(), "string#4650 7") << "given, with the AP gained";
    ClearAlert();

    auto guild = std::make_shared<GuildData>();
    // A loaded guild that does not list the player at all.
    guild->Members = {Character(Guid::NewGuid(), "Other", GuildMemberPermission::President)};
    M2C_LoadGuild load;
    load.Data = guild;
    Deliver(load);
    EXPECT_TRUE(Store().IsLoad());
    // Self is null here, so each check that reads the player's own record has to cope with its
    // absence.
    EXPECT_FALSE(Store().Self());
    EXPECT_FALSE(Store().CheckCanSupportMember());
    Deliver(support);
    // The support record must not land on another member just because the player's own is missing.
    EXPECT_EQ(guild->Members[0]->GuildSupportChar, nullptr) << "no own record to update";
    ClearAlert();
}

TEST_F(GuildManagerTest, TheSupportReplyUpdatesBothRecordsAndReportsTheAPGained) {
    GData::Install<FakeFatigue>();
    // The amount before the reply. The alert reports the change from here to 8, which is 5, and
    // not the new total.
    GData::Get<FakeFatigue>().Record->ExtraAP = 3;
    SetParameters({{GameCore::ParameterDefine::Guild_Be_Supported_Times_Limit, 3}});
    const Guid other = Guid::NewGuid();
    Join({Character(other)});
    const int updated = Count(Store().ReceiveUpdateMember);
    M2C_SupportGuildMember reply;
    // The two records are placed by account id: one goes to the player, the other to the supported
    // member.
    reply.GuildSupport->AccountId = Me;
    reply.TargetGuildSupport = std::make_shared<GuildSupportCharacter>();
    reply.TargetGuildSupport->AccountId = other;
    reply.UpdateFatigue->ExtraAP = 8;
    Deliver(reply);
    // Both records are taken over as the objects of the reply, not merged into the old ones.
    EXPECT_EQ(Store().Self()->GuildSupportChar, reply.GuildSupport);
    EXPECT_EQ(Store().Data()->Members[1]->GuildSupportChar, reply.TargetGuildSupport);
    EXPECT_EQ(AlertText(), "string#4647 5") << "taken, with the AP gained";
    EXPECT_EQ(Heard(updated), 1);
    ClearAlert();

    using E = M2C_SupportGuildMember::GuildSupportError;
    // Each refusal has its own text. The last also names the limit of 3 set above, read from the
    // parameter table.
    for (const auto& [error, text] : {std::pair{E::NoCharacterData, "string#4081"},
                                      {E::NoTargetCharacterData, "string#4628"},
                                      {E::SupportLimit, "string#4648"},
                                      {E::RepeatSupport, "string#4649"},
                                      {E::BeSupportTimesLimit, "string#4676 3"}}) {
        SCOPED_TRACE(text);
        M2C_SupportGuildMember refused;
        refused.SupportError = error;
        // An amount that would show at once in the record if a refusal were applied.
        refused.UpdateFatigue->ExtraAP = 99;
        Deliver(refused);
        EXPECT_EQ(AlertText(), text);
        EXPECT_EQ(GData::Get<FakeFatigue>().Record->ExtraAP, 8) << "a refusal changes nothing";
        ClearAlert();
    }
    // Still the single event of the successful reply, so no refusal announced a member change.
    EXPECT_EQ(Heard(updated), 1);
}

TEST_F(GuildManagerTest, JoinRequestPushesPruneBothInvitationListsAgainstTheMembers) {
    const Guid joined = Guid::NewGuid(), waiting = Guid::NewGuid();
    Join({Character(joined)});
    M2C_InviteGuildMember candidates;
    // The player who has joined is in both lists, at the front of one and at the end of the other,
    // so neither position escapes the pruning.
    candidates.InviteMembers = {Character(joined), Character(waiting)};
    Deliver(candidates);
    M2C_GetInviteCharacter invited;
    invited.InviteMembers = {Character(waiting), Character(joined)};
    Deliver(invited);
    // A push without members keeps the stored ones, and the pruning goes by those. If it emptied
    // the list instead, joined would stay invited.
    M2C_UpdateGuildJoinRequest push;  // no members: the stored ones stay
    push.JoinRequests = {Character(Guid::NewGuid())};
    Deliver(push);
    EXPECT_EQ(Store().Data()->Members.size(), 2u);
    EXPECT_EQ(Store().Data()->JoinRequests.size(), 1u);
    ASSERT_EQ(Store().InviteCharacters().size(), 1u);
    EXPECT_EQ(Store().InviteCharacters()[0]->Id, waiting);
    ASSERT_EQ(Store().AlreadyInvitedCharacters().size(), 1u);
    EXPECT_EQ(Store().AlreadyInvitedCharacters()[0]->Id, waiting);
}

TEST_F(GuildManagerTest, InvitationRepliesMoveThePlayerOrShowTheirRefusal) {
    Join();
    const auto player = Character(Guid::NewGuid(), "Rin");
    M2C_InviteGuildMember candidates;
    candidates.InviteMembers = {player};
    Deliver(candidates);
    IGuildManager::GuildCharacterList shown;
    // Keeps the last list the event carried, which is what an invitation page would show.
    Store().ReceiveUpdateGuildInvite.Subscribe([&shown](const IGuildManager::GuildCharacterList& list) { shown = list; });

    M2C_FindInviteCharacter found;
    found.InviteMember = Character(Guid::NewGuid(), "Kai");
    Deliver(found);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(StrOrEmpty(shown[0]->Name), "Kai");
    // A search result reaches the listeners only. The stored candidates still hold the earlier
    // player.
    EXPECT_EQ(Store().InviteCharacters().size(), 1u) << "shown, not stored";

    M2C_AddInviteCharacter added;
    added.InviteMember = player;
    Deliver(added);
    // The second delivery finds the player invited already and must not list the same one twice.
    Deliver(added);
    EXPECT_TRUE(Store().InviteCharacters().empty());
    EXPECT_EQ(Store().AlreadyInvitedCharacters().size(), 1u) << "listed once";

    Guid summary;
    Store().ReceiveUpdateInviteSummary.Subscribe([&summary](const Guid& id) { summary = id; });
    M2C_CancelInviteCharacter cancelled;
    // The cancellation names the guild as well. That id is passed on to the summary event, by
    // which the lobby drops the invitation.
    cancelled.GuildId = Store().Data()->Id;
    cancelled.InviteMember = player;
    Deliver(cancelled);
    EXPECT_TRUE(Store().AlreadyInvitedCharacters().empty());
    EXPECT_EQ(summary, Store().Data()->Id);

    using AddE = M2C_AddInviteCharacter::GuildInviteError;
    using CancelE = M2C_CancelInviteCharacter::GuildInviteError;
    using FindR = M2C_FindInviteCharacter::ResultType;
    // Each entry delivers its own message, since the three reply types name their errors
    // separately. The text beside it is the alert that must follow.
    const std::vector<std::pair<std::function<void()>, std::string>> refusals = {
        {[&] {
             M2C_AddInviteCharacter m;
             m.ErrorType = AddE::MaxInviteMember;
             Deliver(m);
         },
         "string#4666"},
        {[&] {
             M2C_AddInviteCharacter m;
             m.ErrorType = AddE::HaveCharacterData;
             Deliver(m);
         },
         "string#4664"},
        {[&] {
             M2C_CancelInviteCharacter m;
             m.ErrorType = CancelE::OnlyPermissionPermission;
             Deliver(m);
         },
         "string#4658"},
        {[&] {
             M2C_FindInviteCharacter m;
             m.Result = FindR::SelfID;
             Deliver(m);
         },
         "string#3259"},
        {[&] {
             M2C_FindInviteCharacter m;
             m.Result = FindR::JoinGuild;
             Deliver(m);
         },
         "string#4663"},
        {[&] {
             M2C_FindInviteCharacter m;
             m.Result = FindR::InviteIdLongError;
             Deliver(m);
         },
         "string#4661"},
        {[&] {
             M2C_AddInviteCharacter m;
             // A code without a text of its own shows nothing at all, unlike an unknown operation
             // error, which shows its digits.
             m.ErrorType = static_cast<AddE>(3);
             Deliver(m);
         },
         ""},
    };
    for (const auto& [deliver, text] : refusals) {
        SCOPED_TRACE(text);
        deliver();
        EXPECT_EQ(AlertText(), text);
        ClearAlert();
    }
    // None of the refused replies may have added anyone to the invited list.
    EXPECT_TRUE(Store().AlreadyInvitedCharacters().empty());
}

TEST_F(GuildManagerTest, AnAbsentSummaryListAndAnUnknownPermissionAreSkippedWithALogLine) {
    LogCapture log;
    // Starts at a value the reply can't produce, so a 0 afterwards proves that the event was
    // raised.
    size_t suggested = 99;
    Store().ReceiveGuildSummary.Subscribe([&suggested](const auto&, const IGuildManager::GuildSummaryList& suggests,
                                                       const auto&) { suggested = suggests.size(); });
    M2C_QueryGuildSummary summary;
    // Null stands for a list missing from the message, not for an empty one. Listeners still get
    // the reply, with an empty list in its place.
    summary.Suggests = Array<std::shared_ptr<GuildSummaryData>>::Null();
    Deliver(summary);
    EXPECT_EQ(suggested, 0u);
    EXPECT_TRUE(log.Contains("without its Suggests list"));

    Join();
    // 7 is no known permission. The request is dropped before sending, so the server never sees
    // the value.
    Store().SendAppoint(Guid::NewGuid(), static_cast<GuildMemberPermission>(7));
    EXPECT_TRUE(Sent<C2M_AppointGuildMember>().empty());
    EXPECT_TRUE(log.Contains("unknown permission 7"));
}

TEST_F(GuildManagerTest, LeavingOrDissolvingEndsTheGuildWithItsNotice) {
    using GameCore::Guilds::GuildLeaveReason;
    Join();
    // Puts a message on the board first, so that its emptiness after leaving means something.
    M2C_AddGuildMessage post;
    post.GuildMessage = Note(Guid::NewGuid(), "bye");
    Deliver(post);
    M2C_LeaveGuild left;
    left.Reason = GuildLeaveReason::KickOut;
    Deliver(left);
    EXPECT_FALSE(Store().HasGuild());
    EXPECT_TRUE(Store().Messages().empty());
    // The reason stays readable after the guild is gone, so that a page can still tell the player
    // why.
    EXPECT_EQ(Store().NotifyLeaveReason(), GuildLeaveReason::KickOut);
    Join();
    // No reason is set on this message; the store records Dissolve from the message type.
    Deliver(M2C_DissolveGuild{});
    EXPECT_FALSE(Store().HasGuild());
    EXPECT_EQ(Store().NotifyLeaveReason(), GuildLeaveReason::Dissolve);
}

TEST_F(GuildManagerTest, RaidRepliesStoreTheirListsMergeRecordsAndShowTheirTexts) {
    using GameCore::QuestSystem::Protocols::Structure::GetItem;
    auto guild = Join();
    auto period = [](uint32_t group, DateTime start, DateTime end) {
        auto open = std::make_shared<GuildCrusadeOpenData>();
        open->CrusadeGroupId = group;
        open->StartTime = start;
        open->EndTime = end;
        return open;
    };
    auto data = [&guild](uint32_t group, int32_t rank) {
        auto d = std::make_shared<GuildCrusadeData>();
        d->GuildId = guild->Id;
        d->CrusadeGroup = group;
        d->Rank = rank;
        return d;
    };
    // The records held before the reply: group 1 with rank 5 and group 2 with rank 9.
    guild->GuildCrusadeDatas = {data(1, 5), data(2, 9)};
    M2C_LoadCrusadeData load;
    load.Error = M2C_LoadCrusadeData::ErrorType::Success;
    // Group 1's period ended yesterday, and group 2's runs from yesterday for a week, so only
    // group 2 is open at the server time.
    load.CrusadeOpenDatas = {period(1, Now.AddDays(-8), Now.AddDays(-1)), period(2, Now.AddDays(-1), Now.AddDays(6))};
    // Brings only group 1, now with rank 3. Group 2 is absent from the reply and must survive the
    // merge.
    load.GuildCrusadeDatas = {data(1, 3)};
    load.GuildRank = 4;
    const int loaded = Count(Store().LoadGuildCrusade);
    Deliver(load);
    EXPECT_EQ(Heard(loaded), 1);
    EXPECT_EQ(Store().NowCrusadeRank(), 4);
    ASSERT_TRUE(Store().NowOpenCrusade());
    EXPECT_EQ(Store().NowOpenCrusade()->CrusadeGroupId, 2u);
    ASSERT_EQ(guild->GuildCrusadeDatas.size(), 2u);
    EXPECT_EQ(guild->GuildCrusadeDatas[0]->CrusadeGroup, 2u) << "a replaced record goes to the end";
    EXPECT_EQ(guild->GuildCrusadeDatas[1]->Rank, 3);
    // While a raid period is open, leaving is refused, and the value is the number of the text to
    // show.
    EXPECT_EQ(GuildRules::CheckLeaveDuringCrusade(Store()), 4126u);

    M2C_GetCrusadeRankData ranks;
    // Group 1 is not the open one, so its ranking goes to the previous list and the current list
    // stays empty.
    ranks.CrusadeGroup = 1;
    ranks.RankDatas = {std::make_shared<GuildCrusadeRankData>()};
    Deliver(ranks);
    EXPECT_EQ(Store().PreviousCrusadeGuildRankDatas().size(), 1u) << "another group than the open one";
    EXPECT_TRUE(Store().CrusadeGuildRankDatas().empty());

    M2C_LoadCrusadeData noGuild;
    noGuild.Error = M2C_LoadCrusadeData::ErrorType::NoGuild;
    // This refusal still raises the event, so a waiting page can go on, and it clears the periods.
    // With none open, the check for leaving has no objection left.
    Deliver(noGuild);
    EXPECT_EQ(Heard(loaded), 2);
    EXPECT_TRUE(Store().GuildCrusadeOpenDatas().empty());
    EXPECT_FALSE(GuildRules::CheckLeaveDuringCrusade(Store()));

    const int rewarded = Count(Store().GetCrusadeWeekRewardError);
    using W = M2C_GetGuildCrusadeWeekGift::ErrorType;
    // Each refusal shows its own text and raises the error event; code 11, for example, shows
    // string#5764.
    for (const auto& [error, text] : {std::pair{W::CrusadeFinishJoinGuild, "string#5781"},
                                      {W::ManagerDataError, "string#5753"},
                                      {W::WeekNotFinish, "string#5756"},
                                      {W::XmlDataError, "string#5761"},
                                      // A code this client does not name follows the same rule.
                                      {static_cast<W>(11), "string#5764"}}) {
        SCOPED_TRACE(text);
        M2C_GetGuildCrusadeWeekGift gift;
        gift.Error = error;
        Deliver(gift);
        EXPECT_EQ(AlertText(), text);
        ClearAlert();
    }
    // One event for each of the five refusals, the unnamed code included.
    EXPECT_EQ(Heard(rewarded), 5);

    size_t got = 0;
    Store().GetCrusadeWeekReward.Subscribe([&got](const IGuildManager::GetItemList& items) { got = items.size(); });
    M2C_GetGuildCrusadeWeekGift gift;
    gift.Error = W::Success;
    gift.UpdateRecord = std::make_shared<GuildCrusadePersonalRecord>();
    gift.UpdateRecord->Week = 2;
    gift.GetItems = {std::make_shared<GetItem>()};
    Deliver(gift);
    // The same gift arrives twice. Its record replaces the stored one of that group and week, so
    // the player keeps a single entry.
    Deliver(gift);
    EXPECT_EQ(got, 1u);
    EXPECT_EQ(Store().Self()->GuildCrusadeRecords.size(), 1u) << "one record per group and week";
}

TEST_F(GuildManagerTest, SetupRoutesEachOfTheTwentyFourTypesToItsOwnHandler) {
    Network::Protocols::ProtocolRouter<> router;
    Store().RegisterHandlers(router);
    // The number of registered types. A handler added to or dropped from the registration changes
    // it.
    EXPECT_EQ(router.Count(), 24u);
    Join();
    M2C_GetInviteCharacter invited;
    invited.Error = GuildOperateError::None;
    invited.InviteMembers = {Character(Guid::NewGuid())};
    // Goes through the router and not straight to Handle, so it tests the registration itself.
    EXPECT_TRUE(router.Dispatch(invited));
    EXPECT_EQ(Store().AlreadyInvitedCharacters().size(), 1u);
    // None is not an error, so the reply fills its list without an alert.
    EXPECT_FALSE(AlertWnd::Instance);
    M2C_QueryGuildCharacter refused;
    refused.Error = GuildOperateError::NoPermission;
    EXPECT_TRUE(router.Dispatch(refused));
    // The refusal of a query uses the same table as the operation errors: NoPermission is shown as
    // string#4084.
    EXPECT_EQ(AlertText(), "string#4084");
}

}  // namespace
}  // namespace Velmo::Testing
