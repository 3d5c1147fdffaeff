#pragma once

#include "platform/objects/Entity.h"

namespace tumble {

class BaseObject;
class SkillBase;
enum class eHITING_TYPE;
template <class T>
class TypeBuilder;

// Carries out skills for one actor. The actor fills in the three fields and runs the function that the skill's row
// names; most launch the bullet of the skill's pool.
class SkillExecutor {
public:
    static void Describe(TypeBuilder<SkillExecutor>& aType);

    // Calls the skill function of that name. False when there is none.
    bool Run(std::string_view aFunctionName);

    // The skill functions

    // From the user's own position.
    void SpwanFireObject();
    // From the casting point. Absent when the pool gives nothing.
    Ref<Entity> CreateFromSkillObject();
    void Curse() { CreateFromSkillObject(); }
    void Laser() { CreateFromSkillObject(); }
    void ParabolicShot();
    void PowerWave();
    void Cure() { CureSelf(); }
    void Counter() { Parring(); }

    // The skill's attack, from its value and the attribute of its school.
    int ResultValue() const;
    // Takes the skill's bullet from its pool, arms it and starts it.
    Ref<Entity> CreatFromWeaponSkillObject(eHITING_TYPE aHitingType, Vec3 aStartPos);
    static Ref<Entity> GetSkillEffect(int aIndex, Vec3 aPos);

    Ref<BaseObject> m_UserBaseObject;
    Ref<BaseObject> m_TargetBaseObject;
    std::shared_ptr<SkillBase> m_CurrentSkill;

private:
    Ref<Entity> Launch(Vec3 aStartPos);
    void PlaySound() const;
    void CureSelf();
    void Parring();
};

} // namespace tumble
