// The developers' story panel: plays a first row (and a second chain) in the story window without
// reporting completion, and reloads the game data so that edited story rows can be played again
// without restarting. Placed by its asset; no game screen opens it.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"

class DialogOpenWnd : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/Dialog/DialogOpenWnd";
    static constexpr uint32_t FirstHintText = 2604, SecondHintText = 2605, NoRowText = 2608, NotANumberText = 2609;

    Velmo::Engine::AssetRef<Velmo::Engine::InputField> InputFirstDialog{"DialogOpenWnd.InputFirstDialog"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> InputSecondDialog{"DialogOpenWnd.InputSecondDialog"};
    // The fields' hints, shown while they are empty.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FirstHint{"DialogOpenWnd.FirstHint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SecondHint{"DialogOpenWnd.SecondHint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Message{"DialogOpenWnd.Message"};

    void ClickStart();
    void ReloadXml();
    void CloseWnd();
    bool Reloading() const { return m_Reloading; }

protected:
    void start() override;

private:
    Velmo::Engine::Routine Reload();
    bool m_Reloading = false;
};
