// One account's gift box, shared by client and server: personal gifts, the system gifts on offer
// and the records of the system gifts the player took, each keyed by its id.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "gamecore/GiftBoxSystem/Protocols/Structure/GiftBoxData.h"

namespace GameCore {
// Only a pointer and a reference to this class appear below, so the declaration is enough and the
// settings header stays out of every file that includes this one.
class GameSettingContext;
}

namespace GameCore::GiftBoxSystem::GiftBoxBase {

using Protocols::Structure::GiftBoxData;
using Protocols::Structure::SystemGift;
using Protocols::Structure::SystemGiftRecord;

// A view, not a container: the caller's storage must stay alive for the whole call. The pointers
// in it cannot be reseated, but the objects they point to can still be changed.
template <class T>
using Records = std::span<const std::shared_ptr<T>>;
template <class T>
using RecordMap = Velmo::Collections::Dictionary<Velmo::Guid, std::shared_ptr<T>, Velmo::GuidHash>;

// Personal gifts and system gifts can be deleted, by list or by id. Records have no delete
// operation here, only load, update and lookup.
class ICharacterGiftBoxManagerBase {
public:
    virtual ~ICharacterGiftBoxManagerBase() = default;
    virtual RecordMap<GiftBoxData>::ValuesView Datas() const = 0;
    virtual RecordMap<SystemGiftRecord>::ValuesView GiftRecords() const = 0;
    virtual RecordMap<SystemGift>::ValuesView SystemGifts() const = 0;
    virtual void LoadGift(Records<GiftBoxData> gifts, Records<SystemGiftRecord> records) = 0;
    virtual void UpdateGift(std::shared_ptr<GiftBoxData> gift) = 0;
    virtual void UpdateGift(Records<GiftBoxData> gifts) = 0;
    virtual void DeleteGift(Records<GiftBoxData> gifts) = 0;
    virtual void DeleteGift(Velmo::Guid uniqueId) = 0;
    virtual void UpdateSystemGiftRecord(std::shared_ptr<SystemGiftRecord> record) = 0;
    virtual void UpdateSystemGiftRecord(Records<SystemGiftRecord> records) = 0;
    virtual void LoadSystemGift(Records<SystemGift> gifts) = 0;
    virtual void UpdateSystemGift(Records<SystemGift> gifts) = 0;
    virtual void UpdateSystemGift(std::shared_ptr<SystemGift> gift) = 0;
    virtual void DeleteSystemGift(Records<SystemGift> gifts) = 0;
    virtual void DeleteSystemGift(Velmo::Guid uniqueId) = 0;
    virtual std::shared_ptr<GiftBoxData> GetGift(Velmo::Guid uniqueId) const = 0;
    virtual std::shared_ptr<SystemGiftRecord> GetSystemGiftRecord(Velmo::Guid uniqueId) const = 0;
    virtual std::shared_ptr<SystemGift> GetSystemGift(Velmo::Guid uniqueId) const = 0;
};

// The three maps are kept apart, so an id is looked up only in the map its method names. The list
// and single forms share one name: a subclass that overrides just one of them hides the other from
// calls made through the subclass type, unless it adds a using-declaration.
class CharacterGiftBoxManagerBase : public ICharacterGiftBoxManagerBase {
public:
    // Keeps the address of the settings, so the context must outlive the manager.
    explicit CharacterGiftBoxManagerBase(const GameSettingContext& settings) : Settings(&settings) {}

    // Live views of the three maps.
    RecordMap<GiftBoxData>::ValuesView Datas() const final { return m_Gifts.Values(); }
    RecordMap<SystemGiftRecord>::ValuesView GiftRecords() const final { return m_SystemGiftRecords.Values(); }
    RecordMap<SystemGift>::ValuesView SystemGifts() const final { return m_SystemGifts.Values(); }

    // The gifts, then the records, each through its list update. Nothing is cleared first.
    void LoadGift(Records<GiftBoxData> gifts, Records<SystemGiftRecord> records) override;
    void UpdateGift(Records<GiftBoxData> gifts) override;
    // Replaces the entry of the record's id; a missing record is ignored. So do the other two.
    void UpdateGift(std::shared_ptr<GiftBoxData> gift) override;
    void DeleteGift(Records<GiftBoxData> gifts) override;
    void DeleteGift(Velmo::Guid uniqueId) override { m_Gifts.Remove(uniqueId); }
    // Goes through the virtual list update, so an override of that also runs on load.
    void LoadSystemGift(Records<SystemGift> gifts) override { UpdateSystemGift(gifts); }
    void UpdateSystemGift(Records<SystemGift> gifts) override;
    void UpdateSystemGift(std::shared_ptr<SystemGift> gift) override;
    void UpdateSystemGiftRecord(Records<SystemGiftRecord> records) override;
    void UpdateSystemGiftRecord(std::shared_ptr<SystemGiftRecord> record) override;
    std::shared_ptr<SystemGiftRecord> GetSystemGiftRecord(Velmo::Guid uniqueId) const override;
    std::shared_ptr<SystemGift> GetSystemGift(Velmo::Guid uniqueId) const override;
    std::shared_ptr<GiftBoxData> GetGift(Velmo::Guid uniqueId) const override;
    void DeleteSystemGift(Records<SystemGift> gifts) override;
    // Removes the offer only. The record that the player took it stays in m_SystemGiftRecords, so
    // GetSystemGiftRecord can still find it under the same id.
    void DeleteSystemGift(Velmo::Guid uniqueId) override { m_SystemGifts.Remove(uniqueId); }

protected:
    // Not owned. It is set from a reference, so it starts out non-null.
    const GameSettingContext* Settings;
    // Open to subclasses, unlike the two maps below, which they reach only through the methods
    // above.
    RecordMap<GiftBoxData> m_Gifts;

private:
    // A record's UniqueId is the id of the system gift, so the same id finds the offer in
    // m_SystemGifts and its record here, and there is at most one record per system gift.
    RecordMap<SystemGiftRecord> m_SystemGiftRecords;
    RecordMap<SystemGift> m_SystemGifts;
};

}  // namespace GameCore::GiftBoxSystem::GiftBoxBase
