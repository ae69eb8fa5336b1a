/*
 * Builds, fills and switches one support card. SetData is the way in: it draws the slot's frames
 * and mark from m_Element, so that has to be set first, and for a hero with a book row goes on to
 * the pictures, the texts and ShowStats. ClickStyle and SetDetail change one flag each and redraw
 * what depends on it. Pictures load in a routine and are kept per book until onDestroy releases
 * their paths. BuildSupportHeroObj makes the parts and binds them to the fields these methods
 * fill.
 */
#include "team/SupportHeroObj.h"

#include <memory>
#include <string>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Sprite.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "engine/UI/Canvas.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "team/SupportManager.h"
#include "team/TeamHeroes.h"
#include "ui/Atlases/Atlases.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

namespace {

using namespace TeamHeroes::Cells;

}  // namespace

using TeamHeroes::Cells::SpritePtr;

// The test relies on DARK being the last slot element in the enum's order. A value above it gives
// an empty string, and SetData then leaves the slot pictures as they are.
std::string SupportHeroObj::SlotName(Element element) {
    // A support slot is kept for each of None to Dark.
    if (element > Element::DARK) return {};
    return std::string(Atlases::ElementWord(element));
}

// For an element, a hero lent in the any-element slot does not count. With a single fire hero lent
// there, FIRE gives false; a second fire hero makes it true. ShowMark asks this just for a slot
// that is not filled.
bool SupportHeroObj::HasCandidate(const GameCore::SupportSystem::Protocols::Structure::SupportData& support,
                                  Element element) {
    if (!GData::IsInstalled(StoreSlot::HeroManager)) return false;
    const auto& settings = GData::Settings();
    const auto lent = support.GetSupportHeroIds();
    for (const auto& hero : GData::Get<HeroManager>().Datas()) {
        if (!hero) continue;
        if (element == Element::NONE) {
            // Compares the hero with every lent id; the first hero that matches none settles the
            // answer. With heroes A, B and C and only A and B lent, C gives true; with all three
            // lent the loop runs out and the answer is false.
            bool isLent = false;
            for (const auto& id : lent) isLent = isLent || id == hero->UniqueId;
            if (!isLent) return true;
            continue;
        }
        // A hero without a settings row has no known element and cannot fill an element slot.
        const auto* row = settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
        if (row && row->Element == element && hero->UniqueId != support.SupportHeroUid_Any) return true;
    }
    return false;
}

TeamHeroes::Cells::Blocks SupportHeroObj::Blocks() const {
    // The entries go by position, info and detail in pairs. The null keeps the place of a scale
    // tween for the info block, which this card does not have, so it cannot be dropped.
    return {InfoPart,   DetailInfoPart,   InfoTweenA, DetailInfoTweenA,
            InfoTweenP, DetailInfoTweenP, nullptr,    DetailInfoTweenS};
}

void SupportHeroObj::ShowLayout() { RestBlocks(Blocks(), IsDetail); }

void SupportHeroObj::onDestroy() {
    for (const std::string& path : LoadPaths) UIHost::ReleaseAsset(path);
    LoadPaths.clear();
    LoadHeroPics.clear();
}

