/*
 * Looks up StringId in the host's settings and writes the text to a label. start does the first
 * fill and each later onEnable repeats it. Without a host, settings or text table the label stays
 * unchanged.
 */
#include "ui/Widgets/StringSettingToText.h"

#include "engine/Assets/AssetAudit.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/UIHost.h"

using Velmo::Engine::Label;

Label* StringSettingToText::Target() {
    // The label found is kept in Text, so later fills skip the search.
    if (!Text) Text = getComponent<Label>();
    // A text with no label to show it in: the asset left the label out.
    if (!Text)
        if (std::string part = Velmo::Engine::AssetAudit::PartName(sceneObject()); !part.empty()) {
            std::string gap = "text finds no label: ";
            gap.append(part).append(" (text ").append(std::to_string(StringId)).append(")");
            Velmo::Engine::AssetAudit::Report(gap);
        }
    return Text.get();
}

void StringSettingToText::OnInjectResource() {
    UIHost* host = UIHost::Current();
    const GameCore::GameSettingContext* settings = host ? host->Settings() : nullptr;
    if (!settings || !settings->String) return;
    SetText(GameCore::GameSettingContextExtensions::GetString(*settings, StringId));
}

void StringSettingToText::SetText(const std::string& text) {
    if (text.empty()) return;
    // Target is asked only once there is text to show, so a missing label is not reported for an
    // empty one.
    if (Label* label = Target()) label->setText(text);
}

void StringSettingToText::start() {
    m_Started = true;
    OnInjectResource();
}

void StringSettingToText::onEnable() {
    // An enable before start is skipped, because start does that fill itself.
    if (m_Started) OnInjectResource();
}
