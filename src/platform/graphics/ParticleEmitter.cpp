/*
 * Simulates particles and draws them as sprites. Begin starts a pass, and each Advance then moves
 * the living particles, removes the expired ones and lets Emit add new ones from the rates and the
 * bursts. Every random value comes from Pick, whose state Begin seeds. Particles live either in
 * world coordinates, with the entity's matrix applied once at birth, or in the entity's own, with
 * the matrix applied at each draw.
 */
#include "platform/graphics/ParticleEmitter.h"

#include "platform/graphics/Painter.h"
#include "platform/graphics/Stage.h"
#include "platform/objects/TypeBuilder.h"

#include <glm/common.hpp>

namespace tumble {
namespace {

// A longer move in one frame is a jump to another place, and leaves no particles on the way.
constexpr float kLongestStride = 3;

} // namespace

Spread Spread::FromNode(const Node& aNode)
{
    const auto lEnds = ReadAs<Vec2>(aNode);
    return {lEnds.x, lEnds.y};
}

void Burst::Describe(TypeBuilder<Burst>& aType)
{
    aType.Field("time", &Burst::time).Field("count", &Burst::count);
}

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& aType)
{
    using Self = ParticleEmitter;
    aType.Base<View>()
        .Field("sprites", &Self::sprites)
        .Field("duration", &Self::duration)
        .Field("loop", &Self::loop)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("rate", &Self::rate)
        .Field("ratePerUnit", &Self::ratePerUnit)
        .Field("bursts", &Self::bursts)
        .Field("maxParticles", &Self::maxParticles)
        .Field("lifetime", &Self::lifetime)
        .Field("area", &Self::area)
        .Field("speed", &Self::speed)
        .Field("direction", &Self::direction)
        .Field("spread", &Self::spread)
        .Field("inward", &Self::inward)
        .Field("local", &Self::local)
        .Field("driftX", &Self::driftX)
        .Field("driftY", &Self::driftY)
        .Field("driftScale", &Self::driftScale)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("speedLimit", &Self::speedLimit)
        .Field("size", &Self::size)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("alongVelocity", &Self::alongVelocity)
        .Field("color", &Self::color)
        .Field("colorOverLife", &Self::colorOverLife);
}

std::vector<ParticleEmitter*> ParticleEmitter::GetFamily() const
{
    std::vector<ParticleEmitter*> lFamily;
    for (const Entity* lEntity : GetEntity().GetSubtree(Search::ActiveOnly)) {
        if (auto* lEmitter = lEntity->FindComponent<ParticleEmitter>()) {
            lFamily.push_back(lEmitter);
        }
    }
    return lFamily;
}

void ParticleEmitter::Play()
{
    for (ParticleEmitter* lEmitter : GetFamily()) {
        // An emitter whose pass is over but whose particles still live does begin again, and keeps
        // those particles.
        if (lEmitter->IsRunning() && !lEmitter->m_bEmitting) {
            lEmitter->Begin();
        }
    }
}

void ParticleEmitter::Stop()
{
    for (ParticleEmitter* lEmitter : GetFamily()) {
        // IsPlaying turns false at once, while IsStopped waits until the last particle has died.
        lEmitter->m_bPlaying = lEmitter->m_bEmitting = false;
    }
}

void ParticleEmitter::Clear()
{
    for (ParticleEmitter* lEmitter : GetFamily()) {
        lEmitter->m_listParticles.clear();
    }
}

void ParticleEmitter::OnEnable()
{
    View::OnEnable();
    if (playOnEnable) {
        Begin();
    }
}

void ParticleEmitter::OnDisable()
{
    View::OnDisable();
    m_bPlaying = m_bEmitting = false;
    m_listParticles.clear();
}

void ParticleEmitter::Begin()
{
    // Being odd, the factor maps different 32-bit seeds to different states, and it spreads
    // neighbouring seeds far apart.
    constexpr std::uint32_t kScatter = 0x9e3779b9U;
    // m_bJustBegun makes the next Emit forget m_vLastOrigin, which may date from an earlier pass.
    m_bPlaying = m_bEmitting = m_bJustBegun = true;
    m_fPassTime = 0;
    m_fOwed = 0;
    m_nChance = Stage::Get().NextSeed() * kScatter;
    StartAdvancing();
}

