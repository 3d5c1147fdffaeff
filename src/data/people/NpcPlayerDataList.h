#pragma once

#include "actors/CharacterEnums.h"
#include "core/SingleTon.h"
#include "data/people/CharacterNumbers.h"

namespace tumble {

// What one kind of person or creature starts with.
struct NpcPlayerData {
    std::string m_strNameKey;
    int m_nGold = 0;
    int m_nLevel = 0;
    int m_nExp = 0;
    int m_nNextExp = 0;
    int m_nMaxHp = 0;
    int m_nHp = 0;
    int m_nMaxStamina = 0;
    int m_nStamina = 0;
    int m_nEndurance = 0;
    int m_nHealth = 0;
    float m_fAccSpeed = 0;
    float m_fAttackRange = 0;
    // Each person draws a top speed between the two.
    float m_fMoveSpeedMin = 0;
    float m_fMoveSpeedMax = 0;
    int m_nDefaultPactNumber = 0;
    int m_nHairStyle = 0;
    int m_nBreadStyle = 0;
    // Does not flinch when hit.
    bool m_bSuperArmor = false;
    float m_fAnimationSpeed = 1;
    float m_fScale = 1;
    // -100 asks for the outfit of the person's own kind.
    EquipmentNumbers m_nArrayEquipments{};
    StatNumbers m_nArrayStats{};
    eAI_TYPE m_eCurrentAiType = eAI_TYPE::DISABLE;
    bool m_bIsBoss = false;
    // The constant string that names them in the journal.
    std::string mTitleNameKey;
    // Above 0 good, below 0 bad.
    int mMoral = 0;
    int mFame = 0;
};

// The people table.
class NpcPlayerDataList : public SingleTon<NpcPlayerDataList> {
public:
    void LoadNpcPlayerDataList();
    // The first row with exactly that key, or a row of defaults.
    const NpcPlayerData& NameKeyToNPCData(std::string_view aNameKey) const;
    const std::vector<NpcPlayerData>& GetObjectData() const { return m_ListObjectData; }

private:
    std::vector<NpcPlayerData> m_ListObjectData;
};

} // namespace tumble
