/*
 * Plays the result screen of a finished expedition. The Build functions bind the widgets and leave
 * the templates inactive; SetData then reads the reply, makes the banner and hero rows, and starts
 * Opening, a coroutine that steps through the animations, creates the item cells and sets the hero
 * rows counting. Each hero row replays its gain from the old level and experience using the
 * experience table, so the numbers on screen are a local replay and the stores are not written
 * here. Widgets are mostly tested for null before use, so a missing one usually costs only its own
 * part of the show.
 */
#include "stages/ExploreResult.h"

#include <cmath>
#include <string>

#include "app/GData.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroExtensions.h"
#include "stages/ExploreItem.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"
#include "ui/Widgets/LongPressEvent.h"
#include "ui/Atlases/SpriteWords.h"

using namespace Velmo::Engine;
using namespace GameCore::ExploreSystem::Protocols;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenPosition;
using Velmo::UI::TweenScale;

namespace {

// Leaves z at 1, since the widgets are flat and only their width and height should change.
constexpr Vector3 Scale(float s) { return {s, s, 1.0f}; }

// Works for alpha tweens with floats and for scale or position tweens with vectors; both ends must
// have the same type. The range and duration are written before the restart, so the tween begins
// from the new values.
template <class T, class V>
void Play(T* tween, V from, V to, float duration) {
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->ResetToPlay(true);
}

// Takes a 64-bit level so that callers can add 1 to a 32-bit level without overflow. The range
// test then keeps the narrowing to the table's key exact. A missing table, a level out of range
// and an absent row all give null.
const GameCore::ExpSetting* ExpRow(int64_t level) {
    const auto& table = GData::Settings().Exp;
    return table && level > 0 && level <= UINT32_MAX ? table->Find(static_cast<uint32_t>(level)) : nullptr;
}

// A row that asks no experience would level forever: it counts as the cap.
bool CanLevelUp(const GameCore::ExpSetting* row, int64_t exp) { return row && row->HeroExp > 0 && exp >= row->HeroExp; }

}  // namespace

// ---- ExploreHero ----

void ExploreHero::SetData(AddExpHeroPtr entry) {
    m_AddExpHero = std::move(entry);
    // Read from the member, because the parameter was emptied by the move above.
    Hero = m_AddExpHero ? m_AddExpHero->Hero : nullptr;
    const auto& settings = GData::Settings();
    const GameCore::HeroSystem::HeroSetting* row = Hero && settings.Hero ? settings.Hero->Find(Hero->HeroId) : nullptr;
    // On a fresh row this leaves NowLevel and MaxLevel both at 1, which PlayExpAnimation takes as
    // a capped hero, so nothing counts.
    if (!row) return;
    HeroExtensions::SetElement(row->Element, Element.get(), ElementAtlas, "{0}");
    if (HeroLevel) HeroLevel->setText("Lv" + std::to_string(Hero->Level));
    MaxLevel = GameCore::HeroSystem::GameSettingContextExtensions::GetMaxLevel(*row, settings);
    // The replay starts from the values before the gain, and ExpAnimation adds the gain on top of
    // them.
    NowLevel = m_AddExpHero->OldLevel;
    NowExp = m_AddExpHero->OldExp;
    HeroExtensions::SetRankPic(row->Rank, Bacgkround.get(), BgAtlas, "{0}");
    HeroExtensions::SetRankPic(row->Rank, HeroRank.get(), RankAtlas, "{0}");
    if (HeroPic) {
        // Without an atlas the picture's object is hidden, so no blank image is left on the row.
        HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
        if (HeroAtlas) HeroPic->sprite = HeroAtlas->getSprite(std::to_string(row->BaseGroupID));
    }
    // The row of the next level holds what is needed to reach it: a hero at level 4 is measured
    // against row 5.
    ExpXml = ExpRow(static_cast<int64_t>(NowLevel) + 1);
    UpdateLevel();
}

void ExploreHero::UpdateLevel() {
    if (HeroLevel) HeroLevel->setText("Lv" + std::to_string(NowLevel));
    if (AddExp) AddExp->setText("+" + std::to_string(m_AddExpHero ? m_AddExpHero->AddExp : 0));
    if (!ExpBar) return;
    float fill = 0.0f;
    if (Hero) {
        // At the cap, past the table's last row or with a requirement of 0 the bar is full; the
        // last test also keeps the division below from dividing by zero. Otherwise 30 experience
        // of 120 fills 0.25.
        if (NowLevel >= MaxLevel || !ExpXml || ExpXml->HeroExp == 0)
            fill = 1.0f;
        else
            fill = static_cast<float>(NowExp) / static_cast<float>(ExpXml->HeroExp);
    }
    ExpBar->setFillAmount(fill);
}

