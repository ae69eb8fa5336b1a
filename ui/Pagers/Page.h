// A row of page-number labels with a selection frame and two arrows that move the row a group
// of pages at a time; pages wrap around at both ends.
#pragma once

#include <functional>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"

class Page : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRefs<Velmo::Engine::Label> Pages{"Page.Pages"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectFrame{"Page.SelectFrame"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LeftArrow{"Page.LeftArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RightArrow{"Page.RightArrow"};
    std::function<void()> PageAction;
    int _TotalPage = 0;
    int _NowPage = 1;
    int StartPage = 1;

    int TotalPage() const { return _TotalPage; }
    // Values of 0 or less are ignored.
    void TotalPage(int value) {
        if (value > 0) _TotalPage = value;
    }
    int NowPage() const { return _NowPage; }
    // Past the last page is page 1, before the first the last page.
    void NowPage(int value);

    void Initialize(int totalPage);
    void ResetTotalPage(int totalPage);
    // The slot's page (0-based slot) becomes the current one.
    void ClickPage(int index);
    // Moves the row a group forward (1 or more) or back (below 0).
    void ClickArrow(int addValue);

private:
    void UpdateArrows();
    void UpdateLabels();
};
