// One account's heroes and draw-guarantee counters, shared by client and server, with the
// questions the rules ask of them. Loads merge into what is held; nothing is ever removed.
// Records are held by reference: changing a returned record changes the manager's copy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "core/Collections/Where.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

namespace GameCore {
class GameSettingContext;
}
namespace GameCore::HeroSystem {
class HeroSetting;
}

namespace GameCore::HeroSystem::HeroBase {

using Protocols::Structure::DrawGuaranteedData;
using Protocols::Structure::HeroData;
using HeroPtr = std::shared_ptr<HeroData>;
using GuaranteedPtr = std::shared_ptr<DrawGuaranteedData>;
using HeroMap = Velmo::Collections::Dictionary<Velmo::Guid, HeroPtr, Velmo::GuidHash>;
using GuaranteedMap = Velmo::Collections::Dictionary<int64_t, GuaranteedPtr>;
// The heroes a query selects, read from the live map on every walk.
using HeroSequence = Velmo::Collections::WhereView<HeroMap::ValuesView, std::function<bool(const HeroPtr&)>>;

class ICharacterHeroManagerBase {
public:
    virtual ~ICharacterHeroManagerBase() = default;
    virtual HeroMap::ValuesView Datas() const = 0;
    virtual void LoadHero(std::span<const HeroPtr> heros) = 0;
    virtual void UpdateHero(const HeroPtr& hero) = 0;
    virtual void UpdateHero(std::span<const HeroPtr> heros) = 0;
    virtual HeroPtr GetInitHero() const = 0;
    virtual HeroPtr GetHero(uint32_t xid) const = 0;
    virtual HeroPtr GetHero(const Velmo::Guid& uniqueId) const = 0;
    virtual HeroPtr GetSubGroupHero(uint32_t subGroupId) const = 0;
    virtual std::vector<HeroPtr> GetHeros(std::span<const Velmo::Guid> uniqueIds) const = 0;
    virtual int32_t GetAppointLevelNum(int32_t level) const = 0;
    virtual int32_t GetAppointExceedTimesNum(int32_t exceedTimes) const = 0;
    virtual bool HaveBaseGroupHero(uint32_t baseGroupId) const = 0;
    virtual HeroSequence GetBaseGroupHeros(uint32_t baseGroupId) const = 0;
    virtual HeroSequence GetElementHero(Element element) const = 0;
    virtual HeroPtr GetMainHero() const = 0;
    virtual bool HerosMoreThanFavorabilityLevel(int32_t favorabilityLevel, uint32_t heroBaseGroupId) const = 0;
    virtual void LoadGuaranteed(std::span<const GuaranteedPtr> datas) = 0;
    virtual void UpdateGuaranteed(std::span<const GuaranteedPtr> datas) = 0;
    virtual void UpdateGuaranteed(const GuaranteedPtr& data) = 0;
    virtual GuaranteedPtr GetDrawGuaranteed(int64_t drawCardId) const = 0;
};

class CharacterHeroManagerBase : public ICharacterHeroManagerBase {
public:
    explicit CharacterHeroManagerBase(const GameSettingContext& settings) : Settings(settings) {}

    HeroMap::ValuesView Datas() const final { return m_Heros.Values(); }
    GuaranteedMap::ValuesView GuaranteedDatas() const { return m_GuaranteedDatas.Values(); }

    // Merges: calls UpdateHero(heros); nothing is cleared first.
    void LoadHero(std::span<const HeroPtr> heros) override;
    // Calls UpdateHero(hero) for each element in order.
    void UpdateHero(std::span<const HeroPtr> heros) override;
    // Null is ignored; otherwise stored under UniqueId, replacing any record there.
    void UpdateHero(const HeroPtr& hero) override;
    HeroPtr GetInitHero() const override;
    HeroPtr GetHero(uint32_t xid) const override;
    HeroPtr GetHero(const Velmo::Guid& uniqueId) const override;
    // The first hero whose hero row has that sub group (heroes without a row never match).
    HeroPtr GetSubGroupHero(uint32_t subGroupId) const override;
    // The held heroes of the ids, in the ids' order; ids not held are skipped.
    std::vector<HeroPtr> GetHeros(std::span<const Velmo::Guid> uniqueIds) const override;
    int32_t GetAppointLevelNum(int32_t level) const override;
    int32_t GetAppointExceedTimesNum(int32_t exceedTimes) const override;
    bool HaveBaseGroupHero(uint32_t baseGroupId) const override;
    HeroSequence GetBaseGroupHeros(uint32_t baseGroupId) const override;
    // NONE: every hero (with a row or not); otherwise the heroes whose row has that element.
    HeroSequence GetElementHero(Element element) const override;
    HeroPtr GetMainHero() const override;
    // False for group 0; otherwise whether a hero of that base group has at least that level.
    bool HerosMoreThanFavorabilityLevel(int32_t favorabilityLevel, uint32_t heroBaseGroupId) const final;
    void LoadGuaranteed(std::span<const GuaranteedPtr> datas) override;
    void UpdateGuaranteed(std::span<const GuaranteedPtr> datas) override;
    void UpdateGuaranteed(const GuaranteedPtr& data) override;
    GuaranteedPtr GetDrawGuaranteed(int64_t drawCardId) const override;

protected:
    const GameSettingContext& Settings;

private:
    HeroPtr FirstWithFlag(HeroData::HeroFlag flag) const;
    // The hero row of a record, or null (read from the table as it stands now).
    const HeroSetting* RowOf(const HeroData& hero) const;

    HeroMap m_Heros;
    GuaranteedMap m_GuaranteedDatas;
};

}  // namespace GameCore::HeroSystem::HeroBase
