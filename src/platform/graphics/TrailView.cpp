/*
 * Records where its object has been as a list of ageing marks and turns them into a smooth path.
 * Enabling starts the advancing, Stage then calls Advance in its effects phase, and GetPath reads
 * the marks that Advance left.
 */
#include "platform/graphics/TrailView.h"

#include "platform/objects/TypeBuilder.h"

namespace tumble {
namespace {

constexpr float kLeastMarkDistance = 0.01F;

// Cuts every corner, so that a swing sampled once a frame shows as an arc.
std::vector<Vec2> Rounded(const std::vector<Vec2>& aPath)
{
    if (aPath.size() < 3) {
        return aPath;
    }
    std::vector<Vec2> lRounded{aPath.front()};
    for (std::size_t i = 1; i + 1 < aPath.size(); ++i) {
        // Each inner corner gives way to two points a quarter of the way toward its neighbours:
        // (0,0), (1,0), (1,1) becomes (0,0), (0.75,0), (1,0.25), (1,1). Both ends stay.
        lRounded.push_back(Lerp(aPath[i], aPath[i - 1], 0.25F));
        lRounded.push_back(Lerp(aPath[i], aPath[i + 1], 0.25F));
    }
    lRounded.push_back(aPath.back());
    return lRounded;
}

} // namespace

void TrailView::Describe(TypeBuilder<TrailView>& aType)
{
    aType.Base<RibbonView>().Field("time", &TrailView::time);
}

void TrailView::OnEnable()
{
    View::OnEnable();
    StartAdvancing();
}

void TrailView::OnDisable()
{
    View::OnDisable();
    Clear();
}

bool TrailView::Advance(float aSeconds)
{
    for (Mark& lMark : m_listMarks) {
        lMark.age += aSeconds;
    }
    const Vec2 lHere = GetEntity().GetWorldMatrix().origin;
    // An object at rest adds no marks, so equal places do not pile up.
    if (m_listMarks.empty() || glm::distance(lHere, m_listMarks.front().place) >= kLeastMarkDistance) {
        m_listMarks.insert(m_listMarks.begin(), {lHere});
    }
    // One mark beyond its time stays, for the tail to slide toward its neighbour.
    while (m_listMarks.size() > 1 && m_listMarks[m_listMarks.size() - 2].age >= time) {
        m_listMarks.pop_back();
    }
    if (m_listMarks.size() == 1) {
        // While the object rests, its lone mark stays new. Otherwise a trail that starts after a
        // long rest would be cut short at once.
        m_listMarks.front().age = 0;
    }
    return true;
}

std::vector<Vec2> TrailView::GetPath() const
{
    if (m_listMarks.size() < 2) {
        return {};
    }
    std::vector<Vec2> lPath;
    lPath.reserve(m_listMarks.size());
    for (const Mark& lMark : m_listMarks) {
        lPath.push_back(lMark.place);
    }
    const Mark& lOldest = m_listMarks.back();
    const Mark& lNext = m_listMarks[m_listMarks.size() - 2];
    if (lOldest.age > time) {
        // With a time of 0.3 and ages of 0.2 and 0.4 the tail ends halfway between the two marks.
        lPath.back() = Lerp(lNext.place, lOldest.place, (time - lNext.age) / (lOldest.age - lNext.age));
    }
    return Rounded(lPath);
}

} // namespace tumble
