// One card of the support carousel: the face of a candidate's lent hero with its owner's relation,
// or a blank face; its selection frame; the turn to its back and the flip over.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Pointer.h"
#include "team/SupportInfo.h"

class SupportHeroUnit : public Velmo::Engine::Component {
public:
    // Game-time seconds of each half of a flip: back to edge, edge to face.
    static constexpr float FlipHalfSecs = 0.15f;

    int32_t Index = -1;
    SupportInfoPtr Info;
    float TargetX = 0.0f;
    std::function<void(SupportHeroUnit&)> ClickAction;
    std::function<void(const Velmo::Engine::PointerEventData&)> BeginDragAction, DragAction, EndDragAction;
    std::function<void(const SupportInfoPtr&)> SelectAction;
    bool _Playing = false;

    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> CoverBackground, HidePart, SelectFrame, NoneBakground;
    Velmo::Engine::Ref<Velmo::Engine::Image> RankBackground, HeroPic, HeroElement, HeroRank, Relation;
    Velmo::Engine::Ref<Velmo::Engine::Label> RelationWord, HeroLevel, HeroName;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SupportHeroUnitAtlas{"SupportHeroUnit.SupportHeroUnitAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"SupportHeroUnit.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"SupportHeroUnit.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"SupportHeroUnit.HeroAtlas"};

    float PositionX() const;
    void SetPositionX(float x, float ySpace, float zSpace, float xSpace);
    bool IsSelect() const { return SelectFrame && SelectFrame->activeSelf(); }
    bool Playing() const { return _Playing; }

    void SetData(int32_t index, SupportInfoPtr info);
    void Select(bool on);
    void CoverUnit();
    void FlopUnit();

    void OnClick() {
        if (ClickAction) ClickAction(*this);
    }
    void BeginDrag(const Velmo::Engine::PointerEventData& e) {
        if (BeginDragAction) BeginDragAction(e);
    }
    void OnDrag(const Velmo::Engine::PointerEventData& e) {
        if (DragAction) DragAction(e);
    }
    void EndDrag(const Velmo::Engine::PointerEventData& e) {
        if (EndDragAction) EndDragAction(e);
    }

    // Rotation about the vertical axis while flipping from the back: 180 to 0 over both halves.
    static float FlipAngle(float elapsed);

protected:
    // A card hidden mid-flip loses its routine: it ends face up, so that the row never waits on it.
    void onDisable() override;

private:
    Velmo::Engine::Routine Flop();
};
