// The crystal combine page of the badge and crystal window: the player picks two owned crystals
// that a recipe pairs, sees the cost, the money before and after and what the pair makes (only
// when made before, else a question mark), and sends the combine. The server decides the result;
// the page checks only what it can see (pairing, money, rows).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "equipment/CrystalCombineObj.h"
#include "equipment/CrystalSelectSortInfo.h"
#include "gamecore/GameSettingContext.h"
#include "ui/Items/ItemKit.h"
#include "ui/Widgets/SelectBtn.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"

class FilterWnd;

// The list's crystals: single crystals with their rows, of the ranks chosen (empty: all), worn
// ones too; combinable crystals first, then the option's keys (descending when reversed), then
// the item id. For the option without an order of its own, nothing.
std::optional<std::vector<StyleItemPtr>> OrderCombineCrystals(std::span<const StyleItemPtr> items,
                                                              const GameCore::GameSettingContext& settings,
                                                              const std::vector<int32_t>& ranks, int32_t sortIndex,
                                                              bool isReverse);

class CrystalCombineWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using Recipe = GameCore::ItemSystem::CrystalCombineSetting;
    static constexpr int32_t NumberOfCellsPerRow = 5;
    static constexpr float RowHeight = 128.0f;
    // The option that keeps the list as it was last built.
    static constexpr int32_t KeepOrderIndex = 11;
    static constexpr uint32_t SortTitleText = 4853, UnknownResultText = 2431;
    static constexpr const char* ShortColor = "FF0000";

    std::optional<CrystalSelectSortInfo> m_CrystalSelectData;
    int32_t SortIndex = 0;
    std::vector<std::string> Options;
    std::vector<StyleItemPtr> AllCrystals;
    StyleItemPtr SelectMaterialA, SelectMaterialB;
    Recipe::Combinations CanCombineInfo;
    std::shared_ptr<const Recipe> CrystalCombineXml;
    Kit::Request CombineRequest;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"CrystalCombineWnd.Scroller"};
    Velmo::Engine::AssetRefs<SelectBtn> RankSelectBtns{"CrystalCombineWnd.RankSelectBtns"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AllBtn{"CrystalCombineWnd.AllBtn"};
    std::shared_ptr<Velmo::Engine::Sprite> AllSelect, AllNotSelect, QuestionMark;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"CrystalCombineWnd.ReversePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoCrystalInfo{"CrystalCombineWnd.NoCrystalInfo"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CheckWnd{"CrystalCombineWnd.CheckWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CrystalARankObj{"CrystalCombineWnd.CrystalARankObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CrystalBRankObj{"CrystalCombineWnd.CrystalBRankObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CombinCrystalRankObj{"CrystalCombineWnd.CombinCrystalRankObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EffectMask{"CrystalCombineWnd.EffectMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GetItemPart{"CrystalCombineWnd.GetItemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"CrystalCombineWnd.SortText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AllMoney{"CrystalCombineWnd.AllMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalAName{"CrystalCombineWnd.CrystalAName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalARank{"CrystalCombineWnd.CrystalARank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalBName{"CrystalCombineWnd.CrystalBName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalBRank{"CrystalCombineWnd.CrystalBRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CombinCrystalName{"CrystalCombineWnd.CombinCrystalName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CombinCrystalRank{"CrystalCombineWnd.CombinCrystalRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NeedMoney{"CrystalCombineWnd.NeedMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeMoney{"CrystalCombineWnd.BeforeMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterMoney{"CrystalCombineWnd.AfterMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SelectCrystalAPic{"CrystalCombineWnd.SelectCrystalAPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SelectCrystalBPic{"CrystalCombineWnd.SelectCrystalBPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CombinCrystalPic{"CrystalCombineWnd.CombinCrystalPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CombineBtnPic{"CrystalCombineWnd.CombineBtnPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> CombineBtn{"CrystalCombineWnd.CombineBtn"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"CrystalCombineWnd.CrystalAtlas"};
    std::string GrayShader = "UI/Gray";
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> CombineSound{"CrystalCombineWnd.CombineSound"};
    std::shared_ptr<SoundPlayer> CombineSoundPlayer;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CombineEffectPrefab{"CrystalCombineWnd.CombineEffectPrefab"};
    // The playing copy of the effect template.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> CombineEffect;
    Velmo::Engine::Ref<FilterWnd> FilterWndPrefab, m_FilterWnd;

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
    void CloseCheckWnd();
    void ClickReleaseBtn();
    void ClearCombineInfo();
    void ClickCombinBtn();
    void CombineCrystalCallBack(const StyleItemPtr& crystal);
    // A refusal or the time-out: the check window goes, the picks stay.
    void CombineFailed();
    void SkipEffect();

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(RankSelectBtns);
        v(CombineEffect);
        v(m_FilterWnd);
    }

protected:
    void onDestroy() override;

private:
    void DrawAllBtn();
    void OpenCheckWnd();
    void HideCheckWnd();
    void ReloadList();
    Velmo::Engine::Routine PlayEffect(StyleItemPtr crystal);
    EscapeEntry m_CheckEscape;
};

void BuildCrystalCombineWnd(Velmo::Engine::SceneObject& root);
