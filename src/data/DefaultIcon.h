#pragma once

#include "platform/content/Asset.h"

namespace tumble {

class Sprite;

// The icon itself, or the one that stands in for a missing icon.
AssetRef<Sprite> OrDefaultIcon(const AssetRef<Sprite>& aIcon);

} // namespace tumble
