/*
 * Simulates and draws short-lived sprites. Play only marks a run and its burst as due; Update
 * moves the particles, lets Emit work out how many new ones Spawn makes, then drops the expired.
 * Draw emits a burst that is still due before it paints. Particles know their emitter by index, so
 * emitters must not shrink below an index in use: Update's at() would throw.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Needs a progress from 0 to 1. The curve {1, 1, 0} at 0.75 gives place 1.5, halfway between its
// second and third entries, hence 0.5. At 1 the upper index is held at the last entry.
float Sample(const std::vector<float>& curve, float progress) {
    if (curve.empty()) return 1;
    const float place = progress * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - std::floor(place));
}

}  // namespace

void ParticleSystem::Play() {
    _emitting = true;
    _burstDue = true;  // left to the next update or drawing, so an effect can be coloured after it is made
    _runTime = 0;
    _random += Time::FrameCount();  // copies of one effect differ, yet a replay looks the same
}

void ParticleSystem::Stop() {
    _emitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return _emitting || !_particles.empty();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    const float seconds = Time::DeltaTime();
    for (Particle& particle : _particles) {
        const Emitter& emitter = emitters.at(particle.emitter);
        particle.velocity.y -= emitter.gravity * seconds;
        // The exponential gives the same total slowing however the time is split into frames, and
        // a long frame can't turn the velocity round.
        particle.velocity *= std::exp(-emitter.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Emitting after the movement lets new particles start at age 0 in their birthplace.
    if (_emitting) Emit(seconds);
    // Each survivor's age is below its lifetime, which keeps the progress computed in Draw below
    // 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (destroyWhenDone && !IsPlaying()) GetNode().Destroy();
}

void ParticleSystem::Emit(float seconds) {
    const float before = _runTime;
    _runTime += seconds;
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        const auto dueBy = [&](float time) { return static_cast<int>(emitters[i].rate * time); };
        const float now = loop ? _runTime : std::min(_runTime, duration);
        // Subtracting two rounded-down totals carries fractions over: at rate 10, going from 0.25
        // to 0.45 seconds gives 4 - 2 = 2 particles. Without loop, time is capped at duration, so
        // a long last frame adds no extra.
        Spawn(i, (_burstDue ? emitters[i].burst : 0) + dueBy(now) - dueBy(before));
    }
    if (loop) {
        // Due again once the run time passes a multiple of duration: from 0.9 to 1.1 with duration
        // 1, the next Emit bursts. Emit(0) passes none, so a burst shown by Draw isn't repeated by
        // the next update.
        _burstDue = std::floor(_runTime / duration) > std::floor(before / duration);
    } else {
        _burstDue = false;
        // With no rate above 0, the run ends right after its burst, and IsPlaying then depends on
        // the particles alone.
        _emitting =
            _runTime < duration && std::ranges::any_of(emitters, [](const Emitter& e) { return e.rate > 0; });
    }
}

void ParticleSystem::Spawn(std::size_t index, int count) {
    const Emitter& emitter = emitters[index];
    for (int i = 0; i < count; ++i) {
        // Each takes its own share of the directions, or a small burst comes out lopsided.
        const float share = (static_cast<float>(i) + Roll({0, 1})) / static_cast<float>(count);
        // Of 4 particles over 0 to 360 degrees, the second has a share between 0.25 and 0.5, so it
        // flies somewhere between 90 and 180.
        const float angle = Lerp(emitter.direction.min, emitter.direction.max, share) * kDegToRad;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        _particles.push_back({
            .emitter = index,
            .position =
                direction * emitter.radius + emitter.area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})},
            .velocity = direction * Roll(emitter.speed),
            .color = emitter.colors.empty() ? Color() : emitter.colors[NextRandom() % emitter.colors.size()],
            .size = Roll(emitter.size),
            .rotation = Roll(emitter.rotation),
            .spin = Roll(emitter.spin),
            .lifetime = Roll(emitter.lifetime),
            .age = 0,
        });
    }
}

float ParticleSystem::Roll(Emitter::Range range) {
    // A float holds 24 bits exactly, so the quotient stays below 1.
    return Lerp(range.min, range.max, static_cast<float>(NextRandom()) / 0x1p24f);
}

std::uint32_t ParticleSystem::NextRandom() {
    // Relies on unsigned overflow wrapping round. The top bits are returned because the low bits
    // of such a generator repeat after short periods.
    _random = _random * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::uint32_t>(_random >> 40);
}

void ParticleSystem::Draw(Renderer& renderer, const Camera&) {
    // An effect made after this frame's updates, at a contact or at the end of a tween, shows its
    // burst now: else its first frame is empty just when the thing it replaces has gone.
    if (_emitting && _burstDue) Emit(0);
    if (_particles.empty()) return;
    const Transform2D toWorld = GetNode().WorldTransform();
    // One pass per emitter makes later emitters cover earlier ones, whatever order the particles
    // were born in.
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        const Emitter& emitter = emitters[i];
        const Vec2 picture = emitter.sprite.Size();
        // A particle's size is its width: a 200 by 100 picture gives {1, 0.5}. One without width
        // is drawn square.
        const Vec2 shape{1, picture.x > 0 ? picture.y / picture.x : 1};
        for (const Particle& particle : _particles) {
            if (particle.emitter != i) continue;
            const float progress = particle.age / particle.lifetime;
            const Vec2 size = shape * particle.size * Sample(emitter.sizeOverLife, progress);
            const float alpha = particle.color.a * Sample(emitter.alphaOverLife, progress);
            renderer.DrawSprite(emitter.sprite, Rect::Around({0, 0}, size),
                                toWorld * Transform2D::From(particle.position, particle.rotation),
                                {.tint = particle.color.WithAlpha(alpha)});
        }
    }
}

}  // namespace engine
