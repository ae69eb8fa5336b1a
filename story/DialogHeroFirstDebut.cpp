/*
 * Runs the tap-through panel that presents a hero from the hero book. SetData puts every animated
 * part at its hidden end and starts Show, which fills in pictures and texts and slides the parts
 * in over about a second. A tap reaches ClickEvent, which stops Show and starts Close; that plays
 * the slides backwards, calls CloseAction and destroys the panel. m_DialogLoadInfo and CloseAction
 * are read as they stand, so the first has to be set before SetData and the second before a tap.
 */
#include "story/DialogHeroFirstDebut.h"

#include <string>

#include "app/GData.h"
#include "core/Serialization/Array.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "heroes/HeroExtensions.h"
#include "story/DialogLoadInfo.h"
#include "story/DialogScreen.h"
#include "story/DialogStageKit.h"
#include "story/StoryTweens.h"

using namespace Velmo::Engine;

namespace {

// Each Shown/Hidden pair holds the two ends of one slide: SetData parks the part at Hidden, Show
// plays towards Shown and Close plays back, so one value here moves all three.
const Vector3 kHeroShown{-257.0f, -117.0f, 0.0f};
const Vector3 kHeroHidden{450.0f, -117.0f, 0.0f};
const Vector3 kLeftShown{-687.0f, 36.0f, 0.0f};
const Vector3 kLeftHidden{-231.0f, 685.0f, 0.0f};
const Vector3 kRightShown{509.0f, 124.0f, 0.0f};
const Vector3 kRightHidden{-174.0f, -847.0f, 0.0f};
const Vector3 kInfoShown{0.0f, 0.0f, 0.0f};
const Vector3 kInfoHidden{550.0f, 0.0f, 0.0f};

void PlaceAt(const Ref<Velmo::UI::TweenPosition>& tween, Vector3 p) {
    if (tween) tween->transform().setLocalPosition(p);
}

}  // namespace

void DialogHeroFirstDebut::SetData(const GameCore::DialogSetting* dialog) {
    if (!dialog) return;
    const auto& table = GData::Settings().HeroBook;
    const auto* book = table ? table->Find(dialog->HeroPicId) : nullptr;
    // Without a row or a book entry no routine starts, yet a tap still runs Close and with it
    // CloseAction.
    if (!book) return;
    if (DebutPatternTweenS) DebutPatternTweenS->transform().setLocalScale(Vector3::zero());
    PlaceAt(DebutHeroTweenP, kHeroHidden);
    if (DebutHeroCanvasGroup) DebutHeroCanvasGroup->setAlpha(0.0f);
    PlaceAt(DebutLeft, kLeftHidden);
    PlaceAt(DebutRight, kRightHidden);
    PlaceAt(DebutInfoTweenP, kInfoHidden);
    m_Show = startRoutine(Show(dialog, book));
}

// Both pointers are read before the first wait and not after it, so the row and the book entry
// must live until then.
Routine DialogHeroFirstDebut::Show(const GameCore::DialogSetting* dialog,
                                   const GameCore::HeroSystem::HeroBookSetting* book) {
    // Switched off first, so a picture whose sprite is absent stays hidden.
    for (Image* picture : {DebutHeroPic.get(), DebutHeroFace.get()})
        if (picture) picture->sceneObject().setActive(false);
    std::shared_ptr<Sprite> body, face;
    if (m_DialogLoadInfo) {
        // ResourceLink files a body under its HeroPicId in decimal, such as "12" for hero 12, so
        // this lookup relies on book->Id being the same number.
        body = m_DialogLoadInfo->GetHeroPic(dialog->HeroPicId, std::to_string(book->Id));
        face = m_DialogLoadInfo->GetHeroPic(dialog->HeroPicId, Velmo::StrOrEmpty(dialog->HeroFaceId));
        // An empty HeroFaceId lands here too, because GetHeroPic answers null for an empty name.
        if (!face) face = m_DialogLoadInfo->GetHeroPic(dialog->HeroPicId, "01");
    }
    for (auto [picture, sprite] : {std::pair{DebutHeroPic.get(), body}, std::pair{DebutHeroFace.get(), face}}) {
        if (!picture || !sprite) continue;
        picture->sprite = sprite;
        picture->setNativeSize();
        picture->sceneObject().setActive(true);
    }
    HeroExtensions::SetHeroPicPosition(*book, DebutHeroPic.get(), DebutHeroFace.get());
    if (DebutHeroName) DebutHeroName->setText(Velmo::StrOrEmpty(book->HeroName));
    if (DebutHeroInfo) DebutHeroInfo->setText(DialogScreen::LineText(*dialog));

    StoryTweens::Play(DebutHeroTweenA.get(), 0.0f, 1.0f, 0.6f);
    StoryTweens::Play(DebutHeroTweenP.get(), kHeroHidden, kHeroShown, 0.6f);
    StoryTweens::Play(DebutPatternTweenS.get(), Vector3::zero(), Vector3::one(), 0.6f);
    StoryTweens::Play(DebutLeft.get(), kLeftHidden, kLeftShown, 0.6f);
    StoryTweens::Play(DebutRight.get(), kRightHidden, kRightShown, 0.6f);
    // The info line starts at 0.5 s, while the 0.6 s slides are still finishing, and settles at
    // 0.8 s.
    co_await WaitForSeconds{0.5f};
    StoryTweens::Play(DebutInfoTweenP.get(), kInfoHidden, kInfoShown, 0.3f);
    co_await WaitForSeconds{0.5f};
}

