/*
 * Draws one team slot and turns pointer events on it into callbacks for its page. SetData chooses
 * between the hero, empty and support parts, starts LoadPortrait for the pictures and leaves the
 * figures to ShowValues, which also runs after a style change. CanDrag splits the pointer methods
 * in two: off, a timer tells a tap from a long press and drags go on to the page; on, the slot
 * itself follows the finger. ActionLock silences both. BuildTeamHero makes the object tree these
 * methods draw into.
 */
#include "team/TeamHero.h"

#include <string>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Sprite.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroProtocolHandle.h"
#include "ui/Atlases/Atlases.h"
#include "ui/UIHost.h"
#include "team/TeamHeroes.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem::Protocols;
using GameCore::GameSettingContextExtensions;

namespace {

using namespace TeamHeroes::Cells;

}  // namespace

using TeamHeroes::Cells::SpritePtr;

Velmo::Platform::EventSource<const M2C_HeroChangeNowStyle&>& TeamHero::HeroChangeStyleAction() {
    return HeroProtocolHandle::HeroChangeStyleReplyAction;
}

// SetData may come before this and then only stores the hero, so it is called again here, once
// Started is set, to draw what was stored.
void TeamHero::start() {
    transform().setLocalScale(Vector3::one());
    Show(HeroPart, false);
    Show(SupportPart, false);
    Show(NonePart, true);
    Started = true;
    SetData(Hero);
    m_Events.Listen(HeroChangeStyleAction(), *this, &TeamHero::HeroChangeStyleCallBack);
}

void TeamHero::onDestroy() {
    // LoadSprites has one entry for each path loaded, however often it was shown, so each is
    // released once. Pictures of earlier heroes stay loaded until this point.
    for (const auto& [path, sprite] : LoadSprites) UIHost::ReleaseAsset(path);
    LoadSprites.clear();
}

// A support slot counts as 0 even while it holds a hero, and so does an empty one.
int32_t TeamHero::Cost() const {
    if (IsSupport || !Hero) return 0;
    return TeamHeroes::Cost(Hero->DBHero);
}

TeamHeroes::Cells::Blocks TeamHero::Blocks() const {
    return {HeroInfoPart,   HeroDetailInfoPart, HeroInfoTweenA, DetailInfoTweenA,
            HeroInfoTweenP, DetailInfoTweenP,   HeroInfoTweenS, DetailInfoTweenS};
}

void TeamHero::ShowBlocks() { RestBlocks(Blocks(), IsDetail); }

Routine TeamHero::LoadPortrait(const GameCore::HeroSystem::HeroBookSetting* book) {
    // Hidden before the first wait, so the previous hero's picture does not stand under the new
    // hero's name while loading.
    if (HeroBody) HeroBody->sceneObject().setActive(false);
    if (HeroFace) HeroFace->sceneObject().setActive(false);
    const std::string bodyPath = book ? HeroExtensions::GetBodyPath(*book) : std::string();
    const std::string facePath = book ? HeroExtensions::GetFacePath(*book, "01") : std::string();
    if (bodyPath.empty() || facePath.empty()) {
        // A hero without picture paths counts as shown, which keeps SetData from starting the same
        // fruitless load on each refresh.
        m_PortraitShown = true;
        co_return;
    }
    for (const std::string& path : {bodyPath, facePath}) {
        // A path loaded earlier is not loaded again; besides saving time, this keeps one release
        // per path true in onDestroy.
        if (LoadSprites.contains(path)) continue;
        SpritePtr sprite;
        Routine load = LoadPicture(path, sprite);
        co_await std::move(load);
        if (sprite) LoadSprites[path] = std::move(sprite);
    }
    for (auto [image, path] : {std::pair{HeroBody.get(), bodyPath}, std::pair{HeroFace.get(), facePath}}) {
        const auto it = LoadSprites.find(path);
        // A picture that failed to load has no entry, and its image stays hidden while the other
        // one can still appear.
        if (!image || it == LoadSprites.end()) continue;
        image->sprite = it->second;
        image->setNativeSize();
        image->sceneObject().setActive(true);
    }
    // Placing comes after setNativeSize, when both images have their final size. The book cannot
    // be null here, as a null one gives empty paths and returns above.
    HeroExtensions::SetHeroPicPosition(*book, HeroBody.get(), HeroFace.get());
    m_PortraitShown = true;
    m_Portrait = {};
}

