/*
 * Shows the heroes a friend lends out, one slot per element, in a popup that can switch between a
 * brief and a detailed view. Open copies the prefab and calls SetData, which creates the slots and
 * gives each the friend's info and its own index as the element. A slot builds a battle hero from
 * that info and reads all its figures from it, again whenever the other style is chosen. The
 * window's detail button flips one flag and passes it to every slot, which then animates or jumps
 * to that view. BuildFriendSupportWnd assembles the prefab and binds the fields the rest relies
 * on.
 */
#include "social/FriendSupportWnd.h"

#include <cmath>
#include <span>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "heroes/HeroExtensions.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Atlases/SpriteWords.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::BattleStyleSetting;
using GameCore::BattleSystem::Model::BattleHero;
using GameCore::HeroSystem::Protocols::Structure::NowBattleStyle;

// Has to stay above g_Registration: statics in one source file are initialized from top to bottom,
// and the registration reads this path.
const std::string FriendSupportWnd::Path = WindowPath::InBundles("GUI/FriendWnd/FriendSupportWnd");

namespace {

const AssetRegistration g_Registration(FriendSupportWnd::Path, BuildFriendSupportWnd);

// Gives the player's own stage records, not the friend's, and an empty list when the stage store
// is absent or of another type.
std::vector<GameCore::BattleSystem::Model::StageDataPtr> OwnStageRecords() {
    std::vector<GameCore::BattleSystem::Model::StageDataPtr> stages;
    using GameCore::StageSystem::StageBase::ICharacterStageManagerBase;
    if (auto* store = dynamic_cast<ICharacterStageManagerBase*>(GData::Find(StoreSlot::StageManager)))
        for (const auto& stage : store->Datas()) stages.push_back(stage);
    return stages;
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

// Draws nothing if the style row, image or atlas is missing, so the image keeps the sprite it had.
// The unselected look takes names ending in _Dark, which the builder adds to the atlas beside the
// plain ones.
void SetStyle(const BattleStyleSetting* style, const Ref<Image>& image, const FriendSupportObj::AtlasPtr& atlas,
              bool selected) {
    if (!style || !image || !atlas) return;
    HeroExtensions::SetStylePic(style, image.get(), atlas, selected ? "{0}" : "{0}_Dark");
}

// The brief view rests at -112 and slides down to -240 when it fades; the detail view rises from
// -375 to -108 as it grows to full size.
const TeamHeroes::Cells::BlockLayout ViewLayout{-112.0f, -240.0f, -108.0f, -375.0f, {0.85f, 0.85f, 1.0f}};

// The style buttons' size and where they stand in each view.
constexpr Vector2 StyleSize{56.0f, 56.0f};
// The pair is placed at -34 and +34. Their centres are 68 apart, and with a width of 56 that
// leaves a gap of 12 between them.
constexpr float StyleX = 34.0f;
constexpr float StyleY = 70.0f;

// Null when the style table is not loaded or has no such row; SetStyle and the style change in
// SetHeroInfo both accept that.
const BattleStyleSetting* StyleRow(uint32_t id) {
    const auto& table = GData::Settings().BattleStyle;
    return table ? table->Find(id) : nullptr;
}

}  // namespace

// ---- one slot -------------------------------------------------------------------------------------

std::string FriendSupportObj::AttributeText(uint32_t id, float value) {
    // The fraction becomes a whole percentage with its decimals cut off, and the sign is carried
    // by the chosen text instead of the number. For example, -0.256 gives 25 with the minus text,
    // and 0 counts as positive.
    const float percent = std::floor(std::fabs(value * 100.0f));
    return ItemKit::Format(id, UIHost::GetString(value >= 0.0f ? PlusTextId : MinusTextId),
                           static_cast<int32_t>(percent));
}

// The slot number serves twice: as the element to draw and as the key of the friend's support
// hero. The element is drawn before the hero lookup, so an empty slot still shows which element it
// stands for.
void FriendSupportObj::SetData(FriendInfoPtr info, int32_t slotType) {
    m_Element = slotType;
    HeroExtensions::SetElement(static_cast<GameCore::HeroSystem::Element>(slotType), Element.get(), ElementAtlas, "{0}");
    m_FriendInfo = std::move(info);
    const auto support = m_FriendInfo ? m_FriendInfo->GetSupportHero(slotType) : nullptr;
    // The row stays null if there is no info, no support hero for this slot, no hero table or no
    // row for the hero's id. The branch below treats all of these as an empty slot.
    const auto* row = support && support->Hero && GData::Settings().Hero
                          ? GData::Settings().Hero->Find(support->Hero->HeroId)
                          : nullptr;
    if (!row) {
        // Clearing the hero is what disables the rest: SetHeroInfo and ClickStyle return early
        // without it, and SetDetail sets the view directly instead of animating it.
        NewHero = nullptr;
        if (NonePart) NonePart->setActive(true);
        if (HeroPart) HeroPart->setActive(false);
        ShowViewState(IsDetail);
        return;
    }
    if (NonePart) NonePart->setActive(false);
    if (HeroPart) HeroPart->setActive(true);
    const auto stages = OwnStageRecords();
    // The hero starts in style A whatever IsStyleA says; SetHeroInfo further down switches it to
    // the style chosen in this slot.
    NewHero = std::make_shared<BattleHero>(GData::Settings(), support->Hero, stages, NowBattleStyle::StyleA);
    // Badges and crystals go in before SetHeroInfo reads the figures, so that their effect can be
    // part of what is shown.
    NewHero->InitializeBadge(std::span(support->SupportBadges.Items()));
    NewHero->InitializeCrystal(std::span(support->SupportCrystal.Items()));
    HeroExtensions::SetRankPic(row->Rank, Background.get(), BackgroundAtlas, "{0}");
    HeroExtensions::SetRankPic(row->Rank, HeroRank.get(), RankAtlas, "{0}");
    if (HeroPic) {
        const auto sprite = HeroAtlas ? HeroAtlas->getSprite(std::to_string(row->BaseGroupID)) : nullptr;
        // A hero without a picture in the atlas hides the image, so no earlier hero's picture or
        // placeholder stays visible.
        HeroPic->sceneObject().setActive(sprite != nullptr);
        if (sprite) {
            HeroPic->sprite = sprite;
            // The size is taken from the sprite, so this must follow its assignment.
            HeroPic->setNativeSize();
        }
    }
    SetText(HeroName, Velmo::StrOrEmpty(row->Name));
    const std::string level = "Lv" + std::to_string(NewHero->Level());
    SetText(HeroLevel, level);
    SetText(DetailLevel, level);
    const std::string cost = ItemKit::Format(CostTextId, row->Cost);
    SetText(HeroCost, cost);
    SetText(DeatilCost, cost);
    SetHeroInfo();
    ShowViewState(IsDetail);
}

// Redraws everything that depends on the chosen style, for both views at once, so switching views
// needs no refresh. Called by SetData for a new hero and by ClickStyle after a change.
void FriendSupportObj::SetHeroInfo() {
    if (!NewHero) return;
    const BattleStyleSetting* a = NewHero->HeroXml ? StyleRow(NewHero->HeroXml->StyleA) : nullptr;
    const BattleStyleSetting* b = NewHero->HeroXml ? StyleRow(NewHero->HeroXml->StyleB) : nullptr;
    SetStyle(a, StyleA, StyleAtlas, IsStyleA);
    SetStyle(a, DetailStyleA, StyleAtlas, IsStyleA);
    SetStyle(b, StyleB, StyleAtlas, !IsStyleA);
    SetStyle(b, DetailStyleB, StyleAtlas, !IsStyleA);
    // One background serves both styles: half a turn about the vertical axis mirrors it when B is
    // chosen.
    if (DetailInfoBackground)
        DetailInfoBackground->transform().setLocalEulerAngles({0.0f, IsStyleA ? 0.0f : 180.0f, 0.0f});
    // The style is changed before the figures below are read, since they are asked of the hero in
    // its current style. If the chosen row is missing, the hero keeps the style it has.
    if (const BattleStyleSetting* chosen = IsStyleA ? a : b) NewHero->ChangeStyle(chosen->Id);
    SetText(StyleCrit, AttributeText(CritTextId, NewHero->Crit()));
    // The anti-crit value is not part of a hero's battle form.
    SetText(StyleAntiCrit, AttributeText(AntiCritTextId, 0.0f));
    SetText(StyleAntiDamage, AttributeText(AntiDamageTextId, NewHero->Def()));
    SetText(StyleNegativeBuffHit, AttributeText(NegativeBuffHitTextId, NewHero->NegativeBuffHit()));
    SetText(StyleAntiNegativeBuff, AttributeText(AntiNegativeBuffTextId, NewHero->AntiNegativeBuff()));
    const std::string hp = std::to_string(NewHero->MaxHP());
    const std::string atk = std::to_string(NewHero->Atk());
    const std::string speed = std::to_string(NewHero->Speed());
    SetText(HeroHP, hp);
    SetText(DetailHeroHP, hp);
    SetText(HeroAtk, atk);
    SetText(DetailHeroAtk, atk);
    SetText(HeroSpeed, speed);
    SetText(DetailHeroSpeed, speed);
}

// Clicking the style already chosen does nothing, which saves a redraw. The choice belongs to this
// slot alone and does not affect the others.
void FriendSupportObj::ClickStyle(bool styleA) {
    if (!NewHero || styleA == IsStyleA) return;
    IsStyleA = styleA;
    SetHeroInfo();
}

// The target view is recorded first, so a later SetData comes to rest in the right one. A switch
// still running is stopped before a new one starts; otherwise two routines would move the same
// tweens at once.
void FriendSupportObj::SetDetail(bool detail) {
    IsDetail = detail;
    if (m_DetailSwitch.isRunning()) stopRoutine(m_DetailSwitch);
    m_DetailSwitch = {};
    // An empty slot has nothing to animate, and a slot hidden in the hierarchy is not given a
    // routine, so both go straight to the final state.
    if (!NewHero || !sceneObject().activeInHierarchy()) {
        ShowViewState(detail);
        return;
    }
    m_DetailSwitch = startRoutine(TeamHeroes::Cells::SwitchBlocks(Views(), detail, ViewLayout));
}

TeamHeroes::Cells::Blocks FriendSupportObj::Views() const {
    // The order matters, because the fields are filled by position: brief before detail in each
    // pair of parts, alpha tweens, position tweens and scale tweens. The null stands for the brief
    // view's scale, as that view only fades and slides.
    return {HeroInfoPart,   HeroDetailInfoPart, HeroInfoTweenA, DetailInfoTweenA,
            HeroInfoTweenP, DetailInfoTweenP,   nullptr,        DetailInfoTweenS};
}

// Puts the slot into a view without animation. Both parts are made active first, and RestBlocks
// then settles them by the same layout the animated switch uses.
void FriendSupportObj::ShowViewState(bool detail) {
    TeamHeroes::Cells::Show(HeroInfoPart, true);
    TeamHeroes::Cells::Show(HeroDetailInfoPart, true);
    TeamHeroes::Cells::RestBlocks(Views(), detail, ViewLayout);
}

// Passes the slot's images, labels, parts and tweens to the visitor. A new reference field of
// these kinds must be added here too, or the visitor will not see it.
void FriendSupportObj::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    for (auto* image : {&DetailInfoBackground, &HeroPic, &Background, &Element, &HeroRank, &StyleA, &StyleB,
                        &DetailStyleA, &DetailStyleB})
        v(*image);
    for (auto* label : {&HeroLevel, &HeroName, &HeroCost, &HeroHP, &HeroAtk, &HeroSpeed, &DetailLevel, &DeatilCost,
                        &StyleCrit, &StyleAntiCrit, &StyleAntiDamage, &StyleNegativeBuffHit, &StyleAntiNegativeBuff,
                        &DetailHeroHP, &DetailHeroAtk, &DetailHeroSpeed})
        v(*label);
    for (auto* part : {&HeroPart, &NonePart, &HeroInfoPart, &HeroDetailInfoPart}) v(*part);
    v(HeroInfoTweenA);
    v(DetailInfoTweenA);
    v(HeroInfoTweenP);
    v(DetailInfoTweenP);
    v(DetailInfoTweenS);
}

