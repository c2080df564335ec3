/*
 * Owns the local services and hands them out as references, which are valid only while this object
 * lives. It also loads the package that holds their views.
 */
#include "services/stand_ins.h"

#include "design/StandInsBinder.h"
#include "services/local/house_ads.h"
#include "services/local/local_analytics.h"
#include "services/local/practice_store.h"
#include "ui/stage.h"

namespace services {

struct StandIns::Parts {
    // Declared first, since the ads and the store keep references to it: it is built before them
    // and destroyed after.
    TopLayer layer;
    HouseAds ads{layer};
    PracticeStore store{layer};
    LocalAppEvents appEvents;
    LocalEventAnalytics eventAnalytics;
    LocalChannelAnalytics channelAnalytics;
    LocalAttribution attribution;
};

StandIns::StandIns(ui::Language language) : parts_(std::make_unique<Parts>()) {
    keepAcrossScenes();
    ui::stage().library.addPackage("StandIns", language);
    StandInsBinder::BindAll();
}

// Defined here, where Parts is complete and the unique_ptr can delete it.
StandIns::~StandIns() = default;

Services StandIns::services() const {
    return {.ads = parts_->ads,
            .mobileAds = parts_->ads,
            .appEvents = parts_->appEvents,
            .eventAnalytics = parts_->eventAnalytics,
            .channelAnalytics = parts_->channelAnalytics,
            .attribution = parts_->attribution};
}

ui::Component* StandIns::openSheet() const {
    return parts_->layer.topSheet();
}

void StandIns::update() {
    // Repeated on each update, as the game may have added views in front since.
    parts_->layer.keepInFront();
}

}  // namespace services
