// The hero picker's list: one row of two hero cells, and the cell with its marks for the hero under
// the cursor, heroes already in use, on an expedition or over the team cost limit. The entry with
// hero id 0 is the take-off cell.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

enum class EditTeamSelectEditType : uint8_t { EDITHERO = 0, EDITSUPPORTHERO = 1 };

class EditHeroUnit : public Velmo::Engine::Component {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using EditType = EditTeamSelectEditType;

    HeroPtr m_HeroData;
    EditType m_EditType = EditType::EDITHERO;
    std::function<void(EditHeroUnit&)> m_ClickAction;
    std::function<void(const HeroPtr&)> RefreshHeroAction;

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_HeroInfo, m_Dismount, m_ElementObj, m_SelectBg, m_EditArea,
        IsExploreingPart, CostError;
    Velmo::Engine::Ref<Velmo::Engine::Image> m_HeroPic, m_Bg, m_Rank, m_AttributeBall;
    Velmo::Engine::Ref<Velmo::Engine::Label> m_HeroLevel, m_SelectText;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"EditHeroUnit.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"EditHeroUnit.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BgAtlas{"EditHeroUnit.BgAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"EditHeroUnit.HeroAtlas"};

    // The background sprite of a rank ("N" to "UR", "NoHeroBg" for anything else).
    static std::string_view BgName(GameCore::HeroSystem::RankType rank);

    void SetData(const HeroPtr& hero, int32_t sortTarget, EditType type);
    void SetEditInfo(const std::vector<Velmo::Guid>& heroIDs, const HeroPtr& oldHero, bool checkCost);
    void SetSelect(bool on);
    void ClickAction();
    void RefreshHero();
};

class MultiHeroUnits : public Velmo::Engine::Component {
public:
    using HeroPtr = EditHeroUnit::HeroPtr;
    using CellAction = std::function<void(EditHeroUnit&)>;

    Velmo::Engine::AssetRef<EditHeroUnit> EditHeroUnitPrefab{"MultiHeroUnits.EditHeroUnitPrefab"};
    // The row's cells, copied from the cell template as the row is first filled.
    std::vector<Velmo::Engine::Ref<EditHeroUnit>> RowHeroUnits;

    void SetData(const std::vector<HeroPtr>& list, size_t startingIndex, CellAction clickAction,
                 CellAction clickRelease, std::function<void(const HeroPtr&)> refreshAction, const HeroPtr& hero,
                 const std::vector<Velmo::Guid>& selectUIDs, const HeroPtr& oldHero, bool checkCost, int32_t sortTarget,
                 EditTeamSelectEditType type);
    void SetSelect(const HeroPtr& hero, const std::vector<Velmo::Guid>& selectUIDs, const HeroPtr& oldHero,
                   bool checkCost);
    EditHeroUnit* GetEditHeroUnitAtIndex(int32_t index) const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(RowHeroUnits);
    }
};

// The cell's layout under `root`: the hero face with its pictures, level and marks, and the
// take-off face. A tap on the cell picks; its preview button shows the hero without picking.
void BuildEditHeroUnit(Velmo::Engine::SceneObject& root);
