#pragma once

#include <string>

#include "core/scene_singleton.h"

// The shop's items. The host carries out the purchases and answers by message.
class iapController final : public SceneSingleton<iapController> {
public:
    void request_iapItem01();  // 1 key, for a video
    void request_iapItem02();  // 10 keys
    void request_iapItem03();  // 20 keys
    void request_iapItem04();  // 40 keys
    // 40 keys and no more ads, from the shop and from the start-up offer. The callback runs last.
    void request_iapItem05(engine::Action callback);
    void request_iapItem06(engine::Action callback);

    // The host's answers.
    void callback_itembuy();
    void callback_failed_itembuy() {}
    void ProvideContent(const std::string& /*s*/) {}
    void provideContentFailed(const std::string& s);

private:
    void takeCharge() override;
    void purchase(const std::string& hostMethod, engine::Action grant);
    engine::Action keysAndNoAds(engine::Action callback) const;

    engine::Action _itembuycallback;
};
