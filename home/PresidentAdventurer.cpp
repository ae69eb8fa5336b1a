/*
 * Runs the adventurer room, where a hero is picked and then read about in a data, story or voice
 * tab. A pick travels from the picker through ClickHeroObj to SetHeroObj, which stores the id,
 * refreshes the cards, fills the current tab and tells the owner through a callback; the arrows
 * take a similar path under a loading mask. m_HeroBook and m_AdventureType are the shared state
 * that the fill methods read. CreateSingleton should come before the first fill, since it records
 * the original sizes the layout is computed from, and SetData builds the list the arrows walk.
 */
#include "home/PresidentAdventurer.h"

#include <algorithm>
#include <charconv>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/DialogWndCreateArgs.h"
#include "app/Screens/MainScreen.h"
#include "core/Text/Format.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroSelectWnd.h"
#include "ui/Atlases/Atlases.h"
#include "home/PersonalStoryObj.h"
#include "home/QuestManager.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Caption.h"
#include "ui/Kit/PictureButton.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem;
using GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase;
using GameCore::QuestSystem::Protocols::Structure::QuestData;
using Text = GameCore::GameSettingContextExtensions;

Ref<PresidentAdventurer> PresidentAdventurer::Instance;

namespace {

// Null when the store is missing or of another type; the same holds for Heroes below, and their
// callers test the result.
GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase* Quests() {
    return dynamic_cast<GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase*>(
        GData::Find(StoreSlot::QuestManager));
}
CharacterHeroManagerBase* Heroes() {
    return dynamic_cast<CharacterHeroManagerBase*>(GData::Find(StoreSlot::HeroManager));
}

void StoreSelected(uint32_t id) {
    auto& preferences = PlatformServices::RequirePreferences();
    // The id is written and committed at once, so the choice is saved even if the room is left
    // during the following fade or mask.
    preferences.SetInt(PresidentAdventurer::m_SelectHero, static_cast<int32_t>(id));
    PlayerPrefsManager::Commit();
}

// Accepts a text only if the whole of it is a number: "12" gives 12, while "12a", " 12", an empty
// text and a value too large for 32 bits give no result. from_chars reports these without
// throwing.
std::optional<int32_t> WholeNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || at != end || text.empty()) return std::nullopt;
    return value;
}

void SetSize(SceneObject* object, Vector2 size) {
    if (object) object->transform().setSize(size);
}
// A missing object counts as size zero, so the callers can record and compute sizes without their
// own checks.
Vector2 SizeOf(const SceneObject* object) { return object ? object->transform().size() : Vector2{}; }

}  // namespace

// ---- voice cell -----------------------------------------------------------------------------

void HeroVoiceObj::SetData(std::vector<const VoiceSetting*> settings, std::function<void(HeroVoiceObj&)> selectCallBack) {
    // The cell may hold several rows, but the first one alone decides its title, its greying and
    // its lock. VoiceCells does not produce empty cells or null rows, so the deletion below covers
    // other input.
    VoiceXmls = std::move(settings);
    if (VoiceXmls.empty() || !VoiceXmls.front()) {
        Delete();
        return;
    }
    const VoiceSetting& first = *VoiceXmls.front();
    // A voice without a file stays in the list under its title, but greyed and with its button
    // off.
    if (Velmo::StrOrEmpty(first.FileName).empty()) {
        if (m_Bg) m_Bg->color = Color{0.5f, 0.5f, 0.5f, 1.0f};
        if (m_Btn) m_Btn->setInteractable(false);
    }
    if (Title) Title->setText(Velmo::StrOrEmpty(first.Name));
    m_SelectCallBack = std::move(selectCallBack);
    // The lock applies only when Parameter2 is a whole number, taken as the favorability level to
    // reach. With any other text the cover stays as the template built it, inactive.
    if (auto level = WholeNumber(Velmo::StrOrEmpty(first.Parameter2))) {
        CharacterHeroManagerBase* heroes = Heroes();
        // Without a hero store the voice counts as locked.
        const bool unlocked = heroes && heroes->HerosMoreThanFavorabilityLevel(*level, first.HeroGroup);
        if (NotFinishWord) NotFinishWord->setText(Text::Format(GData::Settings(), 2532, *level));
        // Clears the title set a few lines above, so a locked voice does not give away its name;
        // the cover then shows the required level instead.
        if (!unlocked && Title) Title->setText("");
        if (BlackObj) BlackObj->setActive(!unlocked);
    }
}

void HeroVoiceObj::SetSelect(bool select) {
    if (m_SelectObj) m_SelectObj->setActive(select);
}

void HeroVoiceObj::ClickObj() {
    if (m_SelectCallBack) m_SelectCallBack(*this);
}

void HeroVoiceObj::Delete() { destroy(&sceneObject()); }

// ---- room -----------------------------------------------------------------------------------

