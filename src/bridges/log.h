#pragma once

#include <exception>
#include <string>

#include "engine/engine.h"

namespace GameModel {

// The engine's log, by severity. Info is switched off.
class Log {
public:
    Log() = delete;

    static void Trace(const std::string& msg) { engine::logInfo(msg); }
    static void Debug(const std::string& msg) { engine::logInfo(msg); }
    static void Info(const std::string& /*msg*/) {}
    static void Warning(const std::string& msg) { engine::logWarning(msg); }
    static void Error(const std::string& msg) { engine::logError(msg); }
    static void Error(const std::exception& e) { engine::logError(e.what()); }
};

}  // namespace GameModel
