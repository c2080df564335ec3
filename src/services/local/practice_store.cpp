#include "services/local/practice_store.h"

#include <string_view>

#include "design/StoreSheet.h"
#include "engine/engine.h"

namespace services {
namespace {

// A product is a page of the sheet's layout, which holds its picture, name and price.
struct Listing {
    std::string_view request;
    int product;
};

constexpr Listing catalogue[] = {
    {"request_android_iapItem02", 0}, {"request_android_iapItem03", 1},
    {"request_android_iapItem04", 2}, {"request_android_iapItem05", 3},
    {"request_android_iapItem06", 3},
};

constexpr const char* buyer = "iapController";

}  // namespace

PracticeStore::PracticeStore(TopLayer& layer) : layer_(layer) {
    engine::current().messages.setActivity(lifetime_.owner(),
                                           [this](const std::string& method) { receive(method); });
}

void PracticeStore::receive(const std::string& method) {
    for (const Listing& listing : catalogue) {
        if (listing.request == method) {
            offer(listing.product);
        }
    }
}

// Replaces an open sheet: an answer names no product, so it is taken to be for the last request.
void PracticeStore::offer(int product) {
    UI_StoreSheet& sheet = *UI_StoreSheet::CreateInstance();
    sheet.m_c1->setPage(product);
    sheet.m_accept->onClick.set(answerWith("callback_itembuy"));
    sheet.m_dismiss->onClick.set(answerWith("callback_failed_itembuy"));
    layer_.open(TopLayer::Store, sheet);
}

engine::Action PracticeStore::answerWith(const char* method) {
    return lifetime_.owner().guard([this, method] {
        layer_.close(TopLayer::Store);
        engine::current().messages.send(buyer, method);
    });
}

}  // namespace services
