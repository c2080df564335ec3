#pragma once

#include <gtest/gtest.h>

#include <optional>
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

// Everything that is drawn, in turn: pictures, shapes and lines of text, each where it lands.
class DrawnInTurn final : public engine::Canvas {
public:
    struct Drawn {
        std::string what;  // the picture's file, "shape", or the line of text
        Rect where;

        bool operator==(const Drawn& other) const;
    };

    std::vector<Drawn> drawn;

private:
    void drawPicture(const std::string& file, Vec2 size, const engine::Paint& paint) override;
    void drawShape(const engine::Shape& shape, const engine::Paint& paint) override;
    void drawText(const std::string& line, Vec2 start, float fontSize, engine::Color,
                  const engine::Paint& paint) override;
    void pushClip(Rect, const engine::Matrix&) override {}
    void popClip() override {}
};

// The first and the last turn in which the stage draws something of an object.
struct Turns {
    int first;
    int last;
};

// What the levels show stays inside their pictures, and agrees with where their pieces are.
class Pictures : public testing::Test {
protected:
    // Whatever is drawn over the middle of the piece, it is the piece that a finger there finds.
    bool isReachable(const std::string& name) const;
    // Whether a finger there finds it, or something inside it.
    bool isReachableAt(const std::string& name, Vec2 point) const;
    // When the stage draws the object with all that it holds; none if it draws nothing of it.
    std::optional<Turns> turnsOf(const std::string& name) const;
    // Each is drawn inside the scene card, clear of the others.
    void expectApart(const std::vector<std::string>& names) const;
    Rect boundsOf(const Place& place) const;

    playtest::Game game;
};

}  // namespace pictures
