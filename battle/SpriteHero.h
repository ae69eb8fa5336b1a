// The frame-by-frame figure of a unit: one sprite renderer that plays the frames of a named
// action of the unit's sprite set, at a whole number of frames per second of game time, looping or
// stopping on the last frame. The set comes from a preloaded atlas or from the unit's sprite
// folder, loaded on creation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

class SpriteHero : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<Velmo::Engine::SpriteRenderer> m_SpriteRenderer;
    int32_t m_StartIndex = 0;
    int32_t m_EndIndex = 0;
    std::string m_SpriteName;
    bool m_Loop = false;
    int32_t m_FrameRate = 8;
    std::vector<std::shared_ptr<Velmo::Engine::Sprite>> AllSprites;
    std::vector<std::shared_ptr<Velmo::Engine::Sprite>> ShowSprites;
    bool IsLoad = false;
    int32_t SpriteIndex = 0;
    float UpdateTime = 0.0f;

    // None for an empty id or a missing atlas.
    static SpriteHero* Create(Velmo::Engine::Transform& parent, Velmo::Engine::Vector3 position,
                              Velmo::Engine::Vector3 scale, const std::string& id);
    static SpriteHero* Create(Velmo::Engine::Transform& parent, Velmo::Engine::Vector3 position,
                              Velmo::Engine::Vector3 scale, const std::shared_ptr<Velmo::Engine::SpriteAtlas>& atlas);

    // The unit-sprite folder of an id under the bundle root.
    static std::string SpriteFolder(const std::string& id);

    void Initialize(const std::string& id);
    void Initialize(const std::shared_ptr<Velmo::Engine::SpriteAtlas>& atlas);
    // Ignored while the object is inactive.
    void SetSprite(int32_t startIndex, int32_t endIndex, std::string spriteName, bool loop, int32_t frameRate);

    void SetColor(Velmo::Engine::Color color);
    void SetMaskInteraction(Velmo::Engine::SpriteMaskInteraction mode);
    void SetScale(Velmo::Engine::Vector3 scale);
    void SetOrderInLayer(int32_t order);

    void SetFlipX(bool flip);
    void SetFlipY(bool flip);
    int32_t SortingOrder() const;
    float Alpha() const;
    void SetAlpha(float alpha);
    Velmo::Engine::Color GetColor() const;
    Velmo::Engine::Vector3 Scale() const;

    // The sprite shown now, or none.
    std::shared_ptr<Velmo::Engine::Sprite> Shown() const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_SpriteRenderer);
    }

protected:
    void onEnable() override;
    void update() override;

private:
    Velmo::Engine::SpriteRenderer& Renderer();
    float Now() const;
    void ShowFrame();
    Velmo::Engine::Routine LoadSprites(std::string path);
    Velmo::Engine::Routine PlaySprite(int32_t startIndex, int32_t endIndex, std::string spriteName, bool loop,
                                      int32_t frameRate);

    bool m_EnabledOnce = false;
};
