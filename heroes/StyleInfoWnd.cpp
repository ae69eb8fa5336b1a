/*
 * Builds and registers the style popup, and fills it from a fixed table that maps each listed
 * battle style to an emblem and two text ids. The builder creates the emblem atlas from the same
 * table that SetData searches, so a style added there gets its sprite name and its texts together.
 * SetData also puts CloseWnd on the back key, and the close button and the dimmed mask lead to the
 * same method.
 */
#include "heroes/StyleInfoWnd.h"

#include <cstdint>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::StyleType;

// Stays above g_Registration: statics of one file are initialised from top to bottom, and the
// registration reads this string.
const std::string StyleInfoWnd::Path = WindowPath::InBundles("GUI/HeroWnd/StyleInfoWnd");

namespace {

struct StyleTexts {
    StyleType style;
    // Serves twice, as the sprite name the atlas is built with and as the key SetData looks the
    // sprite up by.
    const char* emblem;
    // 0: the style has no text.
    uint32_t name, comment;
};
constexpr StyleTexts Styles[] = {
    {StyleType::ATTACK, "Style_Attack", 6002, 6003},   {StyleType::CRIT, "Style_Crit", 6004, 6005},
    {StyleType::HAMMER, "Style_Hammer", 6006, 6007},   {StyleType::GUARD, "Style_Guard", 6008, 6009},
    {StyleType::SUPPORT, "Style_Support", 6010, 6011}, {StyleType::CURSE, "Style_Curse", 6012, 6013},
    {StyleType::SPECIAL, "Style_Special", 0, 0},
};

void BuildStyleInfoWndAsset(SceneObject& root) {
    WindowBuilder<StyleInfoWnd> b(root);
    std::vector<std::string> emblems;
    for (const auto& s : Styles) emblems.emplace_back(s.emblem);
    b.window().StyleAtlas = Atlases::Named("StyleEmblemAtlas", std::move(emblems));
    b.image("Mask", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    // The mask doubles as a button, so a tap on it closes the popup.
    b.button("Mask", &StyleInfoWnd::CloseWnd);
    b.fill("Mask");
    b.image("Panel/StyleBg", &StyleInfoWnd::StyleBg);
    b.label("Panel/StyleName", &StyleInfoWnd::StyleName);
    b.label("Panel/StyleComment", &StyleInfoWnd::StyleComment);
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &StyleInfoWnd::CloseWnd);
    root.setActive(false);
}

const AssetRegistration g_Registration(StyleInfoWnd::Path, BuildStyleInfoWndAsset);

}  // namespace

void BuildStyleInfoWnd(SceneObject& root) { BuildStyleInfoWndAsset(root); }

void StyleInfoWnd::SetData(const GameCore::BattleSystem::BattleStyleSetting* style) {
    StyleXml = style;
    if (!style) return;
    const StyleTexts* texts = nullptr;
    for (const auto& s : Styles)
        if (s.style == style->Style) texts = &s;
    if (!texts) {
        if (StyleBg) StyleBg->sprite = nullptr;
        if (StyleName) StyleName->setText("");
        if (StyleComment) StyleComment->setText("");
        return;
    }
    if (StyleBg) StyleBg->sprite = StyleAtlas ? StyleAtlas->getSprite(texts->emblem) : nullptr;
    // An id of 0 must not reach the text lookup. SPECIAL has 0 for both ids and shows its emblem
    // with an empty name and description.
    if (StyleName) StyleName->setText(texts->name ? UIHost::GetString(texts->name) : "");
    if (StyleComment) StyleComment->setText(texts->comment ? UIHost::GetString(texts->comment) : "");
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &StyleInfoWnd::CloseWnd));
}

void StyleInfoWnd::CloseWnd() {
    m_Escape.Remove();
    destroy(&sceneObject());
}
