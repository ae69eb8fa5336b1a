// The developer switch `--skill-preview SKILLID [--skill-folder FOLDER]` of the headless client:
// it plays the skill's cut-scene in the skill preview editor, prints what it did and ends the run.
#pragma once

#include <iosfwd>
#include <optional>

// The run's exit code when the switch is given (0: the cut-scene played to its end; 1: no
// cut-scene or it did not end; 2: the switch lacks its skill id); none without the switch.
std::optional<int> RunSkillPreviewOption(int argc, const char* const* argv, std::ostream& out);
