#pragma once
// Holds the toolkit's Wayland event thread inside the compositor's answer to a frame, for as long as
// a test needs, so that a window can be taken down at that very moment: what a busy machine does now
// and then by preempting that thread there. Qt's Wayland client answers frames on a thread of its own,
// which lets go of the answer's callback and only then notes that it did; a window taken down in
// between would let go of the same callback again and abort the program.
//
// It stands in for libwayland-client's wl_proxy_destroy and wl_proxy_add_listener in the test
// executable, which exports them (see CMakeLists.txt), and passes every call on. Outside a Wayland
// session it never holds or withholds anything.

namespace FrameAnswerHold {
// Holds the next answer to a frame of this window (its QWindow::handle()) that the event thread
// takes, just after it let go of its callback,
// until release() is called or half a second has passed. A Qt that lets go of the callback under a
// lock, which its main thread also takes to take a window down, waits that long; on a machine so busy
// that the main thread needs longer to come, the window goes after the answer, as it would anyway.
void arm(const void* window);
// Whether the event thread is held in an answer now.
bool holding();
// Lets a held answer go on, and holds no further one.
void release();

// Keeps the compositor's answers to the frames of this window (its QWindow::handle()) drawn from now
// on from the toolkit, as a compositor that does not draw the window never sends them, until
// answerAgain() is called. The frames asked since stay unanswered.
void withhold(const void* window);
// How many frames of the window have had their answer withheld.
int withheld();
void answerAgain();
} // namespace FrameAnswerHold
