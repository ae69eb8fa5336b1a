/*
 * Holds the client's guild state, sends the guild requests and applies the server's replies and
 * pushes. Requests take two paths: Post sends without waiting, while SendLocked marks a request as
 * pending in m_Locked, and further locked requests are dropped without notice until it ends.
 * RegisterHandlers ties message types to the Handle overloads, which change the state first and
 * raise an event afterwards, so listeners read the new values. A null GuildData means the player
 * has no guild; updates that need one are then logged and ignored. Raid records are merged into
 * the guild by key instead of replacing it.
 */
#include "social/GuildManager.h"

#include <algorithm>
#include <span>

#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Network.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "social/GuildRules.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/ResultTexts.h"
#include "ui/UIHost.h"

using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::Guilds::GuildLeaveReason;
using GameCore::Guilds::GuildMemberPermission;
using GameCore::Guilds::PolicyType;
using Velmo::Loggers::Logger;

namespace {

// A guild error n shows the text 4080 + n.
constexpr uint32_t GuildErrorOffset = 4080;

// Null when the slot is empty or holds another type; callers then skip that update.
template <class Store>
Store* StoreAs(StoreSlot slot) {
    return dynamic_cast<Store*>(GData::Find(slot));
}

// Sends without the lock, so it goes out even while a locked request is pending.
void Post(std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> message) {
    Kit::Request::Post(std::move(message));
}

// Copies the pointers, not the records: removing an entry from the copy leaves the source array
// alone, but changing a record shows in both.
template <class T>
std::vector<T> CopyOf(const Velmo::Array<T>& items) {
    return std::vector<T>(items.begin(), items.end());
}

// Removes the first entry with that id; false when none has it.
bool RemoveFirst(IGuildManager::GuildCharacterList& list, const Velmo::Guid& id) {
    // Null entries are skipped and stay in the list.
    const auto it = std::find_if(list.begin(), list.end(), [&id](const auto& c) { return c && c->Id == id; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Replace-or-append on a working copy: for each incoming record the first stored one that `same`
// matches goes, and the incoming one is appended.
template <class T, class Same>
Velmo::Array<std::shared_ptr<T>> Merged(const Velmo::Array<std::shared_ptr<T>>& stored,
                                        std::span<const std::shared_ptr<T>> incoming, Same same) {
    // Stored weeks 1 and 2 with an incoming week 1 give week 2, then the new week 1: an updated
    // record moves to the end. The stored array itself is not changed; the caller assigns the
    // result.
    std::vector<std::shared_ptr<T>> work(stored.begin(), stored.end());
    for (const auto& record : incoming) {
        // A null incoming record is skipped, while stored nulls are kept.
        if (!record) continue;
        // The search runs over the working copy, so when two incoming records have the same key,
        // the later one replaces the earlier.
        const auto it =
            std::find_if(work.begin(), work.end(), [&](const std::shared_ptr<T>& s) { return s && same(*s, *record); });
        if (it != work.end()) work.erase(it);
        work.push_back(record);
    }
    return Velmo::Array<std::shared_ptr<T>>(std::move(work));
}

// A week-reward refusal's text is this one plus its code, codes this client does not name included.
constexpr uint32_t WeekGiftErrorTextBase = 5753;

void Alert(uint32_t textId) { AlertWnd::Create(textId, 0); }

}  // namespace

// Until this has run, no guild message reaches the handlers below.
void GuildManager::Setup(Network& network) { RegisterHandlers(network.ProtocolRouter()); }

void GuildManager::RegisterHandlers(Router& router) {
    // The argument is a typed null pointer that just carries the message type into M and is never
    // dereferenced. Handle is chosen by overload, so a type listed here without a matching Handle
    // does not compile.
    const auto on = [this, &router]<class M>(M*) {
        router.Register<M>([this](const M& message) { Handle(message); }, this);
    };
    // A new message type needs a line here as well as its Handle overload; the overload alone
    // would never be called.
    on(static_cast<M2C_LoadGuild*>(nullptr));
    on(static_cast<M2C_CreateGuild*>(nullptr));
    on(static_cast<M2C_DissolveGuild*>(nullptr));
    on(static_cast<M2C_LeaveGuild*>(nullptr));
    on(static_cast<M2C_NotifyUpdateGuildCharacterJoinRequest*>(nullptr));
    on(static_cast<M2C_UpdateGuildBulletin*>(nullptr));
    on(static_cast<M2C_UpdateGuildJoinRequest*>(nullptr));
    on(static_cast<M2C_UpdateGuildMembers*>(nullptr));
    on(static_cast<M2C_UpdateGuildRecruitRule*>(nullptr));
    on(static_cast<M2C_QueryGuildSummary*>(nullptr));
    on(static_cast<M2C_QueryGuildCharacter*>(nullptr));
    on(static_cast<M2C_InviteGuildMember*>(nullptr));
    on(static_cast<M2C_GetInviteCharacter*>(nullptr));
    on(static_cast<M2C_AddInviteCharacter*>(nullptr));
    on(static_cast<M2C_CancelInviteCharacter*>(nullptr));
    on(static_cast<M2C_FindInviteCharacter*>(nullptr));
    on(static_cast<M2C_GuildOperateResponse*>(nullptr));
    on(static_cast<M2C_GetGuildMessage*>(nullptr));
    on(static_cast<M2C_AddGuildMessage*>(nullptr));
    on(static_cast<M2C_SupportGuildMember*>(nullptr));
    on(static_cast<M2C_LoadCrusadeData*>(nullptr));
    on(static_cast<M2C_GetGuildCrusadeWeekGift*>(nullptr));
    on(static_cast<M2C_GetCrusadeRankData*>(nullptr));
    on(static_cast<M2C_LoadCrusadeOpenData*>(nullptr));
}

// ---- State --------------------------------------------------------------------------------------

IGuildManager::GuildCharacterPtr GuildManager::Self() const {
    // Returns the pointer stored in the member list, so writing through it changes the guild's own
    // record. Null without a guild, and also when the current member list does not contain the
    // player.
    if (!GuildData) return nullptr;
    const Velmo::Guid self = GData::Character().AccountId();
    for (const auto& member : GuildData->Members)
        if (member && member->Id == self) return member;
    return nullptr;
}

std::shared_ptr<GuildCrusadeOpenData> GuildManager::NowOpenCrusade() const {
    // Judged by server time, not the device clock. If several openings are valid at once, the
    // first in the list wins.
    const Velmo::DateTime now = GData::ServerTime();
    for (const auto& open : m_GuildCrusadeOpenDatas)
        if (open && open->Valid(now)) return open;
    return nullptr;
}

std::vector<std::shared_ptr<GuildCharacterData>> GuildManager::GetGuildMembers(bool includeSelf) const {
    std::vector<std::shared_ptr<GuildCharacterData>> members;
    if (!GuildData) return members;
    // This path returns the list as it is, null entries included; the loop below drops them, so
    // callers that ask for everyone must test each entry.
    if (includeSelf) return CopyOf(GuildData->Members);
    const Velmo::Guid self = GData::Character().AccountId();
    for (const auto& member : GuildData->Members)
        if (member && member->Id != self) members.push_back(member);
    return members;
}

// Picks from the stored messages in the container's own order; no sorting is done here.
std::vector<IGuildManager::GuildMessagePtr> GuildManager::GetMessages(GuildMessageType type) const {
    std::vector<GuildMessagePtr> messages;
    for (const auto& [id, message] : m_GuildMessages)
        if (message && message->IsSameType(type)) messages.push_back(message);
    return messages;
}

bool GuildManager::CheckCanSupportMember() const {
    if (!GuildData) return false;
    const auto self = Self();
    const int32_t given = GuildRules::GetSupportCount(self ? self->GuildSupportChar.get() : nullptr, GData::ServerTime());
    // Members still open to support: the total, less the player, less those already supported.
    // Five members and two supports given leave 2; four members and three supports leave 0, so the
    // answer is no whatever the limit. The cast to a signed type keeps an empty list from wrapping
    // round to a huge number.
    const auto others = static_cast<int64_t>(GuildData->Members.size()) - 1 - given;
    return others > 0 && given < GuildRules::SupportLimit;
}

bool GuildManager::CheckCanApplicationMember() const {
    if (!GuildData || GuildData->JoinRequests.empty()) return false;
    // A missing parameter gives a limit of 0, so no one can be accepted then.
    const int32_t limit = GameCore::GameSettingContextExtensions::GetIntParameter(
        GData::Settings(), GameCore::ParameterDefine::Guild_Member_Limit_Amount, 0);
    return static_cast<int64_t>(GuildData->Members.size()) < limit;
}

// Replaces the record with the same id or adds a new one. Either way it ends up last, so the order
// of members is not stable across updates. The array is rebuilt from a copy and assigned whole.
void GuildManager::UpdateGuildCharacter(const GuildCharacterPtr& character) {
    if (!GuildData || !character) return;
    std::vector<GuildCharacterPtr> members = CopyOf(GuildData->Members);
    RemoveFirst(members, character->Id);
    members.push_back(character);
    GuildData->Members = Velmo::Array<GuildCharacterPtr>(std::move(members));
}

// Error 1 shows text 4081. A code this client does not know has no text, so its bare number is
// shown with an empty title.
void GuildManager::ShowErrorMessage(GuildOperateError error) {
    if (error == GuildOperateError::None) return;
    const auto value = static_cast<uint32_t>(error);
    if (GuildRules::IsKnownError(error))
        AlertWnd::Create(AlertWnd::DefaultTitleId, GuildErrorOffset + value, AlertWnd::DefaultButtonId);
    else
        AlertWnd::Create("", std::to_string(value), "");
}

// The pointer belongs to GuildData and must not be kept: the next load or leave replaces or frees
// the guild. The request's name is used for the log alone.
const GuildData* GuildManager::GuildFor(const char* request) const {
    if (!GuildData) Logger::Instance().Warning("GuildManager: {0} needs a guild; the player has none.", request);
    return GuildData.get();
}

// The counterpart of GuildFor for incoming messages, where an update can still arrive after the
// player has left.
bool GuildManager::InGuild(const char* message) const {
    if (GuildData) return true;
    Logger::Instance().Warning("GuildManager: {0} ignored, the player has no guild.", message);
    return false;
}

bool GuildManager::AddMessage(const GuildMessagePtr& message) {
    // The first message with an id stays. A repeat is refused and does not overwrite it, so
    // overlapping replies can be added without care for duplicates.
    if (!message || m_GuildMessages.ContainsKey(message->MessageId)) return false;
    m_GuildMessages.Set(message->MessageId, message);
    return true;
}

// Null data is valid and leaves the player without a guild. The old messages are cleared before
// that test, so they go in both cases.
void GuildManager::ApplyGuild(std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildData> data) {
    GuildData = std::move(data);
    m_GuildMessages.Clear();
    if (!GuildData) return;
    for (const auto& message : GuildData->GuildMessageDatas) AddMessage(message);
    // A time of 0 leaves the stored value as it was.
    if (GuildData->LastMessageTime != 0) m_LastMessageTime = GuildData->LastMessageTime;
}

// ---- Requests -----------------------------------------------------------------------------------

void GuildManager::SendRequestGuildData() { Post(std::make_shared<C2M_RequestGuildData>()); }

void GuildManager::SendCreateGuild(const std::string& guildName, PolicyType policy, bool isPublic, bool autoApplying) {
    // A click during a pending request is dropped without an alert or a log entry.
    if (m_Locked.Pending()) return;
    // The name is checked before the lock is taken, so a refused name neither blocks other
    // requests nor reaches the server.
    if (const GuildOperateError error = GuildRules::CheckGuildName(GData::Settings(), guildName);
        error != GuildOperateError::None) {
        ShowErrorMessage(error);
        return;
    }
    // Filled before sending; SendLocked is given the reply type it waits for, here
    // M2C_CreateGuild.
    auto request = std::make_shared<C2M_CreateGuild>();
    request->GuildName = guildName;
    request->Policy = policy;
    request->Public = isPublic;
    request->AutoApplying = autoApplying;
    // The time-out's alert waits for the mask's fade, which would hide it.
    SendLocked<M2C_CreateGuild>(request, [] { Kit::AfterMask([] { Alert(CreateTimeoutTextId); }); });
}

void GuildManager::SendQueryGuildSummary() { Post(std::make_shared<C2M_QueryGuildSummary>()); }

// Posted without the lock and without any local change, so the lobby's lists stay as they are
// until the server answers.
void GuildManager::SendJoinGuild(const Velmo::Guid& guildId) {
    auto request = std::make_shared<C2M_JoinGuild>();
    request->GuildId = guildId;
    Post(request);
}

void GuildManager::SendCancelJoin(const Velmo::Guid& guildId) {
    auto request = std::make_shared<C2M_CancelJoinGuild>();
    request->GuildId = guildId;
    Post(request);
}

void GuildManager::SendEditBulletin(const std::string& newBulletin) {
    auto request = std::make_shared<C2M_EditBulletin>();
    request->Bulletin = newBulletin;
    Post(request);
}

// Changes nothing locally; the rule in GuildData is replaced when M2C_UpdateGuildRecruitRule
// arrives.
void GuildManager::SendEditRecruitRule(PolicyType policy, bool isPublic, bool autoApplying) {
    auto request = std::make_shared<C2M_EditRecruitRule>();
    request->Policy = policy;
    request->Public = isPublic;
    request->AutoApplying = autoApplying;
    Post(request);
}

// Uses the same message as SendQueryMemberCharacter with another option, but under the lock. One
// handler answers both and goes by the options in the reply.
void GuildManager::SendQueryInApplyingCharacter() {
    if (m_Locked.Pending()) return;
    auto request = std::make_shared<C2M_QueryGuildCharacter>();
    request->Options = QueryGuildCharacterOptions::InApplying;
    SendLocked<M2C_QueryGuildCharacter>(request);
}

void GuildManager::SendQueryMemberCharacter() {
    auto request = std::make_shared<C2M_QueryGuildCharacter>();
    request->Options = QueryGuildCharacterOptions::Member;
    Post(request);
}

void GuildManager::SendInviteGuildMember() {
    // The pending test comes before GuildFor, so a dropped request does not log a missing guild.
    // The invitation requests below keep this order.
    if (m_Locked.Pending()) return;
    const auto* guild = GuildFor("C2M_InviteGuildMember");
    if (!guild) return;
    auto request = std::make_shared<C2M_InviteGuildMember>();
    request->GuildId = guild->Id;
    SendLocked<M2C_InviteGuildMember>(request);
}

void GuildManager::SendGetInviteCharacter() {
    if (m_Locked.Pending()) return;
    const auto* guild = GuildFor("C2M_GetInviteCharacter");
    if (!guild) return;
    auto request = std::make_shared<C2M_GetInviteCharacter>();
    request->GuildId = guild->Id;
    SendLocked<M2C_GetInviteCharacter>(request);
}

void GuildManager::SendAddInviteCharacter(const GuildCharacterPtr& charData) {
    if (m_Locked.Pending()) return;
    const auto* guild = GuildFor("C2M_AddInviteCharacter");
    if (!guild) return;
    // The whole record is sent, not just an id, so a null one is logged and stopped here.
    if (!charData) {
        Logger::Instance().Warning("GuildManager: C2M_AddInviteCharacter without the player to invite; not sent.");
        return;
    }
    auto request = std::make_shared<C2M_AddInviteCharacter>();
    request->GuildId = guild->Id;
    request->InviteCharacter = charData;
    SendLocked<M2C_AddInviteCharacter>(request);
}

// The guild id comes from the caller and GuildData is not consulted, so a player without a guild
// can send this too. The reply names the guild again for that side.
void GuildManager::SendCancelInviteCharacter(const Velmo::Guid& guildId, const GuildCharacterPtr& charData) {
    if (m_Locked.Pending()) return;
    if (!charData) {
        Logger::Instance().Warning("GuildManager: C2M_CancelInviteCharacter without the invited player; not sent.");
        return;
    }
    auto request = std::make_shared<C2M_CancelInviteCharacter>();
    request->GuildId = guildId;
    request->InviteCharacter = charData;
    SendLocked<M2C_CancelInviteCharacter>(request);
}

// Needs no guild and does not check the id; GuildCharacterListInInvitePage does that before it
// calls.
void GuildManager::SendFindInviteCharacter(const std::string& inviteId) {
    if (m_Locked.Pending()) return;
    auto request = std::make_shared<C2M_FindInviteCharacter>();
    request->InviteId = inviteId;
    SendLocked<M2C_FindInviteCharacter>(request);
}

// Rejecting and approving are one message that differs in Approved alone.
void GuildManager::SendRejectJoin(const Velmo::Guid& id) {
    auto request = std::make_shared<C2M_ConfirmJoin>();
    request->AccountId = id;
    request->Approved = false;
    Post(request);
}

void GuildManager::SendApproveJoin(const Velmo::Guid& id) {
    auto request = std::make_shared<C2M_ConfirmJoin>();
    request->AccountId = id;
    request->Approved = true;
    Post(request);
}

void GuildManager::SendLeaveGuild() { Post(std::make_shared<C2M_LeaveGuild>()); }

void GuildManager::SendDissolveGuild() { Post(std::make_shared<C2M_DissolveGuild>()); }

void GuildManager::SendKickOut(const Velmo::Guid& id) {
    auto request = std::make_shared<C2M_KickOutGuildMember>();
    request->AccountId = id;
    Post(request);
}

void GuildManager::SendAppoint(const Velmo::Guid& id, GuildMemberPermission permission) {
    // Only the value is checked, not whether the player may appoint anyone; that is left to the
    // caller and the server.
    if (!GuildRules::IsKnownPermission(permission)) {
        Logger::Instance().Warning("GuildManager: C2M_AppointGuildMember with the unknown permission {0}; not sent.",
                                   static_cast<uint32_t>(permission));
        return;
    }
    auto request = std::make_shared<C2M_AppointGuildMember>();
    request->AccountId = id;
    request->Permission = permission;
    Post(request);
}

void GuildManager::SendConfirmLeaveNotify() { Post(std::make_shared<C2M_ConfirmGuildLeaveNotify>()); }

// The reply is added to the stored messages by id, so asking for a span that overlaps them creates
// no duplicates.
void GuildManager::SendGetGuildMessage(const Velmo::Guid& id, int64_t lastTime) {
    auto request = std::make_shared<C2M_GetGuildMessage>();
    request->GuildId = id;
    request->LastTime = lastTime;
    Post(request);
}

void GuildManager::SendAddGuildMessage(const std::string& message, GuildMessageType type) {
    auto request = std::make_shared<C2M_AddGuildMessage>();
    request->Message = message;
    request->MessageType = static_cast<uint8_t>(type);
    Post(request);
}

// AP and support records change when M2C_SupportGuildMember arrives, not here.
void GuildManager::SendSupportAP(const Velmo::Guid& memberAccountId) {
    auto request = std::make_shared<C2M_SupportGuildMember>();
    request->MemberAccountId = memberAccountId;
    Post(request);
}

void GuildManager::SendGetGuildSupportAP() { Post(std::make_shared<C2M_GetGuildSupportAP>()); }

// ---- Replies and pushes -------------------------------------------------------------------------

void GuildManager::Handle(const M2C_LoadGuild& message) {
    // Null data means the player has no guild, and the load still counts as done.
    ApplyGuild(message.Data);
    // Set before the main screen's check and the event, so whatever they trigger already finds the
    // load finished.
    m_IsLoad = true;
    MainScreen::CheckLoadTheOpenMainScreen();
    ReceiveLoadGuild.Raise();
}

void GuildManager::Handle(const M2C_CreateGuild& message) {
    // The request ended as the reply came; what it changes waits until the mask has faded.
    Kit::AfterMask([this, life = std::weak_ptr<int>(m_Life), error = message.Error, data = message.Data] {
        // The fade gives the manager time to be destroyed. The weak pointer shows that, and this
        // must not be used once it has expired. Error and data are captured as copies because the
        // message is only a reference.
        if (life.expired()) return;
        // AlreadyIsMember counts as success: the reply's guild is applied and the event raised as
        // for a new one.
        if (error != GuildOperateError::None && error != GuildOperateError::AlreadyIsMember) {
            ShowErrorMessage(error);
            return;
        }
        ApplyGuild(data);
        ReceiveCreateGuild.Raise();
    });
}

void GuildManager::Handle(const M2C_DissolveGuild&) {
    GuildData = nullptr;
    // Guild and reason are both set before the event, so listeners can read why the guild is gone.
    m_NotifyLeaveReason = GuildLeaveReason::Dissolve;
    ReceiveDissolveGuild.Raise();
}

void GuildManager::Handle(const M2C_LeaveGuild& message) {
    GuildData = nullptr;
    // The messages belong to the guild just left and would otherwise show up in the next one.
    m_GuildMessages.Clear();
    m_NotifyLeaveReason = message.Reason;
    ReceiveLeaveGuild.Raise();
}

// Takes the message without effect; the join requests themselves arrive with
// M2C_UpdateGuildJoinRequest.
void GuildManager::Handle(const M2C_NotifyUpdateGuildCharacterJoinRequest&) {}

void GuildManager::Handle(const M2C_UpdateGuildBulletin& message) {
    if (!InGuild("M2C_UpdateGuildBulletin")) return;
    GuildData->Bulletin = message.Bulletin;
    ReceiveUpdateBulletin.Raise();
}

void GuildManager::Handle(const M2C_UpdateGuildJoinRequest& message) {
    if (!InGuild("M2C_UpdateGuildJoinRequest")) return;
    GuildData->JoinRequests = message.JoinRequests;
    // An empty member list means no change here, so the known members stay. The join requests are
    // replaced even by an empty list.
    if (!message.Members.empty()) GuildData->Members = message.Members;
    // A player who became a member is no longer invitable.
    for (const auto& member : GuildData->Members) {
        if (!member) continue;
        // Both invitation lists are cleaned against the full member list, so a player missed by an
        // earlier update is caught too.
        RemoveFirst(m_InviteMembers, member->Id);
        RemoveFirst(m_AlreadyInviteds, member->Id);
    }
    // Members, requests and both invitation lists may have changed, so four events follow, raised
    // once all the state is in place.
    ReceiveUpdateGuildJoinRequest.Raise();
    ReceiveUpdateBulletin.Raise();
    ReceiveUpdateGuildInvite.Raise(m_InviteMembers);
    ReceiveUpdateAlreadyInvite.Raise(m_AlreadyInviteds);
}

void GuildManager::Handle(const M2C_UpdateGuildMembers& message) {
    if (!InGuild("M2C_UpdateGuildMembers")) return;
    // Replaces the list as received, an empty one included.
    GuildData->Members = message.Members;
    // AddMessage would refuse a repeated message by itself. The test is here so that the last
    // message time does not move for a message already stored.
    if (message.Message && !m_GuildMessages.ContainsKey(message.Message->MessageId)) {
        m_LastMessageTime = message.LastTime;
        AddMessage(message.Message);
    }
    ReceiveUpdateMember.Raise();
    ReceiveUpdateBulletin.Raise();
}

void GuildManager::Handle(const M2C_UpdateGuildRecruitRule& message) {
    if (!InGuild("M2C_UpdateGuildRecruitRule")) return;
    GuildData->RecruitRule = message.Rule;
    ReceiveUpdateRecruitRule.Raise();
}

void GuildManager::Handle(const M2C_QueryGuildSummary& message) {
    // Tells a missing list from an empty one: a missing one is logged, and both reach the lobby as
    // an empty list.
    const auto listOf = [](const Velmo::Array<std::shared_ptr<GuildSummaryData>>& list, const char* name) {
        if (list.IsNull())
            Logger::Instance().Warning("GuildManager: M2C_QueryGuildSummary without its {0} list; shown empty.", name);
        return CopyOf(list);
    };
    // Nothing is stored: the lists exist in this event alone, so a listener that subscribes later
    // has to send the query again. The order is applied to, suggested, inviting.
    ReceiveGuildSummary.Raise(listOf(message.InApplyings, "InApplyings"), listOf(message.Suggests, "Suggests"),
                              listOf(message.Invites, "Invites"));
}

void GuildManager::Handle(const M2C_QueryGuildCharacter& message) {
    if (message.Error != GuildOperateError::None) {
        ShowErrorMessage(message.Error);
        return;
    }
    if (!InGuild("M2C_QueryGuildCharacter")) return;
    // The options are tested as separate bits, so one reply can carry members and applicants
    // together. A list whose bit is not set is left alone, even if it is empty in the message.
    const auto options = static_cast<uint8_t>(message.Options);
    if (options & static_cast<uint8_t>(QueryGuildCharacterOptions::Member)) {
        GuildData->Members = message.Members;
        ReceiveUpdateMember.Raise();
        ReceiveUpdateBulletin.Raise();
    }
    if (options & static_cast<uint8_t>(QueryGuildCharacterOptions::InApplying)) {
        GuildData->JoinRequests = message.InApplyings;
        ReceiveUpdateGuildJoinRequest.Raise();
    }
}

void GuildManager::Handle(const M2C_InviteGuildMember& message) {
    // On an error the last known candidates stay and no event is raised, so the page keeps its
    // rows.
    if (message.Error != GuildOperateError::None) {
        ShowErrorMessage(message.Error);
        return;
    }
    m_InviteMembers = CopyOf(message.InviteMembers);
    ReceiveUpdateGuildInvite.Raise(m_InviteMembers);
}

void GuildManager::Handle(const M2C_GetInviteCharacter& message) {
    if (message.Error != GuildOperateError::None) {
        ShowErrorMessage(message.Error);
        return;
    }
    // Replaces the whole list; AddInviteCharacter and CancelInviteCharacter then adjust it entry
    // by entry.
    m_AlreadyInviteds = CopyOf(message.InviteMembers);
    ReceiveUpdateAlreadyInvite.Raise(m_AlreadyInviteds);
}

void GuildManager::Handle(const M2C_AddInviteCharacter& message) {
    using E = M2C_AddInviteCharacter::GuildInviteError;
    // The numbers pair a result code with a text id, so code 4 shows text 4666. If TextOf gives no
    // text, the refusal ends without an alert; the lists stay unchanged either way.
    if (message.ErrorType != E::Success) {
        if (const auto text =
                ResultTexts::TextOf(message.ErrorType, {{1, 4664}, {2, 4081}, {4, 4666}, {5, 4083}, {6, 4081}}))
            Alert(*text);
        return;
    }
    if (!message.InviteMember) {
        Logger::Instance().Warning("GuildManager: M2C_AddInviteCharacter without the invited player; nothing changed.");
        return;
    }
    const Velmo::Guid id = message.InviteMember->Id;
    // The player moves from the candidates to the invited. The search before the append keeps a
    // repeated reply from listing the player twice.
    RemoveFirst(m_InviteMembers, id);
    if (std::none_of(m_AlreadyInviteds.begin(), m_AlreadyInviteds.end(),
                     [&id](const auto& c) { return c && c->Id == id; }))
        m_AlreadyInviteds.push_back(message.InviteMember);
    // Sends the stored candidates, so after a search the page goes back from the single result to
    // the full list.
    ReceiveUpdateGuildInvite.Raise(m_InviteMembers);
    ReceiveUpdateAlreadyInvite.Raise(m_AlreadyInviteds);
}

void GuildManager::Handle(const M2C_CancelInviteCharacter& message) {
    using E = M2C_CancelInviteCharacter::GuildInviteError;
    if (message.ErrorType != E::Success) {
        if (const auto text = ResultTexts::TextOf(message.ErrorType, {{1, 4081}, {2, 4081}, {3, 4658}, {4, 4083}}))
            Alert(*text);
        return;
    }
    // The player may be missing from the reply. Both events are raised even so: the first
    // refreshes the page of invited players, the second tells listeners which guild's invitation
    // is gone.
    if (message.InviteMember) RemoveFirst(m_AlreadyInviteds, message.InviteMember->Id);
    ReceiveUpdateAlreadyInvite.Raise(m_AlreadyInviteds);
    ReceiveUpdateInviteSummary.Raise(message.GuildId);
}

void GuildManager::Handle(const M2C_FindInviteCharacter& message) {
    using R = M2C_FindInviteCharacter::ResultType;
    if (message.Result != R::Success) {
        if (const auto text = ResultTexts::TextOf(
                message.Result, {{1, 4659}, {2, 4660}, {3, 4661}, {4, 3259}, {5, 4662}, {6, 4663}, {7, 4664}, {8, 4081}}))
            Alert(*text);
        return;
    }
    // Shown, not stored: the next candidate reply replaces it.
    GuildCharacterList found;
    // A success without a player gives an empty list, and the page then shows its note that there
    // is no one to invite.
    if (message.InviteMember) found.push_back(message.InviteMember);
    ReceiveUpdateGuildInvite.Raise(found);
}

// Error None shows nothing, so a plain confirmation passes unnoticed.
void GuildManager::Handle(const M2C_GuildOperateResponse& message) { ShowErrorMessage(message.Error); }

void GuildManager::Handle(const M2C_GetGuildMessage& message) {
    // Entries already stored are refused by id, so just the new ones are added. The time is taken
    // over in any case.
    for (const auto& entry : message.GuildMessages) AddMessage(entry);
    m_LastMessageTime = message.LastTime;
    UpdateMessage.Raise();
}

void GuildManager::Handle(const M2C_AddGuildMessage& message) {
    AddMessage(message.GuildMessage);
    // Unlike the member update, the time moves even when the message was already known.
    m_LastMessageTime = message.LastTime;
    UpdateMessage.Raise();
}

void GuildManager::Handle(const M2C_SupportGuildMember& message) {
    using E = M2C_SupportGuildMember::GuildSupportError;
    const auto& settings = GData::Settings();
    if (message.SupportError != E::None) {
        // Read for one refusal alone: the support limit's text has a place for the number, which
        // is why that code is handled apart from the table.
        const int32_t limit = GameCore::GameSettingContextExtensions::GetIntParameter(
            settings, GameCore::ParameterDefine::Guild_Be_Supported_Times_Limit, 0);
        // Codes in the table use a fixed text; code 2, for example, shows 4628. If there is none,
        // the handler returns without an alert and without the member event.
        std::string text;
        if (message.SupportError == E::BeSupportTimesLimit)
            text = GameCore::GameSettingContextExtensions::Format(settings, 4676, limit);
        else if (const auto id = ResultTexts::TextOf(message.SupportError, {{1, 4081}, {2, 4628}, {3, 4648}, {4, 4649}}))
            text = UIHost::GetString(*id);
        else
            return;
        AlertWnd::Create(UIHost::GetString(SupportTitleId), text, "");
        return;
    }
    // Without a guild there are no member records to update; the AP still counts.
    if (GuildData) {
        // The player's own support record, which CheckCanSupportMember counts, is replaced here
        // through the pointer into the member list.
        if (const auto self = Self()) self->GuildSupportChar = message.GuildSupport;
        // The supported member is found by account id, and the search stops at the first match. A
        // reply without this record changes the player's own one alone.
        if (message.TargetGuildSupport)
            for (const auto& member : GuildData->Members)
                if (member && member->Id == message.TargetGuildSupport->AccountId) {
                    member->GuildSupportChar = message.TargetGuildSupport;
                    break;
                }
    } else {
        Logger::Instance().Warning("GuildManager: M2C_SupportGuildMember without a guild; only its AP is applied.");
    }
    // The gain is measured, not taken from the message: 40 AP before the update and 50 after it
    // show as 10. Without a fatigue store it stays 0.
    int32_t gained = 0;
    if (auto* fatigue =
            StoreAs<GameCore::FatigueSystem::FatigueBase::ICharacterFatigueManagerBase>(StoreSlot::FatigueManager)) {
        // The maximum is worked out once, so both readings use the same cap.
        const int32_t maxAP = fatigue->GetMaxAP(GData::Character().Level());
        const int32_t before = fatigue->GetAP(GData::ServerTime(), maxAP);
        if (message.UpdateFatigue) fatigue->UpdateFatigueData(message.UpdateFatigue);
        gained = fatigue->GetAP(GData::ServerTime(), maxAP) - before;
    }
    AlertWnd::Create(UIHost::GetString(SupportTitleId),
                     GameCore::GameSettingContextExtensions::Format(
                         settings, message.SupportMember ? SupportGivenTextId : SupportTakenTextId, gained),
                     "");
    // Raised even without a guild, so an open view still refreshes.
    ReceiveUpdateMember.Raise();
}

void GuildManager::Handle(const M2C_LoadCrusadeData& message) {
    using Error = M2C_LoadCrusadeData::ErrorType;
    switch (message.Error) {
    case Error::Success:
        // Openings, ranks and own rank are replaced, while the records and raid data below are
        // merged by key. The event comes last, once all five are in place.
        m_GuildCrusadeOpenDatas = CopyOf(message.CrusadeOpenDatas);
        m_CrusadeGuildRankDatas = CopyOf(message.RankDatas);
        m_NowCrusadeRank = message.GuildRank;
        UpdateGuildCrusadeRecords(message.GuildCrusadeRecords);
        UpdateGuildCrusadeDatas(message.GuildCrusadeDatas);
        LoadGuildCrusade.Raise();
        return;
    case Error::NoCrusadeOpenData:
    case Error::NoGuild:
        // No open raid, or no guild, still counts as a finished load: the openings are taken over,
        // while ranks and records keep their earlier values.
        m_GuildCrusadeOpenDatas = CopyOf(message.CrusadeOpenDatas);
        LoadGuildCrusade.Raise();
        return;
    case Error::ManagerError:
    case Error::GuildCharacterError:
        // Both codes are failures and differ in their text. The failed event is raised so that a
        // waiting view can stop waiting.
        Alert(message.Error == Error::GuildCharacterError ? GuildCharacterErrorTextId : ManagerErrorTextId);
        LoadGuildCrusadeFailed.Raise();
        return;
    }
    // A code this client lacks: nothing to show, but whoever waits for the load must go on.
    Logger::Instance().Warning("GuildManager: M2C_LoadCrusadeData with the unknown result {0}.",
                               static_cast<uint32_t>(message.Error));
    LoadGuildCrusadeFailed.Raise();
}

void GuildManager::Handle(const M2C_GetGuildCrusadeWeekGift& message) {
    using Error = M2C_GetGuildCrusadeWeekGift::ErrorType;
    if (message.Error == Error::Success) {
        // Coins, items, quests and the personal record are applied before the reward event, so a
        // listener that reads them sees the amounts after the reward.
        if (message.UpdateCoin) GData::CoinManager().UpdateCoinData(message.UpdateCoin);
        if (auto* items = StoreAs<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>(StoreSlot::ItemManager))
            items->UpdateItem(std::span(message.UpdateItems.Items()));
        if (auto* quests = StoreAs<GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase>(StoreSlot::QuestManager))
            quests->UpdateQuest(std::span(message.UpdateQuests.Items()));
        // Marks the claim in the player's own record; without a guild or a record this does
        // nothing.
        UpdateCrusadePersonalRecord(message.UpdateRecord);
        GetCrusadeWeekReward.Raise(CopyOf(message.GetItems));
        return;
    }
    // One code has its own text; the others are added to the base, so code n shows 5753 + n.
    if (message.Error == Error::CrusadeFinishJoinGuild)
        Alert(CrusadeFinishJoinGuildTextId);
    else
        Alert(WeekGiftErrorTextBase + static_cast<uint32_t>(message.Error));
    GetCrusadeWeekRewardError.Raise();
}

void GuildManager::Handle(const M2C_GetCrusadeRankData& message) {
    using Error = M2C_GetCrusadeRankData::ErrorType;
    switch (message.Error) {
    case Error::Success: {
        // Ranks of the raid open now go to the current list; another group's, or any that arrive
        // while none is open, go to the previous list.
        const auto open = NowOpenCrusade();
        if (open && open->CrusadeGroupId == message.CrusadeGroup)
            m_CrusadeGuildRankDatas = CopyOf(message.RankDatas);
        else
            m_PreviousCrusadeRankDatas = CopyOf(message.RankDatas);
        // The event carries the group, which lets a listener tell which of the two lists was
        // filled.
        GetCrusadeRankData.Raise(message.CrusadeGroup);
        return;
    }
    case Error::NoCrusadeOpenData:
    case Error::ManagerError:
        Alert(message.Error == Error::NoCrusadeOpenData ? CrusadeNotOpenTextId : ManagerErrorTextId);
        GetCrusadeRankDataError.Raise();
        return;
    }
}

void GuildManager::Handle(const M2C_LoadCrusadeOpenData& message) {
    // Replaces the openings alone; ranks and records are not touched.
    m_GuildCrusadeOpenDatas = CopyOf(message.CrusadeOpenDatas);
    LoadCrusadeOpen.Raise();
}

// ---- Raid record merges -------------------------------------------------------------------------

void GuildManager::UpdateGuildCrusadeRecords(const Velmo::Array<std::shared_ptr<GuildCrusadeRecord>>& records) {
    // The records live inside the guild, so without one there is nowhere to keep them.
    if (!GuildData) return;
    // One record per guild, raid group and week: a new week is added, and the same week replaces
    // the stored record.
    GuildData->GuildCrusadeRecords = Merged<GuildCrusadeRecord>(
        GuildData->GuildCrusadeRecords, std::span(records.Items()), [](const auto& a, const auto& b) {
            return a.GuildId == b.GuildId && a.CrusadeGroup == b.CrusadeGroup && a.Week == b.Week;
        });
}

void GuildManager::UpdateGuildCrusadeDatas(const Velmo::Array<std::shared_ptr<GuildCrusadeData>>& datas) {
    if (!GuildData) return;
    // The key has no week, so a guild keeps one entry per raid group.
    GuildData->GuildCrusadeDatas = Merged<GuildCrusadeData>(
        GuildData->GuildCrusadeDatas, std::span(datas.Items()),
        [](const auto& a, const auto& b) { return a.GuildId == b.GuildId && a.CrusadeGroup == b.CrusadeGroup; });
}

void GuildManager::UpdateCrusadePersonalRecord(const std::shared_ptr<GuildCrusadePersonalRecord>& record) {
    const auto self = Self();
    if (!self || !record) return;
    // Wrapped in an array of one, because Merged takes a span.
    const std::shared_ptr<GuildCrusadePersonalRecord> incoming[] = {record};
    // Self gives the pointer held in the member list, so this assignment updates the guild's data
    // directly.
    self->GuildCrusadeRecords =
        Merged<GuildCrusadePersonalRecord>(self->GuildCrusadeRecords, incoming, [](const auto& a, const auto& b) {
            return a.GuildId == b.GuildId && a.CrusadeGroup == b.CrusadeGroup && a.Week == b.Week;
        });
}
