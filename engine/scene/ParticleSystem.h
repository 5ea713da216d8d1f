#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <random>
#include <string>

namespace engine {

/// Throws out small fading pictures from its origin, as a property list describes. It begins to
/// emit when it is made. It has a random generator of its own, so it never changes a game's course.
class ParticleSystem : public Node {
public:
    /// Null, with an error in the log, when the definition or its picture cannot be read.
    static ParticleSystem* create(const std::string& definitionName) {
        return engine::create<ParticleSystem>(definitionName);
    }
    bool init(const std::string& definitionName);

    /// Clears the air and emits from the beginning.
    void restart();
    /// Emits no more; the particles in the air live on.
    void stop() { m_isEmitting = false; }
    bool isEmitting() const { return m_isEmitting; }
    int countParticles() const { return static_cast<int>(m_particles.size()); }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    /// A number drawn anew for each particle, up to `spread` either side of `middle`.
    struct Range {
        float middle = 0.0f;
        float spread = 0.0f;
    };

    struct Definition {
        int count = 0;
        /// The seconds over which all `count` particles leave.
        float duration = 0.0f;
        Range life, angleDegrees, speed, startX, startY, startSize;
        float endSize = 0.0f;
        Vec2 gravity;
        float radialAcceleration = 0.0f;
        Rgba startColor, endColor;
        Blend blend = Blend::Normal;
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float startSize = 0.0f;
        float life = 0.0f;
        float age = 0.0f;
    };

    void advance(float seconds);
    void emit();
    float pick(Range range);

    Definition m_definition;
    SpriteFrame m_frame;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_seconds = 0.0f;
    int m_emitted = 0;
    bool m_isEmitting = false;
};

} // namespace engine
