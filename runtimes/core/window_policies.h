#pragma once
// How every run time shows a window, said once for all of them: how long the pointer stays over a line
// shown to an audience before it hides, and how far a caption that does not fit its rectangle may
// shrink. Each run time applies them with its toolkit; a rule that differs by run time is a fault.

#include <chrono>

// Over a maximised countdown line the pointer hides after this long without movement, and shows again
// at the next movement.
inline constexpr std::chrono::milliseconds pointerIdleDelay{3000};

// A caption wrapped at its rectangle's width that needs more room than the rectangle has is drawn in the
// same face a little smaller, down to this part of the window's size; one that needs less is the
// layout's mistake, and then at least it is as legible as it can be. As a fraction, so that a run time
// counting whole pixels and one counting fractions agree at the limit: size * numerator / denominator.
struct CaptionShrink {
    int numerator;
    int denominator;
};
inline constexpr CaptionShrink smallestCaption{2, 3};
