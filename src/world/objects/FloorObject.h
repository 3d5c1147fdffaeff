#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class BaseObject;

// A one-way floor that characters stand on and can drop through. All its state is on the characters.
class FloorObject final : public Component {
public:
    // The character on that object, if there is one, has left the floor.
    static void SetFloorToAir(Ref<Entity> aObject);
    static void DropDown(BaseObject& aBaseObject);

private:
    void OnContactBegin(const Contact& aContact) override;
    void OnContactEnd(const Contact& aContact) override;
    void OnTriggerEnd(Collider& aOther) override;
};

} // namespace tumble
