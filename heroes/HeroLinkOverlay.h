// The hero link overlay: a layer over the screen with the favorability panel of one hero, its
// back-key entry while shown, and the callbacks its owner hears during a count-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "heroes/FavorabilityBuffWnd.h"
#include "ui/Escape/EscapeEntry.h"

class HeroLinkOverlay : public Velmo::Engine::Component {
public:
    using HeroPtr = FavorabilityBuffWnd::HeroPtr;
    static constexpr const char* Path = "GUI/HeroWnd/HeroLinkOverlay";

    Velmo::Engine::AssetRef<FavorabilityBuffWnd> FavorabilityBuffWndPrefab{"HeroLinkOverlay.FavorabilityBuffWndPrefab"};
    Velmo::Engine::Vector3 BuffWndPosition{-119.0f, -140.0f, 0.0f};
    HeroPtr Hero;
    std::function<void()> PlayHeartAni;
    std::function<void(int32_t)> UpdateFavorabilityLevel;
    std::function<void()> SkipLevelupAction;
    // The bonus panel copied from its template when first shown.
    Velmo::Engine::Ref<FavorabilityBuffWnd> BuffWnd;

    void Open(HeroPtr hero);
    void Close();
    void PlayFavorabilityAni(HeroPtr hero, int32_t addExp);
    void PlayHeartParticle();
    void UpdateFavorability(int32_t level);
    void SkipLevelup();

    // A new overlay from the built-in template under `parent`, for `hero` at `position`; it opens
    // itself when it starts. None without the template or the parent.
    static HeroLinkOverlay* Create(Velmo::Engine::SceneObject* parent, HeroPtr hero, Velmo::Engine::Vector3 position);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(BuffWnd);
    }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    Velmo::Engine::Routine WaitPanelThenCountUp(HeroPtr hero, int32_t addExp);
    Velmo::Engine::RoutineHandle m_PlayRoutine;
    EscapeEntry m_Escape;
};
