// Windows copied into their places as their openers put them, for the scans that open every
// window and read what a finger meets there: the main canvas and the dialogs' canvas over it, and
// a window by its registered interface asset, by the builder its create routine runs in place, or
// by the builder of the template its host copies.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"

namespace Velmo::Testing {

// Where a window's opener puts it: under the home window, beside it under the screen router, on
// the main canvas over both, on the dialogs' canvas over everything, or inside the guild raid page,
// which the guild window moves aside and so reaches past the screen on one side and short of it on
// the other.
enum class Under { Home, Hub, MainCanvas, AlertCanvas, RaidPage };

struct ScreenWindow {
    const char* name;
    Under under;
    std::string asset;
    void (*build)(Engine::SceneObject&) = nullptr;
    bool copyOfTemplate = false;
};

inline ScreenWindow Asset(const char* name, Under under, std::string path) { return {name, under, std::move(path)}; }
inline ScreenWindow Built(const char* name, Under under, void (*build)(Engine::SceneObject&)) {
    return {name, under, {}, build};
}
// A template, copied by a host window that covers what it stands on (home, unless said).
inline ScreenWindow Template(const char* name, void (*build)(Engine::SceneObject&), Under under = Under::Home) {
    return {name, under, {}, build, true};
}

class ScreenWindowsTest : public testing::Test {
protected:
    ScreenWindowsTest() {
        GData::Reset();
        Engine::SceneObject& main = m_Scene.createObject("GameMain");
        m_MainCanvas = &m_Scene.createObject("MainCanvas", &main);
        m_MainCanvas->addComponent<Engine::Canvas>();
        m_AlertCanvas = &m_Scene.createObject("AlertCanvas", &main);
        m_AlertCanvas->addComponent<Engine::Canvas>().sortingOrder = 10;
    }
    ~ScreenWindowsTest() override { GData::Reset(); }

    // A copy of the registered asset at `path` under `parent`, shown as a window's create routine
    // shows it.
    Engine::SceneObject& Copy(const std::string& path, Engine::SceneObject& parent) {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(path);
        if (!prefab) throw std::runtime_error("no interface asset '" + path + "'");
        Engine::SceneObject& copy = m_Scene.instantiate(prefab->root(), &parent);
        copy.setActive(true);
        return copy;
    }

    // What a window stands on; a scan that opens home says where home and its neighbours are.
    virtual Engine::SceneObject& Parent(Under under) {
        if (under == Under::MainCanvas) return *m_MainCanvas;
        if (under == Under::AlertCanvas) return *m_AlertCanvas;
        throw std::logic_error("this scan opens no home window");
    }

    Engine::SceneObject& Open(const ScreenWindow& w) {
        Engine::SceneObject* parent = &Parent(w.under);
        if (w.copyOfTemplate) {
            parent = &parent->createChild(std::string(w.name) + "Host");
            parent->transform().setRectMode(Engine::Transform::RectMode::Fill);
        }
        if (w.build) {
            Engine::SceneObject& root = parent->createChild(w.name);
            // A template is a part its host's builder made, shared out in tiles until placed.
            if (w.copyOfTemplate) root.transform().setRectMode(Engine::Transform::RectMode::Tile);
            w.build(root);
            root.setActive(true);
            return root;
        }
        return Copy(w.asset, *parent);
    }

    Engine::Scene m_Scene;
    Engine::SceneObject* m_MainCanvas = nullptr;
    Engine::SceneObject* m_AlertCanvas = nullptr;
};

}  // namespace Velmo::Testing
