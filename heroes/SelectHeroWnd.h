// The owned-hero picker of the home screen's main-hero window: the player's heroes in a strip with
// five sort options and a direction arrow; it reports the chosen hero and closes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "heroes/SelectInfo.h"
#include "ui/Escape/EscapeEntry.h"

class FilterWnd;

class SelectHeroObj : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"SelectHeroObj.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"SelectHeroObj.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BgAtlas{"SelectHeroObj.BgAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"SelectHeroObj.HeroAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankBackgroundAtlas{"SelectHeroObj.RankBackgroundAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ElementObj{"SelectHeroObj.ElementObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Corner{"SelectHeroObj.Corner"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Frame{"SelectHeroObj.Frame"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementBall{"SelectHeroObj.ElementBall"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"SelectHeroObj.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Bg{"SelectHeroObj.Bg"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Rank{"SelectHeroObj.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Level{"SelectHeroObj.Level"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"SelectHeroObj.HeroName"};

    std::function<void(SelectHeroObj&)> ClickAction;
    HeroPtr m_HeroData;

    void SetData(const HeroPtr& hero, std::function<void(SelectHeroObj&)> action);
    void SetRankBgFrame(int32_t rank);
    void ClickObj();
};

// The picker's layout under `root` (for the owner's template): the strip with its cell template,
// the sort button and label, the direction arrow, the scroll arrows and the back button.
void BuildSelectHeroWnd(Velmo::Engine::SceneObject& root);

class SelectHeroWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using HeroPtr = SelectHeroObj::HeroPtr;
    static constexpr float CellWidth = 184.0f;
    // Never offered as a main hero.
    static constexpr uint32_t HiddenBookId = 10098;

    Velmo::Engine::AssetRef<FilterWnd> FilterWndPrefab{"SelectHeroWnd.FilterWndPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"SelectHeroWnd.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"SelectHeroWnd.ReversePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"SelectHeroWnd.SortText"};

    std::function<void(const HeroPtr&)> ClickHeroAction;
    std::vector<HeroPtr> AllHeros;
    SelectInfo m_SelectInfo;
    std::string SelectKey;
    std::vector<std::string> Options;
    Velmo::Engine::Ref<FilterWnd> m_FilterWnd;
    int32_t SortIndex = 0;
    bool IsReverse = false;

    // The owned heroes with their rows, ordered by the option's key; the sort is stable in both
    // directions, so equal keys keep store order.
    static std::vector<HeroPtr> Heroes(int32_t sortIndex, bool reverse);

    void SetData(std::string key, const HeroPtr& hero);
    void ClickSelectSort();
    void DropDownValueChange(int index);
    void ClickReverseBtn();
    void ClickArrow(bool isRight);
    void ClickHeroObj(SelectHeroObj& cell);
    void ClickBackBtn();
    void SetSelectHero();

    int cellCount() const override { return static_cast<int>(AllHeros.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_FilterWnd);
    }

private:
    void Close();
    EscapeEntry m_Escape;
};
