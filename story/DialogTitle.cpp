/*
 * Builds the chapter title card and runs its two animations as routines that start a tween, wait a
 * fixed time and go on. StartShow resets the pieces, brings them in one after another and opens
 * the tap area last. A tap through ClickEvent or the wait in AutoClick then leads to StartClose,
 * which lets one CloseShow through by way of m_Closing. IsAuto is shared by both ways: it decides
 * whether AutoClick is started at the end of the show and whether a tap counts.
 */
#include "story/DialogTitle.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/GameSettingContext.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"

using namespace Velmo::Engine;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenPosition;
using Velmo::UI::TweenScale;

const std::string DialogTitle::Path = WindowPath::InBundles("GUI/DialogWnd/DialogTitle");

namespace {

// Rest and outer positions of the two side ornaments. StartShow moves from Out to In and CloseShow
// from In to Out, so a change here alters both directions together.
const Vector3 LeftOut{-310, 361, 0}, LeftIn{-221, 323, 0};
const Vector3 RightOut{435, -350, 0}, RightIn{155, -310, 0};

// The alpha is set at once, so the piece holds its first value before the tween's first step.
// Begin is given only the end value, so the start value is written on the tween afterwards. A
// missing piece is passed over and the rest of the card still plays.
void Fade(CanvasGroup* group, float from, float to, float seconds) {
    if (!group) return;
    group->setAlpha(from);
    TweenAlpha* tween = TweenAlpha::Begin(group->sceneObject(), seconds, to);
    tween->from = from;
}

void Move(CanvasGroup* group, Vector3 from, Vector3 to, float seconds) {
    if (!group) return;
    group->transform().setLocalPosition(from);
    TweenPosition* tween = TweenPosition::Begin(group->sceneObject(), seconds, to);
    tween->from = from;
}

}  // namespace

void DialogTitle::Build(SceneObject& root) {
    WindowBuilder<DialogTitle> b(root);
    b.bind(&DialogTitle::Card, b.add<CanvasGroup>(""));
    b.image("TitleBlack", nullptr, "story_title_black");
    b.bind(&DialogTitle::TitleBlack, b.add<CanvasGroup>("TitleBlack"));
    b.bind(&DialogTitle::TitleArea, b.add<CanvasGroup>("TitleArea"));
    b.image("TitleArea/TitleLeft", nullptr, "story_title_left");
    b.bind(&DialogTitle::TitleLeft, b.add<CanvasGroup>("TitleArea/TitleLeft"));
    b.image("TitleArea/TitleRight", nullptr, "story_title_right");
    b.bind(&DialogTitle::TitleRight, b.add<CanvasGroup>("TitleArea/TitleRight"));
    b.image("TitleArea/TitleLine", nullptr, "story_title_line");
    b.object("TitleArea/TitleLine", &DialogTitle::TitleLine);
    b.image("TitleArea/MainTitle", &DialogTitle::MainTitle);
    b.bind(&DialogTitle::MainTitleGroup, b.add<CanvasGroup>("TitleArea/MainTitle"));
    b.label("TitleArea/Title", &DialogTitle::Title);
    b.bind(&DialogTitle::TitleText, b.add<CanvasGroup>("TitleArea/Title"));
    // A clear picture: the tap that goes on.
    b.image("TitleClickArea", nullptr, "common_touch_area").color = Color::clear();
    b.button("TitleClickArea", &DialogTitle::ClickEvent);
    b.fill("TitleClickArea");
    b.object("TitleClickArea", &DialogTitle::TitleClickArea);
    // A chapter picture for each title row of the story tables, by the row's name.
    b.window().ChapterAtlas = Atlases::FromTables(
        "ChapterAtlas", [](const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
            // Without the story table no names are added.
            if (!settings.Dialog) return;
            for (const auto& row : *settings.Dialog)
                if (row->NameType == GameCore::NameType::TITLE) names.push_back(Velmo::StrOrEmpty(row->Name));
        });
}

namespace {
// Path is defined higher up in this file, so it is initialised before this static object reads it;
// keep that order.
const AssetRegistration g_Registration(DialogTitle::Path, DialogTitle::Build);
}

// IsAuto is stored before the routine starts, because StartShow reads it once the pieces are in.
void DialogTitle::SetData(const GameCore::DialogSetting* aDialog, bool isAuto) {
    IsAuto = isAuto;
    startRoutine(StartShow(aDialog));
}

