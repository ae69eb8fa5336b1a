// The battle window's stage as a cut-scene binds to it.
#pragma once

#include "cutscene/TimeLineEnum.h"

class BattleWnd;

// The window's camera at rest, its background layers, backdrops, spotlights, templates and unit
// parent. Backdrops and spotlight sheets get the renderer, and cut-in templates the cut-in, they
// are driven through when they lack one.
TimeLineEditorParameter TimeLineParamter(BattleWnd& wnd);
