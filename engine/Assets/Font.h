// A font file: a name only, nothing is rasterised.
#pragma once

#include "engine/Assets/Asset.h"

namespace Velmo::Engine {

class Font final : public Asset {
public:
    using Asset::Asset;
};

}  // namespace Velmo::Engine
