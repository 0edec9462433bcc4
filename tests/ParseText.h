#pragma once
// A record from text-format protobuf, failing the running test (with the text) when it does not
// parse. Shared by every test that writes its records inline.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>

namespace game::test {

template <class T>
T ParseText(const std::string& text) {
    T msg;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &msg)) << text;
    return msg;
}

}  // namespace game::test