Routine SupportHeroObj::LoadPictures(const GameCore::HeroSystem::HeroBookSetting* book, std::string faceId) {
    // Hidden before anything else, so a card given another hero does not show the old pictures
    // while the new ones load. A null book, or a picture that did not load, leaves its image
    // hidden.
    if (HeroFace) HeroFace->sceneObject().setActive(false);
    if (HeroBody) HeroBody->sceneObject().setActive(false);
    if (!book) co_return;
    const std::string bodyKey = std::to_string(book->Id);
    // A book already in the cache skips loading and goes straight to the images.
    if (!LoadHeroPics.contains(book->Id)) {
        std::map<std::string, SpritePtr> pics;
        // Body and face share one inner map, told apart by key: book 12 with face "01" gives "12"
        // and "01". Even book 1 gives "1", which differs from "01".
        for (auto [path, key] : {std::pair{HeroExtensions::GetBodyPath(*book), bodyKey},
                                 std::pair{HeroExtensions::GetFacePath(*book, faceId), faceId}}) {
            if (path.empty()) continue;
            SpritePtr sprite;
            Routine load = LoadPicture(path, sprite);
            co_await std::move(load);
            // A path that gave no sprite is neither cached nor listed for release.
            if (!sprite) continue;
            LoadPaths.insert(path);
            pics[key] = std::move(sprite);
        }
        // Stored only after both loads have ended, so a routine stopped halfway leaves no
        // half-filled entry and the next call loads again. A book whose pictures both failed is
        // stored too, as an empty map, and is not tried again by this card.
        LoadHeroPics[book->Id] = std::move(pics);
    }
    const auto& pics = LoadHeroPics[book->Id];
    for (auto [image, key] : {std::pair{HeroBody.get(), bodyKey}, std::pair{HeroFace.get(), faceId}}) {
        const auto it = pics.find(key);
        if (!image || it == pics.end()) continue;
        image->sprite = it->second;
        // The native size comes from the sprite, so the sprite has to be set first.
        image->setNativeSize();
        image->sceneObject().setActive(true);
    }
    HeroExtensions::SetHeroPicPosition(*book, HeroBody.get(), HeroFace.get());
    m_Pictures = {};
}

void SupportHeroObj::ShowMark() {
    bool show = false;
    const auto& support =
        GData::IsInstalled(StoreSlot::SupportManager) ? GData::Get<SupportManager>().SupportData() : nullptr;
    if (PlayerPrefsManager::OpenPrompt() && support) {
        // The slot's state is read from the support data and not from Hero. A stored id whose hero
        // the HeroManager no longer finds counts as unfilled, just like an empty id.
        const Velmo::Guid stored = support->GetElementUID(m_Element);
        const bool filled = !stored.IsEmpty() && GData::IsInstalled(StoreSlot::HeroManager) &&
                            GData::Get<HeroManager>().GetHero(stored);
        show = !filled && HasCandidate(*support, m_Element);
    }
    Show(Mark, show);
}

void SupportHeroObj::SetData(TeamHeroes::BattleHeroPtr hero) {
    Hero = std::move(hero);
    transform().setLocalScale(Vector3::one());
    // The card starts from the empty look, so the frames and the mark are drawn whether or not a
    // hero follows.
    Show(HeroPart, false);
    Show(NonePart, true);
    if (const std::string slot = SlotName(m_Element); !slot.empty()) {
        if (TopSlot && SupportAtlas) TopSlot->sprite = SupportAtlas->getSprite(slot);
        if (BottomSlot && SupportAtlas) BottomSlot->sprite = SupportAtlas->getSprite(slot);
        if (TopElement && ElementAtlas) TopElement->sprite = ElementAtlas->getSprite(slot);
    }
    ShowLayout();
    ShowMark();
    if (!Hero || !Hero->HeroBookXml) {
        Show(HeroPart, false);
        Show(NonePart, true);
        // Hero may still be set here, when just its book row is missing. The empty id is what
        // tells SetDetail that no hero is on show.
        m_SelectHero = Velmo::Guid();
        return;
    }
    Show(HeroPart, true);
    Show(NonePart, false);
    Show(InfoPart, !IsDetail);
    Show(DetailInfoPart, IsDetail);
    m_SelectHero = Hero->UniqueId();
    // An earlier load still running would put the previous hero's pictures over the new ones.
    if (m_Pictures.isRunning()) stopRoutine(m_Pictures);
    m_Pictures = {};
    // An inactive card starts no load; it gets its texts and icons now, and its pictures when
    // SetData is next called while it is active.
    if (sceneObject().activeInHierarchy()) m_Pictures = startRoutine(LoadPictures(Hero->HeroBookXml, "01"));
    if (Hero->HeroXml)
        for (auto [element, rank] :
             {std::pair{HeroElement.get(), HeroRank.get()}, std::pair{DetailHeroElement.get(), DetailHeroRank.get()}}) {
            HeroExtensions::SetElement(Hero->HeroXml->Element, element, ElementAtlas, "{0}");
            HeroExtensions::SetRankPic(Hero->HeroXml->Rank, rank, RankAtlas, "{0}");
        }
    // A hero's name is data, shown as it is.
    Text(DetailHeroName, Hero->Name());
    for (const auto* label : {&HeroLevel, &DetailHeroLevel}) Text(*label, "Lv" + std::to_string(Hero->Level()));
    const std::string cost =
        GameSettingContextExtensions::Format(GData::Settings(), CostText, TeamHeroes::Cost(Hero->DBHero));
    for (const auto* label : {&HeroCost, &DetailHeroCost}) Text(*label, cost);
    ShowStats();
}

