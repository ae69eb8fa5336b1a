/*
 * Runs as a chain in which each stage starts the next. start gathers the resources,
 * LoadResourceEnd picks the voice, and Backdrop leads on to CreateCards. From there OneStep,
 * NextCard and CardTurn loop over CardIndex, and an animation's CloseAction rejoins the loop at
 * NextCard. EndShow takes effect once, however it is reached, and HandOver then lets the player
 * leave. ItemGetHero fills and reveals a single card, for which the window calls StartUp,
 * OpenBackCard and Skip in that order. The builder at the end makes the templates they copy.
 */
#include "gacha/ItemGetHeroWnd.h"

#include <algorithm>

#include "app/Assets/LoadResourceManager.h"
#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/DrawCardAni.h"
#include "gacha/DrawCardManager.h"
#include "ui/Kit/ParticleEffect.h"
#include "gacha/GachaSprites.h"
#include "heroes/ExceedAni.h"
#include "heroes/HeroExtensions.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemObj.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::RankType;

// One key with three uses: the registration at the end, the load in Create and the release in
// Close.
const std::string ItemGetHeroWnd::Path = WindowPath::InBundles("GUI/ItemGetHero/ItemGetHeroWnd");

namespace {

// Ignores a null reference, so a template that lacks one of its objects still runs the rest of the
// sequence.
void Show(const Ref<SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

// --- one card -------------------------------------------------------------------------------

std::vector<Vector3> ItemGetHero::ItemPositions(size_t count) {
    // Three items give one above and two below. Four or more give the same four corners, so a
    // larger amount shows just its first four items.
    switch (count) {
    case 0: return {};
    case 1: return {{0.0f, 0.0f, 0.0f}};
    case 2: return {{0.0f, 55.0f, 0.0f}, {0.0f, -55.0f, 0.0f}};
    case 3: return {{0.0f, 55.0f, 0.0f}, {55.0f, -55.0f, 0.0f}, {-55.0f, -55.0f, 0.0f}};
    default: return {{55.0f, 55.0f, 0.0f}, {-55.0f, 55.0f, 0.0f}, {55.0f, -55.0f, 0.0f}, {-55.0f, -55.0f, 0.0f}};
    }
}

void ItemGetHero::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    for (auto& item : Items) v(item);
    v(SwitchItemParticle);
    Popups.visitRefs(v);
}

void ItemGetHero::StartUp() {
    // start, LayOut and Skip all lead here. Without the guard a second call would duplicate the
    // item icons and hide parts already revealed.
    if (Started) return;
    Started = true;
    transform().setLocalScale(Vector3::one());
    if (!Info) {
        sceneObject().setActive(false);
        return;
    }
    if (HeroPic) {
        // The sprite's name is the sub-group number in decimal, so 1203 looks up "1203". Without
        // the atlas the picture is cleared and doesn't keep the template's sprite.
        HeroPic->sprite = HeroCardAtlas ? HeroCardAtlas->getSprite(std::to_string(Info->SubGroupID())) : nullptr;
        HeroPic->sceneObject().setActive(true);
    }
    if (Background && BackgroundAtals)
        Background->sprite = BackgroundAtals->getSprite(HeroExtensions::RankWord(Info->Rank()));
    HeroExtensions::SetRankPic(Info->Rank(), Frame.get(), ShowCardHeroAtlas, "Frame_{0}");
    HeroExtensions::SetRankPic(Info->Rank(), HeroRank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(Info->Element(), HeroElement.get(), ElementAtlas, "{0}");
    if (HeroName) HeroName->setText(Info->Name());
    Show(NewObj, Info->IsNew());
    if (Info->TransformItemAmount() > 0 && !Info->IsNew() && ItemObjPrefab) {
        const auto places = ItemPositions(static_cast<size_t>(Info->TransformItemAmount()));
        for (size_t i = 0; i < places.size(); ++i) {
            auto item = Info->GetTransformItem(static_cast<int>(i));
            // A missing record leaves its place empty, and the later icons keep the places of
            // their own index.
            if (!item) continue;
            ItemObj& icon = ComponentExtension::Duplicate(*ItemObjPrefab, ItemParent ? ItemParent.get() : &sceneObject(),
                                                          places[i], false);
            icon.sceneObject().setActive(true);
            icon.SetData(std::make_shared<GameCore::HeroSystem::Protocols::Structure::DrawCardTransformItem>(*item));
            icon.ClickAction = Kit::Bound(*this, &ItemGetHero::OpenItemInfo);
            Items.emplace_back(&icon);
        }
    }
    // All three start hidden, and OpenBackCard and Skip reveal the ones that apply. NewObj sits
    // inside CardPart, so it appears with it.
    Show(CardPart, false);
    Show(TransformItemPart, false);
    Show(ExceedObj, false);
}

void ItemGetHero::ShowExceed() {
    if (!Info || Info->ExceedTimes == 0) return;
    Show(ExceedObj, true);
    if (ExceedNum && ShowCardHeroAtlas) {
        // The sprite is named by sign and number, so 3 looks up "+3".
        ExceedNum->sprite = ShowCardHeroAtlas->getSprite("+" + std::to_string(Info->ExceedTimes));
        ExceedNum->setNativeSize();
    }
}

// There are three outcomes: a new hero shows just its face, one with ExceedTimes above 0 adds the
// badge, and the rest play the sound and effect and show their items. This is not yet the final
// state, which Skip sets when CardTurn calls it 0.2 seconds later.
void ItemGetHero::OpenBackCard() {
    Show(CardPart, true);
    if (!Info || Info->IsNew()) return;
    if (Info->ExceedTimes > 0) {
        ShowExceed();
        return;
    }
    if (GData::Sound && ChangeItemSound) GData::Sound->PlaySound(ChangeItemSound, false, 1.0f);
    if (SwitchItem) {
        ParticleSystem& effect = ComponentExtension::Duplicate(*SwitchItem, &sceneObject(), false);
        effect.sceneObject().setActive(true);
        effect.play();
        // Kept so that Skip can remove the effect early. Its own delay of 0.2 seconds equals
        // CardTurn's wait.
        SwitchItemParticle = &effect;
        destroy(&effect.sceneObject(), 0.2f);
    }
    Show(TransformItemPart, true);
}

void ItemGetHero::SetOpenCardParticle() {
    if (!OpenNewCard) return;
    ParticleSystem& effect = ComponentExtension::Duplicate(*OpenNewCard, &sceneObject(), false);
    effect.sceneObject().setActive(true);
    effect.play();
}

// Brings the card to its final state from any stage, even if it was never started. It ends a
// normal turn as well as serving ClickSkip, so repeating it has to give the same result.
void ItemGetHero::Skip() {
    sceneObject().setActive(true);
    // StartUp hides the parts on its first run, so it has to come before the lines that show them.
    StartUp();
    stopAllRoutines();
    if (SwitchItemParticle) destroy(&SwitchItemParticle->sceneObject());
    Show(CardPart, true);
    Show(TransformItemPart, Info && !Info->IsNew());
    ShowExceed();
}

void ItemGetHero::OpenHeroWnd() {
    if (OpenHeroWndAction && Info) OpenHeroWndAction(Info->GetHeroXml(), Info->ExceedTimes);
}

// --- the backdrop ---------------------------------------------------------------------------

void HeroItemScreen::SetData(bool specialFlag) {
    if (Ani) Ani->play(specialFlag ? "Gacya_chara_click_wait2" : "Gacya_chara_click_wait");
    auto effect = [this](const Ref<ParticleSystem>& prefab) -> ParticleSystem* {
        if (!prefab) return nullptr;
        ParticleSystem& copy = ComponentExtension::Duplicate(*prefab, &sceneObject(), Vector3::zero(), false);
        GUIExtensions::SetLayer(copy.sceneObject(), sceneObject().layer());
        copy.sceneObject().setActive(true);
        return &copy;
    };
    Recruit01Effect = effect(Recruit01);
    Recruit01blingEffect = effect(Recruit01bling);
    // Set last, because Backdrop polls this flag and holds the cards back until it is true.
    IsSetFinish = true;
}

void HeroItemScreen::CloseWnd() {
    UIHost::FreeUnusedAssets();
    destroy(&sceneObject());
}

// --- the window -----------------------------------------------------------------------------

Routine ItemGetHeroWnd::Create(SceneObject& parent, std::vector<std::shared_ptr<const ShowCardHeroInfo>> heroInfos,
                               std::vector<GetItemPtr> getItems, std::function<void(std::vector<GetItemPtr>)> closeAction,
                               std::function<void(bool)> closeBgAction) {
    // The lambda is mutable so that it can move its captures into the window, which makes it good
    // for one run. start reads HeroInfos, so the fields have to be filled before it.
    Routine load = WindowLoader::Load<ItemGetHeroWnd>(
        Path, &parent,
        [heroInfos = std::move(heroInfos), getItems = std::move(getItems), closeAction = std::move(closeAction),
         closeBgAction = std::move(closeBgAction)](ItemGetHeroWnd& w) mutable {
            w.HeroInfos = std::move(heroInfos);
            w.GetItems = std::move(getItems);
            w.CloseAction = std::move(closeAction);
            w.CloseBgAction = std::move(closeBgAction);
        },
        nullptr);
    // parent is a reference used across this wait, so the object has to outlive the load.
    co_await std::move(load);
}

// Columns are 232 apart and centred on 0, and the second row is 285 lower. Index 7 is column 2,
// row 1: x = -464 + 2 * 232 = 0 and y = 185 - 285 = -100. Index 17 has the same place on the next
// page.
Vector3 ItemGetHeroWnd::CardPosition(int index) {
    const int slot = index % PerPage;
    return {-464.0f + static_cast<float>(slot % 5) * 232.0f, 185.0f + static_cast<float>(slot / 5) * -285.0f, 0.0f};
}

void ItemGetHeroWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    for (auto& card : ShowCardHeros) v(card);
    // The same cards are held in both containers, and the references in each have to be visited.
    for (auto& [page, cards] : GroupHeroInfos)
        for (auto& card : cards) v(card);
    v(DrawCardAnimation);
    v(ExceedAniAnimation);
    v(HeroItemScreenObj);
}

// HandOver releases the lock and is started once, so a lock taken on enabling again after m_Ended
// would have no release.
void ItemGetHeroWnd::onEnable() {
    m_Escape.Push(Kit::Bound(*this, &ItemGetHeroWnd::Close));
    // The back key stays dead until every card is shown.
    if (!m_Ended) m_EscapeLock.Hold();
}
void ItemGetHeroWnd::onDisable() { m_Escape.Remove(); }

void ItemGetHeroWnd::start() {
    transform().setLocalScale(Vector3::one());
    Show(WhiteBG, true);
    for (auto& part : {ShowCardPart, SkipBtn, CloseBtn, NextStepBtn}) Show(part, false);
    NowPage = 0;
    const auto count = static_cast<int32_t>(HeroInfos.size());
    // Rounds up: 12 heroes give 1 + 1 = 2 pages, 20 give 2 and none give 0.
    MaxPage = count / PerPage + (count % PerPage != 0 ? 1 : 0);
    std::vector<LoadResourceInfo> loads;
    // Null records are passed over here but still get a card in CreateCards, which keeps card and
    // record indexes equal.
    for (const auto& info : HeroInfos)
        if (info)
            for (auto& load : info->GetLoadResourceInfos()) loads.push_back(std::move(load));
    LoadResourceManager* loader = GData::LoadResource();
    // Without a loader the next stage is called directly, or the window would stay on its white
    // background.
    if (!loader) {
        LoadResourceEnd();
        return;
    }
    loader->Load(std::move(loads), Kit::Bound(*this, &ItemGetHeroWnd::LoadResourceEnd), nullptr);
}

void ItemGetHeroWnd::LoadResourceEnd() {
    // Finds the highest rank, which relies on the values of RankType rising from the N that
    // DrawRank starts at.
    for (const auto& info : HeroInfos)
        if (info && info->Rank() > DrawRank) DrawRank = info->Rank();
    SpecialFlag = DrawRank == RankType::SSR;
    // Ranks other than SR and SSR, N included, take the R voice.
    PlayVoice(DrawRank == RankType::SR ? RankSRVoice : DrawRank == RankType::SSR ? RankSSRVoice : RankRVoice);
    // Close makes the matching call with false.
    if (CloseBgAction) CloseBgAction(true);
    startRoutine(Backdrop());
}

// Plays one clip of the set at random. The empty test comes first because there would be no index
// to draw, and the lookup relies on GetRandomInt staying below its argument. A null clip returns
// before the running voice is stopped.
void ItemGetHeroWnd::PlayVoice(const std::vector<Clip>& set) {
    if (set.empty()) return;
    const Clip& clip =
        set[static_cast<size_t>(Velmo::Utilities::Probability::GetRandomInt(static_cast<int32_t>(set.size())))];
    if (!clip || !GData::Sound) return;
    if (VoicePlayer && VoicePlayer->IsPlaying()) VoicePlayer->Stop();
    VoicePlayer = GData::Sound->PlayVoice(clip, false, true, 1.0f);
}

Routine ItemGetHeroWnd::Backdrop() {
    // Without the prefab HeroItemScreenObj stays null, and the wait below falls through.
    if (!HeroItemScreenObj && HeroItemScreenPrefab) {
        // Under WorldParent the backdrop is not a child of the window and doesn't go away with it,
        // so Close removes it through CloseWnd.
        SceneObject* world = GData::WorldParent.get();
        HeroItemScreen& screen =
            ComponentExtension::Duplicate(*HeroItemScreenPrefab, world ? world : &sceneObject(), false);
        screen.sceneObject().setActive(true);
        screen.SetData(SpecialFlag);
        HeroItemScreenObj = &screen;
    }
    while (HeroItemScreenObj && !HeroItemScreenObj->IsSetFinish) co_await NextFrame{};
    auto cards = Kit::Bound(*this, &ItemGetHeroWnd::CreateCards);
    if (MainScreen::Instance())
        MainScreen::OutChangeMask(cards);
    else
        cards();
}

void ItemGetHeroWnd::CreateCards() {
    SceneObject* parent = HeroInfos.size() < 2 ? OneCardParent.get() : MultiCardParent.get();
    if (!parent) parent = &sceneObject();
    // Without the template no card is made. OneStep then finds an empty list and goes straight to
    // EndShow, so the window can still be closed.
    if (ItemGetHeroPrefab)
        for (size_t i = 0; i < HeroInfos.size(); ++i) {
            ItemGetHero& card = ComponentExtension::Duplicate(*ItemGetHeroPrefab, parent, false);
            card.Info = HeroInfos[i];
            // Whole-number division gives the page: cards 0 to 9 go to page 0 and card 10 starts
            // page 1.
            GroupHeroInfos[static_cast<int32_t>(i) / PerPage].emplace_back(&card);
            ShowCardHeros.emplace_back(&card);
        }
    startRoutine(MainRoutine());
}

// Runs again after ClickSkip. On that pass StartUp returns early for cards already filled, and
// just the places are set.
void ItemGetHeroWnd::LayOut() {
    for (size_t i = 0; i < ShowCardHeros.size(); ++i)
        if (ItemGetHero* card = ShowCardHeros[i].get()) {
            card->transform().setLocalPosition(CardPosition(static_cast<int>(i)));
            card->StartUp();
        }
}

Routine ItemGetHeroWnd::MainRoutine() {
    co_await EndOfFrame{};
    LayOut();
    // The cards are filled first and hidden before the stage appears, so that CardTurn can bring
    // them out one at a time.
    for (auto& card : ShowCardHeros)
        if (card) card->sceneObject().setActive(false);
    Show(SkipBtn, true);
    Show(ShowCardPart, true);
    CardIndex = 0;
    Show(Mask, true);
    OneStep();
}

// Decides how the card at CardIndex begins. With an animation it returns, and the loop rests until
// CloseAction calls NextCard; otherwise it goes there directly. The new-hero test comes first, so
// a hero that is both new and exceeded gets that animation if its template is there.
void ItemGetHeroWnd::OneStep() {
    if (CardIndex >= static_cast<int32_t>(ShowCardHeros.size())) {
        EndShow();
        return;
    }
    ItemGetHero* card = ShowCardHeros[static_cast<size_t>(CardIndex)].get();
    SceneObject* under = AnimationTrans ? AnimationTrans.get() : &sceneObject();
    if (card && card->Info && !Skip) {
        if (card->Info->IsNew() && DrawCardAniPrefab) {
            // Reset for each animation, so that the first press on NextStepBtn can skip again
            // before one closes it.
            m_AniSkipped = false;
            DrawCardAni& ani = ComponentExtension::Duplicate(*DrawCardAniPrefab, under, false);
            // Set before the animation is activated and given its data, so that an early close is
            // not missed.
            ani.CloseAction = [this] { NextCard(); };
            ani.sceneObject().setActive(true);
            DrawCardAnimation = &ani;
            ani.SetData(card->Info);
            Show(NextStepBtn, true);
            return;
        }
        if ((card->Info->IsExceed || card->Info->IsExceedAccumulationTimeChange) && ExceedAniPrefab) {
            ExceedAni& ani = ComponentExtension::Duplicate(*ExceedAniPrefab, under, false);
            ani.CloseAction = [this] { NextCard(); };
            ani.sceneObject().setActive(true);
            ExceedAniAnimation = &ani;
            ani.SetData(card->Info);
            Show(WhiteBG, false);
            Show(NextStepBtn, true);
            return;
        }
    }
    NextCard();
}

// The way back from both animations, and the direct way for a card without one. The references are
// cleared along with the children, so ClickNextAnimator can't reach an animation that is already
// finished.
void ItemGetHeroWnd::NextCard() {
    if (AnimationTrans) SceneObjectExtension::DestroyChildrenObjects(*AnimationTrans);
    DrawCardAnimation = nullptr;
    ExceedAniAnimation = nullptr;
    if (GData::Sound) GData::Sound->CloseVoice();
    Show(WhiteBG, false);
    startRoutine(CardTurn());
}

Routine ItemGetHeroWnd::CardTurn() {
    const int32_t index = CardIndex;
    // After ClickSkip there is nothing to reveal, as it settles the cards itself.
    if (index < 0 || index >= static_cast<int32_t>(ShowCardHeros.size()) || Skip) co_return;
    Ref<ItemGetHero> card = ShowCardHeros[static_cast<size_t>(index)];
    if (!card) co_return;
    card->sceneObject().setActive(true);
    Show(card->CardPart, true);
    Show(card->TransformItemPart, false);
    card->OpenBackCard();
    if (card->Info && card->Info->IsNew()) card->SetOpenCardParticle();
    co_await WaitForSeconds{0.2f};
    // The card may have been destroyed during the wait, so the reference is tested again.
    if (card) card->Skip();
    // The index was in range before the wait, so being at the end now means it was moved
    // meanwhile, as ClickSkip does. EndShow ignores a repeated call.
    if (CardIndex >= static_cast<int32_t>(ShowCardHeros.size())) {
        EndShow();
        co_return;
    }
    stopRoutine(CardShowAnim);
    const int32_t oldPage = NowPage;
    ++CardIndex;
    // The page stays put after the last card: with 20 cards CardIndex becomes 20, and 20 / 10 = 2
    // is not a page.
    if (CardIndex < static_cast<int32_t>(ShowCardHeros.size())) NowPage = CardIndex / PerPage;
    co_await WaitForSeconds{0.8f};
    // After card 9 the index is 10, the old page 0 and the new page 1, so the first ten cards are
    // moved away to clear the places for the next ten. The size is tested again because ClickSkip
    // may have moved the index during the 0.8 seconds.
    if (oldPage < NowPage && CardIndex < static_cast<int32_t>(ShowCardHeros.size())) {
        for (auto& old : GroupHeroInfos[oldPage])
            if (old && WaitParent) {
                old->sceneObject().setParent(WaitParent.get());
                old->sceneObject().setActive(false);
            }
    }
    OneStep();
}

// The loop, a turn cut short and ClickSkip all end here. m_Ended lets the first one through, so
// HandOver is started once.
void ItemGetHeroWnd::EndShow() {
    if (m_Ended) return;
    m_Ended = true;
    startRoutine(HandOver());
    Show(NextStepBtn, false);
    Show(Mask, false);
    Show(RightArrow, false);
    // Ten heroes fit on one page and get no arrow; eleven do.
    Show(LeftArrow, HeroInfos.size() > static_cast<size_t>(PerPage));
}

// The close button and the back key are given back together, after the cards have been shown. A
// skipped show hands over without the wait.
Routine ItemGetHeroWnd::HandOver() {
    if (!Skip) co_await WaitForSeconds{0.7f};
    Show(SkipBtn, false);
    Show(CloseBtn, true);
    GData::Get<DrawCardManager>().DrawBtnLock = false;
    m_EscapeLock.Release();
}

// The first press on a new-hero animation that can be skipped moves it ahead and leaves the button
// up for the closing press. One that can't be skipped, or an exceed animation, is closed by the
// first press.
void ItemGetHeroWnd::ClickNextAnimator() {
    if (DrawCardAni* ani = DrawCardAnimation.get(); ani && ani->CheckCanSkip() && !m_AniSkipped) {
        ani->ClickSkip();
        // A second press closes it, whatever its dialog reports.
        m_AniSkipped = true;
        return;
    }
    Show(NextStepBtn, false);
    if (DrawCardAni* ani = DrawCardAnimation.get())
        ani->CloseObj();
    else if (ExceedAni* exceed = ExceedAniAnimation.get())
        exceed->CloseObj();
    else
        NextCard();
}

// Cuts the loop short and settles the cards. Skip is set first because HandOver reads it to leave
// out its wait.
void ItemGetHeroWnd::ClickSkip() {
    Skip = true;
    Show(SkipBtn, false);
    Show(WhiteBG, false);
    // False once the last card has turned and its closing wait is running; OneStep then calls
    // EndShow when that wait is over.
    if (CardIndex < static_cast<int32_t>(ShowCardHeros.size())) {
        if (AnimationTrans) SceneObjectExtension::DestroyChildrenObjects(*AnimationTrans);
        DrawCardAnimation = nullptr;
        ExceedAniAnimation = nullptr;
        if (GData::Sound) GData::Sound->CloseVoice();
        // Moving the index to the end also stops a turn that is still waiting, which finds no card
        // left when it resumes.
        CardIndex = static_cast<int32_t>(ShowCardHeros.size());
        EndShow();
    }
    for (auto& card : ShowCardHeros)
        if (card) card->Skip();
    LayOut();
    Show(Mask, false);
    // Covers the case in which the block above was passed over.
    if (GData::Sound) GData::Sound->CloseVoice();
}

// Swaps two pages by moving their cards between parents. A press beyond the first or last page
// changes nothing.
void ItemGetHeroWnd::ClickArrow(bool next) {
    const int32_t old = NowPage;
    if (next) {
        if (NowPage + 1 >= MaxPage) return;
        ++NowPage;
        if (NowPage + 1 == MaxPage) {
            Show(RightArrow, false);
            Show(LeftArrow, true);
        }
    } else {
        if (NowPage <= 0) return;
        --NowPage;
        if (NowPage == 0) {
            Show(RightArrow, true);
            Show(LeftArrow, false);
        }
    }
    // find is used because the [] operator would add an empty page for an unknown number.
    auto from = GroupHeroInfos.find(old);
    auto to = GroupHeroInfos.find(NowPage);
    if (from == GroupHeroInfos.end() || to == GroupHeroInfos.end()) return;
    Show(HideParent, true);
    for (auto& card : from->second)
        if (card && HideParent) card->sceneObject().setParent(HideParent.get());
    // ShowParent stays off while the incoming cards are moved, so the page appears complete.
    Show(ShowParent, false);
    for (auto& card : to->second)
        if (card) {
            if (ShowParent) card->sceneObject().setParent(ShowParent.get());
            // Cards of a page left earlier were switched off, by CardTurn or by the last loop
            // here, and need switching on again.
            card->sceneObject().setActive(true);
        }
    Show(HideParent, false);
    Show(ShowParent, true);
    for (auto& card : from->second)
        if (card) card->sceneObject().setActive(false);
}

// The teardown is handed to the mask change as a callback and doesn't run in the press itself.
// Inside it, destroying the window comes last because the other steps still read w.
void ItemGetHeroWnd::Close() {
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](ItemGetHeroWnd& w) {
                                              if (w.CloseBgAction) w.CloseBgAction(false);
                                              // The list is copied for the call, but its pointers
                                              // still refer to the same item objects.
                                              if (w.CloseAction) w.CloseAction(w.GetItems);
                                              if (HeroItemScreen* screen = w.HeroItemScreenObj.get())
                                                  screen->CloseWnd();
                                              if (w.VoicePlayer && w.VoicePlayer->IsPlaying()) w.VoicePlayer->Stop();
                                              UIHost::ReleaseAsset(Path);
                                              UIHost::FreeUnusedAssets();
                                              if (LoadResourceManager* loader = GData::LoadResource())
                                                  loader->ReleaseResource();
                                              w.m_Escape.Remove();
                                              destroy(&w.sceneObject());
                                          }),
                               ChangeMask::MaskType::LOADING, false);
}