bool ParticleEmitter::Advance(float aSeconds)
{
    for (Particle& lParticle : m_listParticles) {
        Move(lParticle, aSeconds);
    }
    // Goes before Emit, so the dead make room under maxParticles for the newborn.
    std::erase_if(m_listParticles, [](const Particle& aParticle) { return aParticle.age >= aParticle.lifetime; });
    if (m_bEmitting) {
        Emit(aSeconds);
    }
    m_bPlaying = m_bPlaying && (m_bEmitting || !m_listParticles.empty());
    // False once nothing plays and nothing lives; Begin calls StartAdvancing again for a new pass.
    return !IsStopped();
}

void ParticleEmitter::Emit(float aSeconds)
{
    const Vec2 lOrigin = GetEntity().GetWorldMatrix().origin;
    // The exchange stands first in the condition so that the flag is cleared whatever the
    // distance. Setting the last origin to the present one makes the stride zero, so a jump earns
    // nothing from ratePerUnit.
    if (std::exchange(m_bJustBegun, false) || glm::distance(lOrigin, m_vLastOrigin) > kLongestStride) {
        m_vLastOrigin = lOrigin;
    }
    // With rate 10 and a step of 0.25 s, 2.5 are owed: two are born now, halfway along the stride
    // and at its end, and 0.5 is carried to the next frame.
    m_fOwed += rate * aSeconds + ratePerUnit * glm::distance(lOrigin, m_vLastOrigin);
    const int lDue = std::min(TruncateToInt(m_fOwed), maxParticles);
    for (int i = 1; i <= lDue; ++i) {
        AddParticle(Lerp(m_vLastOrigin, lOrigin, float(i) / float(lDue)));
    }
    // Drops the whole part even where maxParticles held some back, so no backlog bursts out later.
    m_fOwed -= std::floor(m_fOwed);
    // Must come before EmitBursts, which places its particles at m_vLastOrigin.
    m_vLastOrigin = lOrigin;

    EmitBursts(m_fPassTime, m_fPassTime + aSeconds);
    m_fPassTime += aSeconds;
    // The time past the end is dropped: with a duration of 1 and steps of 0.4, the pass ends at
    // 1.2 and the next starts from 0. A step of no length never ends a pass, so even one of zero
    // duration gets a step in which its bursts at time 0 can fire.
    if (m_fPassTime >= duration && aSeconds > 0) {
        m_bEmitting = loop;
        m_fPassTime = 0;
    }
}

void ParticleEmitter::EmitBursts(float aFrom, float aTo)
{
    for (const Burst& lBurst : bursts) {
        // The start counts and the end does not, so a burst on the border of two frames fires
        // once.
        if (lBurst.time >= aFrom && lBurst.time < aTo) {
            for (int lLeft = std::min(RoundToInt(Pick(lBurst.count)), maxParticles); lLeft > 0; --lLeft) {
                AddParticle(m_vLastOrigin);
            }
        }
    }
}

void ParticleEmitter::AddParticle(Vec2 aOrigin)
{
    if (sprites.empty() || GetParticleCount() >= maxParticles) {
        return;
    }
    Particle lNew;
    // Pick's fraction stays below 1, so three sprites give 0, 1 or 2; the min holds the index
    // inside the list whatever the rounding.
    lNew.sprite = std::min(std::size_t(Pick({0, float(sprites.size())})), sprites.size() - 1);
    lNew.lifetime = Pick(lifetime);
    lNew.scale = Vec2(Pick(size));
    lNew.rotation = Pick(rotation);
    lNew.spin = Pick(spin);
    lNew.drift.x = Pick(driftX);
    lNew.drift.y = Pick(driftY);
    // The square root spreads places evenly over a disc of diameter 1. A draw of 0.25 gives radius
    // 0.25, so a quarter of the particles fall within half the radius, which is a quarter of the
    // surface. Multiplying by area stretches the disc to that width and height.
    const float lOutward = std::sqrt(Pick({0, 1})) / 2;
    lNew.place = Rotated({lOutward, 0}, Pick({0, 360})) * area;
    const float lSpeed = Pick(speed);
    lNew.velocity = Rotated({lSpeed, 0}, direction + Pick({-spread / 2, spread / 2}));
    if (inward) {
        // Starts where the flight would have ended and turns it round, so with no drift, gravity,
        // drag or speed limit the particle reaches its picked place as its life ends.
        lNew.place += lNew.velocity * lNew.lifetime;
        lNew.velocity = -lNew.velocity;
    }
    // World particles take the entity's position, turn and scale here, so later changes to the
    // entity leave them alone. Local ones get all of it from GetSpace when drawn.
    if (!local) {
        const Affine& lMatrix = GetEntity().GetWorldMatrix();
        const float lMirror = lMatrix.Determinant() < 0 ? -1 : 1;
        lNew.place = lMatrix.Direction(lNew.place) + aOrigin;
        lNew.velocity = lMatrix.Direction(lNew.velocity);
        // The root of the determinant is one even scale for an uneven matrix: 2 by 8 gives 4. A
        // mirroring matrix has a negative determinant, which flips the sprite in x and reverses
        // its rotation and spin.
        lNew.scale *= Vec2(alongVelocity ? 1 : lMirror, 1) * std::sqrt(std::abs(lMatrix.Determinant()));
        // An upright y axis points at 90 degrees and so adds nothing. With alongVelocity the
        // turned velocity already carries the entity's angle, and Draw adds it.
        lNew.rotation = lNew.rotation * lMirror + (alongVelocity ? 0 : AngleOf(lMatrix.yAxis) - 90);
        lNew.spin *= lMirror;
    }
    m_listParticles.push_back(lNew);
}

