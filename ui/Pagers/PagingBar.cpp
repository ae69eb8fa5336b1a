/*
 * Runs a bar of numbered page buttons on top of two checked values, the current page and the last
 * page. Arrow and number taps all end in PagingBar::CurrentPage, which stores the page, redraws
 * the row and then raises CurrentPageChange. Each PagingNumberButton keeps its number only as
 * label text, which Redraw writes and a tap reads back.
 */
#include "ui/Pagers/PagingBar.h"

#include <charconv>
#include <string>

#include "core/System/Errors.h"
#include "engine/Console.h"
#include "engine/Scene/SceneObject.h"

using namespace Velmo::Engine;

namespace {

[[noreturn]] void OutOfRange(const char* what, int bound) {
    throw Velmo::ArgumentOutOfRangeException(std::string(what) + std::to_string(bound), "value");
}

}  // namespace

int PagingNumberButton::Number() {
    Locate();
    if (!Text) return 0;
    const std::string& text = Text->text();
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text
    // or an overflowing value gives 0.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
        Text->setText("0");
        return 0;
    }
    return value;
}

void PagingNumberButton::Number(int value) {
    if (value < 1) OutOfRange("Number must >= ", 1);
    Locate();
    if (Text) Text->setText(std::to_string(value));
}

void PagingNumberButton::IsFocus(bool value) {
    Locate();
    if (Focus) Focus->setEnabled(value);
    if (Text) Text->color = value ? FocusTextColor : NonFocusTextColor;
}

void PagingNumberButton::Locate() {
    if (m_Located) return;
    // Set before the search, so a part that is not found is warned about once and not looked for
    // again.
    m_Located = true;
    if (!Button) Button = sceneObject().getComponentInChildren<Velmo::Engine::Button>(true);
    if (!Button) Console::warning("Can't locate any Button.");
    if (!Text) Text = sceneObject().getComponentInChildren<Label>(true);
    if (!Text) Console::warning("Can't locate any Text.");
    if (!Focus)
        for (Image* image : sceneObject().getComponentsInChildren<Image>(true))
            if (&image->sceneObject() != &sceneObject()) {
                Focus = image;
                break;
            }
    if (!Focus) Console::warning("Can't locate any Focus(Image).");
}

void PagingNumberButton::start() {
    Locate();
    if (Button) m_Listener = Button->onClick.addListener([this] { Clicked(); });
    // Writes the present focus state back, which gives the text the colour that belongs to it.
    IsFocus(IsFocus());
}

void PagingNumberButton::onDestroy() {
    // A listener id of -1 means that none was added.
    if (Button && m_Listener >= 0) Button->onClick.removeListener(m_Listener);
    m_Listener = -1;
}

void PagingBar::CurrentPage(int value) {
    if (value > _MaxPage) OutOfRange("CurrentPage must <= ", _MaxPage);
    if (value < 1) OutOfRange("CurrentPage must >= ", 1);
    // Setting the page already shown neither redraws nor raises the event.
    if (value == _CurrentPage) return;
    _CurrentPage = value;
    // Redraws before raising the event, so listeners find the row already on the new page.
    Redraw();
    CurrentPageChange.invoke(value);
}

void PagingBar::MaxPage(int value) {
    if (value < 1) OutOfRange("MaxPage must >= ", 1);
    if (value == _MaxPage) return;
    // Stored before CurrentPage is called, which checks against it. Lowering the last page from 10
    // to 3 while on page 8 moves to 3 and raises CurrentPageChange; if the current page still
    // fits, the row is only redrawn.
    _MaxPage = value;
    if (value < _CurrentPage)
        CurrentPage(value);
    else
        Redraw();
}

void PagingBar::start() {
    Redraw();
    if (BackwardButton)
        BackwardButton->onClick.addListener([this] {
            // The arrows stop at the first and last page; stepping further would make CurrentPage
            // throw.
            if (_CurrentPage > 1) CurrentPage(_CurrentPage - 1);
        });
    if (ForwardButton)
        ForwardButton->onClick.addListener([this] {
            if (_CurrentPage < _MaxPage) CurrentPage(_CurrentPage + 1);
        });
    for (auto& button : PagingNumberButtons)
        if (button)
            button->Click.addListener([this](int number) {
                if (number != _CurrentPage) CurrentPage(number);
            });
}

void PagingBar::Redraw() {
    const int n = static_cast<int>(PagingNumberButtons.size());
    const bool arrows = n < _MaxPage;
    if (BackwardButton) BackwardButton->sceneObject().setActive(arrows);
    if (ForwardButton) ForwardButton->sceneObject().setActive(arrows);
    // Without buttons there is no row to draw, and the remainder below would divide by zero.
    if (n == 0) return;
    // First page of the group holding the current one. With 5 buttons, page 7 gives 7 - (6 % 5) =
    // 6, so the row shows 6 to 10, and page 5 gives 1.
    const int group = _CurrentPage - ((_CurrentPage - 1) % n);
    for (int i = 0; i < n; ++i) {
        PagingNumberButton* button = PagingNumberButtons[i].get();
        if (!button) continue;
        const int number = group + i;
        button->Number(number);
        button->IsFocus(number == _CurrentPage);
        // Buttons past the last page still get a number but are hidden: with 8 pages, 9 and 10 do
        // not show.
        button->sceneObject().setActive(number <= _MaxPage);
    }
}
