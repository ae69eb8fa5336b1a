// The small banner that slides in over every screen when quest records change: one after another
// it shows each changed quest's condition, progress text and bar, slides out and at the end
// removes itself. The quest store opens one per update through its prompt hook.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "ui/Tweens/TweenPosition.h"

class QuestFinishPrompt : public Velmo::Engine::Component {
public:
    using QuestData = GameCore::QuestSystem::Protocols::Structure::QuestData;

    static const std::string Path;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Condition{"QuestFinishPrompt.Condition"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> TweenP{"QuestFinishPrompt.TweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> FinishBar{"QuestFinishPrompt.FinishBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FinishSchedule{"QuestFinishPrompt.FinishSchedule"};

    // A copy of the built-in toast under the alert canvas, handed the records and shown; none when
    // the resource is missing.
    static QuestFinishPrompt* Create(std::vector<std::shared_ptr<QuestData>> quests);

    // Closes at once while the tutorial is on screen or when there is nothing to show; otherwise
    // runs the sequence.
    void SetData(std::vector<std::shared_ptr<QuestData>> quests);
    void CloseWnd();
    // Fills the banner for one record.
    void SetCondition(const QuestData& quest);

private:
    Velmo::Engine::Routine StartPrompt(std::vector<std::shared_ptr<QuestData>> quests);
};
