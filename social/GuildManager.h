// The client's own guild: no shared base. The hub holds it as IGuildManager; the network component
// calls Setup when it starts. It keeps the player's guild, the message board, the invitation lists
// and the raid periods and rankings; it builds every guild request (the locked ones under one
// store-wide request with the connecting mask) and applies every guild reply and push.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Stores/IGuildManager.h"
#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "ui/Kit/Request.h"

// Holds the client's view of the player's guild and lets screens read it through const accessors
// that return stored fields without contacting the server. Data flows in a loop: a Send method
// issues a request, the router passes the answer or a push to the Handle overload for its message
// type, and the accessors then show whatever was stored. GuildData is the pivot: a null pointer
// means no guild, and code that needs one has to test for it first. Locked sends share the single
// m_Locked, so one that is still waiting blocks the others.
class GuildManager final : public IGuildManager {
public:
    using Router = Velmo::Network::Protocols::ProtocolRouter<>;

    static constexpr uint32_t ManagerErrorTextId = 5753;
    static constexpr uint32_t GuildCharacterErrorTextId = 5757;
    static constexpr uint32_t CreateTimeoutTextId = 1014;
    static constexpr uint32_t SupportTitleId = 4601;
    static constexpr uint32_t SupportGivenTextId = 4650;
    static constexpr uint32_t SupportTakenTextId = 4647;
    static constexpr uint32_t CrusadeNotOpenTextId = 5755;
    static constexpr uint32_t CrusadeFinishJoinGuildTextId = 5781;

    bool IsLoad() const override { return m_IsLoad; }
    // A plain assignment: it sends nothing and leaves the cached guild, messages and lists
    // untouched. The flag is also separate from GuildData, so IsLoad can be true while HasGuild is
    // false.
    void SetIsLoad(bool value) override { m_IsLoad = value; }
    void Setup(Network& network) override;
    // The 24 handlers, in their order, on `router`.
    void RegisterHandlers(Router& router);

    // The player's guild; none without one.
    std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildData> GuildData;

    // Hands out shared ownership, so a caller's copy stays valid after GuildData is reset or
    // replaced, but it then points at the old guild. Fetch it again rather than keeping it for
    // long. The type is spelled out in full because the field GuildData hides the type's short
    // name inside this class.
    std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildData> Data() const override { return GuildData; }
    bool HasGuild() const override { return GuildData != nullptr; }
    // Returns a string by value, so the result outlives the guild it came from. Having no guild
    // gives an empty string, so use HasGuild, not an empty name, to test for membership.
    std::string GuildName() const override { return GuildData ? Velmo::StrOrEmpty(GuildData->Name) : std::string(); }
    GuildCharacterPtr Self() const override;
    GameCore::Guilds::GuildLeaveReason NotifyLeaveReason() const override { return m_NotifyLeaveReason; }
    // Only stores the reason. It stays until something sets another value, and None is the
    // starting value.
    void SetNotifyLeaveReason(GameCore::Guilds::GuildLeaveReason reason) override { m_NotifyLeaveReason = reason; }
    // This and the list accessors below return references to the live members, not copies.
    // Handling a later message may change the container, so don't keep iterators or element
    // references from one message to the next; copy what must last.
    const MessageMap& Messages() const override { return m_GuildMessages; }
    const GuildCharacterList& InviteCharacters() const override { return m_InviteMembers; }
    const GuildCharacterList& AlreadyInvitedCharacters() const override { return m_AlreadyInviteds; }
    int64_t LastMessageTime() const override { return m_LastMessageTime; }
    const CrusadeOpenList& GuildCrusadeOpenDatas() const override { return m_GuildCrusadeOpenDatas; }
    const CrusadeRankList& CrusadeGuildRankDatas() const override { return m_CrusadeGuildRankDatas; }
    const CrusadeRankList& PreviousCrusadeGuildRankDatas() const override { return m_PreviousCrusadeRankDatas; }
    // Reads 0 until a rank has been stored, so a 0 seen early is the field's initial value rather
    // than a result from the server.
    int32_t NowCrusadeRank() const override { return m_NowCrusadeRank; }
    std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData> NowOpenCrusade() const override;
    // A query despite its name: it takes no lock, and only reports whether the shared request is
    // still waiting. It is true for any request sent through m_Locked, not for one particular
    // kind.
    bool Lock() const override { return m_Locked.Pending(); }

