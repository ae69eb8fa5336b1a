// Play scripts: the player's hand as text, one gesture, wait or expectation a line, so that a
// headless run can walk through windows and check what they show and send.
//
//     # comment
//     wait window MainWnd 30
//     tap MainWnd/Panel/SettingBtn
//     expect text SettingWnd/Panel/Bgm/Volume "100"
//     back
//     wait closed SettingWnd
//
// Lines: tap PATH [X Y] | hold PATH SECONDS | drag PATH PATH | pinch PATH FACTOR |
// type PATH "TEXT" | clear PATH | back | answer yes|no | dump [rects] | wait SECONDS | restart |
// wait window NAME [BOUND] | wait closed NAME [BOUND] | wait reply M2C_NAME [BOUND] |
// expect text PATH "TEXT" [BOUND] | expect sent C2M_NAME [BOUND] |
// expect shown PATH [BOUND] | expect hidden PATH [BOUND] | expect sprite PATH "NAME" [BOUND] |
// expect heard CLIP [BOUND] | expect interactable PATH [BOUND] | expect uninteractable PATH [BOUND].
// `sprite` reads an image's (or a sprite renderer's) sprite name, `heard` takes one start of a
// sound clip of that name that no earlier line took, `interactable` a button's state.
// A tap's X Y is an offset in screen pixels from the centre of the object's rectangle; `answer`
// taps that button of the next yes/no box that opens (or of the one open now); `restart` ends the
// client where it stands, as a kill would, and starts it again against the same server, the
// script going on at the next line. An object is shown when it is active with every object above
// it and none of their group alphas is 0; hidden otherwise (a view faded out is hidden).
// A token with spaces is written in double quotes (\" and \\ inside). Bounds and waits are in
// seconds of the scene's clock.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class PlayScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayLine {
    enum class Kind {
        Tap,
        Hold,
        Drag,
        Pinch,
        Type,
        Clear,
        Back,
        Answer,
        Dump,
        Wait,
        WaitWindow,
        WaitClosed,
        WaitReply,
        ExpectText,
        ExpectSent,
        ExpectShown,
        ExpectHidden,
        ExpectSprite,
        ExpectHeard,
        ExpectInteractable,
        ExpectUninteractable,
        ExpectCount,
        Restart
    };

    Kind What = Kind::Tap;
    int Number = 0;      // in the file, from 1
    std::string Source;  // the line as written, without surrounding blanks
    // The object path; for waits the window's name; for messages the message's name.
    std::string Path;
    std::string Target;    // where a drag drops
    std::string Text;      // what is typed or expected
    double Value = 0.0;    // seconds held or waited, a pinch's factor
    double OffsetX = 0.0;  // a tap's offset from the centre, in screen pixels
    double OffsetY = 0.0;
    bool Yes = true;     // an answer's
    bool Rects = false;  // a dump with each object's screen rectangle
    std::optional<double> Bound;
};

struct PlayScript {
    std::string File;
    std::vector<PlayLine> Lines;
};

// Reads a script; a line it cannot read throws PlayScriptError "FILE:LINE: what is wrong".
PlayScript ParsePlayScript(std::string_view text, const std::string& file);
PlayScript LoadPlayScript(const std::filesystem::path& path);
