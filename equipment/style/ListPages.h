// The badge and crystal list pages of the badge window: every owned badge (or crystal) in rows of
// five, filtered by style and rank and, once the sort panel closes, by the worn switch, in one of
// the page's orders; the first entry is selected after each rebuild and its details shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/AssetRef.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/BadgeInfoWnd.h"
#include "equipment/CrystalSelectSortInfo.h"
#include "equipment/SelectBadgeObj.h"
#include "engine/UI/RecyclingList.h"
#include "equipment/style/StyleCells.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Widgets/SelectBtn.h"

struct BadgeSelectData {
    enum class SortType : int32_t { GetTime = 0, Rank = 1, Level = 2, Style = 3 };
    int32_t StyleSelect = 0;  // 0: every style
    std::vector<int32_t> RankSelect;
};

// Owned single badges of the style (0: any) and ranks (empty: any), optionally only unworn ones,
// in the page's order; none for an order outside the enumeration.
std::optional<std::vector<StyleItemPtr>> OrderBadges(std::span<const StyleItemPtr> items, const BadgeSelectData& select,
                                                     int32_t sortIndex, bool isReverse, bool onlyFree);

// One row of five badges of the badge grid; its cells are made on its first fill.
class MultiBadgeObjs : public Velmo::Engine::Component {
public:
    static constexpr size_t CellsPerRow = 5;
    Velmo::Engine::AssetRef<SelectBadgeObj> SelectBadgeObjPrefab{"MultiBadgeObjs.SelectBadgeObjPrefab"};
    // The row's cells, copied from the template on first use.
    std::vector<Velmo::Engine::Ref<SelectBadgeObj>> BadgeObjs;
    bool IsInit = false;

    // The badges from `startingIndex` on (none past the end), `selected` marked.
    void SetData(const std::vector<StyleItemPtr>& list, size_t startingIndex,
                 const std::function<void(SelectBadgeObj*)>& clickAction,
                 const std::function<void(SelectBadgeObj*)>& longPressAction, const StyleItemPtr& selected);
    // The row's cell at `index`, none past its end.
    SelectBadgeObj* GetBadgeAtIndex(size_t index) const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(SelectBadgeObjPrefab);
        for (auto& cell : BadgeObjs) v(cell);
    }
};

