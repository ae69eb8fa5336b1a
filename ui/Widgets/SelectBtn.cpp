/*
 * Maps a type, target and selection to a sprite name and shows that sprite. BuildSelectBtn fetches
 * an atlas for all the names of one type, SetData supplies the target and callbacks, and each
 * change of selection ends in Draw.
 */
#include "ui/Widgets/SelectBtn.h"

#include <string>

#include "engine/UI/WindowBuilder.h"
#include "ui/Atlases/SpriteWords.h"

// BADGERANK with target 3 gives "Rank_3_s" when selected and "Rank_3_n" when not.
std::string SelectBtn::SpriteName(SelectType type, int target, bool selected) {
    std::string base;
    switch (type) {
    case SelectType::HERORANK:
        if (target >= 1 && target <= 5)
            base = "Rank_" + std::string(Atlases::RankWord(static_cast<GameCore::HeroSystem::RankType>(target)));
        break;
    case SelectType::BADGESTYLE:
        // 0 is the filter of every style.
        if (target == 0) base = "All";
        if (target >= 1 && target <= 7)
            base = Atlases::StyleWord(static_cast<GameCore::BattleSystem::StyleType>(target));
        break;
    case SelectType::BADGERANK:
        if (target >= 1 && target <= 5) base = "Rank_" + std::to_string(target);
        break;
    }
    // No suffix is added to an empty base, so callers can test the result with empty().
    if (base.empty()) return base;
    return base + (selected ? "_s" : "_n");
}

std::vector<std::string> SelectBtn::SpriteNames(SelectType type) {
    // These ranges must match the ones SpriteName accepts: a wider one would add empty names, a
    // narrower one would leave sprites out. Badge styles give 8 targets and 16 names, the others 5
    // and 10.
    const int first = type == SelectType::BADGESTYLE ? 0 : 1;
    const int last = type == SelectType::BADGESTYLE ? 7 : 5;
    std::vector<std::string> names;
    for (int target = first; target <= last; ++target)
        for (const bool selected : {true, false}) names.push_back(SpriteName(type, target, selected));
    return names;
}

SelectBtn& BuildSelectBtn(Velmo::Engine::SceneObject& part, SelectBtn::SelectType type) {
    Velmo::Engine::WindowBuilder<SelectBtn> b(part);
    b.image("BtnBg", &SelectBtn::BtnBg);
    const char* name = type == SelectBtn::SelectType::HERORANK     ? "HeroRankBtnAtlas"
                       : type == SelectBtn::SelectType::BADGESTYLE ? "BadgeStyleBtnAtlas"
                                                                   : "BadgeRankBtnAtlas";
    // The atlas is chosen here once and SetData does not replace it, so the type given there has
    // to be the one built with.
    b.window().BtnBgAtlas = Atlases::Named(name, SelectBtn::SpriteNames(type));
    b.window().m_SelectType = type;
    return b.window();
}

void SelectBtn::SetData(bool isClick, SelectType type, int target, std::function<void()> clickAction,
                        std::function<void(int)> clickStyle) {
    m_Click = isClick;
    m_SelectType = type;
    m_Target = target;
    ClickAction = std::move(clickAction);
    ClickStyleAction = std::move(clickStyle);
    Draw();
}

void SelectBtn::SetSelect(bool open) {
    m_Click = open;
    Draw();
}

void SelectBtn::ClickBtn() {
    // Only the target is reported and m_Click stays as it is; the owner shows the choice through
    // SetSelect.
    if (m_SelectType == SelectType::BADGESTYLE) {
        if (ClickStyleAction) ClickStyleAction(m_Target);
        return;
    }
    // Flipped and redrawn before the callback, so ClickAction already reads the new state from
    // IsClick.
    m_Click = !m_Click;
    Draw();
    if (ClickAction) ClickAction();
}

void SelectBtn::Draw() {
    const std::string name = SpriteName(m_SelectType, m_Target, m_Click);
    // A target outside the table keeps the picture already shown.
    if (name.empty() || !BtnBg || !BtnBgAtlas) return;
    BtnBg->sprite = BtnBgAtlas->getSprite(name);
}
