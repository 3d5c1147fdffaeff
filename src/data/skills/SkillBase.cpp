/*
 * Copies a skill and gives the copy its icon, falling back to the default icon only when the icon
 * is asked for.
 */
#include "data/skills/SkillBase.h"

#include "core/GlobalStatic.h"
#include "data/DefaultIcon.h"

namespace tumble {

std::shared_ptr<SkillBase> SkillBase::CreateSkill() const
{
    auto lCopy = std::make_shared<SkillBase>(*this);
    // Looked up anew from index and type, so both must be set before the copy is made.
    lCopy->m_SkillIcon = GlobalStatic::SkillIndexToIconSprite(m_nIndex, m_eSkillType);
    return lCopy;
}

AssetRef<Sprite> SkillBase::GetSkillIcon() const
{
    return OrDefaultIcon(m_SkillIcon);
}

} // namespace tumble
