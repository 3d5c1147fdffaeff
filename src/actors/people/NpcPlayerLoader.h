#pragma once

#include "actors/ObjectData.h"
#include "platform/objects/Component.h"

namespace tumble {

struct LibraryData;

// Turns a placeholder into a person at its first frame. The object's name says which: "Citizen:Farmer" becomes
// a Citizen with the row "Farmer" of the people table. Anything after a further blank or colon is passed over.
class NpcPlayerLoader final : public Component {
public:
    static void Describe(TypeBuilder<NpcPlayerLoader>& aType);

    // Fails, and changes nothing, when the class is no kind of person.
    void LoadNpcData();

    // These count only when the name does not give them.
    std::string m_strNpcPlayerComponentName;
    std::string m_strNpcPlayerNameKey;
    // Handed on to the person, which has no template of its own to take it from.
    std::vector<ItemRateData> m_ListDropTable;
    // For a reborn character.
    std::shared_ptr<LibraryData> mLibraryData;

private:
    void OnFirstFrame() override { LoadNpcData(); }
};

} // namespace tumble
