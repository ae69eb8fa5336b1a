// Where an item can be found: the stages, written as repeated "stage" child elements and padded
// to 20 entries at load; a row without the list is dropped.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"

namespace GameCore::ItemSystem {

class ItemSourceSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    Velmo::Array<uint32_t> StageIds = Velmo::Array<uint32_t>::Null();
    uint32_t Id = 0;

    static constexpr size_t PaddedLength = 20;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override {
        if (Id == 0 || StageIds.IsNull()) return false;
        while (StageIds.size() < PaddedLength) StageIds.push_back(0);
        return true;
    }

    VELMO_RECORD(ItemSourceSetting, "GameCore.ItemSystem.ItemSourceSetting", ::Velmo::Serialization::Object, StageIds, Id)
    VELMO_SETTING(ItemSourceSetting, VELMO_FILES("item_source.xml"),
                  (StageIds, ::Velmo::Settings::XmlElements("stage")), (Id, "id"))
};

}  // namespace GameCore::ItemSystem
