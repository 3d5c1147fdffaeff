/*
 * Carries each screen from its fade-in to the stack and, once its fade-out ends, back to a pool of
 * reusable objects. A push starts a fade whose end calls OnPush, which either puts the screen on
 * m_UIStack or parks it in UIBaseQueue; a pop starts a fade whose end calls OnPop, which removes
 * the screen and lets a parked one in. Since both fades take time, a screen can be in
 * m_listOpening before it is on the stack, and stays on the stack while it fades out. Spawn and
 * Recycle move the objects between m_ObjectPool and m_SpawnPool.
 */
#include "ui/UIManager.h"

#include "core/CommonGameEngine.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Log.h"
#include "platform/content/Project.h"
#include "platform/content/Template.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/controls/UiControl.h"
#include "ui/UiObjectUtility.h"

#include <mutex>

namespace tumble {

namespace {

constexpr std::string_view kCanvasName = "UIManagerCanvas";

// Travels through the fade as the callback's only parameter. OnPush casts it back to exactly this
// type, so the two must change together.
struct Opening {
    Ref<UIBase> screen;
    bool queue = false;
    bool isAlarm = false;
};

struct Closing {
    Ref<UIBase> screen;
    bool destroy = false;
    VoidTypeParams callback;
    CallbackParams params;
};

AssetRef<Template> LoadTemplate(std::string_view aPath)
{
    return ResourceLoader::Instance().LoadFromAsset<Template>(std::string(UIManager::kTemplateFolder).append(aPath));
}

Ref<Entity> ObtainCanvasObject()
{
    if (const Ref<Entity> lInScene = World::Find(kCanvasName)) {
        return lInScene;
    }
    const AssetRef<Template> lTemplate = LoadTemplate(kCanvasName);
    if (!lTemplate) {
        Fail("no screen can be shown without the template UIManagerCanvas");
    }
    return lTemplate->Instantiate();
}

// Searches again whenever the reference is empty, so a failed search is not remembered as a
// result.
template <class T>
Ref<T> FindOnce(Ref<T>& aKnown, const Ref<Entity>& aCanvasObject, std::string_view aName)
{
    if (!aKnown) {
        aKnown = CommonGameEngine::GetFindChildComponent<T>(*aCanvasObject, aName);
    }
    return aKnown;
}

} // namespace

UIManager& UIManager::Instance()
{
    // The canvas comes first because the manager is added to it when the scene has none.
    if (!m_UIManagerCanvas) {
        m_UIManagerCanvas = ObtainCanvasObject();
        m_UIManagerCanvas->KeepAcrossScenes();
    }
    if (!m_Instance) {
        static std::mutex sCreation;
        const std::scoped_lock lLock(sCreation);
        const Ref<UIManager> lInScene = World::FindFirst<UIManager>();
        m_Instance = lInScene ? lInScene : m_UIManagerCanvas->AddComponent<UIManager>();
    }
    return *m_Instance;
}

Ref<UiCanvas> UIManager::RootCanvas()
{
    FindOnce(m_RootCanvas, m_UIManagerCanvas, "UICanvas")->SetOrder(1);
    return m_RootCanvas;
}

Ref<Camera> UIManager::uicamera()
{
    return FindOnce(m_UICamera, m_UIManagerCanvas, "UICamera");
}

Ref<UiCanvas> UIManager::UIAnimationRootCanvas()
{
    return FindOnce(m_UIAnimationRootCanvas, m_UIManagerCanvas, "UIAnimationCanvas");
}

Ref<Camera> UIManager::uiAnimationcamera()
{
    return FindOnce(m_UIAnimationCamera, m_UIManagerCanvas, "UIAnimationCamera");
}

Ref<UiCanvas> UIManager::RootCanvasScaler()
{
    if (!m_RootCanvasScaler) {
        m_RootCanvasScaler = World::FindFirst<UiCanvas>();
    }
    return m_RootCanvasScaler;
}

Ref<UiCanvas> UIManager::Raycaster()
{
    return FindOnce(m_Raycaster, m_UIManagerCanvas, "UICanvas");
}

Ref<Entity> UIManager::GetScreenParent()
{
    return RootCanvas()->GetEntity();
}

// The stack

std::vector<Ref<UIBase>> UIManager::TopFirst() const
{
    // A copy, so a hook that opens or closes screens cannot invalidate the loop that called it. A
    // stack of A, B, C gives C, B, A.
    return {m_UIStack.rbegin(), m_UIStack.rend()};
}

void UIManager::CallOnEach(void (UIBase::*aHook)()) const
{
    for (const Ref<UIBase>& lScreen : TopFirst()) {
        if (lScreen) {
            Guarded(lScreen->GetEntity().GetName(), std::bind_front(aHook, lScreen.Get()));
        }
    }
}

bool UIManager::IsOpening() const
{
    return std::ranges::any_of(m_listOpening, [](const Ref<UIBase>& aScreen) { return bool(aScreen); });
}

// A fading screen takes no touches, even when the end of another's fade switches the UI's input back on.
void UIManager::FadeIn(UIBase& aScreen, bool aQueue, bool aIsAlarm)
{
    aScreen.CGroup().SetAlpha(0);
    aScreen.CGroup().SetInteractable(false);
    const RoutineId lFade = StartRoutine(aScreen.UpdateAlpha(UIBase::kFadeIn, std::bind_front(&UIManager::OnPush, this),
                                                             {Opening{aScreen, aQueue, aIsAlarm}}));
    // A fade that has already finished inside StartRoutine has been through OnPush. Listing it
    // afterwards would leave an entry that OnPush no longer erases, and IsOpening would go on
    // answering true.
    if (IsRoutineRunning(lFade)) {
        m_listOpening.emplace_back(aScreen);
    }
}

void UIManager::OnPush(const CallbackParams& aParams)
{
    const auto& lOpening = std::any_cast<const Opening&>(aParams.at(0));
    std::erase(m_listOpening, lOpening.screen);
    // OnEnter has to wait until the screen is taken from the queue. Parking does not look at the
    // stack, so even with nothing open the screen waits for the next OnPop.
    if (lOpening.queue) {
        Park(*lOpening.screen);
        return;
    }
    // On the stack before OnEnter, so that GetLastUIBase already answers this screen inside the
    // hook.
    PutOnStack(*lOpening.screen);
    lOpening.screen->OnEnter();
    lOpening.screen->OnPushEndEnter();
}

void UIManager::PutOnStack(UIBase& aScreen)
{
    aScreen.CGroup().SetInteractable(true);
    // Runs before the screen is added, or a popup would make itself deaf too. A screen that is no
    // popup leaves those below as they are.
    for (const Ref<UIBase>& lBelow : m_UIStack) {
        if (lBelow && aScreen.IsPopup()) {
            lBelow->CGroup().SetInteractable(false);
        }
    }
    m_UIStack.emplace_back(aScreen);
}

void UIManager::Pop(bool aDestroy, VoidTypeParams aCloseCompleteCallback, CallbackParams aCloseCallbackParams)
{
    // The top screen stays on the stack until its fade ends, so a second call during the fade
    // picks the same screen again. On an empty stack the callback is never called.
    const Ref<UIBase> lTop = GetLastUIBase();
    if (!lTop) {
        return;
    }
    lTop->CGroup().SetInteractable(false);
    const Closing lClosing{lTop, aDestroy, std::move(aCloseCompleteCallback), std::move(aCloseCallbackParams)};
    StartRoutine(lTop->UpdateAlpha(UIBase::kFadeOut, std::bind_front(&UIManager::OnPop, this), {lClosing}));
}

void UIManager::Pop(const std::string& aName, bool aDestroy)
{
    for (const Ref<UIBase>& lScreen : TopFirst()) {
        if (lScreen && lScreen->GetEntity().GetName() == aName) {
            Pop(aDestroy);
        }
    }
}

void UIManager::OnPop(const CallbackParams& aParams)
{
    const auto& lClosing = std::any_cast<const Closing&>(aParams.at(0));
    // When two fade-outs ran for one screen, the later one finds nothing to erase and stops here,
    // so the screen is dismissed once and the second callback is dropped.
    if (std::erase(m_UIStack, lClosing.screen) == 0) {
        return;
    }
    // Must precede TakeNextParked, which takes nothing while m_CurrentUIBaseQueue is still set;
    // Dismiss clears it if this was the queued screen.
    Dismiss(*lClosing.screen, lClosing.destroy);
    WakeScreensDownToPopup();
    TakeNextParked();
    // A screen just taken from the queue is on the stack by now and gets this call as well.
    CallOnEach(&UIBase::OnPopCallback);

    CommonGameEngine::Instance().CallAfterFrame([] { Instance().SetLastSelectable(); });
    CommonGameEngine::Instance().CallAfterFrame([] { UiObjectUtility::Instance().OnUiExitEnd(); });
    if (lClosing.callback) {
        lClosing.callback(lClosing.params);
    }
}

void UIManager::Dismiss(UIBase& aScreen, bool aDestroy)
{
    Guarded(aScreen.GetEntity().GetName(), [&] { aScreen.OnExit(); });
    Recycle(aScreen.GetEntity(), aDestroy);
    if (m_CurrentUIBaseQueue == &aScreen) {
        m_CurrentUIBaseQueue = nullptr;
    }
}

// Stops after the first popup from the top. With A, popup B and C from the bottom up, C and B take
// input again and A stays deaf under B.
void UIManager::WakeScreensDownToPopup() const
{
    for (const Ref<UIBase>& lScreen : TopFirst()) {
        if (lScreen) {
            lScreen->CGroup().SetInteractable(true);
            if (lScreen->IsPopup()) {
                return;
            }
        }
    }
}

// A screen still fading in is put away with the rest: left to finish, it would join the stack of a scene that has
// been left, or of the title, with game time frozen under it.
void UIManager::Clear(bool aDestory)
{
    for (const Ref<UIBase>& lOpening : std::exchange(m_listOpening, {})) {
        if (lOpening) {
            lOpening->CancelFadeIn();
            // Joins the stack only to be dismissed by the next loop, so such a screen gets OnExit
            // without ever having had OnEnter.
            m_UIStack.push_back(lOpening);
        }
    }
    for (const Ref<UIBase>& lScreen : TopFirst()) {
        if (lScreen) {
            Dismiss(*lScreen, aDestory);
        }
    }
    // A fade-out still under way then finds its screen gone in OnPop, and its callback is not
    // called.
    m_UIStack.clear();
    // Parked screens never had OnEnter, so they get no OnExit, and they are destroyed whatever
    // aDestory says.
    for (const Ref<UIBase>& lParked : std::exchange(UIBaseQueue, {})) {
        if (lParked) {
            Recycle(lParked->GetEntity(), true);
        }
    }
}

// Parked screens

void UIManager::Park(UIBase& aScreen)
{
    if (!m_QueueParent) {
        m_QueueParent = World::Create("QueueParent", GetEntity());
    }
    aScreen.GetEntity().SetParent(m_QueueParent, false);
    aScreen.GetEntity().SetActive(false);
    UIBaseQueue.emplace_back(aScreen);
}

void UIManager::TakeNextParked()
{
    // One queued screen is open at a time. With A and B parked, the next close brings A; closing
    // some other screen leaves B waiting, and closing A brings B.
    if (UIBaseQueue.empty() || m_CurrentUIBaseQueue) {
        return;
    }
    m_CurrentUIBaseQueue = UIBaseQueue.front();
    UIBaseQueue.erase(UIBaseQueue.begin());
    UIBase& lScreen = *m_CurrentUIBaseQueue;
    // Unlike in OnPush, the screen is still inactive and not yet on the stack during this hook.
    // Its fade-in ran before it was parked, so it appears without another.
    lScreen.OnEnter();
    lScreen.GetEntity().SetActive(true);
    lScreen.GetEntity().SetParent(GetScreenParent(), false);
    PutOnStack(lScreen);
}

// The selection

void UIManager::RememberSelection() const
{
    // Push calls this before the new screen exists, so the top is the one about to be covered.
    // With nothing selected, the earlier memory is kept.
    if (const Ref<UIBase> lTop = GetLastUIBase(); lTop && Ui::GetSelected()) {
        lTop->m_LastSelectable = Ui::GetSelected();
    }
}

void UIManager::SetLastSelectable() const
{
    // RememberSelection stores whatever was selected, even a control outside the screen, so the
    // memory counts only if it lies within the top screen. Otherwise the default is selected.
    const Ref<UIBase> lTop = GetLastUIBase();
    if (!lTop) {
        Ui::Select(nullptr);
    } else if (lTop->m_LastSelectable && lTop->m_LastSelectable->GetEntity().IsWithin(lTop->GetEntity())) {
        Ui::Select(lTop->m_LastSelectable);
    } else {
        DefaultSelectable();
    }
}

void UIManager::DefaultSelectable() const
{
    const Ref<UIBase> lTop = GetLastUIBase();
    if (!lTop) {
        return;
    }
    // Controls are collected only while the list is empty; a filled list is not refreshed here.
    if (lTop->GetSelectables().empty()) {
        lTop->SetSelectable();
    }
    if (const Ref<UiControl> lDefault = lTop->GetDefaultSelectable(); lDefault && !lTop->GetSelectables().empty()) {
        Ui::Select(lDefault);
    }
}

void UIManager::SetLastNavigation(bool aEnable)
{
    const Ref<UIBase> lTop = GetLastUIBase();
    if (!lTop) {
        return;
    }
    lTop->CGroup().SetInteractable(aEnable);
    m_lastSelectable = lTop->GetEntity().GetComponentsBelow<UiControl>();
    // Searches from the back, so the last interactable control is the one selected. Disabling
    // leaves the selection alone.
    const auto lLast = std::find_if(m_lastSelectable.rbegin(), m_lastSelectable.rend(),
                                    [](const Ref<UiControl>& aControl) { return aControl->IsInteractable(); });
    if (aEnable && lLast != m_lastSelectable.rend()) {
        Ui::Select(*lLast);
    }
}

// The pool

Ref<Entity> UIManager::SpawnScreen(Ref<Entity> aParent, std::string_view aPath)
{
    const AssetRef<Template> lTemplate = LoadTemplate(aPath);
    if (!lTemplate) {
        Log::Error(std::string("Not Prefab : ").append(aPath));
        return {};
    }
    return Spawn(lTemplate, aParent);
}

Ref<Entity> UIManager::Spawn(const AssetRef<Template>& aTemplate, Ref<Entity> aParent)
{
    // Pooled objects may have been destroyed elsewhere; an empty reference must not be picked for
    // reuse below.
    std::erase_if(m_ObjectPool, [](const PooledObject& aIt) { return !aIt.object; });
    const auto lWaiting =
        std::ranges::find(m_ObjectPool.rbegin(), m_ObjectPool.rend(), aTemplate, &PooledObject::source);
    Ref<Entity> lObject;
    if (lWaiting == m_ObjectPool.rend()) {
        lObject = aTemplate->Instantiate(aParent);
    } else {
        lObject = lWaiting->object;
        // A reverse iterator's base lies one element further on, hence the step first: for a match
        // at index 1, base() is index 2, and after std::next it is index 1.
        m_ObjectPool.erase(std::next(lWaiting).base());
        lObject->SetParent(aParent, false);
        lObject->SetActive(true);
    }
    m_SpawnPool.push_back({aTemplate, lObject});
    return lObject;
}

// An object that Spawn did not make has no entry in m_SpawnPool: it is destroyed on request, but
// otherwise left active where it is.
void UIManager::Recycle(Entity& aObject, bool aDestroy)
{
    const auto lInUse =
        std::ranges::find_if(m_SpawnPool, [&](const PooledObject& aIt) { return aIt.object == &aObject; });
    const bool lIsPooled = lInUse != m_SpawnPool.end();
    if (lIsPooled) {
        if (!aDestroy) {
            // Copied before the erase below, which invalidates lInUse. The entry keeps its
            // template, by which Spawn finds the object again.
            m_ObjectPool.push_back(*lInUse);
        }
        m_SpawnPool.erase(lInUse);
    }
    if (aDestroy) {
        aObject.Destroy();
    } else if (lIsPooled) {
        aObject.SetActive(false);
        aObject.SetParent(GetEntity(), false);
    }
}

void UIManager::DeleteCreatedUI(Entity& deleteUIParent, std::string_view deleteUItag)
{
    if (const Ref<Entity> lChild = deleteUIParent.FindChild(deleteUItag)) {
        lChild->Destroy();
    }
}

void UIManager::ChangeLayersRecursively(Entity& aTrans, std::string_view aName)
{
    // The name is resolved to a layer number once, wrapped in a text node because ReadLayer takes
    // a node.
    const int lLayer = Project::ReadLayer(Node::Text(std::string(aName)));
    for (Entity* lEntity : aTrans.GetSubtree()) {
        lEntity->SetLayer(lLayer);
    }
}

} // namespace tumble
