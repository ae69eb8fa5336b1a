// The talk log of a story: the lines shown so far, one cell a row in the order first shown, each
// row once, with a button that replays a row's voice when the story preloaded one. Made hidden by
// the story screen, opened from its menu, destroyed with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "core/Collections/Dictionary.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"

namespace GameCore {
class DialogSetting;
}
class DialogLoadInfo;

class DialogLogUnit : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NameObj{"DialogLogUnit.NameObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TalkName{"DialogLogUnit.TalkName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Talk{"DialogLogUnit.Talk"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Background{"DialogLogUnit.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> VoiceBtn{"DialogLogUnit.VoiceBtn"};

    const GameCore::DialogSetting* Dialog = nullptr;
    std::function<void(const GameCore::DialogSetting*)> PlayVoiceAction;

    void SetData(const GameCore::DialogSetting* dialog);
    void ClickVoiceBtn();
};

class TalkLogWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    static constexpr float CellHeight = 157.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"TalkLogWnd.Scroller"};
    std::function<void()> OnClose;
    // Shared with the story window, which owns it.
    std::shared_ptr<::DialogLoadInfo> DialogLoadInfo;
    Velmo::Collections::Dictionary<uint32_t, const GameCore::DialogSetting*> DialogXmls;

    void Initialize(std::shared_ptr<::DialogLoadInfo> dialogLoadInfo);
    void AddDialog(const GameCore::DialogSetting* dialog);
    void Open();
    void PlayVoice(const GameCore::DialogSetting* dialog);
    void CloseWnd();

    int cellCount() const override { return static_cast<int>(DialogXmls.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;
};

// Builds the log window's template on `root`.
void BuildTalkLogWnd(Velmo::Engine::SceneObject& root);
