// The element counter tables: for the element of the unit that is hit, the counter rate an attack
// of each element gets against it (0 is neutral; the damage formula adds 1). Heroes' attacks read
// ElementCounterSetting, monsters' attacks MonsterElementCounterSetting, the same columns.
#pragma once

#include "core/Settings/SettingInfo.h"
#include "gamecore/HeroSystem/Element.h"

namespace GameCore::BattleSystem {

class ElementCounterSetting : public Velmo::Settings::IIndexableSettingEntry<HeroSystem::Element> {
public:
    HeroSystem::Element Element = HeroSystem::Element::NONE;
    float Land = 0;
    float Water = 0;
    float Fire = 0;
    float Wind = 0;
    float Light = 0;
    float Dark = 0;
    float None = 0;
    float Deity = 0;

    HeroSystem::Element Index() const override { return Element; }
    bool OnLoadFinished() override { return true; }

    // The column of an attack element; NONE, MONEY and every other value read "none".
    float GetElementCounter(HeroSystem::Element element) const;

    VELMO_RECORD(ElementCounterSetting, "GameCore.BattleSystem.ElementCounterSetting", ::Velmo::Serialization::Object,
                 Element, Land, Water, Fire, Wind, Light, Dark, None, Deity)
    VELMO_SETTING(ElementCounterSetting, VELMO_FILES("element_counter.xml"), (Element, "element"), (Land, "land"),
                  (Water, "water"), (Fire, "fire"), (Wind, "wind"), (Light, "light"), (Dark, "dark"), (None, "none"),
                  (Deity, "deity"))
};

class MonsterElementCounterSetting : public ElementCounterSetting {
public:
    VELMO_RECORD(MonsterElementCounterSetting, "GameCore.BattleSystem.MonsterElementCounterSetting", ElementCounterSetting)
    VELMO_SETTING(MonsterElementCounterSetting, VELMO_FILES("monster_element_counter.xml"), (Element, "element"),
                  (Land, "land"), (Water, "water"), (Fire, "fire"), (Wind, "wind"), (Light, "light"), (Dark, "dark"),
                  (None, "none"), (Deity, "deity"))
};

}  // namespace GameCore::BattleSystem
