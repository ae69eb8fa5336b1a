/*
 * Fills one stage row from its Setting and the account's record, and turns taps on it into the
 * owner's callbacks or a message box. BuildStage lays out the nodes and atlases; start() resets
 * the visuals and calls UpdateInfo, which caches the record and the fast-pass state before
 * choosing the story or chapter layout, the week lock, the AP/times alternation and the fast-pass
 * mask. The tap handlers read that cached state, so a new Setting needs another UpdateInfo. Lock
 * keeps further taps out while a message box is up.
 */
#include "stages/Stage.h"

#include "app/GData.h"
#include "engine/Assets/Sprite.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "stages/StageAreaRules.h"
#include "stages/StageExtensions.h"
#include "stages/StageManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Items/ItemKit.h"
#include "ui/UIHost.h"
#include "ui/Atlases/Atlases.h"
#include "stages/StageAtlases.h"

using namespace Velmo::Engine;
using GameCore::StageSystem::StageType;

namespace {

// Rewinds the tween and disables it, so it waits at its beginning until something plays it. A null
// tween is ignored.
void SetTweenStart(Velmo::UI::UITweener* tween) {
    if (!tween) return;
    tween->ResetToBeginning(true);
    tween->setEnabled(false);
}

// Jumps straight to the final pose: the factor is set to 1 and sampled at once, because a disabled
// tween would not apply it on a later frame.
void SetTweenEnd(Velmo::UI::UITweener* tween) {
    if (!tween) return;
    tween->setTweenFactor(1.0f);
    tween->Sample(1.0f, true);
    tween->setEnabled(false);
}

void Show(const Ref<SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

// Widgets are switched through their scene object, so hiding a label or image also hides the nodes
// below it.
template <class W>
void Show(const Ref<W>& widget, bool active) {
    if (widget) widget->sceneObject().setActive(active);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

// A sprite missing from the atlas leaves the current picture in place. The native size is applied
// after the assignment because it depends on the new sprite.
void SetSprite(const Ref<Image>& image, const Stage::AtlasPtr& atlas, const std::string& name, bool nativeSize) {
    if (!image || !atlas) return;
    if (auto sprite = atlas->getSprite(name)) {
        image->sprite = sprite;
        if (nativeSize) image->setNativeSize();
    }
}

}  // namespace

void Stage::start() {
    transform().setLocalScale(Vector3::one());
    Show(NextTag, false);
    Show(FastPassBtn, false);
    Show(FastPassMask, false);
    // The row stays at the start of its slide until StartShow brings it in.
    SetTweenStart(TweenP.get());
    UpdateInfo();
    // Set last: the handlers that test it ignore taps until the row is filled, and Started()
    // reports true from here on.
    m_Started = true;
}

Routine Stage::StartShow(bool needWait) {
    // Replays the slide from its beginning and resumes once per frame until the tween disables
    // itself. TweenP is tested again after each frame because it can go away while the routine is
    // suspended.
    if (needWait && TweenP) {
        TweenP->ResetToBeginning(true);
        TweenP->PlayForward();
        while (TweenP && TweenP->enabled()) co_await NextFrame{};
    }
    SetTweenEnd(TweenP.get());
}

void Stage::ShowNext(bool isNext) { Show(NextTag, isNext); }

// No record counts as not cleared, so a stage never played shows the New mark.
bool Stage::IsCleared() const { return StageData && StageData->WinTimes > 0; }

// Refreshes everything the row shows. The record and FastPassIsOpen are read before the helpers
// run, since SetStage, SetWeekLock and UpdateFastPass use the cached copies.
void Stage::UpdateInfo() {
    if (!Setting) {
        // A row without a setting is hidden, and the routine handle is cleared with the routines
        // so that it no longer refers to a stopped one. Returning here also keeps the helpers
        // below from dereferencing a null Setting.
        stopAllRoutines();
        APorTimesRoutine = {};
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    StageData = GData::Get<StageManager>().GetStage(Setting->Id);
    // First answer for the lock, from the daily limit alone. For WEEK stages SetWeekLock runs
    // later and overrides it, so that call must stay after this line.
    Show(LockObj, !StageExtensions::HaveTimes(*Setting, StageData.get()));
    FastPassIsOpen = GData::Get<StageManager>().FastPassIsOpen();
    switch (Setting->Type) {
    case StageType::MAIN_STORY:
    case StageType::EVENT_STORY: SetStory(); break;
    case StageType::WEEK:
        SetStage();
        SetWeekLock();
        break;
    default: SetStage(); break;
    }
    Show(DropItemPic, !StageExtensions::GetDropItem(*Setting).empty());
    ShowSwitchApOrTime();
    UpdateFastPass();
}

// Chapter layout, for the stage types that are not stories. A type without a case in the switch
// keeps the background it already had.
void Stage::SetStage() {
    const StageSetting& xml = *Setting;
    const char* background = nullptr;
    switch (xml.Type) {
    case StageType::MAIN: background = "Stage_Main"; break;
    case StageType::EVENT:
    case StageType::CHALLENGE: background = "Stage_Event"; break;
    case StageType::FREE: background = "Stage_Free"; break;
    case StageType::WEEK: background = "Stage_Week"; break;
    default: break;
    }
    if (background) SetSprite(Background, StageAtlas, background, false);
    Show(ChapterObj, true);
    Show(StoryObj, false);
    SetText(StageChapter, Velmo::StrOrEmpty(xml.Chapter));
    SetText(StageName, Velmo::StrOrEmpty(xml.Name));
    SetText(NeedAP, std::to_string(xml.CostAP));
    SetText(MonsterLevel, "Lv" + std::to_string(xml.Level));
    const bool cleared = IsCleared();
    Show(Clear, cleared);
    Show(New, !cleared);

    const auto* first = ItemKit::FindItem(xml.FirstPassItemId);
    // The reward needs both a known item and a non-zero amount. It stays visible after the clear,
    // with ReceiveIcon laid over it as the received mark.
    if (first && xml.FirstPassItemAmount != 0) {
        Show(FirstItem, true);
        SetSprite(FirstItem, ItemAtlas, Velmo::StrOrEmpty(first->Icon), false);
        Show(ReceiveIcon, cleared);
    } else {
        Show(FirstItem, false);
        Show(ReceiveIcon, false);
    }

    // Rows can be refilled with another stage, so the marks of the previous one are cleared before
    // the new ones are switched on.
    for (const auto& icon : Elements) Show(icon, false);
    for (const auto& icon : SmallElements) Show(icon, false);
    const auto elements = StageExtensions::GetMonsterElement(xml);
    // Up to three distinct elements use the large icons at their built positions; four or more use
    // the small ones, moved into slots. Four elements take (23, -11), (81, -11), (144, -11) and
    // (55, -49).
    const bool small = elements.size() > 3;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const auto index = static_cast<std::size_t>(elements[k]);
        auto& icons = small ? SmallElements : Elements;
        // The element's value picks the icon, while k, its place in the list, picks the slot.
        // Values without an icon are skipped but still use up their k.
        if (index >= icons.size() || !icons[index]) continue;
        if (small) {
            // An element beyond the last slot stays hidden, as the icon is activated further down.
            if (k >= SmallElementPosition.size()) continue;
            const Vector2 slot = SmallElementPosition[k];
            icons[index]->transform().setLocalPosition({slot.x, slot.y, 0.0f});
        }
        icons[index]->setActive(true);
    }
}

// Story layout: the chapter block gives way to the story block, and the picture is shown at its
// own size.
void Stage::SetStory() {
    const StageSetting& xml = *Setting;
    for (const auto& icon : Elements) Show(icon, false);
    Show(ChapterObj, false);
    Show(StoryObj, true);
    SetSprite(Background, StageStoryAtlas, Velmo::StrOrEmpty(xml.StoryPic), true);
    // For such a stage the texts are blanked and OnClick refuses the tap, leaving just the
    // picture.
    if (xml.IsNotUpdateStage()) {
        SetText(StoryName, "");
        SetText(StoryChpater, "");
    } else {
        SetText(StoryName, Velmo::StrOrEmpty(xml.Name));
        SetText(StoryChpater, "<size=40>S</size><size=24>TORY</size> " + Velmo::StrOrEmpty(xml.Chapter));
    }
    Show(Complete, IsCleared());
}

// Decides the week lock in order: an uncleared predecessor comes first, then whether the stage is
// open, then whether today's clears are used up. Each branch sets LockObj, replacing what
// UpdateInfo chose.
void Stage::SetWeekLock() {
    const StageSetting& xml = *Setting;
    auto& stages = GData::Get<StageManager>();
    const auto& table = GData::Settings().Stage;
    // BeforeStage 0, a missing table or an unknown id all give null, which counts as having no
    // predecessor.
    const StageSetting* before = xml.BeforeStage != 0 && table ? table->Find(xml.BeforeStage) : nullptr;
    if (before && !stages.StageIsPass(before->Id)) {
        Show(LockObj, true);
        SetText(LockOpenWord, ItemKit::Format(BeforeStageTextId, Velmo::StrOrEmpty(before->Name)));
    } else if (stages.StageIsOpen(xml.Id)) {
        if (StageAreaRules::UsedUpToday(xml, StageData.get(), GData::ServerTime())) {
            Show(LockObj, true);
            SetText(LockOpenWord, UIHost::GetString(UsedUpTodayTextId));
        } else {
            Show(LockObj, false);
            SetText(LockOpenWord, "");
        }
    } else {
        Show(LockObj, true);
        SetText(LockOpenWord, UIHost::GetString(NotOpenTodayTextId));
    }
}

// Stops the previous alternation before starting another, since two running at once would both
// write the same alphas. A limit of 0 means there is no count to show, so none is started.
void Stage::ShowSwitchApOrTime() {
    if (APorTimesRoutine.isRunning()) stopRoutine(APorTimesRoutine);
    APorTimesRoutine = {};
    if (!Setting || Setting->TimesLimit == 0) return;
    APorTimesRoutine = startRoutine(SwitchAPOrTimes());
}

void Stage::SetAPAlpha(float times, float ap) {
    if (Times) Times->color.a = times;
    if (APTitle) APTitle->color.a = ap;
    if (NeedAP) NeedAP->color.a = ap;
}

// Endless cross-fade between the AP cost and the clears left, ended from outside by stopping the
// routine. One cycle takes about 5 seconds: 0.5 fade, 2 hold, 0.5 fade, 2 hold.
Routine Stage::SwitchAPOrTimes() {
    SetText(Times, ItemKit::Format(TimesTextId, StageExtensions::GetRemainingTimes(*Setting, StageData.get())));
    SetAPAlpha(0.0f, 1.0f);
    Show(Times, true);
    for (;;) {
        for (float t = 0.0f; t < FadeSeconds; t += scene()->time().deltaTime) {
            // The factor 2 is 1 / FadeSeconds and must change with it. At t = 0.25 both sides are
            // at 0.5.
            SetAPAlpha(t * 2.0f, 1.0f - t * 2.0f);
            co_await NextFrame{};
        }
        // The last fade frame stops short of the end, for example 0.96 at t = 0.48, so the exact
        // values are set before the hold.
        SetAPAlpha(1.0f, 0.0f);
        co_await WaitForSeconds{HoldSeconds};
        for (float t = 0.0f; t < FadeSeconds; t += scene()->time().deltaTime) {
            SetAPAlpha(1.0f - t * 2.0f, t * 2.0f);
            co_await NextFrame{};
        }
        SetAPAlpha(0.0f, 1.0f);
        co_await WaitForSeconds{HoldSeconds};
    }
}

// The button appears for stages that allow fast pass, with the mask over it unless every condition
// holds: not a weekday-list row, feature open, stage cleared and clears left. A set
// WeekStageOpenAction marks the weekday list, so the owner must assign it before UpdateInfo.
void Stage::UpdateFastPass() {
    if (!Setting || !Setting->CanFastPass()) {
        Show(FastPassBtn, false);
        return;
    }
    Show(FastPassBtn, true);
    bool mask = true;
    if (!WeekStageOpenAction && FastPassIsOpen && IsCleared())
        mask = !StageExtensions::HaveTimes(*Setting, StageData.get());
    Show(FastPassMask, mask);
}

// Refreshes the record, the count and the fast-pass mask without rebuilding the row. The running
// alternation wrote its text once at its start, so the new count is written to Times here. Lock is
// released even when there is no setting.
void Stage::RestoreTimesback() {
    if (Setting) {
        StageData = GData::Get<StageManager>().GetStage(Setting->Id);
        if (!StageExtensions::HaveTimes(*Setting, StageData.get())) Show(LockObj, true);
        FastPassIsOpen = GData::Get<StageManager>().FastPassIsOpen();
        SetText(Times, ItemKit::Format(TimesTextId, StageExtensions::GetRemainingTimes(*Setting, StageData.get())));
        UpdateFastPass();
    }
    Lock = false;
}

void Stage::DropItemStageSet() {
    if (DropItemBtn) DropItemBtn->setEnabled(false);
}

void Stage::CloseFastPassBtn() { Show(FastPassBtn, false); }

void Stage::Delete() { destroy(&sceneObject()); }

void Stage::OnClick() {
    if (!m_Started || Lock || !ClickAction || !Setting || Setting->IsNotUpdateStage()) return;
    ClickAction(Setting.get());
}

// Hands over the row itself rather than its setting. A stage without drops is ignored, matching
// the hidden DropItemPic.
void Stage::ClickDropItem() {
    if (!m_Started || Lock || !DropItemAction || !Setting) return;
    if (StageExtensions::GetDropItem(*Setting).empty()) return;
    DropItemAction(this);
}

void Stage::ClickFastPass() {
    if (!m_Started || Lock) return;
    if (FastPassAction) FastPassAction(Setting.get());
}

// Shows a message box and holds Lock while it is up. The same unlock goes to both callbacks, so
// either one frees the row.
void Stage::Alert(uint32_t textId) {
    // The box may outlive the row (a rebuilt list); without the box nothing would unlock it.
    const auto unlock = [row = Ref<Stage>(this)] {
        if (row) row->Unlock();
    };
    Lock = AlertWnd::Create(textId, 0u, unlock, unlock) != nullptr;
}

void Stage::ClickFastPassMask() {
    if (Lock || !Setting) return;
    // Reports the first condition that fails, in this order; an uncleared stage with the feature
    // still closed gets the feature's message.
    if (!FastPassIsOpen)
        Alert(FastPassLockedTextId);
    else if (!IsCleared())
        Alert(NotClearedTextId);
    else if (!StageExtensions::HaveTimes(*Setting, StageData.get()))
        Alert(NoTimesTextId);
    // A cleared week-list stage with clears left: its sweep is entered from its own day's list.
    else
        Alert(NotOpenTodayTextId);
}

// Asks LockTap what the tap leads to. The two owner actions release Lock once the callback
// returns; in the other cases Alert sets it anew, and the box's callbacks release it.
void Stage::ClickLockStage() {
    if (!m_Started || Lock || !Setting) return;
    Lock = true;
    const StageSetting& xml = *Setting;
    const auto now = GData::ServerTime();
    switch (StageAreaRules::LockTap(xml, StageData.get(), WeekStageOpenAction != nullptr, now)) {
    case StageAreaRules::LockReply::Restore:
        if (RestoreDailyTimesAction) RestoreDailyTimesAction(Setting.get());
        Lock = false;
        return;
    case StageAreaRules::LockReply::WeekOpen:
        if (WeekStageOpenAction) WeekStageOpenAction(Setting.get());
        Lock = false;
        return;
    case StageAreaRules::LockReply::NoRestoreLeft: Alert(NoRestoreTextId); return;
    // No dialog of its own for these: the restore reply's texts for the same failures.
    case StageAreaRules::LockReply::PointsShort: Alert(StageAreaRules::PointsShortTextId); return;
    case StageAreaRules::LockReply::ShopMissing: Alert(StageAreaRules::ShopMissingTextId); return;
    case StageAreaRules::LockReply::NotOpen: Alert(NoTimesTextId); return;
    }
}

void BuildStage(SceneObject& root) {
    WindowBuilder<Stage> b(root);
    Stage& row = b.window();
    // These names must match the backgrounds SetStage picks by stage type.
    row.StageAtlas = Atlases::Named("StageAtlas", {"Stage_Main", "Stage_Event", "Stage_Free", "Stage_Week"});
    row.StageStoryAtlas = StageAtlases::StoryPictures("StageStoryAtlas");
    row.ItemAtlas = StageAtlases::FirstPassIcons("FirstPassItemAtlas");
    b.button("Panel", &Stage::OnClick);
    auto& slide = b.add<Velmo::UI::TweenPosition>("Panel", &Stage::TweenP);
    // The panel slides 720 units along x to its resting place in 0.2 seconds.
    slide.from = {720.0f, 0.0f, 0.0f};
    slide.to = {0.0f, 0.0f, 0.0f};
    slide.duration = 0.2f;
    slide.setEnabled(false);
    b.image("Panel/Background", &Stage::Background);
    b.object("Panel/ChapterObj", &Stage::ChapterObj);
    b.label("Panel/ChapterObj/StageChapter", &Stage::StageChapter);
    b.label("Panel/ChapterObj/StageName", &Stage::StageName);
    b.label("Panel/ChapterObj/APTitle", &Stage::APTitle, "AP");
    b.label("Panel/ChapterObj/NeedAP", &Stage::NeedAP);
    // Hidden until SwitchAPOrTimes shows it, so stages without a daily limit display the AP cost
    // alone.
    b.label("Panel/ChapterObj/Times", &Stage::Times).sceneObject().setActive(false);
    b.label("Panel/ChapterObj/MonsterLevel", &Stage::MonsterLevel);
    // One mark per element value, the monsters' element shown large or small.
    for (std::size_t i = 0; i < Stage::ElementCount; ++i) {
        const std::string element = std::to_string(i);
        b.append(&Stage::Elements,
                 b.image("Panel/ChapterObj/Elements/" + element, nullptr, "Element_" + element).sceneObject());
        b.append(&Stage::SmallElements,
                 b.image("Panel/ChapterObj/SmallElements/" + element, nullptr, "Element_Small_" + element).sceneObject());
    }
    b.image("Panel/Clear", &Stage::Clear, "stage_clear");
    b.image("Panel/New", &Stage::New, "stage_new");
    b.image("Panel/FirstItem", &Stage::FirstItem);
    b.image("Panel/FirstItem/ReceiveIcon", &Stage::ReceiveIcon, "stage_first_item_received").raycastTarget = false;
    b.image("Panel/DropItemBtn", nullptr, "stage_drop_item_btn");
    b.button("Panel/DropItemBtn", &Stage::ClickDropItem, &Stage::DropItemBtn);
    // Decorative images give up raycasts so that they do not take taps meant for the buttons.
    b.image("Panel/DropItemPic", nullptr, "stage_drop_item_pic").raycastTarget = false;
    b.object("Panel/DropItemPic", &Stage::DropItemPic).setActive(false);
    b.object("Panel/StoryObj", &Stage::StoryObj).setActive(false);
    b.label("Panel/StoryObj/StoryName", &Stage::StoryName);
    b.label("Panel/StoryObj/StoryChpater", &Stage::StoryChpater);
    b.image("Panel/StoryObj/Complete", nullptr, "stage_story_complete").raycastTarget = false;
    b.object("Panel/StoryObj/Complete", &Stage::Complete).setActive(false);
    b.image("Panel/NextTag", nullptr, "stage_next_tag").raycastTarget = false;
    b.object("Panel/NextTag", &Stage::NextTag).setActive(false);
    b.image("Panel/FastPassBtn", nullptr, "stage_fast_pass_btn");
    b.button("Panel/FastPassBtn", &Stage::ClickFastPass);
    b.object("Panel/FastPassBtn", &Stage::FastPassBtn).setActive(false);
    b.image("Panel/FastPassBtn/FastPassMask", nullptr, "stage_fast_pass_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    // The mask has a button of its own: a tap on it explains the refusal through ClickFastPassMask
    // instead of starting a fast pass.
    b.button("Panel/FastPassBtn/FastPassMask", &Stage::ClickFastPassMask);
    b.fill("Panel/FastPassBtn/FastPassMask");
    b.object("Panel/FastPassBtn/FastPassMask", &Stage::FastPassMask).setActive(false);
    b.image("Panel/LockObj", nullptr, "stage_lock");
    b.button("Panel/LockObj", &Stage::ClickLockStage);
    b.object("Panel/LockObj", &Stage::LockObj).setActive(false);
    b.label("Panel/LockObj/LockOpenWord", &Stage::LockOpenWord);
}
