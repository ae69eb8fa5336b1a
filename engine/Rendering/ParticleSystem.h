// A particle system as windows and effects see it: it plays and stops (with its children's
// systems), and stays alive after it stops emitting until its last particle has lived out its
// lifetime. No particle is simulated; the renderer holds the drawing order.
#pragma once

#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Component.h"

namespace Velmo::Engine {

class ParticleSystem final : public Component {
public:
    // Seconds of game time it emits for when it does not loop.
    float duration = 1.0f;
    bool loop = false;
    // Seconds of game time each particle lives.
    float startLifetime = 1.0f;
    bool playOnAwake = true;
    // Colour new particles are born with.
    Color startColor = Color::white();

    void play(bool withChildren = true);
    void stop(bool withChildren = true);
    bool isPlaying() const;
    // Emitting, or particles are still alive; with children, any system below counts too.
    bool isAlive(bool withChildren = true) const;

protected:
    void awake() override;

private:
    double now() const;
    void playSelf();
    void stopSelf();
    bool aliveSelf() const;

    bool m_Playing = false;
    double m_EmitUntil = 0.0;
    double m_AliveUntil = 0.0;
};

// The particle system's renderer; its sorting order is the drawing order.
class ParticleSystemRenderer final : public Renderer {};

}  // namespace Velmo::Engine
