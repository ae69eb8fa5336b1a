// A drag carousel of three views over eight selections, 1280 units a step: while dragging the
// views slide (and, to the right, rescale) towards their neighbours' homes; the end of the drag
// takes the nearest selection and puts the views back home.
#pragma once

#include <array>

#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Pointer.h"

class DragEvent : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    static constexpr float Step = 1280.0f;
    static constexpr int Selections = 8;

    Velmo::Engine::Ref<Velmo::Engine::Transform> m_Target;
    float m_fTotalMoveX = 0.0f;
    int m_MovePos = 0;
    float TITLE_INTEVAL = 0.0f;
    int m_select = 0;
    int m_nSelectInMoving = 0;
    int m_nChildWndSelect = 0;
    std::array<Velmo::Engine::Vector3, 3> m_EventTitlePos{Velmo::Engine::Vector3{-1280.0f, 0.0f, 0.0f},
                                                          Velmo::Engine::Vector3{0.0f, 0.0f, 0.0f},
                                                          Velmo::Engine::Vector3{1280.0f, 0.0f, 0.0f}};
    std::array<Velmo::Engine::Vector3, 3> m_StoneScale{Velmo::Engine::Vector3{0.8f, 0.8f, 1.0f},
                                                       Velmo::Engine::Vector3{1.0f, 1.0f, 1.0f},
                                                       Velmo::Engine::Vector3{0.8f, 0.8f, 1.0f}};
    std::array<Velmo::Engine::Ref<Velmo::Engine::Transform>, 3> m_Test;

    void onBeginDrag(const Velmo::Engine::PointerEventData&) override;
    void onDrag(const Velmo::Engine::PointerEventData& data) override;
    void onEndDrag(const Velmo::Engine::PointerEventData&) override;
    void ResetObjData(int) {}

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};
