// The two-button confirmation of the draw screens, on the alert canvas: title, comment, yes and no
// texts and actions (either may be none). While it is active the back key is its no button.
#pragma once

#include <functional>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"

class AlertDrawWnd : public Velmo::Engine::Component {
public:
    using Action = std::function<void()>;

    static const std::string Path;
    // The draw window's title, yes and no texts.
    static constexpr uint32_t TitleId = 1013;
    static constexpr uint32_t YesId = 330;
    static constexpr uint32_t NoId = 329;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> TitleText{"AlertDrawWnd.TitleText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CommentText{"AlertDrawWnd.CommentText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> YesBtnText{"AlertDrawWnd.YesBtnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NoBtnText{"AlertDrawWnd.NoBtnText"};
    Action YesAction;
    Action NoAction;

    // A new dialog under the alert canvas, filled and shown; none when the asset is missing.
    static AlertDrawWnd* Create(const std::string& title, const std::string& comment, const std::string& yes,
                                const std::string& no, Action yesAction, Action noAction);

    void SetData(const std::string& title, const std::string& comment, const std::string& yes, const std::string& no,
                 Action yesAction, Action noAction);
    void ClickYesBtn();
    void ClickNoBtn();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void Answer(Action action);
    EscapeEntry m_Escape;
    bool m_Answered = false;
};
