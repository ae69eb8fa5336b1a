// The support carousel: cards in a row sinking lower and further back with their distance from
// the centre, a spare card beyond each end, a circular candidate list dealt onto them, drags and
// taps that snap one card into the centre, and the flip of every card when the candidates or the
// element slot change.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "team/SupportHeroUnit.h"
#include "ui/Tweens/TweenAlpha.h"

class SupportList : public Velmo::Engine::Component {
public:
    static constexpr float SnapSecs = 0.1f;

    // Below this aspect ratio the camera's field of view widens so that the whole row stays seen.
    static constexpr float WideAspect = 1.7778f;

    Velmo::Engine::AssetRef<Velmo::Engine::Camera> MainCamera{"SupportList.MainCamera"};
    // The cards' parent; the carousel itself when the asset names none.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CardParent{"SupportList.CardParent",
                                                                   Velmo::Engine::AssetNeed::Optional};
    // Handed to every card.
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SupportHeroUnitAtlas{"SupportList.SupportHeroUnitAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"SupportList.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"SupportList.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"SupportList.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> ListTweenAlpha{"SupportList.ListTweenAlpha"};
    float XSpace = 250.0f;
    float YSpace = -20.0f;
    float ZSpace = 180.0f;
    float DragFactor = 1.0f;
    int32_t UnitCount = 11;

    Velmo::Engine::AssetRefs<SupportHeroUnit> Units{"SupportList.Units"};
    Velmo::Engine::AssetRef<SupportHeroUnit> RightUnit{"SupportList.RightUnit"};
    Velmo::Engine::AssetRef<SupportHeroUnit> LeftUnit{"SupportList.LeftUnit"};
    std::vector<SupportInfoPtr> AllSupportInfos;
    std::vector<SupportInfoPtr> SupportInfos;
    int32_t SupportElement = 0;
    std::function<void(const SupportInfoPtr&)> SelectSupportAction;

    float Half_X = 0.0f;
    int32_t Unit_Half_Amount = 0;
    float Unit_Half_Amount_X = 0.0f;
    float Unit_Half_Amount_Add_One_X = 0.0f;
    float Unit_Half_Amount_Add_Two_X = 0.0f;
    bool Draging = false;
    bool Moving = false;
    bool Initialized = false;

    float RingLength() const { return Unit_Half_Amount_X + Unit_Half_Amount_Add_One_X; }
    bool CanAction() const { return !Moving && !Draging; }
    void ComputeGeometry();

    void Open(std::vector<SupportInfoPtr> infos);
    void Open();
    void RefreshSupport(std::vector<SupportInfoPtr> infos);
    void SelectSupportElement(int32_t element);

    void AlphaResetToPlay(bool forward);
    void AlphaResetToBeginning(bool forward);
    bool TweenAlphaEnabled() const;

    void UnitMove(float addX);
    void BeginDrag(const Velmo::Engine::PointerEventData& e);
    void OnDrag(const Velmo::Engine::PointerEventData& e);
    void EndDrag(const Velmo::Engine::PointerEventData& e);
    void ClickUnit(SupportHeroUnit& unit);
    void SelectSupport(const SupportInfoPtr& info);

    void UpdateUnit();
    void UpdateLeftAndRightUnit();

protected:
    // Hiding the row ends its running flip, change or snap with it: the row must not stay moving.
    void onDisable() override;

private:
    void Initialize();
    SupportHeroUnit& MakeCard(const char* name, float x);
    void Place(SupportHeroUnit& unit, float x) const;
    void Deal(SupportHeroUnit& unit, int32_t index) const;
    void SortUnits();
    void ShowSpares(bool show);
    bool AnyPlaying() const;
    Velmo::Engine::Routine FlipShow();
    Velmo::Engine::Routine Change();
    Velmo::Engine::Routine EndDragShow(float distance);
};
