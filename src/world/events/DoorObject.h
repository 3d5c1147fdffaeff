#pragma once

#include "core/audio/FxSoundClip.h"
#include "platform/objects/Component.h"

namespace tumble {

class EventObject;
class SpriteView;

// The leaf and the lock of a door. Its event object plays the clips, which call the three operations here.
class DoorObject : public Component {
public:
    static void Describe(TypeBuilder<DoorObject>& aType);

    void OpenEnd();
    void CloseEnd();
    void PlayerSound(eFX_SOUND_CLIP aSound);

    Ref<EventObject> m_EventObjectBase;
    Ref<SpriteView> m_SpriteRenderer;
    // What blocks the way.
    Ref<Collider> m_Collider;
    // Locks when it is shut behind the player.
    bool m_bBossDoor = false;
    bool m_bLock = false;

private:
    void OnFirstFrame() override;
    void Settle(bool aBlocks) const;
};

} // namespace tumble
