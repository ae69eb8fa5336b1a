#include "cutscene/SetIn.h"

#include "app/GData.h"
#include "battle/BattleLoadInfo.h"
#include "engine/Math/Quaternion.h"
#include "engine/Scene/Scene.h"
#include "ui/Extensions/GUIExtensions.h"

using namespace Velmo::Engine;

namespace {

void Show(const Ref<SpriteRenderer>& renderer, const std::shared_ptr<Sprite>& preloaded, const std::string& path) {
    if (!renderer) return;
    if (preloaded)
        renderer->sprite = preloaded;
    else
        GUIExtensions::Load(renderer.get(), path);
}

void ClearAlpha(const Ref<SpriteRenderer>& renderer) {
    if (renderer) renderer->color.a = 0.0f;
}

}  // namespace

void SetIn::Initialize(const std::string& heroGroupId, Color backgroundColor, Color lineColor, bool maskIsFollowCamera,
                       const std::string& skillNamePic, const std::shared_ptr<BattleLoadUnit>& loadUnit) {
    m_MaskIsFollowCamera = maskIsFollowCamera;
    if (m_Background) m_Background->color = backgroundColor;
    if (m_ParticleLine) m_ParticleLine->startColor = lineColor;

    const std::string folder = GData::AssetBundlePath + "HeroSkill/" + heroGroupId + "/";
    Show(m_HeroPic, loadUnit ? loadUnit->SkillSetin : nullptr, folder + "setin.png");
    const std::string skillName = skillNamePic.empty() ? "skill" : skillNamePic;
    Show(m_SkillName, loadUnit ? loadUnit->GetSkillWord(skillName) : nullptr, folder + skillName + ".png");

    ClearAlpha(m_RightMask);
    ClearAlpha(m_LeftMask);
    if (m_HeroPic) m_HeroPic->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    if (m_SkillName) m_SkillName->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    if (m_Particle) m_Particle->setActive(false);
    if (m_Background) m_Background->sceneObject().setActive(false);
}

void SetIn::MaskRotation(Vector3 cameraRotation) {
    if (m_MaskIsFollowCamera) return;
    const Quaternion counter = Quaternion::euler(-cameraRotation);
    if (m_RightMask) m_RightMask->transform().setLocalRotation(counter);
    if (m_ParticleTransform) m_ParticleTransform->transform().setLocalRotation(counter);
}

void SetIn::DeleteObj() {
    if (Scene* s = scene()) s->destroy(sceneObject());
}

void SetIn::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(m_Particle);
    v(m_ParticleTransform);
    v(m_Background);
    v(m_RightMask);
    v(m_LeftMask);
    v(m_ParticleLine);
    v(m_HeroPic);
    v(m_SkillName);
}
