// The president room's file room: replays the review scenes of story quests already done (main
// chapters and event groups, each with its sub-chapter list) and shows the achievements that gave
// titles, with the entry to the title popup. Its four pages turn in and out sideways; its lists
// are computed from the quest store once per room.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "home/ChapterMenu.h"

namespace GameCore::CharacterSystem::Protocols {
class M2C_ChangeDesignation;
}
class ShowAchievement;

// The title popup lives beside the room: it is opened, closed and told of a refused change
// through these, filled by whoever builds it (none: the change button does nothing).
struct ChangeDesignationSlot {
    // Creates the popup directly under the room and returns it.
    static inline std::function<Velmo::Engine::Component*(Velmo::Engine::SceneObject& room)> Open;
    static inline std::function<void(Velmo::Engine::Component& popup)> CloseChangeDesignation;
    static inline std::function<void(Velmo::Engine::Component& popup)> ClearSendProtocol;
};

class PresidentFileRoom : public Velmo::Engine::Component {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using Rows = std::vector<std::shared_ptr<const QuestSetting>>;
    using Chapters = ChapterMenu::Chapters;
    enum class FileRoomType : uint8_t { Story = 0, Achievement = 1, ActivityStory = 2 };

    static constexpr float TurnTime = 0.2f;
    // The chapter page's notice when the chosen story kind has no chapter.
    static constexpr uint32_t NoChapterText = 2407;
    static constexpr float PageShift = 527.0f;
    static inline const Velmo::Engine::Vector3 ListPosition{-216.0f, 52.0f, 0.0f};

    FileRoomType m_FileRoomType = FileRoomType::Story;
    Velmo::Engine::Ref<ChapterMenu> m_ChapterMenuPrefab;
    Velmo::Engine::Ref<SubchapterMenu> m_SubchapterMenuPrefab;
    Velmo::Engine::Ref<ShowAchievement> m_ShowAchievementPrefab;
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> Tabs{"PresidentFileRoom.Tabs"};
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_StoryArea, m_ChapterArea, m_SubchapterArea, m_AchievementArea;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoChapterWord{"PresidentFileRoom.NoChapterWord"};
    Chapters MainQuests;
    Chapters ActivityQuests;
    Velmo::Engine::Ref<ChapterMenu> m_ChapterMenu;
    Velmo::Engine::Ref<SubchapterMenu> m_SubchapterMenu;
    Velmo::Engine::Ref<ShowAchievement> m_ShowAchievement;
    Velmo::Engine::Ref<Velmo::Engine::Component> m_ChangeDesignation;
    uint32_t m_TargetMainStory = 0;
    uint32_t m_TargetActivityGroup = 0;
    bool IsOpenDialog = false;

    void Initialize(bool openAchievement);
    void SetData();
    void ChangeDesignationCallBack(const GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation& protocol);

    void ClickMainStoryTopBtn();
    void ClickAchievementBtn();
    void ClickMainStoryBtn();
    void ClickActivityStoryBtn();
    void OpenSelectStoryArea();
    void OpenChapterArea();

    void ClickMainChapterObj(uint32_t xid);
    void ClickActivityChapterObj(uint32_t xid);
    void ClickStoryObj(HeroStoryObj& obj);
    void OpenChangeDesignation();
    void SetNoChapter();
    void ReSetFileRoom();

    // The claimed, titled achievements open at server time, each non-zero group by its highest id.
    static Rows EarnedTitles();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_ChapterMenu);
        v(m_SubchapterMenu);
        v(m_ShowAchievement);
        v(m_ChangeDesignation);
    }

private:
    void SetChapter();
    void SetChapterMenu(ChapterMenu::ChapterType type);
    void SetMainStoryArea();
    void SetActivityStoryArea();
    void OpenSubchapter(uint32_t target, const Rows& rows);
    void SetAchievementArea();
    void SetTabs();
    void RestStoryPage();
    Velmo::Engine::Routine StoryPageTurningAnimation(bool flag, std::function<void()> action);
    Velmo::Engine::Routine ChapterPageTurningAnimation(float mobileX, bool flag, std::function<void()> action);
    Velmo::Engine::Routine SubChapterPageTurningAnimation(bool flag, std::function<void()> action);
    Velmo::Engine::Routine Turn(Velmo::Engine::Ref<Velmo::Engine::SceneObject> page, float fromX, float toX,
                                float fromAlpha, float toAlpha, bool collectEachFrame, std::function<void()> action);
};

// The room's layout under `root` (for the president room's template).
void BuildPresidentFileRoom(Velmo::Engine::SceneObject& root);
