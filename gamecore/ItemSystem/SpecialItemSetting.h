// The contents of a treasure: item ids and their weights, written as repeated "item" and "prob"
// child elements. Both lists are padded to 50 entries at load; a row without either list is
// dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/ItemSystem/Structure/DrawItem.h"

namespace GameCore::ItemSystem {

class SpecialItemSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    Velmo::Array<uint32_t> ItemXids = Velmo::Array<uint32_t>::Null();
    Velmo::Array<int32_t> ItemProbs = Velmo::Array<int32_t>::Null();
    uint32_t Id = 0;

    static constexpr size_t PaddedLength = 50;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override;

    // The sum of the positive weights.
    int32_t GetTotalAmount() const;
    // drawTimes weighted draws from the shared presentation generator: one line per item drawn,
    // in order of its first draw. Nothing here has to match the server.
    std::vector<Structure::DrawItem> GetDrawItems(int32_t drawTimes) const;
    // Every unit of weight drawn once without replacement on a fresh generator: the ids in a
    // random order, each as often as its weight.
    std::vector<uint32_t> OpenWargoodBox() const;

    VELMO_RECORD(SpecialItemSetting, "GameCore.ItemSystem.SpecialItemSetting", ::Velmo::Serialization::Object, ItemXids,
                 ItemProbs, Id)
    VELMO_SETTING(SpecialItemSetting, VELMO_FILES("special_item.xml"), (ItemXids, ::Velmo::Settings::XmlElements("item")),
                  (ItemProbs, ::Velmo::Settings::XmlElements("prob")), (Id, "id"))
};

}  // namespace GameCore::ItemSystem
