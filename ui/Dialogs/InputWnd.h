// The one-line text input box. It takes no part in the back-key stack.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"

class InputWnd : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/CommonWnd/InputWnd";
    static constexpr uint32_t DefaultEnterId = 1002;

    struct Argument {
        std::string Title{};
        std::string PlaceholderWord{};
        std::string Message{};
        std::string EnterWord{};
        std::function<void(const std::string&)> EnterAction{};
        std::function<void()> CloseAction{};
    };

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"InputWnd.Title"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Placeholder{"InputWnd.Placeholder"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Message{"InputWnd.Message"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> EnterWord{"InputWnd.EnterWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> Input{"InputWnd.Input"};
    std::function<void(const std::string&)> EnterAction;
    std::function<void()> CloseAction;
    std::optional<Argument> Arg;

    // A new box under `parent` (the scene root when none); none when the built-in resource is
    // missing.
    static InputWnd* Create(Velmo::Engine::SceneObject* parent, Argument argument);

    // The enter button: EnterAction with the field's text, then the box closes.
    void ClickEnter();
    void ClickClose();
    void CloseWnd();

protected:
    void start() override;
};
