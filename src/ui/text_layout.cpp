#include "ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ui/utf8.h"

namespace ui {
namespace {

constexpr float smallestFontSize = 20;
constexpr float smallestReadableFontSize = 32;
constexpr std::string_view ellipsis = "…";

// The smallest piece that moves to the next line. Widths are at font size 1.
struct Word {
    std::string text;
    bool spaceBefore = false;
    bool breakBefore = false;
    float breakCost = 0;  // of starting a line with it
    float width = 0;
};

bool isChinese(std::string_view character) {
    return static_cast<unsigned char>(character.front()) >= 0xE3;
}

bool mayStartLine(std::string_view character) {
    return std::string_view("，。！？、：；）》”’…—,.!?:;)").find(character) ==
           std::string_view::npos;
}

bool mayEndLine(std::string_view character) {
    return std::string_view("（《“‘(").find(character) == std::string_view::npos;
}

// Weighed against the squares of the lines' widths: a cost of c is worth two lines that differ by
// sqrt(2c). Chinese pays more, since a break between two characters may split a word.
float costOfBreak(std::string_view before, std::string_view after) {
    const bool followsPunctuation = !mayStartLine(before);
    if (followsPunctuation) {
        return 0;
    }
    return isChinese(before) || isChinese(after) ? 72 : 15;
}

std::vector<Word> splitIntoWords(std::string_view text) {
    std::vector<Word> words;
    std::string_view last = "\n";
    std::string_view lastPrinted = last;
    bool joined = false;  // a joiner came after the last printed character
    for (std::size_t at = 0; at < text.size(); at = utf8::next(text, at)) {
        const std::string_view character = text.substr(at, utf8::next(text, at) - at);
        if (character == wordJoiner) {
            joined = !words.empty();
            continue;
        }
        if (character != " " && character != "\n") {
            const bool joint = (isChinese(last) || isChinese(character)) && mayEndLine(last) &&
                               mayStartLine(character);
            if (joined && last != "\n") {
                // A joined space stays in the word, and is drawn as any other.
                words.back().text += last == " " ? " " : "";
            } else if (last == " " || last == "\n" || joint) {
                words.push_back(
                    {"", last == " ", last == "\n", costOfBreak(lastPrinted, character)});
            }
            words.back().text += character;
            lastPrinted = character;
            joined = false;
        }
        last = character;
    }
    return words;
}

// The fewest lines; of those wrappings, the one with the evenest lines and the cheapest breaks.
std::vector<TextLayout::Line> wrap(const std::vector<Word>& words, float room, float space) {
    struct Wrapping {
        std::pair<int, float> linesAndCost{std::numeric_limits<int>::max(), 0};
        TextLayout::Line firstLine{};
        std::size_t rest = 0;
    };
    // best[i] wraps the words from the i-th on.
    std::vector<Wrapping> best(words.size() + 1);
    best.back().linesAndCost = {0, 0};
    for (std::size_t first = words.size(); first-- > 0;) {
        TextLayout::Line line{words[first].text, words[first].width};
        for (std::size_t next = first + 1;; ++next) {
            const auto [lines, cost] = best[next].linesAndCost;
            const std::pair total(lines + 1,
                                  cost + words[first].breakCost + line.width * line.width);
            if (total < best[first].linesAndCost) {
                best[first] = {total, line, next};
            }
            if (next == words.size() || words[next].breakBefore) {
                break;
            }
            const Word& word = words[next];
            line.text += word.spaceBefore ? ' ' + word.text : word.text;
            line.width += word.width + (word.spaceBefore ? space : 0);
            if (line.width > room) {
                break;
            }
        }
    }
    std::vector<TextLayout::Line> lines;
    for (std::size_t first = 0; first < words.size(); first = best[first].rest) {
        lines.push_back(best[first].firstLine);
    }
    return lines;
}

bool fits(const std::vector<TextLayout::Line>& lines, engine::Vec2 room) {
    // The last line needs no leading.
    const float height = static_cast<float>(lines.size() - 1) * TextLayout::lineHeight + 1;
    return height <= room.y && std::all_of(lines.begin(), lines.end(),
                                           [&](const auto& line) { return line.width <= room.x; });
}

}  // namespace

std::string withoutJoiners(std::string_view text) {
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t found = std::min(text.find(wordJoiner, at), text.size());
        shown += text.substr(at, found - at);
        at = found + wordJoiner.size();
    }
    return shown;
}

TextLayout layOutText(const std::string& text, float fontSize, engine::Vec2 box,
                      engine::Typesetter& typesetter) {
    std::vector<Word> words = splitIntoWords(text);
    TextLayout layout{{}, fontSize};
    if (words.empty()) {
        return layout;
    }
    for (Word& word : words) {
        word.width = typesetter.widthOf(word.text);
    }
    const float space = typesetter.widthOf(" ");

    for (;; --layout.fontSize) {
        const engine::Vec2 room = box * (1 / layout.fontSize);
        layout.lines = wrap(words, room.x, space);
        layout.overflows = !fits(layout.lines, room);
        if (!layout.overflows || layout.fontSize <= smallestFontSize) {
            break;
        }
    }
    for (auto& line : layout.lines) {
        line.width *= layout.fontSize;
    }
    return layout;
}

TextLayout layOutEnd(const std::string& text, float fontSize, engine::Vec2 box,
                     engine::Typesetter& typesetter) {
    TextLayout layout = layOutText(text, fontSize, box, typesetter);
    const std::string shownText = withoutJoiners(text);
    const float readable = std::min(fontSize, smallestReadableFontSize);
    if (!layout.overflows && layout.fontSize >= readable) {
        return layout;
    }
    // Drops whole characters from the front until what is left fits behind the ellipsis.
    std::string shown;
    for (std::size_t at = 0; at < shownText.size(); at = utf8::next(shownText, at)) {
        shown = std::string(ellipsis) + shownText.substr(at);
        if (typesetter.widthOf(shown) * readable <= box.x) {
            break;
        }
    }
    const float width = typesetter.widthOf(shown) * readable;
    return {{{shown, width}}, readable, width > box.x || readable > box.y};
}

}  // namespace ui
