/*
 * Draws widgets into an offscreen picture and compares single pixels, mostly on either side of an
 * edge, so that an error of one point shows. The chequer gives each ninth of a picture its own
 * colour, which tells what part of it landed where. Changes to a widget become visible only after
 * a frame, so expectPixels steps one before it reads.
 */
#include "libQel/physics/CPhysicsLayer.h"
#include "libQel/physics/CPhysicsSprite.h"
#include "libQel/widget/CFrame.h"
#include "libQel/widget/CSlider.h"
#include "libQel/widget/CSpriteDot9.h"
#include "libQel/widget/CStrokeLabelTTF.h"
#include "tests/libQel/ToolkitTest.h"
#include "tests/support/OffscreenGl.h"

namespace {

using namespace engine;
using namespace qel;
using namespace test;

constexpr Rgba kNothing{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class WidgetDrawing : public ToolkitTest {
protected:
    /// The colour of each ninth of the chequer, counted from its lower left.
    static Rgba ninth(int column, int row) {
        // The steps 50, 150 and 250 keep the nine colours distinct, and with no blue in them none
        // can be mistaken for the sheet around the picture.
        return {static_cast<std::uint8_t>(50 + 100 * column),
                static_cast<std::uint8_t>(50 + 100 * row), 0};
    }

    /// Caches a 30x30 picture of nine colours, stored in the middle of a blue sheet.
    static std::string chequer(bool isRotated) {
        Image sheet{90, 90, std::vector(90 * 90, kBlue)};
        for (int down = 0; down < 30; ++down) {
            for (int across = 0; across < 30; ++across) {
                // Image rows run downwards while ninths count upwards, hence 2 - down / 10. The
                // rotated picture is stored a quarter turn clockwise: its lower left ninth lies at
                // the upper left of the cut.
                sheet.pixels[(30 + down) * 90 + 30 + across] =
                    isRotated ? ninth(down / 10, across / 10) : ninth(across / 10, 2 - down / 10);
            }
        }
        auto* texture = make<Texture>(sheet);
        // Smoothing would blend neighbouring colours and break the exact comparison.
        texture->setSmooth(false);
        // Both variants use the same name, so the frame cached last must be the one found.
        FrameCache::get().add("chequer", SpriteFrame::cut(texture, {30, 30, 30, 30}, isRotated));
        return "chequer";
    }

    struct Pixel {
        int x, y;
        Rgba color;
    };

    void expectPixels(std::initializer_list<Pixel> pixels) {
        stepFrames();
        for (const Pixel& pixel : pixels)
            EXPECT_EQ(gl.pixelAt(pixel.x, pixel.y), pixel.color) << pixel.x << ", " << pixel.y;
    }

    OffscreenGl gl{960, 640};
};

TEST_F(WidgetDrawing, NestedViewsClipToWhereTheyOverlap) {
    const auto flood = [](Rgba color) {
        // The colour is far larger than either view, so only clipping can limit it.
        return CSprite::createWithColor(color.rgb(), {0, 0, 4000, 4000});
    };
    // The outer view covers 100 to 299. The inner one is placed from the outer's lower left
    // corner, so its centre is at 300 and it covers 250 to 349. Green may show only in the
    // overlap, 250 to 299.
    CFrame *outer = place(CFrame::create({200, 200}), {200, 200}),
           *inner = CFrame::create({100, 100});
    inner->setPosition({200, 200});
    inner->addChild(flood(kGreen));
    outer->addChild(flood(kRed));
    outer->addChild(inner);
    // This lies outside both views and is drawn after them, which shows that their clipping has
    // been undone.
    place(CSprite::createWithColor(kBlue.rgb(), {0, 0, 10, 10}), {500, 500});
    expectPixels({{99, 100, kNothing},
                  {100, 100, kRed},
                  {249, 250, kRed},
                  {250, 250, kGreen},
                  {299, 299, kGreen},
                  {300, 299, kNothing},
                  {500, 500, kBlue}});
    // Now red spreads everywhere, but the inner view still clips its own content at 349.
    outer->setClippingToBounds(false);
    expectPixels({{0, 0, kRed}, {349, 349, kGreen}, {350, 349, kRed}});
}

TEST_F(WidgetDrawing, ANinePatchStretchesAllButItsCorners) {
    for (const bool isRotated : {false, true}) {
        CSpriteDot9* patch = place(CSpriteDot9::create(chequer(isRotated)), {50, 20});
        // The patch covers 0 to 99 by 0 to 39. The corners stay 10 points wide, so the middle
        // ninth is stretched from 10 to 89 across and from 10 to 29 up.
        patch->setContentSize({100, 40});
        expectPixels({{9, 9, ninth(0, 0)},
                      {10, 10, ninth(1, 1)},
                      {89, 29, ninth(1, 1)},
                      {90, 30, ninth(2, 2)},
                      {50, 35, ninth(1, 2)},
                      {95, 5, ninth(2, 0)},
                      {100, 20, kNothing}});
        patch->removeFromParent();
    }
}

TEST_F(WidgetDrawing, ASliderCutsItsPictureToTheValue) {
    for (const bool isRotated : {false, true}) {
        CSlider* slider =
            place(CSlider::create(frame("bar", 60, 30), chequer(isRotated)), {30, 15});
        slider->getBackgroundSprite()->setColor(kGreen.rgb());
        drag({50, 10}, {15, 10});
        // The bar covers 0 to 59 and the finger ends at 15, so the value is 15 / 60 * 100 = 25.
        // The picture is cut after pixel 14, not squeezed into that width.
        EXPECT_EQ(slider->getValue(), 25);
        expectPixels({{0, 0, ninth(0, 0)}, {14, 29, ninth(1, 2)}, {15, 29, kGreen}});

        // The bar is wider than the picture, whose neighbours in the sheet must not show.
        slider->setValue(150);
        expectPixels({{29, 0, ninth(2, 0)}, {31, 0, kGreen}});
        // The 150 was cut to 100 when it was set, so 50 remains.
        slider->minusValue(50);
        slider->setDirection(Direction::Vertical);
        // Filled upwards, half of the 30 points are shown. The 30 point picture is centred on the
        // 60 point bar, from 15 to 44.
        expectPixels({{15, 0, ninth(0, 0)}, {44, 14, ninth(2, 1)}, {44, 15, kGreen}});

        slider->setTouchEnabled(false);
        tap({30, 1});
        EXPECT_EQ(slider->getValue(), 50);
        // A maximum of 0 leaves no range to divide by, and nothing of the picture may be drawn.
        slider->setMaxValue(0);
        expectPixels({{15, 0, kGreen}});
        slider->removeFromParent();
    }
}

TEST_F(WidgetDrawing, AnOutlinedLabelIsUprightWithASolidRim) {
    stage.add(CSprite::createWithColor(kBlue.rgb(), {0, 0, 400, 400}));
    TrueTypeLabel* text = TrueTypeLabel::create("L", TEST_FONT, 80);
    auto* label = place(CStrokeLabelTTF::create(text, kRed.rgb(), kGreen.rgb(), 4), {0, 100});
    // The rim of 4 adds 8 to each side length, as it lies on both sides of the letter.
    EXPECT_EQ(label->getContentSize().toVec2(), (text->getContentSize().toVec2() + Vec2{8, 8}));
    stepFrames();

    // Up through the foot of the letter, leaving out the blended edges.
    std::vector<Rgba> bands;
    for (int y = 0; y < 100; ++y) {
        // Near the right edge and below the label's position only the foot of an upright L has any
        // ink. A label drawn upside down would not give these bands.
        const Rgba color = gl.pixelAt(static_cast<int>(label->getContentSize().width) - 16, y);
        const bool isPure = color == kRed || color == kGreen || color == kBlue;
        // Runs of one colour count once, so only the order of the bands matters and not their
        // thickness.
        if (isPure && (bands.empty() || bands.back() != color))
            bands.push_back(color);
    }
    EXPECT_THAT(bands, testing::ElementsAre(kBlue, kRed, kGreen, kRed, kBlue));
}

TEST_F(WidgetDrawing, DebugDrawingShowsTheBodies) {
    auto* layer = stage.add(make<CPhysicsLayer>());
    layer->setIsDebugDraw(true);
    layer->init();
    CPhysicsSpriteSetting disc;
    disc.world = layer->getB2World();
    disc.position = {100, 100};
    disc.size = {80, 80};
    disc.shapeType = ShapeType::Circle;
    layer->addChild(CPhysicsSprite::create(disc));
    // The disc has a radius of 40. This point is about 49 from its centre, outside the circle but
    // inside its bounding square, while 35 straight up is inside. No picture is set, so the lit
    // pixel comes from the debug drawing.
    expectPixels({{135, 135, kNothing}});
    EXPECT_NE(gl.pixelAt(100, 135), kNothing);
}

} // namespace
