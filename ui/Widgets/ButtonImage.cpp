/*
 * Places the picture at the local position configured for the given state, jumping there without
 * animation; with no picture bound it does nothing.
 */
#include "ui/Widgets/ButtonImage.h"

void ButtonImage::SetStatus(StatusType status) {
    if (!Pic) return;
    switch (status) {
    case StatusType::Normal: Pic->transform().setLocalPosition(NormalPosition); break;
    case StatusType::Highlight: Pic->transform().setLocalPosition(HighlightPosition); break;
    case StatusType::Press: Pic->transform().setLocalPosition(PressPosition); break;
    case StatusType::Disable: Pic->transform().setLocalPosition(DisablePosition); break;
    }
}
