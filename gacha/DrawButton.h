// One draw button of the draw-card window: the price with its currency or ticket, the paid-points
// label, a promotion picture, and for the newcomer pool the days, hours and minutes left. A tap
// hands the draw type and the shop row to the window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenScale.h"

class DrawButton : public Velmo::Engine::Component {
public:
    using DrawCardType = GameCore::HeroSystem::Protocols::Structure::DrawCardType;
    using ShopItemSetting = GameCore::ShopSystem::ShopItemSetting;

    // The newcomer countdown refreshes this often.
    static constexpr float CountdownInterval = 60.0f;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"DrawButton.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> DrawCoinAtlas{"DrawButton.DrawCoinAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CoinIcon{"DrawButton.CoinIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PriceText{"DrawButton.PriceText"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> TweenS{"DrawButton.TweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> TweenA{"DrawButton.TweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ChargePointWord{"DrawButton.ChargePointWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReciprocalTimeObj{"DrawButton.ReciprocalTimeObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ReciprocalTimeDay{"DrawButton.ReciprocalTimeDay"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ReciprocalTimeHour{"DrawButton.ReciprocalTimeHour"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ReciprocalTimeMinute{"DrawButton.ReciprocalTimeMinute"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> PropagandaPic{"DrawButton.PropagandaPic"};
    DrawCardType DrawType = DrawCardType::ONE_DRAW;

    std::function<void(DrawCardType, const ShopItemSetting*)> ClickAction;
    const ShopItemSetting* DrawShopXml = nullptr;
    int64_t DrawCardDataUID = 0;

    // Stops a running countdown, then fills the button; without a shop row it hides.
    void SetData(int64_t drawCardDataUID, const ShopItemSetting* drawShopXml);
    void Click();
    // Restarts both tweens forward (show) or backward (hide) after `delay`, when active.
    void Show(bool forward, float delay);
    bool Playing() const;
    // The newcomer countdown is running.
    bool CountingDown() const { return m_Countdown.isRunning(); }

protected:
    void onDestroy() override;

private:
    Velmo::Engine::Routine Countdown(Velmo::DateTime endTime);
    void SetCountdownTexts(Velmo::DateTime endTime);
    void StopCountdown();

    Velmo::Engine::RoutineHandle m_Countdown;
};

void BuildDrawButton(Velmo::Engine::SceneObject& root);
