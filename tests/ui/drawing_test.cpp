/*
 * Checks what is drawn, when a new frame is asked for, and how pictures are resampled. The drawing
 * tests count pictures on a canvas that paints nothing, so a hidden screen shows up as a smaller
 * count. The resampling test needs no engine: it draws the same picture through cairo and through
 * native::resample and compares the bytes.
 */
#include "hosts/native/resample.h"
#include "ui/gallery_test.h"
#include "ui/picture_counter.h"

namespace {

using Drawing = GalleryTest;

TEST_F(Drawing, OnlyAScreenThatFillsTheStageSparesThoseBehindIt) {
    const int one = PictureCounter::drawFrame();
    UI_Gallery& front = *UI_Gallery::CreateInstance();
    front.ShowUI();
    EXPECT_EQ(PictureCounter::drawFrame(), one);

    // Each change is undone before the next, so transparency, an offset and a missing paper are
    // each tested alone. Any one of them makes the gallery behind count again, doubling the
    // pictures.
    front.setAlpha(0.9F);
    EXPECT_EQ(PictureCounter::drawFrame(), 2 * one);
    front.setAlpha(1);
    front.setX(1);
    EXPECT_EQ(PictureCounter::drawFrame(), 2 * one);
    front.setX(0);
    front.m_paper->setVisible(false);
    EXPECT_EQ(PictureCounter::drawFrame(), 2 * one);
}

TEST_F(Drawing, AChangeInsideSomethingHiddenAsksForNoFrame) {
    PictureCounter::drawFrame();
    gallery->setVisible(false);
    EXPECT_TRUE(run.needsRedraw());

    // Drawing settles the request that hiding the gallery made, so the check after setX sees the
    // effect of that call alone.
    PictureCounter::drawFrame();
    gallery->m_piece->setX(5);
    EXPECT_FALSE(run.needsRedraw());
    gallery->setVisible(true);
    EXPECT_TRUE(run.needsRedraw());
}

TEST(Resampling, TurnsAPictureAsCairoWould) {
    constexpr int side = 48;
    const native::Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 20));
    const native::Cairo brush(cairo_create(picture.get()));
    cairo_set_source_rgba(brush.get(), 1, 0.5, 0.1, 0.8);
    // The arc leaves part of the picture empty, so soft and transparent edges are compared too.
    cairo_arc(brush.get(), 10, 10, 14, 0, 5);
    cairo_fill(brush.get());

    const auto m = engine::Matrix::translation({15, -4}) * engine::Matrix::rotation(35) *
                   engine::Matrix::scaling({1.2F, 0.9F});
    const native::Surface expected(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    const native::Cairo cairo(cairo_create(expected.get()));
    // Cairo's fields run xx, yx, xy, yy, x0, y0, which is the order given here.
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cairo.get(), &matrix);
    cairo_set_source_surface(cairo.get(), picture.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(cairo.get());

    const native::Surface turned = native::resample(picture.get(), m, side, side);
    // ARGB32 takes four bytes a pixel and 48 pixels fill a row without padding, so one index runs
    // through both images. A difference of 4 in 255 allows for rounding.
    for (int byte = 0; byte < side * side * 4; ++byte) {
        ASSERT_NEAR(cairo_image_surface_get_data(turned.get())[byte],
                    cairo_image_surface_get_data(expected.get())[byte], 4)
            << "byte " << byte;
    }
}

}  // namespace
