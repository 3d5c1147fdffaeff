/*
 * Drops a copy of the sprite whenever the object has moved and the delay has passed. Each copy
 * gets its own KillSpriteAfterTime, which fades and removes it, so nothing here keeps track of the
 * copies afterwards.
 */
#include "core/sprites/SpriteInstantiater.h"

#include "core/sprites/KillSpriteAfterTime.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"

namespace tumble {

void SpriteInstantiater::Describe(TypeBuilder<SpriteInstantiater>& aType)
{
    aType.Field("mySprite", &SpriteInstantiater::mySprite)
        .Field("delay", &SpriteInstantiater::delay)
        .Field("spriteAliveTime", &SpriteInstantiater::spriteAliveTime)
        .Field("fadeSprite", &SpriteInstantiater::fadeSprite)
        .Field("fadeCurve", &SpriteInstantiater::fadeCurve)
        .Field("sortingLayerName", &SpriteInstantiater::sortingLayerName);
}

void SpriteInstantiater::OnFirstFrame()
{
    // A delay of 0 allows a copy on every frame with movement.
    delay = std::max(delay, 0.0F);
    // At 0 the copies are never removed, since KillSpriteAfterTime then does nothing.
    spriteAliveTime = std::max(spriteAliveTime, 0.0F);
    lastPosition = GetEntity().GetPosition();
    // Not a child of this object, so dropped copies don't move along with it.
    trailParent = World::Create("Sprite Instantiater Parent");
}

void SpriteInstantiater::OnFrame()
{
    const Vec3 lPosition = GetEntity().GetPosition();
    // The timer runs on while the object rests, so the first move after a long enough rest drops a
    // copy at once.
    if (timer >= delay && lPosition != lastPosition) {
        lastPosition = lPosition;
        DropCopy();
        timer = 0;
    }
    timer += Time::Delta();
}

void SpriteInstantiater::DropCopy() const
{
    Entity& lCopy = *World::Create("Sprite Copy", trailParent);
    lCopy.SetPosition(lastPosition);
    lCopy.SetRotation(GetEntity().GetRotation());
    lCopy.SetLocalScale(GetEntity().GetLocalScale());

    SpriteView& lView = *lCopy.AddComponent<SpriteView>();
    lView.sprite = mySprite;
    lView.SetSortingLayer(sortingLayerName);

    KillSpriteAfterTime& lLife = *lCopy.AddComponent<KillSpriteAfterTime>();
    lLife.aliveTime = spriteAliveTime;
    lLife.fadeAway = fadeSprite;
    lLife.fadeCurve = fadeCurve;
    lLife.sr = lView;
}

} // namespace tumble