void PresidentAdventurer::CreateSingleton(std::function<void(uint32_t)> action,
                                          std::function<void(int)> selectfaceAction, std::function<void()> showPicAction,
                                          std::function<void(HeroVoiceObj*)> voiceAction,
                                          std::function<void()> closeDialogAction) {
    // While an instance is alive, further calls change nothing, not even the callbacks.
    if (Instance) return;
    Instance = this;
    m_SelectHeroAction = std::move(action);
    m_SelectFaceAction = std::move(selectfaceAction);
    m_ShowPicAction = std::move(showPicAction);
    m_SelectVoiceAction = std::move(voiceAction);
    CloseDialogAction = std::move(closeDialogAction);
    // Position and sizes are recorded here before any hero is laid out. SetAdventureHeroData adds
    // to these originals rather than to the current values; recording them later would take one
    // hero's stretched layout as the base for the next.
    if (m_FamiliarCommentArea) FamiliarCommentAreaOriPos = m_FamiliarCommentArea->transform().localPosition();
    FirstKnowBgOriSize = SizeOf(m_FirstKnowBg.get());
    FamiliarCommentBgOriSize = SizeOf(m_FamiliarCommentBg.get());
    HeroDataScrollRectOriSize = SizeOf(m_HeroDataScrollRect.get());
}

void PresidentAdventurer::onDestroy() {
    // Another room being destroyed must not clear the pointer to the one registered.
    if (Instance.get() == this) Instance = nullptr;
}

void PresidentAdventurer::start() {
    m_AdventureType = AdventureType::HeroData;
    // The current tab's button is turned off, which marks it as chosen and keeps it from being
    // clicked again. The tab is not filled yet, as the room opens on the picker.
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->setInteractable(static_cast<int>(i) != static_cast<int>(m_AdventureType));
    SelectHero();
    // The builder gives this button no handler, so it is connected here.
    if (m_ShowPicBtn) m_ShowPicBtn->onClick.addListener(Kit::Bound(*this, &PresidentAdventurer::ShowPicBtnClick));
}

void PresidentAdventurer::SetData(const HeroBookSetting* heroBook) {
    // Has to be set first, because SetHeroObjs reads it and does nothing without it.
    m_HeroBook = heroBook;
    SetHeroList();
    SetHeroObjs();
}

// Rebuilds the list the arrows step through. Entries with BookShowId 0 are left out; the others
// are open unless one of the two conditions below fails.
void PresidentAdventurer::SetHeroList() {
    m_HeroBooks.clear();
    const auto& table = GData::Settings().HeroBook;
    if (!table) return;
    auto* stages =
        dynamic_cast<GameCore::StageSystem::StageBase::CharacterStageManagerBase*>(GData::Find(StoreSlot::StageManager));
    CharacterHeroManagerBase* heroes = Heroes();
    for (const auto& row : *table) {
        if (row->BookShowId == 0) continue;
        bool open = true;
        if (row->OpenCondition == OpenCondition::ByAppointMap) {
            // The stage must have been won at least once. A missing store or stage record keeps
            // the entry closed.
            auto stage = stages ? stages->GetStage(row->Parameter1) : nullptr;
            open = stage && stage->WinTimes != 0;
        } else if (row->OpenCondition == OpenCondition::HaveHero) {
            open = heroes && heroes->HaveBaseGroupHero(row->Id);
        }
        // The list holds plain pointers into the settings table, which owns the rows; they are
        // usable only as long as that table stays loaded. StepHero also finds the current hero by
        // comparing these pointers.
        if (open) m_HeroBooks.push_back(row.get());
    }
    // The sort is stable, so entries with the same BookShowId keep their table order.
    std::stable_sort(m_HeroBooks.begin(), m_HeroBooks.end(),
                     [](auto* a, auto* b) { return a->BookShowId < b->BookShowId; });
}

void PresidentAdventurer::SetHeroObjs() {
    if (!m_HeroBook || !HeroObjPrefab) return;
    for (size_t i = 0; i < m_HeroObjTran.size(); ++i) {
        if (!m_HeroObjTran[i]) continue;
        // HeroObjs is kept parallel to the slots: card i belongs to slot i, even when an earlier
        // slot is missing and its entry stays empty.
        if (HeroObjs.size() <= i) HeroObjs.resize(i + 1);
        // A card is created the first time its slot is filled and reused afterwards, so changing
        // the hero just gives it new data.
        if (!HeroObjs[i]) {
            HeroObj& card = sceneObject().scene()->instantiate(*HeroObjPrefab, m_HeroObjTran[i].get());
            card.sceneObject().setActive(true);
            HeroObjs[i] = &card;
        }
        HeroObjs[i]->SetDataForHeroBook(m_HeroBook, nullptr);
    }
}

void PresidentAdventurer::SelectHero() {
    // Hides the info area and all three tab contents, leaving the picker as the view.
    for (auto* area : {m_ShowHeroInfoArea.get(), m_HeroDataArea.get(), m_HeroStoryArea.get(), m_HeroVoiceArea.get()})
        if (area) area->setActive(false);
    if (CloseDialogAction) CloseDialogAction();
    // The picker is created once. Later calls reopen that same window, which already has its
    // callback from the SetData below.
    if (m_HeroSelectWnd) {
        m_HeroSelectWnd->OpenWnd();
        return;
    }
    if (!HeroSelectWndPrefab) return;
    HeroSelectWnd& picker = sceneObject().scene()->instantiate(*HeroSelectWndPrefab, &sceneObject());
    picker.sceneObject().setActive(true);
    m_HeroSelectWnd = &picker;
    picker.SetData(Kit::Bound(*this, &PresidentAdventurer::ClickHeroObj), m_InfoKey);
}

