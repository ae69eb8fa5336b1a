/*
 * Works out how many sweeps of a stage the player can pay for and lets them pick a count by text,
 * slider or held arrows. Open takes the smallest of the fast-pass uses, what the AP allows and, on
 * a limited stage, the clears left, and stores it as CanUseTimes. Text, slider and arrows change
 * SelectTimes, bring the other controls in line and call UpdateInfo for the values after the
 * sweep. Confirming and backing out both run the owner's action and then Hide.
 */
#include "stages/FastPassWnd.h"

#include <algorithm>
#include <charconv>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "stages/FatigueManager.h"
#include "stages/StageExtensions.h"
#include "stages/StageManager.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

float FastPassWnd::Now() const { return scene() ? static_cast<float>(scene()->time().time) : 0.0f; }

bool FastPassWnd::Limited() const { return StageXml && StageXml->TimesLimit != 0; }

void FastPassWnd::start() {
    m_Started = true;
    sceneObject().setActive(false);
}

void FastPassWnd::onEnable() {
    if (!m_Started || m_Escape.Pushed()) return;
    m_Escape.Push(Kit::Bound(*this, &FastPassWnd::ClickBack));
}

void FastPassWnd::onDisable() { m_Escape.Remove(); }

void FastPassWnd::Open(const GameCore::StageSystem::StageSetting* stageXml) {
    StageXml = stageXml;
    // A null stage still runs BackAction, so the owner learns that the dialog will not open.
    if (!StageXml) {
        ClickBack();
        return;
    }
    const auto& settings = GData::Settings();
    if (TitleText)
        TitleText->setText(GameSettingContextExtensions::Format(settings, TitleTextId, Velmo::StrOrEmpty(StageXml->Name)));
    const auto maxTimes =
        GameSettingContextExtensions::GetParameter<uint32_t>(settings, GameCore::ParameterDefine::Max_Fast_Pass_Times);
    const auto* fatigue = dynamic_cast<const FatigueManager*>(GData::Find(StoreSlot::FatigueManager));
    const Velmo::DateTime now = GData::ServerTime();
    NowFastPassTimes = fatigue ? fatigue->GetFastPassTimes(now, maxTimes) : 0;
    NowAP = fatigue ? fatigue->GetAP(now, fatigue->GetMaxAP(GData::Character().Level())) : 0;
    // A stage that costs no AP is bounded by the uses instead, which also avoids a division by
    // zero. With 50 AP, a cost of 12 and 6 uses, AP allows 4, so CanUseTimes is 4; a limited stage
    // with 3 clears left lowers it to 3.
    const uint32_t byAP = StageXml->CostAP >= 1 ? static_cast<uint32_t>(NowAP / StageXml->CostAP) : NowFastPassTimes;
    CanUseTimes = std::min(byAP, NowFastPassTimes);
    const bool limited = Limited();
    if (StageTimesPart) StageTimesPart->setActive(limited);
    if (Background) {
        const Vector2 size = Background->transform().size();
        Background->transform().setSize({size.x, limited ? LimitedHeight : UnlimitedHeight});
    }
    if (limited) {
        const auto* stages = dynamic_cast<const StageManager*>(GData::Find(StoreSlot::StageManager));
        const auto record = stages ? stages->GetStage(StageXml->Id) : nullptr;
        NowStageTimes = StageExtensions::GetRemainingTimes(*StageXml, record.get());
        CanUseTimes = std::min(CanUseTimes, NowStageTimes);
    }
    // This test comes before the activation, so a hidden dialog does not appear for a sweep that
    // cannot be made.
    if (CanUseTimes == 0) {
        ClickBack();
        return;
    }
    sceneObject().setActive(true);
    if (TimesOldValue) TimesOldValue->setText(std::to_string(NowFastPassTimes));
    if (APOldValue) APOldValue->setText(std::to_string(NowAP));
    if (limited && StageTimesOldValue) StageTimesOldValue->setText(std::to_string(NowStageTimes));
    if (TimesSlider) {
        // A new range moves the value; that is not the player's choice.
        m_Filling = true;
        // With one sweep possible the lower end drops to 0, so the range still has some length;
        // with 5 it runs from 1 to 5.
        TimesSlider->setRange(CanUseTimes > 1 ? 1.0f : 0.0f, static_cast<float>(CanUseTimes));
        TimesSlider->setValueWithoutNotify(1.0f);
        m_Filling = false;
    }
    if (TimesInput) TimesInput->setText("1");
    SelectTimes = 1;
    NowArrowType = ArrowChangeValueType::NONE;
    UpdateInfo();
}

// SelectTimes must not exceed NowFastPassTimes or, on a limited stage, NowStageTimes, or these
// unsigned subtractions wrap round; the cap at CanUseTimes keeps it below both. AP is worked out
// in 64 bits to give cost times count more room: 50 AP less 12 times 2 leaves 26.
void FastPassWnd::UpdateInfo() {
    if (TimesNewValue) TimesNewValue->setText(std::to_string(NowFastPassTimes - SelectTimes));
    const int64_t cost = StageXml ? static_cast<int64_t>(StageXml->CostAP) : 0;
    if (APNewValue)
        APNewValue->setText(std::to_string(static_cast<int64_t>(NowAP) - cost * static_cast<int64_t>(SelectTimes)));
    if (Limited() && StageTimesNewValue) StageTimesNewValue->setText(std::to_string(NowStageTimes - SelectTimes));
}

void FastPassWnd::ShowCount() {
    if (TimesSlider) {
        m_Filling = true;
        TimesSlider->setValueWithoutNotify(static_cast<float>(SelectTimes));
        m_Filling = false;
    }
    // m_Filling is off here, but InputChange drops this text because it equals SelectTimes.
    if (TimesInput) TimesInput->setText(std::to_string(SelectTimes));
}

