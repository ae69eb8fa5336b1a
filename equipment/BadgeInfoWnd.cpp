/*
 * Builds the badge popup and drives it. The registration ties the builder to the popup's path, by
 * which Open loads the prefab, copies it under a parent, switches the copy on and fills it.
 * Filling looks up the badge's rows, gives the skill cells their tap and long-press callbacks into
 * the window, and selects the first cell with a known skill through the same handler a tap uses.
 * The escape entry pushed at the end of filling is removed on close and on destruction.
 */
#include "equipment/BadgeInfoWnd.h"

#include "ui/Items/ItemAtlases.h"
#include "equipment/EquipmentAtlases.h"
#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/HeroParts.h"
#include "equipment/ItemExtensions.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::BadgeSetting;
using Text = GameCore::GameSettingContextExtensions;

namespace {

// Null covers both a missing table and an unknown id, so callers need one check.
const BadgeSetting* BadgeRow(uint32_t id) {
    const auto& t = GData::Settings().Badge;
    return t ? t->Find(id) : nullptr;
}
const GameCore::BattleSystem::SkillSetting* SkillRow(uint32_t id) {
    const auto& t = GData::Settings().Skill;
    return t ? t->Find(id) : nullptr;
}

void BuildAsset(SceneObject& root) {
    using W = BadgeInfoWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.label("Panel/BadgeName", &W::BadgeName);
    b.label("Panel/BadgeLevel", &W::BadgeLevel);
    b.label("Panel/Rank", &W::Rank);
    b.label("Panel/SkillComment", &W::SkillComment);
    b.label("Panel/SkillCD", &W::SkillCD);
    b.image("Panel/StyleBg", &W::StyleBg);
    b.image("Panel/BadgePic", &W::BadgePic);
    for (int i = 0; i < 4; ++i) {
        const std::string path = "Panel/Skills/Skill" + std::to_string(i);
        auto& cell = b.object(path).addComponent<BadgeSkillObj>();
        // A builder rooted at the cell, so the names below are relative to that cell and can
        // repeat in all four.
        WindowBuilder<BadgeSkillObj> c(cell.sceneObject());
        c.image("SkillPic", &BadgeSkillObj::SkillPic);
        // The frame image itself is not kept; the cell holds its object, because selecting
        // switches the whole object on and off.
        c.image("SelectBg", nullptr, "equip_select_frame");
        c.object("SelectBg", &BadgeSkillObj::SelectBg).setActive(false);
        cell.ClickSound = std::make_shared<AudioClip>("ClickSkill", 0.2f);
        cell.SkillAtlas = EquipmentAtlases::SkillIcons();
        // Append order matters: SetData pairs SkillObjs[j] with the badge's skill j.
        b.append(&W::SkillObjs, cell);
    }
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    b.window().BadgeAtlas = ItemAtlases::Badges();
    b.window().StyleAtlas = EquipmentAtlases::BadgeStyles("BadgeStyleAtlas", "Style_{0}");
    // The template stays inactive, so Open has to activate each copy.
    root.setActive(false);
}

const AssetRegistration g_Registration(BadgeInfoWnd::Path, BuildAsset);

}  // namespace

void BuildBadgeInfoWnd(SceneObject& root) { BuildAsset(root); }

void BadgeSkillObj::SetData(uint32_t skillXid, std::function<void(BadgeSkillObj*)> clickAction) {
    m_SkillXml = nullptr;
    // Only the tap action is replaced here; LongPressAction is set separately by the owner.
    ClickAction = std::move(clickAction);
    m_SkillXml = SkillRow(skillXid);
    if (!m_SkillXml) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    if (SkillPic) {
        SkillPic->sprite = SkillAtlas ? SkillAtlas->getSprite(Velmo::StrOrEmpty(m_SkillXml->Icon)) : nullptr;
        // The size follows the sprite, so this has to come after the sprite is assigned.
        SkillPic->setNativeSize();
    }
}

void BadgeSkillObj::SetSelect(bool open) {
    if (SelectBg) SelectBg->setActive(open);
}

// True clears the material and restores the normal look; false applies a new material made from
// GrayShader.
void BadgeSkillObj::SetGray(bool isNormal) {
    if (SkillPic) SkillPic->material = isNormal ? nullptr : std::make_shared<Material>(GrayShader);
}

void BadgeSkillObj::OnPress() {
    if (ClickSound)
        if (UIHost* host = UIHost::Current()) host->PlaySound(ClickSound, false, 1.0f);
}

void BadgeSkillObj::OnTap() {
    if (ClickAction) ClickAction(this);
}

bool BadgeSkillObj::OnLongPress() {
    if (!LongPressAction) return false;
    LongPressAction(this);
    return true;
}

