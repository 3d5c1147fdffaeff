#pragma once

#include "platform/graphics/Ramp.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/View.h"

namespace tumble {

// The values from which each particle draws one. A file gives one number or [least, most].
struct Spread {
    static Spread FromNode(const Node& aNode);

    float least = 0;
    float most = 0;
};

// A number of particles born together, that many seconds into each pass.
struct Burst {
    static void Describe(TypeBuilder<Burst>& aType);

    float time = 0;
    Spread count{1, 1};
};

// Sprays sprites, on game time. docs/content/graphics.md explains the fields. Particles are born after the frame's late
// hooks, so an effect can still be placed and adjusted in the frame that plays it. One at rest costs nothing.
class ParticleEmitter : public View {
public:
    static void Describe(TypeBuilder<ParticleEmitter>& aType);

    // These three also act on the running emitters below this one.
    // Starts a pass from its beginning, unless it is still emitting.
    void Play();
    // No more are born; the living ones go on.
    void Stop();
    // Removes the living ones.
    void Clear();

    // From Play until Stop, or until a pass that does not loop is over and its particles are gone.
    bool IsPlaying() const { return m_bPlaying; }
    // Not playing, and without a living particle.
    bool IsStopped() const { return !m_bPlaying && m_listParticles.empty(); }
    int GetParticleCount() const { return int(m_listParticles.size()); }
    // One pass and the longest life that may begin at its end.
    float GetTotalSeconds() const { return duration + lifetime.most; }

    Rect GetBounds() const override;
    void Draw(Painter& aPainter) const override;

    std::vector<AssetRef<Sprite>> sprites;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    float rate = 0;
    float ratePerUnit = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;
    Spread lifetime{1, 1};

    Vec2 area{0, 0};
    Spread speed;
    float direction = 90;
    float spread = 360;
    bool inward = false;
    bool local = false;
    // The velocity over lifetime, and the multiplier of each of its axes.
    Spread driftX;
    Spread driftY;
    Vec2 driftScale{1, 1};
    float gravity = 0;
    float drag = 0;
    float speedLimit = 0;

    Spread size{1, 1};
    NumberRamp sizeOverLife;
    // At birth, in degrees counter-clockwise.
    Spread rotation;
    Spread spin;
    bool alongVelocity = false;
    Color color;
    Gradient colorOverLife;

private:
    struct Particle {
        Vec2 place;
        Vec2 velocity;
        Vec2 drift;
        // Negative in x for a mirrored one.
        Vec2 scale;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
        std::size_t sprite = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float aSeconds) override;

    std::vector<ParticleEmitter*> GetFamily() const;
    void Begin();
    void Emit(float aSeconds);
    void EmitBursts(float aFrom, float aTo);
    void AddParticle(Vec2 aOrigin);
    void Move(Particle& aParticle, float aSeconds) const;
    Vec2 VelocityOf(const Particle& aParticle) const;
    // From the particles' coordinates to the world's.
    Affine GetSpace() const;
    float Pick(Spread aSpread);

    std::vector<Particle> m_listParticles;
    bool m_bPlaying = false;
    bool m_bEmitting = false;
    bool m_bJustBegun = false;
    float m_fPassTime = 0;
    // The fraction of a particle that the rates still owe.
    float m_fOwed = 0;
    Vec2 m_vLastOrigin{0, 0};
    std::uint32_t m_nChance = 0;
};

} // namespace tumble
