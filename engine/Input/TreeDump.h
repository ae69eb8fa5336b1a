// The interface as text, for a person looking at a headless screen: an indented tree of object
// names with what each shows (a label's text, an image's or a sprite renderer's sprite, a button's
// and an input field's state, an audio source's clip and whether it plays). An inactive object is
// one line; what lies below it is counted, not listed.
//
//     MainWnd(Clone)
//       Panel
//         PlayerName  label "Tester"
//         ExpBar  image "exp_bar"
//         MenuBtn  image "Menu_Btn_n"  button
//         LevelTip  [inactive, 2 below]
#pragma once

#include <string>

namespace Velmo::Engine {

class Scene;
class SceneObject;

namespace TreeDump {

// The object and everything shown below it, each line ending in a newline.
std::string Of(const SceneObject& root);
// The open windows: every canvas, every window's copy whole (a world screen or a battle's field
// and its canvas alike) and every other screen there. With `rects`, each shown object's
// screen rectangle and whether it is a touch target ("touch").
std::string Windows(const Scene& scene, bool rects = false);

}  // namespace TreeDump

}  // namespace Velmo::Engine