// After Close the entry is already gone, so Remove has to accept a second call. This one serves a
// window destroyed in some other way.
void ItemGetHeroWnd::onDestroy() {
    m_Escape.Remove();
    stopAllRoutines();
}

void BuildItemGetHeroWnd(SceneObject& root) {
    using W = ItemGetHeroWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.image("WhiteBG", nullptr, "WhiteBackground");
    b.fill("WhiteBG");
    b.object("WhiteBG", &W::WhiteBG);
    // The cards' stage: everything it shows is a copy of the card template.
    SceneObject& stage = b.holder("ShowCardPart");
    stage.setActive(false);
    b.bind(&W::ShowCardPart, stage);
    b.bind(&W::MultiCardParent, b.holder("ShowCardPart/MultiCardParent"));
    b.bind(&W::OneCardParent, b.holder("ShowCardPart/OneCardParent"));
    b.bind(&W::HideParent, b.holder("ShowCardPart/HideParent"));
    b.bind(&W::ShowParent, b.holder("ShowCardPart/ShowParent"));
    SceneObject& waiting = b.holder("ShowCardPart/WaitParent");
    // Inactive, so the cards that CardTurn parks here stay out of view.
    waiting.setActive(false);
    b.bind(&W::WaitParent, waiting);
    b.bind(&W::AnimationTrans, b.holder("AnimationTrans"));
    // Keeps the cards from a touch while they turn.
    b.image("Mask", nullptr, "common_mask").color = Color::clear();
    b.fill("Mask");
    b.object("Mask", &W::Mask).setActive(false);
    b.image("SkipBtn", nullptr, "SkipBtn");
    b.button("SkipBtn", &W::ClickSkip);
    b.object("SkipBtn", &W::SkipBtn).setActive(false);
    b.image("CloseBtn", nullptr, "CloseBtn");
    b.button("CloseBtn", &W::Close);
    b.object("CloseBtn", &W::CloseBtn).setActive(false);
    b.image("NextStepBtn", nullptr, "NextStepBtn");
    b.button("NextStepBtn", &W::ClickNextAnimator);
    b.object("NextStepBtn", &W::NextStepBtn).setActive(false);
    b.image("RightArrow", nullptr, "ArrowRight");
    b.button("RightArrow", &W::ClickRightArrow);
    b.object("RightArrow", &W::RightArrow).setActive(false);
    b.image("LeftArrow", nullptr, "ArrowLeft");
    b.button("LeftArrow", &W::ClickLeftArrow);
    b.object("LeftArrow", &W::LeftArrow).setActive(false);

    // CreateCards copies this template for each hero. The icon and effect templates are nested in
    // it and bound through c, because their fields belong to the card and not to the window.
    b.bindTemplate(
        "Templates/ItemGetHero",
        [](SceneObject& card) {
            WindowBuilder<ItemGetHero> c(card);
            c.object("CardPart", &ItemGetHero::CardPart);
            c.image("CardPart/Background", &ItemGetHero::Background);
            c.image("CardPart/HeroPic", &ItemGetHero::HeroPic);
            c.image("CardPart/Frame", &ItemGetHero::Frame);
            c.image("CardPart/HeroElement", &ItemGetHero::HeroElement);
            c.image("CardPart/HeroRank", &ItemGetHero::HeroRank);
            c.label("CardPart/HeroName", &ItemGetHero::HeroName);
            c.image("CardPart/NewObj", nullptr, "NewObj");
            c.object("CardPart/NewObj", &ItemGetHero::NewObj).setActive(false);
            c.object("CardPart/ExceedObj", &ItemGetHero::ExceedObj).setActive(false);
            c.image("CardPart/ExceedObj/ExceedNum", &ItemGetHero::ExceedNum);
            c.object("TransformItemPart", &ItemGetHero::TransformItemPart).setActive(false);
            c.bind(&ItemGetHero::ItemParent, c.holder("TransformItemPart/ItemParent"));
            // A fully transparent image carries the card's button.
            c.image("OpenBtn", nullptr, "common_mask").color = Color::clear();
            c.button("OpenBtn", &ItemGetHero::OpenHeroWnd);
            c.bindTemplate("Templates/ItemObj", BuildItemObj, &ItemGetHero::ItemObjPrefab);
            for (auto [name, field] : {std::pair{"Templates/SwitchItem", &ItemGetHero::SwitchItem},
                                       std::pair{"Templates/OpenNewCard", &ItemGetHero::OpenNewCard}})
                c.bindTemplate(name, Kit::AdditiveEffect, field);
            ItemGetHero& w = c.window();
            w.ChangeItemSound = std::make_shared<AudioClip>("ChangeItemSound", 1.0f);
            GachaSprites::GiveCardAtlases(w);
        },
        &W::ItemGetHeroPrefab);
    b.bindTemplate("Templates/DrawCardAni", BuildDrawCardAni, &W::DrawCardAniPrefab);
    b.bindTemplate("Templates/ExceedAni", BuildExceedAni, &W::ExceedAniPrefab);
    b.bindTemplate(
        "Templates/HeroItemScreen",
        [](SceneObject& screen) {
            WindowBuilder<HeroItemScreen> s(screen);
            Animator& animator = s.add<Animator>("", &HeroItemScreen::Ani);
            // These names have to match the two that SetData plays.
            for (const char* state : {"Gacya_chara_click_wait", "Gacya_chara_click_wait2"})
                animator.addState({state, 1.0f, true, {}});
            for (auto [name, field] : {std::pair{"Templates/Recruit01", &HeroItemScreen::Recruit01},
                                       std::pair{"Templates/Recruit01bling", &HeroItemScreen::Recruit01bling}})
                s.bindTemplate(name, Kit::AdditiveEffect, field);
        },
        &W::HeroItemScreenPrefab);
    W& w = b.window();
    // Each rank has a single clip here, so the random choice in PlayVoice comes down to index 0.
    w.RankRVoice = {std::make_shared<AudioClip>("RankRVoice", 2.0f)};
    w.RankSRVoice = {std::make_shared<AudioClip>("RankSRVoice", 2.0f)};
    w.RankSSRVoice = {std::make_shared<AudioClip>("RankSSRVoice", 2.0f)};
    root.setActive(false);
}

namespace {
// Has to stay below the definition of Path. Objects like these are initialised in order of
// definition within one source file, so Path already holds its text when the registration reads
// it.
const AssetRegistration g_Registration(ItemGetHeroWnd::Path, BuildItemGetHeroWnd);
}  // namespace
