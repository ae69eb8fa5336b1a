/*
 * Sums the horizontal movement of a drag and derives everything from that total. m_select stays
 * fixed until the drag ends, so each event recomputes from the same start instead of adding up
 * rounding. onEndDrag then commits m_nChildWndSelect.
 */
#include "ui/Widgets/DragEvent.h"

#include <cmath>
#include <string>

#include "engine/Console.h"

using namespace Velmo::Engine;

void DragEvent::onBeginDrag(const PointerEventData&) {
    m_fTotalMoveX = 0.0f;
    m_nSelectInMoving = m_select;
    m_nChildWndSelect = m_select;
}

void DragEvent::onDrag(const PointerEventData& data) {
    m_fTotalMoveX += data.delta.x;
    // fmod keeps the sign: a total of -1600 gives r = -320 and e = 0.25, one quarter of the way
    // into the second step.
    const float r = std::fmod(m_fTotalMoveX, Step);
    const float e = std::fabs(r / Step);
    const float steps = std::fmod(std::fabs(m_fTotalMoveX) / Step, static_cast<float>(Selections));
    const float c = m_fTotalMoveX < 0.0f ? -steps : steps;
    const bool toRight = m_fTotalMoveX > 0.0f;
    for (size_t i = 0; i < m_Test.size(); ++i) {
        if (!m_Test[i]) continue;
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero.
        const size_t n = toRight ? (i + 1) % m_Test.size() : (i + m_Test.size() - 1) % m_Test.size();
        const Vector3 home = m_EventTitlePos[i];
        const Vector3 next = m_EventTitlePos[n];
        // x moves by r itself rather than towards next.x, because the neighbour of an end view is
        // at the opposite end and blending would pull it across the middle.
        m_Test[i]->setLocalPosition(home + Vector3{r, e * (next.y - home.y), e * (next.z - home.z)});
        if (toRight) {
            const Vector3 from = m_StoneScale[i];
            const Vector3 to = m_StoneScale[n];
            m_Test[i]->setLocalScale(from + (to - from) * e);
        }
    }
    // Dragging left raises the selection. From 0, a total of -2000 gives c = -1.5625: trunc makes
    // this 1, while rounding makes m_nChildWndSelect 2.
    m_nSelectInMoving = (m_select - static_cast<int>(std::trunc(c)) + Selections) % Selections;
    m_nChildWndSelect = (m_select - static_cast<int>(std::nearbyint(c)) + Selections) % Selections;
}

void DragEvent::onEndDrag(const PointerEventData&) {
    m_select = m_nChildWndSelect;
    Console::log("DragEvent select: " + std::to_string(m_select));
    for (size_t i = 0; i < m_Test.size(); ++i) {
        if (!m_Test[i]) continue;
        m_Test[i]->setLocalPosition(m_EventTitlePos[i]);
        m_Test[i]->setLocalScale(m_StoneScale[i]);
    }
}

void DragEvent::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(m_Target);
    for (auto& t : m_Test) v(t);
}
