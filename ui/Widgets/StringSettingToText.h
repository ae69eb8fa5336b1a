// Labels that fill themselves from the text table: when they first run and every time they are
// enabled again (so a change of language reaches them).
#pragma once

#include <cstdint>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Label.h"
#include "ui/Extensions/IWaitableStarter.h"

class StringSettingToText : public Velmo::Engine::Component, public IWaitableStarter {
public:
    // The label to fill; the component's own label when left empty.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Text{"StringSettingToText.Text", Velmo::Engine::AssetNeed::Optional};
    uint32_t StringId = 0;

    bool Started() const override { return m_Started; }

    // Fills the label with the text of StringId; nothing without a text table.
    void OnInjectResource();
    // Fills the label with the given text; an empty text leaves it unchanged.
    void SetText(const std::string& text);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Text);
    }

protected:
    void onEnable() override;
    void start() override;

private:
    Velmo::Engine::Label* Target();
    bool m_Started = false;
};

// The same over a rich-text label.
class StringSettingToTextMesh : public StringSettingToText {};
