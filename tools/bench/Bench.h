#pragma once

#include <string>
#include <vector>

namespace tumble::bench {

// The lengths of a run of frames or steps, in milliseconds.
struct Lengths {
    std::vector<double> list;

    double Mean() const;
    // The least mean of so many runs in a row, which leaves out most of what other programs on the machine cost.
    double QuickestMean(int aRuns) const;
    // The length that this share of them does not exceed, as 0.99.
    double Share(double aShare) const;
    double Longest() const;
};

// One figure: what was measured, against the most that it may be.
struct Figure {
    std::string name;
    double measured = 0;
    double most = 0;
    std::string unit;
    // How it was measured, or why it was not.
    std::string note;
    bool skipped = false;

    bool IsMet() const { return !skipped && measured <= most; }
};

// Where the step scripts of the play-throughs are.
std::string StepsFolder();

// A step of 0.02 s of a bare Box2D world: a long ground, and that many bodies walking to and fro along the stretch
// of a crowd of 100, each with a solid body and five sensors.
Lengths MeasureBareSteps(int aBodies, int aSteps);

// How wide a crowd of that many stands: as densely as 100, or else on the stretch of 100.
float CrowdWidth(int aPeople, bool aAsDense);
// The frame without drawing on the royal road, with that many people walking around the player, all of them where
// people think.
Lengths MeasureCrowd(int aPeople, float aWidth, int aFrames, int* aWalking = nullptr);

// What each kind of object that should rest costs a frame, as the difference that 400 of them make, in ms.
struct Resting {
    double field = 0;
    double switchedOffPeople = 0;
    double idlePools = 0;
    double restingParticles = 0;
    int idlePoolCopies = 0;
};
Resting MeasureResting(int aFrames);

// A whole shot along the royal road with ten reborn people, saves included.
struct Shot {
    Lengths frames;
    int mostDrawCalls = 0;
    int reborn = 0;
};
Shot MeasureShot();

// Loading the royal road from the world map: the frames from the opaque fade to the scene's own fade-in, each as
// long as it took or as a 60th of a second, whichever is longer.
struct FieldLoad {
    double seconds = 0;
    int frames = 0;
    double work = 0;
};
FieldLoad MeasureFieldLoad();

// Memory and objects over many lives, without a window.
struct Lives {
    std::vector<long> residentKb;
    std::vector<int> objects;
};
Lives MeasureLives(int aLives, int aEvery);

// The resident memory of this process now and at its peak, in kB.
long ResidentKb();
long PeakResidentKb();

} // namespace tumble::bench
