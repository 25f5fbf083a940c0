#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// One kind of particle in an effect. Lengths are in the node's units, angles in degrees.
struct Emitter {
    /// Each particle draws its own value between the two.
    struct Range {
        float min = 0, max = 0;
    };

    Sprite sprite{};
    std::vector<Color> colors{};  ///< Each particle takes one; white if there are none.
    int burst = 0;                ///< Particles at the start of each run.
    float rate = 0;               ///< Particles a second during the run.
    Range lifetime{0.5f, 0.5f};
    Range size{0.2f, 0.2f};  ///< Width at birth.
    Range speed{0, 0};
    Range direction{0, 360};  ///< 0 is to the right, 90 is up.
    float radius = 0;         ///< Born this far out along their direction...
    Vec2 area{0, 0};          ///< ...from anywhere in a box of this size around the node.
    Range rotation{0, 0};
    Range spin{0, 0};   ///< Degrees a second.
    float gravity = 0;  ///< Downward acceleration.
    float drag = 0;     ///< Speed falls by a factor of e in 1 / drag seconds.
    /// Factors at even steps from birth to death, blended between; none means 1 throughout.
    std::vector<float> sizeOverLife{};
    std::vector<float> alphaOverLife{1, 1, 0};
};

/// An effect made of small sprites that move, scale and turn with its node, on scaled time. It has
/// random numbers of its own, so showing an effect never changes the course of a game.
class ParticleSystem : public Drawable {
public:
    std::vector<Emitter> emitters;  ///< Later ones cover earlier ones.
    float duration = 1;             ///< Seconds that a run emits at the emitters' rates.
    bool loop = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;  ///< Destroys the node when a run's last particle has died.

    /// Starts a run; particles of earlier runs live on.
    void Play();
    /// Ends the run; its particles live on.
    void Stop();
    /// Removes all particles.
    void Clear();
    /// Whether it still emits or has particles.
    bool IsPlaying() const;

    void Draw(Renderer& renderer, const Camera& camera) override;

private:
    struct Particle {
        std::size_t emitter;
        Vec2 position, velocity;
        Color color;
        float size, rotation, spin, lifetime, age;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Emit(float seconds);
    void Spawn(std::size_t emitter, int count);
    float Roll(Emitter::Range range);
    /// 24 random bits.
    std::uint32_t NextRandom();

    std::vector<Particle> _particles;
    std::uint64_t _random = 0;
    float _runTime = 0;
    bool _emitting = false;
    bool _burstDue = false;
};

}  // namespace engine
