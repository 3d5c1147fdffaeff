#pragma once

#include "platform/animation/AnimationClip.h"

#include <map>

namespace tumble {

// The clips of a clip file or a controller, with the names and poses that they are written in.
// "A/B" is the file A/B.clip.yaml. See docs/content/animation.md.
class ClipFile : public Asset {
public:
    static AssetRef<ClipFile> LoadAsset(std::string_view aPath);

    // Reads the keys `include`, `names`, `pairs`, `poses` and `clips`.
    explicit ClipFile(const Node& aDocument);

    // Its own in the order written, then the included ones that those do not replace.
    const std::vector<AssetRef<AnimationClip>>& GetClips() const { return m_listClips; }

private:
    using Channel = std::pair<std::string, AnimationClip::Property>;
    using Keys = std::vector<KeyCurve::Key>;
    // From "object.property" to its value.
    using Pose = std::map<std::string, Node>;

    // A clip in the form that another can extend.
    struct Draft {
        // All but the tracks.
        AnimationClip clip;
        std::optional<Ease> ease;
        std::map<Channel, Keys> tracks;
        // The tracks that came from `keys`.
        std::vector<Channel> posed;
    };

    void Include(const Node& aPath);
    const Draft& DraftOf(const std::string& aName, const Node& aWhere);
    Draft ReadDraft(const Node& aNode);
    void Inherit(const Node& aNode, Draft& aDraft) const;
    void ReadPoseKeys(const Node& aKeys, Draft& aDraft) const;
    void ReadTrack(const std::string& aKey, const Node& aNode, Draft& aDraft) const;
    void CopyTrack(const std::string& aKey, const Node& aNode, Draft& aDraft) const;
    void AddKey(const std::string& aKey, const Node& aValue, KeyCurve::Key aAt, Draft& aDraft,
                std::map<Channel, Keys>& aTracks) const;
    void AddPose(const Node& aPose, Draft& aDraft) const;
    void MergePose(const Node& aNode, Pose& aPose, int aDepth = 0) const;
    void ReadEvents(const Node& aEvents, Draft& aDraft) const;
    void ReplaceEvents(const Node& aReplacements, Draft& aDraft) const;
    AnimationClip::Event ReadEvent(const Node& aNode, float aTime) const;
    std::vector<Channel> ChannelsOf(const std::string& aKey, const Node& aWhere) const;
    std::string TargetOf(const std::string& aName) const;

    std::map<std::string, std::string> m_Names;
    // Both ways, between targets.
    std::map<std::string, std::string> m_Pairs;
    std::map<std::string, Node> m_Poses;
    std::map<std::string, Draft> m_Drafts;
    // The own clips that are not read yet; one that is being read is in neither map.
    std::map<std::string, Node> m_Unread;
    std::vector<AssetRef<AnimationClip>> m_listClips;
};

} // namespace tumble
