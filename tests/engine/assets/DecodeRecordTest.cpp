/*
 * Checks how protobuf bytes become records and what is left when they do not. DecodeRecord returns
 * a new record or null, while ParseRecord fills one the caller owns; both take a name to use in
 * the log. SampleTemplate supplies a valid entity that tests decode whole or cut short. The last
 * tests compare exact bytes, because a changed field number would make existing data unreadable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComData.pb.h"
#include "EntityData.pb.h"
#include "engine/assets/DecodeRecord.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {
// Builds five entries whose keys include 99, a kind with no subtype set, so that order and unknown
// kinds can both be checked.
rec::EntityData SampleTemplate() {
    rec::EntityData ed;
    ed.set_packname("actor");
    ed.set_groupname("hero1");
    ed.set_resname("hero1");
    ed.set_editory(1.5f);
    // Out of kind order on purpose: the record order is what counts.
    for (int key : {13, 4, 12, 0, 99}) {
        rec::ComDataEntry* e = ed.add_comdatas();
        e->set_key(key);
        // Touching the value marks it as present, so it is written even when nothing is put
        // inside.
        e->mutable_value();
    }
    ed.mutable_comdatas(0)->mutable_value()->mutable_entitygroupdata();
    ed.mutable_comdatas(1)->mutable_value()->mutable_actorattributedata();
    ed.mutable_comdatas(2)->mutable_value()->mutable_lifeattributedata();
    ed.mutable_comdatas(3)->mutable_value()->mutable_machinedata()->mutable_triggermachinedata();
    return ed;
}
}  // namespace

TEST(DecodeRecordTest, BytesThatDoNotDecodeGiveNullAndOneLine) {
    const std::string good = SampleTemplate().SerializeAsString();
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last two are built by hand. 0x0f is field 1 with wire type 7, which protobuf does not
    // define. 0x0a 0x10 announces 16 bytes but 3 follow; its literal is split because "abc" would
    // otherwise be read as part of the hex escape.
    const std::vector<Case> cases = {
        {"garbage", std::string("\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff", 11)},
        {"cut inside a string", good.substr(0, 4)},
        {"cut inside the last field", good.substr(0, good.size() - 1)},
        {"wire type 7", std::string("\x0f", 1)},
        {"length beyond the end", std::string("\x0a\x10" "abc", 5)},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(DecodeRecord<rec::EntityData>(c.bytes, "hero1.bytes"), nullptr) << c.what;
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error) << c.what;
        EXPECT_TRUE(log.Contains("hero1.bytes")) << c.what;
        EXPECT_TRUE(log.Contains("rec.EntityData")) << c.what;
    }
}

// After a failure the caller's record is empty: neither the old resname nor fields read before the
// cut survive.
TEST(DecodeRecordTest, FailedParseLeavesNoHalfFilledRecord) {
    rec::EntityData ed;
    ed.set_resname("old");
    const std::string cut = SampleTemplate().SerializeAsString().substr(0, 20);
    LogCapture log;
    EXPECT_FALSE(ParseRecord(ed, cut, "x"));
    EXPECT_FALSE(ed.has_resname());
    EXPECT_FALSE(ed.has_packname());
    EXPECT_EQ(ed.comdatas_size(), 0);
}

// Zero bytes are a valid protobuf message with no fields set, so this is a success and not an
// error.
TEST(DecodeRecordTest, EmptyBytesAreARecordOfDefaults) {
    LogCapture log;
    auto ed = DecodeRecord<rec::EntityData>("", "empty.bytes");
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->comdatas_size(), 0);
    EXPECT_EQ(ed->resname(), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DecodeRecordTest, EntityTemplateKeepsEntryOrderAndEmptyPresentRecords) {
    const std::string bytes = SampleTemplate().SerializeAsString();
    auto ed = DecodeRecord<rec::EntityData>(bytes, "hero1.bytes");
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->packname(), "actor");
    EXPECT_EQ(ed->editory(), 1.5f);
    std::vector<int> keys;
    for (const rec::ComDataEntry& e : ed->comdatas()) keys.push_back(e.key());
    EXPECT_EQ(keys, (std::vector<int>{13, 4, 12, 0, 99}));  // the unknown kind 99 is still seen

    EXPECT_TRUE(ed->comdatas(0).value().has_entitygroupdata());
    EXPECT_FALSE(ed->comdatas(0).value().has_actorattributedata());
    EXPECT_TRUE(ed->comdatas(1).value().has_actorattributedata());
    EXPECT_TRUE(ed->comdatas(2).value().has_lifeattributedata());
    EXPECT_TRUE(ed->comdatas(3).value().machinedata().has_triggermachinedata());
    EXPECT_TRUE(ed->comdatas(4).has_value());
    // The value is present yet has no content, so code must not assume that a present record has a
    // subtype.
    EXPECT_EQ(ed->comdatas(4).value().ByteSizeLong(), 0u);  // a base record with no subtype
}

TEST(DecodeRecordTest, SubtypesAreNestedUnderTheirTagNumbers) {
    // An empty record is still written: field number, wire type 2, length 0.
    rec::ComData group;
    group.mutable_entitygroupdata();
    // The tag is 117 * 8 + 2 = 938, written low seven bits first as aa 07; the final 00 is the
    // length.
    EXPECT_EQ(group.SerializeAsString(), std::string("\xaa\x07\x00", 3));  // 117
    rec::ComData level;
    level.mutable_gameleveldata();
    EXPECT_EQ(level.SerializeAsString(), std::string("\x8a\x07\x00", 3));  // 113
    // Two levels: the machine record (111) holding the trigger machine (100).
    rec::ComData machine;
    machine.mutable_machinedata()->mutable_triggermachinedata();
    // The outer length is 3 because it covers the inner record's two tag bytes and its zero
    // length.
    EXPECT_EQ(machine.SerializeAsString(), std::string("\xfa\x06\x03\xa2\x06\x00", 6));
    // The entry: kind in field 1, record in field 2.
    rec::ComDataEntry entry;
    entry.set_key(13);
    *entry.mutable_value() = group;
    // 08 0d is kind 13, 12 03 opens a record of 3 bytes, and the rest is the group from above.
    EXPECT_EQ(entry.SerializeAsString(), std::string("\x08\x0d\x12\x03\xaa\x07\x00", 7));
}

TEST(DecodeRecordTest, ListsAreWrittenUnpackedAndReadEitherWay) {
    rec::EntityDataPlantForm form;
    form.add_gamecomtypes(1);
    form.add_gamecomtypes(2);
    // Unpacked means the tag 0x20, field 4 as a varint, is repeated before each number.
    EXPECT_EQ(form.SerializeAsString(), std::string("\x20\x01\x20\x02", 4));
    // The packed form has one tag, 0x22, then the length 3 and the three numbers; protobuf readers
    // accept both forms.
    auto packed = DecodeRecord<rec::EntityDataPlantForm>(std::string("\x22\x03\x01\x02\x03", 5), "form");
    ASSERT_TRUE(packed);
    EXPECT_EQ(std::vector<int>(packed->gamecomtypes().begin(), packed->gamecomtypes().end()),
              (std::vector<int>{1, 2, 3}));
}
