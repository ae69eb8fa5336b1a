/*
 * Shows how many fast passes the player has against the maximum, with a button to add more and a
 * tip that counts down to the next refresh. The counts come from the FatigueManager at server
 * time; start reads the limits and texts, and afterwards both a listener and a timed update
 * refresh the labels. Adding is left to the RefillCounter base, which the constructor supplies
 * with texts and functions. Without a manager the counter shows zero instead of failing.
 */
#include "stages/FastPassObj.h"

#include "app/GData.h"
#include "core/Text/Format.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "stages/FatigueManager.h"
#include "stages/FatigueObj.h"
#include "stages/FatigueProtocolHandle.h"
#include "stages/FatigueRefill.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

// Defined above the registration at the end of the file, which reads it during static
// initialisation; that runs from top to bottom within one file.
const std::string FastPassObj::Path = WindowPath::InBundles("GUI/Map/FastPassObj");

namespace {

// Null when the slot is empty or holds another type, so each caller tests the result.
FatigueManager* Fatigue() { return dynamic_cast<FatigueManager*>(GData::Find(StoreSlot::FatigueManager)); }

bool TimesFull() {
    const FatigueManager* fatigue = Fatigue();
    return fatigue && fatigue->FastPassTimesIsFull(GData::ServerTime());
}

}  // namespace

// Hands the base what is special to fast passes: the texts, the test for a full count, the items
// on offer, the request and the reply handler.
FastPassObj::FastPassObj()
    : RefillCounter({.FullText = TimesFullText,
                     .NoRefillText = NoRefillText,
                     .SelectTitleText = SelectTitleText,
                     .SelectMessageText = SelectMessageText,
                     .Feature = UseItemInfo::InfoFeature::AddFastPassTimes,
                     .Full = &TimesFull,
                     .Choices = &FastPassObj::GetAddFastPassTimeItem,
                     .Send = &FastPassObj::SendProtocol,
                     .Refilled = &FatigueProtocolHandle::AddFastPassTimesResponse}) {}

// The position is captured by value because loading may finish after this call's arguments are
// gone. It must reach the counter before start, which places the parts from it.
Routine FastPassObj::Create(SceneObject& parent, Vector3 position, std::function<void(FastPassObj&)> created) {
    Routine load = WindowLoader::Load<FastPassObj>(
        Path, &parent, [position](FastPassObj& counter) { counter.Position = position; }, std::move(created));
    co_await std::move(load);
}

uint32_t FastPassObj::Times() const {
    const FatigueManager* fatigue = Fatigue();
    return fatigue ? fatigue->GetFastPassTimes(GData::ServerTime(), MaxTimes) : 0;
}

void FastPassObj::start() {
    // Read before the first refresh, because both the count and its label depend on MaxTimes.
    MaxTimes = GameSettingContextExtensions::GetParameter<uint32_t>(GData::Settings(),
                                                                    GameCore::ParameterDefine::Max_Fast_Pass_Times);
    TipTimePattern = GameSettingContextExtensions::GetString(GData::Settings(), TipTimeText);
    if (TimesPart) TimesPart->transform().setLocalPosition(Position);
    if (TipPart) {
        TipPart->transform().setLocalPosition(Position + TipDeviation);
        TipPart->setActive(false);
    }
    if (MaskObj) MaskObj->setActive(false);
    // The listener refreshes the tip too, even while it is hidden; update does so only while it is
    // visible.
    StartListening([this] {
        UpdateTimes();
        UpdateTipTime();
    });
}

void FastPassObj::update() {
    if (Now() < NextUpdateTime) return;
    NextUpdateTime = Now() + RefreshSecs;
    UpdateTimes();
    if (TipText && TipText->isActiveAndEnabled()) UpdateTipTime();
}

void FastPassObj::UpdateTimes() {
    const uint32_t times = Times();
    // Red marks a count above the maximum, not one that has just reached it: 6 of 5 is red, 5 of 5
    // is white.
    UpdateStringBuffer = GameSettingContextExtensions::Format(
        GData::Settings(), TimesFormatText, std::string(times > MaxTimes ? "FF0000" : "FFFFFF"), times, MaxTimes);
    if (TimesValue) TimesValue->setText(UpdateStringBuffer);
}

void FastPassObj::UpdateTipTime() {
    if (!TipText) return;
    const FatigueManager* fatigue = Fatigue();
    // With a full count or no manager there is nothing to wait for, and the clock is given zero.
    const int64_t remaining =
        Times() < MaxTimes && fatigue ? fatigue->FastPassRefreshTime().Ticks() - GData::ServerTime().Ticks() : 0;
    UpdateStringBuffer = Velmo::Text::Format(TipTimePattern, FatigueObj::ClockText(remaining));
    TipText->setText(UpdateStringBuffer);
}

void FastPassObj::OpenTip() {
    if (!m_Started) return;
    // The text is refreshed before the tip appears, since update skips it while hidden and it
    // could be out of date.
    UpdateTipTime();
    if (MaskObj) MaskObj->setActive(true);
    if (TipPart) TipPart->setActive(true);
}

void FastPassObj::CloseTip() {
    if (MaskObj) MaskObj->setActive(false);
    if (TipPart) TipPart->setActive(false);
}

// Offers the items with the fast pass feature, together with the shop entry named by the
// parameter.
std::vector<FastPassObj::ItemPtr> FastPassObj::GetAddFastPassTimeItem() {
    return FatigueRefill::Choices(GameCore::ItemSystem::ItemFeature::FastPassTimes,
                                  GameCore::ParameterDefine::Add_Fast_Pass_Times_Shop_Id);
}

void FastPassObj::AddFastPassTimes() { AddRefill(); }

// The reply type given here selects the fast pass exchange; the rest of the sending is shared in
// FatigueRefill.
void FastPassObj::SendProtocol(Kit::Request& request, const UseItemInfo* info) {
    FatigueRefill::Send<GameCore::FatigueSystem::Protocols::M2C_AddFastPassTimes>(request, info);
}

void BuildFastPassObj(SceneObject& root) {
    WindowBuilder<FastPassObj> b(root);
    b.object("TimesPart", &FastPassObj::TimesPart);
    b.label("TimesPart/TimesValue", &FastPassObj::TimesValue);
    b.image("TimesPart/AddBtn", nullptr, "common_add_btn");
    b.button("TimesPart/AddBtn", &FastPassObj::AddFastPassTimes);
    b.image("TimesPart/TipBtn", nullptr, "common_tip_btn");
    b.button("TimesPart/TipBtn", &FastPassObj::OpenTip);
    // Clear: a tap anywhere closes the tip.
    b.image("MaskObj", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    b.button("MaskObj", &FastPassObj::CloseTip);
    b.fill("MaskObj");
    // The mask is bound as an object so that opening and closing the tip can switch it on and off
    // with the tip; left on, it would catch the taps meant for the buttons.
    b.bind(&FastPassObj::MaskObj, b.part("MaskObj"));
    b.object("TipPart", &FastPassObj::TipPart);
    b.label("TipPart/TipText", &FastPassObj::TipText);
    root.setActive(false);
}

namespace {
// Registers the builder under Path before any window is created, so that Create can load the
// counter by that path.
const AssetRegistration g_Registration(FastPassObj::Path, BuildFastPassObj);
}  // namespace
