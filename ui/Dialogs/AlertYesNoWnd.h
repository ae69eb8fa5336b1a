// The yes/no question box: a new box per call, each with its own back-key entry (its no button).
// A button's action may open another box: the answered box has left the back-key stack before
// the action runs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"

class AlertYesNoWnd : public Velmo::Engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* Path = "GUI/CommonWnd/AlertYesNoWnd";
    static constexpr uint32_t TitleId = 1013;
    static constexpr uint32_t YesId = 1002;
    static constexpr uint32_t NoId = 1001;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> Mask{"AlertYesNoWnd.Mask"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TitleText{"AlertYesNoWnd.TitleText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CommentText{"AlertYesNoWnd.CommentText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> YesBtnText{"AlertYesNoWnd.YesBtnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NoBtnText{"AlertYesNoWnd.NoBtnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Transform> CommentRectTransform{"AlertYesNoWnd.CommentRectTransform"};
    Action YesAction;
    Action NoAction;

    // A new box under the alert canvas; none when the built-in resource is missing.
    static AlertYesNoWnd* Create(const std::string& title, const std::string& comment, const std::string& yesBtnString,
                                 const std::string& noBtnString, Action yesBtnAction, Action noBtnAction,
                                 float maskAlpha);
    // Title 1013, yes 1002, no 1001.
    static AlertYesNoWnd* Create(const std::string& comment, Action yesBtnAction, Action noBtnAction, float maskAlpha);
    static AlertYesNoWnd* Create(uint32_t commentStringId, Action yesBtnAction, Action noBtnAction, float maskAlpha);

    // Only the mask's alpha changes; its colour stays.
    void SetData(const std::string& title, const std::string& comment, const std::string& yesBtnString,
                 const std::string& noBtnString, Action yesBtnAction, Action noBtnAction, float maskAlpha);
    void ClickYesBtn();
    void ClickNoBtn();

    // Told of each question a new box asks (no answer yet) and of the answer it is given (the back
    // key answers no), so that a run without a screen can say why it waited or went on. Empty:
    // nobody is told.
    using Observer = std::function<void(const AlertYesNoWnd& box, std::optional<bool> yes)>;
    static void SetObserver(Observer observer);

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    void Answer(bool yes);
    static inline Observer s_Observer;
    EscapeEntry m_Escape;
};
