#pragma once

#include "core/SingleTon.h"
#include "data/CsvRow.h"

#include <deque>
#include <unordered_map>

namespace tumble {

// Rings of ready-made copies of what comes and goes often, built anew by each field. A ring never grows and never
// runs dry: a spawn takes the copy handed out longest ago, wherever it is and whatever it is doing.
class ObjectPooler : public SingleTon<ObjectPooler> {
public:
    struct Pool {
        std::string m_strTag;
        Ref<Entity> m_Prefab;
        int m_nSize = 0;
        std::string m_strPrefabPath;
    };

    void LoadPoolingDataLoad();
    void SetPrefabs();

    // Tags ignore letter case. Absent for an unknown tag, and where the ring's next copy has been destroyed.
    Ref<Entity> SpwanFromPool(std::string_view aTag, Vec3 aPosition, float aRotaion = 0);
    // An object that is gone by now is left alone.
    void BackToThePool(std::string_view aTag, Ref<Entity> aObjectToSpawn);
    // The tag of a pooled copy: its name up to the first underscore.
    static std::string GetPoolTag(const Entity& aCopy);

    std::vector<Pool> m_ListPools;
    std::unordered_map<std::string, std::deque<Ref<Entity>>> m_PoolDictionary;
    // The holder under which the copies wait.
    Ref<Entity> m_ObjectPoolList;

private:
    void MakeModel(Pool& aPool) const;
    void MakeRing(const Pool& aPool);

    std::vector<CsvRow> m_DicCSVData;
};

} // namespace tumble
