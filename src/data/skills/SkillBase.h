#pragma once

#include "core/audio/FxSoundClip.h"
#include "data/Language.h"
#include "data/skills/SkillTypes.h"
#include "platform/content/Asset.h"

namespace tumble {

class Sprite;

// A skill: a row of the skill table, which nobody changes, or the copy that somebody has learnt.
class SkillBase {
public:
    std::shared_ptr<SkillBase> CreateSkill() const;

    const std::string& GetCurrentLocalName() const { return InCurrentLanguage(m_StrName); }
    const std::string& GetCurrentLocalDesc() const { return InCurrentLanguage(m_StrDesc); }
    // The default icon for a skill without its own.
    AssetRef<Sprite> GetSkillIcon() const;
    void SetSkillIcon(AssetRef<Sprite> aIcon) { m_SkillIcon = std::move(aIcon); }

    int GetIndex() const { return m_nIndex; }
    void SetIndex(int aIndex) { m_nIndex = aIndex; }
    eSKILL_TYPE GetSkillType() const { return m_eSkillType; }
    void SetSkillType(eSKILL_TYPE aSkillType) { m_eSkillType = aSkillType; }
    eHITING_TYPE GetHitingType() const { return m_eHitingType; }
    void SetHitingType(eHITING_TYPE aHitingType) { m_eHitingType = aHitingType; }
    eFX_SOUND_CLIP GetSoundClip() const { return m_eSoundClip; }
    void SetSoundClip(eFX_SOUND_CLIP aSoundClip) { m_eSoundClip = aSoundClip; }
    const std::string& GetFuncName() const { return m_FuncName; }
    void SetFuncName(const std::string& aFuncName) { m_FuncName = aFuncName; }
    int GetCost() const { return m_nCost; }
    void SetCost(int aCost) { m_nCost = aCost; }
    int GetValue() const { return m_nValue; }
    void SetValue(int aValue) { m_nValue = aValue; }
    int GetData1() const { return m_nData1; }
    void SetData1(int aData1) { m_nData1 = aData1; }
    int GetData2() const { return m_nData2; }
    void SetData2(int aData2) { m_nData2 = aData2; }
    int GetData3() const { return m_nData3; }
    void SetData3(int aData3) { m_nData3 = aData3; }
    float GetCastTime() const { return m_fCastTime; }
    void SetCastTime(float aCastTime) { m_fCastTime = aCastTime; }
    float GetKnockBack() const { return m_fKnockBack; }
    void SetKnockBack(float aKnockBack) { m_fKnockBack = aKnockBack; }
    float GetSpeed() const { return m_fSpeed; }
    void SetSpeed(float aSpeed) { m_fSpeed = aSpeed; }
    float GetRange() const { return m_fRange; }
    void SetRange(float aRange) { m_fRange = aRange; }
    const LocalText& GetName() const { return m_StrName; }
    void SetName(const LocalText& aName) { m_StrName = aName; }
    const LocalText& GetDesc() const { return m_StrDesc; }
    void SetDesc(const LocalText& aDesc) { m_StrDesc = aDesc; }
    bool GetSplash() const { return m_bSpalsh; }
    void SetSplash(bool aSplash) { m_bSpalsh = aSplash; }

    int m_nIndex = 0;
    eSKILL_TYPE m_eSkillType = eSKILL_TYPE::ETC;
    eHITING_TYPE m_eHitingType = eHITING_TYPE::NORMAL;
    eFX_SOUND_CLIP m_eSoundClip = eFX_SOUND_CLIP::HIT_NORMAL;
    AssetRef<Sprite> m_SkillIcon;
    // The operation of SkillExecutor that carries it out.
    std::string m_FuncName;
    // In mana.
    int m_nCost = 0;
    // Multiplied by the attribute of its school, this is its attack.
    int m_nValue = 0;
    int m_nData1 = 0;
    int m_nData2 = 0;
    int m_nData3 = 0;
    // The speed of the caster's animation.
    float m_fCastTime = 0;
    // These three belong to its projectile.
    float m_fKnockBack = 0;
    float m_fSpeed = 0;
    float m_fRange = 0;
    LocalText m_StrName;
    LocalText m_StrDesc;
    bool m_bSpalsh = false;
};

} // namespace tumble
