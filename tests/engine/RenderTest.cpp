/*
 * Draws small scenes into an offscreen 100x100 frame and compares the pixels read back with
 * colours worked out by hand. The fixture writes one four-coloured picture and a sheet with two
 * frames of it, so a quarter's colour shows which part of the picture landed where and which way
 * up. Tests put nodes on the stage, step frames and sample pixels; some look instead at draw
 * lists, touch places, callbacks or logged errors. The frame is read with y pointing up, while the
 * picture's rows run from the top down.
 */
#include "engine/core/Notifications.h"
#include "engine/render/Gpu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The white quarter takes on a tint unchanged, which makes it the one to sample when colours are
// multiplied.
constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kPlain{255, 255, 255};
constexpr Rgba kEmpty{0, 0, 0};

std::string numbers(std::initializer_list<std::pair<const char*, float>> entries) {
    std::string xml;
    for (const auto& [key, value] : entries)
        xml += std::string("<key>") + key + "</key><real>" + std::to_string(value) + "</real>";
    return xml;
}

/// A 100-point screen, and a 20x20 picture: red and green above, blue and white below.
class Rendering : public testing::Test {
protected:
    // The members are built before this body runs, so the sandbox and the GL context already exist
    // when the files are written.
    Rendering() {
        Director::get().getView().setScreenSize({100, 100});
        sandbox.useAsPackagedDirectory();
        Image picture{20, 20, {}};
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x)
                picture.pixels.push_back(y < 10 ? (x < 10 ? kRed : kGreen)
                                                : (x < 10 ? kBlue : kPlain));
        }
        EXPECT_TRUE(picture.savePng(sandbox.directory() + "/quarters.png"));

        const std::string whole = numbers({{"width", 20}, {"height", 20}});
        // Both frames cover the whole picture. The packed one is marked as rotated and sits in a
        // 60x40 box: 40 points trimmed on the left plus its own 20 make up the 60, and with no
        // trim given at the top it fills the upper half.
        sandbox.write("sheet.plist",
                      "<plist><dict><key>frames</key><dict><key>plain</key><dict>" + whole +
                          numbers({{"fullWidth", 20}, {"fullHeight", 20}}) +
                          "</dict><key>packed</key><dict><key>rotated</key><true/>" + whole +
                          numbers({{"fullWidth", 60}, {"fullHeight", 40}, {"trimLeft", 40}}) +
                          "</dict></dict><key>metadata</key><dict><key>textureFileName</key>"
                          "<string>quarters.png</string></dict></dict></plist>");
    }

    template <class T>
    T* place(T* node) {
        // A zero anchor makes the position the lower left corner, so setPosition and quartersAt
        // take the same x and y.
        node->setAnchor({});
        return stage.add(node);
    }

    Sprite* sprite(const char* frameName) {
        // A test may call this several times; adding the same sheet again has to succeed too.
        EXPECT_TRUE(FrameCache::get().addSheet("sheet.plist"));
        Sprite* made = place(Sprite::create());
        made->setFrameByName(frameName);
        return made;
    }

    /// Draws a frame and gives the four quarters of the 20x20 square at (x, y), in reading order.
    std::vector<Rgba> quartersAt(int x, int y) {
        // Stepping first lets changes made to the nodes since the last call show. The samples are
        // taken 5 points inside each quarter, clear of blended edges.
        test::stepFrames();
        return {gl.pixelAt(x + 5, y + 15), gl.pixelAt(x + 15, y + 15), gl.pixelAt(x + 5, y + 5),
                gl.pixelAt(x + 15, y + 5)};
    }

    test::Sandbox sandbox;
    test::LogCapture log;
    test::OffscreenGl gl{100, 100};
    test::Stage stage;
};

TEST_F(Rendering, ATrimmedRotatedFrameStandsUprightInItsFullBoxAndFlipsWithinIt) {
    Sprite* packed = sprite("packed");
    EXPECT_EQ(packed->getContentSize(), (Size{60, 40}));
    // The picture starts 40 from the left and 40 - 20 = 20 from the bottom of its box. Standing it
    // upright is a quarter turn anticlockwise, which brings green from the upper right to the
    // upper left.
    EXPECT_THAT(quartersAt(40, 20), ElementsAre(kGreen, kPlain, kRed, kBlue));
    packed->setFlippedX(true);
    packed->setFlippedY(true);
    // Flipping both ways mirrors the trim along with the picture, so it moves to the opposite
    // corner of the box and its quarters read in reverse order.
    EXPECT_THAT(quartersAt(0, 0), ElementsAre(kBlue, kRed, kPlain, kGreen));

    // An unknown name is logged and refused, and the sprite keeps the frame it had.
    EXPECT_FALSE(packed->setFrameByName("nowhere.png"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("nowhere.png")));
    EXPECT_EQ(packed->getContentSize(), (Size{60, 40}));
}

