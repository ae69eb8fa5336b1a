// The badge window's crystal resolve page: the player's single crystals in rows of five, filtered by
// rank and sorted by one of the crystal orders, up to 20 of them picked, a preview of what resolving
// the picks yields (from the crystal table only; the server decides), a confirmation for worn or
// high-rank picks, the request, and the effect and items-obtained popup after the reply.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "equipment/CrystalSelectSortInfo.h"
#include "equipment/CrystalWorkshopRules.h"
#include "equipment/style/StyleCells.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/Rewards/GetItemObj.h"
#include "ui/Tweens/TweenScale.h"
#include "ui/Widgets/SelectBtn.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"

// One crystal of the list; it shows the same as the crystal list's cell and marks itself when the
// picks hold its record.
class CrystalResolveObj : public CrystalObj {
public:
    const GameCore::ItemSystem::CrystalSetting* CrystalXml() const;
    void SetSelect(const CrystalWorkshop::ResolvePicks& selected);
};

// One row of five cells, made the first time the row is filled.
class MultiCrystaResolveObj : public Velmo::Engine::Component {
public:
    static constexpr int32_t Cells = 5;
    Velmo::Engine::AssetRef<CrystalResolveObj> CrystalResolveObjPrefab{"MultiCrystaResolveObj.CrystalResolveObjPrefab"};
    // The row's cells, copied from the template on first use.
    std::vector<Velmo::Engine::Ref<CrystalResolveObj>> CrystalObjs;
    bool CrystalObjInit = false;

    static float CellX(int32_t i) { return static_cast<float>(i * 152 - 291); }

    void SetData(const std::vector<CrystalWorkshop::ItemPtr>& list, size_t startingIndex,
                 const std::function<void(CrystalObj&)>& clickAction,
                 const std::function<void(CrystalObj&)>& longPressAction, const CrystalWorkshop::ResolvePicks& selected);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(CrystalObjs);
    }
};

class CrystalResolveWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using ItemPtr = CrystalWorkshop::ItemPtr;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using M2C_ResolveCrystal = GameCore::ItemSystem::Protocols::M2C_ResolveCrystal;

    static constexpr int32_t NumberOfCellsPerRow = 5;
    static constexpr size_t MaxSelect = CrystalWorkshop::ResolvePicks::Max;
    static constexpr float RowHeight = 128.0f;
    // The option that keeps the list exactly as last built.
    static constexpr int32_t KeepOrderIndex = 12;
    static constexpr uint32_t FirstSortText = 5417, AnotherSortText = 5465, KeepOrderText = 5428, SortTitleText = 4853,
                              NoCrystalText = 5276, SwitchText = 3465, PreviewTitleText = 5437, ResultHeadingText = 2260;
    static constexpr float ShrinkSeconds = 0.3f, AnimationSeconds = 4.0f;

    // One resolve reward of the preview: an item and the sum of its amounts.
    struct ResolveYield {
        uint32_t ItemId = 0;
        uint32_t Amount = 0;
        bool operator==(const ResolveYield&) const = default;
    };
    // The confirmation's title and word for the picks, or none when the request goes at once.
    struct CheckTexts {
        uint32_t Title = 0, Word = 0;
    };

    std::vector<ItemPtr> AllCrystals;
    CrystalWorkshop::ResolvePicks SelectCrystals;
    std::optional<CrystalSelectSortInfo> m_CrystalSelectData;
    int32_t SortIndex = 0;
    std::vector<std::string> Options;
    Velmo::Engine::AssetRefs<GetItemObj> GetItemObjs{"CrystalResolveWnd.GetItemObjs"};
    Velmo::Engine::Ref<FilterWnd> m_FilterWnd;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_ResolveAni;
    Kit::Request ResolveRequest;

    Velmo::Engine::AssetRefs<SelectBtn> RankSelectBtns{"CrystalResolveWnd.RankSelectBtns"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AllBtn{"CrystalResolveWnd.AllBtn"};
    std::shared_ptr<Velmo::Engine::Sprite> AllSelect, AllNotSelect;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SelectAmount{"CrystalResolveWnd.SelectAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CostMoney{"CrystalResolveWnd.CostMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowMoney{"CrystalResolveWnd.NowMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalName{"CrystalResolveWnd.CrystalName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalRank{"CrystalResolveWnd.CrystalRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalComment{"CrystalResolveWnd.CrystalComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"CrystalResolveWnd.SortText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ResolveWndTitle{"CrystalResolveWnd.ResolveWndTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ResolveWndSwitchText{"CrystalResolveWnd.ResolveWndSwitchText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ResolveSelectAmount{"CrystalResolveWnd.ResolveSelectAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckTitle{"CrystalResolveWnd.CheckTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckWord{"CrystalResolveWnd.CheckWord"};
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> NoCrystalInfo, ReversePic, GetResolveWnd, GetResolveMenu,
        ResolveWndOkBtn, ResolveWndCancelBtn, m_GetItemTrans, CheckWnd, ResolveAniPart;
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> ResultTweenS{"CrystalResolveWnd.ResultTweenS"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> List{"CrystalResolveWnd.List"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ResolveAniPrefab{"CrystalResolveWnd.ResolveAniPrefab"};
    Velmo::Engine::AssetRef<GetItemObj> GetItemObjPrefab{"CrystalResolveWnd.GetItemObjPrefab"};
    Velmo::Engine::AssetRef<FilterWnd> FilterWndPrefab{"CrystalResolveWnd.FilterWndPrefab"};

    // What resolving the crystals gives, by the crystal table, items in the order first met.
    static std::vector<ResolveYield> SumResolveYield(const std::vector<ItemPtr>& picks);
    // By whether any pick is worn and whether any has rank 3 or more.
    static std::optional<CheckTexts> ChooseCheckTexts(bool equipped, bool highRank);

    void Initialize();
    void SetData();
    void SetCrystalObj();

    void ClickRank();
    void ClickAllRankBtn();
    void ClickReverseBtn();
    void ClickSelectSort();
    void SortChange(int32_t index);
    void ClickCrystalObj(CrystalObj& cell);
    void LongPressCrystalObj(CrystalObj& cell);
    void LongPressItem(const ItemSetting* row);
    void ClearSelect();

    void ClickResolveBtn();
    void ResolveWndCancel();
    void StartResolve();
    void CloseCheckWnd();
    void SendResolve();
    void ResolveCrystalCallBack(const M2C_ResolveCrystal& protocol);
    void FinishAni();

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(GetItemObjs);
        v(RankSelectBtns);
        v(m_FilterWnd);
        v(m_ResolveAni);
    }

protected:
    void onDestroy() override;

private:
    void SetSelectAmount();
    void ClearCrystalInfo();
    void ShowCrystalInfo(const ItemPtr& crystal);
    void DrawAllBtn();
    void SetRankBtns();
    // Redraws the rows at the list's scroll position, or from the top.
    void ReloadList(bool toTop);
    void HidePreview();
    Velmo::Engine::Routine
    ShowResult(std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>> items);
    Velmo::Engine::RoutineHandle m_ResultRoutine;
    EscapeEntry m_PreviewEscape, m_CheckEscape;
    // A reply's result has begun and FinishAni has not yet run.
    bool m_ResultPending = false;
};

void BuildCrystalResolveWnd(Velmo::Engine::SceneObject& root);
