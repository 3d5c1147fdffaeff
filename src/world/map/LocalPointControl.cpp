/*
 * Decides whether a marker's place is open and draws a line from it towards its open neighbours.
 * The first frame takes the scene name from the entity and settles m_bCanMove; later frames read
 * that flag on the neighbours to rebuild the line. The token on the map relies on the same flag
 * and names when it judges where it may walk.
 */
#include "world/map/LocalPointControl.h"

#include "core/GlobalStatic.h"
#include "platform/base/Log.h"
#include "platform/graphics/LineView.h"
#include "platform/objects/TypeBuilder.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void LocalPointControl::Describe(TypeBuilder<LocalPointControl>& aType)
{
    aType.Field("m_UpPoint", &LocalPointControl::m_UpPoint)
        .Field("m_DownPoint", &LocalPointControl::m_DownPoint)
        .Field("m_LeftPoint", &LocalPointControl::m_LeftPoint)
        .Field("m_RightPoint", &LocalPointControl::m_RightPoint)
        .Field("m_LineRender", &LocalPointControl::m_LineRender)
        .Field("m_ClosedCover", &LocalPointControl::m_ClosedCover)
        .Field("m_bAlwaysOpen", &LocalPointControl::m_bAlwaysOpen);
}

void LocalPointControl::OnFirstFrame()
{
    if (m_LineRender) {
        constexpr Color kGray{0.3F, 0.3F, 0.3F, 0.3F};
        StyleMapLine(*m_LineRender, 0.01F, kGray, kGray);
    }
    UiObjectUtility::Instance().AddWorldMapPoint(this);

    m_strSceneName = GetEntity().GetName();
    const std::optional<eWORLD_LOCAL> lPlace = ParseEnum<eWORLD_LOCAL>(m_strSceneName);
    if (!lPlace && !m_bAlwaysOpen) {
        Fail("there is no place '" + m_strSceneName + "'");
    }
    // The short circuit matters: an always-open marker may have a name outside the enum, and then
    // lPlace is empty and must not be dereferenced.
    m_bCanMove = m_bAlwaysOpen || PlayerDataManager::Instance().IsWorldMapClear(*lPlace);
    if (m_ClosedCover) {
        m_ClosedCover->SetActive(!m_bCanMove);
    }
}

void LocalPointControl::OnFrame()
{
    if (!m_bCanMove || !m_LineRender) {
        return;
    }
    const Vec2 lHere = GetEntity().GetPosition();
    m_LineRender->points.clear();
    // Adds eight points, two for each direction, so the line returns here between neighbours. An
    // absent or closed neighbour gives a pair of equal points, a stretch of no length.
    for (const Ref<LocalPointControl>& lNeighbour : GetNeighbours()) {
        m_LineRender->points.push_back(lHere);
        m_LineRender->points.push_back(
            lNeighbour && lNeighbour->m_bCanMove ? Vec2(lNeighbour->GetEntity().GetPosition()) : lHere);
    }
}

std::array<Ref<LocalPointControl>, 4> LocalPointControl::GetNeighbours() const
{
    // PlayerPointControl matches its four direction requests to this order by index, so both must
    // change together.
    return {m_UpPoint, m_DownPoint, m_LeftPoint, m_RightPoint};
}

bool LocalPointControl::IsContainDirPointList(std::string_view aStrHitedSceneName) const
{
    return std::ranges::any_of(GetNeighbours(), [&](const Ref<LocalPointControl>& aNeighbour) {
        return aNeighbour && aNeighbour->m_strSceneName == aStrHitedSceneName;
    });
}

void StyleMapLine(LineView& aLine, float aWidth, const Color& aStart, const Color& aEnd)
{
    aLine.SetSortingLayer(GlobalStatic::SORTING_LAYER_BLOCK);
    aLine.SetOrder(-1);
    aLine.startWidth = aWidth;
    aLine.endWidth = aWidth;
    aLine.colors = Gradient::Between(aStart, aEnd);
}

} // namespace tumble
