// The element counter rows, keyed by the element of the unit that is hit; the monster form has the
// same columns and its own file. Every row is kept.
#pragma once

#include "core/Settings/SettingInfo.h"
#include "gamecore/HeroSystem/Element.h"

namespace GameCore::BattleSystem {

class ElementCounterSetting : public Velmo::Settings::IIndexableSettingEntry<HeroSystem::Element> {
public:
    HeroSystem::Element Element{};

    HeroSystem::Element Index() const override { return Element; }
    bool OnLoadFinished() override { return true; }

    VELMO_RECORD(ElementCounterSetting, "GameCore.BattleSystem.ElementCounterSetting", ::Velmo::Serialization::Object, Element)
    VELMO_SETTING(ElementCounterSetting, VELMO_FILES("element_counter.xml"), (Element, "element"))
};

// Its base's file declaration is not inherited: it names its own.
class MonsterElementCounterSetting : public ElementCounterSetting {
public:
    VELMO_RECORD(MonsterElementCounterSetting, "GameCore.BattleSystem.MonsterElementCounterSetting", ElementCounterSetting)
    VELMO_SETTING(MonsterElementCounterSetting, VELMO_FILES("monster_element_counter.xml"), (Element, "element"))
};

}  // namespace GameCore::BattleSystem
