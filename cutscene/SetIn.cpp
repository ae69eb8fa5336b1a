/*
 * Fills, shows and removes the skill cut-in, and builds its template. BuildSetIn makes the parts
 * and an animator whose events come back to onAnimationEvent. On a copy, Initialize chooses the
 * pictures, hides the parts and starts the animator's first state; from then on the events show
 * the parts, hide them and destroy the object.
 */
#include "cutscene/SetIn.h"

#include "app/GData.h"
#include "battle/BattleAtlases.h"
#include "battle/BattleLoadInfo.h"
#include "engine/Math/Quaternion.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/ParticleEffect.h"

using namespace Velmo::Engine;

namespace {

// A preloaded sprite is assigned directly and leaves `held` alone; only a picture loaded from its
// path is kept there. Without a renderer nothing is loaded.
void Show(HeldPictures& held, const Ref<SpriteRenderer>& renderer, const std::shared_ptr<Sprite>& preloaded,
          const std::string& path) {
    if (!renderer) return;
    if (preloaded)
        renderer->sprite = preloaded;
    else
        GUIExtensions::Load(held, renderer.get(), path);
}

void SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}

constexpr const char* ShowState = "SetIn";

}  // namespace

void SetIn::Initialize(const std::string& heroGroupId, Color backgroundColor, Color lineColor, bool maskIsFollowCamera,
                       const std::string& skillNamePic, const std::shared_ptr<BattleLoadUnit>& loadUnit) {
    m_MaskIsFollowCamera = maskIsFollowCamera;
    if (m_Background) m_Background->color = backgroundColor;
    if (m_ParticleLine) m_ParticleLine->startColor = lineColor;

    const std::string folder = GData::AssetBundlePath + "HeroSkill/" + heroGroupId + "/";
    Show(m_Pictures, m_HeroPic, loadUnit ? loadUnit->SkillSetin : nullptr, folder + "setin.png");
    // An empty name falls back to "skill", both for the lookup in the preloaded unit and for the
    // file, which is then "skill.png" in the hero's folder.
    const std::string skillName = skillNamePic.empty() ? "skill" : skillNamePic;
    Show(m_Pictures, m_SkillName, loadUnit ? loadUnit->GetSkillWord(skillName) : nullptr, folder + skillName + ".png");

    SetAlpha(m_RightMask, 0.0f);
    SetAlpha(m_LeftMask, 0.0f);
    // White leaves the picture's own colours untinted, and the zero alpha hides it until the
    // "Show" event raises it to 1.
    if (m_HeroPic) m_HeroPic->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    if (m_SkillName) m_SkillName->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    if (m_Particle) m_Particle->setActive(false);
    // The sheet is switched by activity rather than alpha, so the alpha given in backgroundColor
    // survives being hidden and shown.
    if (m_Background) m_Background->sceneObject().setActive(false);
    // Started last, because its first key may show the parts that the lines above have just
    // hidden.
    if (Animator* animator = getComponent<Animator>(); animator && !animator->states.empty())
        animator->play(animator->states.front().name);
}

void SetIn::onAnimationEvent(const AnimationEvent& event) {
    const bool show = event.functionName == "Show";
    if (show || event.functionName == "Hide") {
        const float alpha = show ? 1.0f : 0.0f;
        SetAlpha(m_RightMask, alpha);
        SetAlpha(m_LeftMask, alpha);
        SetAlpha(m_HeroPic, alpha);
        SetAlpha(m_SkillName, alpha);
        if (m_Particle) m_Particle->setActive(show);
        if (m_Background) m_Background->sceneObject().setActive(show);
    } else if (event.functionName == "DeleteObj") {
        DeleteObj();
    }
}

void SetIn::MaskRotation(Vector3 cameraRotation) {
    if (m_MaskIsFollowCamera) return;
    // For a camera turned by 10 about a single axis this is a turn of -10 about it, which cancels
    // the camera's.
    const Quaternion counter = Quaternion::euler(-cameraRotation);
    if (m_RightMask) m_RightMask->transform().setLocalRotation(counter);
    if (m_ParticleTransform) m_ParticleTransform->transform().setLocalRotation(counter);
}

void SetIn::DeleteObj() {
    if (Scene* s = scene()) s->destroy(sceneObject());
}

// The visitor sees just the refs named here, so a new Ref member needs its own line.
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

void BuildSetIn(SceneObject& root, bool reverse) {
    WindowBuilder<SetIn> b(root);
    // Adds a renderer at the path and binds it to the field. An empty name leaves the sprite
    // unset, and a higher order is drawn in front: sheet 0, masks 1, hero 2, skill name 3.
    const auto sprite = [&b](std::string_view path, Ref<SpriteRenderer> SetIn::*field, std::string_view name, int order) {
        SpriteRenderer& renderer = b.add<SpriteRenderer>(path, field);
        if (!name.empty()) renderer.sprite = WindowBuilder<SetIn>::spriteNamed(name);
        renderer.sortingOrder = order;
    };
    sprite("Background", &SetIn::m_Background, "SetIn_Background", 0);
    sprite("RightMask", &SetIn::m_RightMask, "SetIn_RightMask", 1);
    sprite("LeftMask", &SetIn::m_LeftMask, "SetIn_LeftMask", 1);
    b.object("Particle", &SetIn::m_Particle);
    b.object("Particle/Transform", &SetIn::m_ParticleTransform);
    ParticleSystem& line = Kit::ParticleEffect(b.object("Particle/Transform/Line"), BattleAtlases::ParticleShader);
    line.loop = true;
    b.bind(&SetIn::m_ParticleLine, line);
    // The pictures are loaded per hero and skill when the cut-in starts.
    sprite("HeroPic", &SetIn::m_HeroPic, "", 2);
    sprite("SkillName", &SetIn::m_SkillName, "", 3);
    // In at once, out after a second and a half, gone at two: the cut-scene's own end also removes it.
    b.add<Animator>("").addState({ShowState,
                                  2.0f,
                                  false,
                                  {AnimationEvent::Key(0.0f, "Show"), AnimationEvent::Key(0.75f, "Hide"),
                                   AnimationEvent::Key(1.0f, "DeleteObj")}});
    // A scale of -1 on x mirrors the whole cut-in, pictures included.
    if (reverse) root.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    // A template stays inactive; a copy has to be activated before it shows.
    root.setActive(false);
}
