// The player level-up popup: the levels before and after; closing it runs its close action.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"

class PlayerLvUp : public Velmo::Engine::Component {
public:
    int32_t OldLevel = 0;
    int32_t NowLevel = 0;
    std::function<void()> CloseAction;
    Velmo::Engine::Ref<Velmo::Engine::Label> OldLevelText;
    Velmo::Engine::Ref<Velmo::Engine::Label> NowLevelText;

    // The close button and the back key.
    void Close();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    void PopBackKey();
    EscapeEntry m_Escape;
    bool m_Closed = false;
};

void BuildPlayerLvUp(Velmo::Engine::SceneObject& root);
