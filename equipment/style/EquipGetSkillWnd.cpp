/*
 * Announces up to four skills in a popup that plays an opening animation before it can be closed.
 * The popup's SetData copies one line per nonzero skill id, sizes the background to the number of
 * lines, pushes an escape entry and starts OpenAni. IsAni holds off CloseWnd until OpenAni has
 * finished, and m_Closed lets just one of CloseWnd and Replace take effect. CloseWnd runs the
 * owner's CloseAction, while Replace leaves it out.
 */
#include "equipment/style/EquipGetSkillWnd.h"

#include "equipment/EquipmentAtlases.h"
#include "app/GData.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/style/StyleEquipRules.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

// An id of 0, or one without a skill row, hides the line instead of showing template text.
void EquipGetSkill::SetData(uint32_t skillId, bool openLine) {
    const auto& settings = GData::Settings();
    const auto* skill = settings.Skill && skillId != 0 ? settings.Skill->Find(skillId) : nullptr;
    if (!skill) {
        sceneObject().setActive(false);
        return;
    }
    if (SkillPic) SkillPic->sprite = SkillAtlas ? SkillAtlas->getSprite(Velmo::StrOrEmpty(skill->Icon)) : nullptr;
    if (SkillName) SkillName->setText(Velmo::StrOrEmpty(skill->Name));
    std::string comment = std::string(Velmo::StrOrEmpty(skill->Comment)) + "\n";
    // The cooldown goes on its own last line and is left out below 1. A CooldownRound of 3 adds
    // text 5327 followed directly by "3".
    if (skill->CooldownRound >= 1)
        comment +=
            GameCore::GameSettingContextExtensions::GetString(settings, 5327) + std::to_string(skill->CooldownRound);
    if (SkillComment) SkillComment->setText(std::move(comment));
    if (Line) Line->setActive(openLine);
}

void EquipGetSkillWnd::SetData(const std::array<uint32_t, 4>& skillIds) {
    int32_t lines = 0;
    for (size_t j = 0; j < skillIds.size(); ++j) {
        if (skillIds[j] == 0 || !EquipGetSkillPrefab || !SkillParent) continue;
        EquipGetSkill& line = sceneObject().scene()->instantiate(*EquipGetSkillPrefab, SkillParent.get());
        line.sceneObject().setName(std::to_string(lines));
        line.sceneObject().setActive(true);
        // The separator depends on the next id. With {11, 12, 0, 0} the first line shows it and
        // the second does not; the size test comes first so that the fourth id never reads past
        // the array.
        line.SetData(skillIds[j], j + 1 < skillIds.size() && skillIds[j + 1] != 0);
        Lines.emplace_back(&line);
        ++lines;
    }
    if (Background) Background->transform().setSize(StyleEquip::GotSkillPopupSize(lines));
    // The entry is pushed before the animation starts, so an escape press during the opening
    // reaches CloseWnd and is ignored there.
    m_Escape.Push(Kit::Bound(*this, &EquipGetSkillWnd::CloseWnd));
    if (CloseWord) CloseWord->setActive(false);
    IsAni = true;
    startRoutine(OpenAni());
}

// Runs in two stages: the background scales and fades for 0.25 s, then the lines fade for 0.3 s.
// Closing is therefore possible about 0.55 s after the start, when CloseWord appears.
Routine EquipGetSkillWnd::OpenAni() {
    IsAni = true;
    if (BackgroundTweenS) {
        BackgroundTweenS->duration = ScaleTime;
        BackgroundTweenS->ResetToPlay(true);
    }
    if (BackgroundTweenA) {
        BackgroundTweenA->duration = ScaleTime;
        BackgroundTweenA->ResetToPlay(true);
    }
    // Puts the lines at the start of their fade, alpha 0, so they do not show while the background
    // is still growing.
    if (SkillInfoTweenA) SkillInfoTweenA->ResetToBeginning(true);
    co_await WaitForSeconds{ScaleTime};
    if (SkillInfoTweenA) {
        SkillInfoTweenA->duration = InfoTime;
        SkillInfoTweenA->ResetToPlay(true);
    }
    co_await WaitForSeconds{InfoTime};
    if (CloseWord) CloseWord->setActive(true);
    IsAni = false;
}

void EquipGetSkillWnd::CloseWnd() {
    if (IsAni || m_Closed) return;
    m_Closed = true;
    m_Escape.Remove();
    // The action runs before the popup is destroyed, and m_Closed is already set, so an action
    // that calls back into CloseWnd returns at once.
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

void EquipGetSkillWnd::Replace() {
    if (m_Closed) return;
    m_Closed = true;
    m_Escape.Remove();
    destroy(&sceneObject());
}

void EquipGetSkillWnd::onDestroy() {
    // Closed some other way (its owner went): the entry it pushed goes with it.
    m_Escape.Remove();
}

void BuildEquipGetSkillWnd(SceneObject& root) {
    using W = EquipGetSkillWnd;
    WindowBuilder<W> b(root);
    b.object("Background", &W::Background);
    b.object("Background/SkillParent", &W::SkillParent);
    // The background grows and fades in, then the lines fade in.
    Velmo::UI::TweenScale& grow = b.add<Velmo::UI::TweenScale>("Background", &W::BackgroundTweenS);
    grow.from = {0.5f, 0.5f, 1.0f};
    grow.to = {1.0f, 1.0f, 1.0f};
    // The tweens start disabled and wait for OpenAni, which also sets their durations.
    grow.setEnabled(false);
    b.part("Background").addComponent<CanvasGroup>();
    Velmo::UI::TweenAlpha& fade = b.add<Velmo::UI::TweenAlpha>("Background", &W::BackgroundTweenA);
    fade.from = 0.0f;
    fade.to = 1.0f;
    fade.setEnabled(false);
    b.part("Background/SkillParent").addComponent<CanvasGroup>();
    Velmo::UI::TweenAlpha& lines = b.add<Velmo::UI::TweenAlpha>("Background/SkillParent", &W::SkillInfoTweenA);
    lines.from = 0.0f;
    lines.to = 1.0f;
    lines.setEnabled(false);
    b.image("Background/CloseWord", nullptr, "common_touch_to_close");
    b.object("Background/CloseWord", &W::CloseWord).setActive(false);
    b.image("Background/CloseBtn", nullptr, "common_close_btn");
    b.button("Background/CloseBtn", &W::CloseWnd);
    b.bindTemplate(
         "Templates/EquipGetSkill",
         [](SceneObject& line) {
             WindowBuilder<EquipGetSkill> l(line);
             l.image("SkillPic", &EquipGetSkill::SkillPic);
             l.label("SkillName", &EquipGetSkill::SkillName);
             l.label("SkillComment", &EquipGetSkill::SkillComment);
             l.image("Line", nullptr, "equip_skill_line");
             l.object("Line", &EquipGetSkill::Line).setActive(false);
             l.window().SkillAtlas = EquipmentAtlases::SkillIcons();
         },
         &W::EquipGetSkillPrefab)
        .sceneObject()
        .setActive(true);
    b.object("Templates").setActive(false);
}
