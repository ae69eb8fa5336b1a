// One badge of the badge window's lists: icon, name and the small portrait of the hero wearing
// it; reports a tap and a long press (half a second of real time) to its row.
#pragma once

#include <functional>
#include <memory>

#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Pointer.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "ui/Items/ItemKit.h"

class SelectBadgeObj : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;
    using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;
    static constexpr float LongPressTime = 0.5f;

    std::shared_ptr<ItemData> m_ItemData;
    const GameCore::ItemSystem::BadgeSetting* m_BadgeSetting = nullptr;
    std::function<void(SelectBadgeObj*)> m_ClickAction;
    std::function<void(SelectBadgeObj*)> LongPressAction;
    bool LongPressTriggered = false;
    Velmo::Engine::RoutineHandle PointerDownRoutine;

    ItemKit::AtlasPtr BadgeAtlas, HeroAtlas;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> SelectBg, HeroPart;
    Velmo::Engine::Ref<Velmo::Engine::Image> BadgeIcon, HeroPic;
    Velmo::Engine::Ref<Velmo::Engine::Label> BadgeName, HeroText;
    std::shared_ptr<Velmo::Engine::AudioClip> ClickSound;

    // `hero` is not read: the wearer comes from the record and the hero store.
    void SetData(std::shared_ptr<ItemData> item, std::shared_ptr<HeroData> hero);
    void SetSelect(bool on);

    void onPointerDown(const Velmo::Engine::PointerEventData&) override;
    void onPointerUp(const Velmo::Engine::PointerEventData&) override;

private:
    Velmo::Engine::Routine WaitLongPress();
    void FireLongPress();
};

void BuildSelectBadgeObj(Velmo::Engine::SceneObject& root);