// ---- the popup ------------------------------------------------------------------------------------

FriendSupportWnd* FriendSupportWnd::Open(SceneObject& parent, FriendInfoPtr info) {
    // Gives null if the prefab or its window component cannot be loaded, so callers have to check
    // the result.
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const FriendSupportWnd* source = prefab ? prefab->component<FriendSupportWnd>() : nullptr;
    if (!source) return nullptr;
    FriendSupportWnd& wnd = ComponentExtension::Duplicate(*source, &parent, false);
    // The builder leaves the prefab's root inactive, so the copy has to be switched on here.
    wnd.sceneObject().setActive(true);
    wnd.SetData(std::move(info));
    return &wnd;
}

void FriendSupportWnd::SetData(FriendInfoPtr info) {
    // With no info the call ends before slots, title or escape entry are set up.
    if (!info) return;
    // Slots are created only while the list is empty, and only if both the template and its parent
    // are bound.
    if (SupportHeros.empty() && FriendSupportObjTemplate && HeroPart) {
        // The index is the slot's element as well as its place in SlotX, so reordering the
        // positions moves the slots, while changing the loop's numbers changes which hero each one
        // shows.
        for (size_t type = 0; type < SlotCount; ++type) {
            FriendSupportObj& slot = ComponentExtension::Duplicate(*FriendSupportObjTemplate, HeroPart.get(), false);
            slot.sceneObject().setActive(true);
            slot.transform().setLocalPosition({SlotX[type], 0.0f, 0.0f});
            slot.SetData(info, static_cast<int32_t>(type));
            SupportHeros.emplace_back(&slot);
        }
    }
    StyleDetailBtn();
    // Account data may be missing; the title is then formatted with an empty name.
    const auto& account = info->AccountData;
    SetText(Title, ItemKit::Format(TitleTextId, account ? Velmo::StrOrEmpty(account->Name) : std::string()));
    // Lets the escape action close the window. CloseWnd takes the entry out again.
    m_Escape.Push(Kit::Bound(*this, &FriendSupportWnd::CloseWnd));
}

