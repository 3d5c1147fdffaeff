/*
 * Plays the game through a scripted driver and turns stretches of it into figures: what a crowd,
 * things at rest and a whole shot cost per frame, how long the field takes to load, and what many
 * lives leave behind in memory. Each measuring function starts a game of its own, brings it to the
 * state of interest, and only then hands the driver a list that gathers frame lengths until it is
 * given null. The cost of things at rest is a difference between two timed stretches of one game,
 * so the order of spawning, warming up, timing and destroying must be kept.
 */
#include "actors/people/NpcPlayer.h"
#include "actors/people/NpcPlayer_Reborn.h"
#include "actors/player/PlayerBase.h"
#include "bench/Bench.h"
#include "bench/Game.h"
#include "core/CommonObjectUtility.h"
#include "core/resources/ObjectPooler.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/Renderer.h"
#include "platform/objects/World.h"
#include "platform/physics/Body.h"
#include "playtest/GameState.h"
#include "world/events/EventUtility.h"

#include <fstream>

namespace tumble::bench {
namespace {

// Frames run untimed after the field changes, so that the one-off cost of spawning or destroying
// stays out of the figures.
constexpr int kWarmUp = 120;
// How wide a crowd of 100 stands, centred on the player, all of it where people think.
constexpr float kHundredWide = 9;

Vec2 PlayerAt()
{
    return Vec2(CommonObjectUtility::Instance().GetPlayerBase()->GetEntity().GetPosition());
}

std::vector<Ref<Entity>> Spawn(playtest::Driver& aGame, std::string_view aTemplate, std::string_view aName, int aCount,
                               Vec2 aFrom, float aWidth)
{
    std::vector<Ref<Entity>> lMade;
    for (int i = 0; i < aCount; ++i) {
        // Even steps from aFrom to the right, the last one step short of the full width: 100
        // people over 9 units stand 0.09 apart, from 0 to 8.91.
        const Vec2 lAt = aFrom + Vec2(aWidth * float(i) / float(aCount), 0);
        aGame.Run(Format("spawn {0} \"{1}\" {2} {3}", aTemplate, aName, lAt.x, lAt.y));
        // The new entity is picked up as the last root of the world, so this must follow its spawn
        // command before anything else can add a root.
        lMade.emplace_back(World::GetRoots().back());
    }
    return lMade;
}

std::vector<Ref<Entity>> SpawnCrowd(playtest::Driver& aGame, int aPeople, float aWidth)
{
    // Starting half the width to the left centres the row on the player: a width of 9 starts at
    // -4.5.
    const Vec2 lFrom = PlayerAt() + Vec2(-aWidth / 2, 0.04F);
    return Spawn(aGame, "Game/Fields/People/Person", "Citizen:Farmer", aPeople, lFrom, aWidth);
}

Lengths TimeFrames(playtest::Driver& aGame, int aFrames)
{
    Lengths lLengths;
    aGame.TimeFrames(&lLengths.list);
    aGame.RunFrames(aFrames);
    // The driver holds a pointer to the local list, so it must let go before the list leaves this
    // function.
    aGame.TimeFrames(nullptr);
    return lLengths;
}

// The mean of the quickest of three runs, which leaves out most of what other programs cost.
double QuickestMean(playtest::Driver& aGame, int aFrames)
{
    // Far above any real mean in milliseconds, so the first run replaces it.
    double lQuickest = 1e9;
    for (int i = 0; i < 3; ++i) {
        lQuickest = std::min(lQuickest, TimeFrames(aGame, aFrames).Mean());
    }
    return lQuickest;
}

std::string ShotState()
{
    return playtest::ReadState("shot").AsText();
}

} // namespace

// With equal density 400 people get 36 units; otherwise they share the 9 units of a hundred and
// stand four times as close.
float CrowdWidth(int aPeople, bool aAsDense)
{
    return aAsDense ? kHundredWide * float(aPeople) / 100 : kHundredWide;
}

// The walkers are counted after the timing, so the search costs no measured frame; aWalking may be
// null when nobody asks.
Lengths MeasureCrowd(int aPeople, float aWidth, int aFrames, int* aWalking)
{
    auto lGame = StartNewGame();
    SpawnCrowd(*lGame, aPeople, aWidth);
    lGame->RunFrames(kWarmUp);
    Lengths lLengths = TimeFrames(*lGame, aFrames);
    if (aWalking) {
        *aWalking = 0;
        for (const Ref<NpcPlayer>& lPerson : World::FindAll<NpcPlayer>()) {
            // Either direction counts as walking, and a person without a body counts as standing.
            // The search covers the whole world, so the field's own people are counted along with
            // the crowd.
            const Ref<Body> lBody = lPerson->GetComponent<Body>();
            *aWalking += lBody && std::abs(lBody->GetVelocity().x) > 0.1F ? 1 : 0;
        }
    }
    return lLengths;
}

// Each figure is the difference between the field with and without one kind of thing. Noise can
// push a small difference below zero.
Resting MeasureResting(int aFrames)
{
    constexpr int kCount = 400;
    auto lGame = StartNewGame();
    lGame->RunFrames(kWarmUp);
    Resting lResting;
    lResting.field = QuickestMean(*lGame, aFrames);

    // People far from the player, switched off as the field does with those out of view.
    std::vector<Ref<Entity>> lPeople = SpawnCrowd(*lGame, kCount, kHundredWide);
    for (const Ref<Entity>& lPerson : lPeople) {
        lPerson->SetActive(false);
    }
    lGame->RunFrames(kWarmUp);
    lResting.switchedOffPeople = QuickestMean(*lGame, aFrames) - lResting.field;
    for (const Ref<Entity>& lPerson : lPeople) {
        lPerson->Destroy();
    }

    const Vec2 lFrom = PlayerAt() + Vec2(-kHundredWide / 2, 1);
    std::vector<Ref<Entity>> lEmitters =
        Spawn(*lGame, "Game/Objects/Particles/BleedingLouder_Center", "Resting", kCount, lFrom, kHundredWide);
    for (const Ref<Entity>& lEmitter : lEmitters) {
        lEmitter->GetComponent<ParticleEmitter>()->Stop();
        lEmitter->GetComponent<ParticleEmitter>()->Clear();
    }
    lGame->RunFrames(kWarmUp);
    const double lWithEmitters = QuickestMean(*lGame, aFrames);
    for (const Ref<Entity>& lEmitter : lEmitters) {
        lEmitter->Destroy();
    }
    lGame->RunFrames(kWarmUp);
    // A fresh base, taken once the people and emitters are gone. It serves twice: as the field
    // without emitters, and as the field that still has its pools.
    const double lWithout = QuickestMean(*lGame, aFrames);
    lResting.restingParticles = lWithEmitters - lWithout;

    // The pools' copies wait, switched off, under one holder.
    ObjectPooler& lPooler = ObjectPooler::Instance();
    for (const ObjectPooler::Pool& lPool : lPooler.m_ListPools) {
        lResting.idlePoolCopies += lPool.m_nSize;
    }
    // The pools go last because nothing puts them back, and every earlier stretch was timed with
    // them in place.
    lPooler.m_ObjectPoolList->Destroy();
    lGame->RunFrames(kWarmUp);
    // Here the earlier stretch is the dearer one, so the order is turned round: 1.30 ms with pools
    // and 1.27 ms without give 0.03 ms.
    lResting.idlePools = lWithout - QuickestMean(*lGame, aFrames);
    return lResting;
}

Shot MeasureShot()
{
    constexpr int kReborn = 10;
    constexpr int kLongestShot = 20000;
    constexpr int kPictureEvery = 5;
    auto lGame = StartNewGame();
    // One life has to be lived first, since the loop below copies the first book on the shelf.
    RunStep(*lGame, "live-a-life");
    LibraryList& lShelf = EventUtility::Instance().mListLibraryData;
    LibraryList& lReborn = CommonObjectUtility::Instance().mRealTimeSpwanObjectData;
    for (int i = 0; i < kReborn; ++i) {
        // A copy of its own for each, so that the changed name stays with one book and clearing
        // the shelf leaves the ten alone.
        lReborn.push_back(std::make_shared<LibraryData>(*lShelf.front()));
        lReborn.back()->mName += Format(" {0}", i + 1);
    }
    lShelf.clear();
    lGame->Run("scene MainGameScene");
    lGame->Run("until scene == MainGameScene");
    lGame->Run("until idle == true");
    lGame->Run("await ShotControlUI.Shot");

    Shot lShot;
    // Counted in the world rather than taken as ten, so the report shows how many really came.
    lShot.reborn = int(World::FindAll<NpcPlayer_Reborn>(Search::All).size());
    lGame->TimeFrames(&lShot.frames.list);
    const auto lPicture = [&lShot] {
        Renderer::Get().Capture();
        lShot.mostDrawCalls = std::max(lShot.mostDrawCalls, Renderer::Get().GetDrawCalls());
    };
    lPicture();
    lGame->Run("tap ShotControlUI.Shot");
    lGame->Run("frames 10");
    lGame->Run("tap ShotControlUI.Shot");
    for (int i = 0; ShotState() != "GAME_RESULT"; ++i) {
        if (i > kLongestShot) {
            Fail("the shot does not end");
        }
        lGame->RunFrames(1);
        // Pictures are taken at turns 0, 5, 10 and so on; a peak of draw calls between two of them
        // goes unseen.
        if (i % kPictureEvery == 0) {
            lPicture();
        }
    }
    lGame->Run("await StoryBox.DoNext");
    lPicture();
    lGame->Run("dismiss StoryBox.DoNext");
    // Up to the reload, whose cost is that of loading a field.
    while (playtest::ReadState("fade").AsText() != "END_OUT") {
        lGame->RunFrames(1);
    }
    lGame->TimeFrames(nullptr);
    return lShot;
}

FieldLoad MeasureFieldLoad()
{
    constexpr double kFrame = 1.0 / 60;
    auto lGame = StartNewGame();
    lGame->Run("until idle == true");
    lGame->Run("scene MainGameScene");
    // The fade to dark is played untimed; only the frames from there until the fade moves again
    // count as loading.
    while (playtest::ReadState("fade").AsText() != "END_OUT") {
        lGame->RunFrames(1);
    }
    FieldLoad lLoad;
    std::vector<double> lLengths;
    lGame->TimeFrames(&lLengths);
    while (playtest::ReadState("fade").AsText() != "FADING") {
        lGame->RunFrames(1);
    }
    lGame->TimeFrames(nullptr);
    for (const double lLength : lLengths) {
        lLoad.work += lLength / 1000;
        // A frame lasts at least a sixtieth of a second on the screen, however little work it
        // holds. Frames of 5 and 40 ms are 0.045 s of work but about 0.057 s of waiting.
        lLoad.seconds += std::max(lLength / 1000, kFrame);
    }
    lLoad.frames = int(lLengths.size());
    return lLoad;
}

Lives MeasureLives(int aLives, int aEvery)
{
    // A full library would stop the throws; its books are sold off now and then, as a player does.
    constexpr std::size_t kFullShelf = 30;
    auto lGame = StartNewGame();
    Lives lLives;
    // One turn more than there are lives, so that the last sample follows the last life: 100 lives
    // sampled every 10 give 11 samples, the first before any life. aEvery must not be zero.
    for (int i = 0; i <= aLives; ++i) {
        if (i % aEvery == 0) {
            lLives.residentKb.push_back(ResidentKb());
            lLives.objects.push_back(World::GetEntityCount());
        }
        if (i < aLives) {
            RunStep(*lGame, "live-a-life");
        }
        if (LibraryList& lShelf = EventUtility::Instance().mListLibraryData; lShelf.size() >= kFullShelf) {
            lShelf.clear();
        }
    }
    return lLives;
}

namespace {

long ReadStatus(std::string_view aKey)
{
    std::ifstream lStatus("/proc/self/status");
    for (std::string lLine; std::getline(lStatus, lLine);) {
        if (lLine.starts_with(aKey)) {
            // The number follows the key after blanks, which stol skips, and it stops at the unit
            // behind. The key carries its colon so that no longer name matches; without a matching
            // line the answer is 0.
            return std::stol(lLine.substr(aKey.size()));
        }
    }
    return 0;
}

} // namespace

long ResidentKb()
{
    return ReadStatus("VmRSS:");
}

// The highest value since the process started, so it also covers whatever ran before the call.
long PeakResidentKb()
{
    return ReadStatus("VmHWM:");
}

} // namespace tumble::bench
