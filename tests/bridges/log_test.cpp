/*
 * Checks which severities reach the log, and which of them also count as problems.
 */
#include "bridges/log.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "bridge_game.h"

namespace {

TEST(Log, EverySeverityButInfoIsWritten) {
    using GameModel::Log;
    BridgeGame game;
    // Drops the lines of the launch. The problems are not cleared, so the launch must have none.
    game.log.lines.clear();
    Log::Trace("trace");
    Log::Debug("debug");
    Log::Info("info");
    Log::Warning("warning");
    Log::Error("error");
    Log::Error(std::runtime_error("thrown"));
    EXPECT_EQ(game.log.lines, (Lines{"trace", "debug", "warning", "error", "thrown"}));
    EXPECT_EQ(game.log.problems, (Lines{"warning", "error", "thrown"}));
}

}  // namespace
