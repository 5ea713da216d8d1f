/*
 * Reads an emitter's definition from a property list, then emits, moves and draws its particles.
 * `init` fills the definition and calls `restart`, which schedules `advance`; that emits what is
 * due, moves and ages the particles, removes the dead and unschedules itself when nothing is left.
 * `draw` changes nothing and works out size and colour from each particle's share of its life.
 * Positions are in the node's own space, so moving the node moves the particles already out.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/render/TextureCache.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

Rgba readColor(const PropertyList& shares) {
    const auto channel = [&](size_t index) {
        // A missing channel counts as 1, so an absent colour is opaque white. Clamping keeps the
        // cast in range, and 0.5 becomes 128.
        const float share = index < shares.items().size() ? shares.items()[index].number() : 1.0f;
        return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Rgba mix(Rgba from, Rgba to, float share) {
    const auto channel = [=](float start, float end) {
        return static_cast<std::uint8_t>(std::lerp(start, end, share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            channel(from.a, to.a)};
}

} // namespace

bool ParticleSystem::init(const std::string& definitionName) {
    const std::optional<PropertyList> file = PropertyList::read(definitionName);
    if (!file)
        return false;
    const PropertyList& list = *file;
    Texture* texture = TextureCache::get().loadBeside(definitionName, list["texture"].text());
    if (!texture)
        return false;

    const auto range = [&](const std::string& key) {
        // The key `life` takes its middle from `life` and its spread from `lifeSpread`.
        return Range{list[key].number(), list[key + "Spread"].number()};
    };
    m_frame = SpriteFrame::cut(texture, Rect::at({}, texture->getSize()));
    m_definition = {.count = static_cast<int>(list["count"].number()),
                    .duration = list["duration"].number(),
                    .life = range("life"),
                    .angleDegrees = range("angle"),
                    .speed = range("speed"),
                    .startX = {0.0f, list["positionSpreadX"].number()},
                    .startY = {0.0f, list["positionSpreadY"].number()},
                    .startSize = range("startSize"),
                    .endSize = list["endSize"].number(),
                    .gravity = {list["gravityX"].number(), list["gravityY"].number()},
                    .radialAcceleration = list["radialAcceleration"].number(),
                    .startColor = readColor(list["startColor"]),
                    .endColor = readColor(list["endColor"]),
                    .blend = list["additive"].flag() ? Blend::Additive : Blend::Normal};
    restart();
    return true;
}

void ParticleSystem::restart() {
    m_particles.clear();
    m_seconds = 0.0f;
    m_emitted = 0;
    m_isEmitting = true;
    // Needed on every restart, because `advance` takes itself off the schedule once the particles
    // are gone. If it is still scheduled, it is not registered twice.
    schedule(&ParticleSystem::advance);
}

float ParticleSystem::pick(Range range) {
    // A middle of 30 and a spread of 10 give values from 20 up to 40.
    return range.middle + range.spread * std::uniform_real_distribution(-1.0f, 1.0f)(m_random);
}

void ParticleSystem::emit() {
    const float radians = toRadians(pick(m_definition.angleDegrees));
    // Braced values are evaluated from left to right, so the random draws come in the order
    // written here; reordering them gives other particles from the same generator state.
    m_particles.push_back({.position = {pick(m_definition.startX), pick(m_definition.startY)},
                           .velocity = Vec2{pick(m_definition.speed), 0.0f}.rotated(radians),
                           .startSize = pick(m_definition.startSize),
                           .life = pick(m_definition.life)});
}

void ParticleSystem::advance(float seconds) {
    if (m_isEmitting) {
        m_seconds += seconds;
        m_isEmitting = m_seconds < m_definition.duration;
        // With 100 particles over 2 seconds, 0.5 seconds make 25 due. The last emitting frame uses
        // 1, so the full count comes out at any frame rate. A duration of zero goes straight
        // there, emits everything at once and avoids the division.
        const float share = m_isEmitting ? m_seconds / m_definition.duration : 1.0f;
        const auto due = static_cast<int>(share * static_cast<float>(m_definition.count));
        for (; m_emitted < due; ++m_emitted)
            emit();
    }

    for (Particle& particle : m_particles) {
        const Vec2 outward = particle.position.unit() * m_definition.radialAcceleration;
        // Velocity changes before position: from rest, a gravity of -100 over 0.1 seconds gives a
        // speed of -10 and a move of -1 in the same step. A negative radial acceleration pulls
        // towards the origin.
        particle.velocity += (m_definition.gravity + outward) * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // A life picked as zero or less ends here, in the step that emitted it. Each particle left has
    // a life above its age, which `draw` relies on when it divides by it.
    std::erase_if(m_particles, [](const Particle& each) { return each.age >= each.life; });

    if (!m_isEmitting && m_particles.empty())
        unschedule(&ParticleSystem::advance);
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld) {
    for (const Particle& particle : m_particles) {
        const float share = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, m_definition.endSize, share);
        // Size is the drawn width in points: 16 for a picture 64 wide gives a scale of 0.25, for
        // the height too. An end size below zero would mirror the picture, so it stops at nothing.
        const float scale = std::max(size, 0.0f) / m_frame.fullSize.width;
        const Transform placing =
            Transform::about(m_frame.fullSize.center(), {scale, scale}, 0.0f, particle.position);
        list.addFrame(toWorld * placing, m_frame,
                      mix(m_definition.startColor, m_definition.endColor, share), {},
                      m_definition.blend);
    }
}

} // namespace engine
