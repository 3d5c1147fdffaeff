/*
 * Turns points into bar widths and draws two bars, one over the other. SetupGuage comes first, as
 * it picks the scale and the height and sets the full width that later values are held to.
 * SetGauage then moves the front bar at once, and BackGuageUpdate lets the back bar catch up frame
 * by frame.
 */
#include "ui/hud/GuageBar.h"

#include "core/LogManager.h"
#include "core/ObjectSearch.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace tumble {

namespace {

constexpr float kBossWidthPerPoint = 0.075F;
constexpr float kStaminaWidthPerPoint = 1;
constexpr float kTrailSpeed = 50;

} // namespace

void GuageBar::Describe(TypeBuilder<GuageBar>& aType)
{
    aType.Field("m_Frame", &GuageBar::m_Frame)
        .Field("m_GuageImage", &GuageBar::m_GuageImage)
        .Field("m_GuageImageBack", &GuageBar::m_GuageImageBack)
        .Field("m_GuageName", &GuageBar::m_GuageName);
}

float GuageBar::GetWidthOf(int aValue) const
{
    // The boss scale wins over the stamina one. A boss with 1000 points gets a width of 75, 100
    // points of stamina get 100, and 100 points of any other gauge get 25.
    if (m_bBossGuage) {
        return float(aValue) * kBossWidthPerPoint;
    }
    return float(aValue) * (m_bStamina ? kStaminaWidthPerPoint : GUAGE_BAR_SIZE_RATIO);
}

void GuageBar::SetupGuage(int aMaxValue, bool aIsStamina, bool aEnemyBoss)
{
    // Both flags are set before any size is worked out, because GetWidthOf and GetHeight read
    // them.
    m_bStamina = aIsStamina;
    m_bBossGuage = aEnemyBoss;
    RefreshGaugeSize(aMaxValue, true, false);
    RefreshGaugeSize(aMaxValue, true, true);
    SetGuageSize(GetEntity(), m_fMaxGuageWidth, m_fMaxGuageHeigt);
    SetGuageSize(m_Frame, m_fMaxGuageWidth, m_fMaxGuageHeigt);
    if (m_GuageName) {
        m_GuageName->SetText("");
    }
}

void GuageBar::SetGauage(int aValue)
{
    // The limit is a width, not points, so the value is converted before it is clamped.
    // RefreshGaugeSize keeps the limit from falling below zero, as std::clamp needs.
    m_fGuageMeter = std::clamp(GetWidthOf(aValue), 0.0F, m_fMaxValue);
    ResizeFront(m_fGuageMeter);
}

void GuageBar::SetColor(const Color& aColor)
{
    if (const Ref<UiImage> lImage = GetPart<UiImage>(m_GuageImage)) {
        lImage->SetColor(aColor);
    }
}

void GuageBar::RefreshGaugeSize(int aValue, bool aIsMax, bool aIsBack)
{
    const float lWidth = std::max(GetWidthOf(aValue), 0.0F);
    if (aIsMax) {
        m_fMaxValue = m_fMaxGuageWidth = lWidth;
        m_fMaxGuageHeigt = GetHeight();
    }
    aIsBack ? ResizeBack(lWidth) : ResizeFront(lWidth);
}

void GuageBar::ResizeFront(float aWidth)
{
    m_fCurrentGuageWidth = aWidth;
    m_fCurrentGuageHeigt = GetHeight();
    SetGuageSize(m_GuageImage, m_fCurrentGuageWidth, m_fCurrentGuageHeigt);
}

void GuageBar::ResizeBack(float aWidth)
{
    m_fBackCurrentGuageWidth = aWidth;
    m_fBackCurrentGuageHeigt = GetHeight();
    SetGuageSize(m_GuageImageBack, m_fBackCurrentGuageWidth, m_fBackCurrentGuageHeigt);
}

void GuageBar::SetGuageSize(const Ref<Entity>& aBar, float aWidth, float aHeight)
{
    if (const Ref<UiRect> lRect = GetPart<UiRect>(aBar)) {
        lRect->SetSize({aWidth, aHeight});
    } else {
        // A missing piece is logged and skipped, and the other pieces still get their size.
        LogManager::PushString("A piece of a gauge is null.");
    }
}

void GuageBar::BackGuageUpdate()
{
    if (m_fBackGuageValue > m_fMaxValue) {
        m_fBackGuageValue = m_fMaxValue;
    } else {
        // The back bar loses 50 units a second but stops at the front bar: a drop from 100 to 25
        // takes 1.5 seconds to follow. After a gain, std::max lifts it to the front bar at once.
        m_fBackGuageValue = std::max(m_fGuageMeter, m_fBackGuageValue - kTrailSpeed * Time::Delta());
    }
    ResizeBack(m_fBackGuageValue);
}

} // namespace tumble
