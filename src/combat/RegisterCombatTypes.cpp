/*
 * Passes the combat types to RegisterTypes in three groups: equipment, then shots and effects,
 * then the ball with its controls and fade. A new combat type has to be added to one of these
 * lists to be registered here.
 */
#include "GameTypes.h"

#include "combat/ball/BallObject.h"
#include "combat/ball/EtcUI.h"
#include "combat/ball/FlightFade.h"
#include "combat/ball/MainControlUI.h"
#include "combat/ball/ShotControlUI.h"
#include "combat/bullets/BaseArrow.h"
#include "combat/bullets/BaseMovingLaserMissile.h"
#include "combat/bullets/SplashEffect.h"
#include "combat/effects/ParticleControl.h"
#include "combat/effects/ParticleEffectObject.h"
#include "combat/equipment/ArmorEquipControl.h"
#include "combat/equipment/BowWeaponControl.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void RegisterCombatTypes()
{
    // HandEquipControl and some of the shot types have no include of their own above and come in
    // through the other headers.
    RegisterTypes<HandEquipControl, BowWeaponControl, ArmorEquipControl>();
    RegisterTypes<ParticleBulletControl, BaseShotAttackSkill, BaseArrow, BaseLaserMissile, BaseMovingLaserMissile,
                  SplashEffect, ParticleControl, ParticleEffectObject>();
    RegisterTypes<BallObject, MainControlUI, ShotControlUI, EtcUI, FlightFade>();
}

} // namespace tumble
