/*
 * Shows the player's AP as a bar, a number and a tip with countdowns, recomputed on a timer from
 * the fatigue store and the server clock rather than counted down locally. start() takes the
 * level's maximum and the text patterns; update() then refreshes the maximum, the bar and the tip
 * in that order, because the bar divides by the maximum. The refill runs in the RefillCounter
 * base, which the constructor feeds with texts and callbacks and start() gives UpdateBar as its
 * listener.
 */
#include "stages/FatigueObj.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "core/Text/DateTimeFormatter.h"
#include "core/Text/Format.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "stages/FatigueManager.h"
#include "stages/FatigueProtocolHandle.h"
#include "stages/FatigueRefill.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

const std::string FatigueObj::Path = WindowPath::InBundles("GUI/Map/FatigueObj");

namespace {

// The store may be absent or of another type; dynamic_cast gives null in both cases, so callers
// need a single null test.
FatigueManager* Fatigue() { return dynamic_cast<FatigueManager*>(GData::Find(StoreSlot::FatigueManager)); }

bool APFull() {
    const FatigueManager* fatigue = Fatigue();
    return fatigue && fatigue->APIsFull(GData::ServerTime(), GData::Character().Level());
}

}  // namespace

// Hands the base its whole configuration. Designated initialisers have to follow the declaration
// order of the struct they fill, so a new entry must go in at its proper place.
FatigueObj::FatigueObj()
    : RefillCounter({.FullText = APFullText,
                     .NoRefillText = NoRefillText,
                     .SelectTitleText = SelectTitleText,
                     .SelectMessageText = SelectMessageText,
                     .Feature = UseItemInfo::InfoFeature::AddAP,
                     .Full = &APFull,
                     .Choices = &FatigueObj::GetAddAPItem,
                     .Send = &FatigueObj::SendProtocol,
                     .Refilled = &FatigueProtocolHandle::AddAPResponse}) {}

Routine FatigueObj::Create(SceneObject& parent, Vector3 position, std::function<void(FatigueObj&)> created) {
    // The callback stores the position in the bar; start() is what moves the parts there, so it
    // has to be set before start() runs.
    Routine load = WindowLoader::Load<FatigueObj>(
        Path, &parent, [position](FatigueObj& bar) { bar.Position = position; }, std::move(created));
    co_await std::move(load);
}

std::string FatigueObj::ClockText(int64_t ticks) {
    if (ticks <= 0) return "00:00:00";
    // The modulo keeps the value within one day, so it can be formatted as a time of day: 25 hours
    // leave 1 hour and show 01:00:00.
    return Velmo::Text::DateTimeFormatter::FormatDateTime(Velmo::DateTime(ticks % Velmo::TimeSpan::TicksPerDay),
                                                          "HH:mm:ss");
}

void FatigueObj::start() {
    RecordLevel = GData::Character().Level();
    // Without a store MaxAP keeps its initial 20.
    if (const FatigueManager* fatigue = Fatigue()) MaxAP = fatigue->GetMaxAP(RecordLevel);
    const auto& settings = GData::Settings();
    ApDifTimePattern = GameSettingContextExtensions::GetString(settings, ApDifTimeText);
    ApTimePattern = GameSettingContextExtensions::GetString(settings, ApTimeText);
    if (APPart) {
        APPart->transform().setLocalPosition(Position);
        // The tip is placed relative to the bar: a Position of (100, 200, 0) and the default
        // deviation put it at (136, 137, 0).
        if (FatigueTip) FatigueTip->transform().setLocalPosition(Position + TipDeviation);
    }
    if (FatigueTip) FatigueTip->setActive(false);
    if (MaskObj) MaskObj->setActive(false);
    StartListening([this] { UpdateBar(); });
}

void FatigueObj::update() {
    if (!m_Started || Now() < NextUpdateTime) return;
    // The next refresh is counted from now, not from the time that was due, so a long pause leads
    // to one refresh and not to a burst of missed ones.
    NextUpdateTime = Now() + RefreshSecs;
    UpdateMaxAP();
    UpdateBar();
    UpdateTip();
}

void FatigueObj::UpdateMaxAP() {
    const int32_t level = GData::Character().Level();
    if (level == RecordLevel) return;
    RecordLevel = level;
    if (const FatigueManager* fatigue = Fatigue()) MaxAP = fatigue->GetMaxAP(RecordLevel);
}

