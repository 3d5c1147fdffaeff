/*
 * Gives views their place in the drawing order and lists them on the Stage while they are enabled.
 * The sorting layer is held as an index into the project's list, so a later name there is drawn
 * further in front. OnEnable and OnDisable keep the Stage's list and each view's index into it in
 * step, and StartAdvancing adds a view to the animated ones.
 */
#include "platform/graphics/View.h"

#include "platform/content/Project.h"
#include "platform/graphics/DrawGroup.h"
#include "platform/graphics/Stage.h"
#include "platform/graphics/Texture.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {
namespace {

const std::vector<std::string>& SortingLayers()
{
    static const auto sNames = ReadAs<std::vector<std::string>>(Project::Settings().Require("sortingLayers"));
    return sNames;
}

int FindSortingLayer(std::string_view aName, const Node& aPlace = {})
{
    const std::vector<std::string>& lNames = SortingLayers();
    const auto lFound = std::find(lNames.begin(), lNames.end(), aName);
    if (lFound == lNames.end()) {
        aPlace.Fail("there is no sorting layer '" + std::string(aName) + "'");
    }
    return int(lFound - lNames.begin());
}

} // namespace

void View::Describe(TypeBuilder<View>& aType)
{
    aType.Field("sortingLayer", &View::m_Layer)
        .Field("order", &View::m_nOrder)
        .Field("material", &View::material)
        .Property("shading", &View::GetShading, &View::SetShading)
        .Property("texture", &View::GetTexture, &View::SetTexture)
        .Property("textureOffset", &View::GetTextureOffset, &View::SetTextureOffset);
}

View::Layer View::Layer::FromNode(const Node& aName)
{
    return {FindSortingLayer(aName.AsText(), aName)};
}

View::View(Shading aShading) : material(aShading)
{
    // Looked up once, when the first view is made, so the project settings must be readable by
    // then and name this layer.
    static const int sDefaultLayer = FindSortingLayer("Default");
    m_Layer.index = sDefaultLayer;
}

const std::string& View::GetSortingLayer() const
{
    return SortingLayers()[m_Layer.index];
}

void View::SetSortingLayer(std::string_view aName)
{
    m_Layer.index = FindSortingLayer(aName);
}

bool View::IsBehind(const View& aOther) const
{
    // The group comes before the order, so views of one DrawGroup stay together and their orders
    // count among themselves.
    const std::tuple lPlace(m_Layer.index, m_nGroup, m_nOrder);
    const std::tuple lOtherPlace(aOther.m_Layer.index, aOther.m_nGroup, aOther.m_nOrder);
    if (lPlace != lOtherPlace) {
        return lPlace < lOtherPlace;
    }
    const float lDepth = GetEntity().GetPosition().z;
    const float lOtherDepth = aOther.GetEntity().GetPosition().z;
    // The greater z is behind; at equal depth the lower serial is, which keeps the order steady
    // between draws.
    return lDepth != lOtherDepth ? lDepth > lOtherDepth : GetSerial() < aOther.GetSerial();
}

void View::OnEnable()
{
    const Ref<DrawGroup> lGroup = GetEntity().GetComponentAbove<DrawGroup>();
    m_nGroup = lGroup ? lGroup->GetSerial() : 0;

    std::vector<View*>& lViews = Stage::Get().m_listViews;
    m_nStageIndex = lViews.size();
    lViews.push_back(this);
}

void View::OnDisable()
{
    std::vector<View*>& lViews = Stage::Get().m_listViews;
    // The last view moves into the gap, so removal needs no search but changes the order: A, B, C
    // without A becomes C, B. A view that is not listed is left alone.
    if (m_nStageIndex < lViews.size() && lViews[m_nStageIndex] == this) {
        lViews.back()->m_nStageIndex = m_nStageIndex;
        lViews[m_nStageIndex] = lViews.back();
        lViews.pop_back();
    }
}

void View::StartAdvancing()
{
    // The flag keeps a view from being listed twice, which would advance it twice in one phase.
    if (!std::exchange(m_bAdvancing, true)) {
        Stage::Get().m_listAnimated.emplace_back(this);
    }
}

} // namespace tumble
