// The create step every bundle window shares: load its interface asset through the shell's asset
// loader, copy it under the parent, fill its argument fields, show it. A missing asset ends the
// routine without a window and without a message.
#pragma once

#include <functional>
#include <string>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/UIHost.h"

struct WindowLoader {
    // `created` (optional) receives the shown window.
    template <class W>
    static Velmo::Engine::Routine Load(std::string path, Velmo::Engine::SceneObject* parent,
                                       std::function<void(W&)> fill, std::function<void(W&)> created = nullptr) {
        auto request = UIHost::LoadAsync(path);
        co_await request;
        auto prefab = request->template asset<Velmo::Engine::Prefab>();
        const W* source = prefab ? prefab->template component<W>() : nullptr;
        if (!source) co_return;
        W& wnd = ComponentExtension::Duplicate(*source, parent, false);
        if (fill) fill(wnd);
        ComponentExtension::SetActive(Velmo::Engine::RefBase(&wnd), true);
        if (created) created(wnd);
    }
};
