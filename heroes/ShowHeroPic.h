// The full-screen viewer of a hero's picture: the body with its face placed on it, fitted into a
// 1280 x 720 screen, zoomed with a slider handle, turned a quarter for a portrait view, switched to
// the hero's special picture (loaded on first use and kept until ReleaseResource), and shown
// without its buttons. Its owner creates it once, shows it and calls SetData for each use.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "app/Assets/AssetLoader.h"
#include "engine/Assets/Sprite.h"
#include "engine/Math/Vector2.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Pointer.h"
#include "engine/UI/PointerEvents.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"

// The drag flag of the viewer's picture area: set from the beginning to the end of a drag on it.
class CheckHeroDrag : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    bool IsDrag = false;

    void onBeginDrag(const Velmo::Engine::PointerEventData&) override { IsDrag = true; }
    void onEndDrag(const Velmo::Engine::PointerEventData&) override { IsDrag = false; }
};

class ShowHeroPic : public Velmo::Engine::Component {
public:
    using SpriteLoad = std::shared_ptr<AssetLoader::LoadAssetOperation<Velmo::Engine::Sprite>>;
    static const std::string Path;
    static constexpr float ScreenWidth = 1280.0f;
    static constexpr float ScreenHeight = 720.0f;
    static constexpr float FrameMargin = 50.0f;
    static constexpr float HandleEnd = 85.0f;
    static constexpr float RotateTime = 0.2f;
    // Loads the special picture; tests replace it.
    static inline std::function<SpriteLoad(const std::string&)> Loader = [](const std::string& path) {
        return AssetLoader::LoadAsync<Velmo::Engine::Sprite>(path);
    };
    // Which way the portrait view turns; the headless device stands landscape-left.
    static inline bool ScreenLandscapeLeft = true;

    enum class Orientation { Landscape, Portrait };

    Velmo::Engine::Ref<Velmo::Engine::Image> m_HeroPic, m_HeroFace, HeroSP_Pic, m_ScaleAnsRotObj;
    Velmo::Engine::Ref<Velmo::Engine::Button> m_CloseBtn, m_RotBtn;
    Velmo::Engine::Ref<Velmo::Engine::PointerEvents> m_DragScaleEvent;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ScaleBackground{"ShowHeroPic.ScaleBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ButtonPart{"ShowHeroPic.ButtonPart"};
    Velmo::Engine::AssetRef<::CheckHeroDrag> CheckHeroDrag{"ShowHeroPic.CheckHeroDrag"};

    Velmo::Engine::Vector2 BodySize;
    Velmo::Engine::Vector2 ScaleAnsRotObjZize;
    float NowScale = 1.0f;
    float MinScale = 1.0f;
    bool IsHideButtons = false;
    bool IsSPHero = false;
    bool IsChangeHero = false;
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    Orientation m_Orientation = Orientation::Landscape;
    std::map<std::string, std::shared_ptr<Velmo::Engine::Sprite>> LoadSprites;

    // The largest zoom of at most 1 at which a frame of that size fits the screen.
    static float GetMinScale(Velmo::Engine::Vector2 size);

    void SetData(const GameCore::HeroSystem::HeroBookSetting* setting, std::shared_ptr<Velmo::Engine::Sprite> body,
                 std::shared_ptr<Velmo::Engine::Sprite> face);
    void SetSize(float scale, bool scaleDragSet);
    void ClickSwitchHero();
    void ClickHideBtn();
    void OpenHideBtn();
    void ClickRotate();
    void ScaleDragValue(const Velmo::Engine::PointerEventData& eventData);
    void ClickCloseBtn();
    void ReleaseResource();

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine LoadSPPic();
    Velmo::Engine::Routine Rotate();
    void SetFrameSize(Velmo::Engine::Vector2 pictureSize);
    void ResetView();
    void ShowZoomBar(bool show);
    float FrameAngle() const;

    Velmo::Engine::RoutineHandle m_LoadRoutine, m_RotRoutine;
};

void BuildShowHeroPic(Velmo::Engine::SceneObject& root);
