// One small hero figure of the change-hero window: it shows a party hero in a slot, follows the
// finger while dragged and reports drags and drops to the window, which decides what they do.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "core/System/Guid.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Pointer.h"
#include "heroes/HeroSD.h"

namespace GameCore::BattleSystem::Model {
class BattleHero;
}

class ChangeHero : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    using BattleHero = GameCore::BattleSystem::Model::BattleHero;

    static constexpr float FrameRate = 8.0f;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementCircleAtals{"ChangeHero.ElementCircleAtals"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Collider{"ChangeHero.Collider"};
    Velmo::Engine::AssetRef<HeroSD> SDControl{"ChangeHero.SDControl"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementCircle{"ChangeHero.ElementCircle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Shadow{"ChangeHero.Shadow"};
    int32_t ChangeHeroIndex = -1;
    int32_t PartyIndex = -1;
    std::function<bool()> CanDragFunc;
    std::function<void(ChangeHero&)> BeginDragAction;
    std::function<void(ChangeHero&)> EndDragAction;
    std::function<void(ChangeHero&)> DropAction;
    std::function<void(ChangeHero&)> PointerEnterAction;
    std::function<void(ChangeHero&)> PointerExitAction;
    // Owned by the battle model.
    BattleHero* Hero = nullptr;
    int32_t OriginSibling = 0;
    bool IsDrag = false;

    Velmo::Guid UniqueId() const;

    // No hero hides the figure; without an atlas the figure loads the hero group's sprites.
    void SetData(BattleHero* hero, int32_t partyIndex, std::shared_ptr<Velmo::Engine::SpriteAtlas> atlas);
    void SetWait();
    void SetRun();
    void SetFlip(bool flip);

    void onBeginDrag(const Velmo::Engine::PointerEventData& data) override;
    void onDrag(const Velmo::Engine::PointerEventData& data) override;
    void onEndDrag(const Velmo::Engine::PointerEventData& data) override;
    void onDrop(const Velmo::Engine::PointerEventData& data) override;
    void onPointerEnter(const Velmo::Engine::PointerEventData& data) override;
    void onPointerExit(const Velmo::Engine::PointerEventData& data) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void FollowPointer(const Velmo::Engine::PointerEventData& data);
};

// Builds a figure: the touch image, the figure player, its element circle and its shadow.
void BuildChangeHero(Velmo::Engine::SceneObject& root);
