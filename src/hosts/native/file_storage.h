#pragma once

#include <string>

#include "engine/host.h"

namespace native {

// One file for each text, in a folder that is made when first needed.
class FileStorage final : public engine::Storage {
public:
    explicit FileStorage(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    std::size_t append(const std::string& name, const std::string& text) override;
    void rename(const std::string& name, const std::string& newName) override;
    bool contains(const std::string& name) override;

private:
    std::string pathOf(const std::string& name) const { return folder_ + '/' + name; }
    void makeFolder() const;

    std::string folder_;
};

}  // namespace native
