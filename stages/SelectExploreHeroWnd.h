// The expedition hero picker: every owned hero in a horizontal list, sorted by a saved key and
// direction, up to three chosen with the big-success preview, handed back to the destination card
// on OK. ExploreHeroObj is one cell of its list.
#pragma once

#include <cstddef>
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
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "ui/Escape/EscapeEntry.h"

// A forward declaration is enough because the picker holds the popup only through AssetRef and
// Ref; the source file includes the full type.
class FilterWnd;

// One cell of the picker's list. It keeps no selection state of its own: SetData derives the look
// from the hero and the current choice, so a cell must be filled again whenever the choice
// changes.
class ExploreHeroObj : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;
    using HeroPtr = std::shared_ptr<HeroData>;
    // The two cover texts. A cell covered only because the choice is full uses neither.
    static constexpr uint32_t InTeamTextId = 2928;
    static constexpr uint32_t AwayTextId = 2929;
    // Format text that receives the hero's own big-success share.
    static constexpr uint32_t ShareTextId = 2995;

    // The atlases are assigned by the cell builder and the refs below are bound there. SetData
    // picks sprites from them by rank, element and BaseGroupID.
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"ExploreHeroObj.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"ExploreHeroObj.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankBackgroundAtlas{"ExploreHeroObj.RankBackgroundAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"ExploreHeroObj.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"ExploreHeroObj.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"ExploreHeroObj.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroElement{"ExploreHeroObj.HeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"ExploreHeroObj.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"ExploreHeroObj.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"ExploreHeroObj.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> InTeamText{"ExploreHeroObj.InTeamText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BigSuccessProb{"ExploreHeroObj.BigSuccessProb"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> InTeamArea{"ExploreHeroObj.InTeamArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SeletcBg{"ExploreHeroObj.SeletcBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BigSuccessPart{"ExploreHeroObj.BigSuccessPart"};

    // The hero last passed to SetData, kept so that a click knows which hero it means. It is set
    // even if the cell ends up hidden, and may be null.
    HeroPtr Hero;
    std::function<void(const HeroPtr&)> ClickAction;

    // `selectHeros` is read during the call and not kept.
    void SetData(const HeroPtr& hero, std::function<void(const HeroPtr&)> clickAction,
                 const std::vector<HeroPtr>& selectHeros);
    void ClickEvent();
};

// Acts as the data source of its own scroller: AllHeros backs cellCount and fillCell, so the
// scroller needs a reload after each change to that list.
class SelectExploreHeroWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using HeroPtr = ExploreHeroObj::HeroPtr;
    using SelectCallback = std::function<void(const std::vector<HeroPtr>&)>;
    static const std::string Path;
    // Sets both the cell width and, times six, the width of the visible list.
    static constexpr float CellWidth = 184.0f;
    static constexpr uint32_t SortTitleTextId = 5235;
    // Preference keys under which the sort choice outlives the window; renaming one loses the
    // saved value.
    static inline const std::string SortKey = "ExploreHeroSortKey";
    static inline const std::string IsReverseKey = "ExploreHeroIsReverse";

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroObjPrefab{"SelectExploreHeroWnd.HeroObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"SelectExploreHeroWnd.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ClearBtn{"SelectExploreHeroWnd.ClearBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"SelectExploreHeroWnd.ReversePic"};
    // The hidden template that ClickSelectSort copies, not the popup on screen.
    Velmo::Engine::AssetRef<FilterWnd> FilterWndPrefab{"SelectExploreHeroWnd.FilterWndPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"SelectExploreHeroWnd.SortText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SelectAmount{"SelectExploreHeroWnd.SelectAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BigSuccessProb{"SelectExploreHeroWnd.BigSuccessProb"};

    // The sorted list as shown; a cell index is an index into it.
    std::vector<HeroPtr> AllHeros;
    // The current choice in click order, at most MaxHeros entries. It belongs to the picker, and
    // the caller sees changes only on OK.
    std::vector<HeroPtr> SelectHeros;
    SelectCallback SelectAction;
    // Sort names indexed by SortIndex, filled in SetData.
    std::vector<std::string> Options;
    // The sort popup opened last, or null. It is kept so that the next click can destroy it.
    Velmo::Engine::Ref<FilterWnd> m_FilterWnd;
    // Starting values for when no preferences are available: by level, ascending.
    int SortIndex = 0;
    bool IsReverse = false;

    // Opens the picker under `parent` with the card's choice; `created` gets it once it stands.
    // A missing asset opens nothing.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::vector<HeroPtr> heros,
                                         SelectCallback selectAction,
                                         std::function<void(SelectExploreHeroWnd&)> created = nullptr);

    // Free heroes first, then those away, then those in a team; within each by the sort key (0
    // level, 1 rank, 2 element; descending when reversed), then by hero id.
    static std::vector<HeroPtr> SortedHeros(int sortIndex, bool reverse);

    // Needs SelectAction to be set separately; Create does that first. The vector is taken by
    // value and becomes SelectHeros.
    void SetData(std::vector<HeroPtr> heros);
    // Sorts the store's heroes again and reloads from the start; the choice is not touched.
    void CreateHeroObj();
    void ClickSelectSort();
    void SortChange(int index);
    void ClickReverseBtn();
    void ClickArrow(bool isRight);
    // Takes the hero from the cell and matches it by UniqueId.
    void ClickHeroObj(const HeroPtr& hero);
    void ClearSelect();
    void ClickOKBtn();
    void CloseWnd();

    int cellCount() const override { return static_cast<int>(AllHeros.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

private:
    void ShowCount();
    void ShowPreview();
    void ShowSortText();
    void TurnArrow();
    // True goes back to the first hero, for a new order; false is for redrawing after a change of
    // choice.
    void Reload(bool fromStart);

    // Pushed once in SetData and removed in CloseWnd.
    EscapeEntry m_Escape;
};

void BuildSelectExploreHeroWnd(Velmo::Engine::SceneObject& root);
