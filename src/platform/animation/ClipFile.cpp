/*
 * Reads clip files into AnimationClips. A file takes over the names, pairs, poses and drafts of
 * those it includes, then lays its own on top and turns each of its clips into a Draft: plain keys
 * by channel, a channel being a target with one property. Drafts are kept because other clips may
 * extend them, copying, mirroring or amplifying their keys; KeyCurves are built from them at the
 * very end. Within a clip the order is fixed: inherited tracks, then pose keys, then single
 * tracks, then copies of tracks, then the added pose.
 */
#include "platform/animation/ClipFile.h"

#include "platform/base/Strings.h"
#include "platform/graphics/Sprite.h"
#include "platform/objects/Codec.h"

#include <algorithm>
#include <set>

namespace tumble {
namespace {

using Property = AnimationClip::Property;
using Event = AnimationClip::Event;

// One written key may set several channels, as "scale" does with two. The order within an entry
// counts, since `like` and `add` use the first channel.
const std::map<std::string_view, std::vector<Property>> kProperties = {
    {"rot", {Property::Rotation}},
    {"x", {Property::X}},
    {"y", {Property::Y}},
    {"scale", {Property::ScaleX, Property::ScaleY}},
    {"sx", {Property::ScaleX}},
    {"sy", {Property::ScaleY}},
    {"color", {Property::Red, Property::Green, Property::Blue, Property::Alpha}},
    {"alpha", {Property::Alpha}},
    {"sprite", {Property::Sprite}},
    {"order", {Property::Order}},
    {"visible", {Property::Visible}},
    {"active", {Property::Active}},
};

// "smooth" is a known name that has no Ease value, so an empty result of ReadEase is an answer and
// not a failure.
const std::map<std::string_view, std::optional<Ease>> kEases = {
    {"smooth", std::nullopt}, {"linear", Ease::Linear}, {"step", Ease::Step}, {"in", Ease::In},
    {"out", Ease::Out},       {"inOut", Ease::InOut},   {"back", Ease::Back},
};

// Any other key of a clip is a track.
const std::set<std::string_view> kClipKeys = {"length", "loop",    "keys",   "ease", "events", "holds",
                                              "next",   "extends", "mirror", "gain", "add",    "replace"};

std::optional<Ease> ReadEase(std::string_view aName, const Node& aWhere)
{
    const auto lFound = kEases.find(aName);
    if (lFound == kEases.end()) {
        aWhere.Fail("there is no ease '" + std::string(aName) + "'");
    }
    return lFound->second;
}

float ReadNumber(std::string_view aText, const Node& aWhere)
{
    const std::optional<float> lNumber = ParseFloat(aText);
    if (!lNumber) {
        aWhere.Fail("'" + std::string(aText) + "' is no number");
    }
    return *lNumber;
}

float ReadTime(std::string_view aText, const Node& aWhere)
{
    const float lTime = ReadNumber(aText, aWhere);
    if (lTime < 0 || lTime > 1) {
        aWhere.Fail("a time is a fraction of the clip's length, from 0 to 1");
    }
    return lTime;
}

// From a map of time to value, a list or a single value. A list leaves room after its last entry when asked to.
std::vector<std::pair<float, Node>> ReadTimeline(const Node& aNode, bool aRoomAtEnd)
{
    std::vector<std::pair<float, Node>> lEntries;
    if (aNode.IsMap()) {
        for (const auto& [lTime, lValue] : aNode.Entries()) {
            lEntries.emplace_back(ReadTime(lTime, aNode), lValue);
        }
    } else if (aNode.IsList()) {
        // Four values lie at 0, 0.25, 0.5 and 0.75 with room at the end, and at 0, 1/3, 2/3 and 1
        // without. The minimum of 1 keeps a list of one value from dividing by 0.
        const std::size_t lSpans = std::max<std::size_t>(1, aNode.Items().size() - (aRoomAtEnd ? 0 : 1));
        for (const Node& lValue : aNode.Items()) {
            lEntries.emplace_back(float(lEntries.size()) / float(lSpans), lValue);
        }
    } else if (aNode) {
        // A single value is a key at the start; an absent node gives no keys.
        lEntries.emplace_back(0, aNode);
    }
    return lEntries;
}

// One value stands for a list of one.
std::vector<Node> ItemsOf(const Node& aNode)
{
    return aNode.IsScalar() ? std::vector{aNode} : aNode.Items();
}

// The properties that `gain` amplifies in inherited tracks and that `add` shifts.
bool IsOffset(Property aProperty)
{
    return aProperty == Property::Rotation || aProperty == Property::X || aProperty == Property::Y;
}

// The value that a posed channel takes at moments that do not mention it. Colours, sprites and
// switches have none and are left without a key there.
std::optional<float> RestValue(Property aProperty)
{
    if (IsOffset(aProperty) || aProperty == Property::Order) {
        return 0.0F;
    }
    return aProperty == Property::ScaleX || aProperty == Property::ScaleY ? std::optional(1.0F) : std::nullopt;
}

// Nothing for the alpha of a colour that is written without one.
std::optional<float> ReadValue(const std::string& aText, const Node& aNode, Property aProperty, AnimationClip& aClip)
{
    if (aProperty == Property::Sprite) {
        aClip.sprites.push_back(ReadAs<AssetRef<Sprite>>(aNode));
        // The value is the sprite's index in the clip: the third one read gives 2. A sprite named
        // twice is stored twice.
        return float(aClip.sprites.size() - 1);
    }
    if (aProperty == Property::Visible || aProperty == Property::Active) {
        return aNode.AsFlag() ? 1.0F : 0.0F;
    }
    // Only the four colour channels understand "#". A plain number is given to each channel asked
    // for, so "color: 0.5" sets the alpha as well.
    if (!aText.starts_with('#') || aProperty < Property::Red || aProperty > Property::Alpha) {
        return ReadNumber(aText, aNode);
    }
    if (aProperty == Property::Alpha && aText.size() == std::string_view("#rrggbb").size()) {
        return std::nullopt;
    }
    const auto lColor = ReadAs<Color>(Node::Text(aText));
    // Counts from Red, so Blue gives 2; this relies on Red, Green, Blue and Alpha following one
    // another in the enum.
    return std::array{lColor.r, lColor.g, lColor.b, lColor.a}.at(std::size_t(aProperty) - std::size_t(Property::Red));
}

// The clip files being read, by lower-cased path: one that includes itself, however far round, would never end.
std::vector<std::string> sOpenFiles;

// Keeps a path in the list for as long as it lives, also when reading ends in an exception. A copy
// would remove a second path on its end, hence none can be made.
struct OpenFile {
    explicit OpenFile(std::string_view aPath) { sOpenFiles.push_back(ToLower(aPath)); }
    ~OpenFile() { sOpenFiles.pop_back(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
};

void Amplify(std::vector<KeyCurve::Key>& aKeys, float aGain)
{
    for (KeyCurve::Key& lKey : aKeys) {
        lKey.value *= aGain;
    }
}

void Delay(std::vector<KeyCurve::Key>& aKeys, float aShift)
{
    // In a cycle the keys at 0 and 1 are the same moment and would fall on one time after the
    // shift, so the first is dropped. Keys at 0, 0.5 and 1, shifted by 0.25, become 0.75 and 0.25.
    if (aKeys.size() > 1 && aKeys.front().time == 0 && aKeys.back().time == 1) {
        aKeys.erase(aKeys.begin());
    }
    for (KeyCurve::Key& lKey : aKeys) {
        // Subtracting the floor brings the time back into the cycle, for negative shifts too: 0.1
        // shifted by -0.25 becomes 0.85.
        lKey.time += aShift - std::floor(lKey.time + aShift);
    }
}

} // namespace

AssetRef<AnimationClip> AnimationClip::LoadAsset(std::string_view aPath)
{
    // For "A/B/walk" the file is "A/B" and the clip "walk", compared without regard to case. A
    // path without a slash, a missing file and an unknown clip all give null.
    const std::size_t lSlash = aPath.rfind('/');
    const auto lFile = lSlash == std::string_view::npos ? nullptr : Resources::Load<ClipFile>(aPath.substr(0, lSlash));
    if (!lFile) {
        return nullptr;
    }
    const std::string lName = ToLower(aPath.substr(lSlash + 1));
    const auto& lClips = lFile->GetClips();
    const auto lFound = std::ranges::find_if(lClips, [&](const auto& aClip) { return ToLower(aClip->name) == lName; });
    return lFound == lClips.end() ? nullptr : *lFound;
}

AssetRef<ClipFile> ClipFile::LoadAsset(std::string_view aPath)
{
    const std::optional<Node> lDocument = Resources::ReadDocument(std::string(aPath) + ".clip.yaml");
    if (!lDocument) {
        return nullptr;
    }
    lDocument->AllowKeys({"include", "names", "pairs", "poses", "clips"});
    // Must live while the constructor runs, because that is where the includes are loaded and look
    // for this path.
    const OpenFile lOpen(aPath);
    return std::make_shared<ClipFile>(*lDocument);
}

ClipFile::ClipFile(const Node& aDocument)
{
    // Includes come first so that the file's own entries replace theirs, and names come before
    // pairs because TargetOf looks them up.
    for (const Node& lPath : ItemsOf(aDocument["include"])) {
        Include(lPath);
    }
    for (const auto& [lShort, lName] : aDocument["names"].Entries()) {
        m_Names[lShort] = lName.AsText();
    }
    for (const auto& [lOne, lOther] : aDocument["pairs"].Entries()) {
        // Stored both ways, so that mirroring swaps the two whichever of them a track is for.
        m_Pairs[TargetOf(lOne)] = TargetOf(lOther.AsText());
        m_Pairs[TargetOf(lOther.AsText())] = TargetOf(lOne);
    }
    for (const auto& [lName, lPose] : aDocument["poses"].Entries()) {
        m_Poses[lName] = lPose;
    }
    for (const auto& [lName, lClip] : aDocument["clips"].Entries()) {
        // Every clip is noted before the first is read, so that it may extend one further down. An
        // included clip of the same name leaves the list here, but its draft stays for this one to
        // extend.
        m_Unread[lName] = lClip;
        std::erase_if(m_listClips, [&lName = lName](const auto& aClip) { return aClip->name == lName; });
    }

    std::vector<AssetRef<AnimationClip>> lOwn;
    for (const auto& [lName, lNode] : aDocument["clips"].Entries()) {
        const Draft& lDraft = DraftOf(lName, lNode);
        const auto lClip = std::make_shared<AnimationClip>(lDraft.clip);
        lClip->name = lName;
        for (const auto& [lChannel, lKeys] : lDraft.tracks) {
            // The curve is built this late because it depends on the final `loop`, and because
            // drafts need keys that can still be changed.
            lClip->tracks.push_back({lChannel.first, lChannel.second, KeyCurve(lKeys, lClip->loop)});
        }
        lOwn.push_back(lClip);
    }
    // The file's own clips go before the included ones. A controller without a `start` begins in
    // its first state, which is thereby the first clip of its own file, if it has one.
    m_listClips.insert(m_listClips.begin(), lOwn.begin(), lOwn.end());
}

void ClipFile::Include(const Node& aPath)
{
    if (std::ranges::count(sOpenFiles, ToLower(aPath.AsText())) > 0) {
        aPath.Fail("'" + aPath.AsText() + "' includes itself");
    }
    const auto lFile = ReadAs<AssetRef<ClipFile>>(aPath);
    const auto lTakeOver = [](auto& aOwn, const auto& aIncluded) {
        for (const auto& [lKey, lValue] : aIncluded) {
            // On equal keys the file included later wins.
            aOwn.insert_or_assign(lKey, lValue);
        }
    };
    lTakeOver(m_Names, lFile->m_Names);
    lTakeOver(m_Pairs, lFile->m_Pairs);
    lTakeOver(m_Poses, lFile->m_Poses);
    lTakeOver(m_Drafts, lFile->m_Drafts);
    // Clips of an earlier include give way to those of the same name in this one.
    std::erase_if(m_listClips, [&](const auto& aClip) { return lFile->m_Drafts.contains(aClip->name); });
    m_listClips.insert(m_listClips.end(), lFile->m_listClips.begin(), lFile->m_listClips.end());
}

// Reads a clip when it is first asked for, so that one may extend a later one, or the included one of its own name.
const ClipFile::Draft& ClipFile::DraftOf(const std::string& aName, const Node& aWhere)
{
    // The entry is taken out before it is read. If "a" extends "b" and "b" extends "a", the second
    // request for "a" finds neither an unread clip nor a draft and fails instead of going round
    // for ever.
    if (const auto lUnread = m_Unread.extract(aName)) {
        return m_Drafts.insert_or_assign(aName, ReadDraft(lUnread.mapped())).first->second;
    }
    const auto lFound = m_Drafts.find(aName);
    if (lFound == m_Drafts.end()) {
        aWhere.Fail("there is no clip '" + aName + "', or it extends itself");
    }
    return lFound->second;
}

ClipFile::Draft ClipFile::ReadDraft(const Node& aNode)
{
    Draft lDraft = aNode["extends"] ? DraftOf(aNode["extends"].AsText(), aNode["extends"]) : Draft{};
    // Must come before the clip's own keys are read, so that `mirror`, `gain` and `replace` act on
    // what was inherited and not on what is written here.
    Inherit(aNode, lDraft);

    AnimationClip& lClip = lDraft.clip;
    lClip.length = ReadOr(aNode["length"], lClip.length);
    // Written this way round so that NaN is refused as well.
    if (!(lClip.length > 0)) {
        aNode["length"].Fail("a clip needs a length above 0");
    }
    // Settled before the tracks, since it decides how the values of a list are spread over the
    // time.
    lClip.loop = ReadOr(aNode["loop"], lClip.loop);
    // This pass takes the settings, so that `ease` is known to the keys and tracks wherever it
    // stands in the clip. Events and holds replace the inherited ones as a whole.
    for (const auto& [lKey, lValue] : aNode.Entries()) {
        if (lKey == "next") {
            lClip.next = ReadOr(lValue, std::string());
        } else if (lKey == "ease") {
            lDraft.ease = ReadEase(lValue.AsText(), lValue);
        } else if (lKey == "events") {
            ReadEvents(lValue, lDraft);
        } else if (lKey == "holds") {
            lClip.holds.clear();
            for (const auto& [lFlag, lTimes] : lValue.Entries()) {
                lClip.holds.push_back({lFlag, ReadAs<Vec2>(lTimes).x, ReadAs<Vec2>(lTimes).y});
            }
        }
    }
    if (aNode["keys"]) {
        ReadPoseKeys(aNode["keys"], lDraft);
    }
    // Tracks with values of their own are read first and those with `like` second, so a copy may
    // name a track written below it. Among copies the written order counts.
    for (const bool lCopies : {false, true}) {
        for (const auto& [lKey, lValue] : aNode.Entries()) {
            if (!kClipKeys.contains(lKey) && (lValue.IsMap() && lValue["like"]) == lCopies) {
                lCopies ? CopyTrack(lKey, lValue, lDraft) : ReadTrack(lKey, lValue, lDraft);
            }
        }
    }
    // Last, so that the added pose shifts inherited, posed and copied tracks alike.
    AddPose(aNode["add"], lDraft);
    return lDraft;
}

void ClipFile::Inherit(const Node& aNode, Draft& aDraft) const
{
    const bool lMirror = ReadOr(aNode["mirror"], false);
    const auto lInherited = [&](const Channel& aChannel) {
        const auto lPair = m_Pairs.find(aChannel.first);
        // Mirroring gives the keys to the paired target and leaves their values alone. A target
        // without a pair keeps its own.
        return lMirror && lPair != m_Pairs.end() ? Channel(lPair->second, aChannel.second) : aChannel;
    };
    // The tracks are moved into an emptied map, since within the old one a track would overwrite
    // its partner before that had been moved.
    for (auto& [lChannel, lKeys] : std::exchange(aDraft.tracks, {})) {
        // With a gain of 0.5 a rotation of 30 becomes 15, while scales, colours and sprite numbers
        // stay as they are.
        Amplify(lKeys, IsOffset(lChannel.second) ? ReadOr(aNode["gain"], 1.0F) : 1);
        aDraft.tracks[lInherited(lChannel)] = std::move(lKeys);
    }
    // The list of posed channels has to follow the swap, because ReadPoseKeys removes tracks by
    // it.
    std::ranges::transform(aDraft.posed, aDraft.posed.begin(), lInherited);
    ReplaceEvents(aNode["replace"], aDraft);
}

void ClipFile::ReadPoseKeys(const Node& aKeys, Draft& aDraft) const
{
    // New `keys` replace the inherited ones entirely, so the channels that came from poses go, and
    // tracks written on their own stay.
    for (const Channel& lChannel : std::exchange(aDraft.posed, {})) {
        aDraft.tracks.erase(lChannel);
    }
    std::map<Channel, Keys> lTracks;
    Keys lMoments;
    for (const auto& [lTime, lNode] : ReadTimeline(aKeys, aDraft.clip.loop)) {
        Pose lPose;
        MergePose(lNode, lPose);
        // Taken out of the pose because it is a setting, and would otherwise be read as the name
        // of a target.
        const auto lEase = lPose.extract("ease");
        lMoments.push_back({lTime, 0, lEase ? ReadEase(lEase.mapped().AsText(), lNode) : aDraft.ease});
        for (const auto& [lKey, lValue] : lPose) {
            AddKey(lKey, lValue, lMoments.back(), aDraft, lTracks);
        }
    }
    for (auto& [lChannel, lKeys] : lTracks) {
        const std::optional<float> lRest = RestValue(lChannel.second);
        for (const KeyCurve::Key& lMoment : lMoments) {
            // A channel that one pose names and another leaves out returns to rest there: an arm
            // at 30 in the pose at 0 and missing from the one at 0.5 gets a key of 0 at 0.5.
            if (lRest && std::ranges::count(lKeys, lMoment.time, &KeyCurve::Key::time) == 0) {
                lKeys.push_back(
                    {lMoment.time, *lRest, AnimationClip::Blends(lChannel.second) ? lMoment.ease : Ease::Step});
            }
        }
        // The keys for rest were put at the end and have to be brought into order of time.
        std::ranges::stable_sort(lKeys, {}, &KeyCurve::Key::time);
        aDraft.tracks[lChannel] = lKeys;
        // Remembered so that a clip extending this one can drop the track when it has `keys` of
        // its own.
        aDraft.posed.push_back(lChannel);
    }
}

void ClipFile::ReadTrack(const std::string& aKey, const Node& aNode, Draft& aDraft) const
{
    const std::vector<Channel> lChannels = ChannelsOf(aKey, aNode);
    // AddKey appends, so the old track must go first. The channel also stops being posed, by which
    // it outlasts new `keys` in a clip that extends this one.
    for (const Channel& lChannel : lChannels) {
        aDraft.tracks.erase(lChannel);
        std::erase(aDraft.posed, lChannel);
    }
    // Values that jump need time to be seen: three sprites start at 0, 1/3 and 2/3, and the last
    // stays for a third of the clip too.
    const bool lRoomAtEnd = aDraft.clip.loop || !AnimationClip::Blends(lChannels[0].second);
    for (const auto& [lTime, lValue] : ReadTimeline(aNode, lRoomAtEnd)) {
        AddKey(aKey, lValue, {lTime, 0, aDraft.ease}, aDraft, aDraft.tracks);
    }
}

void ClipFile::CopyTrack(const std::string& aKey, const Node& aNode, Draft& aDraft) const
{
    aNode.AllowKeys({"like", "shift", "gain"});
    // Only the first channel of the model is copied, so `like` with a "scale" takes the horizontal
    // one, and the keys then go to each channel of the new track.
    const auto lModel = aDraft.tracks.find(ChannelsOf(aNode["like"].AsText(), aNode)[0]);
    if (lModel == aDraft.tracks.end()) {
        aNode.Fail("the clip has no track '" + aNode["like"].AsText() + "'");
    }
    // A copy, so that gain and shift leave the model's own keys alone.
    Keys lKeys = lModel->second;
    Amplify(lKeys, ReadOr(aNode["gain"], 1.0F));
    if (aNode["shift"]) {
        Delay(lKeys, aNode["shift"].AsFloat());
    }
    for (const Channel& lChannel : ChannelsOf(aKey, aNode)) {
        aDraft.tracks[lChannel] = lKeys;
    }
}

void ClipFile::AddKey(const std::string& aKey, const Node& aValue, KeyCurve::Key aAt, Draft& aDraft,
                      std::map<Channel, Keys>& aTracks) const
{
    const std::vector<std::string> lWords = Split(aValue.AsText(), " ");
    for (const Channel& lChannel : ChannelsOf(aKey, aValue)) {
        // A second word names the ease for this key, as in "30 out". Properties that jump are kept
        // at Step whatever is written.
        if (!AnimationClip::Blends(lChannel.second)) {
            aAt.ease = Ease::Step;
        } else if (lWords.size() > 1) {
            aAt.ease = ReadEase(lWords.back(), aValue);
        }
        // A colour without alpha gives no value for that channel, and then no key or track is made
        // for it.
        if (const std::optional<float> lValue = ReadValue(lWords[0], aValue, lChannel.second, aDraft.clip)) {
            aTracks[lChannel].push_back({aAt.time, *lValue, aAt.ease});
        }
    }
}

void ClipFile::AddPose(const Node& aPose, Draft& aDraft) const
{
    Pose lPose;
    MergePose(aPose, lPose);
    for (const auto& [lKey, lValue] : lPose) {
        const Channel lChannel = ChannelsOf(lKey, lValue)[0];
        if (IsOffset(lChannel.second)) {
            // Adding 10 to keys of 30 and -30 gives 40 and -20. A channel without a track is given
            // one key to add to, so that the pose still shows.
            for (KeyCurve::Key& lOwn : aDraft.tracks.try_emplace(lChannel, Keys(1)).first->second) {
                lOwn.value += lValue.AsFloat();
            }
        }
    }
}

void ClipFile::MergePose(const Node& aNode, Pose& aPose, int aDepth) const
{
    constexpr int kDeepestChain = 32;
    if (aNode.IsScalar()) {
        const auto lNamed = m_Poses.find(aNode.AsText());
        // A name that leads back to itself would go on for ever; the depth grows with each name
        // followed, and the limit of 32 ends it with an error.
        if (lNamed != m_Poses.end() && aDepth < kDeepestChain) {
            MergePose(lNamed->second, aPose, aDepth + 1);
        } else if (aNode.AsText() != "rest") {
            aNode.Fail("there is no pose '" + aNode.AsText() + "', or it starts from itself");
        }
        return;
    }
    // Bases are merged before the pose's own lines, so that those override them; of several bases
    // the later one wins.
    for (const Node& lBase : ItemsOf(aNode.IsMap() ? aNode["pose"] : aNode)) {
        MergePose(lBase, aPose, aDepth);
    }
    if (aNode.IsMap()) {
        for (const auto& [lKey, lValue] : aNode.Entries()) {
            aPose[lKey] = lValue;
        }
        // It has been followed above and names no target, so it must not stay among the lines.
        aPose.erase("pose");
    }
}

void ClipFile::ReadEvents(const Node& aEvents, Draft& aDraft) const
{
    aDraft.clip.events.clear();
    for (const auto& [lTime, lEvents] : aEvents.Entries()) {
        for (const Node& lEvent : ItemsOf(lEvents)) {
            aDraft.clip.events.push_back(ReadEvent(lEvent, ReadTime(lTime, lEvent)));
        }
    }
    // FireEvents stops at the first event that is not yet due and so needs them in order of time.
    // Events at the same time keep the order in which they are written.
    std::ranges::stable_sort(aDraft.clip.events, {}, &Event::time);
}

void ClipFile::ReplaceEvents(const Node& aReplacements, Draft& aDraft) const
{
    for (const Event& lEvent : std::exchange(aDraft.clip.events, {})) {
        const auto& lEntries = aReplacements.Entries();
        // An event is found by its whole text as written, argument included. It is replaced by one
        // or more others at its own time, so the order holds, and an empty list removes it.
        const auto lNew = std::ranges::find(lEntries, lEvent.source.AsText(), &Node::Entry::key);
        if (lNew == lEntries.end()) {
            aDraft.clip.events.push_back(lEvent);
            continue;
        }
        for (const Node& lItem : ItemsOf(lNew->value)) {
            aDraft.clip.events.push_back(ReadEvent(lItem, lEvent.time));
        }
    }
}

Event ClipFile::ReadEvent(const Node& aNode, float aTime) const
{
    const std::string& lText = aNode.AsText();
    Event lEvent;
    lEvent.time = aTime;
    lEvent.source = aNode;
    // "+armed" switches the flag armed on and "-armed" switches it off; neither has a target or an
    // argument.
    if (lText.starts_with('+') || lText.starts_with('-')) {
        lEvent.kind = lText[0] == '+' ? Event::Kind::FlagOn : Event::Kind::FlagOff;
        lEvent.name = lText.substr(1);
        return lEvent;
    }
    const std::vector<std::string> lPieces = Split(lText, "()");
    // "arm.gun.Fire(0.5)" has the target "arm.gun", the method Fire and the argument 0.5. The dot
    // is sought before the bracket, so the one in the number does not count.
    const std::size_t lDot = lPieces[0].rfind('.');
    lEvent.target = lDot == std::string::npos ? "" : TargetOf(lPieces[0].substr(0, lDot));
    // Without a dot lDot is npos, and adding 1 wraps it to 0, so the whole piece is the name.
    lEvent.name = lPieces[0].substr(lDot + 1);
    if (lPieces.size() > 1) {
        lEvent.argument = Node::ParseYaml(lPieces[1], aNode.Where());
    }
    return lEvent;
}

std::vector<ClipFile::Channel> ClipFile::ChannelsOf(const std::string& aKey, const Node& aWhere) const
{
    const std::size_t lDot = aKey.rfind('.');
    // "arm.x" keys the x of arm, and "arm" alone its rotation. What follows the last dot must be a
    // property, so a target whose own name has a dot needs one written out.
    const auto lProperties = kProperties.find(lDot == std::string::npos ? "rot" : aKey.substr(lDot + 1));
    if (lProperties == kProperties.end()) {
        aWhere.Fail("'" + aKey + "' names no property that a clip can key");
    }
    std::vector<Channel> lChannels;
    for (const Property lProperty : lProperties->second) {
        lChannels.emplace_back(TargetOf(aKey.substr(0, lDot)), lProperty);
    }
    return lChannels;
}

std::string ClipFile::TargetOf(const std::string& aName) const
{
    // Looked up once, so a short name cannot stand for another short name, though it can stand for
    // "self", which becomes the empty target of the player's own object.
    const auto lFound = m_Names.find(aName);
    const std::string& lName = lFound == m_Names.end() ? aName : lFound->second;
    return lName == "self" ? "" : lName;
}

} // namespace tumble
