/*
 * Applies one state's look to the label: the switch picks position, colour and outline colour
 * together, then all are written at once.
 */
#include "ui/Widgets/ButtonText.h"

void ButtonText::SetStatus(StatusType status) {
    // Without a label the outline is left alone too, even if it is set.
    if (!Word) return;
    Vector3 position;
    Color color;
    Color outline;
    switch (status) {
    case StatusType::Normal: position = NormalPosition, color = NormalColor, outline = NormalOutlineColor; break;
    case StatusType::Highlight:
        position = HighlightPosition, color = HighlightColor, outline = HighlightOutlineColor;
        break;
    case StatusType::Press: position = PressPosition, color = PressColor, outline = PressOutlineColor; break;
    case StatusType::Disable: position = DisablePosition, color = DisableColor, outline = DisableOutlineColor; break;
    }
    Word->transform().setLocalPosition(position);
    Word->color = color;
    if (WordOutline) WordOutline->effectColor = outline;
}
