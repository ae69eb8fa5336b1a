// The battle window's interface asset: the field's background layers and the parent of the unit
// views, the HUD with its controls, and the templates the window and its cut-scenes copy (unit
// views, monster plates, floating numbers, the unit popup, the menu, the report and the effects).
#include <string>
#include <tuple>
#include <vector>

#include "battle/BattleAtlases.h"
#include "ui/Atlases/SpriteWords.h"
#include "battle/BattleMenu.h"
#include "battle/BattleReport.h"
#include "battle/BattleWnd.h"
#include "battle/ChangeHeroBtn.h"
#include "battle/ChangeHeroWnd.h"
#include "battle/DamageValue.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Effects/ParticleOrderSet.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/ParticleEffect.h"
#include "ui/Kit/PictureButton.h"

using namespace Velmo::Engine;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenPosition;

namespace {

// ---- Atlases ------------------------------------------------------------------------------------

// The pictures of the asset's cells, named as the tables and the window's rules name them; the
// atlases are made once per asset and shared by the parts that show the same pictures, each under
// a name of its own.
struct WndAtlases {
    // The turn-order bar shows heroes and monsters alike by their sub-group.
    Atlases::AtlasPtr UnitIcons = Atlases::UnitIcons("UnitIconAtlas");
    Atlases::AtlasPtr HeroIcons = Atlases::HeroIcons("HeroIconAtlas");
    Atlases::AtlasPtr MonsterIcons = Atlases::MonsterIcons("MonsterIconAtlas");
    Atlases::AtlasPtr BuffIcons = Atlases::BuffIcons("BuffIconAtlas");
    Atlases::AtlasPtr SkillIcons = Atlases::SkillIcons("SkillIconAtlas");
    Atlases::AtlasPtr ElementIcons = Atlases::Elements("ElementIconAtlas");
    Atlases::AtlasPtr ActionFrames = Atlases::Elements("ActionFrameAtlas", "ActionFrame_{0}");
    Atlases::AtlasPtr UnitInfoStyles = Atlases::Named("UnitInfoStyleAtlas", Atlases::StyleWords("UnitInfo_Style_{0}"));
    Atlases::AtlasPtr ElementLines =
        Atlases::Named("ElementLineAtlas", {"Element_Line_Weak", "Element_Line_Normal", "Element_Line_Guard"});
};

// ---- Placement helpers ------------------------------------------------------------------------

// The cut-ins' parts stand over the field where their cut-in puts them, outside the HUD's layout.
template <class Widget>
Widget& Unplaced(Widget& widget) {
    widget.sceneObject().transform().setRectMode(Transform::RectMode::Fixed);
    return widget;
}

// A part of its own size at a place of its own; the HUD's tiles keep theirs.
void Place(SceneObject& part, Vector2 size, Vector2 position) {
    Transform& t = part.transform();
    t.setRectMode(Transform::RectMode::Fixed);
    t.setSize(size);
    t.setLocalPosition({position.x, position.y, 0.0f});
}

// A tween in an asset waits until its window plays it.
template <class Tween>
Tween& Idle(Tween& tween, float duration) {
    tween.duration = duration;
    tween.setEnabled(false);
    return tween;
}

// A part that fades in from transparent when played forward, and out again when played back.
TweenAlpha& Fade(TweenAlpha& fade, float duration) {
    fade.from = 0.0f;
    fade.to = 1.0f;
    return Idle(fade, duration);
}

TweenPosition& Slide(TweenPosition& slide, Vector3 from, Vector3 to, float duration) {
    slide.from = from;
    slide.to = to;
    return Idle(slide, duration);
}

// ---- Monster plates -----------------------------------------------------------------------------

// One special-skill pip: empty, lit (pulsing while the gauge is full) and the full-gauge mark.
void BuildMonsterPoint(SceneObject& root) {
    WindowBuilder<MonsterPoint> b(root);
    Place(root, {20.0f, 20.0f}, {});
    b.image("Null", nullptr, "MonsterPoint_Null");
    b.bind(&MonsterPoint::NullPoint, b.part("Null"));
    b.add<CanvasGroup>("Light");
    b.image("Light", nullptr, "MonsterPoint_Light");
    auto& pulse = b.add<TweenAlpha>("Light", &MonsterPoint::LightPoint);
    pulse.from = 1.0f;
    pulse.to = 0.3f;
    pulse.style = Velmo::UI::UITweener::Style::PingPongLoop;
    Idle(pulse, 0.5f);
    b.image("Red", nullptr, "MonsterPoint_Red");
    b.bind(&MonsterPoint::RedPoint, b.part("Red"));
}

void BuildMonsterPanel(SceneObject& root, const WndAtlases& atlases) {
    WindowBuilder<MonsterInfoObj> b(root);
    MonsterInfoObj& plate = b.window();
    plate.MonsterIconAtlas = atlases.MonsterIcons;
    plate.BuffIconAtlas = atlases.BuffIcons;
    plate.ElementIconAtlas = atlases.ElementIcons;
    Place(root, {180.0f, 90.0f}, {});
    // A tap on the plate picks its monster; under every other part, so they keep their own taps.
    b.fill("SelectBtn");
    b.button("SelectBtn", &MonsterInfoObj::SelectUnit).targetGraphic->color = Color::clear();
    b.image("Icon", &MonsterInfoObj::MonsterIcon);
    b.label("Name", &MonsterInfoObj::MonsterName);
    b.label("Level", &MonsterInfoObj::MonsterLevel);
    b.image("HPBar", &MonsterInfoObj::HPBar);
    b.label("HPValue", &MonsterInfoObj::HPValue);
    auto& buffs = b.add<GridLayout>("Buffs");
    buffs.constraint = GridLayout::Constraint::FixedRowCount;
    buffs.cellSize = {24.0f, 24.0f};
    b.bind(&MonsterInfoObj::BuffParent, buffs.sceneObject());
    auto& points = b.add<GridLayout>("Points");
    points.constraint = GridLayout::Constraint::FixedRowCount;
    points.cellSize = {20.0f, 20.0f};
    b.bind(&MonsterInfoObj::PointParent, points.sceneObject());
    b.image("Element", &MonsterInfoObj::ElementIcon);
    // The frame round a chosen monster's plate; taps go through it to the plate.
    b.fill("Select");
    b.image("Select", nullptr, "MonsterInfo_Select").raycastTarget = false;
    b.part("Select", &MonsterInfoObj::Select).setActive(false);
    // The buff button opens the unit popup; it lies over the buff icons.
    Place(b.object("BuffBtn"), {60.0f, 30.0f}, {60.0f, -30.0f});
    b.button("BuffBtn", &MonsterInfoObj::ShowBuff).targetGraphic->sprite = b.spriteNamed("MonsterInfo_BuffBtn");
    b.object("Templates").setActive(false);
    b.bindTemplate("Templates/Point", BuildMonsterPoint, &MonsterInfoObj::MonsterPointTemplate);
    root.setActive(false);
}

// ---- The unit popup -----------------------------------------------------------------------------

void BuildUnitInfoBuff(SceneObject& root, const WndAtlases& atlases) {
    WindowBuilder<UnitInfoBuff> b(root);
    Place(root, {560.0f, 60.0f}, {});
    b.window().BuffAtlas = atlases.BuffIcons;
    b.image("Icon", &UnitInfoBuff::BuffIcon);
    b.label("Comment", &UnitInfoBuff::BuffComment);
    b.label("RoundTimes", &UnitInfoBuff::RoundTimes);
    b.bind(&UnitInfoBuff::SelfParent, root);
}

void BuildHeroSkillEntry(SceneObject& root, const WndAtlases& atlases) {
    WindowBuilder<UnitInfoHeroSkillEntry> b(root);
    Place(root, {560.0f, 80.0f}, {});
    b.window().SkillIconAtlas = atlases.SkillIcons;
    b.image("Icon", &UnitInfoHeroSkillEntry::IconPic);
    b.image("Icon/Mask", &UnitInfoHeroSkillEntry::IconMask).color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    b.label("Icon/Cooldown", &UnitInfoHeroSkillEntry::Cooldown);
    b.label("Icon/ZOL", &UnitInfoHeroSkillEntry::ZOL);
    b.object("Text", &UnitInfoHeroSkillEntry::TextParent);
    b.label("Text/Name", &UnitInfoHeroSkillEntry::SkillName);
    b.label("Text/Comment", &UnitInfoHeroSkillEntry::SkillComment);
    b.bind(&UnitInfoHeroSkillEntry::SelfParent, root);
}

// A tab with its word: white while it can be opened, grey as the open tab.
ButtonText& Tab(WindowBuilder<UnitInfo>& b, const std::string& path, void (UnitInfo::*click)(), const char* sprite,
                const char* word) {
    Button& button = b.button(path, click);
    button.targetGraphic->sprite = b.spriteNamed(sprite);
    auto& tab = b.add<ButtonText>(path);
    WindowBuilder<UnitInfo>::bind(tab, &ButtonSkin::Btn, button);
    WindowBuilder<UnitInfo>::bind(tab, &ButtonText::Word, b.label(path + "/Text", nullptr, word));
    tab.NormalColor = tab.HighlightColor = Color::white();
    tab.PressColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
    tab.DisableColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    tab.NormalOutlineColor = tab.HighlightOutlineColor = tab.PressOutlineColor = tab.DisableOutlineColor = Color::black();
    return tab;
}

void BuildUnitInfo(SceneObject& root, const WndAtlases& atlases) {
    WindowBuilder<UnitInfo> b(root);
    // Over the battle the popup takes every touch outside its own controls.
    Kit::Blocker(root).color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Place(b.object("Panel"), {760.0f, 560.0f}, {});
    b.image("Panel", nullptr, "UnitInfo_Panel");
    b.label("Panel/Name", &UnitInfo::UnitName);
    b.bind(&UnitInfo::BuffBtn, Tab(b, "Panel/Tabs/BuffBtn", &UnitInfo::ClickBuffBtn, "UnitInfo_Tab_Buff", "Buffs"));
    b.bind(&UnitInfo::MonsterInfoBtn,
           Tab(b, "Panel/Tabs/MonsterInfoBtn", &UnitInfo::ClickMonsterInfoBtn, "UnitInfo_Tab_MonsterInfo", "Info"));
    b.bind(&UnitInfo::HeroSkillBtn,
           Tab(b, "Panel/Tabs/HeroSkillBtn", &UnitInfo::ClickHeroSkillBtn, "UnitInfo_Tab_HeroSkill", "Skills"));

    b.object("Panel/BuffPart", &UnitInfo::BuffPart);
    auto& rows = b.add<GridLayout>("Panel/BuffPart/List");
    rows.cellSize = {560.0f, 60.0f};
    b.bind(&UnitInfo::BuffParent, rows.sceneObject());
    b.image("Panel/BuffPart/NoBuffTip", nullptr, "UnitInfo_NoBuff");
    b.bind(&UnitInfo::NoBuffTip, b.part("Panel/BuffPart/NoBuffTip"));

    b.object("Panel/MonsterDescriptionObj", &UnitInfo::MonsterDescriptionObj).setActive(false);
    b.label("Panel/MonsterDescriptionObj/Text", &UnitInfo::MonsterDescription);

    auto& skills = b.add<UnitInfoHeroSkill>("Panel/HeroSkill", &UnitInfo::UnitInfoHeroSkillControl);
    skills.InterfaceAtlas = atlases.UnitInfoStyles;
    for (const auto& [path, click, button, picture] :
         {std::tuple{"Panel/HeroSkill/StyleABtn", &UnitInfoHeroSkill::ClickStyleA, &UnitInfoHeroSkill::StyleABtn,
                     &UnitInfoHeroSkill::StyleAPic},
          std::tuple{"Panel/HeroSkill/StyleBBtn", &UnitInfoHeroSkill::ClickStyleB, &UnitInfoHeroSkill::StyleBBtn,
                     &UnitInfoHeroSkill::StyleBPic}}) {
        Button& style = b.button(path, nullptr);
        style.targetGraphic->sprite = b.spriteNamed("UnitInfo_StyleBtn");
        style.onClick.bind(skills, click);
        WindowBuilder<UnitInfo>::bind(skills, button, style);
        WindowBuilder<UnitInfo>::bind(skills, picture, b.image(std::string(path) + "/Pic"));
    }
    auto& list = b.add<GridLayout>("Panel/HeroSkill/List");
    list.cellSize = {560.0f, 80.0f};
    WindowBuilder<UnitInfo>::bind(skills, &UnitInfoHeroSkill::SkillParent, list.sceneObject());
    skills.sceneObject().setActive(false);

    Place(b.object("Panel/CloseBtn"), {80.0f, 80.0f}, {360.0f, 260.0f});
    b.button("Panel/CloseBtn", &UnitInfo::Back).targetGraphic->sprite = b.spriteNamed("UnitInfo_Close");

    b.object("Templates").setActive(false);
    SceneObject& buffRow = b.object("Templates/UnitInfoBuff");
    BuildUnitInfoBuff(buffRow, atlases);
    b.bind(&UnitInfo::UnitBuffInfoTemplate, *buffRow.getComponent<UnitInfoBuff>());
    SceneObject& skillRow = b.object("Templates/UnitInfoHeroSkillEntry");
    BuildHeroSkillEntry(skillRow, atlases);
    WindowBuilder<UnitInfo>::bind(skills, &UnitInfoHeroSkill::UnitInfoHeroSkillEntryTemplate,
                                  *skillRow.getComponent<UnitInfoHeroSkillEntry>());
    root.setActive(false);
}

// ---- The opening flash --------------------------------------------------------------------------

void BuildOpenBattleParticle(SceneObject& root) {
    ParticleSystem& flash = Kit::ParticleEffect(root, BattleAtlases::ParticleShader);
    flash.duration = 0.5f;
    auto& order = root.addComponent<ParticleOrderSet>();
    WindowBuilder<ParticleOrderSet>::append(order, &ParticleOrderSet::Particles,
                                            *root.getComponent<ParticleSystemRenderer>());
    root.setActive(false);
}

}  // namespace

