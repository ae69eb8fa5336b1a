// The file room's achievement section: the player's current title, the button that opens the
// title popup and the achievements that gave the player a title.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/QuestSystem/QuestSetting.h"

class AchievementObj : public Velmo::Engine::Component {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using QuestData = GameCore::QuestSystem::Protocols::Structure::QuestData;

    Velmo::Engine::Ref<Velmo::Engine::Label> m_QuestName, m_CondText;
    std::shared_ptr<const QuestSetting> m_QuestSetting;
    std::shared_ptr<QuestData> m_QuestData;

    // A row without the player's record keeps the labels it had.
    void SetData(std::shared_ptr<const QuestSetting> setting);
};

class ShowAchievement : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using Rows = std::vector<std::shared_ptr<const GameCore::QuestSystem::QuestSetting>>;
    static constexpr float CellSize = 100.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> DesignationName{"ShowAchievement.DesignationName"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"ShowAchievement.Scroller"};
    Rows Quests;
    std::function<void()> OpenChangeDesignation;

    void SetData(Rows xmls, std::function<void()> action);
    // The account's title; a title whose row is gone leaves the label as it was.
    void SetDesignationName();
    void ClickOpenBtn();

    int cellCount() const override { return static_cast<int>(Quests.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;
};

// The popup's layout under `root` (for the file room's template).
void BuildShowAchievement(Velmo::Engine::SceneObject& root);
