/*
 * Loads the font in a routine begun by start and sets it on the object's label once the load ends.
 */
#include "app/Components/ChangeFont.h"

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/SceneObject.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

const std::string ChangeFont::FontPath = GData::AssetBundlePath + "Font/Font.otf";

void ChangeFont::start() { startRoutine(Apply()); }

Routine ChangeFont::Apply() {
    m_Text = sceneObject().getComponent<Label>();
    if (!m_Text) co_return;
    if (!m_LoadFont) {
        auto request = UIHost::LoadAsync(FontPath);
        co_await request;
        m_LoadFont = request->asset<Font>();
    }
    // The label is tested again because it may have gone while the load was awaited.
    if (m_LoadFont && m_Text) m_Text->font = m_LoadFont;
}
