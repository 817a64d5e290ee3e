// The text of a data file as UTF-8, whichever way a spreadsheet or an editor saved it: UTF-8 (with
// or without a byte-order mark), UTF-16 with its byte-order mark, or the Windows-1252 of older
// programs (a "Größe" header). Bytes that no text holds mean a binary file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The bytes as UTF-8 without a byte-order mark, or nothing when they are no text: a byte 0 or a
// control character other than the blanks, outside UTF-16; UTF-16 of odd length or with a half
// of a surrogate pair alone. Bytes that are not UTF-8 are read as Windows-1252.
std::optional<std::string> DecodeText(std::string_view bytes);

}  // namespace orvane
