#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/canvas.h"
#include "playtest/game.h"

// What the levels show, measured as a player sees it: what is drawn where, and what a finger finds.
namespace pictures {

using engine::Rect;
using engine::Vec2;

inline const Rect sceneCard{{30, 390}, {690, 810}};

Rect intersection(Rect one, Rect other);
// Whether they share some area; touching is not enough.
bool meet(Rect one, Rect other);
Rect grown(Rect rect, float by);

// A piece by its name or dotted path, or a place in a picture that is no piece of its own.
using Place = std::variant<std::string, Rect>;

// Where the pictures that are drawn can be seen, once they are cut off wherever drawing is clipped.
class VisiblePictures final : public engine::Canvas {
public:
    std::vector<Rect> seen;

private:
    void drawPicture(const std::string&, Vec2 size, const engine::Paint& paint) override;
    void drawShape(const engine::Shape&, const engine::Paint&) override {}
    void drawText(const std::string&, Vec2, float, engine::Color, const engine::Paint&) override {}
    void pushClip(Rect box, const engine::Matrix& matrix) override {
        clips_.push_back(matrix.boundsOf(box));
    }
    void popClip() override { clips_.pop_back(); }

    std::vector<Rect> clips_;
};

// What the levels show stays inside their pictures, and agrees with where their pieces are.
class Pictures : public testing::Test {
protected:
    // Whatever is drawn over the middle of the piece, it is the piece that a finger there finds.
    bool isReachable(const std::string& name) const;
    // Each is drawn inside the scene card, clear of the others.
    void expectApart(const std::vector<std::string>& names) const;
    Rect boundsOf(const Place& place) const;

    playtest::Game game;
};

}  // namespace pictures
