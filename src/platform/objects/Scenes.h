#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tumble {

// A scene load that is under way.
struct SceneLoad {
    // Reaches 0.9 when the scene is ready to be entered, and 1 when it has been.
    float progress = 0;
    bool done = false;
    // While this is false, a ready scene is held back.
    bool mayEnter = true;
};

// Loads the files under "Scenes/" by name. A scene is entered at the start of a frame: all objects that are not
// kept across scenes are destroyed, then the new ones are made. Asking for a scene that does not exist fails.
class Scenes {
public:
    static bool Exists(std::string_view aName);
    // Enters the scene at the start of the next frame.
    static void Load(std::string_view aName);
    // Reads the scene in one frame and enters it in a later one.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view aName);
    static bool IsLoading();
    static const std::string& GetActiveName();

private:
    friend class World;
    static void ContinueLoading();
};

} // namespace tumble
