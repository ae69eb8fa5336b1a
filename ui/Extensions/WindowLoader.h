// The create step every bundle window shares: load its interface asset through the shell's asset
// loader, copy it under the parent, fill its argument fields, show it. A missing asset ends the
// routine without a window; when the loader says why (its bundle failed or is unknown), the message
// box shows it, so the player is not left before a screen that never changes.
//
// A load takes its bundle's reference whether or not the asset comes (UIHost::ReleaseAsset gives it
// back). A window gives back what it loaded at its close; where nothing will (no window opens, the
// holder has gone, the asset is not kept), the loader gives it back here, once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/UIHost.h"

struct WindowLoader {
    // `created` (optional) receives the shown window.
    template <class W>
    static Velmo::Engine::Routine Load(std::string path, Velmo::Engine::SceneObject* parent,
                                       std::function<void(W&)> fill, std::function<void(W&)> created = nullptr) {
        auto request = UIHost::LoadAsync(path);
        WindowLoader::Waiting waiting(path);
        co_await request;
        waiting.Arrived();
        std::shared_ptr<const W> source = Source<W>(*request, path);
        if (!source) co_return;
        W& wnd = ComponentExtension::Duplicate(*source, parent, false);
        if (fill) fill(wnd);
        ComponentExtension::SetActive(Velmo::Engine::RefBase(&wnd), true);
        if (created) created(wnd);
    }

    // The window's component of its finished interface-asset load (the asset kept alive with it).
    // None when the asset is missing or lacks the component: no window opens to give the load's
    // reference back, so it is given back here, and the loader's reason, when it has one, is shown.
    template <class W>
    static std::shared_ptr<const W> Source(const Velmo::Engine::AssetRequest& request, const std::string& path) {
        std::shared_ptr<const W> source = PartSource<W>(request, path);
        if (!source && !request.error().empty()) AlertWnd::Create("", request.error(), "");
        return source;
    }

    // As Source, for a part an open window loads (a figure's skeleton): the window shows what it
    // has without it, and nothing is told.
    template <class W>
    static std::shared_ptr<const W> PartSource(const Velmo::Engine::AssetRequest& request, const std::string& path) {
        auto prefab = request.asset<Velmo::Engine::Prefab>();
        const W* source = prefab ? prefab->template component<W>() : nullptr;
        if (!source) {
            UIHost::ReleaseAsset(path);
            return nullptr;
        }
        return std::shared_ptr<const W>(std::move(prefab), source);
    }

    // The asset of a finished load, for a holder that keeps the path and gives it back at its close.
    // None when the load gave none of type T or the holder has gone (`held` false); then nothing
    // keeps the path, and the load's reference is given back here.
    template <class T>
    static std::shared_ptr<T> Take(const Velmo::Engine::AssetRequest& request, const std::string& path, bool held = true) {
        return Take(held ? request.asset<T>() : nullptr, path);
    }

    // As above, for a load of another kind whose asset the holder has read (none when none came).
    template <class T>
    static std::shared_ptr<T> Take(std::shared_ptr<T> asset, const std::string& path, bool held = true) {
        if (!held) asset = nullptr;
        if (!asset) UIHost::ReleaseAsset(path);
        return asset;
    }

    // The reference of a load while the routine that asked for it waits: a routine stopped with its
    // host (the window closed or hidden meanwhile) never reaches Take, so the guard gives it back.
    class Waiting {
    public:
        explicit Waiting(std::string path) : m_Path(std::move(path)) {}
        ~Waiting() {
            if (!m_Path.empty()) UIHost::ReleaseAsset(m_Path);
        }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
        // The load has ended in a running routine: its reference is the routine's again.
        void Arrived() { m_Path.clear(); }

    private:
        std::string m_Path;
    };

    // Keeps `value` under `path` in the holder's table, which gives back one reference per path at
    // its close; a path it holds already was loaded again, and that load's reference goes back now.
    // True when kept.
    template <class Table, class V>
    static bool Keep(Table& table, const std::string& path, V value) {
        if (table.emplace(path, std::move(value)).second) return true;
        UIHost::ReleaseAsset(path);
        return false;
    }
};
