// Puts the skill cut-scenes into the program: the battle window's cut-scene player.
#pragma once

#include "battle/ITimeLineEditor.h"
#include "cutscene/TimeLineEnum.h"

class BattleWnd;

namespace CutsceneFeature {

void Install();

// The battle window's scene references for a cut-scene; backdrops, spotlight sheets and cut-in
// templates get the renderer or cut-in they are driven through when they lack one.
TimeLineEditorParameter BattleParameter(BattleWnd& wnd);

// Copies the asset under the battle window, binds its controller to the window (EndReset off,
// the monsters' HP bars moved by each hit) and plays it; none, and no copy, without a controller.
ITimeLineEditor* PlayInBattle(BattleWnd& wnd, const Velmo::Engine::Prefab& asset, ITimeLineEditor::PlayArgs args);

}  // namespace CutsceneFeature
