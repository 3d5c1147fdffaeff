/*
 * Owns the state of the running game and drives it frame by frame. One World exists at a time, and
 * sWorld lets the static methods reach its State, so those that need it fail without a world.
 * RunFrame advances time, enters a pending scene, then alternates system phases with component
 * hooks and routines in a fixed order. Destroying an object only dooms it; DestroyDoomed, called
 * at set points, runs the parting hooks and then frees it.
 */
#include "platform/objects/World.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/WorldState.h"

namespace tumble {
namespace {

// After a stall, game time skips ahead by no more than this, which also caps the physics' catching up.
constexpr float kLongestFrame = 0.1F;

World* sWorld = nullptr;

} // namespace

Time::State Time::sState;

World::World() : m_State(std::make_unique<State>())
{
    if (sWorld) {
        Fail("there is a world already");
    }
    sWorld = this;
    // Time is static and outlives a world, so a new world starts it again from frame 0 with scale
    // 1.
    Time::sState = {};
}

World::~World()
{
    // Parting hooks may make new objects.
    while (!m_State->roots.empty()) {
        for (Entity* lRoot : m_State->roots) {
            lRoot->Destroy();
        }
        DestroyDoomed();
    }
    m_State->scheduler = {};
    while (!m_State->systems.empty()) {
        // Systems go last made first. Each is out of the list and its slot before its destructor
        // runs, so FindSystem cannot hand out one that is being destroyed.
        const std::unique_ptr<System> lLast = std::move(m_State->systems.back());
        m_State->systems.pop_back();
        std::replace(m_State->systemSlots.begin(), m_State->systemSlots.end(), lLast.get(),
                     static_cast<System*>(nullptr));
    }
    sWorld = nullptr;
}

World& World::Get()
{
    if (!sWorld) {
        Fail("there is no world");
    }
    return *sWorld;
}

World::State& World::GetState()
{
    return *Get().m_State;
}

void World::RunFrame(float aRealDelta, const std::function<void()>& aDraw)
{
    AdvanceTime(aRealDelta);
    Guarded("loading a scene", Scenes::ContinueLoading);
    RunSystems(Phase::Input);
    RunSystems(Phase::Pointer);
    RunFirstFrames();
    RunPhysicsSteps();
    // Physics hooks may have made components, which need their first-frame hooks before the frame
    // hooks.
    RunFirstFrames();
    m_State->frame.Run();
    m_State->scheduler.RunDue();
    // What was made in this frame sets itself up before it is first seen.
    RunFirstFrames();
    RunSystems(Phase::Animation);
    m_State->lateFrame.Run();
    RunSystems(Phase::Effects);
    // Objects destroyed so far are gone before layout and drawing. Those that end-of-frame
    // routines destroy go in the second call below.
    DestroyDoomed();
    RunSystems(Phase::Layout);
    if (aDraw) {
        Guarded("drawing", aDraw);
    }
    m_State->scheduler.RunFrameEnd();
    DestroyDoomed();
    RunSystems(Phase::FrameEnd);
}

void World::AdvanceTime(float aRealDelta)
{
    Time::State& lTime = Time::sState;
    ++lTime.frame;
    lTime.realDelta = aRealDelta;
    // The cap comes before the scale: a stall of 0.5 seconds gives a delta of 0.1 at scale 1,
    // while realNow gains the full 0.5.
    lTime.delta = std::min(aRealDelta, kLongestFrame) * lTime.scale;
    lTime.realNow += lTime.realDelta;
    lTime.now += lTime.delta;
    lTime.unstepped += lTime.delta;
    Clock::Advance(aRealDelta);
}

void World::RunSystems(Phase aPhase)
{
    // A system may bring another into being.
    const auto& lSystems = GetState().systems;
    // Adding a system may move the vector's storage, so the loop goes by index and reads the size
    // each time. A system added here still gets this phase.
    for (std::size_t i = 0; i < lSystems.size(); ++i) { // NOLINT(modernize-loop-convert)
        Guarded("the platform", [&] { lSystems[i]->RunPhase(aPhase); });
    }
}

void World::RunFirstFrames()
{
    HookList& lHooks = GetState().firstFrame;
    do {
        lHooks.Run();
    } while (lHooks.HasNewcomers());
}

void World::RunPhysicsSteps()
{
    Time::State& lTime = Time::sState;
    lTime.inPhysicsStep = true;
    // Whole steps are taken out of the saved-up time and the rest is carried over. At 60 frames a
    // second and scale 1, the first frame saves 0.0167 and makes no step; the second reaches
    // 0.0333, makes one and leaves 0.0133.
    while (lTime.unstepped >= Time::kPhysicsStep) {
        lTime.unstepped -= Time::kPhysicsStep;
        GetState().physicsStep.Run();
        RunSystems(Phase::PhysicsStep);
    }
    lTime.inPhysicsStep = false;
    RunSystems(Phase::AfterPhysics);
}

void World::Enlist(Component& aComponent)
{
    State& lState = GetState();
    for (HookList* lHooks : {&lState.firstFrame, &lState.physicsStep, &lState.frame, &lState.lateFrame}) {
        lHooks->Add(aComponent);
    }
}

void World::Quit()
{
    for (const Ref<Component>& lComponent : FindAll<Component>()) {
        if (lComponent->IsCreated()) {
            lComponent->RunHook(&Component::OnQuit);
        }
    }
}

void World::RequestQuit()
{
    GetState().quitRequested = true;
}

bool World::IsQuitRequested()
{
    return GetState().quitRequested;
}

void World::RequestClose()
{
    // A copy, so the handler may replace itself through SetCloseHandler while it runs.
    if (const std::function<void()> lHandler = GetState().closeHandler) {
        lHandler();
    } else {
        RequestQuit();
    }
}

void World::SetCloseHandler(std::function<void()> aHandler)
{
    GetState().closeHandler = std::move(aHandler);
}

std::size_t World::NewSystemSlot()
{
    // Counts across worlds, so a slot number stays good for a later world, whose own list starts
    // empty. Hence the bounds check in FindSystem.
    static std::size_t sCount = 0;
    return sCount++;
}

System* World::FindSystem(std::size_t aSlot)
{
    const std::vector<System*>& lSlots = GetState().systemSlots;
    return aSlot < lSlots.size() ? lSlots[aSlot] : nullptr;
}

System& World::AddSystem(std::size_t aSlot, std::unique_ptr<System> aSystem)
{
    State& lState = GetState();
    // Grows but never shrinks: slot 4 in a list of 2 makes it 5 long, with slots 2 and 3 null.
    lState.systemSlots.resize(std::max(lState.systemSlots.size(), aSlot + 1));
    lState.systemSlots[aSlot] = aSystem.get();
    return *lState.systems.emplace_back(std::move(aSystem));
}

Ref<Entity> World::Create(std::string_view aName, Ref<Entity> aParent)
{
    // The world owns whatever it creates, and destroys it in its own time.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    auto* lEntity = new Entity(aName, aParent.Get());
    lEntity->m_bActive = !aParent || aParent->IsActive();
    return lEntity;
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
}

const std::vector<Entity*>& World::GetRoots()
{
    return GetState().roots;
}

int World::GetEntityCount()
{
    return GetState().entityCount;
}

Ref<Entity> World::Find(std::string_view aName)
{
    const EntityIndex& lIndex = GetState().byName;
    // The whole name is tried before it is read as a path, and inactive objects are passed over.
    for (Entity* lEntity : lIndex.Get(aName)) {
        if (lEntity->IsActive()) {
            return lEntity;
        }
    }
    const std::size_t lSlash = aName.find('/');
    if (lSlash == std::string_view::npos) {
        return {};
    }
    // For Menu/Play, each object named Menu is asked for its child Play until an active one turns
    // up, so a first Menu without it does not end the search.
    for (Entity* lTop : lSlash == 0 ? GetRoots() : lIndex.Get(aName.substr(0, lSlash))) {
        const std::string_view lRest = aName.substr(lSlash + 1);
        const Ref<Entity> lFound = lSlash == 0 && lTop->GetName() == lRest ? lTop : lTop->FindChild(lRest);
        if (lFound && lFound->IsActive()) {
            return lFound;
        }
    }
    return {};
}

Ref<Entity> World::FindWithTag(std::string_view aTag)
{
    const std::vector<Entity*>& lTagged = GetState().byTag.Get(aTag);
    const auto lFound = std::find_if(lTagged.begin(), lTagged.end(), std::mem_fn(&Entity::IsActive));
    return lFound == lTagged.end() ? nullptr : *lFound;
}

std::vector<Ref<Entity>> World::FindAllWithTag(std::string_view aTag)
{
    const std::vector<Entity*>& lTagged = GetState().byTag.Get(aTag);
    std::vector<Ref<Entity>> lFound;
    std::copy_if(lTagged.begin(), lTagged.end(), std::back_inserter(lFound), std::mem_fn(&Entity::IsActive));
    return lFound;
}

std::vector<Entity*> World::GetAllEntities(Search aSearch)
{
    std::vector<Entity*> lFound;
    for (Entity* lRoot : GetRoots()) {
        if (aSearch == Search::All || lRoot->IsActive()) {
            lRoot->CollectSubtree(lFound, aSearch);
        }
    }
    return lFound;
}

void World::DestroySceneObjects()
{
    // The mark is looked at on roots only. Destroy must leave the list of roots alone, since this
    // loop walks the live list.
    for (Entity* lRoot : GetRoots()) {
        if (!lRoot->m_bKept) {
            lRoot->Destroy();
        }
    }
    DestroyDoomed();
}

// First all parting hooks run, then all is freed, so that no hook meets a half-destroyed world.
void World::DestroyDoomed()
{
    State& lState = GetState();
    while (!lState.doomedEntities.empty() || !lState.doomedComponents.empty()) {
        // The lists are taken whole, so whatever a hook dooms lands in the fresh ones and gets a
        // round of its own.
        const std::vector<Ref<Entity>> lEntities = std::exchange(lState.doomedEntities, {});
        const std::vector<Ref<Component>> lComponents = std::exchange(lState.doomedComponents, {});
        for (const Ref<Entity>& lEntity : lEntities) {
            if (lEntity) {
                lEntity->Finish();
            }
        }
        for (const Ref<Component>& lComponent : lComponents) {
            if (lComponent) {
                lComponent->Finish();
            }
        }
        for (const Ref<Component>& lComponent : lComponents) {
            if (lComponent) {
                lComponent->GetEntity().Detach(*lComponent);
            }
        }
        for (std::size_t i = lEntities.size(); i-- > 0;) {
            // Deleting null does nothing, so a reference that has emptied needs no check.
            delete lEntities[i].Get();
        }
    }
}

} // namespace tumble
