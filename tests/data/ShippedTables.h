#pragma once
// The configuration tables as shipped, read from their text sources under content/_config, for
// tests that check the content against the code's rules.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ItemDataConfig.pb.h"

namespace game::test {

template <class T>
T Shipped(const std::string& rel) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/_config/" + rel, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    T msg;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(ss.str(), &msg)) << rel;
    return msg;
}

// Every item id of the shipped item table.
inline std::set<int> ShippedItemIds() {
    const auto table = Shipped<rec::ItemDataConfig>("ItemConfig.bytes.ItemDataConfig.txtpb");
    std::set<int> ids;
    for (const auto& e : table.itemdatas()) ids.insert(e.key());
    return ids;
}

}  // namespace game::test
