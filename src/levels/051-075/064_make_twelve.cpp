// Up to three picks, the same tile again if you like, must add up to twelve.
#include <array>
#include <string>

#include "design/Level37.h"
#include "levels/level.h"

class UI_Level37 final : public Level<design::Level37> {
public:
    void Init() override {
        setMultiTouch(false);
        m_n313->m_n363->setText(translated("Sure", "确定"));
        for (ui::Object* tile : tiles()) {
            tile->onClick.set([this, tile] { pos(*tile); });
        }
        m_n313->onClick.set([this] { judge(); });
    }

private:
    static constexpr int target = 12;
    static constexpr int mostPicks = 3;
    // Each pick is marked at a corner of its own, so that all show on one tile.
    static constexpr std::array<Vec2, mostPicks> corners{{{0, 0}, {1, 0}, {0, 1}}};

    std::array<ui::Object*, 5> tiles() const { return {m_3, m_5, m_6, m_7, m_9}; }
    std::array<ui::Object*, mostPicks> markers() const { return {m_n305, m_n306, m_n308}; }

    void pos(const ui::Object& tile) {
        if (count == mostPicks) {
            return;
        }
        ui::Object& marker = *markers().at(count);
        marker.setPosition(tile.position() + tile.size() * corners.at(count));
        marker.setVisible(true);
        ++count;
        num += std::stoi(tile.name());
    }

    void judge() {
        if (num == target) {
            win(Guard::Lock);
            return;
        }
        num = 0;
        count = 0;
        for (ui::Object* marker : markers()) {
            marker->setVisible(false);
        }
        showWrong();
    }

    int num = 0;    // the sum of the picks
    int count = 0;  // how many there are
};

template struct ui::Binding<UI_Level37>;
