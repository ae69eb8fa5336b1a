/*
 * Builds the banner prefab and plays changed quests through one copy of it. Create instantiates
 * and activates the copy, then gives the records to SetData, which either destroys it or starts
 * the StartPrompt routine. That routine skips records with nothing to announce, fills the banner
 * through SetCondition, and reuses a single tween for both slides by swapping its ends. The
 * figures come from QuestManager, and the routine finishes in CloseWnd.
 */
#include "home/QuestFinishPrompt.h"

#include <utility>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/QuestSystem/Protocols/GameSettingContextToProtocolExtension.h"
#include "home/QuestManager.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::QuestSystem::QuestType;
using GameCore::QuestSystem::Protocols::GameSettingContextToProtocolExtension;

const std::string QuestFinishPrompt::Path = "GUI/QuestPrompt/QuestFinishPrompt";

namespace {

// Local positions of the sliding banner: above the screen's top edge, and in view.
const Vector3 StartPosition{0.0f, 400.0f, 0.0f};
const Vector3 EndPosition{0.0f, 322.0f, 0.0f};
constexpr float SlideSecs = 0.5f;
// The waits are counted from the start of a slide, so they include SlideSecs. The banner rests in
// view for about 1.5 s (2.0 - 0.5) and stays hidden for about 0.1 s (0.6 - 0.5). Two quests take
// about 5.3 s: 2 * 2.6 plus CloseSecs.
constexpr float ShownSecs = 2.0f;
constexpr float OutSecs = 0.6f;
constexpr float CloseSecs = 0.1f;

void BuildQuestFinishPrompt(SceneObject& root) {
    WindowBuilder<QuestFinishPrompt> b(root);
    // Disabled at first because its ends and duration are set in StartPrompt, before each
    // ResetToPlay.
    b.add<Velmo::UI::TweenPosition>("Banner", &QuestFinishPrompt::TweenP).setEnabled(false);
    // A notice only: touches go through to the screen below.
    b.image("Banner/Bg", nullptr, "quest_prompt_bg").raycastTarget = false;
    b.label("Banner/Condition", &QuestFinishPrompt::Condition);
    b.image("Banner/FinishBarBg", nullptr, "quest_prompt_bar_bg").raycastTarget = false;
    b.image("Banner/FinishBarBg/FinishBar", &QuestFinishPrompt::FinishBar, "quest_prompt_bar").raycastTarget = false;
    b.label("Banner/FinishSchedule", &QuestFinishPrompt::FinishSchedule);
    root.setActive(false);
}

const AssetRegistration g_Registration(QuestFinishPrompt::Path, BuildQuestFinishPrompt);

}  // namespace

QuestFinishPrompt* QuestFinishPrompt::Create(std::vector<std::shared_ptr<QuestData>> quests) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const QuestFinishPrompt* source = prefab ? prefab->component<QuestFinishPrompt>() : nullptr;
    Scene* scene = Scene::current();
    if (!source || !scene) return nullptr;
    QuestFinishPrompt& prompt = scene->instantiate(*source, UIHost::AlertParent());
    prompt.sceneObject().setActive(true);
    prompt.SetData(std::move(quests));
    return &prompt;
}

void QuestFinishPrompt::SetData(std::vector<std::shared_ptr<QuestData>> quests) {
    if (GuideWnd::Instance || quests.empty()) {
        CloseWnd();
        return;
    }
    startRoutine(StartPrompt(std::move(quests)));
}

void QuestFinishPrompt::CloseWnd() { destroy(&sceneObject()); }

void QuestFinishPrompt::SetCondition(const QuestData& quest) {
    if (Condition) Condition->setText("");
    const auto* row = GameSettingContextToProtocolExtension::GetSetting(quest, GData::Settings());
    if (!row) return;
    const QuestManager::Progress progress =
        GData::Get<QuestManager>().GetProgress(*row, &quest, QuestManager::BookName::Full);
    if (Condition) Condition->setText(progress.Condition);
    if (FinishSchedule) FinishSchedule->setText(progress.Schedule());
    if (FinishBar) FinishBar->setFillAmount(progress.Fill);
}

// The list is taken by value so that the coroutine keeps the records alive across its waits, after
// the caller has returned.
Routine QuestFinishPrompt::StartPrompt(std::vector<std::shared_ptr<QuestData>> quests) {
    SceneObject* banner = TweenP ? &TweenP->sceneObject() : nullptr;
    if (banner) banner->transform().setLocalPosition(StartPosition);
    for (const auto& quest : quests) {
        // The status is read when the record's turn comes, so a quest claimed while an earlier one
        // was showing is passed over. Skipping happens before any wait and costs no time.
        if (!quest || quest->CheckStatus(QuestData::Status::FINISH)) continue;
        const auto* row = GameSettingContextToProtocolExtension::GetSetting(*quest, GData::Settings());
        if (!row || row->QuestType == QuestType::DailyQuestActiveReward) continue;
        // Moved out of view before the text changes, so the next quest's text does not appear on a
        // banner still in place.
        if (banner) banner->transform().setLocalPosition(StartPosition);
        SetCondition(*quest);
        if (TweenP) {
            TweenP->from = StartPosition;
            TweenP->to = EndPosition;
            TweenP->duration = SlideSecs;
            TweenP->ResetToPlay(true);
        }
        co_await WaitForSeconds{ShownSecs};
        if (TweenP) {
            TweenP->from = EndPosition;
            TweenP->to = StartPosition;
            TweenP->duration = SlideSecs;
            TweenP->ResetToPlay(true);
        }
        co_await WaitForSeconds{OutSecs};
    }
    co_await WaitForSeconds{CloseSecs};
    CloseWnd();
}
