#pragma once

#include "actors/people/NpcPlayer.h"
#include "actors/people/NpcPlayerLoader.h"
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "support/FieldTest.h"

namespace tumble {

// A new character at the start of the royal road, from which everybody else has been sent away.
class RoadTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        for (Entity* lObject : World::GetRoots()) {
            if (lObject->FindComponent<NpcPlayer>() || lObject->FindComponent<NpcPlayerLoader>()) {
                lObject->Destroy();
            }
        }
        m_Game.RunFrames(1);
    }

    // Makes a copy of a template on the road, that far ahead of the player.
    Ref<Entity> Place(std::string_view aTemplate, std::string_view aName, Vec2 aOffset)
    {
        const Vec2 lAt = Vec2(Player().GetEntity().GetPosition()) + aOffset;
        Play(Format("spawn {0} \"{1}\" {2} {3}", aTemplate, aName, lAt.x, lAt.y));
        const Ref<Entity> lObject = World::GetRoots().back();
        m_Game.RunFrames(3);
        return lObject;
    }

    Ref<NpcPlayer> PlacePerson(std::string_view aName, float aAhead)
    {
        return Place("Game/Fields/People/Person", aName, {aAhead, 0.02F})->GetComponent<NpcPlayer>();
    }
};

} // namespace tumble