void PresidentAdventurer::ClickHeroObj(const HeroBookSetting* heroBook) {
    // Picks are ignored while a fade runs, since a second fade would write the same alphas and end
    // by switching the same area on or off.
    if (!heroBook || PlayAnim) return;
    SetHeroObj(heroBook);
    // The area is filled before it is activated and faded in, so the previous hero's texts do not
    // flash up.
    if (m_ShowHeroInfoArea) m_ShowHeroInfoArea->setActive(true);
    startRoutine(BackHeroSelectAnimation(true, nullptr));
    // Puts the content back to its starting position, as the previous hero's text may have been
    // scrolled.
    if (m_HeroDataScrollRect) m_HeroDataScrollRect->transform().setLocalPosition(DataContentPosition);
}

// Needs a non-null entry, which ClickHeroObj has checked. m_HeroBook is assigned before the cards
// and the tab are refreshed, because both read it.
void PresidentAdventurer::SetHeroObj(const HeroBookSetting* heroBook) {
    if (m_ShowPicBtn) m_ShowPicBtn->sceneObject().setActive(heroBook->HeroType == HeroType::Adventurer);
    m_HeroBook = heroBook;
    StoreSelected(heroBook->Id);
    SetHeroObjs();
    SetTabData();
    if (m_SelectHeroAction) m_SelectHeroAction(m_HeroBook->Id);
}

void PresidentAdventurer::BackHeroSelectWnd() {
    if (PlayAnim) return;
    if (CloseDialogAction) CloseDialogAction();
    if (m_ShowHeroInfoArea) m_ShowHeroInfoArea->setActive(true);
    if (NoStoryWord) NoStoryWord->sceneObject().setActive(false);
    // The picker opens from within the fade, about halfway through, so it comes up while the info
    // area is still disappearing.
    startRoutine(BackHeroSelectAnimation(false, Kit::Bound(*this, [](PresidentAdventurer& w) {
                                             if (w.m_HeroSelectWnd) w.m_HeroSelectWnd->OpenWnd();
                                         })));
}

// Fades the info area's pictures and labels in when open is true and out when it is false. The
// action, if given, runs once, normally in the first frame at or past half of FadeTime.
Routine PresidentAdventurer::BackHeroSelectAnimation(bool open, std::function<void()> action) {
    PlayAnim = true;
    const float from = open ? 0.0f : 1.0f;
    const float to = open ? 1.0f : 0.0f;
    auto apply = [this](float alpha) {
        if (!m_ShowHeroInfoArea) return;
        for (Image* image : m_ShowHeroInfoArea->getComponentsInChildren<Image>(false)) {
            // Pictures listed in AlphaZeroImages keep their own alpha; without this exception the
            // fade in would make them opaque.
            const bool left = std::any_of(AlphaZeroImages.begin(), AlphaZeroImages.end(),
                                          [&](const Ref<Image>& e) { return e.get() == image; });
            if (!left) GUIExtensions::SetAlpha(*image, alpha);
        }
        for (Label* label : m_ShowHeroInfoArea->getComponentsInChildren<Label>(false))
            GUIExtensions::SetAlpha(*label, alpha);
    };
    apply(from);
    bool ran = false;
    const double start = sceneObject().scene()->time().time;
    while (true) {
        // The difference is taken in double and narrowed afterwards, so the fade stays smooth even
        // when the scene clock has grown large.
        const float elapsed = static_cast<float>(sceneObject().scene()->time().time - start);
        if (elapsed >= FadeTime) break;
        // Linear between the two ends: fading out, a quarter of the way through gives 1 + (0 - 1)
        // * 0.25 = 0.75.
        apply(from + (to - from) * (elapsed / FadeTime));
        if (action && !ran && elapsed >= FadeTime / 2.0f) {
            ran = true;
            action();
        }
        co_await NextFrame{};
    }
    // The loop leaves before applying the last step, so the exact end value is set here.
    apply(to);
    // A long frame can jump from before the halfway point to past the end. The action is then
    // still owed and runs here.
    if (action && !ran) action();
    if (m_ShowHeroInfoArea) m_ShowHeroInfoArea->setActive(open);
    // ClickHeroObj and BackHeroSelectWnd stay blocked until this line, so an early exit added
    // above would have to clear the flag as well.
    PlayAnim = false;
}

void PresidentAdventurer::ClickNextHero() { StepHero(1); }
void PresidentAdventurer::ClickPreviosHero() { StepHero(-1); }

