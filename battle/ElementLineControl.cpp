/*
 * Picks weak, guard or normal from the defender's counter to the attacker's element, shows the
 * matching label, then places, turns and stretches the line image between the two points.
 */
#include "battle/ElementLineControl.h"

#include <cmath>

#include "app/GData.h"
#include "gamecore/GameSettingContext.h"

using namespace Velmo::Engine;

void ElementLineControl::SetData(GameCore::HeroSystem::Element attacker, GameCore::HeroSystem::Element defender,
                                 Vector3 start, Vector3 end) {
    SetData(GData::Settings(), attacker, defender, start, end);
}

void ElementLineControl::SetData(const GameCore::GameSettingContext& context, GameCore::HeroSystem::Element attacker,
                                 GameCore::HeroSystem::Element defender, Vector3 start, Vector3 end) {
    float counter = 0.0f;
    // The row is the defender's and the value in it the attacker's. A missing table or row leaves
    // 0, which reads as normal.
    if (context.ElementCounter)
        if (const auto* row = context.ElementCounter->Find(defender)) counter = row->GetElementCounter(attacker);
    const char* sprite =
        counter > 0.0f ? "Element_Line_Weak" : (counter < 0.0f ? "Element_Line_Guard" : "Element_Line_Normal");
    if (Weak) Weak->setActive(counter > 0.0f);
    if (Normal) Normal->setActive(counter == 0.0f);
    if (Guard) Guard->setActive(counter < 0.0f);
    if (!Line) return;
    Line->sprite = ElementLineAtlas ? ElementLineAtlas->getSprite(sprite) : nullptr;
    Transform& line = Line->transform();
    line.setPosition(start);
    constexpr float kDegrees = 57.29578f;
    // Both angles point from end towards start: start (3, 4, 0) and end (0, 0, 0) give about 53
    // degrees around z.
    line.setLocalEulerAngles({0.0f, std::atan2(end.z - start.z, start.x - end.x) * kDegrees,
                              std::atan2(start.y - end.y, start.x - end.x) * kDegrees});
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    const float dz = start.z - end.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The size is local, so the world distance is divided by the world scale: 5 at scale 0.5
    // becomes 10.
    line.setSize({distance / transform().lossyScale().x, 20.0f});
}
