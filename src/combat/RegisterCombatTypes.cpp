#include "GameTypes.h"

#include "combat/ball/BallObject.h"
#include "combat/ball/EtcUI.h"
#include "combat/ball/MainControlUI.h"
#include "combat/ball/ShotControlUI.h"
#include "combat/equipment/ArmorEquipControl.h"
#include "combat/equipment/BowWeaponControl.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void RegisterCombatTypes()
{
    RegisterTypes<HandEquipControl, BowWeaponControl, ArmorEquipControl>();
    RegisterTypes<BallObject, MainControlUI, ShotControlUI, EtcUI>();
}

} // namespace tumble
