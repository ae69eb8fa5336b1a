// A row of numbered page buttons with backward and forward buttons; the row shows the group of
// pages around the current one and raises CurrentPageChange when the page changes.
#pragma once

#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/UIEvent.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

class PagingNumberButton : public Velmo::Engine::Component {
public:
    // Each is looked up below the component when the asset leaves it empty.
    Velmo::Engine::AssetRef<Velmo::Engine::Button> Button{"PagingNumberButton.Button",
                                                          Velmo::Engine::AssetNeed::Optional};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Text{"PagingNumberButton.Text", Velmo::Engine::AssetNeed::Optional};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Focus{"PagingNumberButton.Focus", Velmo::Engine::AssetNeed::Optional};
    Velmo::Engine::Color FocusTextColor{1.0f, 0.7f, 0.35f, 1.0f};
    Velmo::Engine::Color NonFocusTextColor = Velmo::Engine::Color::white();
    Velmo::Engine::UIEvent<int> Click;

    // The label's number; a label that is not a number is reset to "0".
    int Number();
    // ArgumentOutOfRangeException below 1.
    void Number(int value);
    bool IsFocus() {
        Locate();
        return Focus && Focus->enabled();
    }
    void IsFocus(bool value);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Button);
        v(Text);
        v(Focus);
        v(Click);
    }

protected:
    void start() override;
    void onDestroy() override;

private:
    void Clicked() { Click.invoke(Number()); }
    // Completes the references the asset left empty, once; the bar may draw before this runs.
    void Locate();
    bool m_Located = false;
    int m_Listener = -1;
};

class PagingBar : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Button> BackwardButton{"PagingBar.BackwardButton"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> ForwardButton{"PagingBar.ForwardButton"};
    Velmo::Engine::AssetRefs<PagingNumberButton> PagingNumberButtons{"PagingBar.PagingNumberButtons"};
    int _CurrentPage = 1;
    int _MaxPage = 1;
    Velmo::Engine::UIEvent<int> CurrentPageChange;

    int CurrentPage() const { return _CurrentPage; }
    // ArgumentOutOfRangeException outside 1 to MaxPage, state unchanged.
    void CurrentPage(int value);
    int MaxPage() const { return _MaxPage; }
    // ArgumentOutOfRangeException below 1; a current page past the new last page moves to it.
    void MaxPage(int value);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(BackwardButton);
        v(ForwardButton);
        v(PagingNumberButtons);
        v(CurrentPageChange);
    }

protected:
    void start() override;

private:
    void Redraw();
};
