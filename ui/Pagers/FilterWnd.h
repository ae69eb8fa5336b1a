// The option popup of list windows: its owner copies it from a template, fills it with option
// texts and gets the chosen index back; one option is marked as the current choice.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "ui/Widgets/ButtonText.h"

class FilterUnit : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"FilterUnit.Background"};
    Velmo::Engine::AssetRef<ButtonText> BtnText{"FilterUnit.BtnText"};
    Velmo::Engine::Ref<Velmo::Engine::Label> _Text;
    int Index = 0;
    bool IsOpen = false;
    std::function<void(FilterUnit*)> ClickAction;
    float _Width = 0.0f;

    int m_Index() const { return Index; }
    bool m_IsOpen() const { return IsOpen; }
    float m_Width() const { return _Width; }

    void SetData(int index, const std::string& str, std::function<void(FilterUnit*)> action);
    // The current choice shows the skin's disabled look.
    void SetOpenBtn();
    void SetCloseBtn();
    void ClickButton();
};

class FilterWnd : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<FilterUnit> FilterUnitTemplate{"FilterWnd.FilterUnitTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TitleText{"FilterWnd.TitleText"};
    Velmo::Engine::AssetRef<Velmo::Engine::GridLayout> Group{"FilterWnd.Group"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Interface{"FilterWnd.Interface"};
    std::vector<std::string> Options;
    // One copy of the template per option, made by SetData.
    std::vector<Velmo::Engine::Ref<FilterUnit>> FilterUnits;
    std::function<void(int)> ClickAction;
    int Index = 0;

    void SetData(const std::string& title, std::vector<std::string> options, int index, std::function<void(int)> action);
    void ClickFilterUnit(FilterUnit* unit);
    void DestroyWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(FilterUnits);
    }
};

// The popup's template: title, the grid of options (200 by 60, 10 by 5 apart), the panel sized to
// it and the option cell.
void BuildFilterWnd(Velmo::Engine::SceneObject& root);
