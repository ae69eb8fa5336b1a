// One account's running expeditions, shared by client and server, keyed by the record id.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "gamecore/ExploreSystem/Protocols/Structure/ExploreData.h"

namespace GameCore::ExploreSystem::ExploreBase {

using Protocols::Structure::ExploreData;
using ExploreMap = Velmo::Collections::Dictionary<Velmo::Guid, std::shared_ptr<ExploreData>, Velmo::GuidHash>;

class ICharacterExploreManagerBase {
public:
    virtual ~ICharacterExploreManagerBase() = default;
    virtual ExploreMap::ValuesView Datas() const = 0;
    virtual void LoadExplore(std::span<const std::shared_ptr<ExploreData>> explores) = 0;
    virtual void UpdateExplore(std::span<const std::shared_ptr<ExploreData>> explores) = 0;
    virtual void UpdateExplore(std::shared_ptr<ExploreData> explore) = 0;
    virtual void DeleteExplore(Velmo::Guid uniqueId) = 0;
    virtual std::shared_ptr<ExploreData> GetExplore(Velmo::Guid uniqueId) const = 0;
};

class CharacterExploreManagerBase : public ICharacterExploreManagerBase {
public:
    // A live view of the held records.
    ExploreMap::ValuesView Datas() const final { return m_Explores.Values(); }

    // Through the list update; nothing is cleared first.
    void LoadExplore(std::span<const std::shared_ptr<ExploreData>> explores) override { UpdateExplore(explores); }
    void UpdateExplore(std::span<const std::shared_ptr<ExploreData>> explores) override;
    // Stores the record under its id, replacing the one held; a missing record is ignored.
    void UpdateExplore(std::shared_ptr<ExploreData> explore) override;
    void DeleteExplore(Velmo::Guid uniqueId) override { m_Explores.Remove(uniqueId); }
    std::shared_ptr<ExploreData> GetExplore(Velmo::Guid uniqueId) const override;

private:
    ExploreMap m_Explores;
};

}  // namespace GameCore::ExploreSystem::ExploreBase