void TeamHero::SetData(TeamHeroes::BattleHeroPtr hero) {
    Hero = std::move(hero);
    // Before start only the hero is kept; start draws it.
    if (!Started) return;
    ShowBlocks();
    if (Hero) {
        Show(HeroPart, true);
        Show(NonePart, false);
        Show(SupportPart, false);
        Show(HeroInfoPart, !IsDetail);
        Show(HeroDetailInfoPart, IsDetail);
        if (PosPic) PosPic->sceneObject().setActive(false);
        for (auto& icon : SupportIcons)
            if (icon) icon->setActive(IsSupport);
        // Kept in step with the hero shown; the branch for an empty slot sets it back to the empty
        // id.
        SelectHeroUid = Hero->UniqueId();
        if (!Hero->HeroBookXml) return;
        // The same picture row keeps its portrait, loaded or loading; a load cut off by a hidden
        // page starts again once the slot is shown and drawn.
        const bool same = Hero->HeroBookXml == HeroBook && (m_PortraitShown || m_Portrait.isRunning());
        if (!same && sceneObject().activeInHierarchy()) {
            if (m_Portrait.isRunning()) stopRoutine(m_Portrait);
            // HeroBook changes only when a load really starts. A hidden slot leaves it alone, so
            // the next SetData on a visible slot still sees a difference and loads.
            HeroBook = Hero->HeroBookXml;
            m_PortraitShown = false;
            m_Portrait = startRoutine(LoadPortrait(HeroBook));
        }
        const auto& settings = GData::Settings();
        if (Hero->HeroXml) {
            HeroExtensions::SetRankPic(Hero->HeroXml->Rank, HeroRank.get(), RankAtlas, "{0}");
            HeroExtensions::SetElement(Hero->HeroXml->Element, HeroElement.get(), ElementAtlas, "{0}");
        }
        // Names are data: shown as they are, never used as a format.
        Text(DetailHeroName, Hero->Name());
        const std::string level = "Lv" + std::to_string(Hero->Level());
        Text(HeroLevel, level);
        Text(DetailHeroLevel, level);
        // A borrowed hero shows its cost, though the team does not pay it.
        const std::string cost = GameSettingContextExtensions::Format(settings, CostText, TeamHeroes::Cost(Hero->DBHero));
        Text(HeroCost, cost);
        Text(DetailHeroCost, cost);
        ShowValues();
        return;
    }
    Show(HeroPart, false);
    // An empty slot shows one of two parts: the support part in a support slot, the plain empty
    // part in the others.
    Show(NonePart, !IsSupport);
    Show(SupportPart, IsSupport);
    SelectHeroUid = Velmo::Guid();
    if (PosPic) {
        PosPic->sceneObject().setActive(OpenPosPic);
        // Targets 0 to 2 are drawn as forward places, 3 and up as bench places.
        if (OpenPosPic) PosPic->sprite = Target >= 3 ? BenchPic.value() : ForwardPic.value();
    }
}

