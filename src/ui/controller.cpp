/*
 * Keeps the current page within range and passes changes to the observers in the order they were
 * added.
 */
#include "ui/controller.h"

#include <stdexcept>

namespace ui {

void Controller::setPage(int page) {
    if (page < 0 || page >= pageCount_) {
        throw std::out_of_range("controller " + name_ + " has no page " + std::to_string(page));
    }
    // Setting the present page again notifies nobody; page_ changes first, so observers read the
    // new value.
    if (page != page_) {
        page_ = page;
        for (const auto& observer : observers_) {
            observer(page);
        }
    }
}

void Controller::observe(std::function<void(int)> observer) {
    observer(page_);
    observers_.push_back(std::move(observer));
}

}  // namespace ui
