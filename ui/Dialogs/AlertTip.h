// A short floating tip: its creator sets Position and Message right after copying the template;
// while shown its close is on the back-key stack.
#pragma once

#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"

class AlertTip : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Transform> MessagePart{"AlertTip.MessagePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MessageText{"AlertTip.MessageText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Transform> MessageRectTransform{"AlertTip.MessageRectTransform"};
    std::string Message;
    // Local position of MessagePart.
    Velmo::Engine::Vector3 Position;

    void CloseTip();

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    EscapeEntry m_Escape;
};
