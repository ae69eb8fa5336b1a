/*
 * Plays the reveal of one hero from start to close. The asset builder lays out the pictures and
 * gives the animator its states, whose "ShowDialog" keys come back through onAnimationEvent and
 * make the introduction box grow. SetData fills the parts, activates the object and plays the
 * state for the rank, which it stores in Rank because ClickSkip later picks the matching end state
 * from it. CheckCanSkip judges progress by the scale of the box, and CloseObj ends the reveal.
 */
#include "gacha/DrawCardAni.h"

#include <string>
#include <utility>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Tweens/TweenScale.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::RankType;

const std::string DrawCardAni::Path = WindowPath::InBundles("GUI/DrawCardWnd/DrawCardAni");

namespace {

// The reveal of each rank: its length and the share of it at which the introduction box comes in,
// growing for DialogGrowSeconds. A skip's end state shows the box whole from its first frame.
struct RevealState {
    const char* name;
    float seconds;
    float dialogAt;
};
// For p1 the key falls at 0.8 of 3.0 seconds, so the box starts to grow at 2.4 and is whole at
// 2.7. For p5 the same sum gives 1.4 and 1.7.
constexpr RevealState RevealStates[] = {
    {"p1", 3.0f, 0.8f}, {"p3", 2.5f, 0.75f}, {"p5", 2.0f, 0.7f}, {"p7", 2.0f, 0.7f}, {"p9", 3.0f, 0.8f},
};
// In the same order as RevealStates: p11 is the end of p1, p12 of p3, p13 of p5, p14 of p7 and p15
// of p9. PlayState and SkipState rely on these pairs.
constexpr const char* EndStates[] = {"p11", "p12", "p13", "p14", "p15"};
constexpr float DialogGrowSeconds = 0.3f;

void BuildDrawCardAniAsset(SceneObject& root) {
    WindowBuilder<DrawCardAni> b(root);
    Animator& ani = b.add<Animator>("", &DrawCardAni::m_Ani);
    for (const RevealState& state : RevealStates)
        ani.addState(
            {state.name, state.seconds, false, {AnimationEvent::Key(state.dialogAt, "ShowDialog", DialogGrowSeconds)}});
    for (const char* state : EndStates)
        ani.addState({state, 0.5f, false, {AnimationEvent::Key(0.0f, "ShowDialog", 0.0f)}});
    // The idle loops between the reveals carry no key frame.
    for (const char* state : {"p2", "p4", "p6", "p8", "p10"}) ani.addState({state, 1.0f, true, {}});
    b.image("SSRBackground", &DrawCardAni::m_SSRBackground, "SSRBackground");
    b.image("Normal/HeroPic", &DrawCardAni::m_HeroPic).sceneObject().setActive(false);
    b.image("Normal/HeroPic/HeroFace", &DrawCardAni::m_HeroFace).sceneObject().setActive(false);
    b.image("Big/HeroPic", &DrawCardAni::m_BigHeroPic).sceneObject().setActive(false);
    b.image("Big/HeroPic/HeroFace", &DrawCardAni::m_BigHeroFace).sceneObject().setActive(false);
    b.image("SSR/HeroPic", &DrawCardAni::m_SSRHeroPic).sceneObject().setActive(false);
    b.image("SSR/HeroPic/HeroFace", &DrawCardAni::m_SSRHeroFace).sceneObject().setActive(false);
    b.label("HeroName", &DrawCardAni::m_HeroName);
    SceneObject& dialog = b.image("Dialog", &DrawCardAni::m_DialogImage, "HeroDialog").sceneObject();
    dialog.setActive(false);
    dialog.transform().setLocalScale(Vector3::zero());
    auto& grow = dialog.addComponent<Velmo::UI::TweenScale>();
    grow.from = Vector3::zero();
    // Kept disabled so that the box waits for a "ShowDialog" key instead of growing by itself.
    grow.setEnabled(false);
    b.label("Dialog/HeroIntroduce", &DrawCardAni::m_HeroIntroduce);
    b.window().ChangeItemSound = std::make_shared<AudioClip>("ChangeItemSound", 1.0f);
    // The object stays inactive until SetData has filled it.
    root.setActive(false);
}

// Registers the builder under Path during static initialization. Statics of one source file are
// initialized from top to bottom, so this must stay below the definition of Path, or it would read
// a string not yet constructed.
const AssetRegistration g_Registration(DrawCardAni::Path, BuildDrawCardAniAsset);

void Hide(const Ref<Image>& image) {
    if (image) image->sceneObject().setActive(false);
}

// A null sprite is assigned as well, which clears the picture. The native size is taken after the
// assignment because it depends on the new sprite.
void Fill(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->setNativeSize();
}

// The ranks that get the third pair of pictures, under "SSR", besides the normal and big ones.
bool IsRare(RankType rank) { return rank == RankType::SR || rank == RankType::SSR || rank == RankType::UR; }

}  // namespace

void BuildDrawCardAni(SceneObject& root) { BuildDrawCardAniAsset(root); }

