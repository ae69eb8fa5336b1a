// The two pickers beside the hero style tab: the badge picker lists the badges that fit the style
// and equips the chosen one or takes the old one off; the crystal picker fills the style's four
// slots from the crystal list and equips them in one request that names all four positions.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/CrystalSelectSortInfo.h"
#include "equipment/style/StyleCells.h"
#include "equipment/style/StyleEquipRules.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Widgets/SelectBtn.h"

using StyleHeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;

// The style row of a hero's style A or B, or none.
const GameCore::BattleSystem::BattleStyleSetting* HeroStyleRow(const StyleHeroPtr& hero, bool isStyleA);

// The picker's badges of one style: owned singles of the ranks (empty: any), with `onlyFree` only
// the unworn ones and the hero's own, in sort order 0 to 3; none for any other order.
std::optional<std::vector<StyleItemPtr>> OrderPickerBadges(std::span<const StyleItemPtr> items,
                                                           GameCore::ItemSystem::StyleFit style,
                                                           const std::vector<int32_t>& ranks, int32_t sortIndex,
                                                           bool isReverse, bool onlyFree, const Velmo::Guid& hero);

// The worn switch's knob and labels, shared by both pickers.
struct PickerSwitch {
    static constexpr Velmo::Engine::Vector3 KnobOn{-140.0f, -21.0f, 0.0f}, KnobOff{-74.0f, -21.0f, 0.0f};
    static constexpr Velmo::Engine::Vector3 OnWordOn{-107.0f, -84.0f, 0.0f}, OnWordOff{-104.0f, -84.0f, 0.0f};
    static constexpr Velmo::Engine::Vector3 OffWordOn{-49.0f, -84.0f, 0.0f}, OffWordOff{-45.0f, -84.0f, 0.0f};
    static constexpr Velmo::Engine::Color OnColor{0.31f, 0.243f, 0.224f, 1.0f}, OffColor{0.84f, 0.73f, 0.67f, 1.0f};
    static constexpr float SlideTime = 0.05f;
    static void Draw(bool on, Velmo::Engine::SceneObject* knob, Velmo::Engine::Label* onWord,
                     Velmo::Engine::Label* offWord);
    // Starts the knob toward the switch's new side: forward from off to on, backward to off.
    static void Slide(Velmo::UI::TweenPosition* tween, bool on);

    // The switch button, its knob with the knob's tween and the two labels under "SortPart".
    template <class W>
    static void Build(Velmo::Engine::WindowBuilder<W>& b) {
        b.button("SortPart/SwitchBtn", &W::ClickSwitchBtn);
        Velmo::Engine::SceneObject& knob = b.object("SortPart/SwitchBtn/Knob", &W::SwitchKnob);
        auto& tween = knob.addComponent<Velmo::UI::TweenPosition>();
        tween.setEnabled(false);
        b.bind(&W::SwitchTweenP, tween);
        b.label("SortPart/OnWord", &W::OnWord, "ON");
        b.label("SortPart/OffWord", &W::OffWord, "OFF");
    }
};

// Every sort tab pressable but the current order's.
void SetSortTabs(const std::vector<Velmo::Engine::Ref<Velmo::Engine::Button>>& tabs, int32_t current);

// The sort panel's tabs "SortPart/SortTabs/<i>", each choosing its order.
template <class W>
void BuildSortTabs(Velmo::Engine::WindowBuilder<W>& b, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        Velmo::Engine::Button& tab = b.button("SortPart/SortTabs/" + std::to_string(i), nullptr);
        tab.onClick.bind(b.window(), [i](W& w) { w.ClickSort(i); });
        b.append(&W::SortTabs, tab);
    }
}

// The pickers' five rank buttons and their all-ranks button.
struct PickerRanks {
    // Every button unpressed and set to report to `onClick`.
    static void Reset(std::vector<Velmo::Engine::Ref<SelectBtn>>& buttons, std::function<void()> onClick);
    // The targets of the pressed buttons, in button order.
    static std::vector<int32_t> Pressed(const std::vector<Velmo::Engine::Ref<SelectBtn>>& buttons);
    static void DrawAll(Velmo::Engine::Image* all, const std::shared_ptr<Velmo::Engine::Sprite>& allSelect,
                        const std::shared_ptr<Velmo::Engine::Sprite>& allNotSelect, const std::vector<int32_t>& ranks);
};