void PresidentAdventurer::StepHero(int step) {
    // The arrows stand in a room that lists at least one entry; none leaves them doing nothing.
    if (m_HeroBooks.empty()) return;
    const auto count = static_cast<int>(m_HeroBooks.size());
    auto it = std::find(m_HeroBooks.begin(), m_HeroBooks.end(), m_HeroBook);
    // An entry that is not in the list counts as index -1: stepping forward then lands on 0, and
    // stepping back gives -2, which wraps to the last entry.
    const int index = it == m_HeroBooks.end() ? -1 : static_cast<int>(it - m_HeroBooks.begin());
    int next = index + step;
    // Wraps at both ends. With 5 entries, 4 + 1 becomes 0 and 0 - 1 becomes 4.
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    m_HeroBook = m_HeroBooks[static_cast<size_t>(next)];
    StoreSelected(m_HeroBook->Id);
    if (CloseDialogAction) CloseDialogAction();
    // Held until the callback below releases it, so the hold spans the time in which the new hero
    // is chosen but not yet shown.
    m_EscapeLock.Hold();
    // The visible change happens in the mask's callback. It reads m_HeroBook at that time rather
    // than capturing the entry, so it shows whichever hero is current then.
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](PresidentAdventurer& w) {
                                              if (w.m_SelectHeroAction) w.m_SelectHeroAction(w.m_HeroBook->Id);
                                              w.m_EscapeLock.Release();
                                              w.SetHeroObjs();
                                              if (w.m_HeroDataScrollRect)
                                                  w.m_HeroDataScrollRect->transform().setLocalPosition(
                                                      DataContentPosition);
                                              // FillTab is enough here, since the hero changes but
                                              // the chosen tab and its active area stay the same.
                                              w.FillTab();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

void PresidentAdventurer::ClickTabBtn(int type) {
    // Clicking the current tab does nothing, which spares destroying and rebuilding its rows.
    if (type == static_cast<int>(m_AdventureType)) return;
    m_AdventureType = static_cast<AdventureType>(type);
    SetTabData();
}

void PresidentAdventurer::SetTabData() {
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->setInteractable(static_cast<int>(i) != static_cast<int>(m_AdventureType));
    // The three areas exclude one another: the one matching the type is active, and it is then
    // filled.
    if (m_HeroDataArea) m_HeroDataArea->setActive(m_AdventureType == AdventureType::HeroData);
    if (m_HeroStoryArea) m_HeroStoryArea->setActive(m_AdventureType == AdventureType::HeroStory);
    if (m_HeroVoiceArea) m_HeroVoiceArea->setActive(m_AdventureType == AdventureType::HeroVoice);
    FillTab();
}

void PresidentAdventurer::FillTab() {
    // The three fill methods dereference m_HeroBook without a check, so they should be reached
    // through this guard.
    if (!m_HeroBook) return;
    switch (m_AdventureType) {
    case AdventureType::HeroData: SetAdventureHeroData(); break;
    case AdventureType::HeroStory: SetAdventureHeroStory(); break;
    case AdventureType::HeroVoice: SetAdventureHeroVoice(); break;
    }
}

// Fills the texts and then stacks the layout by hand: each text taller than one line stretches its
// background, and the excess is collected in growth to push down the comment area and lengthen the
// scroll content.
void PresidentAdventurer::SetAdventureHeroData() {
    if (CloseDialogAction) CloseDialogAction();
    const auto& settings = GData::Settings();
    const HeroBookSetting& book = *m_HeroBook;
    const std::string placeholder = Text::GetString(settings, 2431);
    bool locked = false;
    // Entries without a quest are open. Otherwise the familiar part is locked while there is no
    // record of the quest or the record still has the RECEIVE status.
    if (book.FamiliarQuestId != 0) {
        auto* quests = Quests();
        auto record = quests ? quests->GetQuestData(book.FamiliarQuestId) : nullptr;
        locked = !record || record->CheckStatus(QuestData::Status::RECEIVE);
    }
    if (locked) {
        const auto* quest = settings.Quest ? settings.Quest->Find(book.FamiliarQuestId) : nullptr;
        // Names the quest to finish when its row exists, and falls back to a general text when it
        // does not.
        const std::string hint =
            quest ? Text::Format(settings, 2528, Velmo::StrOrEmpty(quest->Name)) : Text::GetString(settings, 2408);
        GUIExtensions::SetText(m_FamiliarReLockText.get(), hint);
        GUIExtensions::SetText(m_FamiliarCommentReLockText.get(), hint);
    }
    GUIExtensions::SetText(m_Nationality.get(), Velmo::StrOrEmpty(book.Nationality));
    GUIExtensions::SetText(m_Age.get(), Velmo::StrOrEmpty(book.Age));
    GUIExtensions::SetText(m_Birthday.get(), Velmo::StrOrEmpty(book.Birthday));
    GUIExtensions::SetText(m_VoiceActor.get(), Velmo::StrOrEmpty(book.CharacterVoice));

    float growth = 0.0f;
    if (m_FirstKnow) {
        m_FirstKnow->setText(Velmo::StrOrEmpty(book.FirstKnowData));
        const float h1 = GUIExtensions::GetTextRealHight(*m_FirstKnow);
        if (h1 > TextLineHeight) {
            m_FirstKnow->transform().setSize({m_FirstKnow->transform().size().x, h1});
            // Measured from the original size: a text 40 units taller than TextLineHeight gives a
            // background 40 units taller and a growth of 40.
            SetSize(m_FirstKnowBg.get(), FirstKnowBgOriSize + Vector2{0.0f, h1 - TextLineHeight});
            growth = h1 - TextLineHeight;
        } else {
            // Needed because the previous hero's longer text may have stretched the background.
            SetSize(m_FirstKnowBg.get(), FirstKnowBgOriSize);
        }
    }
    const bool adventurer = book.HeroType == HeroType::Adventurer;
    if (m_FamiliarArea) m_FamiliarArea->setActive(adventurer);
    if (FamiliarInfo) FamiliarInfo->setActive(!locked);
    if (adventurer) {
        if (m_FamiliarLock) m_FamiliarLock->setActive(locked);
        // While locked, the placeholder stands in for the real text, so the like, hate and comment
        // texts are not put on screen.
        GUIExtensions::SetText(m_Like.get(), locked ? placeholder : Velmo::StrOrEmpty(book.Like));
        GUIExtensions::SetText(m_Hate.get(), locked ? placeholder : Velmo::StrOrEmpty(book.Hate));
        if (m_FamiliarLine) m_FamiliarLine->setFillAmount(0.15f);
    }
    if (m_FamiliarCommentArea)
        m_FamiliarCommentArea->transform().setLocalPosition(FamiliarCommentAreaOriPos - Vector3{0.0f, growth, 0.0f});
    if (m_FamiliarCommentLock) m_FamiliarCommentLock->setActive(locked);
    float h2 = 0.0f;
    if (m_FamiliarCommentText) {
        m_FamiliarCommentText->setText(locked ? placeholder : Velmo::StrOrEmpty(book.FamiliarData));
        h2 = GUIExtensions::GetTextRealHight(*m_FamiliarCommentText);
        if (h2 > TextLineHeight) {
            m_FamiliarCommentText->transform().setSize({m_FamiliarCommentText->transform().size().x, h2});
            SetSize(m_FamiliarCommentBg.get(), FamiliarCommentBgOriSize + Vector2{0.0f, h2 - TextLineHeight});
        } else {
            SetSize(m_FamiliarCommentBg.get(), FamiliarCommentBgOriSize);
        }
    }
    // A comment that fits on one line still adds a fixed 70, so growth is not zero at this point
    // even when both texts are short.
    growth += h2 > TextLineHeight ? h2 - TextLineHeight : 70.0f;
    // Other heroes have no familiar area, so their content starts from a fixed 280: with two short
    // texts it is 280 + 70 = 350 high. For an adventurer with the 600 from the builder, the same
    // texts give 670 while locked and 790 once unlocked.
    if (!adventurer)
        SetSize(m_HeroDataScrollRect.get(), {HeroDataScrollRectOriSize.x, 280.0f + growth});
    else
        SetSize(m_HeroDataScrollRect.get(), HeroDataScrollRectOriSize + Vector2{0.0f, growth + (locked ? 0.0f : 120.0f)});
}

// Rebuilds the rows from scratch on each fill, ordered by FinishNum; stories with equal numbers
// keep the order in which the quest store returned them.
void PresidentAdventurer::SetAdventureHeroStory() {
    if (m_HeroStoryObjArea)
        for (size_t i = 0; i < m_HeroStoryObjArea->childCount(); ++i) destroy(&m_HeroStoryObjArea->child(i));
    PersonalStoryObjs.clear();
    std::vector<const QuestSetting*> stories;
    if (auto* quests = dynamic_cast<QuestManager*>(GData::Find(StoreSlot::QuestManager)))
        for (const QuestSetting* row : quests->GetHeroStorys(m_HeroBook->Id)) stories.push_back(row);
    std::stable_sort(stories.begin(), stories.end(), [](auto* a, auto* b) { return a->FinishNum < b->FinishNum; });
    if (CloseDialogAction) CloseDialogAction();
    // A missing quest store ends here too, as it yields no stories. The list goes back to its
    // built size, because an earlier hero's rows may have changed it.
    if (stories.empty()) {
        SetSize(m_HeroStoryObjArea.get(), {560.0f, 420.0f});
        if (NoStoryWord) NoStoryWord->sceneObject().setActive(true);
        return;
    }
    if (NoStoryWord) NoStoryWord->sceneObject().setActive(false);
    if (!m_HeroStoryObjArea || !PersonalStoryObjPrefab) return;
    const auto count = static_cast<float>(stories.size());
    // Rows stand 60 apart and 55 is left for the last one: 3 rows give 2 * 60 + 55 = 175, with the
    // rows at 0, -60 and -120. This spacing must match the offset used in the loop below.
    SetSize(m_HeroStoryObjArea.get(), {SizeOf(m_HeroStoryObjArea.get()).x, (count - 1.0f) * 60.0f + 55.0f});
    for (size_t i = 0; i < stories.size(); ++i) {
        PersonalStoryObj& row = sceneObject().scene()->instantiate(*PersonalStoryObjPrefab, m_HeroStoryObjArea.get());
        row.transform().setLocalPosition({0.0f, -60.0f * static_cast<float>(i), 0.0f});
        row.sceneObject().setActive(true);
        row.ClickAction = Kit::Bound(*this, &PresidentAdventurer::ClickStoryObj);
        row.SetData(stories[i], m_HeroBook);
        PersonalStoryObjs.emplace_back(&row);
    }
}

void PresidentAdventurer::ClickStoryObj(PersonalStoryObj& obj) {
    // Ignored while a dialog is already open or on its way, and for rows without a quest or a
    // first dialog.
    if (OpenDialog || !obj.QuestXml || obj.QuestXml->BeforeDialog == 0) return;
    DialogWndCreateArgs args;
    if (MainScreen* hub = MainScreen::Instance()) args.Parent = &hub->sceneObject();
    args.CanSkip = true;
    args.DialogId = obj.QuestXml->BeforeDialog;
    args.SecondDialog = obj.QuestXml->AfterDialog;
    args.RestoreOriginBgm = true;
    // Clears the flag when the dialog hands back control; until then the other rows do not react
    // to clicks.
    args.BackAction = Kit::Bound(*this, [](PresidentAdventurer& w) { w.OpenDialog = false; });
    // Set before the mask starts, so a second click during the transition cannot request another
    // dialog.
    OpenDialog = true;
    // The arguments are captured by copy, because the callback may run after this function has
    // returned and its local is gone.
    MainScreen::IntoChangeMask([args] { MainScreen::OpenDialog(args); }, ChangeMask::MaskType::LOADING, true);
}

// Groups voice rows into cells, one inner list per cell. For rows with use and group (Touch, 1),
// (Win, 0), (Touch, 1), (Touch, 0), where the use names are just examples, the cells are rows 1
// and 3 together, then row 4, then row 2. Null rows are dropped.
std::vector<std::vector<const VoiceSetting*>>
PresidentAdventurer::VoiceCells(const std::vector<const VoiceSetting*>& rows) {
    // Uses are collected in order of first appearance, and this order decides how the cells are
    // sorted.
    std::vector<VoiceUse> uses;
    for (const VoiceSetting* row : rows)
        if (row && std::find(uses.begin(), uses.end(), row->Use) == uses.end()) uses.push_back(row->Use);
    std::vector<std::vector<const VoiceSetting*>> cells;
    for (VoiceUse use : uses) {
        // Rows without a use are not grouped, whatever their UseGroup says; they get a cell each
        // at this point in the order.
        if (use == VoiceUse::None) {
            for (const VoiceSetting* row : rows)
                if (row && row->Use == use) cells.push_back({row});
            continue;
        }
        // A use's groups stand in the order of their first row; group 0's rows stay lone cells,
        // together at that group's place.
        std::vector<uint32_t> groups;
        for (const VoiceSetting* row : rows)
            if (row && row->Use == use && std::find(groups.begin(), groups.end(), row->UseGroup) == groups.end())
                groups.push_back(row->UseGroup);
        for (uint32_t group : groups) {
            std::vector<const VoiceSetting*> members;
            for (const VoiceSetting* row : rows)
                if (row && row->Use == use && row->UseGroup == group) members.push_back(row);
            if (group == 0)
                for (const VoiceSetting* row : members) cells.push_back({row});
            else
                cells.push_back(std::move(members));
        }
    }
    return cells;
}

void PresidentAdventurer::SetAdventureHeroVoice() {
    // The references are tested because a cell may already be gone, for instance after deleting
    // itself in SetData.
    for (auto& cell : HeroVoices)
        if (cell) cell->Delete();
    HeroVoices.clear();
    auto* heroes = dynamic_cast<HeroManager*>(GData::Find(StoreSlot::HeroManager));
    auto rows = heroes ? heroes->GetShowHeroVoices(m_HeroBook->Id) : std::nullopt;
    // Returning here leaves the voice list empty, as the old cells are already deleted.
    if (!rows || !m_HeroVoiceObjArea || !HeroVoiceObjPrefab) return;
    const auto cells = VoiceCells(*rows);
    const float count = static_cast<float>(cells.size());
    // Cells stand 64 apart with 50 left for the last: 4 cells give 3 * 64 + 50 = 242. The step has
    // to agree with the positions set in the loop.
    SetSize(m_HeroVoiceObjArea.get(), {SizeOf(m_HeroVoiceObjArea.get()).x, (count - 1.0f) * 64.0f + 50.0f});
    // Brings the list back to its top, as it may have been scrolled for the previous hero.
    m_HeroVoiceObjArea->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    for (size_t i = 0; i < cells.size(); ++i) {
        HeroVoiceObj& cell = sceneObject().scene()->instantiate(*HeroVoiceObjPrefab, m_HeroVoiceObjArea.get());
        cell.transform().setLocalPosition({0.0f, -64.0f * static_cast<float>(i), 0.0f});
        cell.sceneObject().setActive(true);
        cell.SetData(cells[i], Kit::Bound(*this, &PresidentAdventurer::HeroVoiceObjClick));
        cell.SetSelect(false);
        HeroVoices.emplace_back(&cell);
    }
}

void PresidentAdventurer::HeroVoiceObjClick(HeroVoiceObj& obj) {
    // One pass selects the clicked cell and deselects the rest, so at most one is marked.
    for (auto& cell : HeroVoices)
        if (cell) cell->SetSelect(cell.get() == &obj);
    if (m_SelectVoiceAction) m_SelectVoiceAction(&obj);
}

// ---- expressions ----------------------------------------------------------------------------

void PresidentAdventurer::SetFaceSelect(const std::vector<std::string>& names) {
    // Expressions count from 1, and a new set of names starts again with the first one.
    m_FaceSelect = 1;
    int shown = 0;
    for (int i = FaceCount - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) >= FaceTabs.size() || !FaceTabs[static_cast<size_t>(i)]) continue;
        // Names are compared as two-digit numbers: index 0 matches "01" and index 9 matches "10".
        // A name such as "1" would not match.
        const bool has = std::find(names.begin(), names.end(), Velmo::Text::Format("{0:00}", i + 1)) != names.end();
        FaceTabs[static_cast<size_t>(i)]->sceneObject().setActive(has);
        if (has) ++shown;
    }
    // Has to follow the loop, because MarkFaces passes over inactive buttons and the loop decides
    // which ones are active.
    MarkFaces();
    // The background has three widths: up to 6 shown buttons, 7 to 12, and 13 or more.
    const float width = shown <= 6 ? 254.0f : shown <= 12 ? 442.0f : 626.0f;
    SetSize(m_FaceSelectsBg.get(), {width, 504.0f});
}