void ExploreHero::PlayExpAnimation() {
    if (!Hero || !m_AddExpHero || m_AddExpHero->AddExp <= 0 || NowLevel == MaxLevel) return;
    // A row that is inactive, itself or through a parent, is left uncounted.
    if (!sceneObject().activeInHierarchy()) return;
    Routine exp = ExpAnimation();
    // The handle is kept so that IsCounting can tell whether the count is still running.
    m_ExpRoutine = startRoutine(std::move(exp));
}

void ExploreHero::StopLoopSound() {
    if (AddExpSound && AddExpSound->isPlaying()) AddExpSound->stop();
}

// Turns surplus experience into levels, one per frame. With 260 experience and rows asking 100 and
// then 150, the first pass leaves 160 and the second leaves 10, two levels higher. It stops when
// the experience falls short or the next row is missing or asks nothing. With show false the
// levels change without fade or sound.
Routine ExploreHero::ApplyLevelUps(bool show) {
    while (CanLevelUp(ExpXml, NowExp)) {
        NowExp -= ExpXml->HeroExp;
        ++NowLevel;
        ExpXml = ExpRow(static_cast<int64_t>(NowLevel) + 1);
        if (show) {
            ++LevelUpShows;
            if (LvUPTweenA) LvUPTweenA->ResetToPlay(true);
            if (LevelUpSound) LevelUpSound->play();
        }
        // The pause gives each level-up its own frame, so several in a row restart the fade and
        // sound one after another and not all at once.
        co_await NextFrame{};
    }
}

// Spreads the gain over ExpShowTime by the clock and not by frame count, so the length is the same
// at any frame rate. Whatever the loop has not added when it ends is added in one piece
// afterwards, so the row receives exactly the total.
Routine ExploreHero::ExpAnimation() {
    int64_t accumulated = 0;
    const int64_t total = m_AddExpHero->AddExp;
    const double start = scene()->time().time;
    StopLoopSound();
    if (AddExpSound) {
        AddExpSound->loop = true;
        AddExpSound->play();
    }
    for (;;) {
        const double elapsed = scene()->time().time - start;
        // Also leaves when there is no next row, since there is nothing left to fill; the
        // remaining gain is still added below.
        if (elapsed >= ExpShowTime || !ExpXml) break;
        // A gain of 300 with 0.2 of 0.5 seconds gone gives a target of 120; if 90 were already
        // added, this frame adds 30. Comparing with the running sum means the fractions cut off
        // here are not lost.
        const int64_t target = static_cast<int64_t>(static_cast<double>(total) * elapsed / ExpShowTime);
        if (target - accumulated >= 1) {
            NowExp += target - accumulated;
            Routine levels = ApplyLevelUps(true);
            // Waits for the crossings to finish before the label and bar are redrawn, so they show
            // the level reached.
            co_await std::move(levels);
            UpdateLevel();
            accumulated = target;
        }
        co_await NextFrame{};
    }
    // If the last counted frame was at 0.3 seconds of a 300 gain, 180 was added and 120 remains
    // for this step.
    const int64_t rest = total - accumulated;
    if (rest >= 1) {
        NowExp += rest;
        Routine levels = ApplyLevelUps(false);
        co_await std::move(levels);
        UpdateLevel();
    }
    // The sound was set to loop, so it would go on playing without this.
    StopLoopSound();
}

// ---- ExploreGetItem ----

void ExploreGetItem::SetData(const GameCore::QuestSystem::Protocols::Structure::GetItem& getItem) {
    ItemXml = ItemKit::FindItem(getItem.ItemId);
    // An item unknown to the table leaves the cell as the template had it, without picture, amount
    // or animation.
    if (!ItemXml) return;
    // Invisible until Show fades it in, so the cell does not flash at full strength first.
    if (ItemTweenA) ItemTweenA->setValue(0.0f);
    if (ItemPic) {
        const std::string icon = Velmo::StrOrEmpty(ItemXml->Icon);
        // Without an atlas a sprite is made directly from the icon's name.
        ItemPic->sprite = ItemAtlas ? ItemAtlas->getSprite(icon) : std::make_shared<Sprite>(icon);
    }
    if (ItemAmount) ItemAmount->setText(std::to_string(getItem.Amount));
    if (!sceneObject().activeInHierarchy()) return;
    Routine show = Show();
    startRoutine(std::move(show));
}

