// The age panel of the point window: once a month the player declares an age bracket, confirmed
// in a yes/no dialog; the declaration starts the month's spending tally afresh. Until a bracket is
// confirmed the stored one (no cap by default) holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"

class AgeCheckWnd : public Velmo::Engine::Component {
public:
    using AgeType = PlayerPrefsManager::AgeType;

    static constexpr uint32_t Under15TextId = 803, Between16And19TextId = 804, Over20TextId = 805;
    static constexpr uint32_t ConfirmTitleId = 806, ConfirmTextId = 807, NoTextId = 808, YesTextId = 809;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectWnd{"AgeCheckWnd.SelectWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Under15Word{"AgeCheckWnd.Under15Word"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Between16And19Word{"AgeCheckWnd.Between16And19Word"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Over20Word{"AgeCheckWnd.Over20Word"};
    bool Lock = false;

    // The panel's widgets under the object that carries it (the point window's "AgeCheckWnd").
    static void Build(Velmo::Engine::SceneObject& panel);
    // The cap of a bracket (a missing parameter reads as 0), none for the uncapped one.
    static std::optional<int32_t> Cap(int32_t ageType);
    // The choice text of a bracket, with its cap where it has one.
    static std::string ChoiceText(int32_t ageType);

    void Open();
    void ClickAgeType(int32_t type);
    void SaveAgeType(int32_t type);
    void BackToSelect();

    void ClickUnder15() { ClickAgeType(static_cast<int32_t>(AgeType::Under15)); }
    void ClickBetween16And19() { ClickAgeType(static_cast<int32_t>(AgeType::Between16And19)); }
    void ClickOver20() { ClickAgeType(static_cast<int32_t>(AgeType::Over20)); }
};
