#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace tumble {

// The base of all that a Ref can point to. It holds a slot for as long as it lives.
class Tracked {
public:
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool operator==(const Handle&) const = default;
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle GetHandle() const { return m_Handle; }
    // Rises with every object made, so it gives the order of creation.
    std::uint64_t GetSerial() const { return m_nSerial; }

    static Tracked* Resolve(Handle aHandle)
    {
        return aHandle.generation != 0 && sSlots[aHandle.slot].generation == aHandle.generation
                   ? sSlots[aHandle.slot].target
                   : nullptr;
    }
    [[noreturn]] static void FailAbsent(const std::type_info& aType);

protected:
    // Makes every Ref to this object absent, ahead of its memory being freed.
    void Retire();

private:
    struct Slot {
        Tracked* target = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot> sSlots;

    Handle m_Handle;
    std::uint64_t m_nSerial;
};

// A reference to an entity or a component that may be kept for any length of time. It tests false once its
// target is destroyed, and using it then throws. T may be only declared wherever the Ref is not followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* aTarget) : m_Handle(aTarget ? aTarget->GetHandle() : Tracked::Handle{}) {}
    Ref(T& aTarget) : m_Handle(aTarget.GetHandle()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& aOther) : m_Handle(aOther.GetHandle()) {}

    explicit operator bool() const { return Tracked::Resolve(m_Handle) != nullptr; }
    // Null when absent. Not to be kept across a frame.
    T* Get() const { return static_cast<T*>(Tracked::Resolve(m_Handle)); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* lTarget = Get();
        if (!lTarget) {
            Tracked::FailAbsent(typeid(T));
        }
        return *lTarget;
    }

    // Absent when the target is no U.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Tracked::Resolve(m_Handle));
    }

    Tracked::Handle GetHandle() const { return m_Handle; }
    // All absent references are equal.
    template <class U>
    bool operator==(const Ref<U>& aOther) const
    {
        return Tracked::Resolve(m_Handle) == Tracked::Resolve(aOther.GetHandle());
    }
    bool operator==(const Tracked* aOther) const { return Tracked::Resolve(m_Handle) == aOther; }

private:
    Tracked::Handle m_Handle;
};

} // namespace tumble
