// The screen hub's static operations. Until the hub component exists every operation does
// nothing at all (no callback runs), as before the first login has finished loading; the one
// exception, CheckLoadTheOpenMainScreen, marks the first login once all account data is loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/Screens/ChangeMask.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"

class MainScreen : public Velmo::Engine::Component {
public:
    // The hub; none until it is created.
    static MainScreen* Instance();

    // The first time GData::IsAllDataLoad holds: sets GData::IsFirsLogin and logs
    // "All account data loaded." once. Every load handler calls it.
    static void CheckLoadTheOpenMainScreen();

    static void IntoChangeMask(std::function<void()> callBack, ChangeMask::MaskType mask, bool needBlur);
    static void OutChangeMask(std::function<void()> callBack);
    static void OutChangeMask();
    static void CreateTip(Velmo::Engine::Vector3 position, const std::string& message);
    static void OpenMainWnd();
    static void OpenGuideWnd(uint32_t groupId);
    static void CheckBundle(std::function<void()> endAction);
    static void OutCloud(std::function<void()> endAction);

    // Forgets that the first login was marked (a fresh hub, for tests and tools).
    static void Reset();
};
