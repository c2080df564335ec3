#pragma once

#include <string>

#include "engine/host.h"

namespace native {

class FolderResources final : public engine::Resources {
public:
    // A relative folder lies beside the program, wherever that was started from.
    explicit FolderResources(const std::string& folder);

    std::optional<std::string> read(const std::string& path) const override;
    // The full path. Throws std::runtime_error when the package lacks the file.
    std::string require(const std::string& path) const;

private:
    std::string folder_;
};

}  // namespace native