void FatigueObj::UpdateBar() {
    const FatigueManager* fatigue = Fatigue();
    const int32_t ap = fatigue ? fatigue->GetAP(GData::ServerTime(), MaxAP) : 0;
    // The colour is the first argument of the text: AP above the maximum turns it to FF0000, AP
    // equal to the maximum does not.
    UpdateStringBuffer = GameSettingContextExtensions::Format(GData::Settings(), APFormatText,
                                                              std::string(ap > MaxAP ? "FF0000" : "4FEAFC"), ap, MaxAP);
    if (APValue) APValue->setText(UpdateStringBuffer);
    // A maximum below 1 shows a full bar and avoids a division by zero. The casts matter, since 15
    // / 20 in integers is 0 and not 0.75.
    if (APBar) APBar->setFillAmount(MaxAP < 1 ? 1.0f : static_cast<float>(ap) / static_cast<float>(MaxAP));
}

void FatigueObj::UpdateTip() {
    // The text is rebuilt just while the tip is showing, so a freshly opened tip gets its text at
    // the next timed refresh.
    if (!FatigueTipText || !FatigueTipText->isActiveAndEnabled()) return;
    const FatigueManager* fatigue = Fatigue();
    const auto& data = fatigue ? fatigue->Data() : nullptr;
    const Velmo::DateTime now = GData::ServerTime();
    std::string next = "00:00:00", full = "00:00:00";
    if (data && now < data->APTime) {
        const int64_t remaining = data->APTime.Ticks() - now.Ticks();
        // A regeneration time that would make a zero interval keeps the default rather than
        // dividing by it.
        float minutes = fatigue->NeedTimePerRecoverOneAP;
        // Turns minutes into ticks: 5 minutes give 3,000,000,000, which needs the 64-bit type.
        int64_t interval = static_cast<int64_t>(minutes * 600000000.0f);
        if (interval < 1) {
            minutes = FatigueManager::DefaultNeedTimePerRecoverOneAP;
            interval = static_cast<int64_t>(minutes * 600000000.0f);
        }
        // The time to full is a number of whole intervals plus the rest of the current one, so the
        // remainder is the wait for the next point: with 5-minute points and 12 minutes to full, 2
        // minutes are left.
        next = ClockText(remaining % interval);
        full = ClockText(remaining);
    }
    UpdateStringBuffer = Velmo::Text::Format(ApDifTimePattern, next);
    // The line break depends on the first line having text, so an empty pattern leaves no blank
    // line on top.
    if (!UpdateStringBuffer.empty()) UpdateStringBuffer += "\n";
    UpdateStringBuffer += Velmo::Text::Format(ApTimePattern, full);
    FatigueTipText->setText(UpdateStringBuffer);
}

void FatigueObj::OpenFatigueTip() {
    if (!m_Started) return;
    // Mask and tip go up together, since the mask's button is what closes them.
    if (MaskObj) MaskObj->setActive(true);
    if (FatigueTip) FatigueTip->setActive(true);
}

void FatigueObj::CloseFatigueTip() {
    if (MaskObj) MaskObj->setActive(false);
    if (FatigueTip) FatigueTip->setActive(false);
}

std::vector<FatigueObj::ItemPtr> FatigueObj::GetAddAPItem() {
    return FatigueRefill::Choices(GameCore::ItemSystem::ItemFeature::AP, GameCore::ParameterDefine::Add_AP_Shop_Id);
}

void FatigueObj::AddAP() { AddRefill(); }

void FatigueObj::SendProtocol(Kit::Request& request, const UseItemInfo* info) {
    // The reply type named here is the one FatigueProtocolHandle answers with AddAPResponse, the
    // event the constructor gave the base.
    FatigueRefill::Send<GameCore::FatigueSystem::Protocols::M2C_AddAP>(request, info);
}

void BuildFatigueObj(SceneObject& root) {
    WindowBuilder<FatigueObj> b(root);
    b.object("APPart", &FatigueObj::APPart);
    b.image("APPart/APBar", &FatigueObj::APBar);
    b.label("APPart/APValue", &FatigueObj::APValue);
    b.image("APPart/AddAPBtn", nullptr, "common_add_btn");
    b.button("APPart/AddAPBtn", &FatigueObj::AddAP);
    b.image("APPart/TipBtn", nullptr, "common_tip_btn");
    b.button("APPart/TipBtn", &FatigueObj::OpenFatigueTip);
    // Clear: a tap anywhere closes the tip.
    b.image("MaskObj", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    b.button("MaskObj", &FatigueObj::CloseFatigueTip);
    b.fill("MaskObj");
    b.bind(&FatigueObj::MaskObj, b.part("MaskObj"));
    b.object("FatigueTip", &FatigueObj::FatigueTip);
    b.label("FatigueTip/FatigueTipText", &FatigueObj::FatigueTipText);
    // The template itself stays hidden; Create shows a copy.
    root.setActive(false);
}

namespace {
// Statics of one source file are initialised from top to bottom, so this line has to stay below
// the definition of Path.
const AssetRegistration g_Registration(FatigueObj::Path, BuildFatigueObj);
}  // namespace
