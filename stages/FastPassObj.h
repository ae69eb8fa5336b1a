// The fast-pass ticket counter of the screen headers: uses left over the maximum, the countdown
// to their refresh, and the road to buy more uses with an item or points.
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
#include "engine/UI/Label.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "platform/EventSource.h"
#include "ui/Extensions/IWaitableStarter.h"

class UseItemInfo;

class FastPassObj : public Velmo::Engine::Component, public IWaitableStarter {
public:
    using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;

    static const std::string Path;
    static constexpr uint32_t TimesFormatText = 1004, TipTimeText = 206;
    static constexpr uint32_t TimesFullText = 912, NoRefillText = 904, SelectTitleText = 510, SelectMessageText = 511;
    static constexpr float RefreshSecs = 1.0f;

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> TimesPart;
    Velmo::Engine::Ref<Velmo::Engine::Label> TimesValue;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> MaskObj;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> TipPart;
    Velmo::Engine::Ref<Velmo::Engine::Label> TipText;

    // Set by the owner before the counter starts.
    Velmo::Engine::Vector3 Position{};
    Velmo::Engine::Vector3 TipDeviation{36, -60, 0};
    std::string TipTimePattern;
    std::string UpdateStringBuffer;
    float NextUpdateTime = 0.0f;
    uint32_t MaxTimes = 10;

    // Copies the counter under `parent` at `position` and shows it; `created` (optional) receives
    // it. A missing asset ends the routine without a counter.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, Velmo::Engine::Vector3 position,
                                         std::function<void(FastPassObj&)> created = nullptr);

    bool Started() const override { return m_Started; }

    void AddFastPassTimes();
    void OpenTip();
    void CloseTip();
    // The owned fast-pass items in the store's order, then paying with points when the fast-pass
    // shop entry exists, the player's points cover its price and the points item row exists.
    static std::vector<ItemPtr> GetAddFastPassTimeItem();
    void OpenSelectItemWnd(std::vector<ItemPtr> items);
    void OpenSelectItemWnd();
    void OpenUseItemWnd(ItemPtr item);
    // The fast-pass refill request for the dialog's choice behind the connecting mask.
    static void SendProtocol(const UseItemInfo* info);
    // A refill without a reply only lifts the mask.
    static void SendTimeount();
    void UpdateTimes();
    void UpdateTipTime();
    void Delete();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    float Now() const;
    uint32_t Times() const;

    bool m_Started = false;
    Velmo::Platform::SubscriptionId m_TimesId = 0;
};

void BuildFastPassObj(Velmo::Engine::SceneObject& root);