// Grows the cell slightly past full size and lets it settle. Both parts take 0.15 seconds, less
// than the 0.2 between cells in Opening, so one cell is done before the next appears.
Routine ExploreGetItem::Show() {
    Play(ItemTweenA.get(), 0.0f, 1.0f, 0.1f);
    Play(ItemTweenS.get(), Vector3::zero(), Scale(1.1f), 0.1f);
    co_await WaitForSeconds{0.1f};
    Play(ItemTweenS.get(), Scale(1.1f), Vector3::one(), 0.05f);
}

void ExploreGetItem::start() {
    if (!ItemLongPressEvent) return;
    // The item row is read when the press happens, not when the handler is set, so it does not
    // matter whether SetData ran before start.
    ItemLongPressEvent->LongPressAction =
        Kit::Bound(*this, [](ExploreGetItem& item) { OpenExploreItemInfo(item.ItemXml); });
}

// ---- ExploreResult ----

int ExploreResult::ItemRows(size_t count) {
    // Rounds up: 14 items need 2 rows, 15 give (15 + 6) / 7 = 3. An empty list gives 0, which the
    // next line raises to 2.
    const int rows = static_cast<int>((count + ItemsPerRow - 1) / ItemsPerRow);
    return std::max(2, rows);
}

// Up to 14 items keep the base height of 185; 15 items make a third row and 251.
float ExploreResult::ItemAreaHeight(size_t count) { return 185.0f + 66.0f * static_cast<float>(ItemRows(count) - 2); }

Vector3 ExploreResult::ItemPosition(size_t index) {
    // Index 9 is column 2 of row 1, which places it at x -95 and y -95.
    const int column = static_cast<int>(index % ItemsPerRow), row = static_cast<int>(index / ItemsPerRow);
    return {95.0f * static_cast<float>(column) - 285.0f, -91.0f * static_cast<float>(row) - 4.0f, 0.0f};
}

// Without an expedition record or a known destination it returns before Opening is started, so no
// animation plays.
void ExploreResult::SetData(const M2C_FinishExplore& reply) {
    if (!reply.FinishExplore) return;
    // Team, ExploreXml and HeroDatas are kept beyond this call because ReStart builds its request
    // from them.
    Team = reply.FinishExplore->Team;
    const auto& table = GData::Settings().Explore;
    ExploreXml = table ? table->Find(reply.FinishExplore->ExploreId) : nullptr;
    if (!ExploreXml) return;
    if (ExploreName) ExploreName->setText(Velmo::StrOrEmpty(ExploreXml->Name));

    const bool big = reply.ResultSuccessType == M2C_FinishExplore::SuccessType::BigSuccess;
    const bool super = reply.ResultSuccessType == M2C_FinishExplore::SuccessType::SuperSuccess;
    if (big || super) {
        // Big and super success share one effect and differ only in the banner picture below.
        if (BigSuccessParticle && ParticlePart) {
            SceneObject& effect = scene()->instantiate(*BigSuccessParticle, ParticlePart.get());
            effect.setActive(true);
            Particle = &effect;
        }
    } else if (Particle) {
        // A plain result removes an effect left from an earlier one and clears the reference to
        // it.
        destroy(Particle.get());
        Particle = nullptr;
    }
    if (SuccessPic) {
        SuccessPic->sprite = super ? SuperSuccessPic : big ? BigSuccessPic : CompletePic;
        // Has to follow the sprite change, because the native size is that of the sprite now set.
        SuccessPic->setNativeSize();
    }

    for (size_t i = 0; i < reply.UpdateHeros.size(); ++i) {
        if (!ExploreHeroTemplate || !HeroParent) break;
        ExploreHero& row = scene()->instantiate(*ExploreHeroTemplate, HeroParent.get());
        row.sceneObject().setName("ExploreHero" + std::to_string(i));
        // Rows hang 110 apart: the third one sits at y -220.
        row.transform().setLocalPosition({0.0f, -110.0f * static_cast<float>(i), 0.0f});
        // The template is inactive, so its copy has to be switched on; otherwise PlayExpAnimation
        // would later turn the row away.
        row.sceneObject().setActive(true);
        row.SetData(reply.UpdateHeros[i]);
        ExploreHeros.emplace_back(&row);
    }
    HeroDatas.clear();
    // Null entries keep their place here; ReStart skips them when it collects the ids.
    for (const auto& entry : reply.UpdateHeros) HeroDatas.push_back(entry ? entry->Hero : nullptr);
    ResultItems.clear();
    if (GetItemPart)
        for (size_t i = 0; i < GetItemPart->childCount(); ++i) destroy(&GetItemPart->child(i));
    // Opening runs on after this call returns, when the reply may be gone, so it gets its own list
    // of shared pointers.
    std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>> items(reply.GetItems.begin(),
                                                                                             reply.GetItems.end());
    Routine opening = Opening(std::move(items));
    startRoutine(std::move(opening));
}

