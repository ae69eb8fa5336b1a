// The rates of one draw pool: every hero of the pool as a card (a tap opens the hero preview), and
// the table of chances by rarity with a second tab for the pool's added draws. A hero's chance is
// its weight over the sum of the pool's own weights, on both tabs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"

using DrawCardRows = std::vector<const GameCore::HeroSystem::DrawCardSetting*>;

struct DrawRates {
    // The group's rows that exist, by Order, equal orders in table order.
    static DrawCardRows PoolRows(uint32_t groupId);
    // The group's rows in table order.
    static DrawCardRows GroupRows(uint32_t groupId);
    static int32_t TotalProbability(const DrawCardRows& rows);
    // "#0.00%": the fraction as a percent with two decimals.
    static std::string PercentText(float fraction);
    // A hero's highest-level statistics, as the rates card and the preview show them.
    static int64_t MaxHP(const GameCore::HeroSystem::HeroSetting& hero);
    static int64_t MaxAtk(const GameCore::HeroSystem::HeroSetting& hero);
};

// One line of the chance table.
class ProbabilityUnitInfo {
public:
    const GameCore::HeroSystem::DrawCardSetting* Data = nullptr;
    const GameCore::HeroSystem::HeroSetting* HeroXml = nullptr;
    int32_t TotalProbability = 0;

    int32_t ProbabilityValue() const { return Data ? Data->Probability : 0; }
    // 0 without a row or with a total below 1.
    float Probability() const;
    uint32_t SubGroupID() const { return HeroXml ? HeroXml->SubGroupID : 0; }
    std::string HeroName() const;
};

class ProbabilityUnit : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"ProbabilityUnit.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"ProbabilityUnit.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"ProbabilityUnit.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Probability{"ProbabilityUnit.Probability"};
    std::shared_ptr<const ProbabilityUnitInfo> Info;

protected:
    void start() override;
};

// One rarity's section: its title, its share of the pool and its lines by weight.
class ProbabilityObj : public Velmo::Engine::Component {
public:
    // "{0}" of the section's share.
    static constexpr uint32_t RankProbabilityTextId = 335;

    GameCore::HeroSystem::RankType Rank{};
    int32_t TotalProbability = 0;
    std::vector<std::shared_ptr<const ProbabilityUnitInfo>> Infos;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"ProbabilityObj.Title"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RankProbability{"ProbabilityObj.RankProbability"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> UnitParent{"ProbabilityObj.UnitParent"};
    Velmo::Engine::AssetRef<ProbabilityUnit> UnitTemplate{"ProbabilityObj.UnitTemplate"};

    // The sum of the lines' weights over the total; 0 with a total below 1.
    float SectionProbability() const;
    static std::string RankName(GameCore::HeroSystem::RankType rank);

protected:
    void start() override;
};

class ProbabilityWnd : public Velmo::Engine::Component {
public:
    enum class TabType : int32_t { BaseDrawPool = 0, GuaranteedPool = 1 };

    static const std::string Path;

    DrawCardRows Datas;
    DrawCardRows GuaranteedDatas;
    int32_t TotalProbability = 0;
    TabType NowTab = TabType::BaseDrawPool;
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> TabBtns{"ProbabilityWnd.TabBtns"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ObjParent{"ProbabilityWnd.ObjParent"};
    Velmo::Engine::AssetRef<ProbabilityObj> ObjTemplate{"ProbabilityWnd.ObjTemplate"};

    // The sections of a tab's rows: rarities UR first, lines by weight descending, equal
    // weights in row order; rows without a hero row are left out.
    static std::vector<std::pair<GameCore::HeroSystem::RankType, std::vector<std::shared_ptr<const ProbabilityUnitInfo>>>>
    Sections(const DrawCardRows& rows, int32_t total);

    void ClickTab(TabType target);
    void ClickBaseTab() { ClickTab(TabType::BaseDrawPool); }
    void ClickGuaranteedTab() { ClickTab(TabType::GuaranteedPool); }
    void OnClickBack();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    Velmo::Engine::Routine Open();
    void UpdateTabs();
    void BuildSections();
    EscapeEntry m_Escape;
};

// One hero card of the rates list.
class RateHero : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> DrawRateAtlas{"RateHero.DrawRateAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"RateHero.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"RateHero.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroCardAtlas{"RateHero.HeroCardAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankBackgroundAtlas{"RateHero.RankBackgroundAtlas"};
    // The hero's two battle styles, "Style_{0}" of the draw-rate atlas.
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"RateHero.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"RateHero.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroElement{"RateHero.HeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"RateHero.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleA{"RateHero.StyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleB{"RateHero.StyleB"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"RateHero.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"RateHero.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HP{"RateHero.HP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ATK{"RateHero.ATK"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Speed{"RateHero.Speed"};
    const GameCore::HeroSystem::HeroSetting* HeroXml = nullptr;
    std::function<void(const GameCore::HeroSystem::HeroSetting*)> ClickAction;

    // Hidden without a row or without its hero row.
    void SetData(const GameCore::HeroSystem::DrawCardSetting* row);
    void ClickEvent();
};

class DrawCardRate : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using HeroRows = std::vector<const GameCore::HeroSystem::HeroSetting*>;
    // Opens the hero preview over the pool's heroes at `index`; `back` runs when it closes.
    using HeroWndCreator = std::function<void(HeroRows heroes, int index, std::function<void()> back)>;

    static const std::string Path;
    static constexpr int NumberOfCellsPerRow = 6;
    static constexpr float CellWidth = 174.0f;
    // The preview's window registers itself here.
    static inline HeroWndCreator CreateHeroWnd;

    std::shared_ptr<const GameCore::HeroSystem::Protocols::Structure::DrawCardData> Data;
    std::function<void()> BackAction;
    DrawCardRows DrawCardXmls;
    int32_t TotalProbability = 0;
    bool Lock = false;
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> List{"DrawCardRate.List"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Arrows{"DrawCardRate.Arrows"};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine
    Create(Velmo::Engine::SceneObject& parent,
           std::shared_ptr<const GameCore::HeroSystem::Protocols::Structure::DrawCardData> data,
           std::function<void()> backAction);

    void ClickBack();
    void ClickArrow(bool isRight);
    void ClickLeftArrow() { ClickArrow(false); }
    void ClickRightArrow() { ClickArrow(true); }
    void OpenDrawCardHeroWnd(const GameCore::HeroSystem::HeroSetting* hero);
    void CloseDrawCardHeroWnd();
    void OpenProbabilityWnd();

    int cellCount() const override { return static_cast<int>(DrawCardXmls.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    Velmo::Engine::Routine OpenProbability();
    EscapeEntry m_Escape;
    EscapeLock m_EscapeLock;
};
