/*
 * Loads the notes window asynchronously, hands it its two strings and lets start lay it out. Start
 * sizes the scroll content to the note, decides whether arrows are needed and joins the back-key
 * stack; from then on scroll changes drive SetArrow. Closing leaves the stack, destroys the window
 * and releases its asset.
 */
#include "ui/Dialogs/PrecautionsWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

// Must stay above g_Registration: statics in one source file are initialised in order, and the
// registration reads this string.
const std::string PrecautionsWnd::Path = WindowPath::InBundles("GUI/PrecautionsWnd/PrecautionsWnd");

namespace {

void BuildPrecautionsWnd(SceneObject& root) {
    WindowBuilder<PrecautionsWnd> b(root);
    Kit::Blocker(root);
    b.image("Panel/Bg", nullptr, "common_notes_bg");
    b.label("Panel/Title", &PrecautionsWnd::Title);
    ScrollRect& scroll = b.add<ScrollRect>("Panel/Scroll", &PrecautionsWnd::NoteScrollRect);
    SceneObject& viewport = b.object("Panel/Scroll/Viewport");
    viewport.transform().setSize({600.0f, 400.0f});
    SceneObject& content = b.object("Panel/Scroll/Viewport/Content");
    // The content height of 0 is replaced in start by the note's preferred height.
    content.transform().setSize({600.0f, 0.0f});
    Label& note = b.label("Panel/Scroll/Viewport/Content/Note", &PrecautionsWnd::Note);
    note.fontSize = 24;
    note.wrap = true;
    note.transform().setSize({600.0f, 0.0f});
    scroll.viewport = &viewport.transform();
    scroll.content = &content.transform();
    scroll.horizontal = false;
    scroll.onValueChanged.bind(b.window(), &PrecautionsWnd::SetArrow);
    b.image("Panel/UpArrow", nullptr, "common_arrow_up");
    b.part("Panel/UpArrow", &PrecautionsWnd::UpArrow);
    b.image("Panel/DownArrow", nullptr, "common_arrow_down");
    b.part("Panel/DownArrow", &PrecautionsWnd::DownArrow);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &PrecautionsWnd::CloseWnd);
}

const AssetRegistration g_Registration(PrecautionsWnd::Path, BuildPrecautionsWnd);

}  // namespace

Routine PrecautionsWnd::Create(std::string title, std::string note) {
    auto request = UIHost::LoadAsync(Path);
    WindowLoader::Waiting waiting(Path);
    co_await request;
    waiting.Arrived();
    std::shared_ptr<const PrecautionsWnd> source = WindowLoader::Source<PrecautionsWnd>(*request, Path);
    if (!source) co_return;
    PrecautionsWnd& wnd = ComponentExtension::Duplicate(*source, UIHost::AlertParent(), false);
    // start reads both strings, so they must be in place before it runs.
    wnd.TitleString = std::move(title);
    wnd.NoteString = std::move(note);
}

void PrecautionsWnd::start() {
    if (Title) Title->setText(TitleString);
    if (Note) Note->setText(NoteString);
    float contentHeight = 0.0f;
    float viewportHeight = 0.0f;
    if (NoteScrollRect && NoteScrollRect->content && Note) {
        Transform& content = *NoteScrollRect->content;
        contentHeight = Note->preferredHeight();
        content.setSize({content.size().x, contentHeight});
    }
    if (NoteScrollRect && NoteScrollRect->viewport) viewportHeight = NoteScrollRect->viewport->size().y;
    // A note of 900 in the viewport of 400 scrolls and needs arrows; one of 300, or exactly 400,
    // does not.
    NeedShowArrow = contentHeight > viewportHeight;
    // Sets the first arrow state without waiting for a scroll event, and needs NeedShowArrow
    // decided beforehand. Without a scroll area it takes the top position.
    SetArrow(NoteScrollRect ? NoteScrollRect->normalizedPosition() : Vector2{0.0f, 1.0f});
    m_Escape.Push(Kit::Bound(*this, &PrecautionsWnd::CloseWnd));
    UIHost::HideChangeMask();
}

void PrecautionsWnd::SetArrow(Vector2 position) {
    // The 0.05 margins keep an arrow hidden when the note is almost at that end. For a long note,
    // y = 1 shows only the down arrow, 0.5 shows both and 0.03 only the up arrow.
    if (UpArrow) UpArrow->setActive(NeedShowArrow && position.y < 0.95f);
    if (DownArrow) DownArrow->setActive(NeedShowArrow && position.y > 0.05f);
}

void PrecautionsWnd::CloseWnd() {
    PopEscape();
    destroy(&sceneObject());
    UIHost::ReleaseAsset(Path);
    UIHost::FreeUnusedAssets();
}

void PrecautionsWnd::PopEscape() { m_Escape.Remove(); }

// Covers a window destroyed without CloseWnd, whose back-key entry would otherwise remain.
void PrecautionsWnd::onDestroy() { PopEscape(); }
