/*
 * Keeps a current page and the first page of the visible row, and redraws the number labels from
 * both. ClickPage changes the current page and runs PageAction; ClickArrow only moves StartPage,
 * so the current page may be out of sight.
 */
#include "ui/Pagers/Page.h"

#include "engine/Scene/Transform.h"

using namespace Velmo::Engine;

// With 5 pages, 6 becomes 1 and 0 becomes 5.
void Page::NowPage(int value) {
    if (value > _TotalPage)
        value = 1;
    else if (value < 1)
        value = _TotalPage;
    _NowPage = value;
}

// Keeps the current page and the row's start, while ResetTotalPage returns both to 1.
void Page::Initialize(int totalPage) {
    TotalPage(totalPage);
    UpdateArrows();
    UpdateLabels();
}

void Page::ResetTotalPage(int totalPage) {
    TotalPage(totalPage);
    NowPage(1);
    StartPage = 1;
    UpdateArrows();
    UpdateLabels();
}

void Page::ClickPage(int index) {
    NowPage(StartPage + index);
    UpdateLabels();
    if (PageAction) PageAction();
}

void Page::ClickArrow(int addValue) {
    const int n = static_cast<int>(Pages.size());
    // When all pages fit in the row there is nothing to move; UpdateArrows hides the arrows in the
    // same case.
    if (n >= _TotalPage) return;
    if (addValue >= 1) {
        const int s = StartPage + n;
        // With 5 labels and 12 pages the row starts at 1, 6, 11 and then 1 again.
        StartPage = s > _TotalPage ? 1 : s;
    } else if (addValue < 0) {
        StartPage = (StartPage - n < 1 ? _TotalPage : StartPage) - n;
    }
    if (StartPage < 1 || StartPage > _TotalPage) StartPage = 1;
    UpdateLabels();
}

void Page::UpdateArrows() {
    const bool show = _TotalPage > static_cast<int>(Pages.size());
    if (LeftArrow) LeftArrow->setActive(show);
    if (RightArrow) RightArrow->setActive(show);
}

void Page::UpdateLabels() {
    // Hidden first, because the current page may have no label in this row.
    if (SelectFrame) SelectFrame->setActive(false);
    static const Color current(247.0f / 255.0f, 182.0f / 255.0f, 90.0f / 255.0f, 1.0f);
    for (size_t i = 0; i < Pages.size(); ++i) {
        Label* label = Pages[i].get();
        if (!label) continue;
        const int page = StartPage + static_cast<int>(i);
        if (page > _TotalPage) {
            label->sceneObject().setActive(false);
            continue;
        }
        label->sceneObject().setActive(true);
        label->setText(std::to_string(page));
        label->color = page == _NowPage ? current : Color::white();
        if (page == _NowPage && SelectFrame) {
            SelectFrame->setActive(true);
            // The local position is copied as it is, so the frame and the labels need parents with
            // the same local space.
            SelectFrame->transform().setLocalPosition(label->transform().localPosition());
        }
    }
}
