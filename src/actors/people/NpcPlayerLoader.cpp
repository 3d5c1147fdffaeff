/*
 * Replaces a placeholder with the person it names: it reads class and key, adds that class as a
 * component, hands over its data and removes itself.
 */
#include "actors/people/NpcPlayerLoader.h"

#include "actors/people/NpcPlayer_Reborn.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void NpcPlayerLoader::Describe(TypeBuilder<NpcPlayerLoader>& aType)
{
    aType.Field("m_strNpcPlayerComponentName", &NpcPlayerLoader::m_strNpcPlayerComponentName)
        .Field("m_strNpcPlayerNameKey", &NpcPlayerLoader::m_strNpcPlayerNameKey)
        .Field("m_ListDropTable", &NpcPlayerLoader::m_ListDropTable);
}

void NpcPlayerLoader::LoadNpcData()
{
    Entity& lObject = GetEntity();
    // Both a colon and a blank separate, and with fewer than two pieces the fields keep their
    // values.
    if (const std::vector<std::string> lPieces = Split(lObject.GetName(), ": "); lPieces.size() >= 2) {
        m_strNpcPlayerComponentName = lPieces[0];
        m_strNpcPlayerNameKey = lPieces[1];
    }
    const TypeInfo* lKind = TypeInfo::Find(m_strNpcPlayerComponentName);
    if (!lKind || !lKind->IsA("NpcPlayer")) {
        Fail("'" + m_strNpcPlayerComponentName + "' is no kind of person");
    }

    const Ref<NpcPlayer> lPerson = lObject.AddComponent(m_strNpcPlayerComponentName).As<NpcPlayer>();
    // Has to be set before the person's set-up, which looks up the row by it.
    lPerson->m_strNpcPlayerNameKey = m_strNpcPlayerNameKey;
    lPerson->m_ListDropTable = m_ListDropTable;
    if (const Ref<NpcPlayer_Reborn> lReborn = lPerson.As<NpcPlayer_Reborn>()) {
        lReborn->mLibraryData = mLibraryData;
    }
    // The serial tells people of one row apart: "Farmer" with serial 12 becomes "Farmer|12".
    lObject.SetName(Format("{0}|{1}", m_strNpcPlayerNameKey, lObject.GetSerial()));
    DestroyComponent();
}

} // namespace tumble
