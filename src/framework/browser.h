// What differs when the program runs as a web page (the browser build): the fonts it carries, files
// handed to the browser as downloads instead of written to a disk, and turns given back to the
// browser so that the page repaints and takes keys during a long draw. On the desktop these do
// nothing (or say no).
#pragma once

#include <string_view>

namespace orvane::fw {

// True in the browser build.
bool InBrowser();

// Makes the fonts the program carries known to the toolkit, "Arial" and the controls' face
// mapped to them as on the Linux desktop. Called once the application object exists.
void LoadBrowserFonts();

// Keeps the keyboard on the page's canvas, which takes every key the program gets: Tab never
// moves the browser's focus off it (a Tab the program does not take, as one pressed while a box
// opens, would otherwise do so, and no key after it would reach the box), and a window of the
// program that becomes active takes it back. Called once the application object exists.
void KeepKeyboardInPage();

// Hands `bytes` to the browser, which saves them as a download named `file_name`.
void OfferDownload(std::string_view file_name, std::string_view bytes);

// Writes a text the page shows to the browser's console as "KIND: TEXT" (a status-bar text as
// "status: ...", a message box as "box: ..."), where the page's test reads it: a canvas holds no
// texts.
void ReportToBrowser(std::string_view kind, std::string_view text);

// Notes the moment in the page's list of marks (window.orvaneMarks: [name, milliseconds]) by which
// its test times draws: "draw-start" and "draw-end" around each draw.
void MarkForBrowser(const char* name);

// Lets the browser run for a moment (paint the page, deliver keys); returns at once on the
// desktop.
void YieldToBrowser();

}  // namespace orvane::fw
