// The stage screens' atlases whose sprite names come from the stage tables: area pictures, story
// pictures and the icons of first-clear rewards.
#pragma once

#include <string>

#include "ui/Atlases/Atlases.h"

namespace StageAtlases {

// The area table's pictures (map markers, area banners, event entries), by `Pic`.
Atlases::AtlasPtr AreaPictures(std::string name);
// The stage table's story pictures, by `StoryPic`.
Atlases::AtlasPtr StoryPictures(std::string name);
// The icons of the items a stage gives on its first clear, whatever their folder.
Atlases::AtlasPtr FirstPassIcons(std::string name);

}  // namespace StageAtlases
