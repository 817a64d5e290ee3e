// The lesson file's "data" section: where a population made from data came from and what the
// population needs of the data to be the same again (its figures, its exact shares, its units and
// its value names), so that the file opens without the data file, which may be long gone. No
// value of the data itself is kept.
#pragma once

#include <string>

#include "logic/session/session.h"
#include "logic/session/session_json.h"

namespace orvane::session_data {

// Writes the section when the session holds data.
void Write(const Session& session, session_json::ordered_json& root);

// Reads the section, if the file has one, once the population (mode and heights) has been read.
std::string Read(const session_json::json& root, Session& session);

}  // namespace orvane::session_data
