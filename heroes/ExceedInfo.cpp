/*
 * Shows one row per exceed level of a hero, marking the levels reached and the progress towards
 * the next. ExceedInfo looks up the hero's row, its two battle styles and its list of exceed
 * levels, then hands each level to an ExceedObj, which styles itself from the hero's own level.
 * The rows are duplicates of a hidden template made by the builder and are kept for later calls.
 * Closing only hides the window, so SetData can be called on it again.
 */
#include "heroes/ExceedInfo.h"

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "heroes/HeroExtensions.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Kit/Bound.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::StyleType;
using GameCore::HeroSystem::ExceedSetting;
using GameCore::HeroSystem::HeroSetting;
using Text = GameCore::GameSettingContextExtensions;

const std::string ExceedInfo::Path = WindowPath::InBundles("GUI/Exceed/ExceedInfo");

namespace {

const HeroSetting* HeroRow(uint32_t id) {
    const auto& t = GData::Settings().Hero;
    return t ? t->Find(id) : nullptr;
}

// Frame, main part, background, number and bonus placement of the next row and of any other row.
struct RowLayout {
    Vector2 frame, main;
    Vector3 bg, number, effect;
};
// The next row is 22 units taller than the others, 66 against 44, and it alone shows ExpPart.
constexpr RowLayout NextRow{
    {465.0f, 66.0f}, {495.0f, 66.0f}, {-268.0f, 17.0f, 0.0f}, {-243.0f, 4.0f, 0.0f}, {-210.0f, -12.0f, 0.0f}};
constexpr RowLayout OtherRow{
    {465.0f, 44.0f}, {495.0f, 44.0f}, {-268.0f, 15.0f, 0.0f}, {-243.0f, 3.0f, 0.0f}, {-210.0f, 0.0f, 0.0f}};

void BuildExceedInfoAsset(SceneObject& root) {
    WindowBuilder<ExceedInfo> b(root);
    // The half-transparent mask fills the window and is also a button, so a tap on it closes the
    // window.
    b.image("Mask", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    b.button("Mask", &ExceedInfo::CloseWnd);
    b.fill("Mask");
    SceneObject& parent = b.object("Rows", &ExceedInfo::ExceedObjParent);
    // This one row is the template that SetData duplicates. It is switched off below so that it
    // does not show up as a level itself.
    SceneObject& row = parent.createChild("ExceedObj");
    {
        WindowBuilder<ExceedObj> r(row);
        // A row's number is its exceed level, as the exceed table counts them.
        r.window().NumberAtlas = Atlases::FromTables(
            "ExceedNumberAtlas", [](const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
                if (s.Exceed)
                    for (const auto& level : *s.Exceed) names.push_back(std::to_string(level->ExceedTimes));
            });
        r.object("MainPart", &ExceedObj::MainPart);
        r.image("MainPart/Frame", &ExceedObj::Frame);
        r.object("MainPart/ExceedBg", &ExceedObj::ExceedBg);
        r.object("MainPart/ExceedBg/ExceedPic", &ExceedObj::ExceedPic);
        r.image("MainPart/Number", &ExceedObj::Number);
        r.label("MainPart/Effect", &ExceedObj::Effect);
        r.object("MainPart/ExpPart", &ExceedObj::ExpPart);
        r.image("MainPart/ExpPart/ExceedExp", &ExceedObj::ExceedExp);
        r.label("MainPart/ExpPart/NextWord", &ExceedObj::NextWord);
    }
    row.setActive(false);
    b.bind(&ExceedInfo::ExceedObjPrefab, *row.getComponent<ExceedObj>());
    root.setActive(false);
}

// Has to stay below the definition of Path, which it reads while the program's static objects are
// initialized.
const AssetRegistration g_Registration(ExceedInfo::Path, BuildExceedInfoAsset);

}  // namespace

void BuildExceedInfo(SceneObject& root) { BuildExceedInfoAsset(root); }

// Fills one row, or hides it when the hero, the exceed level or the experience row for that level
// is missing. The row may be reused, so layout, colors and visibility are set again each time for
// both kinds of row.
void ExceedObj::SetData(const HeroPtr& hero, const ExceedSetting* exceedXml, StyleType styleA, StyleType styleB) {
    const auto& settings = GData::Settings();
    const auto* exp = exceedXml && settings.Exp ? settings.Exp->Find(exceedXml->ExceedTimes) : nullptr;
    if (!hero || !exceedXml || !exp) {
        sceneObject().setActive(false);
        return;
    }
    const int64_t n = exceedXml->ExceedTimes;
    // For a hero at level 2, rows 1 and 2 are reached, row 3 is next and rows 4 and 5 are neither.
    // The addition is done in 64 bits to match n.
    const bool next = n == static_cast<int64_t>(hero->ExceedTimes) + 1;
    const bool reached = n <= hero->ExceedTimes;
    const RowLayout& layout = next ? NextRow : OtherRow;
    if (Frame) Frame->transform().setSize(layout.frame);
    if (MainPart) MainPart->transform().setSize(layout.main);
    if (ExceedBg) ExceedBg->transform().setLocalPosition(layout.bg);
    if (Number) Number->transform().setLocalPosition(layout.number);
    if (Effect) Effect->transform().setLocalPosition(layout.effect);

    if (ExpPart) ExpPart->setActive(next);
    if (next) {
        if (NextWord)
            NextWord->setText(Text::Format(settings, 5376, hero->ExceedAccumulationTimes, exp->HeroExceedNeedTimes));
        // With 3 of 10 points the bar is filled to 0.3. A need of 0 counts as full, which avoids
        // the division.
        if (ExceedExp)
            ExceedExp->setFillAmount(exp->HeroExceedNeedTimes == 0 ? 1.0f
                                                                   : static_cast<float>(hero->ExceedAccumulationTimes) /
                                                                         static_cast<float>(exp->HeroExceedNeedTimes));
    }

    sceneObject().setActive(true);
    if (ExceedPic) ExceedPic->setActive(reached);
    if (Number) {
        // The atlas takes its sprite names from the ExceedTimes values in the exceed table, so the
        // level number is the name to ask for.
        Number->sprite = NumberAtlas ? NumberAtlas->getSprite(std::to_string(n)) : nullptr;
        Number->color = reached ? Color::black() : Color::white();
    }
    if (Effect) {
        Effect->setText(HeroExtensions::GetEffectComment(*exceedXml, styleA, styleB));
        Effect->color = reached ? Color::black() : NoEffectColor;
    }
}

void ExceedInfo::start() { transform().setLocalScale(Vector3::one()); }

// The level argument is not used; each row reads the level from the hero. A null hero or one
// without a settings row closes the window, even if it was showing another hero.
void ExceedInfo::SetData(const HeroPtr& hero, int32_t, Vector3 position) {
    const HeroSetting* row = hero ? HeroRow(hero->HeroId) : nullptr;
    if (!row) {
        CloseWnd();
        return;
    }
    Show();
    if (ExceedObjParent) ExceedObjParent->transform().setLocalPosition(position);
    const auto& settings = GData::Settings();
    // A style id without a row, or a missing table, counts as ATTACK, so the bonus text can still
    // be made.
    auto styleOf = [&settings](uint32_t id) {
        const auto* style = settings.BattleStyle ? settings.BattleStyle->Find(id) : nullptr;
        return style ? style->Style : StyleType::ATTACK;
    };
    const StyleType styleA = styleOf(row->StyleA);
    const StyleType styleB = styleOf(row->StyleB);
    // Counts the rows in use. If the last hero had 5 levels and this one has 3, the first three
    // objects are refilled and the other two are hidden at the end.
    size_t used = 0;
    if (const auto* rows = settings.Exceed ? settings.Exceed->Find(row->Exceed) : nullptr) {
        for (const auto& exceed : *rows) {
            // A new object is made only when all existing ones are taken, so the list grows to the
            // longest table shown and does not shrink.
            if (used == ExceedObjs.size()) {
                if (!ExceedObjPrefab || !ExceedObjParent) break;
                ExceedObjs.emplace_back(&ComponentExtension::Duplicate(*ExceedObjPrefab, ExceedObjParent.get(), false));
            }
            if (ExceedObj* obj = ExceedObjs[used].get()) obj->SetData(hero, exceed.get(), styleA, styleB);
            // Counted even if the row hid itself, so each object stays matched to its position in
            // the table.
            ++used;
        }
    }
    for (size_t i = used; i < ExceedObjs.size(); ++i)
        if (ExceedObjs[i]) ExceedObjs[i]->sceneObject().setActive(false);
}

// May be called while the window is already open, in which case the check avoids a second escape
// entry.
void ExceedInfo::Show() {
    sceneObject().setActive(true);
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &ExceedInfo::CloseWnd));
}

void ExceedInfo::CloseWnd() {
    sceneObject().setActive(false);
    // Removing the entry lets the next Show push it again and keeps escape from going to a hidden
    // window.
    m_Escape.Remove();
}