class BadgeView : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    static constexpr int32_t NumberOfCellsPerRow = 5;
    std::vector<StyleItemPtr> AllBadges;
    StyleItemPtr NowBadge;
    BadgeSelectData m_BadgeSelectData;
    int32_t SortIndex = 0;
    bool IsReverse = false, IsSelectEquipping = false, IsMove = false;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"BadgeView.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SortPart{"BadgeView.SortPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoBadgeWord{"BadgeView.NoBadgeWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"BadgeView.ReversePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BadgeName{"BadgeView.BadgeName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BadgeRank{"BadgeView.BadgeRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BadgeLevel{"BadgeView.BadgeLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"BadgeView.SortText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowMoney{"BadgeView.NowMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Style_FirstWord{"BadgeView.Style_FirstWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AllBtn{"BadgeView.AllBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleTitlePic{"BadgeView.StyleTitlePic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StyleBgAtlas{"BadgeView.StyleBgAtlas"};
    std::shared_ptr<Velmo::Engine::Sprite> AllSelect, AllNotSelect;
    std::vector<Velmo::Engine::Ref<SelectBtn>> StyleSelectBtns, RankSelectBtns;
    Velmo::Engine::AssetRefs<BadgeSkillObj> SkillObjs{"BadgeView.SkillObjs"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillComment{"BadgeView.SkillComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillCD{"BadgeView.SkillCD"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnWord{"BadgeView.OnWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OffWord{"BadgeView.OffWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SwitchKnob{"BadgeView.SwitchKnob"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> SwitchTweenP{"BadgeView.SwitchTweenP"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> SortTabs{"BadgeView.SortTabs"};

    void SetData();
    void SetBadgeObj();
    void ClickBadgeStyle(int32_t target);
    // After a rank button toggled itself: the pressed ones' ranks.
    void ClickBadgeRank();
    void ClickBadgeRank(std::vector<int32_t> ranks);
    void ClickAllRankBtn();
    void ClickReverseBtn();
    void ClickSelectSort();
    void ClickSort(int32_t index);
    void ClickSwitchBtn();
    void CloseSelectPart();
    // The cell showing AllBadges[index], none while its row is not shown.
    SelectBadgeObj* CellAt(size_t index) const;
    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& row, int index) override;
    void ClickBadgeObj(SelectBadgeObj* cell);
    void LongPressBadgeobj(SelectBadgeObj* cell);
    void ClickSkillObj(BadgeSkillObj* cell);
    void LongPressSkillObj(BadgeSkillObj* cell);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Scroller);
        for (auto& btn : StyleSelectBtns) v(btn);
        for (auto& btn : RankSelectBtns) v(btn);
    }

protected:
    void onDestroy() override;
    // The details of NowBadge, after every rebuild and tap.
    virtual void SetBadgeInfo();
    // The rebuilt list is empty.
    virtual void OnEmptyList() {}
    // Redraws the grid's shown rows and the selection mark, from the top or where the player left
    // them.
    void Redraw(bool keepPosition);
    // A rebuild keeps NowBadge rather than selecting the first entry.
    bool KeepsSelection = false;

private:
    void SetStyleBtns();
    void SetStyleTitle();
    void DrawAllBtn();
    void DrawSortText();
    void SetSwitchBtn();
    void ClearSkills();
    Velmo::Engine::Routine WaitSwitchChange();
    EscapeEntry m_SortEscape;
};

class CrystalView : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    static constexpr int32_t NumberOfCellsPerRow = 5;
    std::vector<StyleItemPtr> AllCrystals;
    StyleItemPtr NowCrystal;
    std::optional<CrystalSelectSortInfo> m_CrystalSelectData;
    bool IsMove = false;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"CrystalView.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SortPart{"CrystalView.SortPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoCrystalInfo{"CrystalView.NoCrystalInfo"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"CrystalView.ReversePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalName{"CrystalView.CrystalName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalRank{"CrystalView.CrystalRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalComment{"CrystalView.CrystalComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"CrystalView.SortText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnWord{"CrystalView.OnWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OffWord{"CrystalView.OffWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SwitchKnob{"CrystalView.SwitchKnob"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> SwitchTweenP{"CrystalView.SwitchTweenP"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> SortTabs{"CrystalView.SortTabs"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AllBtn{"CrystalView.AllBtn"};
    std::shared_ptr<Velmo::Engine::Sprite> AllSelect, AllNotSelect;
    Velmo::Engine::AssetRefs<SelectBtn> RankSelectBtns{"CrystalView.RankSelectBtns"};

    void Initialize();
    // The cell showing AllCrystals[index], none while its row is not shown.
    CrystalViewObj* CellAt(size_t index) const;
    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& row, int index) override;
    void SetData();
    void SetCrystalObj();
    // After a rank button toggled itself: the pressed ones' ranks.
    void ClickRank();
    void ClickRank(std::vector<int32_t> ranks);
    void ClickAllRankBtn();
    void ClickReverseBtn();
    void ClickSelectSort();
    void ClickSort(int32_t index);
    void ClickSwitchBtn();
    void CloseSelectPart();
    void ClickCrystalObj(CrystalViewObj& cell);
    void LongPressCrystalObj(CrystalViewObj& cell);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Scroller);
        for (auto& btn : RankSelectBtns) v(btn);
    }

protected:
    void onDestroy() override;

private:
    // The rows shown redrawn, from the top or where the player left them.
    void Redraw(bool keepPosition);
    void DrawAllBtn();
    void DrawSortText();
    void SetSwitchBtn();
    void SetCrystalInfo();
    Velmo::Engine::Routine WaitSwitchChange();
    EscapeEntry m_SortEscape;
};

void BuildBadgeView(Velmo::Engine::SceneObject& root);
// The badge grid, its filters, sort panel and details, for the list page and pages built on it.
template <class W>
void BuildBadgeList(Velmo::Engine::WindowBuilder<W>& b);
void BuildCrystalView(Velmo::Engine::SceneObject& root);
void BuildMultiBadgeObjs(Velmo::Engine::SceneObject& root);
