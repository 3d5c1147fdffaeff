/*
 * Fades a screen in and out and readies its controls for the keyboard. UpdateAlpha calls the start
 * hook, moves the alpha step by step, then calls the caller's callback and the end hook. The start
 * hooks switch the UI's input off and the end hooks switch it on again, so an override should call
 * the base version, as WorldRanking does.
 */
#include "ui/UIBase.h"

#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/controls/UiControl.h"
#include "ui/UIManager.h"
#include "ui/input/GlobalKeyControl.h"

namespace tumble {

namespace {

// A whole fade takes a fifth of a second: a step of 0.02 seconds changes the alpha by 0.1, and ten
// of them finish it.
constexpr float kAlphaPerSecond = 5;
constexpr float kFadeStepSeconds = 0.01F;

} // namespace

void UIBase::Describe(TypeBuilder<UIBase>& aType)
{
    aType.Field("m_DefaultSelectable", &UIBase::m_DefaultSelectable);
}

// Looks the group up on each call and adds one where there is none, so callers need no null check.
UiGroup& UIBase::CGroup()
{
    m_canvasGroup = GetComponent<UiGroup>();
    if (!m_canvasGroup) {
        m_canvasGroup = GetEntity().AddComponent<UiGroup>();
    }
    return *m_canvasGroup;
}

bool UIBase::IsFullyShown()
{
    return CGroup().GetAlpha() == 1;
}

Routine UIBase::UpdateAlpha(int aFadeDir, VoidTypeParams aOnEndCallback, CallbackParams aParams)
{
    const Ref<UIBase> lSelf = this;
    const bool lFadesIn = aFadeDir == kFadeIn;
    m_nFadeDir = aFadeDir;
    lFadesIn ? OnFadeInStart() : OnFadeOutStart();

    // The exact comparison needs SetAlpha to hold the alpha within 0 to 1; a step that overshot
    // and stayed beyond the end would keep the loop going.
    while (CGroup().GetAlpha() != (lFadesIn ? 1.0F : 0.0F)) {
        CGroup().SetAlpha(CGroup().GetAlpha() + (lFadesIn ? kAlphaPerSecond : -kAlphaPerSecond) * Time::RealDelta());
        co_await RealSeconds{kFadeStepSeconds};
        // A screen that is cleared away in mid-fade may be destroyed or opened anew before this fade is over.
        if (!lSelf || m_nFadeDir != aFadeDir) {
            // The abandoned fade calls neither its callback nor its end hook.
            co_return;
        }
    }

    // A fault in one screen's hooks must not leave the UI's input switched off.
    Guarded(GetEntity().GetName(), [&] { aOnEndCallback(aParams); });
    lFadesIn ? OnFadeInEnd() : OnFadeOutEnd();
    co_await NextFrame{};
}

void UIBase::Pop(bool aDestory)
{
    UIManager::Instance().Pop(aDestory);
}

// Also while the UI's input is off: a screen that opens behind the scene's fade must be ready for the keyboard.
void UIBase::SetSelectable()
{
    // Gathered first, because GetDefaultSelectable searches this list for the tagged control.
    m_Selectable = GetEntity().GetComponentsBelow<UiControl>(Search::All);
    const Ref<UiControl> lDefault = GetDefaultSelectable();
    if (!m_Selectable.empty() && lDefault && lDefault->IsInteractable()) {
        Ui::Select(lDefault);
    }
}

// A control set in m_DefaultSelectable wins over a tagged one; with neither, the result is null
// and nothing gets selected.
Ref<UiControl> UIBase::GetDefaultSelectable() const
{
    if (m_DefaultSelectable) {
        return m_DefaultSelectable;
    }
    const auto lTagged = std::ranges::find_if(m_Selectable, [](const Ref<UiControl>& aControl) {
        return aControl && aControl->GetEntity().GetTag() == GlobalStatic::UI_SELECT_CONTROLS;
    });
    return lTagged == m_Selectable.end() ? nullptr : *lTagged;
}

void UIBase::InvokeSelectObject() const
{
    const Ref<UiControl> lSelected = Ui::GetSelected();
    // The selection is shared by the whole UI, so a control outside this screen is not clicked
    // from here.
    if (Ui::IsListening() && lSelected && lSelected->GetEntity().IsWithin(GetEntity())) {
        lSelected->Click();
    }
}

void UIBase::OnEnter()
{
    // Holds a Ref rather than a bare pointer, since the screen may be destroyed before the frame
    // ends.
    CommonGameEngine::Instance().CallAfterFrame([lSelf = Ref<UIBase>(this)] {
        if (lSelf) {
            lSelf->SetSelectable();
        }
    });
}

void UIBase::OnFadeInStart()
{
    GlobalKeyControl::Instance().SetEventSystem(false);
}

void UIBase::OnFadeInEnd()
{
    GlobalKeyControl::Instance().SetEventSystem(true);
}

void UIBase::OnFadeOutStart()
{
    GlobalKeyControl::Instance().SetEventSystem(false);
}

void UIBase::OnFadeOutEnd()
{
    GlobalKeyControl::Instance().SetEventSystem(true);
}

} // namespace tumble
