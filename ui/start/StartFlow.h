#pragma once
// Where the start flow goes next, shared by the start screen and the message boxes: the movement
// lesson decides between the tutorial scene and the lobby, and every scene change goes through
// the loading scene. A scene that is not built into this program is never loaded: the lobby
// stands in for it, so no path ends on a scene that does not exist.
#include <string>

#include "engine/object/SceneObject.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UIPrompt;
class UIVerificationSucceeded;

class StartFlow {
public:
    static constexpr const char* kTutorialScene = "tutorial";

    // The movement lesson is done in the loaded progress record (false when none is loaded).
    static bool MoveDone();
    // Goes to the scene through the loading scene; an unknown scene goes to the lobby instead.
    static void Enter(const std::string& scene);
    // Makes a box from its template under parent, shown at once; null (logged) when the template
    // is missing or makes nothing.
    static engine::SceneObject* MakeBox(const UITemplate& build, engine::Transform* parent, const std::string& what);
    // A message box or small box made under parent, marked to destroy itself, with its text.
    static UIPrompt* MakePrompt(const UITemplate& build, engine::Transform* parent, const std::string& text);
    static UIVerificationSucceeded* MakeSmallBox(const UITemplate& build, engine::Transform* parent,
                                                 const std::string& text);
};

}  // namespace game
