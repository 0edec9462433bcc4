#pragma once
// Building blocks of the lobby and meta screen trees, in the lobby's skin: rectangles placed from
// the parent's centre, labels, flat pictures, named buttons, captions styled by the screen
// manager's font materials, and the labelled stand-in for a picture the content does not bring
// (a panel in the skin's colours with its name on it, never a blank square).
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIAddType.h"
#include "ui/framework/UIRes.h"
#include "ui/framework/UISkin.h"
#include "ui/framework/UIType.h"

namespace game {

class MetaWidgets {
public:
    // The lobby's names for the shared skin's colours.
    static inline const engine::Color kBackground = UISkin::kBackground;
    static inline const engine::Color kPanel = UISkin::kPanel;
    static inline const engine::Color kCard = UISkin::kCard;
    static inline const engine::Color kCardLight = UISkin::kCardLight;
    static inline const engine::Color kAccent = UISkin::kAccent;
    static inline const engine::Color kHard = UISkin::kDanger;
    static inline const engine::Color kMuted{0.16f, 0.2f, 0.3f, 1};
    static inline const engine::Color kText = UISkin::kText;
    static inline const engine::Color kSoftText = UISkin::kSoftText;
    static inline const engine::Color kDim = UISkin::kDim;
    // Font material indices of a button label that can be used and of one that cannot.
    static constexpr int kUsableFont = 3;
    static constexpr int kUnusableFont = 6;

    // A rectangle of size at pos from the parent's centre.
    static engine::RectTransform& Child(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                        engine::Vector2 size);
    // A rectangle stretched over its parent.
    static engine::RectTransform& Fill(engine::Transform& parent, const std::string& name);
    static engine::UIImage& Picture(engine::RectTransform& rt, engine::Color c, bool takesTouches = false);
    static engine::Text& Label(engine::RectTransform& rt, const std::string& text, int size,
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                               engine::Color c = kText);
    // A button on rt whose clicks run onClick; the object's name is how scripts find it.
    static engine::Button& NamedButton(engine::RectTransform& rt, engine::Color c, std::function<void()> onClick);
    // A button with a caption over its whole rectangle, styled by the font material index.
    static engine::Text& Caption(engine::RectTransform& button, const std::string& text, int size, int fontMaterial);
    // Styles a label by the current screen manager's font material (none: left as it is).
    static void ApplyFont(engine::Text& label, int fontMaterial);
    // A flat picture in the skin's colour, with name on it: the stand-in for missing art.
    static engine::UIImage& Fallback(engine::RectTransform& rt, engine::Color c, const std::string& name, int size);
    // Opens a screen of the current scene at once (UIAddEvent on the game's event bus).
    static void OpenScreen(UIType type, UIAddType how);
    // Opens the screen of T (its uitype) and answers it when it is now on top, so the caller can
    // fill it; null when it did not open.
    template <class T>
    static T* Open(UIAddType how) {
        OpenScreen(T::uitype, how);
        return TopScreen().Get<T>(T::uitype);
    }
    // The top of the current screen manager's stack; an empty entry without a manager.
    static UIRes TopScreen();
    // Shows or hides obj while it lives.
    static void Show(const engine::Ref<engine::SceneObject>& obj, bool on) {
        if (engine::SceneObject* o = obj.Get()) o->SetActive(on);
    }
    // Sets the label's text while it lives.
    static void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
        if (engine::Text* t = label.Get()) t->SetText(text);
    }
    // True while the button lives, can be pressed and is shown: a second tap on a button the first
    // tap disabled does nothing.
    static bool Usable(const engine::Ref<engine::Button>& button) {
        const engine::Button* b = button.Get();
        return b && b->interactable() && b->gameObject().activeInHierarchy();
    }
    // A click handler that calls method on component c while c lives.
    template <class T>
    static std::function<void()> Call(T* c, void (T::*method)()) {
        engine::Ref<T> ref(c);
        return [ref, method] {
            if (T* t = ref.Get()) (t->*method)();
        };
    }
    // A round dot picture of colour c (made once per colour and shared).
    static std::shared_ptr<const engine::Image> Dot(engine::Color c);
};

}  // namespace game
