// The fixture skills' cut-scenes, written as timelines: "Strike" for single blows, "Volley" for
// blows on every enemy and "Surge" for everything else, between them using every clip type with
// the four outcome groups (Strike's flee point plays the program's own flee cut-scene). Each skill
// picture of the fixture data is registered as a cut-scene asset under
// "Assets/Bundles/Skill/{picture}.prefab".
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Assets/Prefab.h"
#include "engine/Timeline/TimelineAsset.h"

namespace FixtureCutScenes {

// Registers the three timelines and the skill pictures' assets; once is enough, again is harmless.
void Register();
// Skill picture -> the timeline it plays.
const std::map<std::string, std::string>& Pictures();
std::string AssetPath(const std::string& picture);
// The timeline ends at a stop point rather than at its last clip.
bool EndsAtStopPoint(const std::string& timeline);
std::shared_ptr<Velmo::Engine::TimelineAsset> Timeline(const std::string& name);

}  // namespace FixtureCutScenes
