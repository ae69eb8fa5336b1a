// The one message box with an OK button. A Create while it is shown refills the same box. Its OK
// and close actions may open a new message box: the closing box has left the shared instance and
// the back-key stack before its action runs, so the new box is built and shown in its place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"

class AlertWnd : public Velmo::Engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* Path = "GUI/CommonWnd/AlertWnd";
    static constexpr uint32_t DefaultTitleId = 1013;
    static constexpr uint32_t DefaultButtonId = 1002;

    // The box currently built; none once its object is destroyed.
    static Velmo::Engine::Ref<AlertWnd> Instance;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> TitleText{"AlertWnd.TitleText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CommentText{"AlertWnd.CommentText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OkBtnText{"AlertWnd.OkBtnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Transform> CommentRectTransform{"AlertWnd.CommentRectTransform"};
    Action OkAction;
    Action CloseAction;

    // The box, built from the built-in resource under the alert canvas when there is none;
    // none when the resource is missing. An empty title or button text shows text 1013 or 1002.
    static AlertWnd* Create(const std::string& title, const std::string& comment, const std::string& okBtnString,
                            Action okAction = nullptr, Action closeAction = nullptr);
    // Button text of okBtnStringId, or of 1002 when it is 0; the default title.
    static AlertWnd* Create(uint32_t commentStringId, uint32_t okBtnStringId, Action okAction = nullptr,
                            Action closeAction = nullptr);
    // Title of titleStringId, or of 1013 when it is 0.
    static AlertWnd* Create(uint32_t titleStringId, uint32_t commentStringId, uint32_t okBtnStringId,
                            Action okAction = nullptr, Action closeAction = nullptr);

    void SetData(const std::string& title, const std::string& comment, const std::string& okBtnString, Action okFunc,
                 Action closeAction);
    // The OK button: OkAction, and the box closes.
    void ClickOkBtn();
    // The close button and the back key: CloseAction, and the box closes.
    void CloseWnd();
    // Destroys the shared box when it still exists.
    static void Delete();

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    void Relayout();
    // Takes the box out of Instance and the back-key stack and destroys it; returns the action.
    Action Detach(Action action);
    EscapeEntry m_Escape;
};
