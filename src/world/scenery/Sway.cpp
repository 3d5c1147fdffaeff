/*
 * Rocks, bobs and spins an object about the local place and rotation that it had when created.
 */
#include "world/scenery/Sway.h"

#include "platform/objects/TypeBuilder.h"

namespace tumble {

void Sway::Describe(TypeBuilder<Sway>& aType)
{
    aType.Field("m_fDegrees", &Sway::m_fDegrees)
        .Field("m_fLift", &Sway::m_fLift)
        .Field("m_fSeconds", &Sway::m_fSeconds)
        .Field("m_fSpin", &Sway::m_fSpin);
}

void Sway::OnCreate()
{
    m_vRest = GetEntity().GetLocalPosition();
    m_fTurned = GetEntity().GetLocalRotation();
    // The starting phase comes from the world x, which puts neighbours out of step.
    m_fPhase = GetEntity().GetPosition().x;
}

void Sway::OnFrame()
{
    m_fPhase = std::fmod(m_fPhase + 2 * kPi * Time::Delta() / m_fSeconds, 2 * kPi);
    m_fTurned = WrapDegrees(m_fTurned + m_fSpin * Time::Delta());
    // Sine and cosine keep rocking and bobbing a quarter cycle apart.
    GetEntity().SetLocalRotation(m_fTurned + m_fDegrees * std::sin(m_fPhase));
    GetEntity().SetLocalPosition(m_vRest + Vec2(0, m_fLift * std::cos(m_fPhase)));
}

} // namespace tumble