void FastPassWnd::InputChange(const std::string& amountString) {
    if (m_Filling) return;
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(amountString.data(), amountString.data() + amountString.size(), number);
    // The whole text has to be a number: an empty field, "12a", "-1" or a value too large for 32
    // bits leaves the selection as it was.
    if (amountString.empty() || error != std::errc() || end != amountString.data() + amountString.size()) return;
    // With a limit of 5, typing 9 puts 5 in the field. The text is corrected before the equality
    // test below, so this also happens when 5 was already selected.
    if (number > CanUseTimes) {
        number = CanUseTimes;
        m_Filling = true;
        if (TimesInput) TimesInput->setText(std::to_string(number));
        m_Filling = false;
    }
    if (number == SelectTimes) return;
    SelectTimes = number;
    if (TimesSlider) {
        m_Filling = true;
        TimesSlider->setValueWithoutNotify(static_cast<float>(SelectTimes));
        m_Filling = false;
    }
    UpdateInfo();
}

void FastPassWnd::SliderChange(float value) {
    if (m_Filling || value == static_cast<float>(SelectTimes)) return;
    SelectTimes = value <= 0.0f ? 0u : static_cast<uint32_t>(value);
    m_Filling = true;
    if (TimesInput) TimesInput->setText(std::to_string(SelectTimes));
    m_Filling = false;
    UpdateInfo();
}

void FastPassWnd::AddDown() {
    NowArrowType = ArrowChangeValueType::ADD;
    // Due at once, so the first step comes with the next update instead of after RepeatTime.
    NextUpdateTime = Now();
}

void FastPassWnd::DecDown() {
    NowArrowType = ArrowChangeValueType::DEC;
    NextUpdateTime = Now();
}

void FastPassWnd::AddUp() {
    // If the other arrow was pressed in the meantime, its direction stays: hold add, press dec,
    // let go of add, and dec goes on.
    if (NowArrowType != ArrowChangeValueType::ADD) return;
    NowArrowType = ArrowChangeValueType::NONE;
    NextUpdateTime = Now();
}

void FastPassWnd::DecUp() {
    if (NowArrowType != ArrowChangeValueType::DEC) return;
    NowArrowType = ArrowChangeValueType::NONE;
    NextUpdateTime = Now();
}

void FastPassWnd::update() {
    const float now = Now();
    if (now < NextUpdateTime) return;
    bool changed = false;
    if (NowArrowType == ArrowChangeValueType::DEC && SelectTimes >= 2) {
        --SelectTimes;
        changed = true;
    } else if (NowArrowType == ArrowChangeValueType::ADD && SelectTimes < CanUseTimes) {
        ++SelectTimes;
        changed = true;
    }
    if (changed) {
        ShowCount();
        UpdateInfo();
    }
    // Counted from now and not from the missed due time: a frame of 0.35 seconds gives one step,
    // not three.
    NextUpdateTime = now + RepeatTime;
}

void FastPassWnd::ClickEnter() {
    if (EnterAction && StageXml) EnterAction(StageXml->Id, SelectTimes);
    Hide();
}

void FastPassWnd::ClickBack() {
    if (BackAction) BackAction();
    Hide();
}

void FastPassWnd::Hide() {
    // Stops a held arrow, whose release may not arrive once the dialog is hidden.
    NowArrowType = ArrowChangeValueType::NONE;
    sceneObject().setActive(false);
}

void BuildFastPassWnd(SceneObject& root) {
    using W = FastPassWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    W& w = b.window();
    b.object("Background", &W::Background).transform().setSize({560, W::UnlimitedHeight});
    b.label("Background/TitleText", &W::TitleText);
    InputField& input = b.input("Background/TimesInput", &W::TimesInput);
    input.onValueChanged.bind(w, &W::InputChange);
    Slider& slider = b.add<Slider>("Background/TimesSlider", &W::TimesSlider);
    // Whole steps mean that the cast in SliderChange loses no fraction.
    slider.wholeNumbers = true;
    slider.onValueChanged.bind(w, &W::SliderChange);
    // The arrows listen to press and release rather than clicks, because update repeats the step
    // while one is held.
    PointerEvents& dec = b.add<PointerEvents>("Background/DecBtn");
    dec.down.bind(w, [](W& d, const PointerEventData&) { d.DecDown(); });
    dec.up.bind(w, [](W& d, const PointerEventData&) { d.DecUp(); });
    PointerEvents& add = b.add<PointerEvents>("Background/AddBtn");
    add.down.bind(w, [](W& d, const PointerEventData&) { d.AddDown(); });
    add.up.bind(w, [](W& d, const PointerEventData&) { d.AddUp(); });
    b.label("Background/AP/APOldValue", &W::APOldValue);
    b.label("Background/AP/APNewValue", &W::APNewValue);
    b.label("Background/Times/TimesOldValue", &W::TimesOldValue);
    b.label("Background/Times/TimesNewValue", &W::TimesNewValue);
    b.object("Background/StageTimes", &W::StageTimesPart);
    b.label("Background/StageTimes/StageTimesOldValue", &W::StageTimesOldValue);
    b.label("Background/StageTimes/StageTimesNewValue", &W::StageTimesNewValue);
    b.image("Background/EnterBtn", nullptr, "common_ok_btn");
    b.button("Background/EnterBtn", &W::ClickEnter);
    b.image("Background/BackBtn", nullptr, "common_cancel_btn");
    b.button("Background/BackBtn", &W::ClickBack);
}
