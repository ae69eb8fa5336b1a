/*
 * Builds, fills and animates one draw button from a shop row. BuildDrawButton creates the parts
 * and leaves both tweens disabled; SetData then sets price, currency mark and promotion picture,
 * and for the newcomer pool starts a routine that keeps the time left up to date. The handle of
 * that routine is in m_Countdown, and both SetData and onDestroy end it through StopCountdown.
 * Click hands the stored row to ClickAction, while Show restarts the scale and alpha tweens
 * together.
 */
#include "gacha/DrawButton.h"

#include <string>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/DrawCardManager.h"
#include "gacha/GachaSprites.h"
#include "gacha/ShopExtensions.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenScale.h"

using namespace Velmo::Engine;
using GameCore::ParameterDefine;
using GameCore::ShopSystem::CoinType;

namespace {

// The newcomer pool's end: the account's creation time plus the pool's days, held within the
// calendar so that an unset creation time with a negative span cannot leave it.
Velmo::DateTime NewbieEndTime(Velmo::DateTime created, int32_t days) {
    const int64_t span = int64_t{days} * Velmo::TimeSpan::TicksPerDay;
    const int64_t ticks = created.Ticks();
    // Both tests move the span to the limit's side, so a sum outside the calendar is not formed.
    // With days = -1, a creation time less than one day after MinValue gives MinValue; with days =
    // 7, one less than seven days before MaxValue gives MaxValue.
    if (span < 0 && ticks < Velmo::DateTime::MinValue().Ticks() - span) return Velmo::DateTime::MinValue();
    if (span > 0 && ticks > Velmo::DateTime::MaxValue().Ticks() - span) return Velmo::DateTime::MaxValue();
    return created.AddTicks(span);
}

}  // namespace

void BuildDrawButton(SceneObject& root) {
    WindowBuilder<DrawButton> b(root);
    b.image("", nullptr, "DrawBtn");
    b.button("", &DrawButton::Click);
    // Played forward the button shrinks and fades out of the way, backward it comes back.
    root.addComponent<CanvasGroup>();
    auto& shrink = b.add<Velmo::UI::TweenScale>("", &DrawButton::TweenS);
    shrink.duration = 0.2f;
    shrink.to = {0.0f, 0.0f, 1.0f};
    // Both tweens start disabled, so Playing is false on a newly built button.
    shrink.setEnabled(false);
    auto& fade = b.add<Velmo::UI::TweenAlpha>("", &DrawButton::TweenA);
    fade.duration = 0.2f;
    fade.to = 0.0f;
    fade.setEnabled(false);
    b.image("CoinIcon", &DrawButton::CoinIcon);
    b.label("PriceText", &DrawButton::PriceText);
    b.image("ChargePointWord", nullptr, "ChargePointWord");
    b.object("ChargePointWord", &DrawButton::ChargePointWord).setActive(false);
    b.object("ReciprocalTime", &DrawButton::ReciprocalTimeObj).setActive(false);
    b.label("ReciprocalTime/Day", &DrawButton::ReciprocalTimeDay);
    b.label("ReciprocalTime/Hour", &DrawButton::ReciprocalTimeHour);
    b.label("ReciprocalTime/Minute", &DrawButton::ReciprocalTimeMinute);
    b.image("PropagandaPic", &DrawButton::PropagandaPic).sceneObject().setActive(false);
    b.window().DrawCoinAtlas = GachaSprites::DrawCoinSheet();
    b.window().ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
}

void DrawButton::StopCountdown() {
    if (m_Countdown.isRunning()) stopRoutine(m_Countdown);
    // The handle is cleared as well, so a second call finds nothing to stop.
    m_Countdown = {};
}

