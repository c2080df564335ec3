#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/player.h"
#include "core/records.h"

// The records as JSON texts.
namespace record_json {

// Compact, with the members in the record's order.
std::string write(const Player& player);
std::string write(const std::vector<LevelState>& levels);
std::string write(const std::vector<TaskState>& tasks);
std::string write(const std::vector<Daylabel>& days);

// Reads a Player or a list of records. A missing member keeps its default and a strange one is
// ignored; anything else that does not fit gives nothing.
template <class T>
std::optional<T> read(const std::string& text);

// One element of a list read record by record. One that does not fit keeps the members that do.
template <class Record>
struct Element {
    Record record;
    bool fits = false;
};

// Nothing when the text is not a list; else each of its elements, so that one that does not fit
// spares the others.
template <class Record>
std::optional<std::vector<Element<Record>>> readEach(const std::string& text);

}  // namespace record_json
