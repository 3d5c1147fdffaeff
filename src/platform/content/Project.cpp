/*
 * Keeps the project's settings from one read of Project.yaml and finds layer numbers by name in
 * them.
 */
#include "platform/content/Project.h"

#include "platform/content/Resources.h"

namespace tumble {

const Node& Project::Settings()
{
    // Kept from the first call on, so a later Resources::AddFile has no effect here.
    static const Node sSettings = Resources::ReadDocument("Project.yaml").value_or(Node());
    return sSettings;
}

std::optional<int> Project::FindLayer(std::string_view aName)
{
    const Node& lNumber = Settings()["layers"][aName];
    return lNumber ? std::optional(lNumber.AsInt()) : std::nullopt;
}

int Project::ReadLayer(const Node& aNode)
{
    constexpr int kLayerCount = 32;
    // An unknown name becomes -1, which fails the range check below.
    const int lLayer = aNode.IsNumber() ? aNode.AsInt() : FindLayer(aNode.AsText()).value_or(-1);
    if (lLayer < 0 || lLayer >= kLayerCount) {
        aNode.Fail("there is no layer '" + aNode.AsText() + "'");
    }
    return lLayer;
}

} // namespace tumble
