/*
 * Shows the layer on the highest sorting order and leaves its removal to a timer.
 */
#include "core/loading_layer.h"

#include <limits>

void UI_LoadingLayer::ShowAndRemove(float t) {
    setSortingOrder(std::numeric_limits<int>::max());
    ShowUI();
    setTimer("remove", t, [this] { RemoveUI(); });
}

template struct ui::Binding<UI_LoadingLayer>;
