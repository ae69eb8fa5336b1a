// The confirmation of a guaranteed-point exchange, as the screen router opens it on the alert
// canvas: the hero's pictures, rank, element and a question naming the hero. Confirming runs the
// send action with the row; it takes the transition mask away and frees the back key once its
// pictures are in.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"

class GuaranteedExchangeCheckWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;
    using Row = GameCore::HeroSystem::DrawCardSetting;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"GuaranteedExchangeCheckWnd.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"GuaranteedExchangeCheckWnd.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"GuaranteedExchangeCheckWnd.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroElement{"GuaranteedExchangeCheckWnd.HeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"GuaranteedExchangeCheckWnd.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckWord{"GuaranteedExchangeCheckWnd.CheckWord"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"GuaranteedExchangeCheckWnd.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"GuaranteedExchangeCheckWnd.ElementAtlas"};

    std::function<void(const Row*)> SendProtocolAction{};
    const Row* DrawCardXml = nullptr;
    std::vector<std::string> LoadPaths;
    std::map<std::string, std::shared_ptr<Velmo::Engine::Sprite>> LoadHeroPics;
    bool IsClickClose = false;
    bool LoadHeroFinish = false;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void(const Row*)> sendAction,
                                         const Row* drawXml);

    void Initialize(const Row* row);
    void ClickSendBtn();
    void CloseWnd();
    void ReleaseResource();

protected:
    void onDestroy() override;

private:
    Velmo::Engine::Routine InitializeRoutine();
    Velmo::Engine::Routine LoadHeroPic(const GameCore::HeroSystem::HeroBookSetting* book);
    Velmo::Engine::Routine LoadOne(std::string path, Velmo::Engine::Ref<Velmo::Engine::Image> image, bool isBody,
                                   const GameCore::HeroSystem::HeroBookSetting* book);
    void Ready();

    EscapeEntry m_Escape;
    EscapeLock m_EscapeLock;
    bool m_Ready = false;
};
