#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"

namespace ui {

struct TextLayout {
    // In font sizes.
    static constexpr float lineHeight = 1.25F;
    static constexpr float baseline = 0.98F;

    struct Line {
        std::string text;
        float width;
    };
    std::vector<Line> lines;
    float fontSize = 0;
    // Too big for its box even at the smallest size.
    bool overflows = false;
};

// Written between two characters, or beside a space, it keeps what is on either side on one line.
// It is neither drawn nor measured.
inline constexpr std::string_view wordJoiner = "\u2060";

// The text as it reads: without its joiners.
std::string withoutJoiners(std::string_view text);

// Breaks at spaces and between Chinese characters, into lines of about equal length, and after
// punctuation where that adds no line. It breaks at "\n", and never at a joiner.
TextLayout layOutText(const std::string& text, float fontSize, engine::Vec2 box,
                      engine::Typesetter& typesetter);

// For an entry that may grow without end: as above, but it shrinks no further than can be read,
// and then shows the end of the text on one line, after an ellipsis.
TextLayout layOutEnd(const std::string& text, float fontSize, engine::Vec2 box,
                     engine::Typesetter& typesetter);

}  // namespace ui
