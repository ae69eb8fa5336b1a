// Runs a play script against a live scene: the hand makes each gesture, waits step the frame loop
// until their condition holds or their bound of the scene's clock runs out, and expectations are
// retried the same way with a shorter bound (a mask or a tween may stand between a tap and what
// it shows). Each `expect sent` and `wait reply` takes one message that no earlier line took, each
// `expect heard` one start of a sound clip.
// The first line that fails ends the run with a report: the file, the line, what was expected
// and what was found, then the open windows. An `answer` line taps its button of the next yes/no
// box that is shown while later lines run; a script that ends with an answer still waiting fails.
// A script whose run read an asset field no asset line set, or asked an atlas for a sprite it
// lacks, fails at its end with the gaps listed.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "client/PlayScript.h"

namespace Velmo::Engine {
class Hand;
class Scene;
}  // namespace Velmo::Engine

class PlayRunner {
public:
    static constexpr double DefaultWaitBound = 10.0;
    static constexpr double DefaultExpectBound = 2.0;

    // `stepFrame` steps one frame of `scene`; `out` gets the dumps and the failure report.
    PlayRunner(Velmo::Engine::Scene& scene, std::function<void()> stepFrame, std::ostream& out);
    ~PlayRunner();
    PlayRunner(const PlayRunner&) = delete;
    PlayRunner& operator=(const PlayRunner&) = delete;

    // True when every line from the `from`th (counted from 0) held, up to the end or up to a
    // `restart` line; after one, RestartFrom() is the line to go on at in the started client.
    bool Run(const PlayScript& script, std::size_t from = 0);
    std::optional<std::size_t> RestartFrom() const { return m_RestartFrom; }

    // The short name of every message sent and received since the runner was made.
    const std::vector<std::string>& SentNames() const { return m_Sent.Names; }
    const std::vector<std::string>& ReceivedNames() const { return m_Received.Names; }

private:
    struct Traffic {
        std::vector<std::string> Names;
        std::vector<bool> Taken;
        // Takes the first message of that name not taken yet.
        bool Take(const std::string& name);
    };

    // Steps frames until `check` finds nothing wrong (an empty text) or `bound` seconds pass;
    // the last thing found wrong, or empty.
    std::string Until(const std::function<std::string()>& check, double bound);
    // Taps the waiting answer's button when a yes/no box is shown.
    void Answer();
    void Fail(const PlayScript& script, const PlayLine& line, const std::string& expected, const std::string& found);
    // False, with a report, when the asset audit recorded a gap during the run.
    bool AuditHeld(const PlayScript& script);

    Velmo::Engine::Scene& m_Scene;
    std::function<void()> m_StepFrame;
    std::ostream& m_Out;
    Traffic m_Sent;
    Traffic m_Received;
    Traffic m_Heard;  // clip names, each start once
    Velmo::Engine::Hand* m_Hand = nullptr;
    // The answer waiting for a box, and its line.
    const PlayLine* m_Answer = nullptr;
    std::optional<std::size_t> m_RestartFrom;
};