    void ShowErrorMessage(GameCore::Guilds::Protocols::GuildOperateError error) override;
    void SendRequestGuildData() override;
    void SendCreateGuild(const std::string& guildName, GameCore::Guilds::PolicyType policy, bool isPublic,
                         bool autoApplying) override;
    void SendQueryGuildSummary() override;
    void SendJoinGuild(const Velmo::Guid& guildId) override;
    void SendCancelJoin(const Velmo::Guid& guildId) override;
    void SendEditBulletin(const std::string& newBulletin) override;
    void SendEditRecruitRule(GameCore::Guilds::PolicyType policy, bool isPublic, bool autoApplying) override;
    void SendQueryInApplyingCharacter() override;
    void SendInviteGuildMember() override;
    void SendAddInviteCharacter(const GuildCharacterPtr& charData) override;
    void SendCancelInviteCharacter(const Velmo::Guid& guildId, const GuildCharacterPtr& charData) override;
    void SendFindInviteCharacter(const std::string& inviteId) override;
    void SendGetInviteCharacter() override;
    void SendQueryMemberCharacter() override;
    void SendRejectJoin(const Velmo::Guid& id) override;
    void SendApproveJoin(const Velmo::Guid& id) override;
    void SendLeaveGuild() override;
    void SendDissolveGuild() override;
    void SendKickOut(const Velmo::Guid& id) override;
    void SendAppoint(const Velmo::Guid& id, GameCore::Guilds::GuildMemberPermission permission) override;
    void SendConfirmLeaveNotify() override;
    void SendGetGuildMessage(const Velmo::Guid& id, int64_t lastTime) override;
    void SendAddGuildMessage(const std::string& message,
                             GameCore::Guilds::Protocols::Structure::GuildMessageType type) override;
    void SendSupportAP(const Velmo::Guid& memberAccountId) override;
    void SendGetGuildSupportAP() override;

    bool CheckCanSupportMember() const override;
    bool CheckCanApplicationMember() const override;
    void UpdateGuildCharacter(const GuildCharacterPtr& character) override;
    std::vector<GuildMessagePtr> GetMessages(GameCore::Guilds::Protocols::Structure::GuildMessageType type) const override;
    // The vector belongs to the caller, so sorting or erasing in it does not touch the guild's own
    // list. Its elements are shared pointers, though, so a change made through one is seen by
    // whoever else holds that member.
    std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData>>
    GetGuildMembers(bool includeSelf) const override;

    // The handlers, one per message type.
    void Handle(const GameCore::Guilds::Protocols::M2C_LoadGuild& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_CreateGuild& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_DissolveGuild& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_LeaveGuild& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_NotifyUpdateGuildCharacterJoinRequest& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_UpdateGuildBulletin& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_UpdateGuildJoinRequest& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_UpdateGuildMembers& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_UpdateGuildRecruitRule& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_QueryGuildSummary& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_QueryGuildCharacter& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_InviteGuildMember& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_GetInviteCharacter& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_AddInviteCharacter& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_CancelInviteCharacter& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_FindInviteCharacter& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_GuildOperateResponse& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_GetGuildMessage& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_AddGuildMessage& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_SupportGuildMember& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_LoadCrusadeData& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_GetGuildCrusadeWeekGift& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_GetCrusadeRankData& message);
    void Handle(const GameCore::Guilds::Protocols::M2C_LoadCrusadeOpenData& message);

private:
    // A locked request: dropped while one is in flight, else sent under the connecting mask once
    // it covers the screen, waiting for Reply with the time-out's step.
    template <class Reply>
    void SendLocked(std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> message,
                    std::function<void()> onTimeout = nullptr) {
        // Reply can't be deduced from the arguments, so callers name it explicitly, and it must be
        // the type that answers this message or the wait won't end with the answer. A second
        // request made while the first is pending is lost, not queued, and the void return doesn't
        // tell the caller; check Lock first if that matters. onTimeout runs long after this call
        // returns, so it must not capture locals by reference. Left out, it is an empty function.
        m_Locked.Send<Reply>(std::move(message), {.Blur = false, .WhenCovered = true, .OnTimeout = std::move(onTimeout)});
    }
    // The guild's id for the requests that copy it; none (and a log line) without a guild.
    const GameCore::Guilds::Protocols::Structure::GuildData* GuildFor(const char* request) const;
    // A push that writes into the guild: false (and a log line) while the player has none.
    bool InGuild(const char* message) const;
    // Taking the pointer by value gives this method its own share of the data, which therefore
    // stays alive after the message that carried it is gone.
    void ApplyGuild(std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildData> data);
    bool AddMessage(const GuildMessagePtr& message);
    // The const covers the array, not the records in it: the elements are pointers to non-const
    // objects, so keeping one keeps the very object the message holds, and editing it edits both.
    void UpdateGuildCrusadeRecords(
        const Velmo::Array<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeRecord>>& records);
    void UpdateGuildCrusadeDatas(
        const Velmo::Array<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeData>>& datas);
    // A reference to a shared pointer can still refer to a null one, so the signature alone
    // doesn't promise that there is a record.
    void UpdateCrusadePersonalRecord(
        const std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord>& record);

    bool m_IsLoad = false;
    GameCore::Guilds::GuildLeaveReason m_NotifyLeaveReason = GameCore::Guilds::GuildLeaveReason::None;
    MessageMap m_GuildMessages;
    GuildCharacterList m_InviteMembers;
    GuildCharacterList m_AlreadyInviteds;
    int64_t m_LastMessageTime = 0;
    CrusadeOpenList m_GuildCrusadeOpenDatas;
    CrusadeRankList m_CrusadeGuildRankDatas;
    CrusadeRankList m_PreviousCrusadeRankDatas;
    int32_t m_NowCrusadeRank = 0;
    // One object per manager, which is what makes the lock store-wide; a second Request member
    // would let two locked requests overlap. It is declared before m_Life, and members are
    // destroyed in reverse order, so m_Life is released before this request is torn down.
    Kit::Request m_Locked;
    // Steps that wait for the mask's fade check it: the store may be gone by then.
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};
