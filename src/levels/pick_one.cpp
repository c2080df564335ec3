/*
 * Wires taps to the level's right and wrong transitions; the handlers keep the level by reference,
 * so it must outlive them.
 */
#include "levels/pick_one.h"

void askToPickOne(LevelFrame& level, Choice right, std::initializer_list<Choice> wrongOnes) {
    right.object->onClick.add([&level, right] { level.winBy(*right.reply); });
    for (const Choice& wrong : wrongOnes) {
        wrong.object->onClick.add([&level, wrong] { level.showWrongBy(*wrong.reply); });
    }
}