// Orange marks the detail view and blue the brief one. Picture 0 is the resting look, also used
// for the last button state, and picture 1 serves the first two states.
void FriendSupportWnd::StyleDetailBtn() {
    const auto& pictures = ShowDetail ? OrangeBtns : BlueBtns;
    if (DetailBtnPic) DetailBtnPic->sprite = pictures[0].value();
    if (DetailBtn) DetailBtn->spriteState = {pictures[1].value(), pictures[1].value(), pictures[0].value()};
}

void FriendSupportWnd::ClickDetailBtn() {
    // The flag is flipped first, because both the button's look and the slots are set from its new
    // value.
    ShowDetail = !ShowDetail;
    StyleDetailBtn();
    for (const auto& slot : SupportHeros)
        if (slot) slot->SetDetail(ShowDetail);
}

void FriendSupportWnd::CloseWnd() {
    // The entry is bound to this window, so it is removed before the window is destroyed; left in
    // place, it could call a window that is gone.
    m_Escape.Remove();
    destroy(&sceneObject());
}

void FriendSupportWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(HeroPart);
    v(FriendSupportObjTemplate);
    v(DetailBtn);
    v(DetailBtnPic);
    v(Title);
    v(SupportHeros);
}

void BuildFriendSupportWnd(SceneObject& root) {
    using W = FriendSupportWnd;
    using S = FriendSupportObj;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.object("Panel/HeroPart", &W::HeroPart);
    b.label("Panel/Title", &W::Title);
    W& wnd = b.window();
    TeamHeroes::BuildSwitchLooks(wnd);
    // Picture and button share one object, and both are bound to fields because StyleDetailBtn
    // changes the sprite of one and the state sprites of the other.
    b.image("Panel/DetailBtn", &W::DetailBtnPic, "btn_blue_n");
    b.button("Panel/DetailBtn", &W::ClickDetailBtn, &W::DetailBtn);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    // The slot is assembled once as a template, and SetData duplicates it for each element. Paths
    // inside the lambda are relative to the slot, not to the window.
    b.bindTemplate(
        "Templates/FriendSupportObj",
        [](SceneObject& slot) {
            WindowBuilder<S> s(slot);
            s.object("NonePart", &S::NonePart);
            s.object("HeroPart", &S::HeroPart);
            s.image("Element", &S::Element);
            s.image("HeroPart/Background", &S::Background);
            s.image("HeroPart/HeroPic", &S::HeroPic);
            s.image("HeroPart/HeroRank", &S::HeroRank);
            s.label("HeroPart/HeroName", &S::HeroName);
            s.object("HeroPart/HeroInfoPart", &S::HeroInfoPart);
            s.object("HeroPart/HeroDetailInfoPart", &S::HeroDetailInfoPart);
            // A group on each view lets one alpha value fade its pictures and labels together.
            for (const char* view : {"HeroPart/HeroInfoPart", "HeroPart/HeroDetailInfoPart"})
                s.part(view).addComponent<CanvasGroup>();
            using TeamHeroes::Cells::BindStopped;
            BindStopped(s, s.part("HeroPart/HeroInfoPart").addComponent<Velmo::UI::TweenAlpha>(), &S::HeroInfoTweenA);
            BindStopped(s, s.part("HeroPart/HeroInfoPart").addComponent<Velmo::UI::TweenPosition>(), &S::HeroInfoTweenP);
            BindStopped(s, s.part("HeroPart/HeroDetailInfoPart").addComponent<Velmo::UI::TweenAlpha>(),
                        &S::DetailInfoTweenA);
            BindStopped(s, s.part("HeroPart/HeroDetailInfoPart").addComponent<Velmo::UI::TweenPosition>(),
                        &S::DetailInfoTweenP);
            // Only the detail view gets a scale tween, matching the null that Views() passes for
            // the brief one.
            BindStopped(s, s.part("HeroPart/HeroDetailInfoPart").addComponent<Velmo::UI::TweenScale>(),
                        &S::DetailInfoTweenS);
            s.label("HeroPart/HeroInfoPart/HeroLevel", &S::HeroLevel);
            s.label("HeroPart/HeroInfoPart/HeroCost", &S::HeroCost);
            s.label("HeroPart/HeroInfoPart/HeroHP", &S::HeroHP);
            s.label("HeroPart/HeroInfoPart/HeroAtk", &S::HeroAtk);
            s.label("HeroPart/HeroInfoPart/HeroSpeed", &S::HeroSpeed);
            // The two style buttons of a view stand side by side.
            const auto styleButton = [&s](const std::string& path, AssetRef<Image> S::*field, void (S::*click)(),
                                          float x) {
                s.image(path, field).transform().setLocalPosition({x, StyleY, 0.0f});
                s.part(path).transform().setSize(StyleSize);
                s.button(path, click);
            };
            // Both views use the same two click handlers, so a style picked in one is already
            // drawn in the other when the view changes.
            styleButton("HeroPart/HeroInfoPart/StyleA", &S::StyleA, &S::ClickStyleA, -StyleX);
            styleButton("HeroPart/HeroInfoPart/StyleB", &S::StyleB, &S::ClickStyleB, StyleX);
            s.image("HeroPart/HeroDetailInfoPart/DetailInfoBackground", &S::DetailInfoBackground);
            s.label("HeroPart/HeroDetailInfoPart/DetailLevel", &S::DetailLevel);
            s.label("HeroPart/HeroDetailInfoPart/DeatilCost", &S::DeatilCost);
            s.label("HeroPart/HeroDetailInfoPart/StyleCrit", &S::StyleCrit);
            s.label("HeroPart/HeroDetailInfoPart/StyleAntiCrit", &S::StyleAntiCrit);
            s.label("HeroPart/HeroDetailInfoPart/StyleAntiDamage", &S::StyleAntiDamage);
            s.label("HeroPart/HeroDetailInfoPart/StyleNegativeBuffHit", &S::StyleNegativeBuffHit);
            s.label("HeroPart/HeroDetailInfoPart/StyleAntiNegativeBuff", &S::StyleAntiNegativeBuff);
            s.label("HeroPart/HeroDetailInfoPart/DetailHeroHP", &S::DetailHeroHP);
            s.label("HeroPart/HeroDetailInfoPart/DetailHeroAtk", &S::DetailHeroAtk);
            s.label("HeroPart/HeroDetailInfoPart/DetailHeroSpeed", &S::DetailHeroSpeed);
            styleButton("HeroPart/HeroDetailInfoPart/DetailStyleA", &S::DetailStyleA, &S::ClickStyleA, -StyleX);
            styleButton("HeroPart/HeroDetailInfoPart/DetailStyleB", &S::DetailStyleB, &S::ClickStyleB, StyleX);
            S& cell = s.window();
            cell.ElementAtlas = Atlases::Elements("ElementAtlas");
            // The hero's rank picks a sprite from this atlas and from the background atlas alike,
            // which is why both are made from the same set of names.
            cell.RankAtlas = Atlases::Ranks("RankAtlas");
            cell.BackgroundAtlas = Atlases::Ranks("BackgroundAtlas");
            // A style's picture, and its dark look while the other style is chosen.
            std::vector<std::string> styles = Atlases::Join({Atlases::StyleWords(), Atlases::StyleWords("{0}_Dark")});
            // A style picture is a button sized to its sprite: the placeholders carry the art's size.
            cell.StyleAtlas = Atlases::Named("StyleAtlas", std::move(styles), StyleSize);
            // Each view's style pair shows a style until a hero's own styles are drawn; A is chosen first.
            for (auto* image : {&cell.StyleA, &cell.DetailStyleA})
                if (*image) (*image)->sprite = cell.StyleAtlas->getSprite("Attack");
            for (auto* image : {&cell.StyleB, &cell.DetailStyleB})
                if (*image) (*image)->sprite = cell.StyleAtlas->getSprite("Crit_Dark");
            // SetData looks pictures up here by the hero's BaseGroupID written as a decimal
            // string.
            cell.HeroAtlas = Atlases::HeroPictures("HeroAtlas");
        },
        &W::FriendSupportObjTemplate);
    // The prefab stays inactive as a source for copies; Open activates the copy it makes.
    root.setActive(false);
}
