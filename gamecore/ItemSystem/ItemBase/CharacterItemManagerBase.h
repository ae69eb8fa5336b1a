// One account's item records (stacks, and single badges and crystals that a hero may wear) and
// the crystals it has already combined, shared by client and server. Updates merge by key; items
// are removed only by the delete operations, combination records never.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "core/Collections/Where.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemRecords.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::ItemSystem::ItemBase {

using Protocols::Structure::CombinCrystalRecord;
using Protocols::Structure::ItemData;
using ItemPtr = std::shared_ptr<ItemData>;
using RecordPtr = std::shared_ptr<CombinCrystalRecord>;
using ItemMap = Velmo::Collections::Dictionary<Velmo::Guid, ItemPtr, Velmo::GuidHash>;
using RecordMap = Velmo::Collections::Dictionary<uint32_t, RecordPtr>;
// The records a query selects, read from the live map on every walk.
using ItemSequence = Velmo::Collections::WhereView<ItemMap::ValuesView, std::function<bool(const ItemPtr&)>>;

// Equipment slots of a hero: 0 and 5 hold the badges of style A and B, the others crystals.
inline bool IsBadgePosition(int32_t position) { return position == 0 || position == 5; }

class ICharacterItemManagerBase;

// Records looked up by id through the manager's GetItem(Guid) on every walk, in the ids' order;
// ids not held are skipped.
class ItemsById {
public:
    class iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using value_type = ItemPtr;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const ItemsById* owner, size_t i) : m_Owner(owner), m_I(i) { Skip(); }
        const ItemPtr& operator*() const { return m_Current; }
        iterator& operator++() {
            ++m_I;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const iterator& o) const { return m_I == o.m_I; }

    private:
        void Skip();
        const ItemsById* m_Owner = nullptr;
        size_t m_I = 0;
        ItemPtr m_Current;
    };

    ItemsById(const ICharacterItemManagerBase* manager, std::vector<Velmo::Guid> ids)
        : m_Manager(manager), m_Ids(std::move(ids)) {}
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, m_Ids.size()); }

private:
    const ICharacterItemManagerBase* m_Manager;
    std::vector<Velmo::Guid> m_Ids;
};

class ICharacterItemManagerBase {
public:
    virtual ~ICharacterItemManagerBase() = default;
    virtual ItemMap::ValuesView Datas() const = 0;
    virtual RecordMap::ValuesView CombinCrystalRecords() const = 0;
    virtual void LoadItem(std::span<const ItemPtr> items, std::span<const RecordPtr> records) = 0;
    virtual void UpdateItem(std::span<const ItemPtr> items) = 0;
    virtual void DeleteItem(std::span<const ItemPtr> items) = 0;
    virtual void UpdateCombineCrystalRecord(std::span<const RecordPtr> records) = 0;
    virtual void UpdateCombineCrystalRecord(const RecordPtr& record) = 0;
    virtual void DeleteItem(const ItemPtr& item) = 0;
    virtual std::vector<ItemPtr> GetAllItems() const = 0;
    virtual ItemsById GetItems(std::vector<Velmo::Guid> uniqueIds) const = 0;
    virtual ItemPtr GetItem(const Velmo::Guid& uniqueId) const = 0;
    virtual ItemPtr GetItem(uint32_t itemId) const = 0;
    virtual int32_t GetBadgeAmount() const = 0;
    virtual ItemSequence GetHeroEquipBadge(const Velmo::Guid& heroUid) const = 0;
    virtual ItemSequence GetEquipPlayerBadge() const = 0;
    virtual int32_t GetBadgeAmount(uint32_t badgeId) const = 0;
    virtual ItemSequence GetHeroEquipCrystal(const Velmo::Guid& heroUid) const = 0;
    virtual bool AlreadyCombineCrystal(uint32_t crystalId) const = 0;
};

inline void ItemsById::iterator::Skip() {
    m_Current = nullptr;
    while (m_I < m_Owner->m_Ids.size() && !(m_Current = m_Owner->m_Manager->GetItem(m_Owner->m_Ids[m_I]))) ++m_I;
}

class CharacterItemManagerBase : public ICharacterItemManagerBase {
public:
    explicit CharacterItemManagerBase(const GameSettingContext& settings) : Settings(settings) {}

    ItemMap::ValuesView Datas() const final { return m_Items.Values(); }
    RecordMap::ValuesView CombinCrystalRecords() const final { return m_CombinCrystalRecords.Values(); }

    // UpdateItem(items), then UpdateCombineCrystalRecord(records).
    void LoadItem(std::span<const ItemPtr> items, std::span<const RecordPtr> records) override;
    void UpdateItem(std::span<const ItemPtr> items) override;
    // Null is ignored; otherwise stored under UniqueId, replacing any record there.
    virtual void UpdateItem(const ItemPtr& item);
    void UpdateCombineCrystalRecord(std::span<const RecordPtr> records) override;
    void UpdateCombineCrystalRecord(const RecordPtr& record) override;
    // Removes each element's UniqueId; ids not held are left alone. A null element is the
    // caller's fault (its id cannot be read): ArgumentNullException("item").
    void DeleteItem(std::span<const ItemPtr> items) override;
    void DeleteItem(const ItemPtr& item) override;
    std::vector<ItemPtr> GetAllItems() const override;
    ItemPtr GetItem(const Velmo::Guid& uniqueId) const override;
    ItemsById GetItems(std::vector<Velmo::Guid> uniqueIds) const override {
        return ItemsById(this, std::move(uniqueIds));
    }
    // The first record of that item row.
    ItemPtr GetItem(uint32_t itemId) const override;
    // Records (not amounts) whose item row exists and is a badge.
    int32_t GetBadgeAmount() const override;
    // Records worn by the hero in slot 0 or 5.
    ItemSequence GetHeroEquipBadge(const Velmo::Guid& heroUid) const override;
    ItemSequence GetEquipPlayerBadge() const final;
    // Records (not amounts) of that badge row.
    int32_t GetBadgeAmount(uint32_t badgeId) const override;
    // Records worn by the hero in any slot but 0 and 5.
    ItemSequence GetHeroEquipCrystal(const Velmo::Guid& heroUid) const override;
    bool AlreadyCombineCrystal(uint32_t crystalId) const final { return m_CombinCrystalRecords.ContainsKey(crystalId); }

private:
    ItemMap m_Items;
    RecordMap m_CombinCrystalRecords;
    const GameSettingContext& Settings;
};

}  // namespace GameCore::ItemSystem::ItemBase
