// What the AP bar and the fast-pass ticket counter do alike: the road from their add button
// through the item chooser and the use-item dialog to the refill request, the refill reply they
// listen to while they live, and their removal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "equipment/UseItemInfo.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "platform/EventSource.h"
#include "ui/Extensions/IWaitableStarter.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

class RefillCounter : public Velmo::Engine::Component, public IWaitableStarter {
public:
    using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;

    static constexpr float RefreshSecs = 1.0f;

    // Set by the owner before the counter starts.
    Velmo::Engine::Vector3 Position{};

    std::string UpdateStringBuffer;
    float NextUpdateTime = 0.0f;

    bool Started() const override { return m_Started; }

    // The add button: an alert when already full or when there is nothing to pay with, otherwise
    // the chooser; nothing before the counter starts.
    void AddRefill();
    // Nothing before the counter starts or while it is hidden.
    void OpenSelectItemWnd(std::vector<ItemPtr> items);
    void OpenSelectItemWnd();
    void OpenUseItemWnd(ItemPtr item);
    void Delete();

protected:
    struct Refill {
        uint32_t FullText;
        uint32_t NoRefillText;
        uint32_t SelectTitleText;
        uint32_t SelectMessageText;
        UseItemInfo::InfoFeature Feature;
        bool (*Full)();
        std::vector<ItemPtr> (*Choices)();
        void (*Send)(Kit::Request& request, const UseItemInfo* info);
        Velmo::Platform::EventSource<>* Refilled;
    };

    explicit RefillCounter(const Refill& refill) : m_Refill(refill) {}

    // Marks the counter started and calls `refilled` on each refill reply until it is destroyed.
    void StartListening(std::function<void()> refilled);
    float Now() const;
    void onDestroy() override;

    bool m_Started = false;

private:
    Refill m_Refill;
    Kit::Request m_Request;
    Kit::Subscriptions m_Events;
};
