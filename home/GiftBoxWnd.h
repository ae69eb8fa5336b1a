// The gift box: the unclaimed personal and system gifts, or the claimed ones, in a list filtered by
// four kind tabs and ordered three ways, with the claimable count and the home hero beside it.
// One gift is claimed at a time or up to 20 at once (hero gifts only one at a time); what they
// give is shown in the reward popups, heroes first on the hero-reveal screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "home/GiftBoxObj.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/Widgets/ButtonText.h"

class GiftBoxWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using GiftBoxData = GiftBoxObj::GiftBoxData;
    using GiftPtr = GiftBoxObj::GiftPtr;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using GetItemPtr = std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>;
    enum class BoxType : int32_t { All = 0, EquipItem = 1, ConsumeItem = 2, Another = 3 };

    static const std::string Path;
    static constexpr float CellHeight = 100.0f;
    static constexpr size_t GetAllLimit = 20;
    static constexpr uint32_t DefaultHeroBook = 10099;
    static constexpr uint32_t SortTexts[3] = {2242, 2243, 2244};
    static constexpr uint32_t SortTitleText = 5235, OnlyHeroGiftsText = 2233, NoGiftText = 2229, RewardTitleText = 2249,
                              RewardHeadingText = 2260;

    Velmo::Engine::AssetRef<GiftBoxObj> GiftBoxObjPrefab{"GiftBoxWnd.GiftBoxObjPrefab"};
    Velmo::Engine::AssetRef<FilterWnd> FilterWndPrefab{"GiftBoxWnd.FilterWndPrefab"};
    Velmo::Engine::AssetRefs<ButtonText> Tabs{"GiftBoxWnd.Tabs"};
    Velmo::Engine::AssetRefs<ButtonText> GetTabs{"GiftBoxWnd.GetTabs"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"GiftBoxWnd.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CanGetAmount{"GiftBoxWnd.CanGetAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"GiftBoxWnd.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"GiftBoxWnd.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> GetAllBtn{"GiftBoxWnd.GetAllBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> GetAllButton{"GiftBoxWnd.GetAllButton"};
    std::string GrayShader = "UI/Grayscale";
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"GiftBoxWnd.SortText"};

    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    std::function<void()> CloseAction{};
    std::function<void()> RefreshAmountAction{};
    std::function<void(bool)> OpenHeroItemWndAction{};
    BoxType NowBoxType = BoxType::All;
    std::vector<std::string> LoadPaths;
    std::vector<std::string> Options;
    std::vector<GiftPtr> GiftBoxDatas;
    Velmo::Engine::Ref<::FilterWnd> m_FilterWnd;
    int32_t SortIndex = 0;
    bool GetRecord = false;
    bool Lock = false;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction,
                                         std::function<void()> refreshAmount, std::function<void(bool)> openHeroItemWnd,
                                         const GameCore::HeroSystem::HeroBookSetting* herobook);

    // The item's rank among kinds in the sorts: badges and crystals 3, free points 6, money 4,
    // other special items and everything else 1; 0 without a row.
    static int32_t SortByItemType(const ItemSetting* row);
    // Whether an item kind belongs to a tab.
    static bool InTab(BoxType tab, GameCore::ItemSystem::ItemType type);
    // The list of the view, tab and sort chosen, from the store.
    std::vector<GiftPtr> ListedGifts() const;
    // The claimable count the home badge shows too.
    static int32_t ClaimableCount();

    void CreateGiftObj();
    void SetAmount();
    void ClickSelectBtn(int32_t target);
    void ClickRecordBtn(bool isGetRecord);
    void ClickSelectSort();
    void SelectSortDown(int index);
    void ClickGetBtn(GiftBoxObj* obj);
    void ClickGetAllBtn();
    void ShowItemTransHero(const GameCore::GiftBoxSystem::Protocols::M2C_GetGift& protocol);
    void SingleResult(std::vector<GetItemPtr> getItems);
    void MultiResult(const Velmo::Array<GetItemPtr>& getItems);
    void UpdateGiftBack();
    void LongPressItem(const ItemSetting* itemXml);
    void CloseWnd();

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_FilterWnd);
    }

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine StartUp();
    Velmo::Engine::Routine LoadHeroPic();
    void SetViewControls();
    void ShowMultiPopup(std::vector<GetItemPtr> getItems);
    void SendClaim(std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> request,
                   const Velmo::Serialization::TypeInfo& reply);

    Kit::Request m_Claim;
    EscapeEntry m_Escape;
    // The back key stays dead until the start-up has finished.
    EscapeLock m_EscapeLock;
    Kit::Subscriptions m_Events;
};
