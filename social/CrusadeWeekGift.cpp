/*
 * Runs a claim from tap to closed reward window. ClickTreasure picks the week from the store's
 * data, sends the request and marks it as awaited; the store's events then lead to
 * GetWeekRewardBack or SendGetWeekRewardBack. Closing the reward window recomputes from the store
 * whether the treasure stays.
 */
#include "social/CrusadeWeekGift.h"

#include "app/GData.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "social/WeekRewardWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::Guilds::Protocols::C2M_GetGuildCrusadeWeekGift;
using GameCore::Guilds::Protocols::M2C_GetGuildCrusadeWeekGift;
using GameCore::Guilds::Protocols::Structure::GuildCharacterData;
using GameCore::Guilds::Protocols::Structure::GuildCrusadeData;

namespace {

IGuildManager* Store() { return dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

}  // namespace

std::optional<int32_t> CrusadeWeekGift::FirstUnclaimedWeek(const GuildCharacterData* self, uint32_t crusadeGroup,
                                                           int32_t nowWeek) {
    // The current week is left out. With nowWeek 4, week 1 claimed and week 2 without a record,
    // the result is 2; with nowWeek 1 the loop does not run. A null self has no records, so week 1
    // is returned once nowWeek is 2 or more.
    for (int32_t week = 1; week < nowWeek; ++week) {
        const GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord* first = nullptr;
        if (self)
            for (const auto& record : self->GuildCrusadeRecords)
                if (record && record->CrusadeGroup == crusadeGroup && record->Week == week) {
                    // The first match decides, even if the group and week are stored twice.
                    first = record.get();
                    break;
                }
        if (!first || first->GetFlag == 0) return week;
    }
    return std::nullopt;
}

std::shared_ptr<const GuildCrusadeData> CrusadeWeekGift::NowCrusade(uint32_t crusadeGroup) {
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    if (!guild) return nullptr;
    for (const auto& data : guild->GuildCrusadeDatas)
        if (data && data->CrusadeGroup == crusadeGroup) return data;
    return nullptr;
}

void CrusadeWeekGift::SetData(std::shared_ptr<const OpenData> open) {
    NowOpenData = std::move(open);
    Listen();
}

void CrusadeWeekGift::Listen() {
    // Keeps a repeated SetData or tap from subscribing twice, which would run the handlers twice
    // per event. If the store was missing, nothing was added and the next call tries again.
    if (m_Events.Count() > 0) return;
    IGuildManager* store = Store();
    if (!store) return;
    m_Events.Listen(store->GetCrusadeWeekReward, *this, &CrusadeWeekGift::GetWeekRewardBack);
    m_Events.Listen(store->GetCrusadeWeekRewardError, *this, &CrusadeWeekGift::SendGetWeekRewardBack);
}

void CrusadeWeekGift::ClickTreasure() {
    if (IsClickTreasure() || !NowOpenData) return;
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    const auto now = NowCrusade(NowOpenData->CrusadeGroupId);
    if (!guild || !now || now->Week <= 1) return;
    // Every earlier week claimed: there is nothing to ask for.
    const auto week = FirstUnclaimedWeek(store->Self().get(), NowOpenData->CrusadeGroupId, now->Week);
    if (!week) return;
    // The answer's event brings items but no week, so the week is remembered here for the reward
    // window.
    GetWeek = *week;
    auto request = std::make_shared<C2M_GetGuildCrusadeWeekGift>();
    request->CrusadeGroup = NowOpenData->CrusadeGroupId;
    request->Week = GetWeek;
    request->GuildId = guild->Id;
    Listen();
    // The time-out only lifts the mask, which the request does itself.
    if (!m_Claim.Send<M2C_GetGuildCrusadeWeekGift>(std::move(request))) return;
    // Set only when the request went out, so a failed send does not make this object accept
    // another claim's reward.
    m_Awaiting = true;
}

void CrusadeWeekGift::SendGetWeekRewardBack() {
    m_Awaiting = false;
    m_Claim.Finish();
}

void CrusadeWeekGift::GetWeekRewardBack(const IGuildManager::GetItemList& items) {
    if (!m_Awaiting) return;
    // Cleared before the window opens, so a further reward event does not open a second one.
    m_Awaiting = false;
    m_Claim.Finish();
    // Without a bound page, the window opens beside this object, under its own parent.
    SceneObject* parent = RewardParent ? RewardParent.get() : sceneObject().parent();
    if (!parent) return;
    GuildCrusadegetRewardWnd::Open(*parent, GetWeek, items, Kit::Bound(*this, &CrusadeWeekGift::CloseRewardWnd));
}

void CrusadeWeekGift::CloseRewardWnd() {
    if (!Treasure) return;
    const IGuildManager* store = Store();
    const auto now = NowOpenData ? NowCrusade(NowOpenData->CrusadeGroupId) : nullptr;
    // The order of the tests matters: a null NowOpenData leaves now null, which stops the
    // expression before NowOpenData is read.
    Treasure->setActive(store && now && now->Week > 1 &&
                        FirstUnclaimedWeek(store->Self().get(), NowOpenData->CrusadeGroupId, now->Week).has_value());
}

void CrusadeWeekGift::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Treasure);
    v(RewardParent);
}
