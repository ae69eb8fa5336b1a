// The client's quest store over the shared one: its loaded flag, the quest table's rows grouped for
// the windows that list them, whether a quest can be claimed now, the order of quest lists, a
// hero's story quests and the progress figures that the quest cell and the progress toast show.
// The server decides progress; a quest without a current record is judged from the account's
// state for the kinds that depend only on state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/GData.h"
#include "core/System/DateTime.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/QuestSystem/QuestSetting.h"

class QuestManager : public GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase, public ClientStore {
public:
    using QuestData = GameCore::QuestSystem::Protocols::Structure::QuestData;
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using Row = std::shared_ptr<const QuestSetting>;
    // Group id to the group's rows in table order.
    using Groups = QuestSetting::RowIndex<uint32_t>;

    static constexpr StoreSlot Slot = StoreSlot::QuestManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    // Shows the progress toast for changed quests not yet claimed. The home feature points it at
    // the toast; empty, nothing is shown (the store itself draws nothing).
    static inline std::function<void(std::vector<std::shared_ptr<QuestData>>)> ShowPrompt;

    explicit QuestManager(const GameCore::GameSettingContext& settings);

    // Story chapters (list Normal) and open events (list Activity) by group; achievements by
    // group with group 0 included. Rebuilt only by SetGroupDatas.
    Groups m_ChapterDatas;
    Groups m_ActivityGroups;
    Groups m_AchievementDatas;
    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadQuest(std::span<const std::shared_ptr<QuestData>> quests) override;
    // The base update, then the toast with the records given that are not claimed, in their order
    // (also when none is left).
    void UpdateQuest(std::span<const std::shared_ptr<QuestData>> quests) override;
    using CharacterQuestManagerBase::UpdateQuest;

    // Groups the quest table's rows again; events by their open state at server time now.
    void SetGroupDatas();

    // Whether the quest can be claimed now: a current record decides by its step; otherwise the
    // account's state for the kinds that depend only on it. False for no row.
    bool CheckQuestFinish(const QuestSetting* setting) const;
    // Claimable rows first, then by id; a new list.
    std::vector<Row> GetSortList(std::span<const Row> settings) const;

    // The open story quests of a hero-book id (ids h*100+1, h*100+2, ... until the first id
    // without a row), judged at the device's local time read when the walk begins.
    class HeroStorys {
    public:
        class iterator {
        public:
            using value_type = const QuestSetting*;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            const QuestSetting* operator*() const { return m_Row; }
            iterator& operator++();
            void operator++(int) { ++*this; }
            bool operator==(std::default_sentinel_t) const { return m_Row == nullptr; }

        private:
            friend class HeroStorys;
            iterator(const GameCore::GameSettingContext* settings, uint32_t heroXid);
            void Seek();
            const GameCore::GameSettingContext* m_Settings = nullptr;
            uint32_t m_NextId = 0;
            Velmo::DateTime m_Now;
            const QuestSetting* m_Row = nullptr;
        };
        iterator begin() const { return iterator(m_Settings, m_HeroXid); }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class QuestManager;
        HeroStorys(const GameCore::GameSettingContext* settings, uint32_t heroXid)
            : m_Settings(settings), m_HeroXid(heroXid) {}
        const GameCore::GameSettingContext* m_Settings;
        uint32_t m_HeroXid;
    };
    HeroStorys GetHeroStorys(uint32_t heroXid) const;

    // What a quest's progress shows: the condition text, the current value against the target
    // ("current/target") and the bar's fill.
    struct Progress {
        std::string Condition;
        int32_t Current = 0;
        int32_t Target = 0;
        float Fill = 0.0f;
        std::string Schedule() const { return std::to_string(Current) + "/" + std::to_string(Target); }
    };
    // Which name of a hero-book row the condition names: the cell's short one, the toast's full one.
    enum class BookName { Short, Full };
    // The figures of a row with a record (the store's, or one just received; none counts nothing).
    Progress GetProgress(const QuestSetting& setting, const QuestData* quest, BookName bookName) const;

private:
    int GetClear(const QuestSetting& setting) const { return CheckQuestFinish(&setting) ? 1 : 0; }
};
