#pragma once

#include "platform/graphics/RibbonView.h"

namespace tumble {

// A band that starts at its object and runs back along the way the object came. Disabling it clears it.
class TrailView : public RibbonView {
public:
    static void Describe(TypeBuilder<TrailView>& aType);

    void Clear() { m_listMarks.clear(); }

    // The seconds of game time that it reaches back.
    float time = 0.3F;

private:
    struct Mark {
        Vec2 place;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float aSeconds) override;
    std::vector<Vec2> GetPath() const override;

    // The newest first.
    std::vector<Mark> m_listMarks;
};

} // namespace tumble
