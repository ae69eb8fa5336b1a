// One banner of the event window's list: an open event area's picture and period, masked when the
// area has nothing to play, sliding in when the list is built.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "stages/StageManager.h"
#include "ui/Extensions/IWaitableStarter.h"
#include "ui/Tweens/TweenPosition.h"

class EventEntry : public Velmo::Engine::Component, public IWaitableStarter {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> EventPicAtlas{"EventEntry.EventPicAtlas"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> TweenP{"EventEntry.TweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> EventPic{"EventEntry.EventPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> EventTime{"EventEntry.EventTime"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MaskTip{"EventEntry.MaskTip"};
    std::optional<EventInfo> Info;
    std::function<void(const EventInfo&)> ClickAction;
    bool Lock = false;

    bool Started() const override { return m_Started; }

    void UpdateInfo();
    // Slides the banner in (or only puts it in place) and leaves it at its end.
    Velmo::Engine::Routine StartShow(bool needWait);
    void OnClick();
    void Delete();

protected:
    void start() override;

private:
    bool m_Started = false;
};

void BuildEventEntry(Velmo::Engine::SceneObject& root);
