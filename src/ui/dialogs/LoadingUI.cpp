/*
 * Turns the linked image a little further each frame.
 */
#include "ui/dialogs/LoadingUI.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"

namespace tumble {

void LoadingUI::Describe(TypeBuilder<LoadingUI>& aType)
{
    aType.Field("mSpeed", &LoadingUI::mSpeed).Field("mIndicator", &LoadingUI::mIndicator);
}

void LoadingUI::OnFrame()
{
    if (mIndicator) {
        // At 500 degrees a second, a frame of 0.02 seconds adds 10 degrees.
        mRotation += mSpeed * Time::RealDelta();
        mIndicator->GetEntity().SetLocalRotation(mRotation);
    }
}

} // namespace tumble
