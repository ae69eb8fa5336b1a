// The fast-pass ticket counter of the screen headers: uses left over the maximum, the countdown
// to their refresh, and the road to buy more uses with an item or points.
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
#include "engine/UI/Label.h"
#include "stages/RefillCounter.h"

class FastPassObj : public RefillCounter {
public:
    static const std::string Path;
    static constexpr uint32_t TimesFormatText = 1004, TipTimeText = 206;
    static constexpr uint32_t TimesFullText = 912, NoRefillText = 904, SelectTitleText = 510, SelectMessageText = 511;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TimesPart{"FastPassObj.TimesPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TimesValue{"FastPassObj.TimesValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MaskObj{"FastPassObj.MaskObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TipPart{"FastPassObj.TipPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TipText{"FastPassObj.TipText"};

    Velmo::Engine::Vector3 TipDeviation{36, -60, 0};
    std::string TipTimePattern;
    uint32_t MaxTimes = 10;

    // Copies the counter under `parent` at `position` and shows it; `created` (optional) receives
    // it. A missing asset ends the routine without a counter.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, Velmo::Engine::Vector3 position,
                                         std::function<void(FastPassObj&)> created = nullptr);

    FastPassObj();

    void AddFastPassTimes();
    void OpenTip();
    void CloseTip();
    // The owned fast-pass items in the store's order, then paying with points when the fast-pass
    // shop entry exists, the player's points cover its price and the points item row exists.
    static std::vector<ItemPtr> GetAddFastPassTimeItem();
    // The fast-pass refill request for the dialog's choice behind the connecting mask.
    static void SendProtocol(Kit::Request& request, const UseItemInfo* info);
    void UpdateTimes();
    void UpdateTipTime();

protected:
    void start() override;
    void update() override;

private:
    uint32_t Times() const;
};

void BuildFastPassObj(Velmo::Engine::SceneObject& root);
