#pragma once
// Fonts and colours as the program's properties carry them: a colour as 0xRRGGBB, a font's size as its
// character height in pixels, each style as 0 or 1, and a face name that is always followed by CJK
// faces, so that a line renders in a Hei-style face whatever face it names.

#include "runtimecore/font_styles.h"
#include "shell/window_layout.h"
#include "shell/window_runtime.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <cstdint>

QStringList WithCjkFallbacks(const QString& face);
void SetFaceName(QFont& font, const QString& face);

// The font of a styled label: its face with the CJK fallbacks at its character height, normal weight.
QFont StyledFont(const LabelStyle& style);
// The same font naming the one face that is actually drawn, as a font chooser can show it.
QFont WithDrawnFace(const QFont& font);

// The font's size and styles as the properties carry them, and back.
FontStyles StylesOf(const QFont& font);
void ApplyStyles(QFont& font, const FontStyles& styles);

std::int32_t ColourValue(const QColor& colour);
QColor ColourFromValue(std::int32_t value);
