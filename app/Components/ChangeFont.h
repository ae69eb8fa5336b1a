// Gives the text element on its object the game's own font from the asset bundles, unless the
// asset preset one; a missing font leaves the text's font as it was.
#pragma once

#include <memory>
#include <string>

#include "engine/Assets/Font.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Label.h"

class ChangeFont : public Velmo::Engine::Component {
public:
    static const std::string FontPath;

    std::shared_ptr<Velmo::Engine::Font> m_LoadFont;
    Velmo::Engine::Ref<Velmo::Engine::Label> m_Text;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_Text);
    }

protected:
    void start() override;

private:
    Velmo::Engine::Routine Apply();
};
