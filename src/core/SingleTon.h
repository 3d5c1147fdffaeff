#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// Makes the object of a manager: named after its class, and kept across scene loads.
Entity& CreateManagerObject(const std::type_info& aManager);

// The base of every manager. A manager comes into being when it is first asked for and lasts as long as the world;
// one that was put into a scene by other means is never adopted.
template <class T>
class SingleTon : public Component {
public:
    static T& Instance()
    {
        if (!instance) {
            instance = CreateManagerObject(typeid(T)).template AddComponent<T>();
        }
        return *instance;
    }

    // The next access makes a new one.
    void DestroySingleTon()
    {
        GetEntity().Destroy();
        instance = nullptr;
    }

protected:
    // Still absent while the manager's creation hook runs.
    static inline Ref<T> instance;
};

} // namespace tumble
