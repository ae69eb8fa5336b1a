/*
 * Scans the command line for the preview switch and, when it is given, runs the cut-scene preview
 * and returns its exit code, lending it an in-memory preferences store if none is installed.
 */
#include "client/SkillPreviewOption.h"

#include <memory>
#include <ostream>
#include <string>

#include "app/Platform/PlatformServices.h"
#include "cutscene/SkillEditor.h"
#include "platform/Preferences/MemoryPreferences.h"

std::optional<int> RunSkillPreviewOption(int argc, const char* const* argv, std::ostream& out) {
    std::optional<std::string> skill;
    std::optional<std::string> folder;
    bool given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--skill-preview") {
            given = true;
            if (i + 1 < argc) skill = argv[++i];
        } else if (arg == "--skill-folder" && i + 1 < argc) {
            folder = argv[++i];
        }
    }
    // Arguments not known here were passed over, since main parses the same list itself once this
    // returns none.
    if (!given) return std::nullopt;
    if (!skill || skill->empty()) {
        out << "--skill-preview needs a skill id\n";
        return 2;
    }
    // The editor keeps its choices in the preferences store; a preview run starts from the defaults.
    const bool own = PlatformServices::Current().Preferences == nullptr;
    if (own)
        PlatformServices::Install(
            {nullptr, std::make_shared<Velmo::Platform::MemoryPreferences>(), nullptr, nullptr, nullptr});
    const int code = SkillPreview::Run(*skill, folder, out);
    // `own` was read before the install, so a store the caller had already set stays in place.
    if (own) PlatformServices::Install({});
    return code;
}
