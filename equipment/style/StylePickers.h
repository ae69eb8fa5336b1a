// The two pickers beside the hero style tab: the badge picker lists the badges that fit the style
// and equips the chosen one or takes the old one off; the crystal picker fills the style's four
// slots from the crystal list and equips them in one request that names all four positions.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Label.h"
#include "equipment/CrystalSelectSortInfo.h"
#include "equipment/style/StyleCells.h"
#include "equipment/style/StyleEquipRules.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

using StyleHeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;

// The style row of a hero's style A or B, or none.
const GameCore::BattleSystem::BattleStyleSetting* HeroStyleRow(const StyleHeroPtr& hero, bool isStyleA);

class HeroChangeBadge : public Velmo::Engine::Component {
public:
    static constexpr int32_t NumberOfCellsPerRow = 4;
    StyleHeroPtr NowHero;
    bool IsStyleA = true;
    const GameCore::BattleSystem::BattleStyleSetting* StyleXml = nullptr;
    StyleItemPtr OldBadge, SelectBadge;
    std::vector<StyleItemPtr> m_BadgeList;
    bool IsSendProtocol = false;
    std::function<void(const StyleItemPtr&)> ClickBadgeAction, LongPressBadgeAction;
    std::function<void()> ClickCancelAction;

    Velmo::Engine::Ref<EquipBadge> EquipBadgePrefab;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> List;
    std::vector<Velmo::Engine::Ref<EquipBadge>> Cells;

    void SetData(StyleHeroPtr hero, bool isStyleA, StyleItemPtr badge);
    void ChangeStyle(bool isStyleA, StyleItemPtr badge);
    void ClearSelect();
    void AutoSelectBadge(const StyleEquip::HeroAutoEquipInfo& info);
    void ClickBadgeObj(EquipBadge& cell);
    void ClickChangeBadgeBtn();
    void ClickCancelBtn();
    void SendProtocol();
    void SendProtocolError();
    void CloseWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        for (auto& cell : Cells) v(cell);
    }

protected:
    void onDestroy() override;

private:
    void BuildList();
    void Reload();
    std::vector<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::EquipBadgeInfo>> m_BadgeInfos;
    std::vector<std::function<void()>> m_Unsubscribe;
};

class HeroChangeCrystal : public Velmo::Engine::Component {
public:
    static constexpr int32_t NumberOfCellsPerRow = 4;
    StyleHeroPtr NowHero;
    bool IsStyleA = true;
    int32_t NowTarget = 1;
    std::map<int32_t, StyleItemPtr> NowCrystals, Records;
    std::vector<StyleItemPtr> AllCrystals;
    std::optional<CrystalSelectSortInfo> m_CrystalSelectData;
    bool IsSendProtocol = false;
    std::function<void(const std::vector<StyleItemPtr>&)> ClickCrystalAction;
    std::function<void(const StyleItemPtr&)> LongPressCrystalAction;
    std::function<void()> ClickCancelAction;

    Velmo::Engine::Ref<EquipCrystal> SelectCrystalPrefab;
    Velmo::Engine::Ref<CrystalObj> CrystalObjPrefab;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> SlotParent, List;
    std::vector<Velmo::Engine::Ref<EquipCrystal>> Slots;
    std::vector<Velmo::Engine::Ref<CrystalObj>> Cells;

    void SetData(StyleHeroPtr hero, int32_t target, bool isStyleA);
    // Redraws the list cells from AllCrystals with the slots' marks.
    void Reload();
    void ClickSelectCrystal(EquipCrystal& slot);
    void ClickCrystalObj(CrystalObj& cell);
    void ClearSelectCrystal();
    void AutoSelectCrystal(const StyleEquip::HeroAutoEquipInfo& info);
    void ClickOKBtn();
    void ClickCancel();
    void SendProtocol();
    void SendProtocolError();
    void CloseWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        for (auto& slot : Slots) v(slot);
        for (auto& cell : Cells) v(cell);
    }

protected:
    void onDestroy() override;

private:
    void SetSelectCrystal();
    void Tell();
    std::vector<std::function<void()>> m_Unsubscribe;
};

void BuildHeroChangeBadge(Velmo::Engine::SceneObject& root);
void BuildHeroChangeCrystal(Velmo::Engine::SceneObject& root);
