// The guild store as every caller sees it: the shell (its loaded flag, the registration of its
// messages, which the network component asks for after every other handler), the screens below
// the guild feature (members, the raid load's events, the member record that battle and sweep
// replies carry) and the guild windows (the whole state, the events and every guild request).
// The defaults are those of a store that keeps no guild.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "core/Collections/Dictionary.h"
#include "gamecore/Guilds/GuildEnumerations.h"
#include "gamecore/Guilds/Protocols/GuildOperateError.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildMessage.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "platform/EventSource.h"

class Network;

class IGuildManager : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::GuildManager;

    using GuildCharacterPtr = std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData>;
    using GuildCharacterList = std::vector<GuildCharacterPtr>;
    using GuildSummaryList = std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildSummaryData>>;
    using GuildMessagePtr = std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildMessage>;
    using MessageMap = Velmo::Collections::Dictionary<Velmo::Guid, GuildMessagePtr, Velmo::GuidHash>;
    using CrusadeOpenList = std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData>>;
    using CrusadeRankList = std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeRankData>>;
    using GetItemList = std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>>;

    // The most invitations a guild may have outstanding.
    static constexpr int InInviteLimit = 30;

    virtual bool IsLoad() const = 0;
    virtual void SetIsLoad(bool value) = 0;
    // Registers the guild messages' handlers through the network component.
    virtual void Setup(Network& network) = 0;
    // The member records of the player's guild, the player's own only with `includeSelf`; empty
    // without a guild, and from a store that keeps no members.
    virtual std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData>>
    GetGuildMembers(bool includeSelf) const {
        (void)includeSelf;
        return {};
    }

    // Whether the player is in a guild; false from a store that keeps no guild.
    virtual bool HasGuild() const { return false; }
    // The player's guild's name; empty without a guild.
    virtual std::string GuildName() const { return {}; }

    // The player's guild; none without one.
    virtual std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildData> Data() const { return nullptr; }
    // The player's own member record; none without a guild or when the guild lacks it.
    virtual GuildCharacterPtr Self() const { return nullptr; }
    virtual GameCore::Guilds::GuildLeaveReason NotifyLeaveReason() const {
        return GameCore::Guilds::GuildLeaveReason::None;
    }
    virtual void SetNotifyLeaveReason(GameCore::Guilds::GuildLeaveReason reason) { (void)reason; }
    // The board messages by id.
    virtual const MessageMap& Messages() const {
        static const MessageMap none;
        return none;
    }
    // Invitation candidates last sent by the server, and the players the guild has invited.
    virtual const GuildCharacterList& InviteCharacters() const { return NoCharacters(); }
    virtual const GuildCharacterList& AlreadyInvitedCharacters() const { return NoCharacters(); }
    // Date-time ticks the server reported with the last message batch; 0 until one came.
    virtual int64_t LastMessageTime() const { return 0; }
    virtual const CrusadeOpenList& GuildCrusadeOpenDatas() const {
        static const CrusadeOpenList none;
        return none;
    }
    virtual const CrusadeRankList& CrusadeGuildRankDatas() const { return NoRanks(); }
    virtual const CrusadeRankList& PreviousCrusadeGuildRankDatas() const { return NoRanks(); }
    virtual int32_t NowCrusadeRank() const { return 0; }
    // The raid period open at the server time; none when no period is open.
    virtual std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData> NowOpenCrusade() const {
        return nullptr;
    }
    // A locked request is in flight.
    virtual bool Lock() const { return false; }

    // Alerts a guild operation's refusal.
    virtual void ShowErrorMessage(GameCore::Guilds::Protocols::GuildOperateError error) { (void)error; }
    // The guild requests; each is dropped by a store that keeps no guild.
    virtual void SendRequestGuildData() {}
    virtual void SendCreateGuild(const std::string& guildName, GameCore::Guilds::PolicyType policy, bool isPublic,
                                 bool autoApplying) {
        (void)guildName, (void)policy, (void)isPublic, (void)autoApplying;
    }
    virtual void SendQueryGuildSummary() {}
    virtual void SendJoinGuild(const Velmo::Guid& guildId) { (void)guildId; }
    virtual void SendCancelJoin(const Velmo::Guid& guildId) { (void)guildId; }
    virtual void SendEditBulletin(const std::string& newBulletin) { (void)newBulletin; }
    virtual void SendEditRecruitRule(GameCore::Guilds::PolicyType policy, bool isPublic, bool autoApplying) {
        (void)policy, (void)isPublic, (void)autoApplying;
    }
    virtual void SendQueryInApplyingCharacter() {}
    virtual void SendInviteGuildMember() {}
    virtual void SendAddInviteCharacter(const GuildCharacterPtr& charData) { (void)charData; }
    virtual void SendCancelInviteCharacter(const Velmo::Guid& guildId, const GuildCharacterPtr& charData) {
        (void)guildId, (void)charData;
    }
    virtual void SendFindInviteCharacter(const std::string& inviteId) { (void)inviteId; }
    virtual void SendGetInviteCharacter() {}
    virtual void SendQueryMemberCharacter() {}
    virtual void SendRejectJoin(const Velmo::Guid& id) { (void)id; }
    virtual void SendApproveJoin(const Velmo::Guid& id) { (void)id; }
    virtual void SendLeaveGuild() {}
    virtual void SendDissolveGuild() {}
    virtual void SendKickOut(const Velmo::Guid& id) { (void)id; }
    virtual void SendAppoint(const Velmo::Guid& id, GameCore::Guilds::GuildMemberPermission permission) {
        (void)id, (void)permission;
    }
    virtual void SendConfirmLeaveNotify() {}
    virtual void SendGetGuildMessage(const Velmo::Guid& id, int64_t lastTime) { (void)id, (void)lastTime; }
    virtual void SendAddGuildMessage(const std::string& message,
                                     GameCore::Guilds::Protocols::Structure::GuildMessageType type) {
        (void)message, (void)type;
    }
    virtual void SendSupportAP(const Velmo::Guid& memberAccountId) { (void)memberAccountId; }
    virtual void SendGetGuildSupportAP() {}

    // The player can still give AP support today.
    virtual bool CheckCanSupportMember() const { return false; }
    // There are join requests and room for a new member.
    virtual bool CheckCanApplicationMember() const { return false; }
    // Replaces the player's member record that a battle, restore, exit or sweep reply carries;
    // nothing without a guild.
    virtual void UpdateGuildCharacter(const GuildCharacterPtr& character) { (void)character; }
    // The stored messages sharing a bit with `type`, in the map's order.
    virtual std::vector<GuildMessagePtr> GetMessages(GameCore::Guilds::Protocols::Structure::GuildMessageType type) const {
        (void)type;
        return {};
    }

    // Raised once a raid load reply is applied.
    Velmo::Platform::EventSource<> LoadGuildCrusade;
    // Raised after the alert of a raid load reply the store refuses, so that whoever asked can
    // lift its mask and locks.
    Velmo::Platform::EventSource<> LoadGuildCrusadeFailed;

    // What the guild windows hear.
    Velmo::Platform::EventSource<> ReceiveCreateGuild;
    // In applying, suggested, inviting.
    Velmo::Platform::EventSource<const GuildSummaryList&, const GuildSummaryList&, const GuildSummaryList&> ReceiveGuildSummary;
    Velmo::Platform::EventSource<const GuildCharacterList&> ReceiveUpdateGuildInvite;
    Velmo::Platform::EventSource<const GuildCharacterList&> ReceiveUpdateAlreadyInvite;
    Velmo::Platform::EventSource<const Velmo::Guid&> ReceiveUpdateInviteSummary;
    Velmo::Platform::EventSource<> ReceiveLoadGuild;
    Velmo::Platform::EventSource<> ReceiveDissolveGuild;
    Velmo::Platform::EventSource<> ReceiveLeaveGuild;
    Velmo::Platform::EventSource<> ReceiveUpdateBulletin;
    Velmo::Platform::EventSource<> ReceiveUpdateGuildJoinRequest;
    Velmo::Platform::EventSource<> ReceiveUpdateMember;
    Velmo::Platform::EventSource<> ReceiveUpdateRecruitRule;
    Velmo::Platform::EventSource<> UpdateMessage;
    Velmo::Platform::EventSource<const GetItemList&> GetCrusadeWeekReward;
    Velmo::Platform::EventSource<> GetCrusadeWeekRewardError;
    Velmo::Platform::EventSource<uint32_t> GetCrusadeRankData;
    Velmo::Platform::EventSource<> GetCrusadeRankDataError;
    Velmo::Platform::EventSource<> LoadCrusadeOpen;

    bool DataLoaded() const final { return IsLoad(); }
    void ResetDataLoaded() final { SetIsLoad(false); }

private:
    static const GuildCharacterList& NoCharacters() {
        static const GuildCharacterList none;
        return none;
    }
    static const CrusadeRankList& NoRanks() {
        static const CrusadeRankList none;
        return none;
    }
};
