// The file room's two story lists: chapters (one entry per main chapter or event group) and
// sub-chapters (the quests of a chapter whose review scenes can be replayed). They show entries
// and report the choice; what a choice plays is the file room's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/Sprite.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/QuestSystem/QuestSetting.h"

class ChapterObj : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<Velmo::Engine::Label> m_ChapterTitle;
    uint32_t m_TargetXid = 0;
    std::function<void(uint32_t)> m_ClickAction;

    void SetData(std::function<void(uint32_t)> action, uint32_t xid);
    void ClickObj();
};

class ChapterMenu : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    enum class ChapterType : uint32_t { MAIN = 0, ACTIVITY = 1 };
    using Rows = std::vector<std::shared_ptr<const GameCore::QuestSystem::QuestSetting>>;
    using Chapters = GameCore::QuestSystem::QuestSetting::RowIndex<uint32_t>;
    static constexpr float CellSize = 100.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> TitleImage{"ChapterMenu.TitleImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"ChapterMenu.Scroller"};
    std::shared_ptr<Velmo::Engine::Sprite> MainSprite, ActivitySprite;
    // The file room's map itself, not a copy.
    const Chapters* Quests = nullptr;
    std::function<void(uint32_t)> m_ClickAction;

    void SetData(ChapterType type, const Chapters& quests, std::function<void(uint32_t)> action);
    void ClickChapterObj(uint32_t xid);

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;
};

class HeroStoryObj : public Velmo::Engine::Component {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;

    Velmo::Engine::Ref<Velmo::Engine::Image> m_StoryBG;
    Velmo::Engine::Ref<Velmo::Engine::Label> m_StoryTitle, m_StoryName;
    std::shared_ptr<const QuestSetting> QuestXml;
    std::function<void(HeroStoryObj&)> m_ClickAction;

    const QuestSetting* m_QuestSetting() const { return QuestXml.get(); }
    void SetData(std::function<void(HeroStoryObj&)> action, std::shared_ptr<const QuestSetting> setting);
    void ClickObj();
};

class SubchapterMenu : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using Rows = std::vector<std::shared_ptr<const QuestSetting>>;
    static constexpr float CellSize = 100.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"SubchapterMenu.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TitleName{"SubchapterMenu.TitleName"};
    Rows Quests;
    std::function<void(HeroStoryObj&)> ClickStoryAction;

    // An empty row list changes nothing.
    void SetData(const std::string& title, const Rows& xmls, std::function<void(HeroStoryObj&)> action);
    // The player has a record of the row past RECEIVE.
    static bool ChackCanStoryPlay(const QuestSetting* xml);
    void ClickStoryObj(HeroStoryObj& obj);

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;
};

// The lists' layouts under `root` (for the file room's templates).
void BuildChapterMenu(Velmo::Engine::SceneObject& root);
void BuildSubchapterMenu(Velmo::Engine::SceneObject& root);
