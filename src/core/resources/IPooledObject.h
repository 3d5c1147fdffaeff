#pragma once

namespace tumble {

// A component that resets itself each time its object is handed out by a pool.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void OnObjectSpwan() = 0;
};

} // namespace tumble
