#pragma once

#include <string>

#include "services/local/top_layer.h"

namespace services {

// The host activity: it answers each purchase request with a sheet, and charges nothing.
class PracticeStore {
public:
    explicit PracticeStore(TopLayer& layer);

private:
    void receive(const std::string& method);
    void offer(int product);
    engine::Action answerWith(const char* method);

    TopLayer& layer_;
    engine::Lifetime lifetime_;
};

}  // namespace services