void SupportHeroObj::ShowStats() {
    // ClickStyle can come here on a card without a hero.
    if (!Hero) return;
    TeamHeroes::SetStylePics(*Hero, IsStyleA, StyleA.get(), StyleB.get(), StyleAtlas);
    TeamHeroes::SetStylePics(*Hero, IsStyleA, DetailStyleA.get(), DetailStyleB.get(), StyleAtlas);
    // Half a turn about the vertical axis mirrors the background left to right for style B.
    if (DetailInfoBackground)
        DetailInfoBackground->transform().setLocalEulerAngles({0.0f, IsStyleA ? 0.0f : 180.0f, 0.0f});
    // Has to come before the reads below, so that the figures are those of the chosen style. The
    // change is made on the hero object itself, so other holders of the pointer see it too. When
    // the style is missing, the hero keeps the one it had.
    if (const auto* style = IsStyleA ? Hero->StyleA() : Hero->StyleB()) Hero->ChangeStyle(style->Id);
    using TeamHeroes::PercentText;
    Text(StyleCrit, PercentText(CritText, Hero->Crit()));
    Text(StyleAntiCrit, PercentText(AntiCritText, 0.0f));
    Text(StyleAntiDamage, PercentText(AntiDamageText, Hero->Def()));
    Text(StyleNegativeBuff, PercentText(NegativeBuffHitText, Hero->NegativeBuffHit()));
    Text(StyleAntiNegativeBuff, PercentText(AntiNegativeBuffText, Hero->AntiNegativeBuff()));
    Text(StyleHPRecovery, PercentText(HPRecoveryText, Hero->HPRecoverRate()));
    Text(StyleSkillAtk,
         PercentText(SkillAtkText, Hero->GetSkillTypeDamageRate(GameCore::BattleSystem::SkillTypeEnum::INITIATIVE)));
    // These three figures stand in both blocks; the percentages above are shown in the detail
    // block alone.
    for (const auto* label : {&HeroHP, &DetailHeroHP}) Text(*label, std::to_string(Hero->MaxHP()));
    for (const auto* label : {&HeroAtk, &DetailHeroAtk}) Text(*label, std::to_string(Hero->Atk()));
    for (const auto* label : {&HeroSpeed, &DetailHeroSpeed}) Text(*label, std::to_string(Hero->Speed()));
}

void SupportHeroObj::SetDetail(bool detail) {
    // Set first, as both ways out below lay the blocks out by this flag.
    IsDetail = detail;
    // Two switches running at once would drive the same tweens against each other.
    if (m_DetailSwitch.isRunning()) stopRoutine(m_DetailSwitch);
    m_DetailSwitch = {};
    // With no hero on show, or on an inactive card, the layout is set at once without the
    // animation.
    if (!Hero || m_SelectHero.IsEmpty() || !sceneObject().activeInHierarchy()) {
        ShowLayout();
        return;
    }
    m_DetailSwitch = startRoutine(SwitchBlocks(Blocks(), IsDetail));
}

void SupportHeroObj::ClickStyle(bool isStyleA) {
    // A click on the style already chosen changes nothing. The choice belongs to the card and not
    // to the hero: SetData does not reset it, so the next hero is drawn with the same side chosen.
    if (isStyleA == IsStyleA) return;
    IsStyleA = isStyleA;
    ShowStats();
}

void SupportHeroObj::ClickObj() {
    // The card passes itself, so one handler can serve several cards and read the slot and the
    // hero from the one clicked.
    if (ClickAction) ClickAction(*this);
}

