// The small frame-by-frame animated figure of a hero: takes or loads the sprite set of one figure,
// picks the frames of one action by name and loops through them on the game clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Assets/AssetLoader.h"
#include "engine/Assets/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"

class HeroSD : public Velmo::Engine::Component {
public:
    using SpritePtr = std::shared_ptr<Velmo::Engine::Sprite>;
    using LoadAllSprites =
        std::function<std::shared_ptr<AssetLoader::LoadAssetOperation<Velmo::Engine::Sprite>>(const std::string&)>;

    // Frames after the first of an action follow each other this far apart, whatever the rate.
    static constexpr float StepTime = 0.125f;

    Velmo::Engine::Ref<Velmo::Engine::Image> m_HeroSDPic;
    int32_t m_StartIndex = 0;
    int32_t m_EndIndex = 0;
    std::vector<SpritePtr> m_AllSprites;
    std::vector<SpritePtr> m_ShowSprites;
    bool m_IsLoad = false;
    int32_t m_SpriteIndex = 0;
    float m_FrameRate = 0.0f;
    float m_Update = 0.0f;
    uint32_t m_IdRecord = 0;

    // How a figure's sprite set is loaded; the shell's asset loader unless a test replaces it.
    static LoadAllSprites Loader;

    bool IsLoad() const { return m_IsLoad; }

    // The figure's sprites under "HeroSD/{id}". The id already loaded starts nothing and answers the
    // running load, if any.
    Velmo::Engine::RoutineHandle LoadSprite(uint32_t id);
    // A set the caller holds; an empty one leaves the figure not ready.
    void SetSprites(std::vector<SpritePtr> sprites);
    // Loops the frames whose names contain `spriteName` (all frames for an empty name), from
    // `startIndex` up to `endIndex` exclusive (all frames when it is not a frame index), once the
    // set is ready.
    void SetSprite(std::string spriteName, int32_t startIndex, int32_t endIndex, float frameRate);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_HeroSDPic);
    }

protected:
    void start() override;
    void update() override;

private:
    Velmo::Engine::Routine LoadRoutine(uint32_t id);
    Velmo::Engine::Routine SetUpRoutine(std::string spriteName, int32_t startIndex, int32_t endIndex, float frameRate);
    void Hide();
    void Show(const SpritePtr& sprite);
    float Now() const;
    float FirstStepAt() const;

    Velmo::Engine::RoutineHandle m_LoadRoutine;
    Velmo::Engine::RoutineHandle m_SetUpRoutine;
};
