#pragma once

#include "ui/image.h"

namespace ui {

// Pictures shown in turn. It runs only while it can be seen.
class MovieClip : public Image {
public:
    bool playing() const { return playing_; }
    // Starting it gives it all its loops again.
    void setPlaying(bool playing);
    int frame() const { return frame_; }
    void setFrame(int frame);

    std::string kind() const override { return "movie clip"; }
    void apply(const Properties& properties) override;

private:
    void step();

    std::vector<std::string> frames_;
    double framesPerSecond_ = 8;
    int frame_ = 0;
    int loops_ = forever;
    int loopsDone_ = 0;
    bool playing_ = false;
};

}  // namespace ui
