/*
 * Builds, fills and closes the boss popup. The builder binds the widgets and atlases, SetData then
 * resolves a boss from the crusade group and the guild's week and writes it into whichever widgets
 * are bound, and CloseWnd takes the popup down. The builder has to run first, because SetData
 * reads the refs and atlases it sets.
 */
#include "social/GuildCrusadeBossDetail.h"

#include <optional>

#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "heroes/HeroExtensions.h"
#include "social/CrusadeStageSettingExtensions.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Atlases/SpriteWords.h"
#include "social/CrusadeRanking.h"

using namespace Velmo::Engine;

void GuildCrusadeBossDetail::SetData(
    const std::shared_ptr<const GameCore::Guilds::Protocols::Structure::GuildCrusadeData>& guildCrusade,
    uint32_t crusadeGroup) {
    // Pushed first: a popup left unfilled by missing data must still close.
    m_Escape.Push(Kit::Bound(*this, &GuildCrusadeBossDetail::CloseWnd));
    const auto* boss = CrusadeStageSettingExtensions::FindLastBoss(
        GameCore::Guilds::CrusadeStageSetting::CrusadeStageGroups(), crusadeGroup,
        guildCrusade ? std::optional<int32_t>(guildCrusade->Week) : std::nullopt);
    if (!boss) return;
    if (BossName) BossName->setText(Velmo::StrOrEmpty(boss->Name));
    HeroExtensions::SetElement(boss->Element, Element.get(), ElementAtlas, "{0}");
    // Remaining health is derived: the boss's full HP less the guild's total damage, so 1000 HP
    // with 250 dealt leaves 750 and a bar fill of 0.75.
    const int64_t remaining = guildCrusade ? boss->HP - guildCrusade->TotalHurt : boss->HP;
    if (BossHP) BossHP->setText(ItemKit::Format(BossHPTextId, remaining, boss->HP));
    if (BossHPBar) BossHPBar->setFillAmount(HPFill(remaining, boss->HP));
    if (BossLevel) BossLevel->setText(ItemKit::Format(BossLevelTextId, boss->Level));
    if (BossPic) BossPic->sprite = BossPicAtlas ? BossPicAtlas->getSprite(std::to_string(boss->SubGroupId)) : nullptr;
    if (BossComment) BossComment->setText(Velmo::StrOrEmpty(boss->Description));
}

void GuildCrusadeBossDetail::CloseWnd() {
    // The back-key entry goes before the object it would close, so no entry is left pointing at a
    // destroyed popup.
    m_Escape.Remove();
    destroy(&sceneObject());
}

float GuildCrusadeBossDetail::HPFill(int64_t remaining, int64_t hp) {
    // Dividing by zero here would hand the bar a NaN or an infinity.
    if (hp == 0) return 0.0f;
    // Both sides become floats before the division; as integers, 750 / 1000 would give 0 and empty
    // the bar.
    return static_cast<float>(remaining) / static_cast<float>(hp);
}

void GuildCrusadeBossDetail::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(BossName);
    v(BossLevel);
    v(BossHP);
    v(BossComment);
    v(BossHPBar);
    v(Element);
    v(BossPic);
}

void BuildGuildCrusadeBossDetail(SceneObject& root) {
    using W = GuildCrusadeBossDetail;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.label("Panel/BossName", &W::BossName);
    b.label("Panel/BossLevel", &W::BossLevel);
    b.label("Panel/BossHP", &W::BossHP);
    b.label("Panel/BossComment", &W::BossComment);
    b.image("Panel/BossHPBar", &W::BossHPBar);
    b.image("Panel/Element", &W::Element);
    b.image("Panel/BossPic", &W::BossPic);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    b.window().ElementAtlas = Atlases::Elements("ElementAtlas");
    b.window().BossPicAtlas = Atlases::MonsterIcons("BossIconAtlas");
}