void PresidentAdventurer::MarkFaces() {
    for (size_t i = 0; i < FaceTabs.size(); ++i)
        if (FaceTabs[i] && FaceTabs[i]->sceneObject().activeSelf())
            FaceTabs[i]->setInteractable(static_cast<int>(i) + 1 != m_FaceSelect);
}

void PresidentAdventurer::OpenSelectFace() {
    MarkFaces();
    if (m_FaceArea) m_FaceArea->setActive(true);
}

void PresidentAdventurer::CloseSelectFace() {
    if (m_FaceArea) m_FaceArea->setActive(false);
}

void PresidentAdventurer::SelectFace(int select) {
    m_FaceSelect = select;
    // Updates the marks before the owner is told; the panel stays open, so several expressions can
    // be tried in a row.
    MarkFaces();
    if (m_SelectFaceAction) m_SelectFaceAction(select);
}

void PresidentAdventurer::ShowPicBtnClick() {
    if (m_HeroBook && m_ShowPicAction) m_ShowPicAction();
}

// ---- asset ----------------------------------------------------------------------------------

namespace {

// An expression button: it knows its number and asks the room it stands in.
class FaceTab : public Component {
public:
    int Face = 0;
    void Click() {
        // Looks the room up at the time of the click by walking up the hierarchy, so the button
        // needs no stored pointer and does nothing outside a room.
        if (auto* room = sceneObject().getComponentInParent<PresidentAdventurer>()) room->SelectFace(Face);
    }
};

void BuildHeroVoiceObj(SceneObject& root) {
    WindowBuilder<HeroVoiceObj> b(root);
    b.image("Bg", &HeroVoiceObj::m_Bg, "president_voice_bg");
    b.button("Bg", &HeroVoiceObj::ClickObj, &HeroVoiceObj::m_Btn);
    // The selection frame and the cover lie over the cell, so their raycastTarget is off and
    // clicks reach the button on Bg.
    b.image("SelectObj", nullptr, "president_voice_select").raycastTarget = false;
    b.part("SelectObj", &HeroVoiceObj::m_SelectObj).setActive(false);
    b.label("Title", &HeroVoiceObj::Title);
    b.image("BlackObj", nullptr, "president_voice_locked").raycastTarget = false;
    b.part("BlackObj", &HeroVoiceObj::BlackObj).setActive(false);
    b.label("BlackObj/NotFinishWord", &HeroVoiceObj::NotFinishWord);
}

void BuildHeroBookCard(SceneObject& root) {
    WindowBuilder<HeroObj> c(root);
    c.window().HeroAtlas = Atlases::FromTables("HeroBookAtlas", Atlases::Columns::HeroBooks);
    c.image("HeroPic", &HeroObj::HeroPic);
    // The card's frame by whether the hero is locked, an adventurer of the room or another.
    for (auto [bg, sprite] :
         {std::pair{"BgPic/Locked", "hero_book_bg_locked"}, std::pair{"BgPic/Adventurer", "hero_book_bg_adventurer"},
          std::pair{"BgPic/Other", "hero_book_bg_other"}}) {
        c.image(bg, nullptr, sprite).raycastTarget = false;
        SceneObject& o = c.part(bg);
        o.setActive(false);
        // The order of the list above becomes the index order in BgPic, so its three entries must
        // not be rearranged on their own.
        c.append(&HeroObj::BgPic, o);
    }
    c.label("HeroName", &HeroObj::HeroName);
    c.label("HeroNo", &HeroObj::HeroNo);
}

}  // namespace