Vec2 ParticleEmitter::VelocityOf(const Particle& aParticle) const
{
    // Drift is kept apart from velocity, so gravity, drag and the speed limit do not touch it.
    return aParticle.velocity + aParticle.drift * driftScale;
}

void ParticleEmitter::Move(Particle& aParticle, float aSeconds) const
{
    aParticle.age += aSeconds;
    aParticle.velocity.y -= gravity * aSeconds;
    // The exponential makes the slowing independent of the frame rate: two steps of half a second
    // slow as much as one of a second.
    aParticle.velocity *= std::exp(-drag * aSeconds);
    if (speedLimit > 0) {
        // Shortens the velocity and keeps its direction: (6, 8) under a limit of 5 becomes (3, 4).
        // A limit of 0 means none.
        aParticle.velocity = MoveTowards(Vec2(0), aParticle.velocity, speedLimit);
    }
    aParticle.place += VelocityOf(aParticle) * aSeconds;
    aParticle.rotation += aParticle.spin * aSeconds;
}

float ParticleEmitter::Pick(Spread aSpread)
{
    // Xorshift; the added 1 keeps it off its one fixed point.
    m_nChance ^= m_nChance << 13U;
    m_nChance ^= m_nChance >> 17U;
    m_nChance ^= m_nChance << 5U;
    ++m_nChance;
    // The upper 24 bits fit a float exactly and give a fraction from 0 to just below 1; a half
    // between 2 and 4 gives 3.
    return aSpread.least + (aSpread.most - aSpread.least) * float(m_nChance >> 8U) / float(1U << 24U);
}

Affine ParticleEmitter::GetSpace() const
{
    return local ? GetEntity().GetWorldMatrix() : Affine{};
}

Rect ParticleEmitter::GetBounds() const
{
    // Room for the sprites around their places.
    constexpr float kMargin = 1.5F;
    if (m_listParticles.empty()) {
        return {};
    }
    Vec2 lMin = m_listParticles.front().place;
    Vec2 lMax = lMin;
    for (const Particle& lParticle : m_listParticles) {
        lMin = glm::min(lMin, lParticle.place);
        lMax = glm::max(lMax, lParticle.place);
    }
    // The margin is added before the transform, so for local particles it grows with the entity's
    // scale.
    return GetSpace().Bounds(Rect::Between(lMin - kMargin, lMax + kMargin));
}

void ParticleEmitter::Draw(Painter& aPainter) const
{
    // Stays in force after this method returns; the Scope in Painter::DrawView undoes it.
    aPainter.Transform(GetSpace());
    for (const Particle& lParticle : m_listParticles) {
        const Painter::Scope lScope(aPainter);
        const float lLife = lParticle.age / lParticle.lifetime;
        const float lAngle = lParticle.rotation + (alongVelocity ? AngleOf(VelocityOf(lParticle)) : 0);
        aPainter.Transform(Affine::Compose(lParticle.place, lAngle, lParticle.scale * sizeOverLife.At(lLife)));
        // The list may have been shortened since the particle's birth: index 4 in a list of three
        // then shows sprite 1.
        if (const AssetRef<Sprite>& lSprite = sprites[lParticle.sprite % sprites.size()]) {
            aPainter.DrawUpright(lSprite->GetTexture().get(), lSprite->GetBounds(), color * colorOverLife.At(lLife),
                                 kWholeTexture, material.shading);
        }
    }
}

} // namespace tumble
