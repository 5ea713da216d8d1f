/*
 * Checks reading, row by row loading and saving of JSON files. Packaged files are written into a
 * sandbox directory, and saves go to the writable one. Bad input is expected to yield null or a
 * default and an error in the captured log. The CJson object is shared between the tests, while
 * sandbox and log are new for each.
 */
#include "engine/storage/Files.h"
#include "libQel/json/CJson.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace qel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct JsonFiles : testing::Test {
    // The packaged directory must be set before anything is read, so it happens in the
    // constructor.
    JsonFiles() { engine::Files::setPackagedDirectory(sandbox.directory() + "/packaged"); }

    std::vector<int> readColumn(const std::string& text) const {
        sandbox.write("packaged/table.js", text);
        std::vector<int> column;
        json.forEachRow("table.js",
                        [&](const Json::Value& row, int) { column.push_back(row["n"].asInt()); });
        return column;
    }

    test::Sandbox sandbox;
    test::LogCapture log;
    CJson& json = *CJson::shareCJson();
};

TEST_F(JsonFiles, AnUnusableFileIsReportedAndReadsAsNull) {
    EXPECT_TRUE(json.getJsonFromFile("missing.js").isNull());
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("missing.js: file is open fail!")));

    for (const std::string& text :
         {std::string(R"({"a": 1, "b")"), std::string("{} }"), std::string(5000, '[')}) {
        log.clear();
        sandbox.write("bad.js", text);
        EXPECT_TRUE(json.getJsonFromFile1("bad.js").isNull());
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("bad.js: Json::Reader Parse error!")));
    }
}

TEST_F(JsonFiles, ABadRowCostsOnlyItself) {
    // Rows count from 1. 1.9 is cut to 1 and a missing member reads as 0, but a bare number, a
    // text and 1e30, which is too large for an int, make the handler fail. Those rows add nothing
    // and the loop goes on.
    EXPECT_THAT(readColumn(R"([{"n": 1.9}, 7, {"n": "x"}, {"n": 1e30}, {}])"), ElementsAre(1, 0));
    EXPECT_THAT(log.errors(),
                ElementsAre(HasSubstr("table.js: row 2"), HasSubstr("table.js: row 3"),
                            HasSubstr("table.js: row 4")));
    log.clear();
    EXPECT_THAT(readColumn(R"({"row": {"n": 1}})"), ElementsAre());
    EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("table.js"), HasSubstr("not an array"))));
}

TEST_F(JsonFiles, TypedSettersWriteIntoTheWritableDirectory) {
    sandbox.write("packaged/options.js", R"({"rate": 1.5, "on": true, "name": "x"})");
    EXPECT_EQ(json.getFloatJsonValue("options.js", "rate"), 1.5f);
    EXPECT_TRUE(json.getBoolJsonValue("options.js", "on"));
    // A text that is no number reads as 0, just like a missing key.
    EXPECT_EQ(json.getIntegerJsonValue("options.js", "name"), 0);
    EXPECT_EQ(json.getIntegerJsonValue("options.js", "absent"), 0);

    EXPECT_TRUE(json.setFloatJsonValue("options.js", "rate", 2.5f));
    // The whole document is saved, not only the changed member.
    EXPECT_EQ(engine::Files::read(engine::Files::writablePath("options.js")),
              R"({"name":"x","on":true,"rate":2.5})"
              "\n");
    // Reading still goes to the packaged file, so the saved rate does not show here.
    EXPECT_EQ(json.getFloatJsonValue("options.js", "rate"), 1.5f);
}

TEST_F(JsonFiles, TheFirstSaveIsReadableEvenWithoutAPackagedOne) {
    EXPECT_TRUE(json.setDateToFile());
    EXPECT_TRUE(json.getJsonFromFile1("udata.js").isObject());

    sandbox.write("packaged/json/userdata.js", R"({"a": 4})");
    EXPECT_TRUE(json.setDateToFile());
    // The second save takes its content from the packaged file and replaces the one written
    // before.
    EXPECT_EQ(json.getJsonFromFile1("udata.js")["a"], 4);
}

} // namespace
} // namespace qel
