/*
 * Finishes a door's movement: the leaf takes its resting place in the drawing order, and the
 * collider is switched to match. EventObject starts the clips, which come back to OpenEnd,
 * CloseEnd and PlayerSound; those are bound by name in Describe.
 */
#include "world/events/DoorObject.h"

#include "core/GlobalStatic.h"
#include "core/audio/FxManager.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "world/events/EventObject.h"

namespace tumble {

void DoorObject::Describe(TypeBuilder<DoorObject>& aType)
{
    aType.Field("m_SpriteRenderer", &DoorObject::m_SpriteRenderer)
        .Field("m_Collider", &DoorObject::m_Collider)
        .Field("m_bBossDoor", &DoorObject::m_bBossDoor)
        .Field("m_bLock", &DoorObject::m_bLock)
        .Method("OpenEnd", &DoorObject::OpenEnd)
        .Method("CloseEnd", &DoorObject::CloseEnd)
        .Method("PlayerSound", &DoorObject::PlayerSound);
}

void DoorObject::OnFirstFrame()
{
    m_EventObjectBase = GetEntity().GetComponentAbove<EventObject>();
}

void DoorObject::OpenEnd()
{
    Settle(false);
}

void DoorObject::CloseEnd()
{
    Settle(true);
}

void DoorObject::PlayerSound(eFX_SOUND_CLIP aSound)
{
    FxManager::Instance().FxPlay(aSound);
}

// Both ends of the movement share the layer and the order, and differ only in the collider.
// OpenEnd passes false, which clears the way.
void DoorObject::Settle(bool aBlocks) const
{
    m_SpriteRenderer->SetSortingLayer(GlobalStatic::SORTING_LAYER_BLOCK);
    m_SpriteRenderer->SetOrder(-1);
    m_Collider->SetEnabled(aBlocks);
}

} // namespace tumble
