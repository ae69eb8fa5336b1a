/*
 * Shows a skill or a buff in one cell and tells a tap from a long press. Pressing starts a timer
 * routine, and m_Press holds its handle while it waits. A release that still finds the handle is a
 * tap; once the timer has run out, the handle is empty and LongPressTriggered records whether the
 * long press has fired.
 */
#include "team/EditSkillObj.h"

#include <utility>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/Sprite.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "heroes/HeroExtensions.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;

namespace {

void Show(const Ref<SceneObject>& part, bool show) {
    if (part) part->setActive(show);
}

}  // namespace

void EditSkillObj::SetData(uint32_t skillId) {
    const auto& table = GData::Settings().Skill;
    SetData(table ? table->Find(skillId) : nullptr);
}

void EditSkillObj::ShowIcon(const std::string& name) {
    if (!m_SkillPic) return;
    // Falls back to a sprite that carries just the name when there is no atlas.
    m_SkillPic->sprite = SkillAtlas ? SkillAtlas->getSprite(name) : std::make_shared<Sprite>(name);
    m_SkillPic->setNativeSize();
}

void EditSkillObj::SetData(const SkillSetting* skillSetting) {
    m_SkillSetting = skillSetting;
    // A cell shows either a skill or a buff; each setter clears the other's pointer, so callbacks
    // that receive the cell can tell which one it holds.
    BuffXml = nullptr;
    if (!skillSetting) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    ShowIcon(Velmo::StrOrEmpty(skillSetting->Icon));
    // Drops the selection frame left from the cell's previous skill, so selection has to be set
    // after the data.
    Show(m_SelectPic, false);
}

void EditSkillObj::SetBuffData(uint32_t buffId, const std::string& buffIcon) {
    m_SkillSetting = nullptr;
    const auto& table = GData::Settings().Buff;
    BuffXml = table ? table->Find(buffId) : nullptr;
    // The buff row decides whether the cell shows at all; the picture comes from the caller's
    // buffIcon.
    if (!BuffXml) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    ShowIcon(buffIcon);
}

void EditSkillObj::SetSelct(bool on) { Show(m_SelectPic, on); }

void EditSkillObj::ShowLine(bool show) { Show(Line, show); }

void EditSkillObj::SetLock(bool isLock) {
    m_IsLock = isLock;
    Show(m_LockPic, isLock);
    Show(m_ChainPic, isLock);
    // Clearing the material on unlock takes the grey look off again.
    if (m_SkillPic) m_SkillPic->material = isLock ? std::make_shared<Material>(GrayShader) : nullptr;
}

Routine EditSkillObj::WaitLongPress() {
    co_await WaitForSecondsRealtime{LongPressSeconds};
    // Emptied before the action runs, so a later release sees that the wait is over and does not
    // count as a tap.
    m_Press = {};
    if (LongPressAction && !LongPressTriggered) {
        LongPressTriggered = true;
        LongPressAction(*this);
    }
}

void EditSkillObj::onPointerDown(const PointerEventData&) {
    if (!sceneObject().activeInHierarchy()) return;
    LongPressTriggered = false;
    if (ClickSound && GData::Sound) GData::Sound->PlaySound(ClickSound, false, 1.0f);
    // A second press before a release restarts the wait; otherwise two timers would run and the
    // older could fire early.
    if (m_Press) stopRoutine(m_Press);
    m_Press = startRoutine(WaitLongPress());
}

void EditSkillObj::onPointerUp(const PointerEventData&) {
    // Released at 0.3 seconds, the handle is still set: the timer stops and the tap fires.
    // Released at 0.8, it is already empty.
    if (m_Press) {
        stopRoutine(m_Press);
        m_Press = {};
        if (ClickAction) ClickAction(*this);
        return;
    }
    // The flag set by the timer keeps the release from firing the long press again.
    if (LongPressAction && !LongPressTriggered) {
        LongPressTriggered = true;
        LongPressAction(*this);
    }
}

void BuildEditSkillObj(SceneObject& root) {
    WindowBuilder<EditSkillObj> b(root);
    b.window().SkillAtlas = Atlases::FromTables("SkillIconAtlas", Atlases::Columns::SkillIcons);
    b.window().ClickSound = std::make_shared<AudioClip>("ClickSkill", 0.2f);
    b.image("SkillPic", &EditSkillObj::m_SkillPic);
    const std::pair<const char*, const char*> marks[] = {{"SelectPic", "hero_skill_select"},
                                                         {"LockPic", "common_lock"},
                                                         {"ChainPic", "team_skill_chain"},
                                                         {"Line", "team_skill_line"}};
    for (const auto& [name, sprite] : marks) b.image(name, nullptr, sprite);
    b.object("SelectPic", &EditSkillObj::m_SelectPic).setActive(false);
    b.object("LockPic", &EditSkillObj::m_LockPic).setActive(false);
    b.object("ChainPic", &EditSkillObj::m_ChainPic).setActive(false);
    b.object("Line", &EditSkillObj::Line).setActive(false);
}