// Each wait matches the length of the tweens started just before it, so the steps follow one
// another. The part before the items takes about 0.81 seconds, and each item adds 0.2. The list is
// held by value in the coroutine's frame and so lasts through all the pauses.
Routine ExploreResult::Opening(std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>> items) {
    Play(ExploreInfoTweenS.get(), Vector3::zero(), Vector3::one(), 0.15f);
    Play(ExploreInfoTweenA.get(), 0.0f, 1.0f, 0.15f);
    co_await WaitForSeconds{0.15f};
    Play(ExploreInfoTweenS.get(), Vector3::one(), Scale(0.9f), 0.1f);
    co_await WaitForSeconds{0.1f};
    Play(ExploreInfoTweenS.get(), Scale(0.9f), Vector3::one(), 0.08f);
    co_await WaitForSeconds{0.08f};
    // The banner shrinks from 3.5 times its size to slightly too small and then settles, like a
    // stamp coming down.
    Play(CompleteTweenS.get(), Scale(3.5f), Scale(0.9f), 0.1f);
    Play(CompleteTweenA.get(), 0.0f, 1.0f, 0.1f);
    co_await WaitForSeconds{0.1f};
    Play(CompleteTweenS.get(), Scale(0.9f), Vector3::one(), 0.08f);
    co_await WaitForSeconds{0.08f};
    Play(BackgroundTweenA.get(), 0.0f, 1.0f, 0.2f);
    Play(BackgroundTweenP.get(), Vector3{0.0f, 580.0f, 0.0f}, Vector3{0.0f, 9.0f, 0.0f}, 0.2f);
    co_await WaitForSeconds{0.2f};
    Play(GetItemTitleTweenA.get(), 0.0f, 1.0f, 0.1f);
    co_await WaitForSeconds{0.1f};

    if (GetItemPart) {
        // Sized from the full count before the first cell exists, so the area does not grow while
        // items appear.
        GetItemPart->transform().setSize({ItemAreaWidth, ItemAreaHeight(items.size())});
        // The row shift in the loop adds to the current position, so it has to begin from zero.
        GetItemPart->transform().setLocalPosition(Vector3::zero());
    }
    int rows = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!GetItemPart || !ExploreGetItemTemplate) break;
        // True at items 0, 7, 14 and so on. Item 14 opens the third row and lifts the area by 91,
        // the row spacing of ItemPosition; item 21 lifts it again.
        if (i % ItemsPerRow == 0) {
            ++rows;
            // From the third row on the newest row is kept in view.
            if (rows >= 3)
                GetItemPart->transform().setLocalPosition(GetItemPart->transform().localPosition() +
                                                          Vector3{0.0f, 91.0f, 0.0f});
        }
        ExploreGetItem& item = scene()->instantiate(*ExploreGetItemTemplate, GetItemPart.get());
        item.sceneObject().setName("ExploreGetItem" + std::to_string(i));
        item.transform().setLocalPosition(ItemPosition(i));
        // Must come before SetData, which makes the cell transparent and starts its fade-in only
        // if the cell is active.
        item.sceneObject().setActive(true);
        // A null entry still uses up its cell and its 0.2 seconds, so the later items keep their
        // positions.
        if (items[i]) item.SetData(*items[i]);
        ResultItems.emplace_back(&item);
        co_await WaitForSeconds{0.2f};
    }

    Play(ExpTitleTweenA.get(), 0.0f, 1.0f, 0.1f);
    co_await WaitForSeconds{0.1f};
    // Starts from the same place the layout gives the hero list, so the slide begins without a
    // jump.
    Play(HeroTweenP.get(), Vector3{46.0f, 205.0f, 0.0f}, Vector3{46.0f, 61.0f, 0.0f}, 0.1f);
    co_await WaitForSeconds{0.1f};
    // The rows start counting in the same frame. The wait of 0.4 seconds is shorter than the
    // default ExpShowTime of 0.5, so the restart button comes up while the bars may still be
    // filling.
    for (const auto& row : ExploreHeros)
        if (row) row->PlayExpAnimation();
    co_await WaitForSeconds{0.4f};
    // The layout leaves this button both inactive and scaled to zero, so it has to be switched on
    // before its tween can show it. The close button is only scaled to zero and needs just the
    // tween.
    if (ReStartBtnTweenS) ReStartBtnTweenS->sceneObject().setActive(true);
    Play(ReStartBtnTweenS.get(), Vector3::zero(), Scale(1.1f), 0.1f);
    co_await WaitForSeconds{0.1f};
    Play(ReStartBtnTweenS.get(), Scale(1.1f), Vector3::one(), 0.08f);
    co_await WaitForSeconds{0.08f};
    Play(CloseBtnTweenS.get(), Vector3::zero(), Scale(1.1f), 0.1f);
    co_await WaitForSeconds{0.1f};
    Play(CloseBtnTweenS.get(), Scale(1.1f), Vector3::one(), 0.08f);
    co_await WaitForSeconds{0.08f};
}

