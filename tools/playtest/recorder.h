#pragma once

#include <fstream>
#include <iomanip>
#include <stdexcept>
#include <string>

namespace playtest {

// Writes down raw input, so that a browser can be given the same. Each line is a JSON array:
// the number of frames run so far, the deed, and its details.
class Recorder {
public:
    explicit Recorder(const std::string& file) : file_(file) {
        if (!file_) {
            throw std::runtime_error("cannot write " + file);
        }
        file_ << std::setprecision(9);
    }

    template <class... Details>
    void write(long frame, const std::string& deed, const Details&... details) {
        file_ << '[' << frame;
        add(deed);
        (add(details), ...);
        file_ << "]\n";
    }

private:
    void add(double number) { file_ << ',' << number; }
    void add(const std::string& text) { file_ << ',' << std::quoted(text); }

    std::ofstream file_;
};

}  // namespace playtest
