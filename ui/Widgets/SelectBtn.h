// A selection button of the hero and badge filters: its picture comes from an atlas by type and
// target, "_s" when selected and "_n" otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"

class SelectBtn : public Velmo::Engine::Component {
public:
    enum class SelectType : int32_t { HERORANK = 0, BADGESTYLE = 1, BADGERANK = 2 };

    Velmo::Engine::AssetRef<Velmo::Engine::Image> BtnBg{"SelectBtn.BtnBg"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BtnBgAtlas{"SelectBtn.BtnBgAtlas"};
    int m_Target = 0;
    bool m_Click = false;
    std::function<void()> ClickAction;
    std::function<void(int)> ClickStyleAction;
    SelectType m_SelectType = SelectType::HERORANK;

    int Target() const { return m_Target; }
    bool IsClick() const { return m_Click; }

    void SetData(bool isClick, SelectType type, int target, std::function<void()> clickAction,
                 std::function<void(int)> clickStyle);
    void SetSelect(bool open);
    // Badge styles leave the choice to the owner; the other types flip their own selection.
    void ClickBtn();

    // The sprite name for a type, target and selection; empty for a target outside the table.
    static std::string SpriteName(SelectType type, int target, bool selected);
    // Every sprite name a type draws, both looks of each target.
    static std::vector<std::string> SpriteNames(SelectType type);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(BtnBg);
    }

private:
    void Draw();
};

// The button as the filter assets hold it: the component on `part`, its background picture and
// the atlas of every sprite its type draws. The caller binds the tap.
SelectBtn& BuildSelectBtn(Velmo::Engine::SceneObject& part, SelectBtn::SelectType type);
