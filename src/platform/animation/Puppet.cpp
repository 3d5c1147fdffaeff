/*
 * Plays clips onto entities through a list of channels, one per entity and property. Begin points
 * the channels at the curves of a clip and notes the pose to blend from; Show then works out a
 * value per channel and hands changed ones to Write. A channel that the new clip does not key goes
 * to its neutral value, and is dropped once a Show reaches full weight.
 */
#include "platform/animation/Puppet.h"

#include "platform/graphics/SpriteView.h"

#include <limits>

namespace tumble {
namespace {

using Property = AnimationClip::Property;

// Stands where a sprite index would, so it has to stay outside the range of valid indices.
constexpr float kRestSprite = -1;

// Depends on the order of the enum: whatever comes before Red is on the entity, and the rest, save
// Active, is on the view.
bool NeedsView(Property aProperty)
{
    return aProperty >= Property::Red && aProperty != Property::Active;
}

// Needs the four colour properties to follow one another in the order red, green, blue, alpha.
float& ChannelOf(Color& aColor, Property aProperty)
{
    constexpr std::array kChannels{&Color::r, &Color::g, &Color::b, &Color::a};
    return aColor.*kChannels.at(std::size_t(aProperty) - std::size_t(Property::Red));
}

// The property's present value, and the value by which a clip would keep it so.
std::pair<float, float> ReadRest(const Entity& aEntity, SpriteView* aView, Property aProperty)
{
    // For properties whose clip value replaces the old one, so that the present value is also the
    // neutral one. The others are offsets with neutral 0 or factors with neutral 1: a scale at
    // rest 2 and keyed 1.5 is written as 3.
    const auto lAbsolute = [](float aValue) { return std::pair(aValue, aValue); };
    switch (aProperty) {
    case Property::Rotation:
        return {aEntity.GetLocalRotation(), 0};
    case Property::X:
        return {aEntity.GetLocalPosition().x, 0};
    case Property::Y:
        return {aEntity.GetLocalPosition().y, 0};
    case Property::ScaleX:
        return {aEntity.GetLocalScale().x, 1};
    case Property::ScaleY:
        return {aEntity.GetLocalScale().y, 1};
    case Property::Sprite:
        return lAbsolute(kRestSprite);
    case Property::Order:
        return {float(aView->GetOrder()), 0};
    case Property::Visible:
        return lAbsolute(aView->IsEnabled() ? 1 : 0);
    case Property::Active:
        return lAbsolute(aEntity.IsActiveSelf() ? 1 : 0);
    default:
        return lAbsolute(ChannelOf(aView->color, aProperty));
    }
}

} // namespace

Ref<Entity> FindClipTarget(Entity& aRoot, const std::string& aName)
{
    if (aName.empty()) {
        return aRoot;
    }
    return aName.find('/') == std::string::npos ? aRoot.FindDescendant(aName) : aRoot.FindChild(aName);
}

void Puppet::Begin(Entity& aRoot, const AssetRef<AnimationClip>& aClip)
{
    // Write looks up sprite indices in this clip, and the channels point at curves inside it.
    m_Clip = aClip;
    m_bHasLooseChannels = true;
    for (Channel& lChannel : m_listChannels) {
        lChannel.curve = nullptr;
    }
    for (const AnimationClip::Track& lTrack : aClip->tracks) {
        const Ref<Entity> lEntity = FindClipTarget(aRoot, lTrack.target);
        // A track whose object or view is not found is skipped. The pointer must be used at once,
        // as the next Hold may grow the list and move the channels.
        if (Channel* lChannel = lEntity ? Hold(*lEntity, lTrack.property) : nullptr) {
            lChannel->curve = &lTrack.curve;
        }
    }
    for (Channel& lChannel : m_listChannels) {
        lChannel.from = lChannel.shown;
        if (lChannel.property == Property::Rotation) {
            // After a somersault the way back is the short one.
            constexpr float kLongestWay = 270;
            const float lGoal = lChannel.curve ? lChannel.curve->At(0) : 0;
            // A turn left at 360 with a goal of 0 restarts from 0 and does not spin back, while
            // one left at 200 keeps its way of 200.
            if (std::abs(lChannel.from - lGoal) > kLongestWay) {
                lChannel.from = lGoal + WrapDegrees(lChannel.from - lGoal);
            }
        } else if (lChannel.property == Property::Sprite) {
            // Each clip numbers its sprites anew.
            lChannel.shown = std::numeric_limits<float>::quiet_NaN();
        }
    }
}

void Puppet::Show(float aTime, float aWeight)
{
    // By index, since switching an object on runs hooks that may begin another clip.
    for (std::size_t i = 0; i < m_listChannels.size(); ++i) { // NOLINT(modernize-loop-convert)
        Channel& lChannel = m_listChannels[i];
        float lValue = lChannel.curve ? lChannel.curve->At(aTime) : lChannel.neutral;
        if (aWeight < 1 && AnimationClip::Blends(lChannel.property)) {
            lValue = Lerp(lChannel.from, lValue, aWeight);
        }
        // The value is stored before the write, because a hook run by Write may call Begin, which
        // reads it and may move the channels. Nothing here may use lChannel after Write.
        if (std::exchange(lChannel.shown, lValue) != lValue) {
            Write(lChannel);
        }
    }
    // The loop has just written the loose channels at neutral, so they can go; a later Hold will
    // read a fresh rest value.
    if (aWeight >= 1 && std::exchange(m_bHasLooseChannels, false)) {
        std::erase_if(m_listChannels, [](const Channel& aChannel) { return !aChannel.curve; });
    }
}

Puppet::Channel* Puppet::Hold(Entity& aEntity, Property aProperty)
{
    // Reusing the channel keeps the true rest value. Read again in mid-clip, a scale of 2 shown as
    // 3 would count as rest 3.
    for (Channel& lChannel : m_listChannels) {
        if (lChannel.property == aProperty && lChannel.entity == &aEntity) {
            return &lChannel;
        }
    }
    SpriteView* lView = NeedsView(aProperty) ? aEntity.FindComponent<SpriteView>() : nullptr;
    if (NeedsView(aProperty) && !lView) {
        return nullptr;
    }
    const auto [lRest, lNeutral] = ReadRest(aEntity, lView, aProperty);
    return &m_listChannels.emplace_back(Channel{.entity = aEntity,
                                                .view = lView,
                                                .property = aProperty,
                                                .rest = lRest,
                                                .neutral = lNeutral,
                                                .shown = lNeutral,
                                                .restSprite = lView ? lView->sprite : nullptr});
}

void Puppet::Write(const Channel& aChannel) const
{
    Entity* lEntity = aChannel.entity.Get();
    SpriteView* lView = aChannel.view.Get();
    if (!lEntity || (!lView && NeedsView(aChannel.property))) {
        return;
    }
    const float lValue = aChannel.shown;
    switch (aChannel.property) {
    case Property::Rotation:
        return lEntity->SetLocalRotation(aChannel.rest + lValue);
    case Property::X:
        // The other axis is read back at its present value, so the X and Y channels do not undo
        // each other.
        return lEntity->SetLocalPosition(Vec2(aChannel.rest + lValue, lEntity->GetLocalPosition().y));
    case Property::Y:
        return lEntity->SetLocalPosition(Vec2(lEntity->GetLocalPosition().x, aChannel.rest + lValue));
    case Property::ScaleX:
        return lEntity->SetLocalScale(Vec2(aChannel.rest * lValue, lEntity->GetLocalScale().y));
    case Property::ScaleY:
        return lEntity->SetLocalScale(Vec2(lEntity->GetLocalScale().x, aChannel.rest * lValue));
    case Property::Sprite:
        lView->sprite = lValue == kRestSprite ? aChannel.restSprite : m_Clip->sprites.at(std::size_t(lValue));
        return;
    case Property::Order:
        lView->SetOrder(RoundToInt(aChannel.rest + lValue));
        return;
    case Property::Visible:
        return lView->SetEnabled(lValue != 0);
    case Property::Active:
        return lEntity->SetActive(lValue != 0);
    default:
        // A colour channel always has its view (NeedsView).
        ChannelOf(lView->color, aChannel.property) = lValue; // NOLINT(clang-analyzer-core.NonNullParamChecker)
    }
}

} // namespace tumble
