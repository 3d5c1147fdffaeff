/*
 * Gives back an icon reference that is set, and otherwise loads the default sprite by its path.
 */
#include "data/DefaultIcon.h"

#include "core/resources/ResourceLoader.h"
#include "platform/graphics/Sprite.h"

namespace tumble {

AssetRef<Sprite> OrDefaultIcon(const AssetRef<Sprite>& aIcon)
{
    return aIcon ? aIcon : ResourceLoader::Instance().LoadFromAsset<Sprite>("Game/Gui/DefaultIcon");
}

} // namespace tumble
