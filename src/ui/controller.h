#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

// A page switch. The layout says what each page shows.
class Controller {
public:
    Controller(std::string name, int pageCount, int page)
        : name_(std::move(name)), pageCount_(pageCount), page_(page) {}

    const std::string& name() const { return name_; }
    int pageCount() const { return pageCount_; }
    int page() const { return page_; }
    // Throws std::out_of_range for a page that it does not have.
    void setPage(int page);

    // The observer is told the present page at once, and every later one.
    void observe(std::function<void(int)> observer);
    void dispose() { observers_.clear(); }

private:
    std::string name_;
    int pageCount_;
    int page_;
    std::vector<std::function<void(int)>> observers_;
};

}  // namespace ui