// Asks for the same destination, team and heroes again. Heroes go by unique id, and missing ones
// are left out, so the request can hold fewer ids than there were rows.
void ExploreResult::ReStart() {
    if (!ExploreXml) return;
    auto request = std::make_shared<C2M_StartExplore>();
    request->ExploreId = ExploreXml->Id;
    for (const auto& hero : HeroDatas)
        if (hero) request->HeroUIDs.push_back(hero->UniqueId);
    request->Team = Team;
    // The type in brackets is the reply; ExploreProtocolHandle applies it to the stores, so
    // nothing is updated here.
    m_Start.Send<M2C_StartExplore>(std::move(request), {.Blur = false});
}

void ExploreResult::CloseWnd() {
    // CloseAction belongs to the screen being destroyed, so it is moved to a local first. After
    // the destroy call only that local is used, and no member is touched.
    auto action = std::move(CloseAction);
    destroy(&sceneObject());
    if (action) action();
}

// ---- layouts ----

void BuildExploreHero(SceneObject& root) {
    WindowBuilder<ExploreHero> b(root);
    b.image("Bacgkround", &ExploreHero::Bacgkround);
    b.image("HeroPic", &ExploreHero::HeroPic);
    b.image("HeroRank", &ExploreHero::HeroRank);
    b.object("ElementObj", &ExploreHero::ElementObj);
    b.image("ElementObj/Element", &ExploreHero::Element);
    b.label("HeroLevel", &ExploreHero::HeroLevel);
    b.label("AddExp", &ExploreHero::AddExp);
    b.image("ExpBar", &ExploreHero::ExpBar);
    b.add<AudioSource>("AddExpSound", &ExploreHero::AddExpSound).clip = std::make_shared<AudioClip>("AddExp", 1.0f);
    b.add<AudioSource>("LevelUpSound", &ExploreHero::LevelUpSound).clip = std::make_shared<AudioClip>("LevelUp", 1.0f);
    // Hidden until the first level-up, when the tween below jumps to full strength and fades to
    // nothing in half a second.
    b.add<CanvasGroup>("LvUP").setAlpha(0.0f);
    TweenAlpha& lvUp = b.add<TweenAlpha>("LvUP", &ExploreHero::LvUPTweenA);
    lvUp.from = 1.0f;
    lvUp.to = 0.0f;
    lvUp.duration = 0.5f;
    // Disabled so that the fade does not run when the row appears; ResetToPlay starts it in
    // ApplyLevelUps.
    lvUp.setEnabled(false);
    ExploreHero& hero = b.window();
    hero.HeroAtlas = Atlases::HeroPictures("HeroAtlas");
    hero.RankAtlas = Atlases::Ranks("RankAtlas");
    hero.ElementAtlas = Atlases::Elements("ElementAtlas");
    hero.BgAtlas = Atlases::Ranks("BgAtlas");
    // Kept inactive as a template; ExploreResult::SetData switches on the copies.
    root.setActive(false);
}

