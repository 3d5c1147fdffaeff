#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiText;

// A bar whose length grows with its maximum. After a loss, a second bar behind it shrinks slowly.
class GuageBar : public Component {
public:
    static constexpr float GUAGE_HEIGHT = 15;
    static constexpr float BOSS_GUAGE_HEIGHT = 25;
    static constexpr float GUAGE_BAR_SIZE_RATIO = 0.25F;

    static void Describe(TypeBuilder<GuageBar>& aType);

    // Shows a full bar and clears the caption; the owner sets the value next.
    void SetupGuage(int aMaxValue, bool aIsStamina, bool aEnemyBoss);
    void SetGauage(int aValue);
    void SetColor(const Color& aColor);

    // The full width, in reference units.
    float m_fMaxValue = 100;
    Ref<UiText> m_GuageName;

private:
    void OnFrame() override { BackGuageUpdate(); }

    float GetWidthOf(int aValue) const;
    float GetHeight() const { return m_bBossGuage ? BOSS_GUAGE_HEIGHT : GUAGE_HEIGHT; }
    void RefreshGaugeSize(int aValue, bool aIsMax, bool aIsBack);
    static void SetGuageSize(const Ref<Entity>& aBar, float aWidth, float aHeight);
    void ResizeFront(float aWidth);
    void ResizeBack(float aWidth);
    void BackGuageUpdate();

    // The widths of the front and the back bar.
    float m_fGuageMeter = 100;
    float m_fBackGuageValue = 0;
    Ref<Entity> m_Frame;
    Ref<Entity> m_GuageImage;
    Ref<Entity> m_GuageImageBack;
    bool m_bBossGuage = false;
    bool m_bStamina = false;

    // The sizes last given to the front bar, the back bar and the whole gauge.
    float m_fCurrentGuageWidth = 0;
    float m_fCurrentGuageHeigt = 0;
    float m_fBackCurrentGuageWidth = 0;
    float m_fBackCurrentGuageHeigt = 0;
    float m_fMaxGuageWidth = 0;
    float m_fMaxGuageHeigt = 0;
};

} // namespace tumble
