/*
 * Turns a user event into one line of text and such a line back into an event. Both directions are
 * driven by the same tables: a kind's name comes first, Shape gives the words that follow it, and
 * IntegerSlots tells which fields of the event the integers among them belong to. ToText walks the
 * shape and writes; ParseEvent splits the line with Words, walks the same shape and reads. After
 * these fixed words come named options, written only when set. A line that does not fit gives no
 * event rather than a partly filled one.
 */
#include "app/random_events.h"

#include <array>
#include <charconv>
#include <sstream>
#include <vector>

namespace orvane::testing {
namespace {

using Kind = RandomEvent::Kind;
using fw::KeyState;
using fw::ScrollCode;

// Read in both directions, so each name must be unique and a single bare word. A new kind needs an
// entry here, a larger array count, and a case in both Shape and IntegerSlots.
constexpr std::array<std::pair<Kind, std::string_view>, 16> kKindNames{{
    {Kind::kType, "type"},
    {Kind::kPaste, "paste"},
    {Kind::kAppend, "append"},
    {Kind::kFocus, "focus"},
    {Kind::kKey, "key"},
    {Kind::kReader, "reader"},
    {Kind::kClick, "click"},
    {Kind::kPress, "press"},
    {Kind::kMove, "move"},
    {Kind::kRelease, "release"},
    {Kind::kDoubleClick, "dblclick"},
    {Kind::kScroll, "scroll"},
    {Kind::kMenu, "menu"},
    {Kind::kCloseBox, "close"},
    {Kind::kTitleDrag, "title"},
    {Kind::kEscapeDraw, "escape-draw"},
}};

constexpr std::array<std::pair<WindowName, std::string_view>, 6> kWindowNames{{
    {WindowName::kPopulation, "population"},
    {WindowName::kBinomial, "binomial"},
    {WindowName::kDistribution, "distribution"},
    {WindowName::kSamples, "samples"},
    {WindowName::kIntervals, "intervals"},
    {WindowName::kSettings, "settings"},
}};

constexpr std::array<std::pair<ScrollCode, std::string_view>, 9> kScrollNames{{
    {ScrollCode::kLineUp, "lineup"},
    {ScrollCode::kLineDown, "linedown"},
    {ScrollCode::kPageUp, "pageup"},
    {ScrollCode::kPageDown, "pagedown"},
    {ScrollCode::kThumbTrack, "thumbtrack"},
    {ScrollCode::kThumbPosition, "thumbposition"},
    {ScrollCode::kTop, "top"},
    {ScrollCode::kBottom, "bottom"},
    {ScrollCode::kEndScroll, "endscroll"},
}};

constexpr std::array<std::pair<KeyState::Flag, char>, 5> kKeyLetters{{
    {KeyState::kLeftButton, 'L'},
    {KeyState::kRightButton, 'R'},
    {KeyState::kMiddleButton, 'M'},
    {KeyState::kShift, 'S'},
    {KeyState::kControl, 'C'},
}};

// A value without an entry gives "?", which no table holds as a name, so ParseEvent refuses a line
// where it stands for a kind, window or scroll code.
template <typename Value, std::size_t N>
std::string_view NameIn(const std::array<std::pair<Value, std::string_view>, N>& table, Value v) {
  for (const auto& [value, name] : table) {
    if (value == v) return name;
  }
  return "?";
}

template <typename Value, std::size_t N>
std::optional<Value> ValueIn(const std::array<std::pair<Value, std::string_view>, N>& table,
                             std::string_view name) {
  for (const auto& [value, n] : table) {
    if (n == name) return value;
  }
  return std::nullopt;
}

// Escapes quotes and backslashes so that Words gets the same text back: a"b is written as "a\"b".
// An empty text becomes "", which still counts as a word.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

// Letters come in table order, so the left button with Shift gives "LS". No keys gives "-", since
// an empty word would vanish between the blanks and shift the words after it.
std::string KeysText(KeyState keys) {
  std::string out;
  for (const auto& [flag, letter] : kKeyLetters) {
    if (keys.Has(flag)) out += letter;
  }
  return out.empty() ? "-" : out;
}

// Splits a line into words; a quoted word keeps its blanks and loses its quotes and escapes.
// A word that was quoted is marked so that an empty text still counts as a word.
struct Word {
  std::string text;
  bool quoted = false;
};

// An empty or blank line gives an empty list; only an unclosed quote gives nullopt. A closing
// quote ends its word even when no blank follows.
std::optional<std::vector<Word>> Words(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // Checked after the blanks are skipped, so trailing blanks add no empty word.
    if (i >= line.size()) break;
    Word word;
    if (line[i] == '"') {
      word.quoted = true;
      ++i;
      while (i < line.size() && line[i] != '"') {
        // Steps over the backslash so that the next character is taken as it is; an escaped quote
        // therefore does not end the word.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word.text += line[i++];
      }
      if (i >= line.size()) return std::nullopt;  // no closing quote
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        word.text += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

// The whole word must be a number that fits an int: "-20" is read, while "12x", "+5", an empty
// word and an overflowing value give nullopt.
std::optional<int> Integer(const Word& word) {
  int value = 0;
  const char* end = word.text.data() + word.text.size();
  const auto [ptr, ec] = std::from_chars(word.text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The letters may come in any order, and a repeated one changes nothing. An unknown letter, lower
// case included, refuses the whole word.
std::optional<KeyState> KeysOf(const Word& word) {
  KeyState keys;
  if (word.text == "-") return keys;
  for (char c : word.text) {
    bool known = false;
    for (const auto& [flag, letter] : kKeyLetters) {
      if (c == letter) {
        keys.flags |= flag;
        known = true;
      }
    }
    if (!known) return std::nullopt;
  }
  return keys;
}

// The words each kind takes after its name (w: window, i: integer, t: quoted text, k: keys,
// c: scroll code).
std::string_view Shape(Kind kind) {
  // The number of i letters must equal the number of pointers IntegerSlots returns for the kind,
  // because ToText and ParseEvent index that list without a check. Key and menu events have no w,
  // so their window is not written.
  switch (kind) {
    case Kind::kType:
    case Kind::kPaste:
    case Kind::kAppend:
      return "wit";
    case Kind::kFocus:
      return "wi";
    case Kind::kKey:
      return "t";
    case Kind::kReader:
      return "wit";
    case Kind::kClick:
      return "wi";
    case Kind::kPress:
    case Kind::kMove:
    case Kind::kRelease:
    case Kind::kDoubleClick:
      return "wiik";
    case Kind::kScroll:
      return "wici";
    case Kind::kMenu:
      return "i";
    case Kind::kCloseBox:
      return "w";
    case Kind::kTitleDrag:
      return "wii";
    case Kind::kEscapeDraw:
      return "wii";
  }
  return "";
}

// The integers of an event in the order its shape lists them.
std::vector<int*> IntegerSlots(Kind kind, RandomEvent& e) {
  // The pointers lead into the caller's event, so they hold only while that event stays in place.
  // ToText reads through them and ParseEvent writes through them.
  switch (kind) {
    case Kind::kType:
    case Kind::kPaste:
    case Kind::kAppend:
    case Kind::kFocus:
    case Kind::kReader:
    case Kind::kClick:
    case Kind::kMenu:
      return {&e.id};
    case Kind::kKey:
      return {};
    case Kind::kPress:
    case Kind::kMove:
    case Kind::kRelease:
    case Kind::kDoubleClick:
    case Kind::kTitleDrag:
      return {&e.at.x, &e.at.y};
    case Kind::kScroll:
    case Kind::kEscapeDraw:
      return {&e.id, &e.pos};
    case Kind::kCloseBox:
      return {};
  }
  return {};
}

}  // namespace

std::string_view NameOf(WindowName window) {
  return NameIn(kWindowNames, window);
}

std::string ToText(const RandomEvent& e) {
  std::ostringstream out;
  out << NameIn(kKindNames, e.kind);
  // IntegerSlots needs an event it may change, so the pointers are taken into a copy.
  RandomEvent copy = e;
  std::vector<int*> integers = IntegerSlots(e.kind, copy);
  std::size_t next_integer = 0;
  for (char part : Shape(e.kind)) {
    out << ' ';
    switch (part) {
      case 'w':
        out << NameOf(e.window);
        break;
      case 'i':
        out << *integers[next_integer++];
        break;
      case 't':
        out << Quoted(e.text);
        break;
      case 'k':
        out << KeysText(e.keys);
        break;
      case 'c':
        out << NameIn(kScrollNames, e.code);
        break;
    }
  }
  // What is left out here keeps RandomEvent's own default when the line is parsed. The optional
  // texts are tested for presence, not content, so an empty one is still written.
  if (e.box_reply != 0) out << " box " << e.box_reply;
  if (e.popup_choice >= 0) out << " popup " << e.popup_choice;
  if (e.modal_text) out << " modal " << Quoted(*e.modal_text) << ' ' << e.modal_button;
  if (e.file) out << " file " << Quoted(*e.file);
  if (e.clipboard) out << " clipboard " << Quoted(*e.clipboard);
  return out.str();
}

std::optional<RandomEvent> ParseEvent(std::string_view line) {
  const std::optional<std::vector<Word>> words = Words(line);
  // Blank lines, lines starting with # and malformed lines all give nullopt, and the caller cannot
  // tell them apart.
  if (!words || words->empty() || (*words)[0].text.starts_with('#')) return std::nullopt;
  const std::optional<Kind> kind = ValueIn(kKindNames, (*words)[0].text);
  if (!kind) return std::nullopt;
  RandomEvent e;
  e.kind = *kind;
  std::vector<int*> integers = IntegerSlots(*kind, e);
  std::size_t next_integer = 0;
  std::size_t w = 1;
  // For "scroll samples 12 linedown 5" the shape wici sets the window, then id to 12, the code,
  // and pos to 5. Too few words refuse the line.
  for (char part : Shape(*kind)) {
    if (w >= words->size()) return std::nullopt;
    const Word& word = (*words)[w++];
    switch (part) {
      case 'w': {
        const std::optional<WindowName> window = ValueIn(kWindowNames, word.text);
        if (!window) return std::nullopt;
        e.window = *window;
        break;
      }
      case 'i': {
        const std::optional<int> value = Integer(word);
        if (!value) return std::nullopt;
        *integers[next_integer++] = *value;
        break;
      }
      case 't':
        // A bare word is refused even if it would read the same, so a text is accepted only in the
        // quoted form ToText writes.
        if (!word.quoted) return std::nullopt;
        e.text = word.text;
        break;
      case 'k': {
        const std::optional<KeyState> keys = KeysOf(word);
        if (!keys) return std::nullopt;
        e.keys = *keys;
        break;
      }
      case 'c': {
        const std::optional<ScrollCode> code = ValueIn(kScrollNames, word.text);
        if (!code) return std::nullopt;
        e.code = *code;
        break;
      }
    }
  }
  // Options may come in any order, and a repeated one overrides the earlier. Each condition also
  // checks that the value words are there, so an option cut short falls through to the last branch
  // and refuses the line.
  while (w < words->size()) {
    const std::string& option = (*words)[w++].text;
    if (option == "box" && w < words->size()) {
      const std::optional<int> reply = Integer((*words)[w++]);
      // The same four replies, 0 to 3, that RandomEventSource::Next draws.
      if (!reply || *reply < 0 || *reply > 3) return std::nullopt;
      e.box_reply = *reply;
    } else if (option == "popup" && w < words->size()) {
      const std::optional<int> choice = Integer((*words)[w++]);
      if (!choice) return std::nullopt;
      e.popup_choice = *choice;
    } else if (option == "file" && w < words->size() && (*words)[w].quoted) {
      e.file = (*words)[w++].text;
    } else if (option == "clipboard" && w < words->size() && (*words)[w].quoted) {
      e.clipboard = (*words)[w++].text;
    } else if (option == "modal" && w + 1 < words->size() && (*words)[w].quoted) {
      e.modal_text = (*words)[w++].text;
      const std::optional<int> button = Integer((*words)[w++]);
      if (!button) return std::nullopt;
      e.modal_button = *button;
    } else {
      return std::nullopt;
    }
  }
  return e;
}

}  // namespace orvane::testing
