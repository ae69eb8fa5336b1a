// The popup for one item obtained: it plays its entrance by itself, then closes on a tap or the
// back key and runs its owner's close action.
#pragma once

#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Items/ItemKit.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenScale.h"

class SingleGetItem : public Velmo::Engine::Component {
public:
    using GetItem = GameCore::QuestSystem::Protocols::Structure::GetItem;

    static constexpr const char* Path = "GUI/CommonWnd/SingleGetItem";
    static constexpr uint32_t InfoTextId = 2252;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemBackground{"SingleGetItem.ItemBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemIcon{"SingleGetItem.ItemIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Info{"SingleGetItem.Info"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> TweenA{"SingleGetItem.TweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> TweenS{"SingleGetItem.TweenS"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BuliParticle{"SingleGetItem.BuliParticle"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> GetItemSound{"SingleGetItem.GetItemSound"};
    std::shared_ptr<GetItem> Item;
    std::function<void()> CloseAction;
    bool Started = false;

    // Closes the popup once its entrance is over.
    void Click();

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine Entrance();
    EscapeEntry m_Escape;
    HeldPictures m_Icon;
};
