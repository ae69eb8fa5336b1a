/*
 * Builds and runs a single quest cell, whose marks are read from the nine-grid store and not kept
 * in the cell. SetData draws the pictures, and ShowMarks then chooses between claimed, claimable
 * and no record. A claim press raises the window's touch cover, plays the particle, shows the
 * stamp and only then calls GetRewardAction. ResetIsGet later brings the marks back in line with
 * the store, whatever the claim's outcome.
 */
#include "home/JiugonggeQuestObj.h"

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/ParticleEffect.h"
#include "home/JiugonggeManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Kit/Bound.h"
#include "ui/Atlases/Atlases.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"

using namespace Velmo::Engine;

namespace {

// A quest without a picture name clears the picture rather than asking the atlas for a bare "b".
void DrawSprite(const Ref<Image>& image, const std::shared_ptr<SpriteAtlas>& atlas, const std::string& pic,
                std::string_view suffix = {}) {
    if (!image) return;
    // The suffix picks a variant of the same picture: "q1" with suffix "b" asks the atlas for
    // "q1b".
    image->sprite = atlas && !pic.empty() ? atlas->getSprite(pic + std::string(suffix)) : nullptr;
    image->setNativeSize();
}

void Show(const Ref<Image>& image, bool on) {
    if (image) image->sceneObject().setActive(on);
}

}  // namespace

void BuildJiugonggeQuestObj(SceneObject& root) {
    using C = JiugonggeQuestObj;
    WindowBuilder<C> b(root);
    b.image("QuestPic", &C::QuestPic);
    b.image("IsGetBackground", &C::IsGetBackground).sceneObject().setActive(false);
    // The claimable mark beside the claim button.
    b.object("CanGetPart", &C::CanGetPart).setActive(false);
    // The mark ignores touches, so it cannot take a press meant for the claim button.
    b.image("CanGetPart/Mark", nullptr, "jiugongge_can_get").raycastTarget = false;
    b.image("CanGetPart/GetBtn", nullptr, "jiugongge_get_btn");
    b.button("CanGetPart/GetBtn", &C::ClickGetReward);
    b.image("GoBtn", nullptr, "jiugongge_go_btn");
    b.button("GoBtn", &C::JumpWnd);
    b.object("ParticlePart", &C::ParticlePart);
    // The particle is bound as a template. GetAni plays copies of it and leaves the template
    // itself unplayed.
    b.bindTemplate(
        "ParticlePart/GetParticle", [](SceneObject& o) { Kit::AdditiveEffect(o).playOnAwake = true; }, &C::GetParticle);
    b.image("IsGetPic", &C::IsGetPic, "jiugongge_get_stamp").sceneObject().setActive(false);
    // Each quest's picture and its claimed background, the picture's name with "b".
    b.window().QuestPicAtlas =
        Atlases::FromTables("QuestPicAtlas", [](const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
            if (!s.JiugonggeQuest) return;
            for (const auto& row : *s.JiugonggeQuest) {
                const std::string& pic = Velmo::StrOrEmpty(row->QuestPic);
                if (pic.empty()) continue;
                names.push_back(pic);
                // Both names are listed because SetData asks this atlas for the plain picture and
                // for the one ending in "b".
                names.push_back(pic + "b");
            }
        });
}

void JiugonggeQuestObj::SetData(QuestRow row) {
    if (!row) return;
    m_Row = std::move(row);
    const std::string& pic = Velmo::StrOrEmpty(m_Row->QuestPic);
    DrawSprite(QuestPic, QuestPicAtlas, pic);
    DrawSprite(IsGetBackground, QuestPicAtlas, pic, "b");
    // Passing false leaves the stamp untouched when the quest has no record.
    ShowMarks(false);
}

void JiugonggeQuestObj::ResetIsGet() { ShowMarks(true); }

// With a record, exactly one side shows: the stamp and claimed background if the reward was taken,
// the claim part if not. Without a record the claim part and the background are hidden, and the
// flag decides about the stamp.
void JiugonggeQuestObj::ShowMarks(bool hideStampWithoutRecord) {
    if (!m_Row) return;
    // A missing store counts as having no record.
    const auto* store = dynamic_cast<const JiugonggeManager*>(GData::Find(StoreSlot::JiugonggeManager));
    const auto record = store ? store->GetQuest(m_Row->Id) : nullptr;
    if (record) {
        const bool taken = record->IsGetReward();
        Show(IsGetBackground, taken);
        Show(IsGetPic, taken);
        if (CanGetPart) CanGetPart->setActive(!taken);
        return;
    }
    Show(IsGetBackground, false);
    if (CanGetPart) CanGetPart->setActive(false);
    if (hideStampWithoutRecord) Show(IsGetPic, false);
}

void JiugonggeQuestObj::ClickGetReward() {
    if (!m_Row) return;
    // The cover must go up before the animation starts, or another cell could be pressed during
    // the 0.7 seconds before the window sends its claim.
    if (OpenNoneBgAction) OpenNoneBgAction();
    startRoutine(GetAni());
}

Routine JiugonggeQuestObj::GetAni() {
    if (GetParticle && ParticlePart) {
        ParticleSystem& particle = ComponentExtension::Duplicate(*GetParticle, ParticlePart.get(), false);
        particle.sceneObject().setActive(true);
        particle.play();
    }
    co_await WaitForSeconds{GetAniSecs};
    // The stamp appears before the server has answered. ResetIsGet removes it again if the store
    // does not confirm the claim.
    Show(IsGetPic, true);
    if (GetRewardAction) GetRewardAction(this);
}

void JiugonggeQuestObj::JumpWnd() {
    if (JumpWndAction) JumpWndAction(m_Row.get());
}