void BuildExploreGetItem(SceneObject& root) {
    WindowBuilder<ExploreGetItem> b(root);
    b.add<CanvasGroup>("");
    b.add<TweenAlpha>("", &ExploreGetItem::ItemTweenA).setEnabled(false);
    b.add<TweenScale>("", &ExploreGetItem::ItemTweenS).setEnabled(false);
    b.add<LongPressEvent>("", &ExploreGetItem::ItemLongPressEvent);
    b.image("ItemPic", &ExploreGetItem::ItemPic);
    b.label("ItemAmount", &ExploreGetItem::ItemAmount);
    // SetData looks the item's icon name up in this atlas.
    b.window().ItemAtlas = Atlases::AnyItemIcons("AllItemAtlas");
    root.setActive(false);
}

void BuildExploreResult(SceneObject& root) {
    WindowBuilder<ExploreResult> b(root);
    Kit::Blocker(root);
    // Opened under the world parent, it is drawn on a canvas of its own over the windows.
    root.addComponent<Canvas>().sortingOrder = 5;
    ExploreResult& w = b.window();
    b.add<CanvasGroup>("Panel");
    b.add<TweenScale>("Panel", &ExploreResult::ExploreInfoTweenS).setEnabled(false);
    b.add<TweenAlpha>("Panel", &ExploreResult::ExploreInfoTweenA).setEnabled(false);
    b.label("Panel/ExploreName", &ExploreResult::ExploreName);
    b.image("Panel/SuccessPic", &ExploreResult::SuccessPic);
    // The three banner pictures are made once here, and SetData picks one by the kind of success.
    w.CompletePic = std::make_shared<Sprite>("Complete");
    w.BigSuccessPic = std::make_shared<Sprite>("BigSuccess");
    w.SuperSuccessPic = std::make_shared<Sprite>("SuperSuccess");
    b.add<CanvasGroup>("Panel/SuccessPic");
    b.add<TweenScale>("Panel/SuccessPic", &ExploreResult::CompleteTweenS).setEnabled(false);
    b.add<TweenAlpha>("Panel/SuccessPic", &ExploreResult::CompleteTweenA).setEnabled(false);
    b.object("Panel/ParticlePart", &ExploreResult::ParticlePart);
    b.add<CanvasGroup>("Panel/Background");
    b.add<TweenAlpha>("Panel/Background", &ExploreResult::BackgroundTweenA).setEnabled(false);
    b.add<TweenPosition>("Panel/Background", &ExploreResult::BackgroundTweenP).setEnabled(false);
    // Both section titles start transparent and stay so until Opening reaches them.
    b.add<CanvasGroup>("Panel/Background/GetItemTitle").setAlpha(0.0f);
    b.add<TweenAlpha>("Panel/Background/GetItemTitle", &ExploreResult::GetItemTitleTweenA).setEnabled(false);
    b.object("Panel/Background/GetItemPart", &ExploreResult::GetItemPart);
    b.add<CanvasGroup>("Panel/Background/ExpTitle").setAlpha(0.0f);
    b.add<TweenAlpha>("Panel/Background/ExpTitle", &ExploreResult::ExpTitleTweenA).setEnabled(false);
    // Equals the starting point of the slide in Opening; change the two together.
    b.object("Panel/Background/HeroParent", &ExploreResult::HeroParent).transform().setLocalPosition({46.0f, 205.0f, 0.0f});
    b.add<TweenPosition>("Panel/Background/HeroParent", &ExploreResult::HeroTweenP).setEnabled(false);
    b.image("Panel/ReStartBtn", nullptr, "explore_restart_btn");
    Button& restart = b.button("Panel/ReStartBtn", &ExploreResult::ReStart);
    restart.sceneObject().setActive(false);
    restart.transform().setLocalScale(Vector3::zero());
    b.add<TweenScale>("Panel/ReStartBtn", &ExploreResult::ReStartBtnTweenS).setEnabled(false);
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &ExploreResult::CloseWnd).transform().setLocalScale(Vector3::zero());
    b.add<TweenScale>("Panel/CloseBtn", &ExploreResult::CloseBtnTweenS).setEnabled(false);

    // The builders turn these objects into templates and the bound fields point to them; SetData
    // copies the hero row and Opening the item cell.
    b.bindTemplate("Templates/ExploreHero", BuildExploreHero, &ExploreResult::ExploreHeroTemplate);
    b.bindTemplate("Templates/ExploreGetItem", BuildExploreGetItem, &ExploreResult::ExploreGetItemTemplate);
    SceneObject& particle = b.object("Templates/BigSuccessParticle", &ExploreResult::BigSuccessParticle);
    particle.setActive(false);
    // The screen starts inactive. It has to be active before the cells can pop in and the bars can
    // count, since both check activeInHierarchy.
    root.setActive(false);
}
