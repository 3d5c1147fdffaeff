#pragma once

#include "platform/animation/KeyCurve.h"
#include "platform/content/Asset.h"
#include "platform/content/Node.h"

namespace tumble {

class Sprite;

// One movement: curves for the objects below an AnimationPlayer, and the events on the way. Times are fractions of
// its length. The clip "A/B" is the clip B of the file A.clip.yaml. See docs/content/animation.md.
class AnimationClip : public Asset {
public:
    enum class Property { Rotation, X, Y, ScaleX, ScaleY, Red, Green, Blue, Alpha, Sprite, Order, Visible, Active };

    struct Track {
        // A name or a path below the player's object; empty for that object itself.
        std::string target;
        Property property = Property::Rotation;
        // Of a sprite track, its values number the clip's sprites.
        KeyCurve curve;
    };

    struct Event {
        enum class Kind { Call, FlagOn, FlagOff };

        float time = 0;
        Kind kind = Kind::Call;
        std::string target;
        // Of the method or the flag.
        std::string name;
        Node argument;
        Node source;
    };

    // A flag that is on between two times.
    struct Hold {
        std::string flag;
        float from = 0;
        float to = 1;
    };

    static AssetRef<AnimationClip> LoadAsset(std::string_view aPath);
    // The others jump from one value to the next.
    static bool Blends(Property aProperty) { return aProperty < Property::Sprite; }

    std::string name;
    float length = 1;
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<AssetRef<Sprite>> sprites;
    // In order of time.
    std::vector<Event> events;
    std::vector<Hold> holds;
};

} // namespace tumble
