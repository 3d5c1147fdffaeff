#pragma once

#include "platform/animation/AnimationClip.h"

#include <map>

namespace tumble {

// The states that an AnimationPlayer can be in, each with its clip, and the flags that lead from one to another.
// "A/B" is the file A/B.controller.yaml. See docs/content/animation.md.
class AnimationController : public Asset {
public:
    // One bit for each flag.
    using FlagSet = std::uint64_t;

    struct Transition {
        std::size_t to = 0;
        FlagSet needsOn = 0;
        FlagSet needsOff = 0;
        float after = 0;
        float fade = 0;
    };

    struct State {
        std::string name;
        AssetRef<AnimationClip> clip;
        // In order of precedence.
        std::vector<Transition> transitions;
    };

    static AssetRef<AnimationController> LoadAsset(std::string_view aPath);

    explicit AnimationController(const Node& aFile);

    const std::vector<State>& GetStates() const { return m_listStates; }
    std::size_t GetStartState() const { return m_nStartState; }
    std::optional<std::size_t> FindState(std::string_view aName) const;
    // Empty when it has no such flag.
    FlagSet FindFlag(std::string_view aName) const;

private:
    std::size_t ReadState(const std::string& aName, const Node& aWhere) const;
    FlagSet ReadFlag(std::string_view aName, const Node& aWhere) const;
    void ReadTransition(const Node& aNode, float aDefaultFade);
    void FinishState(State& aState, const Node& aFile, float aDefaultFade) const;

    std::vector<State> m_listStates;
    std::map<std::string, std::size_t, std::less<>> m_StateIndex;
    std::vector<std::string> m_listFlags;
    std::size_t m_nStartState = 0;
};

} // namespace tumble
