// The hero screen's strip of hero cards: filters by element group, rank and style, ten sort keys in
// either direction, the choice kept per account, and the card cell.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Preferences/HeroSelectInfo.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "heroes/HeroManager.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Widgets/SelectBtn.h"

namespace GameCore::BattleSystem::Model {
class BattleHero;
}

// The battle record of a hero as the list shows it: style A, the player's stage records, and,
// for the values, the equipped badges and crystals.
namespace HeroBattleValues {
std::unique_ptr<GameCore::BattleSystem::Model::BattleHero> Record(const HeroManager::HeroPtr& hero);
void Equip(GameCore::BattleSystem::Model::BattleHero& record);
}  // namespace HeroBattleValues

// The list's layout under `root`: the strip with its card template, the arrows, the home button and
// the filter and sort panel, named after the fields they fill.
void BuildHeroSelectList(Velmo::Engine::SceneObject& root);

class HeroSelectListObj : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"HeroSelectListObj.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"HeroSelectListObj.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BackgroundAtlas{"HeroSelectListObj.BackgroundAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StylePicAtlas{"HeroSelectListObj.StylePicAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"HeroSelectListObj.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"HeroSelectListObj.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"HeroSelectListObj.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroElement{"HeroSelectListObj.HeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"HeroSelectListObj.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleA{"HeroSelectListObj.StyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleB{"HeroSelectListObj.StyleB"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"HeroSelectListObj.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"HeroSelectListObj.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BlackPic{"HeroSelectListObj.BlackPic"};
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> ExceedPics{"HeroSelectListObj.ExceedPics"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Prompt{"HeroSelectListObj.Prompt"};

    std::function<void(const HeroManager::HeroPtr&)> ClickAction;
    HeroManager::HeroPtr Hero;

    void SetData(const HeroInfo* info, std::function<void(const HeroManager::HeroPtr&)> action,
                 HeroSelectInfo::SortType sortType);
    void ClickObj();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(ExceedPics);
    }
};

class HeroSelectList : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    static constexpr float CellWidth = 188.0f;
    static constexpr float ArrowEdge = 601.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"HeroSelectList.Scroller"};
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> SelectPics{"HeroSelectList.SelectPics"};
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> StyleSelectPics{"HeroSelectList.StyleSelectPics"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> SortTabs{"HeroSelectList.SortTabs"};
    Velmo::Engine::AssetRefs<SelectBtn> RankSelectBtns{"HeroSelectList.RankSelectBtns"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LeftArrow{"HeroSelectList.LeftArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RightArrow{"HeroSelectList.RightArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SortSelectArea{"HeroSelectList.SortSelectArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"HeroSelectList.ReversePic"};
    std::array<std::shared_ptr<Velmo::Engine::Sprite>, 2> BackBtnPics{}, HomeBtnPics{};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> HomeBtn{"HeroSelectList.HomeBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HomeBtnPic{"HeroSelectList.HomeBtnPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"HeroSelectList.SortText"};

    std::vector<HeroInfo> AllHeros;
    std::function<void(const HeroManager::HeroPtr&)> SelectHeroAction;
    std::function<void()> ClickHomeAction;
    HeroSelectInfo SelectInfo;

    // The stored choice; unreadable or wrongly typed text reads as none, with a log line.
    static std::optional<HeroSelectInfo> LoadStored();
    // Whether the tutorial's order (cost, then hero id) applies instead of the chosen one.
    static bool GuideOrder();
    // The listed heroes: those passing the filters, then the rest darkened, each group in the
    // choice's order (or the tutorial's); the label text id of the key, none when it is unchanged.
    static std::vector<HeroInfo> Order(const HeroSelectInfo& info, bool guide, std::optional<uint32_t>* label = nullptr);

    void SetHomeBtn(bool isBack);
    void SetData();
    void GuideSelectFirstHero();

    void ClickHeroObj(const HeroManager::HeroPtr& hero);
    void ClickHomeBtn();
    void ClickArrow(bool isRightDrag);
    void FinishDrag();
    void ClickOpenSelect();
    void ClickElement(int32_t group);
    void ClickStyle(int32_t style);
    void ClickSortTab(int32_t key);
    void StartSelectAndSort();
    void ClearSelect();
    void ClickReverseBtn();
    void SavePlayerPrefs();
    void SetSelectHero();

    int cellCount() const override { return static_cast<int>(AllHeros.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(SelectPics);
        v(StyleSelectPics);
        v(SortTabs);
        v(RankSelectBtns);
    }

private:
    void DrawMarks();
    void DrawSortTabs();
    void TurnReversePic();
    void ClosePanel();

    EscapeEntry m_SortEscape;
};