TEST_F(Rendering, PartsOfAPictureAreCutByANegativeHeightAndByProgress) {
    // A height of -10 from row 20 covers rows 10 to 20, the blue and white half, and it is still
    // drawn the right way up.
    sprite("plain")->setTextureRect({0, 20, 20, -10});
    EXPECT_THAT(quartersAt(0, 0), ElementsAre(kEmpty, kEmpty, kBlue, kPlain));

    ProgressBar* bar = place(ProgressBar::create("plain"));
    bar->setPosition({40, 40});
    bar->setPercent(50.0f);
    EXPECT_THAT(quartersAt(40, 40), ElementsAre(kRed, kEmpty, kBlue, kEmpty));
}

TEST_F(Rendering, ColourCascadesOnlyWhenAskedAndAdditiveAddsLight) {
    Sprite* child = sprite("plain");
    child->removeFromParent();
    Sprite* parent = place(Sprite::create());
    parent->addChild(child);
    parent->setColor({0, 255, 255});
    parent->setOpacity(128);
    // Without cascading, the parent's tint and opacity leave the child's white quarter as it was.
    EXPECT_EQ(quartersAt(0, 0)[3], kPlain);
    parent->setCascadesColor(true);
    parent->setCascadesOpacity(true);
    // White times (0, 255, 255) at opacity 128 over black gives 255 * 128 / 255 = 128 in green and
    // blue.
    EXPECT_EQ(quartersAt(0, 0)[3], (Rgba{0, 128, 128}));

    Sprite* glow = sprite("plain");
    glow->setColor({255, 0, 0});
    glow->setBlend(Blend::Additive);
    // The red glow adds 255 to the red channel and leaves the 128s beneath it; normal blending
    // would have replaced them.
    EXPECT_EQ(quartersAt(0, 0)[3], (Rgba{255, 128, 128}));
}

TEST_F(Rendering, NeighboursShareADrawCallAndWhatIsOffScreenIsSkipped) {
    for (const float x : {0.0f, 30.0f, 500.0f, 60.0f})
        sprite("plain")->setPosition({x, 0});
    // A fully transparent layer must add no quad and must not split the batch around it.
    place(ColorLayer::create({0, 0, 0, 0}));
    sprite("packed");
    test::stepFrames();
    EXPECT_EQ(Director::get().getDrawList().getBatches().size(), 1u);
    // Three plain sprites and the packed one are left, since the sprite at x = 500 lies outside
    // the 100-point screen. They share one texture, hence the single batch.
    EXPECT_EQ(Director::get().getDrawList().getQuads().size(), 4u);
}

TEST_F(Rendering, ANarrowScreenIsShownWholeBetweenBarsAndClipsAndTouchesFollow) {
    View& view = Director::get().getView();
    view.setScreenSize({25, 50});
    DrawList list;
    list.reset(view.getScreenSize());
    // Reaches far past the 25x50 screen on all sides, so red would show in the bars if drawing
    // were not held to the view.
    list.addRect({}, {-50, -50, 200, 200}, kRed);
    list.setClip(Rect{5, 10, 5, 5});
    list.addRect({}, {0, 0, 25, 50}, kGreen);
    Gpu::get().drawToFrame(list, view);

    // The 25x50 screen doubles to 50x100 and is centred, filling columns 25 to 74. The clip from 5
    // to 10 therefore lands on 25 + 2 * 5 = 35 up to, but not including, 45.
    for (const auto& [x, expected] : {std::pair{24, kEmpty},
                                      {25, kRed},
                                      {34, kRed},
                                      {35, kGreen},
                                      {44, kGreen},
                                      {45, kRed},
                                      {75, kEmpty}})
        EXPECT_EQ(gl.pixelAt(x, 25), expected) << x;
    // Touches count y from the top: (35 - 25) / 2 = 5 across and (100 - 80) / 2 = 10 up.
    EXPECT_EQ(view.toScreen({35, 80}), (Vec2{5, 10}));
}

