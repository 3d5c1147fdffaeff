/*
 * Builds the pools from the table rows and serves copies from them. LoadPoolingDataLoad has to run
 * before SetPrefabs, which turns each row into a model and a ring of clones. A spawn moves the
 * front copy to the back of its ring, so a copy stays in the ring while it is in use, and
 * returning it only puts it to sleep under the holder.
 */
#include "core/resources/ObjectPooler.h"

#include "core/GlobalStatic.h"
#include "core/resources/IPooledObject.h"
#include "core/resources/ResourceLoader.h"
#include "data/CSVReader.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/objects/World.h"

namespace tumble {

void ObjectPooler::LoadPoolingDataLoad()
{
    m_DicCSVData = CSVReader::Read("DataTable/CSV/PooledPrefabList");
}

void ObjectPooler::SetPrefabs()
{
    // The table rows are kept, so a later call rebuilds everything without reading the table
    // again.
    m_ListPools.clear();
    for (const CsvRow& lRow : m_DicCSVData) {
        m_ListPools.push_back({lRow.GetText("NameTag"), nullptr, lRow.GetInt("Size"), lRow.GetText("Path")});
    }
    m_ObjectPoolList = World::Create(GlobalStatic::NAME_POOLED_OBJECT);
    m_PoolDictionary.clear();
    for (Pool& lPool : m_ListPools) {
        // The model has to exist first, since the ring is cloned from it.
        MakeModel(lPool);
        MakeRing(lPool);
    }
}

void ObjectPooler::MakeModel(Pool& aPool) const
{
    const AssetRef<Template> lTemplate = ResourceLoader::Instance().LoadFromAsset<Template>(aPool.m_strPrefabPath);
    if (!lTemplate) {
        Fail(Format("the pool '{0}' has no template '{1}'", aPool.m_strTag, aPool.m_strPrefabPath));
    }
    aPool.m_Prefab = lTemplate->InstantiateDormant();
    aPool.m_Prefab->SetParent(m_ObjectPoolList, false);
    aPool.m_Prefab->SetLocalPosition(Vec3());
}

void ObjectPooler::MakeRing(const Pool& aPool)
{
    // Keys are in capitals, so "Coin" and "coin" count as the same tag and the second one fails.
    const auto [lRing, lIsNew] = m_PoolDictionary.try_emplace(ToUpper(aPool.m_strTag));
    if (!lIsNew) {
        Fail(Format("two pools have the tag '{0}'", aPool.m_strTag));
    }
    for (int i = 0; i < aPool.m_nSize; ++i) {
        const Ref<Entity> lCopy = aPool.m_Prefab->Clone(m_ObjectPoolList);
        // GetPoolTag reads this name back: "Coin_Pooled(0)" gives "Coin". A tag with an underscore
        // of its own would come back cut short.
        lCopy->SetName(Format("{0}_Pooled({1})", aPool.m_strTag, i));
        lRing->second.push_back(lCopy);
    }
}

Ref<Entity> ObjectPooler::SpwanFromPool(std::string_view aTag, Vec3 aPosition, float aRotaion)
{
    const auto lFound = m_PoolDictionary.find(ToUpper(aTag));
    if (lFound == m_PoolDictionary.end() || lFound->second.empty()) {
        return nullptr;
    }
    std::deque<Ref<Entity>>& lRing = lFound->second;
    const Ref<Entity> lCopy = lRing.front();
    // A destroyed copy is taken out here and not put back, so the ring shrinks by one and the next
    // call tries the copy behind it.
    lRing.pop_front();
    if (!lCopy) {
        return nullptr;
    }
    lRing.push_back(lCopy);

    // Placed before it wakes, so that no trail or body starts from where the copy was last used.
    lCopy->SetParent(nullptr);
    lCopy->SetPosition(aPosition);
    lCopy->SetRotation(aRotaion);
    lCopy->SetActive(true);
    // Reset comes last, when the copy is already placed and awake.
    if (auto* lPooled = lCopy->FindComponent<IPooledObject>()) {
        lPooled->OnObjectSpwan();
    }
    return lCopy;
}

void ObjectPooler::BackToThePool(std::string_view /*aTag*/, Ref<Entity> aObjectToSpawn)
{
    if (aObjectToSpawn) {
        aObjectToSpawn->SetActive(false);
        aObjectToSpawn->SetParent(m_ObjectPoolList);
    }
}

std::string ObjectPooler::GetPoolTag(const Entity& aCopy)
{
    return aCopy.GetName().substr(0, aCopy.GetName().find('_'));
}

} // namespace tumble
