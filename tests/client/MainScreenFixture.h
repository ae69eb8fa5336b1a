// The screen router's tests: a logged-in scene without the boot chain, whose feature windows are
// stand-ins, and what the tests count of it.
#pragma once

#include <algorithm>
#include <string>

#include "app/Screens/MainScreen.h"
#include "tests/client/ScreenHubFixture.h"

namespace Velmo::Testing {

class MainScreenTest : public ScreenHubFixture {
protected:
    bool Opened(const std::string& name) const { return std::count(m_Opened.begin(), m_Opened.end(), name) > 0; }

    size_t HubCount() const {
        size_t count = 0;
        for (size_t i = 0; i < m_Scene.rootCount(); ++i)
            count += m_Scene.root(i).getComponentsInChildren<MainScreen>(true).size();
        return count;
    }
};

}  // namespace Velmo::Testing
