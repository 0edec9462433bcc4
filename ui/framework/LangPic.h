#pragma once
// One picture of a localised image: the language it is for and its sprite.
#include <memory>

#include "data/files/LangText.h"
#include "engine/assets/Image.h"

namespace game {

struct LangPic {
    LangText lang = LangText::Null;
    std::shared_ptr<const engine::Image> pic;
};

}  // namespace game
