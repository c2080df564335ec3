#pragma once

#include <string>

#include "design/LevelBaseLayer.h"

// The frame round a level: its number and question, Back, Replay, Skip, Hint and the win panel.
// Every level start builds a new one, and there is never more than one.
class UI_LevelBaseLayer final : public design::LevelBaseLayer {
public:
    void Init();
    // Takes the number of the level's class.
    void configLevel(int level);
    // Plays the intro.
    void reSetLevel();

    // Has no guard of its own: a level calls it once.
    void Win();
    void Lose() {}
    bool isWon() const { return won_; }

    // Opens the current level's hint, which is free from then on.
    static void ShowThisLevelTip();
    // Shows the hint for nothing if it was shown before, else for a key, else for a video.
    static void buyHint();
    void SkipAndStartNextLevel();
    void MyPlayer_playerKeysChangeEventHandler();

    // From Back or Next on, the screen only waits to be closed: a late reward must not steer it.
    bool hasMovedOn() const { return movedOn_; }
    void moveOn() { movedOn_ = true; }
    // Removes it with its level and with the question it has open.
    void close();

private:
    // The action, made to do nothing once this screen has gone or moved on.
    ui::Action whileCurrent(ui::Action action);
    // A video pays for the hint of this level even when it ends after the player has gone on,
    // but shows it only on this screen.
    ui::Action hintReward();

    // In place of the open one: two fingers can press two buttons at once.
    template <class Dialog>
    Dialog& newQuestion();
    void confirm(const std::string& question, const ui::Action& onYes);

    void leaveForList();
    void replay();
    void offerSkip();
    void skipForKeys();

    ui::Action removeQuestion_ = [] {};
    bool won_ = false;
    bool movedOn_ = false;
};
