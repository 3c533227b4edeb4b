#pragma once
// Fonts and colours as the program's properties carry them: a colour as 0xRRGGBB, a font's size as its
// character height in pixels, each style as 0 or 1, and a face name that is always followed by the faces
// that stand in for 黑体 (label_look.h), so that a line renders in a Hei-style face whatever face it names.

#include "runtimes/core/label_look.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <cstdint>

QStringList WithCjkFallbacks(const QString& face);
void SetFaceName(QFont& font, const QString& face);

// The font that draws a look: its face with the CJK fallbacks, at its character height.
QFont FontOf(const LabelLook& look);
// The same font naming the one face that is actually drawn, as a font chooser can show it.
QFont WithDrawnFace(const QFont& font);
// The look of a font and a colour that the user chose.
LabelLook LookOf(const QFont& font, const QColor& colour);

std::int32_t ColourValue(const QColor& colour);
QColor ColourFromValue(std::int32_t value);
