/*
 * Builds the loading screen's object tree, registers it under its path, and runs the preload while
 * the screen is up. Create copies the built prefab, hands it the load info and only then activates
 * it. From there start resets the texts and passes the loader two callbacks: one rewrites the
 * percentage, the other links the loaded resources and raises Finished. Raising Finished does not
 * remove the screen, which stays until Close destroys its scene object.
 */
#include "battle/BattleLoadScreen.h"

#include <iterator>

#include "app/Assets/LoadResourceManager.h"
#include "app/GData.h"
#include "battle/BattleLoadInfo.h"
#include "core/Serialization/Array.h"
#include "core/Text/Format.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;

namespace {

// Expects a fraction, not a percentage: a finished load is passed as 1.0f.
constexpr const char* PercentFormat = "{0:P2}";

void BuildBattleLoadScreen(SceneObject& root) {
    WindowBuilder<BattleLoadScreen> b(root);
    b.label("Percent", &BattleLoadScreen::Percent);
    b.label("Comment", &BattleLoadScreen::Comment);
    const char* words[] = {"Words/N", "Words/O", "Words/W", "Words/L",  "Words/O2",
                           "Words/A", "Words/D", "Words/I", "Words/N2", "Words/G"};
    float delay = 0.0f;
    for (const char* word : words) {
        auto& tween = b.object(word).addComponent<Velmo::UI::TweenPosition>();
        tween.from = Vector3::zero();
        tween.to = Vector3(0.0f, 20.0f, 0.0f);
        tween.duration = 0.5f;
        tween.delay = delay;
        // Staggers the ten words from 0.0 to 0.9 seconds, so the last one ends latest, at about
        // 0.9 + 0.5 = 1.4 seconds. The append order matters, because start takes the last entry as
        // the end of the wave.
        delay += 0.1f;
        b.append(&BattleLoadScreen::WordTweenPositions, tween);
    }
    root.setActive(false);
}

const AssetRegistration g_Registration(BattleLoadScreen::Path, BuildBattleLoadScreen);

}  // namespace

BattleLoadScreen* BattleLoadScreen::Create(SceneObject& parent, BattleLoadInfo* info) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    if (!prefab || !parent.scene()) return nullptr;
    const auto* source = prefab->component<BattleLoadScreen>();
    if (!source) return nullptr;
    BattleLoadScreen& screen = parent.scene()->instantiate(*source, &parent);
    screen.transform().setLocalPosition(Vector3(0.0f, 0.0f, -5.0f));
    // Set before activation, because start reads Info and without it would report a finished load
    // at once.
    screen.Info = info;
    screen.sceneObject().setActive(true);
    return &screen;
}

void BattleLoadScreen::visitRefs(RefVisitor& v) { Component::visitRefs(v); }

void BattleLoadScreen::start() {
    transform().setLocalScale(Vector3::one());
    if (Percent) Percent->setText(std::string());
    if (!WordTweenPositions.empty() && WordTweenPositions.back()) {
        // The last word has the longest delay, so its end means the whole row is done, and every
        // tween is restarted together to keep the stagger.
        WordTweenPositions.back()->onFinished.addListener(
            Kit::Bound(*this, [](BattleLoadScreen& screen, Velmo::UI::UITweener&) {
                for (const auto& tween : screen.WordTweenPositions)
                    if (tween) tween->ResetToPlay(true);
            }));
    }
    const auto& comments = GData::Settings().LoadingComment;
    if (Comment && comments && comments->Count() > 0) {
        const int32_t count = comments->Count();
        // The index has to stay below count, since std::next must not step past the last row. A
        // single comment needs no random draw.
        const int32_t index = count == 1 ? 0 : Velmo::Utilities::Probability::GetRandomInt(count);
        const auto& row = *std::next(comments->begin(), index);
        Comment->setText(row ? Velmo::StrOrEmpty(row->text) : std::string());
    }

    LoadResourceManager* loader = Loader ? Loader : GData::LoadResource();
    if (!Info || !loader) {
        // Without a preloader nothing can load; the battle goes on with what the catalogue has.
        if (Percent) Percent->setText(Velmo::Text::Format(PercentFormat, 1.0f));
        Finished = true;
        return;
    }
    loader->Load(Info->GetLoadResourceInfos(), Kit::Bound(*this, &BattleLoadScreen::LoadEnd),
                 Kit::Bound(*this, &BattleLoadScreen::UpdateProgress));
}

void BattleLoadScreen::UpdateProgress(float progress) {
    if (Percent) Percent->setText(Velmo::Text::Format(PercentFormat, progress));
}

void BattleLoadScreen::LoadEnd() {
    if (Percent) Percent->setText(Velmo::Text::Format(PercentFormat, 1.0f));
    LoadResourceManager* loader = Loader ? Loader : GData::LoadResource();
    // Linking comes before Finished is raised, so whoever sees the flag finds the link step
    // already done.
    if (Info && loader) Info->ResourceLink(*loader);
    Finished = true;
}

void BattleLoadScreen::Close() { scene()->destroy(sceneObject()); }
