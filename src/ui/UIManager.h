#pragma once

#include "ui/UIBase.h"

namespace tumble {

class Camera;
class Template;
class UiCanvas;

// Owns the canvas that outlives every scene, the stack of open screens with their fades, and the pool in which
// closed screens wait to be opened again. The game opens and closes screens through UiObjectUtility.
class UIManager : public Component {
public:
    static constexpr std::string_view kTemplateFolder = "Game/Gui/Prefabs/";

    static UIManager& Instance();
    static void SetInstance(Ref<UIManager> aManager) { m_Instance = aManager; }

    // The parent of every open screen.
    Ref<UiCanvas> RootCanvas();
    Ref<Camera> uicamera();
    Ref<UiCanvas> UIAnimationRootCanvas();
    Ref<Camera> uiAnimationcamera();
    // A canvas scales itself and finds what is touched, so both of these are canvases.
    Ref<UiCanvas> RootCanvasScaler();
    Ref<UiCanvas> Raycaster();

    // Answers at once, with the screen still fading in; it joins the stack when that ends. With Queue it is
    // parked instead, until a screen closes. Absent when the template is missing.
    template <class T>
    Ref<T> Push(std::string_view aPath, bool Queue = false, bool isAlarm = false)
    {
        RememberSelection();
        const Ref<T> lScreen = CreateUI<T>(aPath);
        if (lScreen) {
            FadeIn(*lScreen, Queue, isAlarm);
        }
        return lScreen;
    }
    // Fades the top screen out. The callback is called when it has left the stack.
    void Pop(bool aDestroy, VoidTypeParams aCloseCompleteCallback = {}, CallbackParams aCloseCallbackParams = {});
    // These two also close the top screen, provided that such a screen is on the stack.
    void Pop(const std::string& aName, bool aDestroy);
    template <class T>
    void Pop(bool aDestroy)
    {
        if (GetUIBase<T>()) {
            Pop(aDestroy);
        }
    }
    // Closes every screen at once. The time scale and the player's input stay as they are.
    void Clear(bool aDestory);

    // Makes a screen's object without opening it.
    template <class T>
    Ref<T> CreateUI(std::string_view aPath)
    {
        return AddCreateUI<T>(GetScreenParent(), aPath);
    }
    template <class T>
    Ref<T> AddCreateUI(Ref<Entity> aParent, std::string_view aPath)
    {
        const Ref<Entity> lObject = SpawnScreen(aParent, aPath);
        if (!lObject) {
            return {};
        }
        const Ref<T> lScreen = lObject->GetComponent<T>();
        return lScreen ? lScreen : lObject->AddComponent<T>();
    }
    static void DeleteCreatedUI(Entity& deleteUIParent, std::string_view deleteUItag);
    static void ChangeLayersRecursively(Entity& aTrans, std::string_view aName);

    // Bottom first. A screen is on it from the end of its fade-in to the end of its fade-out.
    const std::vector<Ref<UIBase>>& GetUIStack() const { return m_UIStack; }
    Ref<UIBase> GetLastUIBase() const { return m_UIStack.empty() ? Ref<UIBase>() : m_UIStack.back(); }
    template <class T>
    Ref<T> GetLastUIBase() const
    {
        return GetLastUIBase().template As<T>();
    }
    // The one nearest the top.
    template <class T>
    Ref<T> GetUIBase() const
    {
        for (const Ref<UIBase>& lScreen : TopFirst()) {
            if (const Ref<T> lFound = lScreen.template As<T>()) {
                return lFound;
            }
        }
        return {};
    }
    // Whether a screen is still on its way to the stack.
    bool IsOpening() const;
    bool IsRemainPopupQueue() const { return m_CurrentUIBaseQueue || !UIBaseQueue.empty(); }

    void SetLastSelectable() const;
    void DefaultSelectable() const;
    void SetLastNavigation(bool aEnable);
    void OnReflesh() const { CallOnEach(&UIBase::OnReflesh); }
    void OnSubInvoke() const { CallOnEach(&UIBase::OnSubInvoke); }

private:
    struct PooledObject {
        AssetRef<Template> source;
        Ref<Entity> object;
    };

    void OnFrame() override { CallOnEach(&UIBase::OnUpdate); }

    std::vector<Ref<UIBase>> TopFirst() const;
    void CallOnEach(void (UIBase::*aHook)()) const;
    Ref<Entity> GetScreenParent();

    void RememberSelection() const;
    void FadeIn(UIBase& aScreen, bool aQueue, bool aIsAlarm);
    // The ends of the two fades.
    void OnPush(const CallbackParams& aParams);
    void OnPop(const CallbackParams& aParams);
    void PutOnStack(UIBase& aScreen);
    void Dismiss(UIBase& aScreen, bool aDestroy);
    void WakeScreensDownToPopup() const;
    void Park(UIBase& aScreen);
    void TakeNextParked();

    Ref<Entity> SpawnScreen(Ref<Entity> aParent, std::string_view aPath);
    Ref<Entity> Spawn(const AssetRef<Template>& aTemplate, Ref<Entity> aParent);
    void Recycle(Entity& aObject, bool aDestroy);

    static inline Ref<Entity> m_UIManagerCanvas;
    static inline Ref<UIManager> m_Instance;

    Ref<UiCanvas> m_RootCanvas;
    Ref<Camera> m_UICamera;
    Ref<UiCanvas> m_UIAnimationRootCanvas;
    Ref<Camera> m_UIAnimationCamera;
    Ref<UiCanvas> m_RootCanvasScaler;
    Ref<UiCanvas> m_Raycaster;

    std::vector<Ref<UIBase>> m_UIStack;
    std::vector<Ref<UIBase>> m_listOpening;
    std::vector<Ref<UiControl>> m_lastSelectable;
    // The copies that wait to be used again, and those that are in use.
    std::vector<PooledObject> m_ObjectPool;
    std::vector<PooledObject> m_SpawnPool;
    Ref<Entity> m_QueueParent;
    std::vector<Ref<UIBase>> UIBaseQueue;
    Ref<UIBase> m_CurrentUIBaseQueue;
};

} // namespace tumble