void DialogHeroFirstDebut::ClickEvent() {
    // A second tap while closing would call the window back twice.
    if (m_Closing) return;
    m_Closing = true;
    // Without this, a tap at 0.3 s would let Show wake at 0.5 s and slide the info line in again
    // during the closing.
    stopRoutine(m_Show);
    startRoutine(Close());
}

Routine DialogHeroFirstDebut::Close() {
    StoryTweens::Play(DebutHeroTweenA.get(), 1.0f, 0.0f, 0.3f);
    StoryTweens::Play(DebutHeroTweenP.get(), kHeroShown, kHeroHidden, 0.3f);
    StoryTweens::Play(DebutPatternTweenS.get(), Vector3::one(), Vector3::zero(), 0.3f);
    StoryTweens::Play(DebutLeft.get(), kLeftShown, kLeftHidden, 0.3f);
    StoryTweens::Play(DebutRight.get(), kRightShown, kRightHidden, 0.3f);
    StoryTweens::Play(DebutInfoTweenP.get(), kInfoShown, kInfoHidden, 0.3f);
    co_await WaitForSeconds{0.3f};
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

void BuildDialogHeroFirstDebut(SceneObject& root) {
    WindowBuilder<DialogHeroFirstDebut> b(root);
    b.fill("ClickArea");
    b.button("ClickArea", &DialogHeroFirstDebut::ClickEvent);
    // The tweens are added disabled, so they rest until StoryTweens::Play is called on them.
    b.add<Velmo::UI::TweenScale>("Pattern", &DialogHeroFirstDebut::DebutPatternTweenS).setEnabled(false);
    b.add<Velmo::UI::TweenPosition>("Left", &DialogHeroFirstDebut::DebutLeft).setEnabled(false);
    b.add<Velmo::UI::TweenPosition>("Right", &DialogHeroFirstDebut::DebutRight).setEnabled(false);
    // The group and both tweens sit on the parent of body, face and name, which therefore fade and
    // move as one.
    b.add<CanvasGroup>("Hero", &DialogHeroFirstDebut::DebutHeroCanvasGroup);
    b.add<Velmo::UI::TweenAlpha>("Hero", &DialogHeroFirstDebut::DebutHeroTweenA).setEnabled(false);
    b.add<Velmo::UI::TweenPosition>("Hero", &DialogHeroFirstDebut::DebutHeroTweenP).setEnabled(false);
    b.image("Hero/HeroPic", &DialogHeroFirstDebut::DebutHeroPic);
    b.image("Hero/HeroFace", &DialogHeroFirstDebut::DebutHeroFace);
    b.label("Hero/Name", &DialogHeroFirstDebut::DebutHeroName);
    b.add<Velmo::UI::TweenPosition>("Info", &DialogHeroFirstDebut::DebutInfoTweenP).setEnabled(false);
    b.label("Info/Text", &DialogHeroFirstDebut::DebutHeroInfo);
}
