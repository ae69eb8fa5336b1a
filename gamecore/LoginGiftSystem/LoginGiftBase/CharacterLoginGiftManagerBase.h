// The account's login-gift progress, one record per group, shared by game server and client.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "gamecore/LoginGiftSystem/Protocols/Structure/LoginGiftData.h"

namespace GameCore::LoginGiftSystem::LoginGiftBase {

using LoginGiftRecord = Protocols::Structure::LoginGiftData;

class ICharacterLoginGiftManager {
public:
    virtual ~ICharacterLoginGiftManager() = default;
    virtual std::vector<std::shared_ptr<LoginGiftRecord>> Datas() const = 0;
    virtual void LoadLoginGift(std::span<const std::shared_ptr<LoginGiftRecord>> loginGifts) = 0;
    virtual void UpdateLoginGift(std::span<const std::shared_ptr<LoginGiftRecord>> loginGifts) = 0;
    virtual void DeleteLoginGift(uint32_t groupId) = 0;
    virtual std::shared_ptr<LoginGiftRecord> GetLoginGift(uint32_t groupId) const = 0;
};

class CharacterLoginGiftManagerBase : public ICharacterLoginGiftManager {
public:
    // The records in the map's order.
    std::vector<std::shared_ptr<LoginGiftRecord>> Datas() const override;
    // Goes through UpdateLoginGift, so an override of the update also runs on load.
    void LoadLoginGift(std::span<const std::shared_ptr<LoginGiftRecord>> loginGifts) override {
        UpdateLoginGift(loginGifts);
    }
    void UpdateLoginGift(std::span<const std::shared_ptr<LoginGiftRecord>> loginGifts) override;
    // Replaces the group's record; a missing record is ignored.
    virtual void UpdateLoginGift(std::shared_ptr<LoginGiftRecord> loginGift);
    void DeleteLoginGift(uint32_t groupId) override { m_LoginGifts.Remove(groupId); }
    std::shared_ptr<LoginGiftRecord> GetLoginGift(uint32_t groupId) const override;

    // Whether an open group with `rowCount` gifts has a gift due at `time` (server time): always
    // when the account has no record of it yet, else when gifts remain and the record's time has
    // come. The caller decides which groups are open.
    bool IsGiftDue(uint32_t groupId, size_t rowCount, Velmo::DateTime time) const;

protected:
    Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<LoginGiftRecord>> m_LoginGifts;
};

}  // namespace GameCore::LoginGiftSystem::LoginGiftBase