// A rank not named here plays p7, and SkipState sends the same ranks to p14. A rank given its own
// case in one switch needs one in the other too, or a skip would jump to the end of a different
// reveal.
std::string DrawCardAni::PlayState(RankType rank) {
    switch (rank) {
    case RankType::R: return "p5";
    case RankType::SR: return "p3";
    case RankType::SSR: return "p1";
    case RankType::UR: return "p9";
    default: return "p7";
    }
}

std::string DrawCardAni::SkipState(RankType rank) {
    switch (rank) {
    case RankType::R: return "p13";
    case RankType::SR: return "p12";
    case RankType::SSR: return "p11";
    case RankType::UR: return "p15";
    default: return "p14";
    }
}

void DrawCardAni::SetData(std::shared_ptr<const ShowCardHeroInfo> info) {
    if (!info) {
        // Closing still runs CloseAction, so the owner's sequence goes on past a missing record.
        CloseObj();
        return;
    }
    Rank = info->Rank();
    if (GData::Sound && ChangeItemSound) GData::Sound->PlaySound(ChangeItemSound, false, 1.0f);
    if (m_SSRBackground) m_SSRBackground->sprite = info->GetDrawCardBackground();
    if (m_HeroName) m_HeroName->setText(info->Name());
    if (m_HeroIntroduce) m_HeroIntroduce->setText("");
    // All six pictures are hidden first, so a hero lacking a body or a face shows none of them
    // instead of those of an earlier hero.
    for (const auto* image : {&m_HeroPic, &m_HeroFace, &m_BigHeroPic, &m_BigHeroFace, &m_SSRHeroPic, &m_SSRHeroFace})
        Hide(*image);

    const auto body = info->GetHeroBody();
    const auto face = info->GetDrawCardHeroFace();
    // Both sprites are required: a body without its face is not shown, nor a face alone.
    if (body && face) {
        const std::pair<const Ref<Image>*, const Ref<Image>*> shown[] = {{&m_HeroPic, &m_HeroFace},
                                                                         {&m_BigHeroPic, &m_BigHeroFace}};
        for (const auto& [pic, faceImage] : shown) {
            Fill(*pic, body);
            Fill(*faceImage, face);
            info->SetHeroPicPosition(pic->get(), faceImage->get());
            if (*pic) (*pic)->sceneObject().setActive(true);
            if (*faceImage) (*faceImage)->sceneObject().setActive(true);
        }
        if (IsRare(Rank)) {
            Fill(m_SSRHeroPic, body);
            Fill(m_SSRHeroFace, face);
            info->SetHeroPicPosition(m_SSRHeroPic.get(), m_SSRHeroFace.get());
        }
    }
    if (m_HeroIntroduce) m_HeroIntroduce->setText(info->GetHeroIntroduce());
    if (GData::Sound)
        if (auto voice = info->GetDrawCardHeroVoice()) GData::Sound->PlayVoice(voice, false, true, 1.0f);

    sceneObject().setActive(true);
    // The rare pair was filled above but left hidden; it is switched on only now, after the object
    // itself is active.
    if (IsRare(Rank) && body && face) {
        if (m_SSRHeroPic) m_SSRHeroPic->sceneObject().setActive(true);
        if (m_SSRHeroFace) m_SSRHeroFace->sceneObject().setActive(true);
    }
    if (m_Ani) {
        m_Ani->setEnabled(true);
        m_Ani->play(PlayState(Rank));
    }
}

bool DrawCardAni::CheckCanSkip() const {
    if (!m_DialogImage || !m_DialogImage->sceneObject().activeInHierarchy()) return true;
    // The exact comparison fits ShowDialog, whose tween ends at Vector3::one(). At a scale of 0.99
    // the box is still growing and a skip is still allowed.
    const Vector3 scale = m_DialogImage->transform().localScale();
    return !(scale.x == 1.0f && scale.y == 1.0f && scale.z == 1.0f);
}

void DrawCardAni::ClickSkip() {
    // The end state has its key at the first frame with a growth time of 0, so the box is whole at
    // once and the owner's next tap can close.
    if (m_Ani) m_Ani->play(SkipState(Rank));
}

void DrawCardAni::ShowDialog(float growSeconds) {
    if (!m_DialogImage) return;
    SceneObject& dialog = m_DialogImage->sceneObject();
    // Only a hidden box is set back to zero. One that is already growing when a skip comes keeps
    // its scale and goes on from there to full size.
    if (!dialog.activeSelf()) {
        dialog.transform().setLocalScale(Vector3::zero());
        dialog.setActive(true);
    }
    Velmo::UI::TweenScale::Begin(dialog, growSeconds, Vector3::one());
}

void DrawCardAni::onAnimationEvent(const AnimationEvent& event) {
    // The float is the growth time put into the key by the builder: DialogGrowSeconds for a
    // reveal, 0 for an end state. Other events are ignored.
    if (event.functionName == "ShowDialog") ShowDialog(event.floatParameter);
}

void DrawCardAni::CloseObj() {
    // One close per animation: the owner's sequence continues once.
    if (m_Closed) return;
    // Set before CloseAction runs, so a callback that calls CloseObj again returns at once.
    m_Closed = true;
    if (GData::Sound) GData::Sound->CloseVoice();
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}
