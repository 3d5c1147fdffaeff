#pragma once

#include "data/results/ResultStringData.h"
#include "platform/objects/Component.h"

namespace tumble {

class ParticleEmitter;
class SpriteView;

// A treasure box. It pays its gold once, to the player who touches it on foot or as the ball.
class BoxObject final : public Component {
public:
    static void Describe(TypeBuilder<BoxObject>& aType);

    Ref<SpriteView> mDefaultSprite;
    Ref<ParticleEmitter> mParticleSystem;
    // 0 once it is open.
    int m_nGoldAmount = 0;
    // What the journal makes of robbing it.
    eBALL_RESULT_TYPE mBoxType = eBALL_RESULT_TYPE::POOR_THIEF;

private:
    void OnContactBegin(const Contact& aContact) override;
};

} // namespace tumble