void BuildPresidentAdventurer(SceneObject& root) {
    using W = PresidentAdventurer;
    WindowBuilder<W> b(root);
    b.object("HeroObjs/Card0");
    b.append(&W::m_HeroObjTran, b.part("HeroObjs/Card0"));
    b.object("ShowHeroInfoArea", &W::m_ShowHeroInfoArea).setActive(false);
    const char* tabs[] = {"ShowHeroInfoArea/Tabs/DataTab", "ShowHeroInfoArea/Tabs/StoryTab",
                          "ShowHeroInfoArea/Tabs/VoiceTab"};
    // Paths, click handlers and TabTexts share one index, and the room compares a tab's index with
    // the AdventureType value. All of them must therefore keep the order data, story, voice.
    void (W::*clicks[])() = {&W::ClickDataTab, &W::ClickStoryTab, &W::ClickVoiceTab};
    for (int i = 0; i < 3; ++i) {
        b.image(tabs[i], nullptr, "president_tab");
        b.append(&W::Tabs, b.button(tabs[i], clicks[i]));
        Kit::Caption(b, tabs[i], W::TabTexts[i]);
    }
    Kit::PictureButton(b, "ShowHeroInfoArea/BackBtn", &W::BackHeroSelectWnd, "common_back_btn");
    Kit::PictureButton(b, "ShowHeroInfoArea/NextBtn", &W::ClickNextHero, "common_arrow_right");
    Kit::PictureButton(b, "ShowHeroInfoArea/PreviosBtn", &W::ClickPreviosHero, "common_arrow_left");
    b.image("ShowHeroInfoArea/ShowPicBtn", nullptr, "president_show_pic_btn");
    // Built without a handler; start adds the listener.
    b.button("ShowHeroInfoArea/ShowPicBtn", nullptr, &W::m_ShowPicBtn);
    Kit::PictureButton(b, "ShowHeroInfoArea/FaceBtn", &W::OpenSelectFace, "president_face_btn");

    const std::string data = "ShowHeroInfoArea/HeroDataArea";
    b.object(data, &W::m_HeroDataArea).setActive(false);
    SceneObject& content = b.object(data + "/Content", &W::m_HeroDataScrollRect);
    // This height becomes the adventurer's base in SetAdventureHeroData once CreateSingleton has
    // recorded it, so changing it changes the scroll length too.
    content.transform().setSize({560.0f, 600.0f});
    b.label(data + "/Content/Nationality", &W::m_Nationality);
    b.label(data + "/Content/Age", &W::m_Age);
    b.label(data + "/Content/Birthday", &W::m_Birthday);
    b.label(data + "/Content/VoiceActor", &W::m_VoiceActor);
    b.object(data + "/Content/FirstKnowBg", &W::m_FirstKnowBg).transform().setSize({520.0f, 100.0f});
    Label& first = b.label(data + "/Content/FirstKnowBg/FirstKnow", &W::m_FirstKnow);
    first.wrap = true;
    // Starts at one line high, the same TextLineHeight that decides later whether the text has
    // outgrown its background.
    first.transform().setSize({500.0f, W::TextLineHeight});
    b.object(data + "/Content/FamiliarArea", &W::m_FamiliarArea);
    b.object(data + "/Content/FamiliarArea/FamiliarInfo", &W::FamiliarInfo);
    b.label(data + "/Content/FamiliarArea/FamiliarInfo/Like", &W::m_Like);
    b.label(data + "/Content/FamiliarArea/FamiliarInfo/Hate", &W::m_Hate);
    b.image(data + "/Content/FamiliarArea/FamiliarLine", &W::m_FamiliarLine);
    b.object(data + "/Content/FamiliarArea/FamiliarLock", &W::m_FamiliarLock).setActive(false);
    b.label(data + "/Content/FamiliarArea/FamiliarLock/ReLockText", &W::m_FamiliarReLockText);
    SceneObject& comment = b.object(data + "/Content/FamiliarCommentArea", &W::m_FamiliarCommentArea);
    // This is the resting position CreateSingleton records; longer texts above push the area down
    // from here.
    comment.transform().setLocalPosition({0.0f, -300.0f, 0.0f});
    b.object(data + "/Content/FamiliarCommentArea/CommentBg", &W::m_FamiliarCommentBg).transform().setSize({520.0f, 100.0f});
    Label& text = b.label(data + "/Content/FamiliarCommentArea/CommentBg/Comment", &W::m_FamiliarCommentText);
    text.wrap = true;
    text.transform().setSize({500.0f, W::TextLineHeight});
    b.object(data + "/Content/FamiliarCommentArea/CommentLock", &W::m_FamiliarCommentLock).setActive(false);
    b.label(data + "/Content/FamiliarCommentArea/CommentLock/ReLockText", &W::m_FamiliarCommentReLockText);

    b.object("ShowHeroInfoArea/HeroStoryArea", &W::m_HeroStoryArea).setActive(false);
    // The same size that SetAdventureHeroStory restores for a hero without stories, so the two
    // should be changed together.
    b.object("ShowHeroInfoArea/HeroStoryArea/List", &W::m_HeroStoryObjArea).transform().setSize({560.0f, 420.0f});
    Label& noStory = Kit::Text(b, "ShowHeroInfoArea/HeroStoryArea/NoStoryWord", W::NoStoryText);
    b.bind(&W::NoStoryWord, noStory);
    noStory.sceneObject().setActive(false);
    b.object("ShowHeroInfoArea/HeroVoiceArea", &W::m_HeroVoiceArea).setActive(false);
    b.object("ShowHeroInfoArea/HeroVoiceArea/List", &W::m_HeroVoiceObjArea).transform().setSize({560.0f, 420.0f});

    b.object("FaceArea", &W::m_FaceArea).setActive(false);
    b.button("FaceArea/CloseBtn", &W::CloseSelectFace);
    b.object("FaceArea/FaceSelectsBg", &W::m_FaceSelectsBg);
    for (int i = 0; i < W::FaceCount; ++i) {
        // An expression's button carries its number.
        const std::string number = Velmo::Text::Format("{0:00}", i + 1);
        const std::string path = "FaceArea/FaceSelectsBg/Face" + number;
        b.image(path, nullptr, "president_face_tab");
        Button& face = b.button(path, nullptr);
        b.label(path + "/Word", nullptr, number);
        auto& tab = face.sceneObject().addComponent<FaceTab>();
        // The number is one more than the index in FaceTabs, as SetFaceSelect and MarkFaces
        // assume. The buttons have to be appended in rising order for that to hold.
        tab.Face = i + 1;
        face.onClick.bind(tab, &FaceTab::Click);
        // Hidden until SetFaceSelect finds the expression's name among those of the current hero.
        face.sceneObject().setActive(false);
        b.append(&W::FaceTabs, face);
    }

    // The room instantiates its rows, cells, picker and cards from these templates; the fill
    // methods return early or skip their part when a template is not bound.
    b.bindTemplate("Templates/PersonalStoryObj", BuildPersonalStoryObj, &W::PersonalStoryObjPrefab);
    b.bindTemplate("Templates/HeroVoiceObj", BuildHeroVoiceObj, &W::HeroVoiceObjPrefab);
    b.bindTemplate("Templates/HeroSelectWnd", BuildHeroSelectWnd, &W::HeroSelectWndPrefab);
    b.bindTemplate("Templates/HeroObj", BuildHeroBookCard, &W::HeroObjPrefab);
}