class HeroChangeBadge : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    static constexpr int32_t NumberOfCellsPerRow = 4;
    static constexpr int32_t SortTabCount = 4;
    StyleHeroPtr NowHero;
    bool IsStyleA = true;
    const GameCore::BattleSystem::BattleStyleSetting* StyleXml = nullptr;
    StyleItemPtr OldBadge, SelectBadge;
    std::vector<StyleItemPtr> m_BadgeList;
    std::vector<int32_t> RankSelect;
    int32_t SortIndex = 0;
    bool IsReverse = false, IsSelectEquipping = false, IsMove = false;
    Kit::Request Change;
    std::function<void(const StyleItemPtr&)> ClickBadgeAction, LongPressBadgeAction;
    std::function<void()> ClickCancelAction;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> List{"HeroChangeBadge.List"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SortPart{"HeroChangeBadge.SortPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SwitchKnob{"HeroChangeBadge.SwitchKnob"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"HeroChangeBadge.ReversePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"HeroChangeBadge.SortText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnWord{"HeroChangeBadge.OnWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OffWord{"HeroChangeBadge.OffWord"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> SwitchTweenP{"HeroChangeBadge.SwitchTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AllBtn{"HeroChangeBadge.AllBtn"};
    std::shared_ptr<Velmo::Engine::Sprite> AllSelect, AllNotSelect;
    Velmo::Engine::AssetRefs<SelectBtn> RankSelectBtns{"HeroChangeBadge.RankSelectBtns"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> SortTabs{"HeroChangeBadge.SortTabs"};

    void SetData(StyleHeroPtr hero, bool isStyleA, StyleItemPtr badge);
    // The cell showing m_BadgeList[index], none while its row is not shown.
    EquipBadge* CellAt(size_t index) const;
    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& row, int index) override;
    void ChangeStyle(bool isStyleA, StyleItemPtr badge);
    void ClearSelect();
    void AutoSelectBadge(const StyleEquip::HeroAutoEquipInfo& info);
    void ClickBadgeObj(EquipBadge& cell);
    void ClickRankBtns();
    void ClickAllRankBtn();
    void ClickReverseBtn();
    void ClickSelectEquipping();
    void ClickSelectSort();
    void ClickSort(int32_t index);
    void CloseSelectPart();
    void ClickSwitchBtn();
    void ClickChangeBadgeBtn();
    void ClickCancelBtn();
    void SendChange();
    void CloseWnd();
    // Tutorial step: taps the first listed badge.
    void GuideSelectBadge();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(List);
        for (auto& btn : RankSelectBtns) v(btn);
        for (auto& tab : SortTabs) v(tab);
    }

protected:
    void onDestroy() override;

private:
    void BuildList();
    // Redraws the shown rows, keeping the scroll position.
    void Reload();
    void DrawSortText();
    Velmo::Engine::Routine WaitSwitchChange();
    EscapeEntry m_Pushed;
    std::vector<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::EquipBadgeInfo>> m_BadgeInfos;
};

class HeroChangeCrystal : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    static constexpr int32_t NumberOfCellsPerRow = 4;
    static constexpr int32_t SortTabCount = 12;
    StyleHeroPtr NowHero;
    bool IsStyleA = true;
    int32_t NowTarget = 1;
    std::map<int32_t, StyleItemPtr> NowCrystals, Records;
    std::vector<StyleItemPtr> AllCrystals;
    std::optional<CrystalSelectSortInfo> m_CrystalSelectData;
    Kit::Request Change;
    bool IsMove = false;
    std::function<void(const std::vector<StyleItemPtr>&)> ClickCrystalAction;
    std::function<void(const StyleItemPtr&)> LongPressCrystalAction;
    std::function<void()> ClickCancelAction;

    Velmo::Engine::AssetRef<SelectCrystal> SelectCrystalPrefab{"HeroChangeCrystal.SelectCrystalPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> List{"HeroChangeCrystal.List"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SlotParent{"HeroChangeCrystal.SlotParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SortPart{"HeroChangeCrystal.SortPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SwitchKnob{"HeroChangeCrystal.SwitchKnob"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"HeroChangeCrystal.ReversePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"HeroChangeCrystal.SortText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnWord{"HeroChangeCrystal.OnWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OffWord{"HeroChangeCrystal.OffWord"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> SwitchTweenP{"HeroChangeCrystal.SwitchTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AllBtn{"HeroChangeCrystal.AllBtn"};
    std::shared_ptr<Velmo::Engine::Sprite> AllSelect, AllNotSelect;
    Velmo::Engine::AssetRefs<SelectBtn> RankSelectBtns{"HeroChangeCrystal.RankSelectBtns"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> SortTabs{"HeroChangeCrystal.SortTabs"};
    // The four position slots, copied from the template when the picker first shows.
    std::vector<Velmo::Engine::Ref<SelectCrystal>> Slots;

    void SetData(StyleHeroPtr hero, int32_t target, bool isStyleA);
    // Redraws the shown rows from AllCrystals with the slots' marks, keeping the scroll position.
    void Reload();
    // The cell showing AllCrystals[index], none while its row is not shown.
    CrystalObj* CellAt(size_t index) const;
    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& row, int index) override;
    void ClickSelectCrystal(SelectCrystal& slot);
    void ClickCrystalObj(CrystalObj& cell);
    void ClearSelectCrystal();
    void AutoSelectCrystal(const StyleEquip::HeroAutoEquipInfo& info);
    void ClickRankBtns();
    void ClickAllRankBtn();
    void ClickReverseBtn();
    void ClickSelectSort();
    void ClickSort(int32_t index);
    void CloseSelectPart();
    void ClickSwitchBtn();
    void ClickOKBtn();
    void ClickCancel();
    void SendChange();
    void CloseWnd();
    // Tutorial step: taps the first listed crystal.
    void GuideSelectCrystal();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        for (auto& slot : Slots) v(slot);
        v(List);
        for (auto& btn : RankSelectBtns) v(btn);
        for (auto& tab : SortTabs) v(tab);
    }

protected:
    void onDestroy() override;

private:
    void SetSelectCrystal();
    void Tell();
    void BuildList();
    void DrawSortText();
    Velmo::Engine::Routine WaitSwitchChange();
    EscapeEntry m_Pushed;
};

void BuildHeroChangeBadge(Velmo::Engine::SceneObject& root);
void BuildHeroChangeCrystal(Velmo::Engine::SceneObject& root);
