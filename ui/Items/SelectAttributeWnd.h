// The attribute picker: seven attribute balls, the chosen one's background lit; yes hands the
// choice to the caller, no (and the back key) closes without one.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "ui/Escape/EscapeEntry.h"

class SelectAttributeWnd : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/CommonWnd/SelectAttributeWnd";
    static constexpr int ChoiceCount = 7;
    // The buttons' captions.
    static constexpr uint32_t YesText = 1002;
    static constexpr uint32_t NoText = 1001;

    std::vector<Velmo::Engine::Ref<Velmo::Engine::Image>> m_SeletBgs;
    int m_Target = 0;
    std::function<void(int)> m_ClickYesBtn;
    std::function<void()> m_ClickNoBtn;

    // Filling the popup again keeps its one back-key entry.
    void SetData(std::function<void(int)> yesBtnAction, std::function<void()> noBtnAction);
    void SelectAttributeBall(int target);
    void ClickYesBtn();
    void ClickNoBtn();

protected:
    void onDestroy() override;

private:
    void Highlight();
    // False when the popup is already closing: its callbacks run at most once.
    bool Close();
    EscapeEntry m_Escape;
    bool m_Closed = false;
};
