/*
 * Builds the skill popup as an inactive template, registers it under its path, and opens, fills
 * and closes copies of it. Open copies the template into the parent's scene, switches the copy on
 * and hands the row to SetData, which writes the labels and puts CloseWnd on the back key. The
 * close button and the back key both end in CloseWnd, which destroys the copy, so each opening
 * starts from a fresh one.
 */
#include "heroes/SkillInfoWnd.h"

#include "app/GData.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "heroes/HeroExtensions.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using Text = GameCore::GameSettingContextExtensions;

namespace {

void BuildSkillInfoWnd(SceneObject& root) {
    WindowBuilder<SkillInfoWnd> b(root);
    Kit::Blocker(root);
    b.window().SkillAtlas = Atlases::FromTables("SkillIconAtlas", Atlases::Columns::SkillIcons);
    b.label("Panel/NowLevel", &SkillInfoWnd::NowLevel);
    b.label("Panel/SkillName", &SkillInfoWnd::SkillName);
    b.label("Panel/SkillComment", &SkillInfoWnd::SkillComment);
    b.label("Panel/SkillCD", &SkillInfoWnd::SkillCD);
    b.label("Panel/SkillType", &SkillInfoWnd::SkillType);
    b.label("Panel/SkillTarget", &SkillInfoWnd::SkillTarget);
    b.image("Panel/SkillPic", &SkillInfoWnd::SkillPic);
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &SkillInfoWnd::CloseWnd);
    root.setActive(false);
}

const AssetRegistration g_Registration(SkillInfoWnd::Path, BuildSkillInfoWnd);

}  // namespace

SkillInfoWnd* SkillInfoWnd::Open(SceneObject* parent, const SkillSetting* skillXml) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    if (!prefab || !parent || !parent->scene()) return nullptr;
    SceneObject& copy = parent->scene()->instantiate(prefab->root(), parent);
    auto* wnd = copy.getComponent<SkillInfoWnd>();
    if (!wnd) return nullptr;
    // The template root is built inactive, so without this call the new popup would stay hidden.
    copy.setActive(true);
    wnd->SetData(skillXml);
    return wnd;
}

void SkillInfoWnd::SetData(const SkillSetting* skillXml) {
    if (!skillXml) return;
    SkillXml = skillXml;
    const auto& settings = GData::Settings();
    if (NowLevel) NowLevel->setText("Lv" + std::to_string(skillXml->Level));
    if (SkillName) SkillName->setText(Velmo::StrOrEmpty(skillXml->Name));
    if (SkillComment) SkillComment->setText(Velmo::StrOrEmpty(skillXml->Comment));
    if (SkillCD) SkillCD->setText(Text::Format(settings, 4, skillXml->CooldownRound));
    // The text of the kind sits at 5334 plus the enum value: a value of 2 reads text 5336, shown
    // after the caption 5325. The text table has to keep the order of the enum.
    if (SkillType)
        SkillType->setText(Text::GetString(settings, 5325) +
                           Text::GetString(settings, 5334 + static_cast<uint32_t>(skillXml->SkillType)));
    if (SkillTarget)
        SkillTarget->setText(Text::GetString(settings, 5326) +
                             Text::GetString(settings, 4 + static_cast<uint32_t>(skillXml->TargetA)));
    if (SkillPic) SkillPic->sprite = SkillAtlas ? SkillAtlas->getSprite(Velmo::StrOrEmpty(skillXml->Icon)) : nullptr;
    // SetData may run again on an open popup, so the entry is pushed only if it is not there yet.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &SkillInfoWnd::CloseWnd));
}

void SkillInfoWnd::CloseWnd() {
    // The entry is bound to this window, so it is taken off before the window is destroyed.
    m_Escape.Remove();
    destroy(&sceneObject());
}
