// The guild window's lists name their rows by index ("Row0", "Row1", ...): rows copied from one
// template would otherwise share one path. Rows the list parks give their names up, so a path
// always names the row shown.
#pragma once

#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RecyclingList.h"

namespace GuildListRows {

inline void Name(Velmo::Engine::SceneObject& cell, int index) { cell.setName("Row" + std::to_string(index)); }

// After a reload: every hidden row of kind `Row` (not the template) is renamed.
template <class Row>
void ParkHidden(Velmo::Engine::RecyclingList& list) {
    Velmo::Engine::SceneObject& content = list.content ? *list.content : list.sceneObject();
    for (size_t i = 0; i < content.childCount(); ++i) {
        Velmo::Engine::SceneObject& row = content.child(i);
        if (!row.activeSelf() && row.getComponent<Row>() && &row != list.cellTemplate.get()) row.setName("ParkedRow");
    }
}

}  // namespace GuildListRows