// Redraws only what depends on the style and the figures, so a style change does not touch the
// portrait, name or level. IsStyleA is read back from the hero, and ClickStyle compares taps with
// it.
void TeamHero::ShowValues() {
    if (!Hero) return;
    IsStyleA = Hero->IsStyleA();
    TeamHeroes::SetStylePics(*Hero, IsStyleA, StyleA.get(), StyleB.get(), StyleAtlas);
    TeamHeroes::SetStylePics(*Hero, IsStyleA, DetailStyleA.get(), DetailStyleB.get(), StyleAtlas);
    // A half turn about the vertical axis mirrors the one background picture for style B.
    if (DetailInfoBackground)
        DetailInfoBackground->transform().setLocalEulerAngles({0.0f, IsStyleA ? 0.0f : 180.0f, 0.0f});
    using TeamHeroes::PercentText;
    Text(StyleCrit, PercentText(CritText, Hero->Crit()));
    Text(StyleAntiCrit, PercentText(AntiCritText, 0.0f));
    Text(StyleAntiDamage, PercentText(AntiDamageText, Hero->Def()));
    Text(StyleNegativeBuff, PercentText(NegativeBuffHitText, Hero->NegativeBuffHit()));
    Text(StyleAntiNegativeBuff, PercentText(AntiNegativeBuffText, Hero->AntiNegativeBuff()));
    Text(StyleHPRecovery, PercentText(HPRecoveryText, Hero->HPRecoverRate()));
    Text(StyleSkillAtk,
         PercentText(SkillAtkText, Hero->GetSkillTypeDamageRate(GameCore::BattleSystem::SkillTypeEnum::INITIATIVE)));
    // The compact and the detail block have their own labels, and both are filled whichever is
    // visible, so SeDetail can switch without a redraw.
    for (const auto* label : {&HeroHP, &DetailHeroHP}) Text(*label, std::to_string(Hero->MaxHP()));
    for (const auto* label : {&HeroAtk, &DetailHeroAtk}) Text(*label, std::to_string(Hero->Atk()));
    for (const auto* label : {&HeroSpeed, &DetailHeroSpeed}) Text(*label, std::to_string(Hero->Speed()));
}

// Stores the choice first, so a later SetData draws the right block. A running switch is stopped
// so that two do not drive the same tweens, and a slot that is empty or hidden jumps to the end
// state without animation.
void TeamHero::SeDetail(bool detail) {
    IsDetail = detail;
    if (m_DetailSwitch.isRunning()) stopRoutine(m_DetailSwitch);
    m_DetailSwitch = {};
    if (!Hero || !sceneObject().activeInHierarchy()) {
        ShowBlocks();
        return;
    }
    m_DetailSwitch = startRoutine(SwitchBlocks(Blocks(), IsDetail));
}

void TeamHero::ClickStyle(bool isStyleA) {
    // A tap on the style already shown does nothing, and neither does a second tap while the first
    // request is waiting for its reply.
    if (!Hero || isStyleA == IsStyleA || m_Style.Pending() || ActionLock) return;
    if (Hero->AccountId() != GData::Character().AccountId()) {
        // A borrowed hero: only the shown style changes; the sortie applies the choice.
        const uint32_t styleId =
            isStyleA ? (Hero->HeroXml ? Hero->HeroXml->StyleA : 0) : (Hero->HeroXml ? Hero->HeroXml->StyleB : 0);
        // An id of 0 means the hero has no data row or no such style, and the hero keeps the style
        // it has.
        if (styleId != 0) Hero->ChangeStyle(styleId);
        PlayerPrefsManager::SetTeamSupportStyle(isStyleA ? 0 : 1);
        ShowValues();
        return;
    }
    // For the player's own hero nothing changes on the slot yet; HeroChangeStyleCallBack redraws
    // it when the reply arrives.
    auto request = std::make_shared<C2M_HeroChangeNowStyle>();
    request->HeroUniqueId = Hero->UniqueId();
    request->NowStlye = isStyleA ? Structure::NowBattleStyle::StyleA : Structure::NowBattleStyle::StyleB;
    m_Style.Send<M2C_HeroChangeNowStyle>(request, {.Blur = false, .WhenCovered = true});
}

void TeamHero::HeroChangeStyleCallBack(const M2C_HeroChangeNowStyle& message) {
    const auto& record = message.UpdateHero;
    // Each slot listens to the same event, so a reply for another slot's hero has to be passed
    // over. The hero is built anew from the record in the reply instead of patching the old one.
    if (record && Hero && record->UniqueId == Hero->UniqueId()) {
        Hero = TeamHeroes::Build(record, record->NowStyle);
        ShowValues();
    }
}

// Stores a world position, the place a dragged slot returns to. It has to be taken again whenever
// the page has moved, as the pager does after a glide.
void TeamHero::SetInitializePos() { InitializePosition = transform().position(); }

