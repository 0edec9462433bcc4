#pragma once
// A prefab record as shipped, read from its text source under content/res, for the render
// benchmarks that draw the game's own models.
#include <google/protobuf/text_format.h>

#include <fstream>
#include <sstream>
#include <string>

#include "PrefabData.pb.h"

namespace bench {

inline rec::PrefabData LoadPrefab(const std::string& relative) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/res/" + relative);
    std::stringstream ss;
    ss << in.rdbuf();
    rec::PrefabData p;
    google::protobuf::TextFormat::ParseFromString(ss.str(), &p);
    return p;
}

}  // namespace bench
