/*
 * Shows one hero's picture full screen, with zooming, a quarter turn, a switch to a second picture
 * and buttons that can be hidden. SetData must come first: it sets the normal body and face and
 * remembers the book row from which LoadSPPic later finds the second picture. Whenever the shown
 * picture changes, SetFrameSize runs and then ResetView, which derives MinScale from the frame
 * size. Zooming, turning and the zoom bar all work from that MinScale, the scale at which the
 * whole frame fits the screen.
 */
#include "heroes/ShowHeroPic.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "heroes/HeroExtensions.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

// Must stay above g_Registration: statics in one source file are initialised in order of
// definition, and the registration reads this path.
const std::string ShowHeroPic::Path = WindowPath::InBundles("GUI/HeroWnd/ShowHeroPic");

namespace {

void BuildShowHeroPicAsset(SceneObject& root) {
    WindowBuilder<ShowHeroPic> b(root);
    b.add<CheckHeroDrag>("PicArea", &ShowHeroPic::CheckHeroDrag);
    b.image("PicArea", nullptr, "common_white").color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    b.button("PicArea", &ShowHeroPic::OpenHideBtn);
    b.image("PicArea/Frame", &ShowHeroPic::m_ScaleAnsRotObj);
    b.image("PicArea/Frame/HeroPic", &ShowHeroPic::m_HeroPic);
    // The face is a child of the body picture, so it hides, turns and scales along with it.
    b.image("PicArea/Frame/HeroPic/HeroFace", &ShowHeroPic::m_HeroFace);
    b.image("PicArea/Frame/HeroSP_Pic", &ShowHeroPic::HeroSP_Pic).sceneObject().setActive(false);
    b.object("ButtonPart", &ShowHeroPic::ButtonPart);
    b.image("ButtonPart/CloseBtn", nullptr, "common_close_btn");
    // The close and rotate buttons are only stored here; start() binds their clicks, as it does
    // the drag of the zoom handle.
    b.button("ButtonPart/CloseBtn", nullptr, &ShowHeroPic::m_CloseBtn);
    b.image("ButtonPart/RotBtn", nullptr, "hero_pic_rotate_btn");
    b.button("ButtonPart/RotBtn", nullptr, &ShowHeroPic::m_RotBtn);
    b.image("ButtonPart/SwitchBtn", nullptr, "hero_pic_switch_btn");
    b.button("ButtonPart/SwitchBtn", &ShowHeroPic::ClickSwitchHero);
    b.image("ButtonPart/HideBtn", nullptr, "hero_pic_hide_btn");
    b.button("ButtonPart/HideBtn", &ShowHeroPic::ClickHideBtn);
    b.object("ButtonPart/ScaleBar", &ShowHeroPic::ScaleBackground);
    b.add<PointerEvents>("ButtonPart/ScaleBar/Handle", &ShowHeroPic::m_DragScaleEvent);
    root.setActive(false);
}

const AssetRegistration g_Registration(ShowHeroPic::Path, BuildShowHeroPicAsset);

}  // namespace

void BuildShowHeroPic(SceneObject& root) { BuildShowHeroPicAsset(root); }

void ShowHeroPic::start() {
    if (m_CloseBtn) m_CloseBtn->onClick.bind(*this, &ShowHeroPic::ClickCloseBtn);
    if (m_RotBtn) m_RotBtn->onClick.bind(*this, &ShowHeroPic::ClickRotate);
    if (ScaleBackground) ScaleBackground->setActive(true);
    if (m_DragScaleEvent) m_DragScaleEvent->drag.bind(*this, &ShowHeroPic::ScaleDragValue);
}

void ShowHeroPic::onDestroy() { stopAllRoutines(); }

// Gives the largest scale, never above 1, at which both sides fit. A size twice the screen's width
// and 1.25 times its height has the ratios 0.5 and 0.8, so the result is 0.5.
float ShowHeroPic::GetMinScale(Vector2 size) {
    float s = size.x > ScreenWidth ? ScreenWidth / size.x : 1.0f;
    if (size.y > ScreenHeight && ScreenHeight / size.y < s) s = ScreenHeight / size.y;
    return s;
}

void ShowHeroPic::SetSize(float scale, bool scaleDragSet) {
    NowScale = scale;
    if (m_ScaleAnsRotObj) m_ScaleAnsRotObj->transform().setLocalScale({scale, scale, 1.0f});
    // Moves the handle to the end that stands for MinScale, so callers passing true must also pass
    // MinScale as the scale. A drag passes false, because it has already placed the handle.
    if (scaleDragSet && MinScale < 1.0f && m_DragScaleEvent) {
        Vector3 p = m_DragScaleEvent->transform().localPosition();
        p.x = -HandleEnd;
        m_DragScaleEvent->transform().setLocalPosition(p);
    }
}