// While the flag is set, a slot in hero-drag mode ignores presses, moves and releases. Setting it
// also puts the slot back home, so it does not stay under the finger.
void TeamHero::SetHeroDrag(bool isDrag) {
    HeroIsDraging = isDrag;
    if (isDrag) transform().setPosition(InitializePosition);
}

Routine TeamHero::LongPressTimer() {
    co_await WaitForSecondsRealtime{LongPressSeconds};
    // Cleared before the callback, because onPointerUp reads a live handle as a short tap. The
    // lock and the mode are checked after the wait, since either may have changed during it.
    m_LongPress = {};
    if (LongPressAction && !LongPressTriggered && !ActionLock && !CanDrag) {
        LongPressTriggered = true;
        LongPressAction(*this);
    }
}

void TeamHero::Play(const std::shared_ptr<AudioClip>& clip) const {
    if (clip && GData::Sound) GData::Sound->PlaySound(clip, false, 1.0f);
}

void TeamHero::onPointerDown(const PointerEventData& data) {
    if (ActionLock) return;
    if (!CanDrag) {
        if (!sceneObject().activeInHierarchy()) return;
        LongPressTriggered = false;
        if (m_LongPress) stopRoutine(m_LongPress);
        m_LongPress = startRoutine(LongPressTimer());
        return;
    }
    if (HeroDrag || HeroIsDraging) return;
    // The slot moves to the end of its siblings while held, for example to index 5 among six, and
    // onPointerUp uses the stored index to put it back.
    OriginSibling = sceneObject().siblingIndex();
    if (SceneObject* parent = sceneObject().parent()) sceneObject().setSiblingIndex(parent->childCount() - 1);
    const Vector3 at = transform().position();
    transform().setPosition({data.position.x, data.position.y, at.z});
    // The held slot lies under the finger, so it stops taking pointer hits; otherwise it would
    // hide the slot beneath that should receive the drop.
    if (Background) Background->raycastTarget = false;
    HeroDrag = true;
}

void TeamHero::onPointerUp(const PointerEventData&) {
    if (ActionLock) return;
    if (CanDrag) {
        if (HeroIsDraging) return;
        Play(DragSound);
        transform().setPosition(InitializePosition);
        // The stored index is valid only if this slot was picked up; restoring it without a
        // pick-up would shuffle the siblings.
        if (HeroDrag) sceneObject().setSiblingIndex(OriginSibling);
        if (Background) Background->raycastTarget = true;
        HeroDrag = false;
        return;
    }
    // A live timer means the press was shorter than LongPressSeconds, so it counts as a tap. The
    // timer is stopped before ClickAction, so the long press cannot follow it.
    if (m_LongPress) {
        Play(ClickSound);
        stopRoutine(m_LongPress);
        m_LongPress = {};
        if (ClickAction) ClickAction(*this);
        return;
    }
    // Reached when the timer has run out. If it ended without firing, for instance because the
    // slot was locked at that moment, the long press is delivered on release instead.
    if (!LongPressTriggered && LongPressAction) {
        LongPressTriggered = true;
        LongPressAction(*this);
    }
}

void TeamHero::onBeginDrag(const PointerEventData& data) {
    if (ActionLock || (CanDrag && HeroIsDraging)) return;
    if (BeginDragAction) BeginDragAction(data, *this);
}

void TeamHero::onDrag(const PointerEventData& data) {
    if (ActionLock) return;
    // In page mode the movement belongs to the whole page, so it is passed on and the slot keeps
    // its place.
    if (!CanDrag) {
        if (DragAction) DragAction(data);
        return;
    }
    if (HeroDrag && !HeroIsDraging) {
        // The event gives only x and y; z is kept so the slot stays at its depth.
        const Vector3 at = transform().position();
        transform().setPosition({data.position.x, data.position.y, at.z});
    }
}

void TeamHero::onEndDrag(const PointerEventData& data) {
    if (ActionLock) return;
    if (EndDragAction) EndDragAction(data);
}

