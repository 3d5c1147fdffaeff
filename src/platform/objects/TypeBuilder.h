#pragma once

#include "platform/objects/Codec.h"

namespace tumble {

// Tells the registry about a class, from within its `static void Describe(TypeBuilder<T>& aType)`:
//
//   aType.Base<BaseObject>().Field("m_nGoldAmount", &CoinBase::m_nGoldAmount).Method("Pay", &CoinBase::Pay);
//
// Base is needed only for a base other than Component. A class with nothing to add needs no Describe.
// Templates set the described fields, and only those are copied with an object.
template <class T>
class TypeBuilder {
public:
    template <class B>
    TypeBuilder& Base()
    {
        m_Type.m_Base = &TypeOf<B>();
        m_Type.m_ToBase = [](void* aObject) -> void* { return static_cast<B*>(static_cast<T*>(aObject)); };
        return *this;
    }

    template <class V, class Owner>
    TypeBuilder& Field(std::string_view aName, V Owner::*aMember)
    {
        m_Type.m_listFields.emplace_back(new MemberField<V>(aMember))->name = aName;
        return *this;
    }

    // A field behind a getter and a setter. The setter may be called before the creation hook.
    template <class Result, class Argument, class Reader, class Writer>
    TypeBuilder& Property(std::string_view aName, Result (Reader::*aGet)() const, void (Writer::*aSet)(Argument))
    {
        m_Type.m_listFields.emplace_back(new PropertyField<Result, Argument>(aGet, aSet))->name = aName;
        return *this;
    }

    // Its result is dropped.
    template <class Result, class Owner, class... Argument>
    TypeBuilder& Method(std::string_view aName, Result (Owner::*aMethod)(Argument...))
    {
        return AddMethod<Result (T::*)(Argument...), Argument...>(aName, aMethod);
    }
    template <class Result, class Owner, class... Argument>
    TypeBuilder& Method(std::string_view aName, Result (Owner::*aMethod)(Argument...) const)
    {
        return AddMethod<Result (T::*)(Argument...) const, Argument...>(aName, aMethod);
    }

    static const TypeInfo& Build()
    {
        TypeBuilder lBuilder;
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            lBuilder.template Base<Component>();
            if constexpr (std::is_default_constructible_v<T>) {
                lBuilder.m_Type.m_Create = []() -> Component* { return new T(); };
            }
        }
        if constexpr (codec::Record<T>) {
            lBuilder.Run(&T::Describe);
        }
        return lBuilder.m_Type;
    }

private:
    template <class V>
    struct MemberField final : FieldInfo {
        explicit MemberField(V T::*aMember) : member(aMember) {}
        V& Of(const void* aObject) const { return static_cast<T*>(const_cast<void*>(aObject))->*member; }

        void Read(void* aObject, const Node& aValue, const ReadContext& aContext) const override
        {
            codec::Read(aValue, Of(aObject), aContext);
        }
        Node Write(const void* aObject) const override { return codec::Write(Of(aObject)); }
        void Copy(const void* aFrom, void* aTo, const CopyMap& aCopies) const override
        {
            codec::Repoint(Of(aTo) = Of(aFrom), aCopies);
        }
        bool IsReference() const override { return codec::kIs<V, Ref>; }
        bool Link(void* aObject, Entity& aTarget) const override { return LinkTo(Of(aObject), aTarget); }

        V T::*member;
    };

    template <class Result, class Argument>
    struct PropertyField final : FieldInfo {
        using V = std::conditional_t<std::is_same_v<std::decay_t<Result>, std::string_view>, std::string,
                                     std::decay_t<Result>>;
        PropertyField(Result (T::*aGet)() const, void (T::*aSet)(Argument)) : get(aGet), set(aSet) {}
        V Of(const void* aObject) const { return V((static_cast<const T*>(aObject)->*get)()); }

        void Read(void* aObject, const Node& aValue, const ReadContext& aContext) const override
        {
            V lValue = Of(aObject);
            codec::Read(aValue, lValue, aContext);
            (static_cast<T*>(aObject)->*set)(std::move(lValue));
        }
        Node Write(const void* aObject) const override { return codec::Write(Of(aObject)); }
        void Copy(const void* aFrom, void* aTo, const CopyMap& aCopies) const override
        {
            V lValue = Of(aFrom);
            codec::Repoint(lValue, aCopies);
            (static_cast<T*>(aTo)->*set)(std::move(lValue));
        }

        Result (T::*get)() const;
        void (T::*set)(Argument);
    };

    template <class Pointer, class... Argument>
    struct MemberMethod final : MethodInfo {
        explicit MemberMethod(Pointer aMethod) : method(aMethod) { takesArgument = sizeof...(Argument) == 1; }
        void Call(void* aObject, [[maybe_unused]] const Node& aArgument) const override
        {
            (static_cast<T*>(aObject)->*method)(ReadOr(aArgument, Held<Argument>{})...);
        }
        template <class A>
        using Held =
            std::conditional_t<std::is_same_v<std::decay_t<A>, std::string_view>, std::string, std::decay_t<A>>;

        Pointer method;
    };

    template <class V>
    static bool LinkTo(V& /*aField*/, Entity& /*aTarget*/)
    {
        return false;
    }
    template <class V>
    static bool LinkTo(Ref<V>& aField, Entity& aTarget)
    {
        const Ref<V> lPart = codec::PartOf<V>(aTarget);
        aField = lPart ? lPart : aField;
        return bool(lPart);
    }

    template <class Pointer, class... Argument>
    TypeBuilder& AddMethod(std::string_view aName, Pointer aMethod)
    {
        static_assert(sizeof...(Argument) <= 1, "a method called by name takes at most one argument");
        m_Type.m_listMethods.emplace_back(new MemberMethod<Pointer, Argument...>(aMethod))->name = aName;
        return *this;
    }

    // An inherited Describe names the nearest described base.
    template <class Described>
    void Run(void (*aDescribe)(TypeBuilder<Described>&))
    {
        if constexpr (std::is_same_v<Described, T>) {
            aDescribe(*this);
        } else {
            Base<Described>();
        }
    }

    TypeInfo& m_Type = TypeInfo::Entry(typeid(T));
};

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo& sType = TypeBuilder<T>::Build();
    return sType;
}

// Makes classes known by name. Every component that a file names, or that is on an object when it is copied,
// or whose methods are called by name, is registered. Registering twice does no harm.
template <class... Types>
void RegisterTypes()
{
    (TypeOf<Types>(), ...);
}

} // namespace tumble