void ShowHeroPic::SetFrameSize(Vector2 pictureSize) {
    // The margin is part of the stored size, so the fit calculation leaves room for the frame as
    // well.
    ScaleAnsRotObjZize = {pictureSize.x + FrameMargin, pictureSize.y + FrameMargin};
    if (m_ScaleAnsRotObj) m_ScaleAnsRotObj->transform().setSize(ScaleAnsRotObjZize);
}

void ShowHeroPic::ShowZoomBar(bool show) {
    if (m_DragScaleEvent)
        if (SceneObject* bar = m_DragScaleEvent->sceneObject().parent()) bar->setActive(show);
}

// Needs the frame size to be set already. The running turn is stopped first, since it would
// otherwise overwrite the angle on its next frame, and MinScale is computed before the bar and
// SetSize read it.
void ShowHeroPic::ResetView() {
    stopRoutine(m_RotRoutine);
    if (m_ScaleAnsRotObj) m_ScaleAnsRotObj->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    MinScale = GetMinScale(ScaleAnsRotObjZize);
    ShowZoomBar(MinScale < 1.0f);
    SetSize(MinScale, true);
    m_Orientation = Orientation::Landscape;
}

void ShowHeroPic::SetData(const GameCore::HeroSystem::HeroBookSetting* setting, std::shared_ptr<Sprite> body,
                          std::shared_ptr<Sprite> face) {
    IsSPHero = false;
    if (HeroSP_Pic) HeroSP_Pic->sceneObject().setActive(false);
    if (m_HeroPic) m_HeroPic->sceneObject().setActive(true);
    // Read before body is moved into the picture below; without a body the size is zero and the
    // frame is only the margin.
    BodySize = body ? body->nativeSize() : Vector2{};
    SetFrameSize(BodySize);
    // Compared before HeroBook is replaced. The flag tells LoadSPPic that HeroSP_Pic does not yet
    // hold this hero's picture; setting the same hero again leaves it as it was.
    if (!HeroBook || !setting || HeroBook->Id != setting->Id) IsChangeHero = true;
    HeroBook = setting;
    if (m_HeroPic) {
        m_HeroPic->sprite = std::move(body);
        m_HeroPic->setNativeSize();
    }
    if (m_HeroFace) {
        m_HeroFace->sprite = std::move(face);
        m_HeroFace->setNativeSize();
        // Converts a point measured from the body's top left corner, y downwards, to one measured
        // from its centre, y upwards. For an 800 by 1000 body and a face at (300, 200) this gives
        // (-100, 300).
        if (setting)
            m_HeroFace->transform().setLocalPosition(
                {setting->FaceX - BodySize.x * 0.5f, BodySize.y * 0.5f - setting->FaceY, 0.0f});
    }
    ResetView();
}

void ShowHeroPic::ScaleDragValue(const PointerEventData& eventData) {
    if (!m_DragScaleEvent) return;
    Transform& handle = m_DragScaleEvent->transform();
    Vector3 p = handle.localPosition();
    // Vertical pointer movement drives the handle along its local x axis, clamped to both ends.
    p.x = std::clamp(p.x + eventData.delta.y, -HandleEnd, HandleEnd);
    handle.setLocalPosition(p);
    // Maps the handle's travel linearly from MinScale to 1. With a MinScale of 0.5, the middle
    // position gives 0.75.
    SetSize(MinScale + (p.x + HandleEnd) / (2.0f * HandleEnd) * (1.0f - MinScale), false);
}

void ShowHeroPic::ClickSwitchHero() {
    IsSPHero = !IsSPHero;
    if (!IsSPHero) {
        // A load still running would otherwise finish later and put the second picture back on
        // screen.
        stopRoutine(m_LoadRoutine);
        if (HeroSP_Pic) HeroSP_Pic->sceneObject().setActive(false);
        if (m_HeroPic) m_HeroPic->sceneObject().setActive(true);
        SetFrameSize(m_HeroPic ? m_HeroPic->transform().size() : Vector2{});
        ResetView();
        return;
    }
    stopRoutine(m_LoadRoutine);
    m_LoadRoutine = startRoutine(LoadSPPic());
}

