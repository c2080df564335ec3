#include "core/unix_time_util.h"

#include <charconv>
#include <stdexcept>

#include "engine/engine.h"

namespace {

constexpr std::int64_t endOfYear9999 = 253'402'300'799;

std::int64_t localEpoch() {
    return engine::current().calendar.localTimeAt(0).seconds;
}

}  // namespace

std::int64_t UnixTimeUtil::DateTimeToUnixTime(engine::DateTime dateTime) {
    return dateTime.seconds - localEpoch();
}

engine::DateTime UnixTimeUtil::UnixTimeToDateTime(std::int64_t time) {
    if (time < 0) {
        throw std::out_of_range("time is out of range");
    }
    return {localEpoch() + time};
}

std::optional<std::int64_t> UnixTimeUtil::parse(const std::string& text) {
    std::int64_t time = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, time);
    if (result.ec != std::errc() || result.ptr != end || time < 0 || time > endOfYear9999) {
        return std::nullopt;
    }
    return time;
}
