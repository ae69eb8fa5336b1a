// The AP bar of the screen headers: AP over the level's maximum with its fill, a tip with the
// time to the next point and to full, and the refill road through the item chooser and the
// use-item dialog to the AP request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "platform/EventSource.h"
#include "ui/Extensions/IWaitableStarter.h"

class UseItemInfo;

class FatigueObj : public Velmo::Engine::Component, public IWaitableStarter {
public:
    using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;

    static const std::string Path;
    static constexpr uint32_t APFormatText = 1004, ApDifTimeText = 2034, ApTimeText = 2035;
    static constexpr uint32_t APFullText = 907, NoRefillText = 904, SelectTitleText = 508, SelectMessageText = 509;
    static constexpr float RefreshSecs = 1.0f;

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> APPart;
    Velmo::Engine::Ref<Velmo::Engine::Label> APValue;
    Velmo::Engine::Ref<Velmo::Engine::Image> APBar;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> MaskObj;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> FatigueTip;
    Velmo::Engine::Ref<Velmo::Engine::Label> FatigueTipText;

    // Set by the creating window before the bar starts.
    Velmo::Engine::Vector3 Position{};
    Velmo::Engine::Vector3 TipDeviation{36, -63, 0};
    std::string ApDifTimePattern, ApTimePattern;
    std::string UpdateStringBuffer;
    float NextUpdateTime = 0.0f;
    int32_t RecordLevel = 1;
    int32_t MaxAP = 20;

    // Copies the bar under `parent` at `position` and shows it; `created` (optional) receives it.
    // A missing asset ends the routine without a bar.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, Velmo::Engine::Vector3 position,
                                         std::function<void(FatigueObj&)> created = nullptr);
    // "HH:mm:ss" of the remaining ticks with whole days dropped; "00:00:00" when none remain.
    static std::string ClockText(int64_t ticks);

    bool Started() const override { return m_Started; }

    void AddAP();
    // The owned AP items in the store's order, then paying with points when the AP shop entry
    // exists, the player's points cover its price and the points item row exists.
    static std::vector<ItemPtr> GetAddAPItem();
    void OpenSelectItemWnd(std::vector<ItemPtr> items);
    void OpenSelectItemWnd();
    void OpenUseItemWnd(ItemPtr item);
    // The AP request for the dialog's choice behind the connecting mask.
    static void SendProtocol(const UseItemInfo* info);
    // A refill without a reply only lifts the mask.
    static void SendTimeount();
    void UpdateBar();
    void UpdateMaxAP();
    void UpdateTip();
    void OpenFatigueTip();
    void CloseFatigueTip();
    void Delete();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    float Now() const;

    bool m_Started = false;
    Velmo::Platform::SubscriptionId m_AddAPId = 0;
};

void BuildFatigueObj(Velmo::Engine::SceneObject& root);