Routine ShowHeroPic::LoadSPPic() {
    // When the flag is clear, HeroSP_Pic still holds this hero's sprite, and toggling visibility
    // is enough.
    if (IsChangeHero) {
        if (!HeroBook) co_return;
        const std::string path = HeroExtensions::GetSPPath(*HeroBook);
        std::shared_ptr<Sprite> sprite;
        if (auto cached = LoadSprites.find(path); cached != LoadSprites.end()) {
            sprite = cached->second;
        } else if (!path.empty()) {
            SpriteLoad load = Loader ? Loader(path) : nullptr;
            if (load) {
                // The normal picture stays visible during the wait, since the swap happens only
                // after a sprite has arrived.
                co_await load;
                sprite = load->GetAsset();
            }
            // Only a successful load is kept, so a failed path is asked for again on the next
            // attempt.
            if (sprite) LoadSprites.emplace(path, sprite);
        }
        if (!sprite) {
            // The normal picture stays; IsChangeHero stays set so that the next switch tries again.
            if (HeroSP_Pic) {
                HeroSP_Pic->sprite = nullptr;
                HeroSP_Pic->sceneObject().setActive(false);
            }
            co_return;
        }
        if (m_HeroPic) m_HeroPic->sceneObject().setActive(false);
        if (HeroSP_Pic) {
            HeroSP_Pic->sprite = sprite;
            HeroSP_Pic->setNativeSize();
            HeroSP_Pic->sceneObject().setActive(true);
        }
        IsChangeHero = false;
    } else {
        if (HeroSP_Pic) HeroSP_Pic->sceneObject().setActive(true);
        if (m_HeroPic) m_HeroPic->sceneObject().setActive(false);
    }
    // Runs after setNativeSize, so the frame takes the size of the new sprite. The failure exit
    // above skips this and leaves the present zoom and angle alone.
    SetFrameSize(HeroSP_Pic ? HeroSP_Pic->transform().size() : Vector2{});
    ResetView();
}

float ShowHeroPic::FrameAngle() const {
    if (!m_ScaleAnsRotObj) return 0.0f;
    float angle = m_ScaleAnsRotObj->transform().localEulerAngles().z;
    // Brings the angle into the range up to 180, so 270 becomes -90. Rotate can then compare it
    // with its target and turn the short way.
    if (angle > 180.0f) angle -= 360.0f;
    return angle;
}

void ShowHeroPic::ClickRotate() {
    stopRoutine(m_RotRoutine);
    // Flipped before the routine starts, because Rotate reads it to choose its target. A click in
    // mid-turn therefore turns back from the angle reached so far.
    m_Orientation = m_Orientation == Orientation::Landscape ? Orientation::Portrait : Orientation::Landscape;
    m_RotRoutine = startRoutine(Rotate());
}

Routine ShowHeroPic::Rotate() {
    constexpr float Tolerance = 0.01f;
    const float start = FrameAngle();
    float target = 0.0f;
    if (m_Orientation == Orientation::Portrait) {
        // A picture on its side swaps width and height, so the fit is computed with the two
        // exchanged.
        MinScale = GetMinScale({ScaleAnsRotObjZize.y, ScaleAnsRotObjZize.x});
        target = ScreenLandscapeLeft ? -90.0f : 90.0f;
        if (std::fabs(start - target) < Tolerance) co_return;
    } else {
        if (std::fabs(start) < Tolerance) co_return;
        MinScale = GetMinScale(ScaleAnsRotObjZize);
        target = 0.0f;
    }
    MinScale = std::min(MinScale, 1.0f);
    ShowZoomBar(MinScale < 1.0f);
    // The zoom jumps to the new fitting scale before the turn begins, and the frame returns to its
    // parent's origin.
    SetSize(MinScale, true);
    if (m_ScaleAnsRotObj) m_ScaleAnsRotObj->transform().setLocalPosition({0.0f, 0.0f, 0.0f});

    const double begin = scene()->time().time;
    while (true) {
        // Progress follows scene time, not a frame count: from 0 to -90, half of RotateTime gives
        // -45.
        const float elapsed = static_cast<float>(scene()->time().time - begin);
        if (elapsed >= RotateTime) break;
        if (m_ScaleAnsRotObj)
            m_ScaleAnsRotObj->transform().setLocalEulerAngles(
                {0.0f, 0.0f, start + (target - start) * (elapsed / RotateTime)});
        co_await NextFrame{};
    }
    // The loop ends without drawing the last step, so the exact target is set here.
    if (m_ScaleAnsRotObj) m_ScaleAnsRotObj->transform().setLocalEulerAngles({0.0f, 0.0f, target});
}

void ShowHeroPic::ClickHideBtn() {
    IsHideButtons = true;
    if (ButtonPart) ButtonPart->setActive(false);
}

void ShowHeroPic::OpenHideBtn() {
    // A click on the picture area brings the buttons back only if they were hidden, and not while
    // a drag is under way.
    if (!IsHideButtons || (CheckHeroDrag && CheckHeroDrag->IsDrag)) return;
    IsHideButtons = false;
    if (ButtonPart) ButtonPart->setActive(true);
}

// Only hides the window; loaded sprites stay in LoadSprites until ReleaseResource.
void ShowHeroPic::ClickCloseBtn() { sceneObject().setActive(false); }

void ShowHeroPic::ReleaseResource() {
    // Each path is in the map once and so is released once; clearing the map keeps a second call
    // from releasing it again.
    for (const auto& [path, sprite] : LoadSprites) UIHost::ReleaseAsset(path);
    LoadSprites.clear();
}
