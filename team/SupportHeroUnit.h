// One card of the support carousel: the face of a candidate's lent hero with its owner's relation,
// or a blank face; its selection frame; the turn to its back and the flip over.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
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

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CoverBackground{"SupportHeroUnit.CoverBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HidePart{"SupportHeroUnit.HidePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectFrame{"SupportHeroUnit.SelectFrame"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoneBakground{"SupportHeroUnit.NoneBakground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RankBackground{"SupportHeroUnit.RankBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"SupportHeroUnit.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroElement{"SupportHeroUnit.HeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"SupportHeroUnit.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Relation{"SupportHeroUnit.Relation"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RelationWord{"SupportHeroUnit.RelationWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"SupportHeroUnit.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"SupportHeroUnit.HeroName"};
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