// Runs on the slot that receives the drop and passes itself as the target; the page knows which
// slot was dragged.
void TeamHero::OnDrop() {
    if (ActionLock || !CanDrag) return;
    if (DropAction) DropAction(*this);
}

// Builds the object tree of a slot and binds its parts to the members. The atlases and place
// pictures are set first, because images further down already take their sprites from them.
void BuildTeamHero(SceneObject& root) {
    WindowBuilder<TeamHero> b(root);
    TeamHero& slot = b.window();
    slot.RankAtlas = Atlases::Named("HeroRankAtlas", Atlases::RankWords());
    slot.ElementAtlas = Atlases::Named("HeroElementAtlas", Atlases::ElementWords());
    slot.StyleAtlas = TeamHeroes::StyleAtlas();
    slot.ForwardPic = WindowBuilder<TeamHero>::spriteNamed("team_forward");
    slot.BenchPic = WindowBuilder<TeamHero>::spriteNamed("team_bench");
    slot.ClickSound = std::make_shared<AudioClip>("ClickTeamHero", 0.2f);
    slot.DragSound = std::make_shared<AudioClip>("DropTeamHero", 0.3f);
    // A slot stands where its team places it, with a size of its own.
    root.transform().setSize({190.0f, 300.0f});
    b.object("HeroPart", &TeamHero::HeroPart);
    b.object("HeroPart/HeroInfo", &TeamHero::HeroInfoPart);
    b.object("HeroPart/HeroDetailInfo", &TeamHero::HeroDetailInfoPart);
    // Each block gets a group of its own, so its alpha tween can fade all its labels and icons
    // together.
    for (const char* block : {"HeroPart/HeroInfo", "HeroPart/HeroDetailInfo"})
        b.part(block).addComponent<CanvasGroup>();
    BindStopped(b, b.part("HeroPart/HeroInfo").addComponent<Velmo::UI::TweenAlpha>(), &TeamHero::HeroInfoTweenA);
    BindStopped(b, b.part("HeroPart/HeroInfo").addComponent<Velmo::UI::TweenPosition>(), &TeamHero::HeroInfoTweenP);
    BindStopped(b, b.part("HeroPart/HeroInfo").addComponent<Velmo::UI::TweenScale>(), &TeamHero::HeroInfoTweenS);
    BindStopped(b, b.part("HeroPart/HeroDetailInfo").addComponent<Velmo::UI::TweenAlpha>(), &TeamHero::DetailInfoTweenA);
    BindStopped(b, b.part("HeroPart/HeroDetailInfo").addComponent<Velmo::UI::TweenPosition>(),
                &TeamHero::DetailInfoTweenP);
    BindStopped(b, b.part("HeroPart/HeroDetailInfo").addComponent<Velmo::UI::TweenScale>(), &TeamHero::DetailInfoTweenS);
    b.image("HeroPart/HeroBody", &TeamHero::HeroBody);
    b.image("HeroPart/HeroFace", &TeamHero::HeroFace);
    b.image("HeroPart/HeroInfo/HeroElement", &TeamHero::HeroElement);
    b.image("HeroPart/HeroInfo/HeroRank", &TeamHero::HeroRank);
    b.image("HeroPart/HeroDetailInfo/DetailInfoBackground", &TeamHero::DetailInfoBackground);
    // The style icons draw style A chosen until a hero fills them.
    b.image("HeroPart/HeroDetailInfo/DetailStyleA", &TeamHero::DetailStyleA).sprite =
        slot.StyleAtlas->getSprite("Attack");
    b.image("HeroPart/HeroDetailInfo/DetailStyleB", &TeamHero::DetailStyleB).sprite =
        slot.StyleAtlas->getSprite("Attack_Dark");
    b.button("HeroPart/HeroDetailInfo/DetailStyleA", nullptr).onClick.bind(b.window(), [](TeamHero& w) {
        w.ClickStyle(true);
    });
    b.button("HeroPart/HeroDetailInfo/DetailStyleB", nullptr).onClick.bind(b.window(), [](TeamHero& w) {
        w.ClickStyle(false);
    });
    b.label("HeroPart/HeroDetailInfo/DetailHeroLevel", &TeamHero::DetailHeroLevel, "");
    b.label("HeroPart/HeroDetailInfo/DetailHeroCost", &TeamHero::DetailHeroCost, "");
    b.label("HeroPart/HeroDetailInfo/DetailHeroHP", &TeamHero::DetailHeroHP, "");
    b.label("HeroPart/HeroDetailInfo/DetailHeroAtk", &TeamHero::DetailHeroAtk, "");
    b.label("HeroPart/HeroDetailInfo/DetailHeroSpeed", &TeamHero::DetailHeroSpeed, "");
    // One mark for each block, hidden until SetData switches both according to IsSupport.
    for (const char* icon : {"HeroPart/HeroInfo/SupportIcon", "HeroPart/HeroDetailInfo/SupportIcon"}) {
        SceneObject& mark = b.image(icon, nullptr, "team_support").sceneObject();
        mark.setActive(false);
        b.window().SupportIcons.emplace_back(&mark);
    }
    b.image("NonePart", nullptr, "team_slot_none");
    b.object("NonePart", &TeamHero::NonePart);
    b.image("SupportPart", nullptr, "team_slot_support");
    b.object("SupportPart", &TeamHero::SupportPart);
    b.image("Background", &TeamHero::Background);
    b.image("PosPic", &TeamHero::PosPic).sprite = slot.ForwardPic.value();
    b.image("HeroPart/HeroInfo/StyleA", &TeamHero::StyleA).sprite = slot.StyleAtlas->getSprite("Attack");
    b.image("HeroPart/HeroInfo/StyleB", &TeamHero::StyleB).sprite = slot.StyleAtlas->getSprite("Attack_Dark");
    // The compact block has its own pair of style buttons. Both pairs end in ClickStyle, and
    // ShowValues redraws both, so they cannot disagree.
    b.button("HeroPart/HeroInfo/StyleA", nullptr).onClick.bind(b.window(), [](TeamHero& w) { w.ClickStyle(true); });
    b.button("HeroPart/HeroInfo/StyleB", nullptr).onClick.bind(b.window(), [](TeamHero& w) { w.ClickStyle(false); });
    b.label("HeroPart/HeroInfo/HeroLevel", &TeamHero::HeroLevel, "");
    b.label("HeroPart/HeroInfo/HeroHP", &TeamHero::HeroHP, "");
    b.label("HeroPart/HeroInfo/HeroAtk", &TeamHero::HeroAtk, "");
    b.label("HeroPart/HeroInfo/HeroSpeed", &TeamHero::HeroSpeed, "");
    b.label("HeroPart/HeroInfo/HeroCost", &TeamHero::HeroCost, "");
    b.label("HeroPart/HeroDetailInfo/DetailHeroName", &TeamHero::DetailHeroName, "");
    b.label("HeroPart/HeroDetailInfo/StyleCrit", &TeamHero::StyleCrit, "");
    b.label("HeroPart/HeroDetailInfo/StyleAntiCrit", &TeamHero::StyleAntiCrit, "");
    b.label("HeroPart/HeroDetailInfo/StyleAntiDamage", &TeamHero::StyleAntiDamage, "");
    // The object's name ends in Hit while the member's does not; the path has to match the tree,
    // not the member.
    b.label("HeroPart/HeroDetailInfo/StyleNegativeBuffHit", &TeamHero::StyleNegativeBuff, "");
    b.label("HeroPart/HeroDetailInfo/StyleAntiNegativeBuff", &TeamHero::StyleAntiNegativeBuff, "");
    b.label("HeroPart/HeroDetailInfo/StyleHPRecovery", &TeamHero::StyleHPRecovery, "");
    b.label("HeroPart/HeroDetailInfo/StyleSkillAtk", &TeamHero::StyleSkillAtk, "");
}

namespace {
// Registers the builder during static initialisation, so that TeamHero::Path can be resolved once
// the program asks for a slot.
const AssetRegistration g_Registration(TeamHero::Path, BuildTeamHero);
}  // namespace
