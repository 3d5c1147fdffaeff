#pragma once

#include "core/SingleTon.h"
#include "data/skills/SkillBase.h"

namespace tumble {

// The skill table. Its skills are templates: a learnt skill is made with CreateSkill.
class SkillData : public SingleTon<SkillData> {
public:
    void LoadSkillDataList();
    // The first template with that index, or null.
    std::shared_ptr<SkillBase> IndexToSkill(int aIndex) const;
    const std::vector<std::shared_ptr<SkillBase>>& GetSkillData() const { return m_ListSkillBase; }

private:
    std::vector<std::shared_ptr<SkillBase>> m_ListSkillBase;
};

} // namespace tumble