TEST_F(Rendering, FileAndPaintedTexturesComeBackAfterALostContext) {
    // A copy that the painting lambda captures by reference, so it has to outlive each run of that
    // lambda.
    const SpriteFrame frame = sprite("plain")->getFrame();
    Sprite* painted = place(Sprite::create());
    painted->setTexture(
        Gpu::get().drawToTexture(20, 20, [&](DrawList& list) { list.addFrame({}, frame, {}); }));
    // The painted texture comes out upside down, and this flip makes its quarters read like the
    // picture's.
    painted->setFlippedY(true);
    painted->setPosition({40, 40});
    int announcements = 0;
    Notifications::get().observe(this, "event_come_to_foreground", [&] { ++announcements; });

    gl.loseContext();
    // The observer refers to a local counter, so it must be gone before the test returns.
    Notifications::get().forget(this);
    EXPECT_THAT(quartersAt(0, 0), ElementsAre(kRed, kGreen, kBlue, kPlain));
    EXPECT_THAT(quartersAt(40, 40), ElementsAre(kRed, kGreen, kBlue, kPlain));
    EXPECT_EQ(announcements, 1);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(Rendering, TexturesArriveInOrderInLaterFramesAndABrokenOneAsNull) {
    sandbox.write("broken.png", "not a picture");
    std::vector<float> widths;
    for (const char* name : {"quarters.png", "broken.png", "quarters.png"}) {
        TextureCache::get().loadAsync(name, [&](Texture* texture) {
            widths.push_back(texture ? texture->getSize().width : -1);
        });
    }
    // No callback may run inside loadAsync itself, not even for the name asked for twice.
    EXPECT_TRUE(widths.empty());
    test::stepFrames(3);
    EXPECT_THAT(widths, ElementsAre(20, -1, 20));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("broken.png")));
}

TEST_F(Rendering, ABitmapLabelLaysOutItsGlyphsAndFadesWithThem) {
    sandbox.write("digits.fnt",
                  "common lineHeight=20 base=20\npage id=0 file=\"quarters.png\"\n"
                  "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10\n"
                  "char id=50 x=10 y=0 width=10 height=10 xoffset=0 yoffset=10 xadvance=12\n");
    BitmapLabel* label = place(BitmapLabel::create("1?2", "digits.fnt"));
    // The advances 10 + 12 give the width and the line height gives 20. The missing glyph is
    // reported and takes no room.
    EXPECT_EQ(label->getContentSize(), (Size{22, 20}));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("'?'")));
    label->setOpacity(128);
    // Glyph 1 is the red quarter at the top left. Glyph 2, the green one, starts at the advance of
    // 10 and hangs 10 lower, which puts it at the bottom right.
    EXPECT_THAT(quartersAt(0, 0), ElementsAre(Rgba{128, 0, 0}, kEmpty, kEmpty, Rgba{0, 128, 0}));
}

TEST_F(Rendering, ATrueTypeLabelDrawsItsTextInItsColour) {
    EXPECT_EQ(TrueTypeLabel::create("H", "nowhere.ttf", 40), nullptr);
    TrueTypeLabel* label = TrueTypeLabel::create("H", TEST_FONT, 40);
    ASSERT_NE(label, nullptr);
    place(label)->setColor({255, 0, 0});
    test::stepFrames();
    const Size size = label->getContentSize();
    // Counts pure red pixels, so softened glyph edges are left out. A wrong colour would give
    // none, and a solid box would break the upper bound.
    const auto inked = static_cast<float>(std::ranges::count(gl.read().pixels, kRed));
    EXPECT_GT(inked, 100.0f);
    EXPECT_LT(inked, size.width * size.height / 2.0f);
}

TEST_F(Rendering, ParticlesBurstOutwardsDieAndCanBeFiredAgain) {
    sandbox.write("burst.plist", "<plist><dict><key>texture</key><string>quarters.png</string>" +
                                     numbers({{"count", 6},
                                              {"duration", 0.01f},
                                              {"life", 1.0f},
                                              {"angle", 90},
                                              {"speed", 100},
                                              {"startSize", 20},
                                              {"endSize", 20}}) +
                                     "</dict></plist>");
    ParticleSystem* burst = place(ParticleSystem::create("burst.plist"));
    burst->setPosition({50, 0});
    for (int shot = 0; shot < 2; ++shot) {
        test::stepFrames(29);
        // The burst rises from (50, 0) at speed 100, so half of its one-second life centres it on
        // (50, 50). The six particles overlap exactly and look like one picture.
        EXPECT_THAT(quartersAt(40, 40), ElementsAre(kRed, kGreen, kBlue, kPlain));
        EXPECT_EQ(burst->countParticles(), 6);
        // Together with the half second already flown this passes the one-second life. The second
        // round shows that restart brings the same burst back.
        test::stepSeconds(0.6f);
        EXPECT_EQ(burst->countParticles(), 0);
        burst->restart();
    }
}

} // namespace
