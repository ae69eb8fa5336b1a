// The shop list: a board with one button per open shop. Choosing a shop slides the buttons out
// one after another, zooms the board towards the shop's map point and then hands the shop to the
// container; the point shop first waits for the platform store service to be ready.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"

class ShopButton : public Velmo::Engine::Component {
public:
    using ShopSetting = GameCore::ShopSystem::ShopSetting;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BtnPicAtlas{"ShopButton.BtnPicAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BtnPic{"ShopButton.BtnPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ShopName{"ShopButton.ShopName"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NewTip{"ShopButton.NewTip"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> TweenP{"ShopButton.TweenP"};
    const ShopSetting* ShopXml = nullptr;
    std::function<void(const ShopSetting*)> ClickAciton;

    // The slide-out is running.
    bool Playing() const { return TweenP && TweenP->enabled(); }
    void Click();
    void SlideOut(float delayTime);

protected:
    void start() override;
};

class ShopMainWnd : public Velmo::Engine::Component {
public:
    using ShopSetting = GameCore::ShopSystem::ShopSetting;

    static constexpr uint32_t StoreFailedText = 2302;
    static constexpr float SlideOutStep = 0.05f;

    // Initialises the platform store service and reports its failure reason (empty on success).
    // Unset, the service counts as unavailable.
    static inline std::function<void(std::function<void(const std::string&)>)> PurchaserStart;

    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> BGM{"ShopMainWnd.BGM"};
    Velmo::Engine::AssetRef<ShopButton> ShopButtonTemplate{"ShopMainWnd.ShopButtonTemplate"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> BackgroundTweenP{"ShopMainWnd.BackgroundTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> BackgroundTweenS{"ShopMainWnd.BackgroundTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> TitleTweenP{"ShopMainWnd.TitleTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ShopButtonParent{"ShopMainWnd.ShopButtonParent"};
    std::function<void(const ShopSetting*)> OpenShopAction;
    std::function<void()> HomeAction;
    // Filled at run time: one button per shop, copies of the button template.
    std::vector<Velmo::Engine::Ref<ShopButton>> ShopButtons;
    bool ClickLock = false;
    const ShopSetting* SelectShopXml = nullptr;

    void OpenShop(const ShopSetting* shop);
    void ClickHome();
    void PurchaserInitializeEnd(const std::string& failureReason);

protected:
    void start() override;

private:
    void DispersionGuideEnd();
    void CreateButtons();
    Velmo::Engine::Routine OpenShopInternal();
    EscapeEntry m_Escape;
};

void BuildShopMainWnd(Velmo::Engine::SceneObject& root);
