// The story stage's prop: one picture a row places, entering and leaving with the portraits'
// kinds of fades and moves.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Sprite.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "gamecore/DialogSetting.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

// Expects SetData before an entrance can finish: SetDebut may come earlier, but its routine then
// idles frame by frame until IsLoad is set.
class DialogItem : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"DialogItem.ItemPic"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> ItemTweenA{"DialogItem.ItemTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> ItemTweenP{"DialogItem.ItemTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> ItemCanvasGroup{"DialogItem.ItemCanvasGroup"};

    // Rest position from the row, with z at 0; entrances, exits and shakes all refer to it.
    Velmo::Engine::Vector3 ItemPosition;
    // Not owned, and null after SetData was given no row.
    const GameCore::DialogSetting* NowDialog = nullptr;
    // Down while SetData swaps the picture, and left untouched when it gets a null row.
    bool IsLoad = false;
    // Raised by SetDebut and lowered at the end of Exit, so it stays true while the prop stands on
    // stage, not just during the entrance.
    bool m_IsDebuting = false;
    // One handle per kind of motion, so restarting an entrance or exit stops its own predecessor.
    Velmo::Engine::RoutineHandle DebutRoutine;
    Velmo::Engine::RoutineHandle ExitRoutine;
    Velmo::Engine::RoutineHandle ShockRoutine;

    bool IsDebut() const { return m_IsDebuting; }

    void Initialize();
    void SetData(const GameCore::DialogSetting* dialog, std::shared_ptr<Velmo::Engine::Sprite> itemSprite);
    void SetDebutPosition(GameCore::HeroDebut debut);
    void SetDebut(uint32_t dialogId, GameCore::HeroDebut debut, float alphatime, float moveTime,
                  std::shared_ptr<Velmo::Engine::AudioClip> debutClip);
    void SetExit(GameCore::HeroExit exit, float alphaTime, float moveTime,
                 std::shared_ptr<Velmo::Engine::AudioClip> exitClip);
    void SetItemShock(GameCore::HeroShock type);

    // Reads the live group value, which lies between 0 and 1 in mid-fade.
    float Alpha() const { return ItemCanvasGroup ? ItemCanvasGroup->alpha() : 0.0f; }
    // The current place, which differs from ItemPosition during a move; the zero vector without a
    // position tween.
    Velmo::Engine::Vector3 Position() const;

private:
    void SetAlpha(float alpha);
    void Place(Velmo::Engine::Vector3 position);
    void ResetPicture();

    Velmo::Engine::Routine Debut(GameCore::HeroDebut debut, float alphatime, float moveTime,
                                 std::shared_ptr<Velmo::Engine::AudioClip> debutClip);
    Velmo::Engine::Routine Exit(GameCore::HeroExit exit, float alphaTime, float moveTime,
                                std::shared_ptr<Velmo::Engine::AudioClip> exitClip);
};

// The prop template: the alpha group, both tweens and the picture on one object "Item".
void BuildDialogItem(Velmo::Engine::SceneObject& root);
