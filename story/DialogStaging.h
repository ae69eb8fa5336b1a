// What the story window hands off at each step of a row: the transition into the next row, the
// scene-in that starts a row (with the portraits' entrance), the end of a row (exits, scene-out),
// and the title card and narration page. The window owns one staging and one card set; without a
// staging built into the program the defaults below stage nothing and go straight on, so a
// scenario still plays from its first row to its end.
//
// A feature part that stages rows derives from these, keeps what it creates on the window's
// objects, and sets the factory when the feature is installed:
//
//     DialogStaging::Factory = [] { return std::make_unique<DialogRowStaging>(); };
#pragma once

#include <functional>
#include <memory>

#include "engine/Routines/Routine.h"

namespace Velmo::Engine {
class Image;
}
namespace GameCore {
class DialogSetting;
}
class DialogWnd;

class DialogStaging {
public:
    virtual ~DialogStaging() = default;

    // Once, while the window prepares (after the asset set exists, before the story screen): the
    // portrait slots and the prop.
    virtual void Initialize(DialogWnd& wnd);
    // The transition from the row on screen to `next`; ends by calling `wnd.ShowTalk(next)`.
    // Default: the next row's music, then the row.
    virtual Velmo::Engine::Routine StartTransitions(DialogWnd& wnd, const GameCore::DialogSetting* next);
    // The scene-in of the window's current row (not a title card), holding `IsSceneIn`; it ends by
    // opening the row's text on the screen, or the narration page for a narration row. Default: the
    // row's background and scene-in sound, then the text at once.
    virtual Velmo::Engine::Routine StartSceneIn(DialogWnd& wnd);
    // The end of the current row after the player went on, holding `IsExit`; ends by calling
    // `wnd.CheckNext()`. Default: the row's talk delay, then the next row.
    virtual Velmo::Engine::Routine EndDialog(DialogWnd& wnd);
    // Places a background the window has put on `layer` for `row` (a picture larger than the
    // screen keeps one edge in view). Default: as it lies.
    virtual Velmo::Engine::Routine SetBGAlign(DialogWnd& wnd, Velmo::Engine::Image& layer,
                                              const GameCore::DialogSetting& row);
    // While the window closes, before the story screen goes: what the staging started that outlives
    // a row (loops, particles, shakes).
    virtual void Close(DialogWnd& wnd);

    static inline std::function<std::unique_ptr<DialogStaging>()> Factory;
    static std::unique_ptr<DialogStaging> Make();
};

// The title card and the narration page a row may open in place of the text box.
class DialogCards {
public:
    virtual ~DialogCards() = default;

    // Opens the card for a title row; it ends its row through `wnd.FinishShowTalk()` when it closes.
    // Default: no card; the screen's buttons come back for a next row of the text box and the row
    // ends at once.
    virtual void OpenTitle(DialogWnd& wnd, const GameCore::DialogSetting& row);
    // Opens the narration page for a narration row, likewise. Default: the row's line is logged
    // and the row ends at once.
    virtual void OpenNarratingStory(DialogWnd& wnd, const GameCore::DialogSetting& row);
    // A card or page is open (the window then ignores the end of the row from the screen).
    virtual bool TitleOpen() const { return false; }
    virtual bool NarratingStoryOpen() const { return false; }
    // Auto was switched on the story screen.
    virtual void ResetAuto(bool isAuto) { (void)isAuto; }

    static inline std::function<std::unique_ptr<DialogCards>()> Factory;
    static std::unique_ptr<DialogCards> Make();
};