// ---- The window ---------------------------------------------------------------------------------

void BuildBattleWnd(SceneObject& root) {
    const WndAtlases atlases;
    WindowBuilder<BattleWnd> b(root);
    b.window().HeroClickSound = std::make_shared<AudioClip>("HeroClick", 0.3f);
    b.add<Camera>("MainCamera", &BattleWnd::MainCamera);
    // The cut-scenes' overlays: a grey wash and a picture behind the units, each with or without the
    // camera; a clip gives the picture its sprite.
    for (const auto& [path, field, sprite] :
         {std::tuple{"MainCamera/Monochrome", &BattleWnd::Monochrome, "Battle_Monochrome"},
          std::tuple{"NoFollowCameraMonochrome", &BattleWnd::NoFollowCameraMonochrome, "Battle_Monochrome"},
          std::tuple{"MainCamera/SpriteBackground", &BattleWnd::SpriteBackground, "Battle_SpriteBackground"},
          std::tuple{"NoFollowCameraSpriteBackground", &BattleWnd::NoFollowCameraSpriteBackground,
                     "Battle_SpriteBackground"}}) {
        b.add<SpriteRenderer>(path).sprite = b.spriteNamed(sprite);
        b.part(path, field).setActive(false);
    }
    // Only the back layer scrolls on a cycling stage; the floor, mid and fronts stand still.
    b.add<CycleBackground>("Background/Cycle", &BattleWnd::CycleBackgroundControl);
    b.object("Background/Cycle/Back01Parent", &BattleWnd::Back01Parent);
    b.add<SpriteRenderer>("Background/Cycle/Back01Parent/Back01", &BattleWnd::Back01).size =
        Vector2(BattleWnd::BACKGROUND_WIDTH, 1536.0f);
    b.add<SpriteRenderer>("Background/Back02", &BattleWnd::Back02);
    b.add<SpriteRenderer>("Background/Mid", &BattleWnd::Mid);
    b.add<SpriteRenderer>("Background/Floor", &BattleWnd::Floor);
    b.object("Background/FrontRightParent", &BattleWnd::FrontRightParent);
    b.add<SpriteRenderer>("Background/FrontRightParent/FrontRight", &BattleWnd::FrontRight);
    b.object("Background/FrontLeftParent", &BattleWnd::FrontLeftParent);
    b.add<SpriteRenderer>("Background/FrontLeftParent/FrontLeft", &BattleWnd::FrontLeft);
    b.object("HeroControlParent", &BattleWnd::HeroControlParent);
    // The spotlights darken the field around a lit circle or band; each mask moves and scales with
    // its light, and the clips tint the masks and the backdrop alike.
    b.add<SpriteRenderer>("Spotlight/Background").sprite = b.spriteNamed("Spotlight_Background");
    b.part("Spotlight/Background", &BattleWnd::SpotlightBackground).setActive(false);
    b.add<SpriteRenderer>("Spotlight/Circle/Mask").sprite = b.spriteNamed("Spotlight_CircleMask");
    b.part("Spotlight/Circle/Mask", &BattleWnd::SpotlightCircleMask);
    b.part("Spotlight/Circle", &BattleWnd::SpotlightCircle).setActive(false);
    b.add<SpriteRenderer>("Spotlight/Side/Mask").sprite = b.spriteNamed("Spotlight_SideMask");
    b.part("Spotlight/Side/Mask", &BattleWnd::SpotlightSideMask);
    b.part("Spotlight/Side", &BattleWnd::SpotlightSide).setActive(false);

    // The HUD: a canvas the battle's camera shows over the field.
    b.add<Canvas>("Canvas").renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    b.fill("Canvas");
    Image& grayMask = b.image("Canvas/GrayMask", &BattleWnd::GrayMask);
    grayMask.color = Color::clear();
    grayMask.raycastTarget = false;
    b.object("Canvas/Interface", &BattleWnd::InterfaceParent);
    b.add<TweenPosition>("Canvas/Interface/ShadyTweenP", &BattleWnd::ShadyTweenP);
    // The upper bar drops in from above the screen as it fades in.
    b.add<CanvasGroup>("Canvas/Interface/Up");
    Slide(b.add<TweenPosition>("Canvas/Interface/Up", &BattleWnd::UpTweenP), {0.0f, 200.0f, 0.0f}, {}, 1.0f);
    Fade(b.add<TweenAlpha>("Canvas/Interface/Up", &BattleWnd::UpTweenA), 1.0f);
    auto& wave = b.add<WaveObj>("Canvas/Interface/Up/Wave", &BattleWnd::WaveObj);
    b.bind(wave, &WaveObj::NormalPart, b.object("Canvas/Interface/Up/Wave/Normal"));
    b.bind(wave, &WaveObj::Wave, b.label("Canvas/Interface/Up/Wave/Normal/Wave"));
    b.bind(wave, &WaveObj::Round, b.label("Canvas/Interface/Up/Wave/Normal/Round"));
    b.bind(wave, &WaveObj::GuildCrusadPart, b.object("Canvas/Interface/Up/Wave/GuildCrusade"));
    b.bind(wave, &WaveObj::GuildCrusadeRound, b.label("Canvas/Interface/Up/Wave/GuildCrusade/Round"));
    Kit::PictureButton(b, "Canvas/Interface/Up/MenuBtn", &BattleWnd::Menu, "Battle_MenuBtn");
    b.part("Canvas/Interface/Up/MenuBtn", &BattleWnd::MenuBtn);
    // The ultimate layer's animation brings its skip button in a moment after the layer opens.
    auto& layer = b.add<UpanishadsControl>("Canvas/Interface/Upanishads", &BattleWnd::UpanishadsControl);
    auto& layerAnimation = b.add<Animator>("Canvas/Interface/Upanishads");
    layerAnimation.addState({UpanishadsControl::OpenState, 0.5f, false, {}});
    layerAnimation.onStateEnd.bind(layer, [](UpanishadsControl& c, const std::string&) { c.ShowSkipBtn(); });
    b.image("Canvas/Interface/Upanishads/SkipBtn", nullptr, "common_btn_skip");
    Button& skip = b.button("Canvas/Interface/Upanishads/SkipBtn", nullptr);
    skip.onClick.bind(layer, &UpanishadsControl::ClickSkip);
    Place(skip.sceneObject(), {160.0f, 80.0f}, {0.0f, 200.0f});
    b.bind(layer, &UpanishadsControl::SkipBtn, skip.sceneObject());

    // The cut-ins slide in from the left while they fade in.
    auto& cutIn = b.add<SkillSetIn>("Canvas/Interface/SkillSetIn", &BattleWnd::SkillSetInObj);
    cutIn.HeroIconAtlas = atlases.HeroIcons;
    b.add<CanvasGroup>("Canvas/Interface/SkillSetIn");
    b.bind(cutIn, &SkillSetIn::SkillSetInTweenAlpha, Fade(b.add<TweenAlpha>("Canvas/Interface/SkillSetIn"), 0.2f));
    b.bind(cutIn, &SkillSetIn::SkillSetInTweenPosition,
           Slide(b.add<TweenPosition>("Canvas/Interface/SkillSetIn"), {-300.0f, 0.0f, 0.0f}, {}, 0.2f));
    b.bind(cutIn, &SkillSetIn::SkillSetInHeroIcon, Unplaced(b.image("Canvas/Interface/SkillSetIn/Icon")));
    b.bind(cutIn, &SkillSetIn::SkillSetInName, Unplaced(b.label("Canvas/Interface/SkillSetIn/Name")));
    b.bind(cutIn, &SkillSetIn::SkillSetInComment, Unplaced(b.label("Canvas/Interface/SkillSetIn/Comment")));
    auto& linkCutIn = b.add<LinkSkillSetIn>("Canvas/Interface/LinkSkillSetIn", &BattleWnd::LinkSkillSetInObj);
    b.add<CanvasGroup>("Canvas/Interface/LinkSkillSetIn");
    b.bind(linkCutIn, &LinkSkillSetIn::LinkSkillSetInTweenAlpha,
           Fade(b.add<TweenAlpha>("Canvas/Interface/LinkSkillSetIn"), 0.2f));
    b.bind(linkCutIn, &LinkSkillSetIn::LinkSkillSetInTweenPosition,
           Slide(b.add<TweenPosition>("Canvas/Interface/LinkSkillSetIn"), {-300.0f, 0.0f, 0.0f}, {}, 0.2f));
    b.bind(linkCutIn, &LinkSkillSetIn::LinkSkillHero, Unplaced(b.image("Canvas/Interface/LinkSkillSetIn/Hero")));

    auto& speed = b.add<SpeedControl>("Canvas/Interface/Speed", &BattleWnd::SpeedControl);
    b.bind(speed, &SpeedControl::SpeedText, b.label("Canvas/Interface/Speed/Text"));
    // The speed's text is its button.
    b.image("Canvas/Interface/Speed/Text", nullptr, "Battle_SpeedBtn");
    b.button("Canvas/Interface/Speed/Text", nullptr).onClick.bind(speed, &SpeedControl::AddSpeed);
    auto& autoBattle = b.add<AutoBattleControl>("Canvas/Interface/Auto", &BattleWnd::AutoBattleControl);
    b.image("Canvas/Interface/Auto/AutoBtn", nullptr, "Battle_AutoBtn");
    b.image("Canvas/Interface/Auto/CancelAutoBtn", nullptr, "Battle_CancelAutoBtn");
    b.button("Canvas/Interface/Auto/AutoBtn", nullptr).onClick.bind(autoBattle, [](AutoBattleControl& c) {
        c.ClickAuto(true);
    });
    b.button("Canvas/Interface/Auto/CancelAutoBtn", nullptr).onClick.bind(autoBattle, [](AutoBattleControl& c) {
        c.ClickAuto(false);
    });
    b.bind(autoBattle, &AutoBattleControl::CancelAutoBtn, b.part("Canvas/Interface/Auto/CancelAutoBtn"));
    // Its object is the one a cut-scene with a cut-in hides; the button slides in from the right.
    b.add<CanvasGroup>("Canvas/Interface/Auto");
    b.bind(autoBattle, &AutoBattleControl::AutoBtnTweenA, Fade(b.add<TweenAlpha>("Canvas/Interface/Auto"), 0.2f));
    b.bind(autoBattle, &AutoBattleControl::AutoBtnTweenP,
           Slide(b.add<TweenPosition>("Canvas/Interface/Auto"), {200.0f, 0.0f, 0.0f}, {}, 0.2f));

    // The turn-order bar: one frame per unit, its element frame behind the portrait, a mark on a
    // monster's frame and on a borrowed hero's.
    auto& bar = b.add<ActionFrameControl>("Canvas/Interface/ActionBar", &BattleWnd::ActionFrameControl);
    Unplaced(b.image("Canvas/Interface/ActionBar/Background", nullptr, "ActionBar_Background")).raycastTarget = false;
    b.bind(bar, &ActionFrameControl::FrameParent, b.object("Canvas/Interface/ActionBar/Frames"));
    // It slides in from the left edge as it fades in.
    b.add<CanvasGroup>("Canvas/Interface/ActionBar");
    b.bind(bar, &ActionFrameControl::TweenP,
           Slide(b.add<TweenPosition>("Canvas/Interface/ActionBar"), {-200.0f, 0.0f, 0.0f}, {}, 1.0f));
    b.bind(bar, &ActionFrameControl::TweenA, Fade(b.add<TweenAlpha>("Canvas/Interface/ActionBar"), 1.0f));
    SceneObject& frame = b.object("Canvas/Interface/ActionBar/Template");
    auto& frameTemplate = frame.addComponent<ActionFrame>();
    frameTemplate.InterfaceAtlas = atlases.ActionFrames;
    frameTemplate.HeroIconAtlas = atlases.UnitIcons;
    b.bind(frameTemplate, &ActionFrame::ElementBackground, b.image("Canvas/Interface/ActionBar/Template/Element"));
    Image& frameIcon = b.image("Canvas/Interface/ActionBar/Template/Icon");
    frameIcon.raycastTarget = false;
    b.bind(frameTemplate, &ActionFrame::HeroIcon, frameIcon);
    b.bind(frameTemplate, &ActionFrame::MonsterTip,
           b.image("Canvas/Interface/ActionBar/Template/MonsterTip", nullptr, "ActionFrame_MonsterTip"));
    b.bind(frameTemplate, &ActionFrame::SupportTip,
           b.image("Canvas/Interface/ActionBar/Template/SupportTip", nullptr, "ActionFrame_SupportTip"));
    frame.setActive(false);
    b.bind(bar, &ActionFrameControl::ActionFrameTemplate, frameTemplate);

    auto& damage = b.add<ShowDamageControl>("Canvas/Interface/Damage", &BattleWnd::ShowDamageControl);
    b.bind(damage, &ShowDamageControl::DamageValue, b.label("Canvas/Interface/Damage/Value"));
    BuildChangeHeroBtn(b.object("Canvas/Interface/ChangeHeroBtn", &BattleWnd::ChangeHeroBtn));
    SceneObject& panel = b.object("Canvas/Interface/HeroInfoObj");
    BuildHeroInfoObj(panel);
    b.bind(&BattleWnd::HeroInfoObj, *panel.getComponent<HeroInfoObj>());
    Kit::PictureButton(b, "Canvas/Interface/SelectTargetTip/CancelBtn", &BattleWnd::ClickCancelSelectMyTarget,
                       "common_cancel_btn");
    b.part("Canvas/Interface/SelectTargetTip", &BattleWnd::SelectTargetTip).setActive(false);
    // A banner along the top, clear of the field where the targets stand.
    b.part("Canvas/Interface/SelectTargetTip").transform().setSize({600.0f, 80.0f});
    b.part("Canvas/Interface/SelectTargetTip").transform().setLocalPosition({0.0f, 300.0f, 0.0f});

    // The round banner waits off screen on the right; its number fades in once it has arrived.
    auto& round = b.add<RoundShow>("Canvas/Interface/RoundShow", &BattleWnd::RoundShow);
    Place(round.sceneObject(), {400.0f, 120.0f}, {1700.0f, 170.0f});
    b.bind(round, &RoundShow::TweenP, Idle(b.add<TweenPosition>("Canvas/Interface/RoundShow"), 0.3f));
    b.image("Canvas/Interface/RoundShow/Banner", nullptr, "RoundShow_Banner");
    b.bind(round, &RoundShow::Round, b.label("Canvas/Interface/RoundShow/Round"));
    b.add<CanvasGroup>("Canvas/Interface/RoundShow/Round");
    auto& number = b.add<TweenAlpha>("Canvas/Interface/RoundShow/Round");
    number.from = 0.0f;
    number.to = 1.0f;
    b.bind(round, &RoundShow::RoundTweenA, Idle(number, 0.3f));

    // One line from the attacker to each target, with the label of its element counter.
    b.object("Canvas/Interface/ElementLines", &BattleWnd::ElementLinePart);
    for (const std::string line : {"Canvas/Interface/ElementLines/Line1", "Canvas/Interface/ElementLines/Line2",
                                   "Canvas/Interface/ElementLines/Line3"}) {
        auto& control = b.add<ElementLineControl>(line);
        control.ElementLineAtlas = atlases.ElementLines;
        b.bind(control, &ElementLineControl::Line, Unplaced(b.image(line + "/Line")));
        for (const auto& [name, field] :
             {std::pair{"Weak", &ElementLineControl::Weak}, std::pair{"Normal", &ElementLineControl::Normal},
              std::pair{"Guard", &ElementLineControl::Guard}}) {
            const std::string path = line + "/Line/" + name;
            b.image(path, nullptr, "Element_Line_Label_" + std::string(name)).raycastTarget = false;
            b.bind(control, field, b.part(path));
        }
        b.part(line + "/Line").getComponent<Image>()->raycastTarget = false;
        b.append(&BattleWnd::ElementLines, control);
    }
    b.object("Canvas/Order6", &BattleWnd::Order6);
    b.object("Canvas/Loading", &BattleWnd::LoadingParent);
    b.image("Canvas/WhiteMask", &BattleWnd::WhiteMask).raycastTarget = false;

    // Templates.
    SceneObject& templates = b.object("Templates");
    b.bindTemplate("Templates/HeroControl", BuildHeroControl, &BattleWnd::HeroControlTemplate);
    const auto plate = [&atlases](SceneObject& o) { BuildMonsterPanel(o, atlases); };
    b.bindTemplate("Templates/MonsterInfoObj", plate, &BattleWnd::MonsterInfoObjTemplate);
    b.bindTemplate("Templates/BossInfoObj", plate, &BattleWnd::BossInfoObjTemplate);
    b.bindTemplate("Templates/SkillDescription", BuildSkillDescription, &BattleWnd::SkillDescriptionTemplate);
    BuildUnitInfo(b.fill("Templates/UnitInfo"), atlases);
    b.part("Templates/UnitInfo", &BattleWnd::UnitInfoTemplate);
    // The one number template the unit views use too.
    BuildDamageValue(b.object("Templates/DamageValue", &BattleWnd::DamageValueTemplate));
    BuildChangeHeroWnd(b.object("Templates/ChangeHeroWnd", &BattleWnd::ChangeHeroWndTemplate));
    BuildBattleMenu(b.object("Templates/BattleMenu", &BattleWnd::BattleMenuTemplate));
    BuildBattleReport(b.object("Templates/BattleReport", &BattleWnd::BattleReportTemplate));
    b.fill("Templates/BattleReport");
    // The cut-scenes own the cut-in's component and build it into these slots.
    b.object("Templates/SetIn", &BattleWnd::SetInTemplate);
    b.object("Templates/SetInReverse", &BattleWnd::SetInReverseTemplate);
    BuildOpenBattleParticle(b.object("Templates/OpenBattleParticle", &BattleWnd::OpenBattleParticle));
    // The next-wave and battle-end banners, over the field where their animations put them.
    Animator& next = b.add<Animator>("Templates/Next", nullptr);
    next.addState({"P1", 0.5f, false, {}});
    next.addState({"P2", 0.5f, false, {}});
    Unplaced(b.image("Templates/Next/Banner", nullptr, "Battle_Next")).raycastTarget = false;
    b.part("Templates/Next", &BattleWnd::NextAnimator);
    auto& banner = b.add<Animator>("Templates/MissonComplete", nullptr);
    for (const char* state : {"P1", "P2", "P3"}) banner.addState({state, 1.0f, false, {}});
    Unplaced(b.image("Templates/MissonComplete/Banner", nullptr, "Battle_MissonComplete")).raycastTarget = false;
    b.part("Templates/MissonComplete", &BattleWnd::MissonCompleteAnimator);
    templates.setActive(false);
    root.setActive(false);
}