int32_t BadgeInfoWnd::HighestLevel(uint32_t badgeId) {
    const BadgeSetting* row = BadgeRow(badgeId);
    if (!row) return 0;
    // Example: a level 3 badge leading to level 4 and then to level 5, whose LevelupId is 0, gives
    // 5 after two hops. The step limit also ends the walk if rows lead back to each other.
    for (int step = 0; step < MaxLevelSteps; ++step) {
        const BadgeSetting* next = row->LevelupId ? BadgeRow(row->LevelupId) : nullptr;
        if (!next) break;
        row = next;
    }
    return row->Level;
}

BadgeInfoWnd* BadgeInfoWnd::Open(std::shared_ptr<ItemData> badge, SceneObject* parent) {
    if (!parent) parent = UIHost::AlertParent();
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    // The copy is made through the parent's scene, so a parent outside a scene is refused like a
    // missing prefab.
    if (!prefab || !parent || !parent->scene()) return nullptr;
    SceneObject& copy = parent->scene()->instantiate(prefab->root(), parent);
    auto* wnd = copy.getComponent<BadgeInfoWnd>();
    if (!wnd) return nullptr;
    copy.setActive(true);
    wnd->SetData(std::move(badge));
    return wnd;
}

void BadgeInfoWnd::SetData(std::shared_ptr<ItemData> badge) {
    m_Badge = std::move(badge);
    if (!m_Badge) return;
    const auto& settings = GData::Settings();
    const auto* itemXml = settings.Item ? settings.Item->Find(m_Badge->ItemId) : nullptr;
    const BadgeSetting* badgeXml = BadgeRow(m_Badge->ItemId);
    // The icon comes from the item row and the rest from the badge row, so both are required
    // before anything is drawn.
    if (!itemXml || !badgeXml) return;
    if (BadgeLevel) BadgeLevel->setText(Text::Format(settings, LevelText, badgeXml->Level, HighestLevel(badgeXml->Id)));
    if (BadgeName) BadgeName->setText(Velmo::StrOrEmpty(badgeXml->Name));

    const auto skills = badgeXml->Skills();
    BadgeSkillObj* first = nullptr;
    for (size_t j = 0; j < SkillObjs.size() && j < skills.size(); ++j) {
        BadgeSkillObj* cell = SkillObjs[j].get();
        if (!cell) continue;
        cell->SetSelect(false);
        if (!SkillRow(skills[j])) {
            cell->sceneObject().setActive(false);
            continue;
        }
        cell->sceneObject().setActive(true);
        // Set here because the cell's own SetData takes only the tap action.
        cell->LongPressAction = Kit::Bound(*this, &BadgeInfoWnd::OpenSkillInfo);
        cell->SetData(skills[j], Kit::Bound(*this, &BadgeInfoWnd::ClickSkill));
        if (!first) first = cell;
    }
    // Fills the cooldown and description at once, without waiting for a tap.
    if (first) ClickSkill(first);

    if (BadgePic) ItemKit::DrawIcon(*BadgePic, BadgeAtlas, Velmo::StrOrEmpty(itemXml->Icon), 1.0f);
    ItemExtensions::SetStylePic(*badgeXml, StyleBg.get(), StyleAtlas, "Style_{0}");
    if (Rank) Rank->setText(std::to_string(badgeXml->Rank));
    // The guard keeps a single escape entry when the same window is filled again.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &BadgeInfoWnd::CloseWnd));
}

void BadgeInfoWnd::ClickSkill(BadgeSkillObj* cell) {
    // Everything is cleared first, so a null cell or one without a skill row leaves no selection
    // and blank texts.
    for (const auto& obj : SkillObjs)
        if (obj) obj->SetSelect(false);
    if (SkillCD) SkillCD->setText({});
    if (SkillComment) SkillComment->setText({});
    if (!cell || !cell->SkillXml()) return;
    cell->SetSelect(true);
    const auto* skill = cell->SkillXml();
    // A cooldown of 3 shows the CooldownText string followed by 3; below 1 the label stays blank.
    if (SkillCD)
        SkillCD->setText(skill->CooldownRound < 1
                             ? std::string()
                             : Text::GetString(GData::Settings(), CooldownText) + std::to_string(skill->CooldownRound));
    if (SkillComment) SkillComment->setText(Velmo::StrOrEmpty(skill->Comment));
}

void BadgeInfoWnd::OpenSkillInfo(BadgeSkillObj* cell) {
    // The popup opener is a hook that may be unset; the long press then opens nothing.
    if (!cell || !cell->SkillXml() || !HeroParts::OpenSkillInfo) return;
    HeroParts::OpenSkillInfo(sceneObject(), *cell->SkillXml());
}

void BadgeInfoWnd::CloseWnd() {
    m_Escape.Remove();
    destroy(&sceneObject());
}

// Covers destruction that does not go through CloseWnd, which would otherwise leave the entry
// bound to a dead window.
void BadgeInfoWnd::onDestroy() { m_Escape.Remove(); }
