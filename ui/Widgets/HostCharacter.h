// The character who hosts a screen: a body and a face picture and a speech bubble with the
// speaker's name, the bubble and the name frame sized to their text. Each screen's asset places
// the parts its own way; the layout names them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

// The parts' paths below the host's object.
struct HostCharacterLayout {
    std::string_view Body, Face, Bubble, BubbleBg, Talk, NameFrame, Name;
    // The bubble's background and the name frame are pictures rather than bare parts.
    bool PicturedFrames = false;
};

class HostCharacter : public Velmo::Engine::Component {
public:
    // The bubble keeps its width and grows with the text beyond one line; the name frame grows
    // with a long name.
    static constexpr float BubbleWidth = 398.0f, BubbleMinHeight = 153.0f, OneLineHeight = 80.0f, BubbleTextRoom = 76.0f;
    static constexpr float NameFrameHeight = 40.0f, NameFrameMinWidth = 138.0f, ShortNameWidth = 105.0f, NameRoom = 38.0f;

    using Loaded = std::function<void(const std::string& path, const std::shared_ptr<Velmo::Engine::Sprite>& sprite)>;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> Body{"HostCharacter.Body"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Face{"HostCharacter.Face"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Bubble{"HostCharacter.Bubble"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BubbleBg{"HostCharacter.BubbleBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NameFrame{"HostCharacter.NameFrame"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Talk{"HostCharacter.Talk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Name{"HostCharacter.Name"};

    // Writes the name and the line and sizes the bubble to them; the bubble shows only when there
    // is a line to say.
    void Say(std::string name, std::string text);
    void ShowBubble(bool shown);
    void HidePictures();
    // Hides both pictures, loads both and shows each, at its native size, once it came; `loaded`
    // hears what came, for the screen to release later. Run by the screen that holds the host.
    Velmo::Engine::Routine LoadPictures(std::string bodyPath, std::string facePath, Loaded loaded);
};

// Builds the host's parts under `part` and puts the host on it.
HostCharacter& BuildHostCharacter(Velmo::Engine::SceneObject& part, const HostCharacterLayout& layout);
