// One account's month cards and other time-limited benefits, keyed by the paid product.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/Collections/Dictionary.h"
#include "gamecore/VIPSystem/Protocols/VIPData.h"

namespace GameCore::VIPSystem::VIPBase {

using Protocols::VIPData;
using VIPMap = Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<VIPData>>;

class ICharacterVIPManagerBase {
public:
    virtual ~ICharacterVIPManagerBase() = default;
    virtual void LoadVIP(std::span<const std::shared_ptr<VIPData>> datas) = 0;
    virtual void UpdateVIP(std::span<const std::shared_ptr<VIPData>> datas) = 0;
    virtual void UpdateVIP(std::shared_ptr<VIPData> VIP) = 0;
    virtual std::shared_ptr<VIPData> GetVIP(uint32_t iapId) const = 0;
};

class CharacterVIPManagerBase : public ICharacterVIPManagerBase {
public:
    // A live view of the held records.
    VIPMap::ValuesView Datas() const { return m_VIPs.Values(); }

    void LoadVIP(std::span<const std::shared_ptr<VIPData>> datas) override { UpdateVIP(datas); }
    void UpdateVIP(std::span<const std::shared_ptr<VIPData>> datas) override {
        for (const auto& data : datas) UpdateVIP(data);
    }
    // Sets the entry of the product id; a missing record is ignored.
    void UpdateVIP(std::shared_ptr<VIPData> VIP) override {
        if (!VIP) return;
        const uint32_t id = VIP->IAPId;
        m_VIPs.Set(id, std::move(VIP));
    }
    // The first held record of the product, or none.
    std::shared_ptr<VIPData> GetVIP(uint32_t iapId) const override {
        for (const auto& data : m_VIPs.Values())
            if (data->IAPId == iapId) return data;
        return nullptr;
    }

private:
    VIPMap m_VIPs;
};

}  // namespace GameCore::VIPSystem::VIPBase
