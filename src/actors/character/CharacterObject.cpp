// How a character is put together, and the order of its frame.
#include "actors/character/CharacterObject.h"

#include "actors/ActorEffects.h"
#include "actors/sensors/AirChecker.h"
#include "actors/sensors/CollChecker.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/SpriteView.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Hinge.h"

namespace tumble {
namespace {

// Pairs each member with its path below the character's own entity, so one loop in FindBodyParts
// can fill them. Renaming a child in the rig means changing its path here and in the paths of its
// children.
constexpr std::pair<Ref<Entity> CharacterObject::*, std::string_view> kPartPaths[] = {
    {&CharacterObject::m_Body, "Player_Body"},
    {&CharacterObject::m_Head, "Player_Body/Player_Head"},
    {&CharacterObject::m_Hair, "Player_Body/Player_Head/Hair"},
    {&CharacterObject::m_Bread, "Player_Body/Player_Head/Breads"},
    {&CharacterObject::m_HeadPart, "Player_Body/Player_Head/HeadPart"},
    {&CharacterObject::m_LeftArm, "Player_Body/Player_L_Arm"},
    {&CharacterObject::m_RightArm, "Player_Body/Player_R_Arm"},
    {&CharacterObject::m_LeftForeArm, "Player_Body/Player_L_Arm/Player_L_ForeArm"},
    {&CharacterObject::m_RightForeArm, "Player_Body/Player_R_Arm/Player_R_ForeArm"},
    {&CharacterObject::m_LeftTight, "Player_Body/Player_L_Tight"},
    {&CharacterObject::m_RightTight, "Player_Body/Player_R_Tight"},
    {&CharacterObject::m_LeftLegs, "Player_Body/Player_L_Tight/Player_L_Legs"},
    {&CharacterObject::m_RightLegs, "Player_Body/Player_R_Tight/Player_R_Legs"},
    {&CharacterObject::m_LeftFoot, "Player_Body/Player_L_Tight/Player_L_Legs/Player_L_Foot"},
    {&CharacterObject::m_RightFoot, "Player_Body/Player_R_Tight/Player_R_Legs/Player_R_Foot"},
    {&CharacterObject::m_GroundChecker, GlobalStatic::CROUND_CHECK},
};

// Gives null when the forearm, the hand or its control is missing, which is why users of the hands
// test them first.
Ref<HandEquipControl> FindHand(Ref<Entity> aForeArm, std::string_view aName)
{
    const Ref<Entity> lHand = aForeArm ? aForeArm->FindChild(aName) : nullptr;
    return lHand ? lHand->GetComponent<HandEquipControl>() : nullptr;
}

} // namespace

CharacterObject::CharacterObject()
{
    // Fills the slots at once, so Equipment can be dereferenced even before the first frame.
    ClearEquipments();
}

void CharacterObject::OnCreate()
{
    BaseObject::OnCreate();
    // The emitters are made here, before the body parts are known. PlaceBloodFloods moves them to
    // the head and limbs on the first frame.
    for (Ref<Entity>* lFlood : {&m_BloodFloodParticle_Head, &m_BloodFloodParticle_L_Arm, &m_BloodFloodParticle_R_Arm,
                                &m_BloodFloodParticle_L_Leg, &m_BloodFloodParticle_R_Leg}) {
        *lFlood = MakeFromTemplate("Game/Objects/Particles/BleedingLouder", GetEntity());
    }
    m_CollChecker = GetEntity().GetComponentBelow<CollChecker>();
    m_Animator = GetComponent<AnimationPlayer>();
}

void CharacterObject::OnFirstFrame()
{
    BaseObject::OnFirstFrame();
    if (m_Rigidbody2D) {
        // Both the original and the current scale start from the body's own gravity; with no body
        // they are not touched.
        m_fOrgGravityValue = m_fGravityScale = m_Rigidbody2D->GetGravityScale();
    }
    // Drops whatever was put on since construction, so equipment has to be set from
    // SetCharacterStatus or later.
    ClearEquipments();
    // Must precede the steps below: the hands, their owner and the blood emitters all depend on
    // the parts found here.
    FindBodyParts();
    SetUpHand(m_RightHandWeaponContoller, eHAND_TYPE::RIGHT);
    SetUpHand(m_LeftHandWeaponContoller, eHAND_TYPE::LEFT);
    DoNormal(false);
    m_fAlphaModifier = 0.1F;
    SetUsingObject();
    PlaceBloodFloods();

    // A kind may replace the contact damage while it loads; otherwise it comes from the attributes just loaded.
    constexpr int kUnset = -1;
    // The mark has to be set before the loading that may replace it. A kind that stored -1 itself
    // would be taken for one that stored nothing.
    m_nDefaultContactDamage = kUnset;
    SetCharacterStatus();
    if (m_nDefaultContactDamage == kUnset) {
        // Added as double, so two huge attributes cannot overflow an int. Strength 10 and
        // dexterity 13 give 5.75, cut to 5.
        m_nDefaultContactDamage = TruncateToInt((double(GetStrength()) + GetDexterity()) * 0.25);
    }
    SetUpGuage();
    if (m_CollChecker) {
        // SetUsingObject has already done this once, but before the attributes were loaded.
        m_CollChecker->SetSpeed();
    }
    FreezeLimbs();
}

// The order matters. Death is looked at before attacks, which AttackUpdate refuses in the DIE
// state, and a dash begun by AttackUpdate reaches DashUpdate in the same frame.
void CharacterObject::OnFrame()
{
    BaseObject::OnFrame();
    ScaleUpdate();
    DieCheckUpdate();
    AttackUpdate();
    DashUpdate();
    StaminaUpdate();
    RayCastingProcessUpdate();
    AirStateUpdate();
}

void CharacterObject::OnPhysicsStep()
{
    BaseObject::OnPhysicsStep();
    MoveUpdate();
    JumpUpdate();
}

// A kind with stats from elsewhere overrides this. It runs in the middle of the first frame, with
// parts and hands already found.
void CharacterObject::SetCharacterStatus()
{
    CommonGameEngine::Instance().LoadData();
}

void CharacterObject::FindBodyParts()
{
    for (const auto& [lPart, lPath] : kPartPaths) {
        this->*lPart = GetEntity().FindChild(lPath);
    }
    m_RightHandWeaponContoller = FindHand(m_RightForeArm, "RightHandPart");
    m_LeftHandWeaponContoller = FindHand(m_LeftForeArm, "LeftHandPart");
}

void CharacterObject::ClearEquipments()
{
    // Each slot gets a blank item of its own; a shared one would carry a change in one slot over
    // to the others.
    for (std::shared_ptr<ItemBase>& lSlot : m_Equipments) {
        lSlot = std::make_shared<ItemBase>();
    }
}

void CharacterObject::SetUpHand(Ref<HandEquipControl> aHand, eHAND_TYPE aHandType)
{
    if (!aHand) {
        return;
    }
    // A hand without a view is given one, so the steps below can use it untested.
    const Ref<SpriteView> lView = aHand->GetView() ? aHand->GetView() : aHand->GetEntity().AddComponent<SpriteView>();
    if (const AssetRef<Material>& lMaterial = GraphicsUtility::Instance().mMajorMaterial) {
        lView->material = *lMaterial;
    }
    lView->SetSortingLayer(GlobalStatic::SORTING_LAYER_RIGHT_HAND_EQUIP);
    // Both hands share a sorting layer, and the lower order draws the left one behind the right.
    if (aHandType == eHAND_TYPE::LEFT) {
        lView->SetOrder(-1);
    }
    aHand->m_eHandType = aHandType;
}

void CharacterObject::SetUsingObject()
{
    for (const Ref<HandEquipControl>& lHand : {m_RightHandWeaponContoller, m_LeftHandWeaponContoller}) {
        if (lHand) {
            lHand->m_UsingObject = this;
        }
    }
    // Probes can sit anywhere below the character. Each learns its owner here, and if there are
    // several air probes the last one found is kept.
    for (const Ref<ActorProbe>& lProbe : GetEntity().GetComponentsBelow<ActorProbe>()) {
        lProbe->m_BaseObject = this;
        if (const Ref<AirChecker> lAir = lProbe.As<AirChecker>()) {
            m_AirChecker = lAir;
        } else if (const Ref<CollChecker> lBody = lProbe.As<CollChecker>()) {
            lBody->SetSpeed();
        }
    }
}

void CharacterObject::PlaceBloodFloods()
{
    const auto lPlace = [](Ref<Entity> aFlood, Ref<Entity> aPart, float aOffsetY) {
        // If the rig lacks the part, its emitter stays as OnCreate made it.
        if (aPart) {
            InitBloodFood(EmitterOf(aFlood), *aPart, {0, aOffsetY, 0}, true);
        }
    };
    lPlace(m_BloodFloodParticle_Head, m_Head, -0.054F);
    lPlace(m_BloodFloodParticle_L_Arm, m_LeftArm, 0);
    lPlace(m_BloodFloodParticle_R_Arm, m_RightArm, 0);
    lPlace(m_BloodFloodParticle_L_Leg, m_LeftTight, 0);
    lPlace(m_BloodFloodParticle_R_Leg, m_RightTight, 0);
}

// Switches off the physics of the tagged parts, so that bodies, hinges and colliders do not pull
// against the animation. Parts that are inactive at this moment are passed over.
void CharacterObject::FreezeLimbs()
{
    for (const Entity* lPart : GetEntity().GetSubtree(Search::ActiveOnly)) {
        if (lPart->GetTag() != GlobalStatic::TAG_PLAYER_OBJECTS_PARTS) {
            continue;
        }
        for (const std::unique_ptr<Component>& lComponent : lPart->GetAllComponents()) {
            const Ref<Component> lPiece = *lComponent;
            if (lPiece.As<Body>() || lPiece.As<Hinge>() || lPiece.As<Collider>()) {
                lPiece->SetEnabled(false);
            }
        }
    }
}

void CharacterObject::SetPartsCollider(bool aCol)
{
    for (const Entity* lPart : GetEntity().GetSubtree()) {
        // Chosen by layer, where FreezeLimbs goes by tag. A part with both has its colliders
        // switched on again by EnablePartsCollider, while its body and hinge stay off.
        if (lPart->GetLayer() == GlobalStatic::COLLISION_LAYER_PARTS) {
            for (const Ref<Collider>& lCollider : lPart->GetComponents<Collider>()) {
                lCollider->SetEnabled(aCol);
            }
        }
    }
}

bool CharacterObject::GetAnimatorFlag(std::string_view aFlag) const
{
    return m_Animator && m_Animator->GetFlag(aFlag);
}

void CharacterObject::SetAnimatorFlag(std::string_view aFlag, bool aOn)
{
    if (m_Animator) {
        m_Animator->SetFlag(aFlag, aOn);
    }
}

void CharacterObject::SetAnimatorFlagsOff(std::initializer_list<std::string_view> aFlags)
{
    for (const std::string_view lFlag : aFlags) {
        SetAnimatorFlag(lFlag, false);
    }
}

void CharacterObject::SetAnimatorSpeed(float aSpeed)
{
    // Without a controller the speed is dropped, not kept for one that arrives later.
    if (m_Animator) {
        m_Animator->SetSpeed(aSpeed);
    }
}

void CharacterObject::PlayAnimation(std::string_view aState)
{
    if (m_Animator) {
        m_Animator->Play(aState);
    }
}

} // namespace tumble
