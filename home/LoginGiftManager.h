// The client's login-gift records over the shared store: which calendars the server has just
// granted (for the login gift window to show) and whether a running calendar's next day is due.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/GData.h"
#include "gamecore/LoginGiftSystem/LoginGiftBase/CharacterLoginGiftManagerBase.h"

class LoginGiftManager : public GameCore::LoginGiftSystem::LoginGiftBase::CharacterLoginGiftManagerBase,
                         public ClientStore {
public:
    using LoginGiftRecord = GameCore::LoginGiftSystem::LoginGiftBase::LoginGiftRecord;

    static constexpr StoreSlot Slot = StoreSlot::LoginGiftManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    // Groups the server has just granted whose calendar the login gift window still has to show.
    std::vector<uint32_t> m_GetGiftTargets;
    bool IsLoad = false;

    // Each record through the single load below, then IsLoad; nothing is cleared first.
    void LoadLoginGift(std::span<const std::shared_ptr<LoginGiftRecord>> list) override;
    // Stores the record and starts the download of its group's picture of the day just received.
    // Deduced, so that a load of `{}` stays the empty load of a sequence.
    template <class Record>
    requires std::same_as<Record, std::shared_ptr<LoginGiftRecord>>
    void LoadLoginGift(Record record) { LoadOne(std::move(record)); }
    void SetLogiGiftTarget(std::span<const uint32_t> targets);
    // The first occurrence only; nothing when the id is not listed.
    void RemoveTarget(uint32_t groupId);

    // Whether a running calendar, at server time, has no record yet or a further day whose time
    // (set by the server) has come.
    bool CheckCrossDayRefresh() const;

    // What the home window's start-up does about login gifts: granted calendars are shown first
    // and then need no refresh, unless a tutorial runs, which keeps them back; else a due calendar
    // asks for a refresh (also during the tutorial).
    enum class StartUpStep { None, OpenWindow, CrossDayRefresh };
    StartUpStep StartUpLoginGiftStep(bool tutorialRuns) const;

private:
    void LoadOne(std::shared_ptr<LoginGiftRecord> record);
};
