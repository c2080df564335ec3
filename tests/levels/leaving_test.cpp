#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "levels/pictures.h"

namespace pictures {
namespace {

// A piece that the rules move past the scene card's edge goes out of the picture rather than over
// its frame.
struct LeavingCase {
    int level;
    std::string moves;  // until the piece is partly past the edge
    std::string piece;
};

std::ostream& operator<<(std::ostream& out, const LeavingCase& leaving) {
    return out << "No." << leaving.level << " " << leaving.piece;
}

class Leaving : public Pictures, public testing::WithParamInterface<LeavingCase> {};

TEST_P(Leaving, PiecesGoOutOfThePictureNotOverItsFrame) {
    const LeavingCase& leaving = GetParam();
    game.openLevel(leaving.level);
    game.run(leaving.moves);
    ASSERT_FALSE(sceneCard.encloses(game.find(leaving.piece).boundsOnRoot()))
        << "it has not reached the edge";

    VisiblePictures canvas;
    game.level()->draw(canvas, {});

    for (const Rect& picture : canvas.seen) {
        EXPECT_TRUE(sceneCard.encloses(picture))
            << "a picture shows at " << picture.origin.x << "," << picture.origin.y << " to "
            << picture.end().x << "," << picture.end().y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Leaving,
    testing::Values(
        // the crown drops in from above onto the winner's head
        LeavingCase{6, "drag n365 n375\nwait 0.2\ntap n374\nwait 0.25", "crown"},
        // a fall that meets nothing
        LeavingCase{8, "drag n414 500,780\nrepeat 8 tap n418\nwait 1.9", "n413"},
        // the loose balloon flies off
        LeavingCase{12, "tap 555,470\nwait 0.9", "loose"},
        // she hops for joy under her balloons
        LeavingCase{20, "drag n342 n344\nwait 0.75", "n344.n344"},
        // the rabbit falls into the river, and walks off the near ledge
        LeavingCase{28, "repeat 4 tap n289 ; wait 0.12", "n291"},
        LeavingCase{28, "repeat 10 tap n290 ; wait 0.12", "n291"},
        LeavingCase{66, "repeat 6 tap n289 ; wait 0.12", "n291"},
        // the tape peeled off the photos and dropped up by the question
        LeavingCase{18, "drag 420,1000 420,300\nwait 0.2", "n353"},
        // a melon of the heap set down over the bottom edge
        LeavingCase{97, "drag n1 200,1240\nwait 0.2", "n1"},
        // the horse trots out along the path, and round behind the fence
        LeavingCase{72, "repeat 6 tap n379 ; wait 0.15\nwait 0.3", "n375"},
        // the envelope slides off the shelf when the phone is turned without a finger on it
        LeavingCase{43, "turn right\nwait 0.5", "n186"},
        // the blanket dropped on the Sure button, by the bottom corner
        LeavingCase{85, "drag n364 n362\nwait 0.6", "n364"},
        // the little hearts burst about the steak, which lies by the edge
        LeavingCase{82, "drag n369 n370\nwait 1", "n370.littleHearts"},
        // the finale's confetti falls from above
        LeavingCase{100, "tap nXigua\nwait 2.4", "nApple.n143"}));

}  // namespace
}  // namespace pictures
