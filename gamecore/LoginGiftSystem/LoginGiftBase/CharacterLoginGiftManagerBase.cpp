/*
 * Keeps the account's login-gift records in a dictionary by group id and decides from them whether
 * a group has a gift due. Loads and list updates both end in the single-record update, which alone
 * stores records here. Lookups and the due check read the same dictionary, so they see an update
 * at once.
 */
#include "gamecore/LoginGiftSystem/LoginGiftBase/CharacterLoginGiftManagerBase.h"

namespace GameCore::LoginGiftSystem::LoginGiftBase {

std::vector<std::shared_ptr<LoginGiftRecord>> CharacterLoginGiftManagerBase::Datas() const {
    std::vector<std::shared_ptr<LoginGiftRecord>> out;
    out.reserve(m_LoginGifts.size());
    for (const auto& record : m_LoginGifts.Values()) out.push_back(record);
    return out;
}

void CharacterLoginGiftManagerBase::UpdateLoginGift(std::span<const std::shared_ptr<LoginGiftRecord>> loginGifts) {
    for (const auto& record : loginGifts) UpdateLoginGift(record);
}

void CharacterLoginGiftManagerBase::UpdateLoginGift(std::shared_ptr<LoginGiftRecord> loginGift) {
    if (!loginGift) return;
    // Read before the pointer is moved into the dictionary below.
    const uint32_t groupId = loginGift->GroupId;
    m_LoginGifts.Remove(groupId);
    m_LoginGifts.Set(groupId, std::move(loginGift));
}

std::shared_ptr<LoginGiftRecord> CharacterLoginGiftManagerBase::GetLoginGift(uint32_t groupId) const {
    const auto* held = m_LoginGifts.Find(groupId);
    return held ? *held : nullptr;
}

bool CharacterLoginGiftManagerBase::IsGiftDue(uint32_t groupId, size_t rowCount, Velmo::DateTime time) const {
    // This must come before the record lookup, since a missing record counts as due and a group
    // without rows has no gift to give.
    if (rowCount == 0) return false;
    const auto record = GetLoginGift(groupId);
    if (!record) return true;
    // With 7 rows, a count of 6 leaves one gift and a count of 7 leaves none, whatever the time.
    // The cast keeps the comparison signed; against an unsigned size_t a negative count would turn
    // into a huge number. The exact moment of LoginGiftTime already counts as due.
    return static_cast<int64_t>(rowCount) > record->LoginGiftCount && time >= record->LoginGiftTime;
}

}  // namespace GameCore::LoginGiftSystem::LoginGiftBase