void DrawButton::SetData(int64_t drawCardDataUID, const ShopItemSetting* drawShopXml) {
    DrawCardDataUID = drawCardDataUID;
    DrawShopXml = drawShopXml;
    // This has to precede both the early return and a new start: an old routine would go on
    // writing its own end time into the labels after the button has moved to another pool.
    StopCountdown();
    if (!drawShopXml) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    uint32_t price = 0;
    // The price comes back through the last argument, so this call must run before the price text
    // is built.
    auto icon = ShopExtensions::GetDrawCoinPicAndPrice(drawShopXml, DrawCoinAtlas, ItemAtlas, price);
    if (CoinIcon) CoinIcon->sprite = icon;
    if (PriceText) PriceText->setText("x" + std::to_string(price));
    if (ChargePointWord) ChargePointWord->setActive(drawShopXml->CoinType == CoinType::CHARGE_POINT);

    if (drawCardDataUID == DrawCardManager::NewbieDrawUID) {
        const auto days = GameCore::GameSettingContextExtensions::GetParameter<int32_t>(
            GData::Settings(), ParameterDefine::Newbie_Draw_Survive_Days);
        const Velmo::DateTime end = NewbieEndTime(GData::Character().CreateRoleTime(), days);
        // The texts are written before the object is shown, so it does not appear with those of an
        // earlier fill. The routine itself writes nothing if the end has already passed.
        SetCountdownTexts(end);
        if (ReciprocalTimeObj) ReciprocalTimeObj->setActive(true);
        m_Countdown = startRoutine(Countdown(end));
    } else if (ReciprocalTimeObj) {
        ReciprocalTimeObj->setActive(false);
    }

    if (PropagandaPic) {
        // Parameter2 is both switch and sprite name: 0 hides the picture, 12 looks up the sprite
        // "12".
        if (drawShopXml->Parameter2 != 0) {
            PropagandaPic->sprite =
                DrawCoinAtlas ? DrawCoinAtlas->getSprite(std::to_string(drawShopXml->Parameter2)) : nullptr;
            PropagandaPic->setNativeSize();
            PropagandaPic->sceneObject().setActive(true);
        } else {
            PropagandaPic->sceneObject().setActive(false);
        }
    }
}

void DrawButton::SetCountdownTexts(Velmo::DateTime endTime) {
    const Velmo::TimeSpan left = endTime - GData::ServerTime();
    if (ReciprocalTimeDay) ReciprocalTimeDay->setText(std::to_string(left.Days()));
    if (ReciprocalTimeHour) ReciprocalTimeHour->setText(std::to_string(left.Hours()));
    if (ReciprocalTimeMinute) ReciprocalTimeMinute->setText(std::to_string(left.Minutes()));
}

// Writes first and waits afterwards, so the labels can lag by up to one interval. The loop ends at
// the first check at or after endTime and leaves the last texts standing.
Routine DrawButton::Countdown(Velmo::DateTime endTime) {
    while (GData::ServerTime() < endTime) {
        SetCountdownTexts(endTime);
        co_await WaitForSeconds{CountdownInterval};
    }
}

void DrawButton::Click() {
    // A tap does nothing until the window has set ClickAction and SetData has stored a row.
    if (ClickAction && DrawShopXml) ClickAction(DrawType, DrawShopXml);
}

void DrawButton::Show(bool forward, float delay) {
    // The test includes the parents, so a button that SetData hid, or one under a hidden parent,
    // is left as it is.
    if (!sceneObject().activeInHierarchy()) return;
    for (Velmo::UI::UITweener* tween :
         {static_cast<Velmo::UI::UITweener*>(TweenS.get()), static_cast<Velmo::UI::UITweener*>(TweenA.get())}) {
        if (!tween) continue;
        // The delay is set before the restart so that this run already uses it.
        tween->delay = delay;
        tween->ResetToPlay(forward);
    }
}

// If either tween is missing or disabled the answer is false, even while the other one still runs.
bool DrawButton::Playing() const { return TweenS && TweenA && TweenS->enabled() && TweenA->enabled(); }

void DrawButton::onDestroy() { StopCountdown(); }
