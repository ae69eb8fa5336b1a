// The guild window's message board: members post general, strategy and information messages and
// read them oldest at the top, filtered by kind; the oldest line coming into view asks the store
// for older messages, and every store update redraws the board.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "ui/Kit/Subscriptions.h"

class GuildMessageUint : public Velmo::Engine::Component {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using MessagePtr = IGuildManager::GuildMessagePtr;

    static constexpr Velmo::Engine::Color OwnNameColor{0xF8 / 255.0f, 0xBD / 255.0f, 0x62 / 255.0f, 1.0f};

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GuildMessageUint.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NormalPart{"GuildMessageUint.NormalPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SystemPart{"GuildMessageUint.SystemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"GuildMessageUint.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Message{"GuildMessageUint.Message"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SystemMessage{"GuildMessageUint.SystemMessage"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> General{"GuildMessageUint.General"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Strategy{"GuildMessageUint.Strategy"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Inform{"GuildMessageUint.Inform"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerName{"GuildMessageUint.PlayerName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TimeText{"GuildMessageUint.TimeText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DateText{"GuildMessageUint.DateText"};

    // No message, or one whose poster's hero rows are missing, hides the line.
    void SetData(const MessagePtr& message);
};

class GuildMessageWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using MessagePtr = IGuildManager::GuildMessagePtr;
    using Kind = GameCore::Guilds::Protocols::Structure::GuildMessageType;

    static constexpr float CellViewSize = 100.0f;
    static constexpr uint32_t GeneralName = 4606;
    static constexpr uint32_t StrategyName = 4607;
    static constexpr uint32_t InformName = 4608;
    // The all-kinds filter's and the send button's captions.
    static constexpr uint32_t AllName = 9601;
    static constexpr uint32_t SendText = 9678;
    static constexpr Velmo::Engine::Color BlueColor{0x1C / 255.0f, 0x60 / 255.0f, 0x87 / 255.0f, 1.0f};
    static constexpr Velmo::Engine::Color PinkColor{0x6F / 255.0f, 0x18 / 255.0f, 0x40 / 255.0f, 1.0f};
    static constexpr Velmo::Engine::Color OrangeColor{0xC3 / 255.0f, 0x50 / 255.0f, 0x22 / 255.0f, 1.0f};

    Velmo::Engine::AssetRef<Velmo::Engine::InputField> InputMessage{"GuildMessageWnd.InputMessage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TypeText{"GuildMessageWnd.TypeText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> MessageTypeImage{"GuildMessageWnd.MessageTypeImage"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> TagBtnAtlas{"GuildMessageWnd.TagBtnAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectType{"GuildMessageWnd.SelectType"};
    // General, Strategy, Informl.
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> TagBtnFrames{"GuildMessageWnd.TagBtnFrames"};
    // All, General, Strategy, Informl.
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> TagFrames{"GuildMessageWnd.TagFrames"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"GuildMessageWnd.Scroller"};
    Velmo::Engine::AssetRef<GuildMessageUint> LineTemplate{"GuildMessageWnd.LineTemplate"};

    Kind MessageType = Kind::General;
    Kind FilterType = Kind::All;
    std::vector<MessagePtr> AllMessages;
    std::vector<MessagePtr> ShowMessages;
    int64_t FirstFilterTypeTime = 0;

    void ClickSelectMessageType();
    void ClickTabBtn(Kind target);
    void ClickCloseSelectType();
    void ClickFilterType(Kind type);
    void ClickSendAddMessage();
    void ProtocolUpdateMessage();
    // Rebuilds both lists from the store and reloads at `scrollPosition` (0 top, 1 bottom; not a
    // number reads as the bottom).
    void UpdateMessage(float scrollPosition);
    // The list's position from 0 to 1; not a number while every line fits.
    float ScrollPosition() const;

    // A message's posting time in ticks, from its time-based id; 0 for an id that carries none.
    static int64_t PostedTicks(const MessagePtr& message);

    int cellCount() const override { return static_cast<int>(ShowMessages.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(TagBtnFrames);
        v(TagFrames);
    }

protected:
    void start() override;
    void onDestroy() override { m_Events.Clear(); }

private:
    void SetMessageTypeString();
    void ShowMessageTypeImage();
    void ShowTagFrame();
    void ShowTagBtnFrame();
    void SendGetGuildMessage();

    Kit::Subscriptions m_Events;
    bool m_Placing = false;
};

void BuildGuildMessageUint(Velmo::Engine::SceneObject& root);
void BuildGuildMessageWnd(Velmo::Engine::SceneObject& root);