// Counted from the start, the waits give: backdrop at 0 s, side ornaments at 0.5, line at 0.9,
// chapter picture at 1.3, text at 1.8, tap area at 2.2. The waits and the tween lengths are
// separate numbers, so a longer tween does not push back the next step by itself.
Routine DialogTitle::StartShow(const GameCore::DialogSetting* aDialog) {
    if (Card) Card->setAlpha(1);
    // Everything up to the first wait puts the pieces into their hidden state, whatever alpha,
    // place or scale the copied template had.
    for (CanvasGroup* group :
         {TitleBlack.get(), TitleLeft.get(), TitleRight.get(), MainTitleGroup.get(), TitleText.get()})
        if (group) group->setAlpha(0);
    if (TitleLeft) TitleLeft->transform().setLocalPosition({-1155, 255, 0});
    if (TitleRight) TitleRight->transform().setLocalPosition({1155, -235, 0});
    if (TitleText) TitleText->transform().setLocalPosition({0, 70, 0});
    if (TitleLine) TitleLine->transform().setLocalScale({0, 1, 1});

    if (Title) Title->setText(aDialog ? Velmo::StrOrEmpty(aDialog->Talk) : std::string());
    // The tap area stays off until the last piece is in, so a tap cannot start the close while the
    // show routine is still moving the same pieces.
    if (TitleClickArea) TitleClickArea->setActive(false);
    if (MainTitle) {
        MainTitle->sprite = ChapterAtlas && aDialog ? ChapterAtlas->getSprite(Velmo::StrOrEmpty(aDialog->Name)) : nullptr;
        // The size is taken from the sprite, so it has to follow the line that sets it.
        MainTitle->setNativeSize();
    }

    Fade(TitleBlack.get(), 0, 1, 0.3f);
    co_await WaitForSeconds{0.5f};
    Fade(TitleLeft.get(), 0, 1, 0.4f);
    Move(TitleLeft.get(), LeftOut, LeftIn, 0.4f);
    Fade(TitleRight.get(), 0, 1, 0.4f);
    Move(TitleRight.get(), RightOut, RightIn, 0.4f);
    co_await WaitForSeconds{0.4f};
    if (TitleLine) TitleLine->transform().setLocalScale({0, 1, 1});
    // Only x goes from 0 to 1, so the line widens at full height. It takes 0.5 s against a wait of
    // 0.4 s, so the chapter picture starts fading in 0.1 s before the line is done.
    if (TitleLine) TweenScale::Begin(*TitleLine, 0.5f, Vector3{1, 1, 1})->from = Vector3{0, 1, 1};
    co_await WaitForSeconds{0.4f};
    Fade(MainTitleGroup.get(), 0, 1, 0.4f);
    co_await WaitForSeconds{0.5f};
    Move(TitleText.get(), {0, 70, 0}, {0, 0, 0}, 0.4f);
    Fade(TitleText.get(), 0, 1, 0.4f);
    co_await WaitForSeconds{0.4f};
    if (TitleClickArea) TitleClickArea->setActive(true);
    // IsAuto is read here and not at the start, so a ResetAuto during the show still counts:
    // switched on at 1.0 s, the card starts closing at 2.2 + 2.0 = 4.2 s.
    if (IsAuto) startRoutine(AutoClick());
}

void DialogTitle::ClickEvent() {
    if (!IsAuto) StartClose();
}

Routine DialogTitle::AutoClick() {
    co_await WaitForSeconds{2.0f};
    StartClose();
}

// One close however it is asked for: a tap after auto was switched off while the auto close waited
// would otherwise start the fade-out again halfway through.
void DialogTitle::StartClose() {
    if (m_Closing) return;
    m_Closing = true;
    startRoutine(CloseShow());
}

Routine DialogTitle::CloseShow() {
    // Set here as well as in StartClose, since this routine is public and can be started directly;
    // a later tap then finds the close already under way.
    m_Closing = true;
    if (TitleClickArea) TitleClickArea->setActive(false);
    Fade(TitleArea.get(), 1, 0, 0.4f);
    co_await WaitForSeconds{0.4f};
    Fade(TitleLeft.get(), 1, 0, 0.4f);
    Move(TitleLeft.get(), LeftIn, LeftOut, 0.4f);
    Fade(TitleRight.get(), 1, 0, 0.4f);
    Move(TitleRight.get(), RightIn, RightOut, 0.4f);
    co_await WaitForSeconds{0.4f};
    Fade(TitleBlack.get(), 1, 0, 0.3f);
    co_await WaitForSeconds{0.3f};
    // CloseAction is a member of this component, so it runs before the card's object is destroyed.
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}
