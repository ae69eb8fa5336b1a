// The AP bar of the screen headers: AP over the level's maximum with its fill, a tip with the
// time to the next point and to full, and the refill road through the item chooser and the
// use-item dialog to the AP request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "stages/RefillCounter.h"

class FatigueObj : public RefillCounter {
public:
    static const std::string Path;
    static constexpr uint32_t APFormatText = 1004, ApDifTimeText = 2034, ApTimeText = 2035;
    static constexpr uint32_t APFullText = 907, NoRefillText = 904, SelectTitleText = 508, SelectMessageText = 509;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> APPart{"FatigueObj.APPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> APValue{"FatigueObj.APValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> APBar{"FatigueObj.APBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MaskObj{"FatigueObj.MaskObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FatigueTip{"FatigueObj.FatigueTip"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FatigueTipText{"FatigueObj.FatigueTipText"};

    Velmo::Engine::Vector3 TipDeviation{36, -63, 0};
    std::string ApDifTimePattern, ApTimePattern;
    int32_t RecordLevel = 1;
    int32_t MaxAP = 20;

    // Copies the bar under `parent` at `position` and shows it; `created` (optional) receives it.
    // A missing asset ends the routine without a bar.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, Velmo::Engine::Vector3 position,
                                         std::function<void(FatigueObj&)> created = nullptr);
    // "HH:mm:ss" of the remaining ticks with whole days dropped; "00:00:00" when none remain.
    static std::string ClockText(int64_t ticks);

    FatigueObj();

    void AddAP();
    // The owned AP items in the store's order, then paying with points when the AP shop entry
    // exists, the player's points cover its price and the points item row exists.
    static std::vector<ItemPtr> GetAddAPItem();
    // The AP request for the dialog's choice behind the connecting mask.
    static void SendProtocol(Kit::Request& request, const UseItemInfo* info);
    void UpdateBar();
    void UpdateMaxAP();
    void UpdateTip();
    void OpenFatigueTip();
    void CloseFatigueTip();

protected:
    void start() override;
    void update() override;
};

void BuildFatigueObj(Velmo::Engine::SceneObject& root);
