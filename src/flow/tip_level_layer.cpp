/*
 * Fills in the hint dialog for the selected level, wires its close button and then shows it.
 */
#include "flow/tip_level_layer.h"

#include <limits>

#include "core/app_config.h"
#include "design/BtnClose.h"
#include "design/shopTitleComp.h"
#include "design/tipLevelComp.h"
#include "flow/wiring.h"

namespace {

constexpr int levelWithHintPicture = 42;

}  // namespace

void UI_TipLevelLayer::showContent(const std::string& content) {
    UI_tipLevelComp& card = *m_n127;
    card.m_n129->m_c3->setPage(flow::languagePage());  // the title
    flow::onPress(*card.m_n128, [this] { RemoveUI(); });
    if (AppConfig::currentSelectedLevel == levelWithHintPicture) {
        // On every other level this part keeps the alpha it already had.
        card.m_n134->setAlpha(1);
    }
    card.m_n133->setText(content);
    setSortingOrder(std::numeric_limits<int>::max());
    ShowUI();
}

template struct ui::Binding<UI_TipLevelLayer>;
