#pragma once

class QApplication;

// The app's one look: embedded fonts, font substitutions and the style sheet.
namespace appearance {
void install(QApplication& app);
}
