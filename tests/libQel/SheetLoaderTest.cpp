/*
 * Checks that the asynchronous loader keeps sprite frames out of the cache until its last picture
 * is in. The test writes two small sheets into a sandbox, queues them, and steps frames by hand
 * while the callbacks record progress and the finish.
 */
#include "libQel/common/CSpriteFrameAsyncLoader.h"
#include "tests/libQel/ToolkitTest.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace engine;

using SheetLoader = test::ToolkitTest;

TEST_F(SheetLoader, FramesComeOnlyAfterTheLastPicture) {
    const test::Sandbox sandbox;
    sandbox.useAsPackagedDirectory();
    const auto writeSheet = [&](const std::string& name, const std::string& picture,
                                const std::string& metadata) {
        sandbox.write("art/" + name + ".plist", "<plist><dict><key>frames</key><dict><key>" + name +
                                                    "</key><dict/></dict>" + metadata +
                                                    "</dict></plist>");
        EXPECT_TRUE((Image{1, 1, {Rgba{}}}.savePng(sandbox.directory() + "/art/" + picture)));
    };
    // This sheet names no picture, so the loader has to derive menu.png from the sheet's own name.
    // The next one names atlas.png in its metadata.
    writeSheet("menu", "menu.png", "");
    writeSheet(
        "town", "atlas.png",
        "<key>metadata</key><dict><key>textureFileName</key><string>atlas.png</string></dict>");

    // Nobody holds the loader.
    auto* loader = qel::CSpriteFrameAsyncLoader::create();
    std::vector<float> shares;
    loader->onProgress([&](float share) { shares.push_back(share); });
    loader->onFinish(note("finished"));
    // The menu is queued twice but counts once: two sheets give the shares 0.5 and 1.0, not
    // thirds.
    for (const char* name : {"art/menu.plist", "art/town.plist", "art/menu.plist"})
        loader->addAsyncLoadFile(name);
    loader->asyncLoad();

    test::stepFrames();
    // Loading is under way by now, yet no frame may show early.
    EXPECT_EQ(FrameCache::get().find("menu"), nullptr);
    test::stepFrames(3);
    EXPECT_THAT(shares, testing::ElementsAre(0.5f, 1.0f));
    EXPECT_EQ(heard(), "finished");
    EXPECT_NE(FrameCache::get().find("menu"), nullptr);
    EXPECT_NE(FrameCache::get().find("town"), nullptr);
}

} // namespace
