// One banner of the event window's list: an open event area's picture and period, masked when the
// area has nothing to play, sliding in when the list is built.
#pragma once

#include <functional>
#include <memory>
#include <optional>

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
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> TweenP;
    Velmo::Engine::Ref<Velmo::Engine::Image> EventPic;
    Velmo::Engine::Ref<Velmo::Engine::Label> EventTime;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> MaskTip;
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
