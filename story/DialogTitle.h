// A story row's chapter title card: backdrop, ornaments, the chapter picture and the title text
// come in over 2.2 s, then the card waits for a tap (in auto mode 2 s), goes out over 1.1 s, runs
// its end action and destroys itself. The story window copies it from its template under its
// title part and starts StartShow.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace GameCore {
class DialogSetting;
}

class DialogTitle : public Velmo::Engine::Component {
public:
    using SceneObjectRef = Velmo::Engine::Ref<Velmo::Engine::SceneObject>;
    using GroupRef = Velmo::Engine::Ref<Velmo::Engine::CanvasGroup>;

    static const std::string Path;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> MainTitle{"DialogTitle.MainTitle"};
    // The picture collection the chapter pictures are taken from, by the row's name.
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ChapterAtlas{"DialogTitle.ChapterAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"DialogTitle.Title"};
    SceneObjectRef TitleClickArea;
    // The whole card, the part that fades as the card closes, and each piece that fades in.
    GroupRef Card;
    GroupRef TitleArea;
    GroupRef TitleBlack;
    GroupRef TitleLeft;
    GroupRef TitleRight;
    GroupRef MainTitleGroup;
    GroupRef TitleText;
    SceneObjectRef TitleLine;

    std::function<void()> CloseAction;
    bool IsAuto = false;

    // The template's tree and fields, for the story window's template line.
    static void Build(Velmo::Engine::SceneObject& root);

    // The card for a title row (none: no text, no picture); the window sets IsAuto and
    // CloseAction first.
    Velmo::Engine::Routine StartShow(const GameCore::DialogSetting* aDialog);
    void SetData(const GameCore::DialogSetting* aDialog, bool isAuto);
    void ResetAuto(bool isAuto) { IsAuto = isAuto; }
    // The tap on the shown card: closes it unless in auto mode.
    void ClickEvent();
    Velmo::Engine::Routine AutoClick();
    Velmo::Engine::Routine CloseShow();

    // The card has started closing (its end action follows once).
    bool Closing() const { return m_Closing; }

private:
    void StartClose();

    bool m_Closing = false;
};
