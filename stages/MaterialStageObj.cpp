/*
 * Fills one stage row from its setting and the player's record, and turns taps on it into calls to
 * the owner's callbacks. BuildMaterialStageObj creates the widgets; SetData then picks the lock
 * reason, writes the labels and marks and ends in UpdateFastPass, while ShowSwitchApOrTime starts
 * the fading labels separately. The click methods work from m_StageXml and Stage, which SetData
 * caches, and RestoreTimesback fetches the record again after the daily clears change. Lock keeps
 * further taps on the lock and the fast pass out while an alert is open.
 */
#include "stages/MaterialStageObj.h"

#include <algorithm>
#include <string>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "stages/StageAreaRules.h"
#include "stages/StageExtensions.h"
#include "stages/StageManager.h"
#include "stages/TimeControlManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Atlases/SpriteWords.h"
#include "stages/StageAtlases.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::Element;
using GameCore::StageSystem::StageType;
using Text = GameCore::GameSettingContextExtensions;

namespace {

StageManager& Stages() { return GData::Get<StageManager>(); }

// A stage without a schedule store is open, as one without a record.
bool StageTimeOpen(uint32_t stageId) {
    return !GData::IsInstalled(StoreSlot::TimeControlManager) || GData::Get<TimeControlManager>().StageIsOpen(stageId);
}

// The tag doubles as the sprite name in SourceAtlas, so a new return value needs an entry in the
// list that BuildMaterialStageObj passes for that atlas. CHALLENGE shares the Event picture, and a
// type without a case falls back to Story.
const char* ClassTag(StageType type) {
    switch (type) {
    case StageType::MAIN: return "Main";
    case StageType::EVENT: return "Event";
    case StageType::FREE: return "Free";
    case StageType::WEEK: return "Week";
    case StageType::CHALLENGE: return "Event";
    default: return "Story";
    }
}

// The setters here skip a reference that is not bound, so SetData can run on a row that lacks some
// widgets.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

template <class W>
void SetActive(const Ref<W>& widget, bool active) {
    if (widget) widget->sceneObject().setActive(active);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

void SetAlpha(const Ref<Label>& label, Color color, float alpha) {
    if (!label) return;
    color.a = alpha;
    label->color = color;
}

}  // namespace

// True only while the required stage has a row in the table and has not been passed. A BeforeStage
// id without a row blocks nothing, in step with the first test in SetData.
bool MaterialStageObj::BeforeStageBlocks() const {
    const auto& table = GData::Settings().Stage;
    return m_StageXml && table && table->Find(m_StageXml->BeforeStage) && !Stages().StageIsPass(m_StageXml->BeforeStage);
}

// The row reads a used-up day as a record written on today's date.
bool MaterialStageObj::DailyLimitReachedToday() const {
    return m_StageXml && StageAreaRules::UsedUpToday(*m_StageXml, Stage.get(), GData::ServerTime());
}

void MaterialStageObj::SetData(const StageSetting* setting) {
    // Stored before the checks below, so a null setting also clears the previous stage and the
    // click methods then return early.
    m_StageXml = setting;
    FastPassIsOpen = Stages().FastPassIsOpen();
    const auto& settings = GData::Settings();
    if (!setting || !settings.AreaStage || !settings.AreaStage->Find(setting->AreaStage)) {
        sceneObject().setActive(false);
        return;
    }
    Stage = Stages().GetStage(setting->Id);
    SetActive(DropItemPic, !StageExtensions::GetDropItem(*setting).empty());

    // The first reason that applies supplies the text: an unpassed earlier stage, then a closed
    // stage, then a used-up day. A row that fails on the first and the last names only the earlier
    // stage. ClickEvent tests the same three conditions, so a change here belongs there too.
    const StageSetting* before = settings.Stage ? settings.Stage->Find(setting->BeforeStage) : nullptr;
    if (before && !Stages().StageIsPass(before->Id)) {
        SetActive(LockStage, true);
        SetText(LockOpenWord, Text::Format(settings, BeforeStageLockText, Velmo::StrOrEmpty(before->Name)));
    } else if (!Stages().StageIsOpen(setting)) {
        SetActive(LockStage, true);
        SetText(LockOpenWord, Text::GetString(settings, ClosedLockText));
    } else if (DailyLimitReachedToday()) {
        SetActive(LockStage, true);
        SetText(LockOpenWord, Text::GetString(settings, DailyLimitLockText));
    } else {
        SetActive(LockStage, false);
        SetText(LockOpenWord, std::string());
    }

    if (StageBg && SourceAtlas) StageBg->sprite = SourceAtlas->getSprite(ClassTag(setting->Type));
    sceneObject().setActive(true);
    for (auto& icon : Elements) SetActive(icon, false);

    const bool cleared = Stages().StageIsPass(setting->Id);
    SetActive(ChapterObj, true);
    SetText(StageChapter, Velmo::StrOrEmpty(setting->Chapter));
    SetText(StageName, Velmo::StrOrEmpty(setting->Name));
    SetText(NeedAP, std::to_string(setting->CostAP));
    SetText(Level, "Lv" + std::to_string(setting->Level));
    SetActive(Clear, cleared);
    SetActive(New, !cleared);

    // The reward needs both an item row and a nonzero amount; ReceiveIcon then shows once the
    // stage has been passed.
    const auto* reward = settings.Item ? settings.Item->Find(setting->FirstPassItemId) : nullptr;
    if (reward && setting->FirstPassItemAmount != 0) {
        if (FirstItem) FirstItem->sprite = ItemAtlas ? ItemAtlas->getSprite(Velmo::StrOrEmpty(reward->Icon)) : nullptr;
        SetActive(FirstItem, true);
        SetActive(ReceiveIcon, cleared);
    } else {
        SetActive(FirstItem, false);
        SetActive(ReceiveIcon, false);
    }

    std::vector<size_t> elements;
    for (Element element : StageExtensions::GetMonsterElement(*setting)) {
        const auto value = static_cast<size_t>(element);
        // Values past the end are dropped here, because Elements is indexed below without a
        // further check.
        if (value < Elements.size()) elements.push_back(value);
    }
    for (auto& icon : SmallElements) SetActive(icon, false);
    // Up to three elements use the large marks where they were built. From four on, the small
    // marks are placed by their position in this list, not by element value: four take (23, -11),
    // (81, -11), (144, -11) and (55, -49). An eighth would find no place and is left out.
    if (elements.size() > 3) {
        for (size_t i = 0; i < elements.size() && i < SmallElementPos.size(); ++i) {
            if (elements[i] >= SmallElements.size() || !SmallElements[elements[i]]) continue;
            SceneObject& icon = *SmallElements[elements[i]];
            const Vector3 at = icon.transform().localPosition();
            icon.transform().setLocalPosition(Vector3(SmallElementPos[i].x, SmallElementPos[i].y, at.z));
            icon.setActive(true);
        }
    } else {
        for (size_t value : elements) SetActive(Elements[value], true);
    }
    UpdateFastPass();
}

// The mask over the button marks a fast pass that cannot be used now, and it is touched only when
// WeekStageOpenAction is set, so that callback has to be in place before SetData. The mask comes
// off when the feature is open, the stage has been won and clears remain; a week stage outside its
// open time keeps it on regardless.
void MaterialStageObj::UpdateFastPass() {
    if (!m_StageXml || !m_StageXml->CanFastPass()) {
        SetActive(FastPassBtn, false);
        return;
    }
    if (WeekStageOpenAction) {
        if (m_StageXml->Type == StageType::WEEK && !StageTimeOpen(m_StageXml->Id))
            SetActive(FastPassMask, true);
        else
            SetActive(FastPassMask, !(FastPassIsOpen && Stage && Stage->WinTimes > 0 &&
                                      StageExtensions::HaveTimes(*m_StageXml, Stage.get())));
    }
    SetActive(FastPassBtn, true);
}

void MaterialStageObj::ShowSwitchApOrTime() {
    // The old routine is stopped first, since two running at once would write different alphas to
    // the same labels.
    if (SwitchAPTimes) stopRoutine(SwitchAPTimes);
    SwitchAPTimes = {};
    // A hidden row (its stage has no area) has nothing to alternate, and a routine cannot start there.
    if (!sceneObject().activeInHierarchy()) return;
    SwitchAPTimes = startRoutine(SwitchApOrTime());
}

Routine MaterialStageObj::SwitchApOrTime() {
    if (!m_StageXml || m_StageXml->TimesLimit == 0) co_return;
    uint32_t count = m_StageXml->TimesLimit;
    // DailyTimes counts only if the record was written today. With a limit of 3, a record of 1
    // clear from today leaves 2, one from yesterday leaves 3, and 5 clears from today give 0
    // instead of wrapping the unsigned subtraction.
    if (Stage && Stage->UpdateTime.Date() == GData::ServerTime().Date())
        count = Stage->DailyTimes < count ? count - Stage->DailyTimes : 0;
    SetText(Times, Text::Format(GData::Settings(), TimesText, count));

    const Color timesColor = Times ? Times->color : Color::white();
    const Color apColor = APTitle ? APTitle->color : Color::white();
    SetAlpha(Times, timesColor, 0.0f);
    SetActive(Times, true);
    SetAlpha(APTitle, apColor, 1.0f);
    SetAlpha(NeedAP, apColor, 1.0f);
    auto show = [&](float timesAlpha) {
        SetAlpha(Times, timesColor, timesAlpha);
        SetAlpha(APTitle, apColor, 1.0f - timesAlpha);
        SetAlpha(NeedAP, apColor, 1.0f - timesAlpha);
    };
    // Runs until it is stopped from outside. Each round fades the count in for half a second and
    // holds it for two, then does the same for the cost, about five seconds in all.
    for (;;) {
        for (bool toTimes : {true, false}) {
            for (float elapsed = 0.0f;;) {
                const float factor = 2.0f * elapsed;
                // With frames of 0.2 seconds the factor goes 0, 0.4, 0.8, 1.2; the last leaves the
                // loop, and the call after it sets the exact end value in place of the overshoot.
                if (factor >= 1.0f) break;
                show(toTimes ? factor : 1.0f - factor);
                co_await NextFrame{};
                elapsed += scene()->time().deltaTime;
            }
            show(toTimes ? 1.0f : 0.0f);
            co_await WaitForSeconds{HoldSeconds};
        }
    }
}

void MaterialStageObj::RestoreTimesback() {
    if (m_StageXml) {
        // Fetched again because the cached record may predate the restore; the lock, the count and
        // the fast pass below all read it.
        Stage = Stages().GetStage(m_StageXml->Id);
        SetActive(LockStage, !StageExtensions::HaveTimes(*m_StageXml, Stage.get()));
        FastPassIsOpen = Stages().FastPassIsOpen();
        // SwitchApOrTime writes this text only when it starts, so a running routine would go on
        // showing the old count.
        SetText(Times, Text::Format(GData::Settings(), TimesText,
                                    StageExtensions::GetRemainingTimes(*m_StageXml, Stage.get())));
        UpdateFastPass();
    }
    Lock = false;
}

void MaterialStageObj::SetDropItemInteractable(bool interactable) {
    if (DropItemBtn) DropItemBtn->setInteractable(interactable);
}

void MaterialStageObj::Delete() {
    // Routines stop before the object goes, because SwitchApOrTime writes to its labels during a
    // fade.
    stopAllRoutines();
    SwitchAPTimes = {};
    destroy(&sceneObject());
}

void MaterialStageObj::ClickEvent() {
    // Tested again at the tap, since earlier stages and opening times can change after SetData
    // drew the row.
    if (!m_StageXml || BeforeStageBlocks() || !Stages().StageIsOpen(m_StageXml) || DailyLimitReachedToday()) return;
    if (ClickAction) ClickAction(m_StageXml);
}

void MaterialStageObj::ClickDropItem() {
    if (!m_StageXml || StageExtensions::GetDropItem(*m_StageXml).empty()) return;
    if (DropItemAction) DropItemAction(this);
}

void MaterialStageObj::ClickFastPass() {
    if (Lock || !m_StageXml) return;
    if (FastPassAction) FastPassAction(m_StageXml);
}

void MaterialStageObj::Alert(uint32_t textId) {
    auto unlock = Kit::Bound(*this, &MaterialStageObj::Unlock);
    // Without the box nothing would ever clear the lock.
    if (!AlertWnd::Create(textId, 0, unlock, unlock)) Lock = false;
}

void MaterialStageObj::ClickFastPassMask() {
    if (Lock || !m_StageXml) return;
    Lock = true;
    // The first unmet condition chooses the text: feature closed, stage never won, no clears left.
    // If all three hold, as they can for a week stage masked outside its open time, no box opens
    // and the lock is released at once.
    if (!FastPassIsOpen)
        Alert(FastPassLockedText);
    else if (!Stage || Stage->WinTimes == 0)
        Alert(NotClearedText);
    else if (!StageExtensions::HaveTimes(*m_StageXml, Stage.get()))
        Alert(NoTimesText);
    else
        Lock = false;
}

void MaterialStageObj::ClickLock() {
    if (Lock || !m_StageXml) return;
    Lock = true;
    using Reply = StageAreaRules::LockReply;
    // LockTap is told whether the owner set WeekStageOpenAction. That flag matters, because the
    // WeekOpen case calls the action without testing it.
    switch (StageAreaRules::LockTap(*m_StageXml, Stage.get(), static_cast<bool>(WeekStageOpenAction),
                                    GData::ServerTime())) {
    case Reply::Restore:
        Lock = false;
        if (RestoreDailyTimesAction) RestoreDailyTimesAction(m_StageXml);
        return;
    case Reply::WeekOpen:
        Lock = false;
        WeekStageOpenAction(m_StageXml);
        return;
    // A restore the shop entry or the points cannot pay is not offered; the row stays usable.
    case Reply::PointsShort:
    case Reply::ShopMissing: Lock = false; return;
    case Reply::NoRestoreLeft: Alert(NoRestoreText); return;
    case Reply::NotOpen: Alert(NoTimesText); return;
    }
    Lock = false;
}

void BuildMaterialStageObj(SceneObject& root) {
    using R = MaterialStageObj;
    WindowBuilder<R> b(root);
    // A row stands where its list places it, with a size of its own.
    root.transform().setSize({900.0f, 110.0f});
    b.button("", &R::ClickEvent);
    b.image("StageBg", &R::StageBg);
    b.object("ChapterObj", &R::ChapterObj);
    b.label("ChapterObj/StageChapter", &R::StageChapter);
    b.label("ChapterObj/StageName", &R::StageName);
    b.label("ChapterObj/APTitle", &R::APTitle, "AP");
    b.label("ChapterObj/NeedAP", &R::NeedAP);
    b.label("ChapterObj/Level", &R::Level);
    // Hidden until SwitchApOrTime turns it on, which it does only for a stage with a daily limit.
    b.label("ChapterObj/Times", &R::Times).sceneObject().setActive(false);
    b.image("Clear", &R::Clear, "stage_clear");
    b.image("New", &R::New, "stage_new");
    // One mark per element value from None to Dark, in value order: the lists are indexed by it.
    for (int value = 0; value <= static_cast<int>(Element::DARK); ++value) {
        const std::string name(Atlases::ElementWord(static_cast<Element>(value)));
        Image& large = b.image("Elements/" + name, nullptr, "Element_" + name);
        Image& small = b.image("SmallElements/" + name, nullptr, "Element_Small_" + name);
        for (Image* mark : {&large, &small}) {
            mark->raycastTarget = false;
            mark->sceneObject().setActive(false);
        }
        b.append(&R::Elements, large.sceneObject());
        b.append(&R::SmallElements, small.sceneObject());
    }
    b.image("DropItemBtn", nullptr, "stage_drop_item_btn");
    b.button("DropItemBtn", &R::ClickDropItem, &R::DropItemBtn);
    b.image("DropItemPic", nullptr, "stage_drop_item_pic").raycastTarget = false;
    b.object("DropItemPic", &R::DropItemPic).setActive(false);
    b.image("FirstItem", &R::FirstItem).sceneObject().setActive(false);
    Image& received = b.image("FirstItem/ReceiveIcon", &R::ReceiveIcon, "stage_first_item_received");
    received.raycastTarget = false;
    received.sceneObject().setActive(false);
    b.image("LockStage", nullptr, "stage_lock");
    // The lock is a button of its own, so a tap on it runs ClickLock rather than the row's
    // ClickEvent.
    b.button("LockStage", &R::ClickLock);
    b.object("LockStage", &R::LockStage).setActive(false);
    b.label("LockStage/LockOpenWord", &R::LockOpenWord);
    b.image("FastPassBtn", nullptr, "stage_fast_pass_btn");
    b.button("FastPassBtn", &R::ClickFastPass);
    b.object("FastPassBtn", &R::FastPassBtn).setActive(false);
    // While the mask is active its own button takes the tap, and ClickFastPassMask explains why
    // the fast pass is unavailable. As a child it disappears with FastPassBtn.
    b.image("FastPassBtn/FastPassMask", nullptr, "stage_fast_pass_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    b.button("FastPassBtn/FastPassMask", &R::ClickFastPassMask);
    b.fill("FastPassBtn/FastPassMask");
    b.object("FastPassBtn/FastPassMask", &R::FastPassMask).setActive(false);
    b.window().SourceAtlas = Atlases::Named("SourceAtlas", {"Main", "Story", "Event", "Free", "Week"});
    b.window().ItemAtlas = StageAtlases::FirstPassIcons("FirstPassItemAtlas");
}