void BuildSupportHeroObj(SceneObject& root) {
    WindowBuilder<SupportHeroObj> b(root);
    // The atlases are filled before the parts are made, because the style icons below take their
    // first sprites from StyleAtlas.
    SupportHeroObj& card = b.window();
    // The any-element slot's top picture is "None".
    card.ElementAtlas = Atlases::Elements("HeroElementAtlas");
    card.RankAtlas = Atlases::Named("HeroRankAtlas", Atlases::RankWords());
    card.StyleAtlas = TeamHeroes::StyleAtlas();
    std::vector<std::string> slots;
    using Element = SupportHeroObj::Element;
    // The frame names come from the same SlotName that SetData uses for its lookup, so the two
    // cannot drift apart. A new slot element has to be added to this list as well.
    for (const Element element :
         {Element::NONE, Element::LAND, Element::WATER, Element::FIRE, Element::WIND, Element::LIGHT, Element::DARK})
        slots.push_back(SupportHeroObj::SlotName(element));
    card.SupportAtlas = Atlases::Named("EditSupportAtlas", std::move(slots));
    // A card stands where its page places it, with a size of its own.
    root.transform().setSize({170.0f, 240.0f});
    b.button("", &SupportHeroObj::ClickObj);
    b.image("TopSlot", &SupportHeroObj::TopSlot);
    b.image("BottomSlot", &SupportHeroObj::BottomSlot);
    // Mark and NonePart draw one fixed picture, so their images are bound to no field. Their
    // objects are bound instead, since showing and hiding is all the card does with them.
    b.image("Mark", nullptr, "common_red_dot");
    b.object("Mark", &SupportHeroObj::Mark).setActive(false);
    b.image("NonePart", nullptr, "team_support_none");
    b.object("NonePart", &SupportHeroObj::NonePart);
    // Inactive until SetData brings a hero, so a new card has the empty look.
    b.object("HeroPart", &SupportHeroObj::HeroPart).setActive(false);
    b.image("TopElement", &SupportHeroObj::TopElement);
    b.object("HeroPart/Info", &SupportHeroObj::InfoPart);
    b.object("HeroPart/DetailInfo", &SupportHeroObj::DetailInfoPart);
    // One group on each block lets a single alpha fade all its children together.
    for (const char* block : {"HeroPart/Info", "HeroPart/DetailInfo"}) b.part(block).addComponent<CanvasGroup>();
    BindStopped(b, b.part("HeroPart/Info").addComponent<Velmo::UI::TweenAlpha>(), &SupportHeroObj::InfoTweenA);
    BindStopped(b, b.part("HeroPart/Info").addComponent<Velmo::UI::TweenPosition>(), &SupportHeroObj::InfoTweenP);
    BindStopped(b, b.part("HeroPart/DetailInfo").addComponent<Velmo::UI::TweenAlpha>(),
                &SupportHeroObj::DetailInfoTweenA);
    BindStopped(b, b.part("HeroPart/DetailInfo").addComponent<Velmo::UI::TweenPosition>(),
                &SupportHeroObj::DetailInfoTweenP);
    // Only the detail block gets a scale tween, which matches the null in Blocks().
    BindStopped(b, b.part("HeroPart/DetailInfo").addComponent<Velmo::UI::TweenScale>(),
                &SupportHeroObj::DetailInfoTweenS);
    // Body and face sit beside the two blocks and not inside them, so they stay in place while the
    // blocks switch.
    b.image("HeroPart/HeroBody", &SupportHeroObj::HeroBody);
    b.image("HeroPart/HeroFace", &SupportHeroObj::HeroFace);
    b.image("HeroPart/Info/HeroElement", &SupportHeroObj::HeroElement);
    b.image("HeroPart/Info/HeroRank", &SupportHeroObj::HeroRank);
    b.image("HeroPart/DetailInfo/DetailInfoBackground", &SupportHeroObj::DetailInfoBackground);
    b.image("HeroPart/DetailInfo/HeroElement", &SupportHeroObj::DetailHeroElement);
    b.image("HeroPart/DetailInfo/HeroRank", &SupportHeroObj::DetailHeroRank);
    // The style icons draw style A chosen until a hero fills them.
    b.image("HeroPart/DetailInfo/DetailStyleA", &SupportHeroObj::DetailStyleA).sprite =
        card.StyleAtlas->getSprite("Attack");
    b.image("HeroPart/DetailInfo/DetailStyleB", &SupportHeroObj::DetailStyleB).sprite =
        card.StyleAtlas->getSprite("Attack_Dark");
    // ClickStyle needs to know which side was clicked, so the button is made without a handler and
    // a lambda supplies the argument.
    b.button("HeroPart/DetailInfo/DetailStyleA", nullptr).onClick.bind(b.window(), [](SupportHeroObj& w) {
        w.ClickStyle(true);
    });
    b.button("HeroPart/DetailInfo/DetailStyleB", nullptr).onClick.bind(b.window(), [](SupportHeroObj& w) {
        w.ClickStyle(false);
    });
    b.label("HeroPart/DetailInfo/DetailHeroLevel", &SupportHeroObj::DetailHeroLevel);
    b.label("HeroPart/DetailInfo/DetailHeroHP", &SupportHeroObj::DetailHeroHP);
    b.label("HeroPart/DetailInfo/DetailHeroAtk", &SupportHeroObj::DetailHeroAtk);
    b.label("HeroPart/DetailInfo/DetailHeroSpeed", &SupportHeroObj::DetailHeroSpeed);
    b.label("HeroPart/DetailInfo/DetailHeroCost", &SupportHeroObj::DetailHeroCost);
    b.image("HeroPart/Info/StyleA", &SupportHeroObj::StyleA).sprite = card.StyleAtlas->getSprite("Attack");
    b.image("HeroPart/Info/StyleB", &SupportHeroObj::StyleB).sprite = card.StyleAtlas->getSprite("Attack_Dark");
    // The info block's buttons lead to the same ClickStyle. ShowStats redraws both pairs of icons,
    // so a style chosen in one block is still chosen after a switch to the other.
    b.button("HeroPart/Info/StyleA", nullptr).onClick.bind(b.window(), [](SupportHeroObj& w) { w.ClickStyle(true); });
    b.button("HeroPart/Info/StyleB", nullptr).onClick.bind(b.window(), [](SupportHeroObj& w) { w.ClickStyle(false); });
    b.label("HeroPart/Info/HeroLevel", &SupportHeroObj::HeroLevel);
    b.label("HeroPart/Info/HeroHP", &SupportHeroObj::HeroHP);
    b.label("HeroPart/Info/HeroAtk", &SupportHeroObj::HeroAtk);
    b.label("HeroPart/Info/HeroSpeed", &SupportHeroObj::HeroSpeed);
    b.label("HeroPart/Info/HeroCost", &SupportHeroObj::HeroCost);
    b.label("HeroPart/DetailInfo/DetailHeroName", &SupportHeroObj::DetailHeroName);
    b.label("HeroPart/DetailInfo/StyleCrit", &SupportHeroObj::StyleCrit);
    b.label("HeroPart/DetailInfo/StyleAntiCrit", &SupportHeroObj::StyleAntiCrit);
    b.label("HeroPart/DetailInfo/StyleAntiDamage", &SupportHeroObj::StyleAntiDamage);
    // The part's name ends in "Hit" and the field's does not; ShowStats fills it from
    // NegativeBuffHit().
    b.label("HeroPart/DetailInfo/StyleNegativeBuffHit", &SupportHeroObj::StyleNegativeBuff);
    b.label("HeroPart/DetailInfo/StyleAntiNegativeBuff", &SupportHeroObj::StyleAntiNegativeBuff);
    b.label("HeroPart/DetailInfo/StyleHPRecovery", &SupportHeroObj::StyleHPRecovery);
    b.label("HeroPart/DetailInfo/StyleSkillAtk", &SupportHeroObj::StyleSkillAtk);
}

namespace {
// The unnamed namespace keeps this name private to the file, so other files can register their own
// assets under the same variable name.
const AssetRegistration g_Registration(SupportHeroObj::Path, BuildSupportHeroObj);
}  // namespace
