/*
 * Fills one slot's card from a battle hero. The slot number is drawn once in start, while SetData
 * can run again whenever another hero takes the slot. The builder decides which sprite names the
 * shared atlas holds, and start and SetData look them up by the same patterns, so both sides must
 * change together.
 */
#include "battle/ChangeHeroInfo.h"

#include <string>

#include "ui/Atlases/SpriteWords.h"
#include "battle/BattleExtensions.h"
#include "core/Text/Format.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/Buff.h"
#include "heroes/HeroExtensions.h"

using namespace Velmo::Engine;

namespace {

constexpr const char* PercentFormat = "0%";

}  // namespace

// ChangeHeroIndex must be set before this runs, as the number isn't drawn again later. The index
// counts from zero and the pictures from one: index 0 shows sprite "1".
void ChangeHeroInfo::start() {
    if (!Number || !ChangeHeroInfoAtlas) return;
    Number->sprite = ChangeHeroInfoAtlas->getSprite(std::to_string(ChangeHeroIndex + 1));
    Number->setNativeSize();
}

// Returning early for no hero leaves the old contents in place behind the hidden card; the next
// hero overwrites them.
void ChangeHeroInfo::SetData(GameCore::BattleSystem::Model::BattleHero* hero) {
    if (!hero) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    HeroExtensions::SetElement(hero->Element(), ElementIcon.get(), ElementAtlas, "{0}");
    BattleExtensions::SetStylePic(hero->StyleA(), StyleAIcon.get(), ChangeHeroInfoAtlas, "Style_{0}");
    BattleExtensions::SetStylePic(hero->StyleB(), StyleBIcon.get(), ChangeHeroInfoAtlas, "Style_{0}");
    // One rate feeds both the text and the bar, so they can't disagree.
    const float hpRate = hero->HPRate();
    if (HPPercent) HPPercent->setText(Velmo::Text::FormatValue(hpRate, PercentFormat));
    if (HPBar) HPBar->setFillAmount(hpRate);
    const float zolRate = hero->ZOLRate();
    if (PowerPercent) PowerPercent->setText(Velmo::Text::FormatValue(zolRate, PercentFormat));
    if (PowerBar) PowerBar->setFillAmount(zolRate);
    const auto buffs = hero->ShowIconBuffs();
    for (std::size_t i = 0; i < Buffs.size(); ++i) {
        Image* icon = Buffs[i].get();
        if (!icon) continue;
        // With three buffs, icons 0 to 2 show and 3 to 7 hide; buffs beyond the eighth are
        // dropped. A null entry hides its own icon without moving the later ones up.
        const bool shown = i < buffs.size() && buffs[i];
        icon->sceneObject().setActive(shown);
        if (!shown) continue;
        icon->sprite = BuffIconAtlas ? BuffIconAtlas->getSprite(buffs[i]->Icon()) : nullptr;
        // Sized after the sprite is assigned, because the native size comes from the sprite.
        icon->setNativeSize();
    }
    if (SupportTip) SupportTip->setActive(BattleExtensions::IsSupport(hero));
}

void ChangeHeroInfo::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(ElementIcon);
    v(StyleAIcon);
    v(StyleBIcon);
    v(HPPercent);
    v(HPBar);
    v(PowerPercent);
    v(PowerBar);
    v(Number);
    v(SupportTip);
    for (auto& buff : Buffs) v(buff);
}

void BuildChangeHeroInfo(SceneObject& root) {
    WindowBuilder<ChangeHeroInfo> b(root);
    ChangeHeroInfo& card = b.window();
    card.ElementAtlas = Atlases::Elements("ElementAtlas");
    card.BuffIconAtlas = Atlases::BuffIcons("BuffIconAtlas");
    // The slot numbers and the style pictures.
    std::vector<std::string> sprites = Atlases::Numbered("{0}", 1, 6);
    for (std::string& style : Atlases::StyleWords("Style_{0}")) sprites.push_back(std::move(style));
    card.ChangeHeroInfoAtlas = Atlases::Named("ChangeHeroInfoAtlas", std::move(sprites));
    b.image("Element", &ChangeHeroInfo::ElementIcon);
    b.image("StyleA", &ChangeHeroInfo::StyleAIcon);
    b.image("StyleB", &ChangeHeroInfo::StyleBIcon);
    b.label("HP/Percent", &ChangeHeroInfo::HPPercent);
    b.image("HP/Bar", &ChangeHeroInfo::HPBar);
    b.label("Power/Percent", &ChangeHeroInfo::PowerPercent);
    b.image("Power/Bar", &ChangeHeroInfo::PowerBar);
    b.image("Number", &ChangeHeroInfo::Number);
    // The picture is built without a field of its own; the next line binds its scene object, since
    // SetData merely switches it on or off.
    b.image("SupportTip", nullptr, "ChangeHeroInfo_SupportTip");
    b.part("SupportTip", &ChangeHeroInfo::SupportTip).setActive(false);
    // Child names count from one, so Buffs[0] is "Buffs/Buff1" and Buffs[7] is "Buffs/Buff8".
    for (std::size_t i = 0; i < ChangeHeroInfo::BuffCount; ++i)
        card.Buffs[i] = &b.image("Buffs/Buff" + std::to_string(i + 1));
    root.setActive(false);
}
